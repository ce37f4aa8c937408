#include "controls/crvNumeri.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvLimiteDigitazione.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoEditoreCellaNumerica.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "documents/sales/crvTestFatture.h"
#include "support/crvTestEventi.h"
#include "support/crvTestFinestra.h"
#include "support/crvTestTastiX.h"
#include "warehouse/crvPanelOperazioniMagazzino.h"
#include "warehouse/crvTestMagazzino.h"
#include <gtk/gtk.h>
#include <wx/clipbrd.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <string>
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

class vardoDigitazioneRapidaProdottoTest : public crvTestPanelMagazzino {
protected:
    typedef crvPanelOperazioniMagazzino E;
    // A new product's editor with its description typed.
    E* NuovoProdotto(const wxString& descrizione) {
        m_frame->ApriPanelOperazioniMagazzinoDaMagazzino(MODO_NUOVO, -1);
        E* editor = m_frame->m_panelOperazioniMagazzino;
        if (!editor)
            return nullptr;
        editor->Campo(E::ID_DESCRIZIONE)->SelectAll();
        crvTest::Digita(editor->Campo(E::ID_DESCRIZIONE), descrizione);
        return editor;
    }
    // OK with the supplier chosen; the stored product's id, or -1.
    long long Salva(E* editor, long long fornitore, const wxString& descrizione) {
        editor->ImpostaFornitore(wxString::Format("%lld", fornitore), "Bianchi & C.");
        Premi(E::ID_OK);
        long long id = -1;
        if (!m_db->LeggiIntero("SELECT id FROM magazzino WHERE descrizione = ?", {descrizione}, id))
            return -1;
        return id;
    }
};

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
    const long long fornitore = Fornitore("Bianchi & C.");
    ApriLista();
    crvTest::TastieraX tastiera(m_frame);
    ASSERT_TRUE(tastiera.Presa());
    int n = 0;
    for (const NumeroDigitato& c : NUMERI) {
        for (bool tuttoInsieme : {false, true}) {
            const wxString descrizione = wxString::Format("Prodotto %d", ++n);
            E* editor = NuovoProdotto(descrizione);
            ASSERT_TRUE(editor);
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

            const long long id = Salva(editor, fornitore, descrizione);
            ASSERT_NE(id, -1) << c.digitato << come;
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
    crvTest::TastieraX tastiera(m_frame);
    ASSERT_TRUE(tastiera.Presa());
    enum Modo { PRIMO_TASTO, EDITORE_APERTO, TUTTO_INSIEME };
    for (const NumeroDigitato& c : NUMERI) {
        for (Modo modo : {PRIMO_TASTO, EDITORE_APERTO, TUTTO_INSIEME}) {
            const char* come = modo == PRIMO_TASTO      ? " from the first key"
                               : modo == EDITORE_APERTO ? " in the open editor"
                                                        : " in one burst";
            righe->SetCellValue(0, PREZZO, "9");
            righe->GoToCell(0, PREZZO);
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
            // The cell shows the number typed, as its column draws numbers.
            EXPECT_EQ(crvNumeri::LeggiReale(righe->GetCellValue(0, PREZZO)), c.valore)
                << c.digitato << come;
            EXPECT_EQ(e->GetRighe()[0].prezzo_unitario.Valore(), c.valore) << c.digitato << come;
            if (righe->IsCellEditControlEnabled())
                righe->DisableCellEditControl();
        }
    }
}

// The fields and cells themselves, with what a typist does besides the digits: a text typed
// over a selection, a second comma or point, a minus, a letter, a paste with thousands marks,
// the length limit. Every case comes in bursts, with a turn of the loop between them.
namespace {
enum Bersaglio { DECIMALE, INTERO, LIMITATO, CELLA_DECIMALE, CELLA_INTERA };
const int LIMITE = 6;

class vardoDigitazioneRapidaCampiTest : public crvTestFinestra {
protected:
    void SetUp() override {
        crvTestFinestra::SetUp();
        wxBoxSizer* colonna = new wxBoxSizer(wxVERTICAL);
        m_decimale = new vardoTestoNumericoVirgola(m_pannello, wxID_ANY, "");
        m_intero = new vardoTestoNumericoIntero(m_pannello, wxID_ANY, "");
        m_limitato = new vardoTestoNumericoVirgola(m_pannello, wxID_ANY, "");
        crvLimiteDigitazione::Applica(m_limitato, LIMITE);
        m_griglia =
            new wxGrid(m_pannello, wxID_ANY, wxDefaultPosition, wxSize(400, 150), wxWANTS_CHARS);
        vardoEditoreCellaNumerica::Installa(m_griglia);
        m_griglia->CreateGrid(2, 2);
        crvDisegnoCellaNumerica::ImpostaColonna(m_griglia, 0, 2);
        crvDisegnoCellaNumerica::ImpostaColonnaIntera(m_griglia, 1);
        for (wxWindow* w :
             std::initializer_list<wxWindow*>{m_decimale, m_intero, m_limitato, m_griglia})
            colonna->Add(w, 0, wxALL | wxEXPAND, 4);
        m_pannello->SetSizer(colonna);
        m_finestra->Layout();
    }

    wxTextCtrl* Campo(Bersaglio b) {
        switch (b) {
        case DECIMALE:
            return m_decimale;
        case INTERO:
            return m_intero;
        case LIMITATO:
            return m_limitato;
        default:
            break;
        }
        wxGridCellEditor* editor = m_griglia->GetCellEditor(0, b == CELLA_DECIMALE ? 0 : 1);
        wxTextCtrl* campo = dynamic_cast<wxTextCtrl*>(editor->GetControl());
        editor->DecRef();
        return campo;
    }

    wxTextCtrl* m_decimale = nullptr;
    wxTextCtrl* m_intero = nullptr;
    wxTextCtrl* m_limitato = nullptr;
    wxGrid* m_griglia = nullptr;
};

const char* Nome(Bersaglio b) {
    static const char* const nomi[] = {"decimal field", "whole-number field", "limited field",
                                       "decimal cell", "whole-number cell"};
    return nomi[b];
}
} // namespace

TEST_F(vardoDigitazioneRapidaCampiTest, OgniTastoArrivatoInsiemeVaAlSuoPosto) {
    const struct {
        Bersaglio dove;
        const char* iniziale; // the caret at its end
        std::vector<std::string> raffiche;
        const char* atteso;
        unsigned long campanelli;
    } casi[] = {
        {DECIMALE, "", {"1", ",7", "5"}, "1.75", 0},
        {DECIMALE, "", {"12", ",5", "0"}, "12.50", 0},
        {DECIMALE, "", {"1234", ",5", "6"}, "1234.56", 0},
        {DECIMALE, "", {"1.234", ",5", "6"}, "1234.56", 0},
        {DECIMALE, "", {"1,756"}, "1.756", 0},
        // Ctrl+A and the new number in one burst: typed over, not added to.
        {DECIMALE,
         "9.99",
         {"\x01"
          "3,5",
          "0"},
         "3.50",
         0},
        // A later comma makes the point before it a mark of thousands; a second point is
        // refused.
        {DECIMALE, "", {"1,5", ",2"}, "15.2", 0},
        {DECIMALE, "", {"1.5", ".2"}, "1.52", 1},
        {DECIMALE, "", {"-5", ",5"}, "5.5", 1},
        {DECIMALE, "", {"1a,", "5"}, "1.5", 1},
        // Backspace in the same burst takes the key typed just before it.
        {DECIMALE, "", {"1,7", "6\b5"}, "1.75", 0},
        {INTERO, "", {"12", ",5", "0"}, "1250", 1},
        {INTERO, "", {"1.5-"}, "15", 2},
        // At the limit the keys past it are refused, the comma's point too.
        {LIMITATO, "", {"1234", ",5", "67"}, "1234.5", 2},
        {LIMITATO, "123456", {",5", "\b"}, "12345", 2},
        {LIMITATO, "1.234", {",5", "6"}, "1234.5", 1},
        // The key that opens the editor and the next ones in one burst.
        {CELLA_DECIMALE, "9", {"1,7", "5"}, "1.75", 0},
        {CELLA_DECIMALE, "9", {"1234,5", "6"}, "1234.56", 0},
        {CELLA_DECIMALE, "9", {",5", "0"}, ".50", 0},
        {CELLA_DECIMALE, "9", {"-1,2", "5"}, "-1.25", 0},
        {CELLA_DECIMALE, "9", {"5-", "5"}, "55", 1},
        {CELLA_INTERA, "9", {"1,5", "0"}, "150", 1},
        {CELLA_INTERA, "9", {"-12"}, "-12", 0},
    };
    crvTest::TastieraX tastiera(m_finestra);
    ASSERT_TRUE(tastiera.Presa());
    for (const auto& c : casi) {
        const std::string caso = std::string(Nome(c.dove)) + ", " + c.raffiche.front();
        const bool cella = c.dove == CELLA_DECIMALE || c.dove == CELLA_INTERA;
        if (cella) {
            m_griglia->SetCellValue(0, c.dove == CELLA_DECIMALE ? 0 : 1, c.iniziale);
            m_griglia->SetGridCursor(0, c.dove == CELLA_DECIMALE ? 0 : 1);
            m_griglia->GetGridWindow()->SetFocus();
        } else {
            Campo(c.dove)->ChangeValue(c.iniziale);
            Campo(c.dove)->SetFocus();
            Campo(c.dove)->SetInsertionPointEnd();
        }
        crvTest::GiroDelCiclo();
        const unsigned long prima = vardoCampanello::Suonati();
        Digita(c.raffiche);
        if (cella) {
            ASSERT_TRUE(m_griglia->IsCellEditControlShown()) << caso;
        }
        wxTextCtrl* campo = Campo(c.dove);
        ASSERT_TRUE(campo) << caso;
        EXPECT_EQ(crvTest::TestoQuando(campo, c.atteso).ToStdString(), c.atteso) << caso;
        crvTest::GiroDelCiclo();
        EXPECT_EQ(vardoCampanello::Suonati() - prima, c.campanelli) << caso;
        if (cella) {
            Digita({"\r"});
            EXPECT_FALSE(m_griglia->IsCellEditControlShown()) << caso;
            EXPECT_EQ(m_griglia->GetCellValue(0, c.dove == CELLA_DECIMALE ? 0 : 1).ToStdString(),
                      c.atteso)
                << caso;
        }
    }
}

// Ctrl+V of a number with thousands marks, and the keys typed right after it, in one burst;
// what the length limit cuts leaves the caret where the next key expects it.
TEST_F(vardoDigitazioneRapidaCampiTest, LIncollatoEITastiCheLoSeguono) {
    const struct {
        Bersaglio dove;
        const char* iniziale;
        long cursore;
        const char* appunti;
        const char* dopo; // typed in the same burst as Ctrl+V
        const char* atteso;
        unsigned long campanelli;
    } casi[] = {
        {DECIMALE, "", 0, "1.234,56", "7", "1234.567", 0},
        {DECIMALE, "", 0, "1.234,56 EUR", "", "1234.56", 1},
        {DECIMALE, "19", 1, "1.234,5", "6", "11234.569", 0},
        {INTERO, "", 0, "1.234", "5", "12345", 1},
        {LIMITATO, "", 0, "1.234,567", "8", "1234.5", 2},
        // Cut to the limit in the middle: the Backspace that follows takes the last digit
        // kept, not the one after it.
        {LIMITATO, "12", 1, "3456789", "\b", "13452", 1},
        {LIMITATO, "12", 1, "3.456,7", "\b", "13452", 1},
        // No paste: a comma in the middle of a full field is refused, and the caret stays
        // before the digit it was in front of.
        {LIMITATO, "123456", 3, nullptr, ",\b", "12456", 1},
    };
    crvTest::TastieraX tastiera(m_finestra);
    ASSERT_TRUE(tastiera.Presa());
    for (const auto& c : casi) {
        const std::string caso =
            std::string(Nome(c.dove)) + ", " + c.iniziale + ", " + (c.appunti ? c.appunti : c.dopo);
        if (c.appunti) {
            ASSERT_TRUE(wxTheClipboard->Open());
            wxTheClipboard->SetData(new wxTextDataObject(c.appunti));
            wxTheClipboard->Close();
        }
        wxTextCtrl* campo = Campo(c.dove);
        campo->ChangeValue(c.iniziale);
        campo->SetFocus();
        crvTest::GiroDelCiclo();
        campo->SetInsertionPoint(c.cursore);
        const unsigned long prima = vardoCampanello::Suonati();
        Digita({std::string(c.appunti ? "\x16" : "") + c.dopo});
        EXPECT_EQ(crvTest::TestoQuando(campo, c.atteso).ToStdString(), c.atteso) << caso;
        crvTest::GiroDelCiclo();
        EXPECT_EQ(vardoCampanello::Suonati() - prima, c.campanelli) << caso;
    }
}

// A number cell opened by a double click on it, then typed in bursts, the comma with the
// digit after it. (The click is the grid's own event: one sent through the X server, under
// the keyboard the test holds, now and then lost the keys that came after it.)
TEST_F(vardoDigitazioneRapidaCampiTest, LaCellaApertaColMousePrendeIlNumeroDigitato) {
    m_finestra->Show();
    crvTest::TastieraX tastiera(m_finestra);
    ASSERT_TRUE(tastiera.Presa());
    for (int colonna : {0, 1}) {
        m_griglia->SetCellValue(1, colonna, "9");
        m_griglia->SetGridCursor(1, colonna);
        m_griglia->GetGridWindow()->SetFocus();
        crvTest::GiroDelCiclo();
        crvTest::DoppioClickCella(m_griglia, 1, colonna);
        crvTest::GiroDelCiclo();
        ASSERT_TRUE(m_griglia->IsCellEditControlShown()) << colonna;
        Digita({"1", ",7", "5"});
        const char* atteso = colonna == 0 ? "1.75" : "175";
        wxTextCtrl* campo = Campo(colonna == 0 ? CELLA_DECIMALE : CELLA_INTERA);
        ASSERT_TRUE(campo);
        EXPECT_EQ(crvTest::TestoQuando(campo, atteso).ToStdString(), atteso) << colonna;
        EXPECT_EQ(m_griglia->GetGridCursorCol(), colonna);
        EXPECT_EQ(m_griglia->GetGridCursorRow(), 1);
        EXPECT_TRUE(campo->HasFocus());
        Digita({"\r"});
        EXPECT_EQ(m_griglia->GetCellValue(1, colonna).ToStdString(), atteso) << colonna;
    }
}

// A handler of the field's change sees each text as the field shows it, filtered, however
// many keys came together; a field destroyed with keys on their way, or whose native field
// outlives it, leaves nothing behind that the toolkit could call.
TEST_F(vardoDigitazioneRapidaCampiTest, IGestoriVedonoIlTestoFiltrato) {
    std::vector<std::string> visti;
    m_decimale->Bind(wxEVT_TEXT, [&](wxCommandEvent& e) {
        visti.push_back(m_decimale->GetValue().ToStdString());
        e.Skip();
    });
    crvTest::TastieraX tastiera(m_finestra);
    ASSERT_TRUE(tastiera.Presa());
    m_decimale->SetFocus();
    crvTest::GiroDelCiclo();
    Digita({"1.2", "34,5", "6"});
    EXPECT_EQ(crvTest::TestoQuando(m_decimale, "1234.56"), "1234.56");
    const std::vector<std::string> attesi = {"1",     "1.",    "1.2",    "1.23",
                                             "1.234", "1234.", "1234.5", "1234.56"};
    EXPECT_EQ(visti, attesi);

    // The native field kept alive past its owner.
    GtkWidget* nativo = m_decimale->GetHandle();
    g_object_ref(nativo);
    m_decimale->SetFocus();
    crvTest::GiroDelCiclo();
    crvTest::Raffica("1,5");
    void* vecchio = m_decimale;
    delete m_decimale;
    m_decimale = nullptr;
    crvTest::GiroDelCiclo();
    EXPECT_EQ(g_signal_handler_find(nativo, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, vecchio),
              0u);
    gint dove = 0;
    gtk_editable_insert_text(GTK_EDITABLE(nativo), "2,5", -1, &dove);
    g_object_unref(nativo);
}

// A quantity, a discount and a total of an invoice row, and an instalment's amount, each
// typed in bursts into the cell a double click opened.
TEST_F(vardoDigitazioneRapidaFatturaTest, LeCelleAperteColMousePrendonoIlNumeroDigitato) {
    enum { SC1 = 7, TOT = 9, P_IMPORTO = 2, NUOVO_PAGAMENTO = 44 };
    crvPanelOperazioniFatture* e = NuovaFattura();
    ASSERT_TRUE(e);
    Premi(e, NUOVA_RIGA);
    Premi(e, NUOVO_PAGAMENTO);
    wxGrid* righe = e->m_grigliaRighe;
    wxGrid* pagamenti = e->m_grigliaPagamenti;
    ASSERT_EQ(righe->GetNumberRows(), 1);
    ASSERT_EQ(pagamenti->GetNumberRows(), 1);
    crvTest::TastieraX tastiera(m_frame);
    ASSERT_TRUE(tastiera.Presa());
    const struct {
        wxGrid* griglia;
        int colonna;
        const char* nome;
        crvNumero crvRigaDocumento::*campo; // null: the cell itself
    } celle[] = {
        {righe, QTA, "quantity", &crvRigaDocumento::quantita},
        {righe, SC1, "discount", &crvRigaDocumento::sconto},
        {righe, TOT, "total", &crvRigaDocumento::totale},
        {pagamenti, P_IMPORTO, "instalment", nullptr},
    };
    for (const auto& cella : celle) {
        for (const NumeroDigitato& c : NUMERI) {
            const std::string caso = std::string(cella.nome) + ", " + c.digitato;
            wxGrid* g = cella.griglia;
            g->SetCellValue(0, cella.colonna, "9");
            g->SetGridCursor(0, cella.colonna);
            g->GetGridWindow()->SetFocus();
            crvTest::GiroDelCiclo();
            crvTest::DoppioClickCella(g, 0, cella.colonna);
            crvTest::GiroDelCiclo();
            ASSERT_TRUE(g->IsCellEditControlShown()) << caso;
            Digita(Raffiche(c.digitato, false));
            wxTextCtrl* campo = CampoDellEditore(g, 0, cella.colonna);
            ASSERT_TRUE(campo) << caso;
            EXPECT_EQ(crvTest::TestoQuando(campo, c.testo).ToStdString(), c.testo) << caso;
            Digita({"\r"});
            EXPECT_FALSE(g->IsCellEditControlShown()) << caso;
            double valore = 0;
            const wxString testo = g->GetCellValue(0, cella.colonna);
            if (cella.campo)
                valore = (e->GetRighe()[0].*cella.campo).Valore();
            else
                EXPECT_TRUE(testo.ToCDouble(&valore)) << caso << ": " << testo;
            EXPECT_EQ(valore, c.valore) << caso;
            if (g->IsCellEditControlEnabled())
                g->DisableCellEditControl();
        }
    }
}

// "Costo medio" typed quickly with a markup of 100 %: the list price the change handler
// computes is twice the number typed, on screen and in the file.
TEST_F(vardoDigitazioneRapidaProdottoTest, IlListinoSiCalcolaDalCostoDigitatoInFretta) {
    const long long fornitore = Fornitore("Bianchi & C.");
    ApriLista();
    crvTest::TastieraX tastiera(m_frame);
    ASSERT_TRUE(tastiera.Presa());
    const struct {
        const char* digitato;
        const char* costo;
        const char* listino;
        double valore;
    } casi[] = {{"1,75", "1.75", "3.5", 3.5},
                {"12,50", "12.50", "25", 25},
                {"1.234,56", "1234.56", "2469.12", 2469.12}};
    int n = 0;
    for (const auto& c : casi) {
        const wxString descrizione = wxString::Format("Listino %d", ++n);
        E* editor = NuovoProdotto(descrizione);
        ASSERT_TRUE(editor);
        editor->Campo(E::ID_RICARICO)->SetFocus();
        editor->Campo(E::ID_RICARICO)->SelectAll();
        crvTest::GiroDelCiclo();
        Digita({"100\t"});
        wxTextCtrl* costo = editor->Campo(E::ID_COSTO_MEDIO);
        costo->SetFocus();
        costo->SelectAll();
        crvTest::GiroDelCiclo();
        Digita(Raffiche(c.digitato, false));
        Digita({"\t"});
        EXPECT_EQ(costo->GetValue().ToStdString(), c.costo) << c.digitato;
        EXPECT_EQ(editor->Campo(E::ID_LISTINO1)->GetValue().ToStdString(), c.listino) << c.digitato;
        const long long id = Salva(editor, fornitore, descrizione);
        ASSERT_NE(id, -1) << c.digitato;
        EXPECT_EQ(Numero(id, "prezzo_listino"), c.valore) << c.digitato;
    }
}
