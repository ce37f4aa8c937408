#include "documents/sales/crvTestFatture.h"
#include "support/crvTestEventi.h"
#include "support/crvTestTastiX.h"
#include "warehouse/crvPanelOperazioniMagazzino.h"
#include "warehouse/crvTestMagazzino.h"
#include <wx/grid.h>
#include <vector>

// Numbers typed by a quick typist, through the X server: the keys of one burst reach the
// program before it has turned its event loop once.

namespace {
struct NumeroDigitato {
    const char* digitato;
    const char* testo; // what the field or the cell then shows
    double valore;
};

// Typed the Italian way, with and without the marks of thousands.
const NumeroDigitato NUMERI[] = {
    {"1,75", "1.75", 1.75},          {"1,90", "1.90", 1.90},           {"12,50", "12.50", 12.50},
    {"1234,56", "1234.56", 1234.56}, {"1.234,56", "1234.56", 1234.56},
};

// The bursts a typist's number comes in: what comes before the comma, the comma with the
// digit after it, and the rest. With `conIlPrimo`, the first burst runs up to the digit
// after the comma (the key that opens a cell's editor goes with the comma).
std::vector<std::string> Raffiche(const std::string& numero, bool conIlPrimo) {
    const size_t virgola = numero.find(',');
    std::vector<std::string> r;
    if (!conIlPrimo)
        r.push_back(numero.substr(0, virgola));
    r.push_back(conIlPrimo ? numero.substr(0, virgola + 2) : numero.substr(virgola, 2));
    if (virgola + 2 < numero.size())
        r.push_back(numero.substr(virgola + 2));
    return r;
}

void Digita(const std::vector<std::string>& raffiche) {
    for (const std::string& r : raffiche) {
        crvTest::Raffica(wxString::FromUTF8(r));
        crvTest::GiroDelCiclo();
    }
}

class vardoDigitazioneRapidaProdottoTest : public crvTestPanelMagazzino {};

enum { QTA = 4, PREZZO = 6 };
const int NUOVA_RIGA = 42;

class vardoDigitazioneRapidaFatturaTest : public crvTestFatture {
protected:
    wxTextCtrl* CampoDellEditore(wxGrid* griglia, int riga, int colonna) {
        wxGridCellEditor* editor = griglia->GetCellEditor(riga, colonna);
        wxTextCtrl* campo = dynamic_cast<wxTextCtrl*>(editor->GetControl());
        editor->DecRef();
        return campo;
    }
};
} // namespace

// "Costo medio" of a new product, typed in bursts and left with Tab, then saved.
TEST_F(vardoDigitazioneRapidaProdottoTest, IlCostoDigitatoInFrettaSiSalvaComeDigitato) {
    typedef crvPanelOperazioniMagazzino E;
    const long long fornitore = Fornitore("Bianchi & C.");
    ApriLista();
    crvTest::TastieraX tastiera(m_frame);
    ASSERT_TRUE(tastiera.Presa());
    int n = 0;
    for (const NumeroDigitato& c : NUMERI) {
        for (bool tuttoInsieme : {false, true}) {
            const wxString descrizione = wxString::Format("Prodotto %d", ++n);
            m_frame->ApriPanelOperazioniMagazzinoDaMagazzino(MODO_NUOVO, -1);
            E* editor = m_frame->m_panelOperazioniMagazzino;
            ASSERT_TRUE(editor);
            editor->Campo(E::ID_DESCRIZIONE)->SelectAll();
            crvTest::Digita(editor->Campo(E::ID_DESCRIZIONE), descrizione);
            wxTextCtrl* costo = editor->Campo(E::ID_COSTO_MEDIO);
            costo->SetFocus();
            costo->SelectAll();
            crvTest::GiroDelCiclo();
            ASSERT_TRUE(costo->HasFocus());
            if (tuttoInsieme)
                Digita({std::string(c.digitato) + "\t"});
            else
                Digita(Raffiche(c.digitato, false));
            const char* come = tuttoInsieme ? " in one burst" : " in bursts";
            EXPECT_EQ(crvTest::TestoQuando(costo, c.testo).ToStdString(), c.testo)
                << c.digitato << come;
            if (!tuttoInsieme)
                Digita({"\t"});
            EXPECT_FALSE(costo->HasFocus()) << "Tab left the field";
            EXPECT_EQ(costo->GetValue().ToStdString(), c.testo) << c.digitato << come;

            editor->ImpostaFornitore(wxString::Format("%lld", fornitore), "Bianchi & C.");
            Premi(E::ID_OK);
            long long id = 0;
            ASSERT_TRUE(m_db->LeggiIntero("SELECT id FROM magazzino WHERE descrizione = ?",
                                          {descrizione}, id))
                << c.digitato << come;
            EXPECT_EQ(Numero(id, "costo_medio"), c.valore) << c.digitato << come;
        }
    }
}

// An invoice row's price: in the cell whose editor the first key opens (the comma and the
// digit after it in that same burst), and in an editor already open; left with Enter and
// with Tab. Last, a whole number and Enter in one burst.
TEST_F(vardoDigitazioneRapidaFatturaTest, IlPrezzoDigitatoInFrettaInUnaCellaRestaComeDigitato) {
    crvPanelOperazioniFatture* e = NuovaFattura();
    ASSERT_TRUE(e);
    Premi(e, NUOVA_RIGA);
    wxGrid* righe = e->m_grigliaRighe;
    ASSERT_EQ(righe->GetNumberRows(), 1);
    crvTest::ColonneNellaGriglia(righe);
    crvTest::TastieraX tastiera(m_frame);
    ASSERT_TRUE(tastiera.Presa());
    enum Modo { PRIMO_TASTO, EDITORE_APERTO, TUTTO_INSIEME };
    for (const NumeroDigitato& c : NUMERI) {
        for (Modo modo : {PRIMO_TASTO, EDITORE_APERTO, TUTTO_INSIEME}) {
            const char* come = modo == PRIMO_TASTO      ? " from the first key"
                               : modo == EDITORE_APERTO ? " in the open editor"
                                                        : " in one burst";
            righe->SetCellValue(0, PREZZO, "9");
            righe->SetGridCursor(0, PREZZO);
            righe->GetGridWindow()->SetFocus();
            if (modo == EDITORE_APERTO) {
                righe->EnableCellEditControl();
                ASSERT_TRUE(righe->IsCellEditControlShown());
                CampoDellEditore(righe, 0, PREZZO)->SelectAll();
            }
            crvTest::GiroDelCiclo();
            const char* alla = modo == EDITORE_APERTO ? "\t" : "\r";
            if (modo == TUTTO_INSIEME) {
                Digita({std::string(c.digitato) + "\r"});
            } else {
                Digita(Raffiche(c.digitato, modo == PRIMO_TASTO));
                ASSERT_TRUE(righe->IsCellEditControlShown()) << c.digitato << come;
                wxTextCtrl* campo = CampoDellEditore(righe, 0, PREZZO);
                ASSERT_TRUE(campo);
                EXPECT_EQ(crvTest::TestoQuando(campo, c.testo).ToStdString(), c.testo)
                    << c.digitato << come;
                Digita({alla});
            }
            EXPECT_FALSE(righe->IsCellEditControlShown()) << c.digitato << come;
            EXPECT_EQ(righe->GetCellValue(0, PREZZO).ToStdString(), c.testo) << c.digitato << come;
            double prezzo = 0;
            EXPECT_TRUE(e->GetRighe()[0].prezzo_unitario.ToCDouble(&prezzo)) << c.digitato << come;
            EXPECT_EQ(prezzo, c.valore) << c.digitato << come;
            if (righe->IsCellEditControlEnabled())
                righe->DisableCellEditControl();
        }
    }
}
