#include "app/crvTestFrame.h"
#include "app/crvImportazioneClienti.h"
#include "support/crvTestDialoghi.h"
#include "app/crvTracciatoProva.h"
#include <wx/ffile.h>
#include <chrono>

using crvProvaTracciato::Indirizzo;
using crvProvaTracciato::Testata;

namespace {
class crvImportazioneClientiTest : public crvTestFrame {
protected:
    void SetUp() override { crvTestFrame::SetUp(); }
    wxString File(const std::string& byte) {
        const wxString p = Percorso("clienti.txt");
        wxFFile f(p, "wb");
        f.Write(byte.data(), byte.size());
        f.Close();
        return p;
    }
    void Importa(const wxString& percorso) {
        crvTestDialoghi::Get().RispondiPercorso(percorso);
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        wxCommandEvent ev(wxEVT_MENU, 2);
        frame->ImportaClienti(ev);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);
        EXPECT_EQ(crvTestDialoghi::Get().Mostrati()[0].testo, "Scelta file");
    }
    long long Clienti() {
        long long n = -1;
        frame->m_db->LeggiIntero("SELECT COUNT(*) FROM clienti", {}, n);
        return n;
    }
    const crvBoxMostrato& Esito() { return crvTestDialoghi::Get().Ultimo(); }
};

std::string Utf8(const wxString& s) {
    return std::string(s.utf8_str());
}
} // namespace

TEST_F(crvImportazioneClientiTest, EveryCustomerWithItsEighteenColumns) {
    const std::string file = Utf8(Testata(L"D'ANGELO & FIGLI S.N.C. – CAFFÈ", "DNGCF", "0123") +
                                  "\r\n" + Indirizzo("VIA DELL'ORTO 5", "47121", L"FORLÌ", "FC") +
                                  "\r\n" + Testata("BIANCHI", "", "") + "\r\n");
    Importa(File(file));
    EXPECT_EQ(Esito().testo, "Fine caricamento dati");
    EXPECT_TRUE(Esito().stile & wxCENTRE);
    ASSERT_EQ(Clienti(), 2);

    std::vector<wxString> riga;
    frame->m_db->Esegui("SELECT * FROM clienti ORDER BY id", {}, [&](const crvRigaDb& r) {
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
    for (size_t i = 8; i < 18; ++i)
        EXPECT_EQ(riga[i], "") << "column " << i;

    // the same file again adds every customer again
    crvTestDialoghi::Get().Azzera();
    Importa(File(file));
    EXPECT_EQ(Clienti(), 4);
}

TEST_F(crvImportazioneClientiTest, AFailedInsertLeavesNoCustomerBehind) {
    ASSERT_TRUE(frame->m_db->EseguiScript(
        "CREATE TRIGGER guasto BEFORE INSERT ON clienti WHEN NEW.ragione_sociale LIKE 'TERZO%' "
        "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END;"));
    std::string file;
    for (const char* nome : {"PRIMO", "SECONDO", "TERZO", "QUARTO"})
        file += Utf8(Testata(nome, "", "") + "\n" + Indirizzo("VIA", "", "", "") + "\n");
    Importa(File(file));
    EXPECT_EQ(Clienti(), 0);
    EXPECT_EQ(Esito().titolo, "Errore DB");
    EXPECT_TRUE(Esito().testo.StartsWith("Errore durante la scrittura del cliente: TERZO\n"));
    EXPECT_TRUE(Esito().testo.Contains(L"Nessun cliente è stato importato"));
    EXPECT_TRUE(Esito().testo.EndsWith("disco pieno"));
    EXPECT_EQ(frame->m_db->ProfonditaTransazione(), 0);
}

TEST_F(crvImportazioneClientiTest, EachFileGetsItsOwnOutcome) {
    const std::string buono = Utf8(Testata("ROSSI", "", "") + "\n" + Indirizzo("VIA", "", "", ""));
    struct Caso {
        const char* nome;
        std::string byte;
        const char* titolo;
        const wchar_t* testo;
        long long clienti;
    } casi[] = {
        {"empty file", "", "Importazione clienti",
         L"Nel file scelto non c'è nessun cliente da importare.", 0},
        {"no header", "riga qualsiasi\naltra riga\n", "Importazione clienti",
         L"Nel file scelto non c'è nessun cliente da importare.", 0},
        {"NUL byte", buono + "\n" + std::string(" 0\0", 3), "Errore file",
         L"la riga 3 contiene un carattere nullo", 0},
        {"Latin-1", std::string(Testata(L"CITTÀ SRL", "", "").mb_str(wxConvISO8859_1)), "Message",
         L"Fine caricamento dati", 1},
        {"short lines", " 0  X\n", "Message", L"Fine caricamento dati", 1},
    };
    for (const Caso& c : casi) {
        crvTestDialoghi::Get().Azzera();
        frame->m_db->Esegui("DELETE FROM clienti");
        Importa(File(c.byte));
        EXPECT_EQ(Esito().titolo, c.titolo) << c.nome;
        EXPECT_TRUE(Esito().testo.Contains(c.testo)) << c.nome << ": " << Esito().testo.utf8_str();
        EXPECT_EQ(Clienti(), c.clienti) << c.nome;
    }
    wxString nome;
    frame->m_db->LeggiTesto("SELECT ragione_sociale FROM clienti", {}, nome);
    EXPECT_EQ(nome, "");
}

TEST_F(crvImportazioneClientiTest, AFileThatCannotBeReadOrNoFileAtAll) {
    // a path the file dialog cannot hand over: straight to the import
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    EXPECT_FALSE(crvImportazioneClienti::Importa(frame->m_db, Percorso("manca.txt")));
    EXPECT_EQ(Esito().titolo, "Errore file");
    EXPECT_TRUE(Esito().testo.StartsWith("Impossibile leggere il file:\n"));
    EXPECT_TRUE(Esito().testo.Contains(Percorso("manca.txt")));

    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    EXPECT_FALSE(crvImportazioneClienti::Importa(frame->m_db, Cartella())); // a folder
    EXPECT_EQ(Esito().titolo, "Errore file");

    // cancelling the dialog ends with the closing message and writes nothing
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().AnnullaPercorso();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    wxCommandEvent ev(wxEVT_MENU, 2);
    frame->ImportaClienti(ev);
    EXPECT_EQ(Esito().testo, "Fine caricamento dati");
    EXPECT_EQ(Clienti(), 0);
}

TEST_F(crvImportazioneClientiTest, AHundredThousandLinesInOneGo) {
    std::string file;
    const wxString ind = Indirizzo("VIA LUNGA 100", "00100", "ROMA", "RM") + "\n";
    for (int i = 0; i < 50000; ++i)
        file += Utf8(Testata(wxString::Format("CLIENTE %d", i), "CF", "PI") + "\n" + ind);
    const auto inizio = std::chrono::steady_clock::now();
    Importa(File(file));
    const double secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    EXPECT_EQ(Esito().testo, "Fine caricamento dati");
    EXPECT_EQ(Clienti(), 50000);
    wxString ultimo;
    frame->m_db->LeggiTesto("SELECT ragione_sociale FROM clienti ORDER BY id DESC", {}, ultimo);
    EXPECT_EQ(ultimo.Strip(), "CLIENTE 49999");
    std::printf("100k lines imported in %.2f s\n", secondi);
}
