/*
 * Feeds hand-made customer files to the import command, then checks the rows left in the clienti
 * table and the boxes shown to the user. A test builds the bytes, File puts them on disk, Importa
 * queues the dialog answers and fires the command, and Intermedi returns the boxes that came
 * before the closing message. The answers must be queued before the command runs. The scripted
 * dialogs are shared state, so Intermedi clears them and the next import in the same test starts
 * from nothing.
 */
#include "app/crvTestFrame.h"
#include "app/crvImportazioneClienti.h"
#include "support/crvTestDialoghi.h"
#include "app/crvTracciatoProva.h"
#include <wx/ffile.h>
#include <chrono>
#include <vector>

using crvProvaTracciato::Indirizzo;
using crvProvaTracciato::Testata;

namespace {
class crvImportazioneClientiTest : public crvTestFrame {
protected:
    void SetUp() override { crvTestFrame::SetUp(); }
    // Binary mode keeps line ends and NUL bytes as given. The path is the same on each call, so a
    // new file replaces the one before.
    wxString File(const std::string& byte) {
        const wxString p = Percorso("clienti.txt");
        wxFFile f(p, "wb");
        f.Write(byte.data(), byte.size());
        f.Close();
        return p;
    }
    // Runs the command on the file; the boxes shown between the file dialog and the
    // closing message, which ends the command in every case.
    std::vector<crvBoxMostrato> Importa(const wxString& percorso) {
        crvTestDialoghi::Get().RispondiPercorso(percorso);
        // One OK is for the closing message and one for a possible error box; the third is spare.
        for (int i = 0; i < 3; ++i)
            crvTestDialoghi::Get().Rispondi(wxID_OK);
        wxCommandEvent ev(wxEVT_MENU, 2);
        frame->ImportaClienti(ev);
        return Intermedi(1);
    }
    // The boxes from `primo` on, less the closing message, which must be the last
    // (an OK box, centred); the answers not used are dropped.
    std::vector<crvBoxMostrato> Intermedi(size_t primo) {
        // Copied before Azzera, which clears the record.
        const std::vector<crvBoxMostrato> m = crvTestDialoghi::Get().Mostrati();
        crvTestDialoghi::Get().Azzera();
        // Guards m[0], m.back() and the range below: with primo 1 and only the file dialog
        // recorded, begin + 1 would pass end - 1.
        if (m.size() <= primo) {
            ADD_FAILURE() << "no closing message";
            return {};
        }
        if (primo == 1) {
            EXPECT_EQ(m[0].testo, "Scelta file");
        }
        EXPECT_EQ(m.back().testo, "Fine caricamento dati");
        EXPECT_EQ(m.back().stile & (wxOK | wxCENTRE), wxOK | wxCENTRE);
        // With primo 1, three boxes give back the middle one and two give an empty vector.
        return std::vector<crvBoxMostrato>(m.begin() + primo, m.end() - 1);
    }
    long long Clienti() {
        // A query that leaves n untouched yields -1, which no test expects, rather than a
        // believable 0.
        long long n = -1;
        frame->m_db->LeggiIntero("SELECT COUNT(*) FROM clienti", {}, n);
        return n;
    }
};

// The conversion stops at a first NUL, so a test that needs one must append it to the bytes
// afterwards.
std::string Utf8(const wxString& s) {
    return std::string(s.utf8_str());
}
} // namespace

TEST_F(crvImportazioneClientiTest, EveryCustomerWithItsEighteenColumns) {
    // The second customer has a header and no address line, and must still be counted.
    const std::string file = Utf8(Testata(L"D'ANGELO & FIGLI S.N.C. – CAFFÈ", "DNGCF", "0123") +
                                  "\r\n" + Indirizzo("VIA DELL'ORTO 5", "47121", L"FORLÌ", "FC") +
                                  "\r\n" + Testata("BIANCHI", "", "") + "\r\n");
    EXPECT_TRUE(Importa(File(file)).empty());
    ASSERT_EQ(Clienti(), 2);

    std::vector<wxString> riga;
    frame->m_db->Esegui("SELECT * FROM clienti ORDER BY id", {}, [&](const crvRigaDb& r) {
        // Only the lowest id is kept: once riga is filled, later rows are passed over.
        if (riga.empty())
            for (int i = 0; i < r.NumeroColonne(); ++i)
                riga.push_back(r.IsNull(i) ? "<null>" : r.Testo(i));
        return true;
    });
    ASSERT_EQ(riga.size(), 18u);
    EXPECT_EQ(riga[0], "1");
    // stored exactly as in the file: apostrophes, accents and filler spaces
    EXPECT_EQ(riga[1], Testata(L"D'ANGELO & FIGLI S.N.C. – CAFFÈ", "", "").Mid(10, 42));
    EXPECT_TRUE(riga[1].StartsWith(L"D'ANGELO & FIGLI S.N.C. – CAFFÈ  "));
    EXPECT_EQ(riga[2].Strip(), "VIA DELL'ORTO 5");
    EXPECT_EQ(riga[3].Strip(), L"FORLÌ");
    EXPECT_EQ(riga[4], "47121");
    EXPECT_EQ(riga[5], "FC");
    EXPECT_EQ(riga[6].Strip(), "DNGCF");
    EXPECT_EQ(riga[7].Strip(), "0123");
    // The columns the file does not supply must hold empty text; a NULL would read as "<null>" and
    // fail here.
    for (size_t i = 8; i < 18; ++i)
        EXPECT_EQ(riga[i], "") << "column " << i;

    // the same file again adds every customer again
    Importa(File(file));
    EXPECT_EQ(Clienti(), 4);
}

TEST_F(crvImportazioneClientiTest, AFailedInsertLeavesNoCustomerBehind) {
    // ABORT undoes only the failing INSERT, so PRIMO and SECONDO disappear only if the import
    // rolls back its whole transaction. LIKE with % is needed because names are stored with their
    // filler spaces.
    ASSERT_TRUE(frame->m_db->EseguiScript(
        "CREATE TRIGGER guasto BEFORE INSERT ON clienti WHEN NEW.ragione_sociale LIKE 'TERZO%' "
        "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END;"));
    std::string file;
    for (const char* nome : {"PRIMO", "SECONDO", "TERZO", "QUARTO"})
        file += Utf8(Testata(nome, "", "") + "\n" + Indirizzo("VIA", "", "", "") + "\n");
    const std::vector<crvBoxMostrato> boxes = Importa(File(file));
    EXPECT_EQ(Clienti(), 0);
    ASSERT_EQ(boxes.size(), 1u);
    const crvBoxMostrato& errore = boxes[0];
    EXPECT_EQ(errore.titolo, "Errore DB");
    // The name is shown without its filler: the line break follows TERZO directly.
    EXPECT_TRUE(errore.testo.StartsWith("Errore durante la scrittura del cliente: TERZO\n"));
    EXPECT_TRUE(errore.testo.Contains(L"Nessun cliente è stato importato"));
    EXPECT_TRUE(errore.testo.EndsWith("disco pieno"));
    EXPECT_EQ(errore.stile & (wxOK | wxICON_MASK), wxOK | wxICON_ERROR);
    EXPECT_EQ(frame->m_db->ProfonditaTransazione(), 0);
}

// A file without customers ends with the closing message alone; one that cannot be
// read as text says why in its error box first, and writes nothing.
TEST_F(crvImportazioneClientiTest, EachFileGetsItsOwnOutcome) {
    const std::string buono = Utf8(Testata("ROSSI", "", "") + "\n" + Indirizzo("VIA", "", "", ""));
    struct Caso {
        const char* nome;
        std::string byte;
        const wchar_t* errore; // the error box's text, or null for none
        long long clienti;
    } casi[] = {
        {"empty file", "", nullptr, 0},
        {"no header", "riga qualsiasi\naltra riga\n", nullptr, 0},
        {"NUL byte", buono + "\n" + std::string(" 0\0", 3), L"la riga 3 contiene un carattere nullo",
         0},
        {"Latin-1", std::string(Testata(L"CITTÀ SRL", "", "").mb_str(wxConvISO8859_1)), nullptr, 1},
        {"short lines", " 0  X\n", nullptr, 1},
    };
    for (const Caso& c : casi) {
        // Each count then belongs to one file alone. In the NUL case 0 also shows that ROSSI,
        // valid on the lines before, was not kept.
        frame->m_db->Esegui("DELETE FROM clienti");
        const std::vector<crvBoxMostrato> boxes = Importa(File(c.byte));
        ASSERT_EQ(boxes.size(), c.errore ? 1u : 0u) << c.nome;
        if (c.errore) {
            EXPECT_EQ(boxes[0].titolo, "Errore file") << c.nome;
            EXPECT_TRUE(boxes[0].testo.Contains(c.errore)) << c.nome;
            EXPECT_EQ(boxes[0].stile & (wxOK | wxICON_MASK), wxOK | wxICON_ERROR) << c.nome;
        }
        EXPECT_EQ(Clienti(), c.clienti) << c.nome;
    }
    // The row still there is from the last case: " 0  X" has 5 characters and the name starts at
    // offset 10, so the name is empty.
    wxString nome;
    frame->m_db->LeggiTesto("SELECT ragione_sociale FROM clienti", {}, nome);
    EXPECT_EQ(nome, "");
}

TEST_F(crvImportazioneClientiTest, AFileThatCannotBeReadOrNoFileAtAll) {
    // a path the file dialog cannot hand over: straight to the import
    for (const wxString& percorso : {Percorso("manca.txt"), Cartella()}) {
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        EXPECT_FALSE(crvImportazioneClienti::Importa(frame->m_db, percorso));
        // No file dialog was shown on this route, so there is no first box to skip.
        const std::vector<crvBoxMostrato> boxes = Intermedi(0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].titolo, "Errore file");
        EXPECT_TRUE(boxes[0].testo.StartsWith("Impossibile leggere il file:\n" + percorso));
        EXPECT_EQ(boxes[0].stile & (wxOK | wxICON_MASK), wxOK | wxICON_ERROR);
    }

    // cancelling the dialog ends with the closing message and writes nothing
    crvTestDialoghi::Get().AnnullaPercorso();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    wxCommandEvent ev(wxEVT_MENU, 2);
    frame->ImportaClienti(ev);
    // The cancelled dialog is still recorded as the first box, hence 1.
    EXPECT_TRUE(Intermedi(1).empty());
    EXPECT_EQ(Clienti(), 0);
}

TEST_F(crvImportazioneClientiTest, AHundredThousandLinesInOneGo) {
    std::string file;
    // The same address serves all 50000 customers, two lines each, which makes the 100000 lines.
    const wxString ind = Indirizzo("VIA LUNGA 100", "00100", "ROMA", "RM") + "\n";
    for (int i = 0; i < 50000; ++i)
        file += Utf8(Testata(wxString::Format("CLIENTE %d", i), "CF", "PI") + "\n" + ind);
    const auto inizio = std::chrono::steady_clock::now();
    // The time includes writing the file, since File runs inside the measured span. It is only
    // printed, so a slow machine does not fail the test.
    EXPECT_TRUE(Importa(File(file)).empty());
    const double secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    EXPECT_EQ(Clienti(), 50000);
    wxString ultimo;
    // The highest id must belong to the last customer in the file, number 49999 when counting from
    // 0.
    frame->m_db->LeggiTesto("SELECT ragione_sociale FROM clienti ORDER BY id DESC", {}, ultimo);
    EXPECT_EQ(ultimo.Strip(), "CLIENTE 49999");
    std::printf("100k lines imported in %.2f s\n", secondi);
}
