#include "app/crvFramePrincipale.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvPanelFornitori.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestDiscoPiccolo.h"
#include "support/crvTestFileDaFuori.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvPanelOperazioniMagazzino.h"
#include "warehouse/crvScritturaSito.h"
#include "warehouse/crvTestMagazzino.h"
#include "warehouse/crvTestNomeCategoria.h"
#include <wx/checkbox.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <sqlite3.h>
#include <cmath>
#include <iterator>
#include <vector>

namespace {
typedef crvPanelOperazioniMagazzino E;

class crvPanelOperazioniMagazzinoTest : public crvTestPanelMagazzino {
protected:
    void SetUp() override {
        crvTestPanelMagazzino::SetUp();
        rossi = Fornitore("Rossi srl");
        vini = Categoria("Vini");
        rossiVini = Categoria("Rossi", vini);
        prodotto = Prodotto({{"id_fornitore", rossi},
                             {"codice_barre", "8001"},
                             {"codice", "CH"},
                             {"descrizione", "Chianti"},
                             {"costo_medio", 10.0},
                             {"ricarico", 7.0},
                             {"margine", 99.0},
                             {"prezzo_listino", 1.0},
                             {"quantita_posseduta", 6.0},
                             {"id_categoria", rossiVini},
                             {"a_magazzino", 0},
                             {"lotto", "L24"},
                             {"marchio", "Sole"}});
        lista = ApriLista();
    }
    E* Apri(int modo, long id) {
        m_frame->ApriPanelOperazioniMagazzinoDaMagazzino(modo, id);
        editor = m_frame->m_panelOperazioniMagazzino;
        EXPECT_EQ(m_frame->PanelMostrato(), editor);
        return editor;
    }
    wxTextCtrl* F(int id) { return editor->Campo(id); }
    wxString T(int id) { return editor->Campo(id)->GetValue(); }
    // Typed over the whole text, one key at a time.
    void Scrivi(int id, const wxString& testo) {
        F(id)->SelectAll();
        crvTest::Digita(F(id), testo);
    }
    // Typed with the field's focus and left with Tab.
    void ScriviETab(int id, const wxString& testo) {
        F(id)->SetFocus();
        Scrivi(id, testo);
        crvTest::PremiTasto(F(id), WXK_TAB);
    }
    // The whole text at once (one change), as a paste over it.
    void Imposta(int id, const wxString& testo) { F(id)->SetValue(testo); }
    wxString Selezionata() {
        return editor->Albero()->GetItemText(editor->Albero()->GetSelection());
    }
    void SelezionaCategoria(const wxString& nome) {
        for (const wxTreeItemId& item : editor->ItemCategorie())
            if (editor->Albero()->GetItemText(item) == nome)
                editor->Albero()->SelectItem(item);
    }
    long long rossi = 0, vini = 0, rossiVini = 0, prodotto = 0;
    crvPanelMagazzino* lista = nullptr;
    E* editor = nullptr;
};
} // namespace

TEST_F(crvPanelOperazioniMagazzinoTest, NewProductStartsEmptyAndCountsAsChanged) {
    Apri(MODO_NUOVO, -1);
    EXPECT_EQ(editor->Titolo(), "Nuovo prodotto");
    for (int id : {E::ID_CODICE_BARRE, E::ID_DESCRIZIONE, E::ID_COSTO_MEDIO, E::ID_ETICHETTE})
        EXPECT_EQ(T(id), "") << id;
    EXPECT_TRUE(editor->CasellaListino()->GetValue());
    EXPECT_EQ(editor->TestoFornitore(), "Ancora non selezionato");
    EXPECT_EQ(editor->IdFornitore(), -1);
    EXPECT_EQ(editor->Albero()->GetSelection(), editor->Radice());
    EXPECT_TRUE(m_frame->m_modificato);

    // Leaving asks even without an edit; No keeps the editor.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(E::ID_ANNULLA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sono state effettuare modifiche, annullare le modifiche ed uscire?");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
    EXPECT_EQ(m_frame->PanelMostrato(), editor);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(E::ID_ANNULLA);
    EXPECT_EQ(m_frame->PanelMostrato(), lista);
    EXPECT_FALSE(m_frame->m_modificato);
}

TEST_F(crvPanelOperazioniMagazzinoTest, ModifyLoadsTheStoredValuesAsTheyAre) {
    Apri(MODO_MODIFICA, prodotto);
    EXPECT_EQ(editor->Titolo(), "Modifica prodotto");
    EXPECT_EQ(editor->TestoFornitore(), "Rossi srl");
    EXPECT_EQ(editor->IdFornitore(), rossi);
    EXPECT_EQ(T(E::ID_DESCRIZIONE), "Chianti");
    // Stored values that break the price relations are shown unchanged; markup and
    // margin as percentages, with "%g".
    EXPECT_EQ(T(E::ID_COSTO_MEDIO), "10");
    EXPECT_EQ(T(E::ID_RICARICO), "7");
    EXPECT_EQ(T(E::ID_MARGINE), "99");
    EXPECT_EQ(T(E::ID_LISTINO1), "1");
    EXPECT_FALSE(editor->CasellaListino()->GetValue());
    EXPECT_EQ(Selezionata(), "Rossi");
    EXPECT_FALSE(m_frame->m_modificato);
    // Selecting another category is no edit.
    SelezionaCategoria("Vini");
    EXPECT_FALSE(m_frame->m_modificato);
    Premi(E::ID_ANNULLA);
    EXPECT_EQ(m_frame->PanelMostrato(), lista);
}

TEST_F(crvPanelOperazioniMagazzinoTest, ViewShowsWithoutEditingAndWritesNothing) {
    Apri(MODO_VISUALIZZA, prodotto);
    EXPECT_EQ(editor->Titolo(), "Visualizza prodotto");
    EXPECT_FALSE(F(E::ID_DESCRIZIONE)->IsEditable());
    EXPECT_FALSE(F(E::ID_ETICHETTE)->IsEditable());
    EXPECT_FALSE(editor->CasellaListino()->IsEnabled());
    EXPECT_FALSE(Pulsante(E::ID_SCELTA_FORNITORE)->IsEnabled());
    for (int id : {E::ID_OK, E::ID_ANNULLA, E::ID_ETICHETTA_DYMO, E::ID_NUOVA_CATEGORIA})
        EXPECT_TRUE(Pulsante(id)->IsEnabled()) << id;
    ASSERT_TRUE(m_db->Esegui("UPDATE magazzino SET ultima_modifica = ''"));
    Premi(E::ID_OK);
    EXPECT_EQ(m_frame->PanelMostrato(), lista);
    EXPECT_EQ(Campo(prodotto, "ultima_modifica"), "");
    EXPECT_FALSE(m_frame->m_modificato);
}

TEST_F(crvPanelOperazioniMagazzinoTest, AnUnknownModeIsReportedAndSavesNothing) {
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Apri(42, prodotto);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore interno");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.Contains(
        "crvPanelOperazioniMagazzino e' stato chiamato con paramtri inesistenti"));
    EXPECT_EQ(editor->Titolo(), "Operazioni prodotti");
    EXPECT_EQ(T(E::ID_DESCRIZIONE), "");
    editor->ImpostaFornitore(wxString::Format("%lld", rossi), "Rossi srl");
    Premi(E::ID_OK);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino"), 1);
    EXPECT_EQ(m_frame->PanelMostrato(), lista);
}

TEST_F(crvPanelOperazioniMagazzinoTest, PriceRulesFollowTheTypedField) {
    Apri(MODO_NUOVO, -1);
    Scrivi(E::ID_COSTO_MEDIO, "100");
    EXPECT_EQ(T(E::ID_LISTINO1), "100"); // markup empty: the cost itself
    EXPECT_EQ(T(E::ID_RICARICO), "");
    Scrivi(E::ID_LISTINO1, "150");
    EXPECT_EQ(T(E::ID_RICARICO), "50");
    EXPECT_EQ(T(E::ID_MARGINE), "33.3333"); // a percentage: "%g"

    Scrivi(E::ID_COSTO_MEDIO, "80");
    EXPECT_EQ(T(E::ID_LISTINO1), "120");
    EXPECT_EQ(T(E::ID_MARGINE), "33.3333") << "a rule's writes start no other rule";
    Scrivi(E::ID_MARGINE, "20");
    EXPECT_EQ(T(E::ID_LISTINO1), "100");
    EXPECT_EQ(T(E::ID_RICARICO), "25");

    Scrivi(E::ID_COSTO_MEDIO, "10");
    Scrivi(E::ID_RICARICO, "33.333");
    EXPECT_EQ(T(E::ID_LISTINO1), "13.3333");
    EXPECT_EQ(T(E::ID_MARGINE), "24.9998");
    Scrivi(E::ID_IVA, "22");
    EXPECT_EQ(T(E::ID_LISTINO1), "13.3333");

    // A zero divisor leaves the fields it would compute as they are.
    Imposta(E::ID_MARGINE, "100");
    EXPECT_EQ(T(E::ID_LISTINO1), "13.3333");
    EXPECT_EQ(T(E::ID_RICARICO), "33.333");
    Imposta(E::ID_RICARICO, "-100");
    EXPECT_EQ(T(E::ID_LISTINO1), "0");
    EXPECT_EQ(T(E::ID_MARGINE), "100");
    Imposta(E::ID_COSTO_MEDIO, "0");
    Imposta(E::ID_LISTINO1, "150");
    EXPECT_EQ(T(E::ID_RICARICO), "-100");
    EXPECT_EQ(T(E::ID_MARGINE), "100");

    // The percentages are "%g" through and through, exponent form included; the
    // price is an amount and keeps its digits.
    Imposta(E::ID_COSTO_MEDIO, "1");
    Imposta(E::ID_LISTINO1, "50000");
    EXPECT_EQ(T(E::ID_RICARICO), "4.9999e+06");
    EXPECT_EQ(T(E::ID_MARGINE), "99.998");
    Imposta(E::ID_COSTO_MEDIO, "3");
    Scrivi(E::ID_MARGINE, "12.5");
    EXPECT_EQ(T(E::ID_RICARICO), "14.2857");
    EXPECT_EQ(T(E::ID_LISTINO1), "3.42857142857143");

    // Large prices keep every digit, longer than what may be typed.
    Imposta(E::ID_RICARICO, "0");
    Imposta(E::ID_COSTO_MEDIO, "123456.789");
    EXPECT_EQ(T(E::ID_COSTO_MEDIO), "123456.789");
    Imposta(E::ID_RICARICO, "10");
    EXPECT_EQ(T(E::ID_LISTINO1), "135802.4679");
    Imposta(E::ID_COSTO_MEDIO, "12345678.9");
    EXPECT_EQ(T(E::ID_LISTINO1), "13580246.79");
}

// The save fills the empty number fields with 0 whether or not a supplier is chosen;
// no list price comes from the 0 filled into the empty average cost, so the typed one
// is kept.
TEST_F(crvPanelOperazioniMagazzinoTest, SaveNeedsASupplierAndFillsEmptyFieldsThroughTheRules) {
    Apri(MODO_NUOVO, -1);
    Scrivi(E::ID_DESCRIZIONE, "Barolo");
    Scrivi(E::ID_LISTINO1, "30");
    m_frame->m_modificato = false;
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(E::ID_OK);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore fornitore");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Bisogna selezionare il fornitore prima di poter proseguire");
    EXPECT_EQ(m_frame->PanelMostrato(), editor);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino"), 1);
    for (int id : {E::ID_COSTO_ACQUISTO, E::ID_COSTO_MEDIO, E::ID_LISTINO2, E::ID_LISTINO3,
                   E::ID_QUANTITA_MINIMA, E::ID_QUANTITA, E::ID_RICARICO, E::ID_MARGINE,
                   E::ID_ETICHETTE, E::ID_IVA})
        EXPECT_EQ(T(id), "0") << id;
    EXPECT_EQ(T(E::ID_LISTINO1), "30") << "no list price from the filled 0 cost";
    EXPECT_TRUE(m_frame->m_modificato);

    editor->ImpostaFornitore(wxString::Format("%lld", rossi), "Rossi srl");
    EXPECT_EQ(editor->TestoFornitore(), "Rossi srl");
    SelezionaCategoria("Vini");
    editor->CasellaListino()->SetValue(false);
    Premi(E::ID_OK);
    EXPECT_EQ(m_frame->PanelMostrato(), lista);
    EXPECT_FALSE(m_frame->m_modificato);
    long long id = 0;
    ASSERT_TRUE(m_db->LeggiIntero("SELECT id FROM magazzino WHERE descrizione = 'Barolo'", {}, id));
    EXPECT_EQ(Numero(id, "prezzo_listino"), 30);
    EXPECT_EQ(Numero(id, "id_categoria"), vini);
    EXPECT_EQ(Campo(id, "a_magazzino"), "0");
    EXPECT_EQ(Campo(id, "typeof(etichette_stampate)"), "integer");
}

// Saving fills the empty number fields, and a filling is no edit: no rule runs for it,
// so a product stored with one of them NULL keeps every other value as stored. An
// empty markup or margin beside a cost and a list price takes the one that gives that
// list price back; the other empty fields take 0.
TEST_F(crvPanelOperazioniMagazzinoTest, FillingAtSaveChangesNoStoredValue) {
    const double margineProprio = 57.5 * 100 / 157.5;
    const struct {
        const char* vuoti; // the fields the stored product leaves NULL
        double prezzo, ricarico, margine, costo, iva;
        const char *ricaricoMostrato, *margineMostrato;
    } casi[] = {
        {"iva_perc = NULL", 15.75, 7, 99, 10, 0, "7", "99"},
        {"margine = NULL", 15.75, 7, margineProprio, 10, 22, "7", "36.5079"},
        {"ricarico = NULL", 15.75, 57.5, 99, 10, 22, "57.5", "99"},
        {"ricarico = NULL, margine = NULL", 15.75, 57.5, margineProprio, 10, 22, "57.5", "36.5079"},
        // No list price: no markup gives it back, the stored one stays.
        {"prezzo_listino = NULL, ricarico = NULL", 0, 0, 99, 10, 22, "", "99"},
        // No cost yet: the 0 filled in computes no price, the stored one stays.
        {"costo_medio = NULL, margine = NULL", 15.75, 7, 0, 0, 22, "7", ""},
    };
    for (const auto& c : casi) {
        ASSERT_TRUE(m_db->Esegui("UPDATE magazzino SET costo_medio = 10, ricarico = 7, "
                                 "margine = 99, prezzo_listino = 15.75, iva_perc = 22, "
                                 "costo_acquisto = 1, quantita_minima = 1, prezzo_listino2 = 1, "
                                 "prezzo_listino3 = 1, etichette_stampate = 1"));
        ASSERT_TRUE(m_db->Esegui(wxString("UPDATE magazzino SET ") + c.vuoti));
        Apri(MODO_MODIFICA, prodotto);
        // An empty markup or margin is filled as it loads.
        EXPECT_EQ(T(E::ID_RICARICO), c.ricaricoMostrato) << c.vuoti;
        EXPECT_EQ(T(E::ID_MARGINE), c.margineMostrato) << c.vuoti;
        EXPECT_FALSE(m_frame->m_modificato) << c.vuoti;
        Premi(E::ID_OK);
        ASSERT_EQ(m_frame->PanelMostrato(), lista) << c.vuoti;
        EXPECT_DOUBLE_EQ(Numero(prodotto, "prezzo_listino"), c.prezzo) << c.vuoti;
        EXPECT_DOUBLE_EQ(Numero(prodotto, "ricarico"), c.ricarico) << c.vuoti;
        EXPECT_DOUBLE_EQ(Numero(prodotto, "margine"), c.margine) << c.vuoti;
        EXPECT_EQ(Numero(prodotto, "costo_medio"), c.costo) << c.vuoti;
        EXPECT_EQ(Numero(prodotto, "iva_perc"), c.iva) << c.vuoti;
    }
}

// A new product whose cost is not known yet keeps the list price typed for it: no rule
// computes one from an empty or zero "Costo medio", on screen or when the save fills
// the empty fields, while the other fields get what the rules give them; once there is
// a cost, the rules compute the price from it.
TEST_F(crvPanelOperazioniMagazzinoTest, AListPriceTypedBeforeTheCostIsKept) {
    struct Passo {
        int campo;
        const char* testo;
    };
    const struct {
        const char* caso;
        std::vector<Passo> passi; // typed after "1,46" into "Prezzo listino 1"
        // On screen after the typing, then as stored.
        const char *prezzo, *ricarico, *margine;
        double prezzoSalvato, ricaricoSalvato, margineSalvato, costoSalvato;
    } casi[] = {
        {"nothing else", {}, "1.46", "", "", 1.46, 0, 0, 0},
        {"a VAT rate", {{E::ID_IVA, "22"}}, "1.46", "", "0", 1.46, 0, 0, 0},
        {"a markup", {{E::ID_RICARICO, "30"}}, "1.46", "30", "23.0769", 1.46, 30, 300.0 / 13,
         0},
        {"a margin", {{E::ID_MARGINE, "20"}}, "1.46", "25", "20", 1.46, 25, 20, 0},
        {"cost 0", {{E::ID_COSTO_MEDIO, "0"}}, "1.46", "", "", 1.46, 0, 0, 0},
        {"cost 0, VAT, markup",
         {{E::ID_COSTO_MEDIO, "0,00"}, {E::ID_IVA, "10"}, {E::ID_RICARICO, "50"}},
         "1.46", "50", "33.3333", 1.46, 50, 100.0 / 3, 0},
        {"cost 0, a margin", {{E::ID_COSTO_MEDIO, "0"}, {E::ID_MARGINE, "20"}}, "1.46", "25",
         "20", 1.46, 25, 20, 0},
        // With a cost the rules work as ever: the price follows the cost.
        {"a cost, no markup", {{E::ID_COSTO_MEDIO, "1,2"}}, "1.2", "", "", 1.2, 0, 0, 1.2},
        {"a cost and a markup", {{E::ID_COSTO_MEDIO, "1,2"}, {E::ID_RICARICO, "25"}}, "1.5",
         "25", "20", 1.5, 25, 20, 1.2},
        {"a cost and a margin", {{E::ID_COSTO_MEDIO, "0,8"}, {E::ID_MARGINE, "20"}}, "1", "25",
         "20", 1, 25, 20, 0.8},
        {"a markup, then the cost", {{E::ID_RICARICO, "50"}, {E::ID_COSTO_MEDIO, "2"}}, "3", "50",
         "33.3333", 3, 50, 100.0 / 3, 2},
    };
    for (const auto& c : casi) {
        Apri(MODO_NUOVO, -1);
        editor->ImpostaFornitore(wxString::Format("%lld", rossi), "Rossi srl");
        Scrivi(E::ID_DESCRIZIONE, c.caso);
        Scrivi(E::ID_LISTINO1, "1,46");
        EXPECT_EQ(T(E::ID_LISTINO1), "1.46") << c.caso;
        for (const Passo& p : c.passi)
            Scrivi(p.campo, p.testo);
        EXPECT_EQ(T(E::ID_LISTINO1), wxString(c.prezzo)) << c.caso;
        EXPECT_EQ(T(E::ID_RICARICO), wxString(c.ricarico)) << c.caso;
        EXPECT_EQ(T(E::ID_MARGINE), wxString(c.margine)) << c.caso;

        Premi(E::ID_OK);
        ASSERT_EQ(m_frame->PanelMostrato(), lista) << c.caso;
        long long id = 0;
        ASSERT_TRUE(m_db->LeggiIntero("SELECT id FROM magazzino WHERE descrizione = ?",
                                      {wxString(c.caso)}, id))
            << c.caso;
        EXPECT_DOUBLE_EQ(Numero(id, "prezzo_listino"), c.prezzoSalvato) << c.caso;
        EXPECT_DOUBLE_EQ(Numero(id, "ricarico"), c.ricaricoSalvato) << c.caso;
        EXPECT_DOUBLE_EQ(Numero(id, "margine"), c.margineSalvato) << c.caso;
        EXPECT_DOUBLE_EQ(Numero(id, "costo_medio"), c.costoSalvato) << c.caso;
        EXPECT_EQ(Campo(id, "typeof(costo_medio)"), "real") << c.caso;
        // The other empty number fields are filled with 0, as ever.
        for (const char* zero : {"costo_acquisto", "prezzo_listino2", "prezzo_listino3",
                                 "quantita_minima", "quantita_posseduta", "etichette_stampate"})
            EXPECT_EQ(Numero(id, zero), 0) << c.caso << ": " << zero;

        // Opened again, the product shows the price it was given; a VAT rate typed now,
        // with the stored cost (0 or not), and another OK keep it.
        Apri(MODO_MODIFICA, static_cast<long>(id));
        EXPECT_DOUBLE_EQ(crvNumeri::LeggiReale(T(E::ID_LISTINO1)), c.prezzoSalvato) << c.caso;
        Scrivi(E::ID_IVA, "4");
        EXPECT_DOUBLE_EQ(crvNumeri::LeggiReale(T(E::ID_LISTINO1)), c.prezzoSalvato) << c.caso;
        Premi(E::ID_OK);
        ASSERT_EQ(m_frame->PanelMostrato(), lista) << c.caso;
        EXPECT_DOUBLE_EQ(Numero(id, "prezzo_listino"), c.prezzoSalvato) << c.caso;
        EXPECT_DOUBLE_EQ(Numero(id, "iva_perc"), 4) << c.caso;
    }
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino"), 1 + long(std::size(casi)));
}

TEST_F(crvPanelOperazioniMagazzinoTest, SavedChangesReachTheListAndKeepTheBatch) {
    Apri(MODO_MODIFICA, prodotto);
    Scrivi(E::ID_DESCRIZIONE, "Chianti classico");
    Imposta(E::ID_QUANTITA, "7,5");
    EXPECT_TRUE(m_frame->m_modificato);
    Premi(E::ID_OK);
    EXPECT_EQ(m_frame->PanelMostrato(), lista);
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_EQ(Campo(prodotto, "descrizione"), "Chianti classico");
    EXPECT_EQ(Numero(prodotto, "quantita_posseduta"), 7.5);
    EXPECT_EQ(Numero(prodotto, "id_categoria"), rossiVini);
    EXPECT_EQ(Campo(prodotto, "lotto"), "L24");
    EXPECT_EQ(Campo(prodotto, "marchio"), "Sole");
    // The list shows it after its reload (the product is off the price list).
    EXPECT_EQ(lista->Griglia()->GetNumberRows(), 0);
}

TEST_F(crvPanelOperazioniMagazzinoTest, NewProductWithTheSameKeyMergesIntoTheStoredOne) {
    Apri(MODO_NUOVO, -1);
    editor->ImpostaFornitore(wxString::Format("%lld", rossi), "Rossi srl");
    Scrivi(E::ID_CODICE_BARRE, "8001");
    Scrivi(E::ID_DESCRIZIONE, "Chianti");
    Scrivi(E::ID_QUANTITA, "4");
    Scrivi(E::ID_COSTO_MEDIO, "12");
    Premi(E::ID_OK);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino"), 1);
    EXPECT_EQ(Numero(prodotto, "quantita_posseduta"), 10);
    EXPECT_EQ(Numero(prodotto, "costo_medio"), 12);
    EXPECT_EQ(Campo(prodotto, "lotto"), "L24");
    EXPECT_EQ(Campo(prodotto, "a_magazzino"), "1");
}

TEST_F(crvPanelOperazioniMagazzinoTest, AFailedSaveKeepsTheEditorAndWhatWasTyped) {
    Apri(MODO_MODIFICA, prodotto);
    ASSERT_TRUE(m_db->EseguiScript("CREATE TRIGGER no_change BEFORE UPDATE ON magazzino "
                                   "BEGIN SELECT RAISE(ABORT, 'locked'); END;"));
    Scrivi(E::ID_CODICE, "NUOVO");
    m_frame->m_modificato = false;
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(E::ID_OK);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante la modifica del prodotto: locked - UPDATE magazzino"));
    EXPECT_EQ(m_frame->PanelMostrato(), editor);
    EXPECT_EQ(T(E::ID_CODICE), "NUOVO");
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(Campo(prodotto, "codice"), "CH");
}

// Another program holding the file past the busy wait: a new or changed product says so
// in words, as the document saves do, stores nothing and keeps what was typed; once the
// file is free, OK saves.
TEST_F(crvPanelOperazioniMagazzinoTest, AFileHeldByAnotherProgramIsSaidInWords) {
    const struct {
        int modo;
        long id;
        const char* prefisso;
    } casi[] = {{MODO_NUOVO, -1, "Errore durante la scrittura del prodotto: "},
                {MODO_MODIFICA, 0, "Errore durante la modifica del prodotto: "}};
    for (const auto& c : casi) {
        Apri(c.modo, c.modo == MODO_MODIFICA ? long(prodotto) : c.id);
        if (c.modo == MODO_NUOVO)
            editor->ImpostaFornitore(wxString::Format("%lld", rossi), "Rossi srl");
        Scrivi(E::ID_DESCRIZIONE, "Barolo");
        crvSecondoProgramma altro(m_db->Percorso());
        ASSERT_TRUE(altro.Esegui("BEGIN IMMEDIATE; UPDATE magazzino SET id = id;"));
        sqlite3_busy_timeout(m_db->Handle(), 50);
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(E::ID_OK);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u) << c.prefisso;
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  c.prefisso + wxString::FromUTF8("il file è in uso da un altro programma; "
                                                  "riprovare più tardi.\nNon è stato salvato "
                                                  "nulla."));
        EXPECT_EQ(m_frame->PanelMostrato(), editor);
        EXPECT_EQ(T(E::ID_DESCRIZIONE), "Barolo");
        EXPECT_EQ(m_db->ProfonditaTransazione(), 0);
        ASSERT_TRUE(altro.Esegui("ROLLBACK;"));
        sqlite3_busy_timeout(m_db->Handle(), 2000);
        // Only the new product of the first round.
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino WHERE descrizione = 'Barolo'"),
                  c.modo == MODO_NUOVO ? 0 : 1);
        Premi(E::ID_OK);
        EXPECT_EQ(m_frame->PanelMostrato(), lista) << c.prefisso;
    }
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino WHERE descrizione = 'Barolo'"), 2);
}

// A new and a changed product saved on a disk that is full: the box ends with the full
// disk in words, the file as it was while it is up, the editor keeps what was typed;
// with room again OK saves.
TEST_F(crvPanelOperazioniMagazzinoTest, ASaveOnAFullDiskSaysSoInWords) {
    const wxString origine = m_db->Percorso();
    crvTest::crvDiscoPiccolo disco(Percorso("disco"),
                                   wxFileName::GetSize(origine).GetValue() + (1 << 20));
    if (!disco.Montato())
        GTEST_SKIP() << disco.Motivo();
    const wxString file = disco.Cartella() + "/ditta.crv";
    m_db->Chiudi();
    ASSERT_TRUE(wxCopyFile(origine, file));
    ASSERT_TRUE(m_db->Apri(file));
    const wxString riempi = disco.Riempi();
    const struct {
        int modo;
        const char* inizio;
    } casi[] = {{MODO_NUOVO, "Errore durante la scrittura del prodotto: "},
                {MODO_MODIFICA, "Errore durante la modifica del prodotto: "}};
    for (const auto& c : casi) {
        Apri(c.modo, c.modo == MODO_MODIFICA ? long(prodotto) : -1L);
        if (c.modo == MODO_NUOVO)
            editor->ImpostaFornitore(wxString::Format("%lld", rossi), "Rossi srl");
        Scrivi(E::ID_DESCRIZIONE, "Barolo");
        crvTestDialoghi::Get().Azzera();
        crvTest::crvFileDaFuori daFuori(file, Cartella());
        daFuori.GuardaAlBox();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(E::ID_OK);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u) << c.inizio;
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  c.inizio + wxString::FromUTF8("il disco è pieno."))
            << crvTestDialoghi::Get().Ultimo().testo;
        EXPECT_EQ(daFuori.DifferenzeAlBox(), std::vector<std::string>{}) << c.inizio;
        EXPECT_EQ(m_frame->PanelMostrato(), editor);
        EXPECT_EQ(T(E::ID_DESCRIZIONE), "Barolo");
        if (c.modo == MODO_NUOVO) {
            crvTestDialoghi::Get().Rispondi(wxID_YES);
            Premi(E::ID_ANNULLA);
            ASSERT_EQ(m_frame->PanelMostrato(), lista);
        }
    }
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino WHERE descrizione = 'Barolo'"), 0);

    // With room again the changed product, still in its editor, is saved.
    ASSERT_TRUE(wxRemoveFile(riempi));
    crvTestDialoghi::Get().Azzera();
    Premi(E::ID_OK);
    EXPECT_EQ(m_frame->PanelMostrato(), lista);
    EXPECT_EQ(Campo(prodotto, "descrizione"), "Barolo");
    m_db->Chiudi();
}

TEST_F(crvPanelOperazioniMagazzinoTest, CategoriesAreCreatedRenamedAndDeletedInPlace) {
    crvTestNomeCategoria nomi;
    Apri(MODO_VISUALIZZA, prodotto);
    Prodotto({{"id_fornitore", rossi}, {"codice", "V"}, {"id_categoria", vini}});

    // Under the top node: parent -1.
    editor->Albero()->SelectItem(editor->Radice());
    nomi.Digita("Olio d'oliva");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(E::ID_NUOVA_CATEGORIA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Nome categoria");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM categorie WHERE nome = 'Olio d''oliva' AND "
                    "id_parents = -1"),
              1);
    ASSERT_EQ(editor->ItemCategorie().size(), 3u);
    EXPECT_EQ(editor->Albero()->GetItemText(editor->ItemCategorie()[2]), "Olio d'oliva");
    long long nuova = 0;
    ASSERT_TRUE(m_db->LeggiIntero("SELECT max(id) FROM categorie", {}, nuova));
    EXPECT_EQ(editor->IdCategorie()[2], wxString::Format("%lld", nuova));

    // Under a category: its id; Cancel changes nothing.
    SelezionaCategoria("Rossi");
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    Premi(E::ID_NUOVA_CATEGORIA);
    nomi.Digita("Toscana");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(E::ID_NUOVA_CATEGORIA);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM categorie WHERE nome = 'Toscana' AND id_parents = ?",
                    {rossiVini}),
              1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM categorie"), 4);

    // Rename.
    SelezionaCategoria("Olio d'oliva");
    nomi.Digita(L"Olî");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(E::ID_MODIFICA_CATEGORIA);
    wxString nome;
    ASSERT_TRUE(m_db->LeggiTesto("SELECT nome FROM categorie WHERE id = ?", {nuova}, nome));
    EXPECT_EQ(nome, L"Olî");
    EXPECT_EQ(Selezionata(), L"Olî");

    // A category with sub-categories is not deleted.
    SelezionaCategoria("Vini");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(E::ID_ELIMINA_CATEGORIA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Eliminare tutte le sottocategorie prima di eliminare la categoria selezionata");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM categorie"), 4);

    // A failed delete leaves table, products and tree as they were.
    SelezionaCategoria("Toscana");
    ASSERT_TRUE(m_db->EseguiScript("CREATE TRIGGER no_move BEFORE UPDATE ON magazzino "
                                   "BEGIN SELECT RAISE(ABORT, 'locked'); END;"));
    long long toscana = 0;
    ASSERT_TRUE(m_db->LeggiIntero("SELECT id FROM categorie WHERE nome = 'Toscana'", {}, toscana));
    Prodotto({{"id_fornitore", rossi}, {"codice", "T"}, {"id_categoria", toscana}});
    size_t nodi = editor->ItemCategorie().size();
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(E::ID_ELIMINA_CATEGORIA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante l'aggiornamento delle categorie: locked");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM categorie WHERE id = ?", {toscana}), 1);
    EXPECT_EQ(editor->ItemCategorie().size(), nodi);
    EXPECT_EQ(Selezionata(), "Toscana");
    ASSERT_TRUE(m_db->EseguiScript("DROP TRIGGER no_move"));

    // Another program holding the file: said in words, as what was not deleted.
    {
        crvSecondoProgramma altro(m_db->Percorso());
        ASSERT_TRUE(altro.Esegui("BEGIN IMMEDIATE; UPDATE categorie SET id = id;"));
        sqlite3_busy_timeout(m_db->Handle(), 50);
        crvTestDialoghi::Get().Rispondi(wxID_YES);
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(E::ID_ELIMINA_CATEGORIA);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  wxString::FromUTF8("Errore durante l'eliminazione della categoria: il file è "
                                     "in uso da un altro programma; riprovare più tardi.\n"
                                     "Non è stato eliminato nulla."));
        ASSERT_TRUE(altro.Esegui("ROLLBACK;"));
        sqlite3_busy_timeout(m_db->Handle(), 2000);
    }
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM categorie WHERE id = ?", {toscana}), 1);
    EXPECT_EQ(editor->ItemCategorie().size(), nodi);

    // Deleted: its products move to no category, nothing else changes.
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(E::ID_ELIMINA_CATEGORIA);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM categorie WHERE id = ?", {toscana}), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino WHERE id_categoria = -1 AND codice = 'T'"), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino WHERE id_categoria = ?", {vini}), 1);
    EXPECT_EQ(editor->ItemCategorie().size(), nodi - 1);
    EXPECT_FALSE(m_frame->m_modificato) << "category work is no product edit";
}

TEST_F(crvPanelOperazioniMagazzinoTest, ComponentsAreListedDeletedAndGivenAQuantity) {
    long long vite = Prodotto({{"id_fornitore", rossi}, {"codice", "VT"}, {"descrizione", "Vite"}});
    long long dado = Prodotto({{"id_fornitore", rossi}, {"codice", "DD"}, {"descrizione", "Dado"}});
    ASSERT_TRUE(
        m_db->Esegui("INSERT INTO dipendenze_magazzino VALUES (NULL,?,?,2)", {prodotto, vite}));
    ASSERT_TRUE(
        m_db->Esegui("INSERT INTO dipendenze_magazzino VALUES (NULL,?,?,1)", {prodotto, dado}));
    Apri(MODO_MODIFICA, prodotto);
    editor->AggiornaDipendenze();
    ASSERT_EQ(editor->RigheDipendenze().size(), 2u);
    EXPECT_EQ(editor->RigheDipendenze()[0][0], "VT");
    EXPECT_EQ(editor->RigheDipendenze()[0][2], "2.0");

    editor->ImpostaQuantitaDipendenza(0, "2,5");
    EXPECT_EQ(editor->RigheDipendenze()[0][2], "2.5");
    double q = 0;
    ASSERT_TRUE(m_db->LeggiReale(
        "SELECT quantita FROM dipendenze_magazzino WHERE id_dipendenza = ?", {vite}, q));
    EXPECT_EQ(q, 2.5);
    // Thousands marks as a field reads them: 1234.56, never 1.234.
    editor->ImpostaQuantitaDipendenza(0, "1.234,56");
    EXPECT_EQ(editor->RigheDipendenze()[0][2], "1234.56");
    ASSERT_TRUE(m_db->LeggiReale(
        "SELECT quantita FROM dipendenze_magazzino WHERE id_dipendenza = ?", {vite}, q));
    EXPECT_EQ(q, 1234.56);

    wxCommandEvent ev;
    editor->EliminaDipendenza(ev); // no row chosen: nothing
    EXPECT_FALSE(m_frame->m_modificato);
    editor->ImpostaRigaDipendenza(1);
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    editor->EliminaDipendenza(ev);
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM dipendenze_magazzino"), 2);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    editor->EliminaDipendenza(ev);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM dipendenze_magazzino"), 1);
    EXPECT_EQ(editor->RigheDipendenze().size(), 1u);

    // A table from an older file, whose ids stayed NULL.
    ASSERT_TRUE(m_db->EseguiScript(
        "CREATE TABLE vecchia(id INTEGER,id_prodotto INTEGER,id_dipendenza INTEGER,quantita FLOAT);"
        "INSERT INTO vecchia SELECT * FROM dipendenze_magazzino;"
        "DROP TABLE dipendenze_magazzino; ALTER TABLE vecchia RENAME TO dipendenze_magazzino;"
        "UPDATE dipendenze_magazzino SET id = NULL;"));
    editor->AggiornaDipendenze();
    ASSERT_EQ(editor->RigheDipendenze().size(), 1u);
    editor->ImpostaRigaDipendenza(0);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    editor->EliminaDipendenza(ev);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM dipendenze_magazzino"), 0);

    editor->ImpostaFornitore("12", "X");
    Scrivi(E::ID_DESCRIZIONE, "Kit");
    Scrivi(E::ID_LISTINO1, "3.456");
    editor->ComponiCodiceBarre();
    EXPECT_EQ(T(E::ID_CODICE_BARRE), "12Kit3.46");
}

TEST_F(crvPanelOperazioniMagazzinoTest, TheSupplierIsChosenInTheSupplierList) {
    long long bianchi = Fornitore("Bianchi spa");
    Apri(MODO_MODIFICA, prodotto);
    Scrivi(E::ID_CODICE, "CH2");
    m_frame->m_modificato = false;

    // Closing the chooser without a choice keeps the supplier, but counts as a change.
    Premi(E::ID_SCELTA_FORNITORE);
    crvPanelFornitori* scelta = m_frame->m_panelFornitori;
    ASSERT_NE(scelta, nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), scelta);
    EXPECT_EQ(scelta->Modo(), MODO_SCELTA_MAGAZZINO);
    Premi(7); // Esci
    EXPECT_EQ(m_frame->PanelMostrato(), editor);
    EXPECT_EQ(editor->IdFornitore(), rossi);
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(T(E::ID_CODICE), "CH2") << "the editor keeps what was typed";

    Premi(E::ID_SCELTA_FORNITORE);
    scelta = m_frame->m_panelFornitori;
    int riga = -1;
    for (int r = 0; r < scelta->Griglia()->GetNumberRows(); ++r)
        if (scelta->Griglia()->GetCellValue(r, 1) == "Bianchi spa")
            riga = r;
    ASSERT_GE(riga, 0);
    crvTest::SelezionaRiga(scelta->Griglia(), riga);
    Premi(8); // Seleziona
    EXPECT_EQ(m_frame->PanelMostrato(), editor);
    EXPECT_EQ(editor->IdFornitore(), bianchi);
    EXPECT_EQ(editor->TestoFornitore(), "Bianchi spa");
    Premi(E::ID_OK);
    EXPECT_EQ(Numero(prodotto, "id_fornitore"), bianchi);
    EXPECT_EQ(Campo(prodotto, "codice"), "CH2");
}

// A supplier deleted after it was chosen, from the editor's own supplier list or by
// another program: OK shows the missing-supplier box, writes nothing and keeps the
// editor with what was typed; another supplier then saves.
TEST_F(crvPanelOperazioniMagazzinoTest, ASupplierDeletedAfterItWasChosenStopsTheSave) {
    auto sceltaRiga = [this](const wxString& nome) {
        crvPanelFornitori* scelta = m_frame->m_panelFornitori;
        for (int r = 0; r < scelta->Griglia()->GetNumberRows(); ++r)
            if (scelta->Griglia()->GetCellValue(r, 1) == nome)
                crvTest::SelezionaRiga(scelta->Griglia(), r);
    };
    const struct {
        int modo;
        bool dallaLista; // deleted in the chooser, else by another program
    } casi[] = {{MODO_NUOVO, true}, {MODO_NUOVO, false}, {MODO_MODIFICA, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modo == MODO_NUOVO ? (c.dallaLista ? "new, chooser" : "new, other program")
                                          : "changed, other program");
        const long long verdi = Fornitore("Verdi snc");
        const long long prima = Conta("SELECT COUNT(*) FROM magazzino");
        if (c.modo == MODO_MODIFICA) {
            ASSERT_TRUE(m_db->Esegui("UPDATE magazzino SET id_fornitore = ?", {verdi}));
            Apri(MODO_MODIFICA, prodotto);
            EXPECT_EQ(editor->TestoFornitore(), "Verdi snc");
        } else {
            Apri(MODO_NUOVO, -1);
            Premi(E::ID_SCELTA_FORNITORE);
            sceltaRiga("Verdi snc");
            Premi(8); // Seleziona
            ASSERT_EQ(m_frame->PanelMostrato(), editor);
            EXPECT_EQ(editor->IdFornitore(), verdi);
        }
        Scrivi(E::ID_CODICE, "GONE");
        Scrivi(E::ID_DESCRIZIONE, "Senza fornitore");

        if (c.dallaLista) {
            Premi(E::ID_SCELTA_FORNITORE);
            sceltaRiga("Verdi snc");
            crvTestDialoghi::Get().Rispondi(wxID_YES);
            Premi(4); // Elimina
            Premi(7); // Esci
            ASSERT_EQ(m_frame->PanelMostrato(), editor);
        } else {
            crvSecondoProgramma altro(m_db->Percorso());
            ASSERT_TRUE(altro.Esegui(std::string(
                wxString::Format("DELETE FROM fornitori WHERE id = %lld;", verdi).utf8_str())));
        }
        ASSERT_EQ(Conta("SELECT COUNT(*) FROM fornitori WHERE id = ?", {verdi}), 0);

        m_frame->m_modificato = false;
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(E::ID_OK);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore fornitore");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  "Bisogna selezionare il fornitore prima di poter proseguire");
        EXPECT_EQ(m_frame->PanelMostrato(), editor);
        EXPECT_TRUE(m_frame->m_modificato);
        EXPECT_EQ(T(E::ID_CODICE), "GONE");
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino"), prima);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino WHERE codice = 'GONE'"), 0);
        EXPECT_EQ(m_db->ProfonditaTransazione(), 0);

        editor->ImpostaFornitore(wxString::Format("%lld", rossi), "Rossi srl");
        Premi(E::ID_OK);
        EXPECT_EQ(m_frame->PanelMostrato(), lista);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM magazzino WHERE codice = 'GONE' AND "
                        "id_fornitore = ?",
                        {rossi}),
                  1);
        ASSERT_TRUE(
            m_db->Esegui("DELETE FROM magazzino WHERE codice = 'GONE' AND id <> ?", {prodotto}));
    }
}

// A list price changes only through what changed it: markup and margin feed the rules
// with every digit, not as their fields show them, so a VAT rate, a purchase cost or
// the same average cost typed again give the list price back to the last digit, in
// the editor, in the stored product and after it is opened again. A markup stored with
// the six digits of "%g" still stands for the price's own.
TEST_F(crvPanelOperazioniMagazzinoTest, AListPriceDoesNotDriftThroughTheRules) {
    const struct {
        const char *caso, *costo, *prezzo;
        double costoMedio, prezzoListino;
        const char* ricaricoMostrato;
    } casi[] = {
        {"0.315", "0,02075", "0,315", 0.02075, 0.315, "1418.07"},
        {"0.85", "0,0347", "0,85", 0.0347, 0.85, "2349.57"},
        {"4.50", "0,37", "4,50", 0.37, 4.5, "1116.22"},
        {"9.95", "0,013", "9,95", 0.013, 9.95, "76438.5"},
    };
    for (const auto& c : casi) {
        Apri(MODO_NUOVO, -1);
        editor->ImpostaFornitore(wxString::Format("%lld", rossi), "Rossi srl");
        Scrivi(E::ID_DESCRIZIONE, c.caso);
        Scrivi(E::ID_COSTO_MEDIO, c.costo);
        Scrivi(E::ID_LISTINO1, c.prezzo);
        EXPECT_EQ(T(E::ID_RICARICO), c.ricaricoMostrato) << c.caso;
        const wxString prezzo = T(E::ID_LISTINO1);
        for (const auto& p : std::vector<std::pair<int, const char*>>{
                 {E::ID_IVA, "22"}, {E::ID_COSTO_ACQUISTO, "3"}, {E::ID_QUANTITA, "12"},
                 {E::ID_COSTO_MEDIO, c.costo}, {E::ID_LISTINO1, c.prezzo}, {E::ID_IVA, "4"}}) {
            Scrivi(p.first, p.second);
            EXPECT_EQ(T(E::ID_LISTINO1), prezzo) << c.caso << " after " << p.second;
        }
        EXPECT_EQ(T(E::ID_RICARICO), c.ricaricoMostrato) << c.caso;
        Premi(E::ID_OK);
        ASSERT_EQ(m_frame->PanelMostrato(), lista) << c.caso;
        long long id = 0;
        ASSERT_TRUE(m_db->LeggiIntero("SELECT id FROM magazzino WHERE descrizione = ?",
                                      {wxString(c.caso)}, id));
        EXPECT_EQ(Numero(id, "prezzo_listino"), c.prezzoListino) << c.caso;
        // Stored whole, not as shown.
        const double ricarico = (c.prezzoListino - c.costoMedio) * 100 / c.costoMedio;
        EXPECT_EQ(Numero(id, "ricarico"), ricarico) << c.caso;
        EXPECT_EQ(Numero(id, "margine"), ricarico * 100 / (ricarico + 100)) << c.caso;

        // Opened again: a VAT rate and OK keep it.
        Apri(MODO_MODIFICA, static_cast<long>(id));
        Scrivi(E::ID_IVA, "10");
        Scrivi(E::ID_COSTO_MEDIO, c.costo);
        EXPECT_EQ(crvNumeri::LeggiReale(T(E::ID_LISTINO1)), c.prezzoListino) << c.caso;
        Premi(E::ID_OK);
        EXPECT_EQ(Numero(id, "prezzo_listino"), c.prezzoListino) << c.caso;

        // A markup stored as "%g" showed it: the VAT rate leaves the price too.
        ASSERT_TRUE(m_db->Esegui("UPDATE magazzino SET ricarico = ? WHERE id = ?",
                                 {crvNumeri::LeggiReale(c.ricaricoMostrato), id}));
        Apri(MODO_MODIFICA, static_cast<long>(id));
        Scrivi(E::ID_IVA, "22");
        EXPECT_EQ(crvNumeri::LeggiReale(T(E::ID_LISTINO1)), c.prezzoListino) << c.caso;
        Premi(E::ID_OK);
        EXPECT_EQ(Numero(id, "prezzo_listino"), c.prezzoListino) << c.caso;
    }

    // A stored markup and cost that do not give the stored price back: another VAT rate
    // still leaves the price as it is, and the margin follows the markup.
    Apri(MODO_MODIFICA, static_cast<long>(prodotto));
    const wxString prezzo = T(E::ID_LISTINO1);
    Scrivi(E::ID_IVA, "10");
    EXPECT_EQ(T(E::ID_LISTINO1), prezzo);
    EXPECT_EQ(T(E::ID_MARGINE), crvNumeri::FormattaPercentuale(700.0 / 107));
    Premi(E::ID_OK);
    ASSERT_EQ(m_frame->PanelMostrato(), lista);
    EXPECT_EQ(Numero(prodotto, "prezzo_listino"), 1);
    EXPECT_EQ(Numero(prodotto, "iva_perc"), 10);

    // What the user changes still moves the price: a new cost, or a markup typed over
    // the one shown.
    Apri(MODO_NUOVO, -1);
    Scrivi(E::ID_COSTO_MEDIO, "0,37");
    Scrivi(E::ID_LISTINO1, "4,50");
    Scrivi(E::ID_COSTO_MEDIO, "0,40");
    EXPECT_EQ(T(E::ID_LISTINO1), crvNumeri::FormattaG(
                                     (((4.5 - 0.37) * 100 / 0.37) + 100) * 0.40 / 100));
    Scrivi(E::ID_RICARICO, "1116.2");
    EXPECT_EQ(T(E::ID_LISTINO1), crvNumeri::FormattaG((1116.2 + 100) * 0.40 / 100));
}

// A product of an older file stores markup and margin as "%g" showed them. Where the
// markup and margin that give the stored list price back from the average cost show as
// the stored ones, every rule computes with those: the same cost typed again, another
// cost and then the first again, a VAT rate and the margin retyped as shown leave the
// price as stored, in the editor and in the file. Both fields show "%g" from the load.
TEST_F(crvPanelOperazioniMagazzinoTest, AnOlderFilesRoundedMarkupLeavesItsListPrice) {
    const struct {
        const char *costo, *ricarico, *margine, *prezzo;
        double costoMedio, prezzoListino;
    } casi[] = {
        {"0,02075", "1418.07", "93.4127", "0.315", 0.02075, 0.315},
        {"0,37", "1116.22", "91.7778", "4.5", 0.37, 4.5},
        {"0,0347", "2349.57", "95.9176", "0.85", 0.0347, 0.85},
    };
    for (const auto& c : casi) {
        const long long id = Prodotto({{"id_fornitore", rossi},
                                       {"descrizione", c.prezzo},
                                       {"costo_medio", c.costoMedio},
                                       {"ricarico", crvNumeri::LeggiReale(c.ricarico)},
                                       {"margine", crvNumeri::LeggiReale(c.margine)},
                                       {"prezzo_listino", c.prezzoListino}});
        const double proprio = (c.prezzoListino - c.costoMedio) * 100 / c.costoMedio;
        Apri(MODO_MODIFICA, static_cast<long>(id));
        EXPECT_EQ(T(E::ID_RICARICO), c.ricarico);
        EXPECT_EQ(T(E::ID_MARGINE), c.margine);
        EXPECT_EQ(T(E::ID_LISTINO1), c.prezzo);

        Scrivi(E::ID_COSTO_MEDIO, c.costo);
        EXPECT_EQ(T(E::ID_LISTINO1), c.prezzo) << c.prezzo << ": the same cost";
        // Another cost moves the price by the price's own markup; the first one gives it back.
        Scrivi(E::ID_COSTO_MEDIO, "0,5");
        EXPECT_EQ(T(E::ID_LISTINO1), crvNumeri::FormattaG((proprio + 100) * 0.5 / 100)) << c.prezzo;
        Scrivi(E::ID_COSTO_MEDIO, c.costo);
        EXPECT_EQ(T(E::ID_LISTINO1), c.prezzo) << c.prezzo << ": the first cost again";
        for (const auto& p : std::vector<std::pair<int, const char*>>{{E::ID_IVA, "10"},
                                                                      {E::ID_QUANTITA, "7"},
                                                                      {E::ID_MARGINE, c.margine},
                                                                      {E::ID_COSTO_MEDIO, c.costo},
                                                                      {E::ID_IVA, "22"}}) {
            Scrivi(p.first, p.second);
            EXPECT_EQ(T(E::ID_LISTINO1), c.prezzo) << c.prezzo << " after " << p.second;
        }
        EXPECT_EQ(T(E::ID_RICARICO), c.ricarico);
        EXPECT_EQ(T(E::ID_MARGINE), c.margine);
        Premi(E::ID_OK);
        ASSERT_EQ(m_frame->PanelMostrato(), lista);
        EXPECT_EQ(Numero(id, "prezzo_listino"), c.prezzoListino) << c.prezzo;
        EXPECT_EQ(Numero(id, "costo_medio"), c.costoMedio) << c.prezzo;
        // The rules computed with the price's own; the user changed neither, so both
        // are stored as they were.
        EXPECT_EQ(Numero(id, "ricarico"), crvNumeri::LeggiReale(c.ricarico)) << c.prezzo;
        EXPECT_EQ(Numero(id, "margine"), crvNumeri::LeggiReale(c.margine)) << c.prezzo;
    }

    // A margin stored with every digit shows as "%g" when loaded and keeps its digits
    // behind the field: typed again as shown, it gives the price back.
    const long long id = Prodotto({{"id_fornitore", rossi},
                                   {"descrizione", "Intero"},
                                   {"costo_medio", 4.0},
                                   {"ricarico", 57.5},
                                   {"margine", 36.5079365079365},
                                   {"prezzo_listino", 6.3}});
    Apri(MODO_MODIFICA, static_cast<long>(id));
    EXPECT_EQ(T(E::ID_MARGINE), "36.5079");
    EXPECT_EQ(T(E::ID_RICARICO), "57.5");
    Scrivi(E::ID_MARGINE, "36.5079");
    EXPECT_EQ(T(E::ID_LISTINO1), "6.3");
    EXPECT_EQ(T(E::ID_RICARICO), "57.5");
    Premi(E::ID_OK);
    ASSERT_EQ(m_frame->PanelMostrato(), lista);
    EXPECT_EQ(Numero(id, "prezzo_listino"), 6.3);
    EXPECT_EQ(Numero(id, "margine"), 36.5079365079365);

    // A markup the stored price and cost do not give keeps its own value and shows it.
    Apri(MODO_MODIFICA, static_cast<long>(prodotto));
    EXPECT_EQ(T(E::ID_RICARICO), "7");
    Scrivi(E::ID_COSTO_MEDIO, "20");
    EXPECT_EQ(T(E::ID_LISTINO1), "21.4");
}

// A price rule runs when the user changes one of its inputs to another value, each
// field typed and left with Tab. A product whose markup and margin an earlier version
// stored NULL, 0 (as the step that added the columns left every product), rounded to
// the six digits of "%g" or whole keeps its list price when its cost, its VAT rate or
// the margin it shows is typed again, also after other digits on the way; a cost that
// does change moves the price by the markup the product stands for.
TEST_F(crvPanelOperazioniMagazzinoTest, OnlyAnInputChangedToAnotherValueMovesTheListPrice) {
    const double proprio = (4.5 - 0.37) * 100 / 0.37;
    const struct {
        const char* caso;
        const char *costo, *prezzo, *ricarico, *margine; // SQL literals, as stored
        const char *costoDigitato, *ricaricoMostrato, *margineMostrato;
        // As stored after the typing: an empty one as filled in, any other as it was.
        double ricaricoSalvato, margineSalvato, prezzoDaCosto20;
    } casi[] = {
        {"NULL", "10", "15.75", "NULL", "NULL", "10", "57.5", "36.5079", 57.5, 5750 / 157.5, 31.5},
        {"0", "10", "15.75", "0", "0", "10", "0", "0", 0, 0, 20},
        {"NULL beside a rounded margin", "0.37", "4.5", "NULL", "91.7778", "0,37", "1116.22",
         "91.7778", proprio, 91.7778, (proprio + 100) * 20 / 100},
        {"rounded", "0.37", "4.5", "1116.22", "91.7778", "0,37", "1116.22", "91.7778", 1116.22,
         91.7778, (proprio + 100) * 20 / 100},
        {"whole", "0.37", "4.5", "1116.21621621622", "91.7777777777778", "0,37", "1116.22",
         "91.7778", 1116.21621621622, 91.7777777777778, (1116.21621621622 + 100) * 20 / 100},
    };
    auto Digitato = [this](int id, const wxString& testo) {
        F(id)->SetFocus();
        Scrivi(id, testo);
        crvTest::PremiTasto(F(id), WXK_TAB);
    };
    for (const auto& c : casi) {
        auto Memorizza = [&] {
            ASSERT_TRUE(m_db->Esegui(wxString::Format(
                "UPDATE magazzino SET costo_medio = %s, prezzo_listino = %s, ricarico = %s, "
                "margine = %s, iva_perc = 22 WHERE id = %lld",
                c.costo, c.prezzo, c.ricarico, c.margine, prodotto)));
        };
        ASSERT_NO_FATAL_FAILURE(Memorizza());
        const double prezzo = crvNumeri::LeggiReale(c.prezzo);
        Apri(MODO_MODIFICA, prodotto);
        EXPECT_EQ(T(E::ID_RICARICO), c.ricaricoMostrato) << c.caso;
        EXPECT_EQ(T(E::ID_MARGINE), c.margineMostrato) << c.caso;
        const wxString prezzoMostrato = T(E::ID_LISTINO1);
        for (const auto& p :
             std::vector<std::pair<int, wxString>>{{E::ID_COSTO_MEDIO, c.costoDigitato},
                                                   {E::ID_IVA, "10"},
                                                   {E::ID_COSTO_MEDIO, c.costoDigitato},
                                                   {E::ID_MARGINE, c.margineMostrato},
                                                   {E::ID_RICARICO, c.ricaricoMostrato},
                                                   {E::ID_LISTINO1, prezzoMostrato},
                                                   {E::ID_IVA, "22"}}) {
            Digitato(p.first, p.second);
            EXPECT_EQ(T(E::ID_LISTINO1), prezzoMostrato) << c.caso << " after " << p.second;
        }
        EXPECT_EQ(T(E::ID_RICARICO), c.ricaricoMostrato) << c.caso;
        EXPECT_EQ(T(E::ID_MARGINE), c.margineMostrato) << c.caso;
        Premi(E::ID_OK);
        ASSERT_EQ(m_frame->PanelMostrato(), lista) << c.caso;
        EXPECT_EQ(Numero(prodotto, "prezzo_listino"), prezzo) << c.caso;
        EXPECT_EQ(Numero(prodotto, "costo_medio"), crvNumeri::LeggiReale(c.costo)) << c.caso;
        EXPECT_NEAR(Numero(prodotto, "ricarico"), c.ricaricoSalvato,
                    std::fabs(c.ricaricoSalvato) * 1e-13)
            << c.caso;
        EXPECT_NEAR(Numero(prodotto, "margine"), c.margineSalvato,
                    std::fabs(c.margineSalvato) * 1e-13)
            << c.caso;
        EXPECT_EQ(Numero(prodotto, "iva_perc"), 22) << c.caso;

        // A cost changed to another value moves the price by the markup kept.
        ASSERT_NO_FATAL_FAILURE(Memorizza());
        Apri(MODO_MODIFICA, prodotto);
        Digitato(E::ID_COSTO_MEDIO, "20");
        EXPECT_NEAR(crvNumeri::LeggiReale(T(E::ID_LISTINO1)), c.prezzoDaCosto20,
                    c.prezzoDaCosto20 * 1e-13)
            << c.caso;
        Premi(E::ID_OK);
        ASSERT_EQ(m_frame->PanelMostrato(), lista) << c.caso;
        EXPECT_NEAR(Numero(prodotto, "prezzo_listino"), c.prezzoDaCosto20,
                    c.prezzoDaCosto20 * 1e-13)
            << c.caso;
    }
}

namespace {
// A column of the product as another connection reads it from the file: its type and
// its number, every digit.
struct crvLettoAltrove {
    int tipo = SQLITE_NULL;
    double numero = 0;
};
crvLettoAltrove LeggiAltrove(const wxString& percorso, long long id, const wxString& colonna) {
    crvLettoAltrove letto;
    sqlite3* altro = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(percorso.utf8_str(), &altro, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(altro, ("SELECT " + colonna + " FROM magazzino WHERE id = ?").utf8_str(),
                           -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_int64(st, 1, id);
        if (sqlite3_step(st) == SQLITE_ROW) {
            letto.tipo = sqlite3_column_type(st, 0);
            letto.numero = sqlite3_column_double(st, 0);
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(altro);
    return letto;
}
} // namespace

// A product an earlier version or another program left, with numbers of 17 significant
// digits, comma texts and NULLs: opened with "Modifica" its fields draw each number as
// they draw numbers, and OK stores every one as it was, to the last digit (an empty
// field as the 0 or the markup the save fills it with). Typed again as they show, or
// beside another field that is typed, they stay so.
TEST_F(crvPanelOperazioniMagazzinoTest, AProductSavedUnchangedKeepsEveryDigit) {
    const double proprio = ((4.5 - 0.37) * 100) / 0.37;
    struct Valore {
        const char* colonna;
        int campo;
        crvValore memorizzato;
        const char* mostrato;
        double salvato;
    };
    const struct {
        const char* caso;
        std::vector<Valore> valori;
    } casi[] = {
        {"17 digits",
         {{"costo_acquisto", E::ID_COSTO_ACQUISTO, 0.30000000000000004, "0.3", 0.30000000000000004},
          {"costo_medio", E::ID_COSTO_MEDIO, 3.3333333333333335, "3.33333333333333",
           3.3333333333333335},
          {"prezzo_listino", E::ID_LISTINO1, 4.4444444444444455, "4.44444444444445",
           4.4444444444444455},
          {"ricarico", E::ID_RICARICO, 33.333333333333336, "33.3333", 33.333333333333336},
          {"margine", E::ID_MARGINE, 25.000000000000004, "25", 25.000000000000004},
          {"prezzo_listino2", E::ID_LISTINO2, 33.333333333333336, "33.3333333333333",
           33.333333333333336},
          {"prezzo_listino3", E::ID_LISTINO3, 1.0000000000000002, "1", 1.0000000000000002},
          {"quantita_posseduta", E::ID_QUANTITA, 2.0000000000000004, "2", 2.0000000000000004},
          {"quantita_minima", E::ID_QUANTITA_MINIMA, 0.1 + 0.2, "0.3", 0.1 + 0.2},
          {"iva_perc", E::ID_IVA, 22.000000000000004, "22", 22.000000000000004}}},
        {"comma texts",
         {{"costo_acquisto", E::ID_COSTO_ACQUISTO, "0,385", "0.385", 0.385},
          {"costo_medio", E::ID_COSTO_MEDIO, "1,25", "1.25", 1.25},
          {"prezzo_listino", E::ID_LISTINO1, "2,5", "2.5", 2.5},
          {"ricarico", E::ID_RICARICO, "100,0", "100", 100},
          {"margine", E::ID_MARGINE, "50,0", "50", 50},
          {"prezzo_listino2", E::ID_LISTINO2, "12,50", "12.5", 12.5},
          {"prezzo_listino3", E::ID_LISTINO3, "0,945", "0.945", 0.945},
          {"quantita_posseduta", E::ID_QUANTITA, "2,5", "2.5", 2.5},
          {"quantita_minima", E::ID_QUANTITA_MINIMA, "1,0", "1", 1},
          {"iva_perc", E::ID_IVA, "22,0", "22", 22}}},
        {"NULLs",
         {{"costo_acquisto", E::ID_COSTO_ACQUISTO, nullptr, "", 0},
          {"costo_medio", E::ID_COSTO_MEDIO, 0.37, "0.37", 0.37},
          {"prezzo_listino", E::ID_LISTINO1, 4.5, "4.5", 4.5},
          {"ricarico", E::ID_RICARICO, nullptr, "1116.22", proprio},
          {"margine", E::ID_MARGINE, nullptr, "91.7778", (proprio * 100) / (proprio + 100)},
          {"prezzo_listino2", E::ID_LISTINO2, nullptr, "", 0},
          {"prezzo_listino3", E::ID_LISTINO3, nullptr, "", 0},
          {"quantita_posseduta", E::ID_QUANTITA, nullptr, "", 0},
          {"quantita_minima", E::ID_QUANTITA_MINIMA, nullptr, "", 0},
          {"iva_perc", E::ID_IVA, nullptr, "", 0}}},
        // Typed into a field of an earlier version with thousands marks, as a field
        // still takes them.
        {"thousands marks",
         {{"costo_acquisto", E::ID_COSTO_ACQUISTO, "1.234,5", "1234.5", 1234.5},
          {"ricarico", E::ID_RICARICO, "1.400,5", "1400.5", 1400.5},
          {"prezzo_listino2", E::ID_LISTINO2, "1.000,00", "1000", 1000},
          {"prezzo_listino3", E::ID_LISTINO3, "-1.250,75", "-1250.75", -1250.75},
          {"quantita_posseduta", E::ID_QUANTITA, "2.500,5", "2500.5", 2500.5}}},
    };
    auto Modifica = [this] {
        crvTest::SelezionaRiga(lista->Griglia(), 0);
        Premi(crvPanelMagazzino::ID_MODIFICA);
        editor = m_frame->m_panelOperazioniMagazzino;
        return editor != nullptr;
    };
    auto DigitaETab = [this](int id, const wxString& testo) {
        F(id)->SetFocus();
        Scrivi(id, testo);
        crvTest::PremiTasto(F(id), WXK_TAB);
    };
    // Listed, so that the list can open it.
    ASSERT_TRUE(m_db->Esegui("UPDATE magazzino SET a_magazzino = 1"));
    Premi(crvPanelMagazzino::ID_AGGIORNA);
    for (const auto& c : casi) {
        for (const Valore& v : c.valori)
            ASSERT_TRUE(
                m_db->Esegui("UPDATE magazzino SET " + wxString(v.colonna) + " = ? WHERE id = ?",
                             {v.memorizzato, prodotto}));
        ASSERT_TRUE(Modifica()) << c.caso;
        for (const Valore& v : c.valori)
            EXPECT_EQ(T(v.campo), v.mostrato) << c.caso << ": " << v.colonna;
        EXPECT_FALSE(m_frame->m_modificato) << c.caso;
        auto Salvato = [&](const char* quando, const char* altra, double valoreAltra) {
            for (const Valore& v : c.valori) {
                const crvLettoAltrove letto = LeggiAltrove(m_db->Percorso(), prodotto, v.colonna);
                EXPECT_EQ(letto.tipo, SQLITE_FLOAT) << c.caso << quando << v.colonna;
                EXPECT_EQ(letto.numero, wxString(v.colonna) == altra ? valoreAltra : v.salvato)
                    << c.caso << quando << v.colonna << " "
                    << crvNumeri::FormattaEsatto(letto.numero);
            }
        };
        Premi(E::ID_OK);
        ASSERT_EQ(m_frame->PanelMostrato(), lista) << c.caso;
        Salvato(", unchanged: ", "", 0);

        // Another field typed, and a VAT rate, a cost and a stock typed again as they
        // show.
        ASSERT_TRUE(Modifica()) << c.caso;
        DigitaETab(E::ID_QUANTITA_MINIMA, "7");
        for (int id : {E::ID_IVA, E::ID_COSTO_ACQUISTO, E::ID_QUANTITA})
            DigitaETab(id, T(id));
        Premi(E::ID_OK);
        ASSERT_EQ(m_frame->PanelMostrato(), lista) << c.caso;
        Salvato(", another field typed: ", "quantita_minima", 7);
    }
}

// A product made in a new file, its markup typed over a cost, keeps the markup typed
// and the margin and price computed from it when it is opened again and left with OK,
// though the price and the cost give back a markup a few units of the last place away.
TEST_F(crvPanelOperazioniMagazzinoTest, ANewProductOpenedAndSavedAgainKeepsItsMarkup) {
    const struct {
        const char *costo, *ricarico;
        double costoMedio, ricaricoSalvato;
    } casi[] = {{"0,01", "40", 0.01, 40}, {"0,35", "40", 0.35, 40}, {"3,3", "12,5", 3.3, 12.5}};
    for (const auto& c : casi) {
        Apri(MODO_NUOVO, -1);
        editor->ImpostaFornitore(wxString::Format("%lld", rossi), "Rossi srl");
        Scrivi(E::ID_DESCRIZIONE, "Nuovo");
        Scrivi(E::ID_COSTO_MEDIO, c.costo);
        Scrivi(E::ID_RICARICO, c.ricarico);
        Premi(E::ID_OK);
        ASSERT_EQ(m_frame->PanelMostrato(), lista) << c.costo;
        long long id = 0;
        ASSERT_TRUE(
            m_db->LeggiIntero("SELECT id FROM magazzino WHERE descrizione = 'Nuovo'", {}, id));
        const double prezzo = ((c.ricaricoSalvato + 100) * c.costoMedio) / 100;
        const double margine = (c.ricaricoSalvato * 100) / (c.ricaricoSalvato + 100);
        for (int volta = 0; volta < 2; ++volta) {
            EXPECT_EQ(LeggiAltrove(m_db->Percorso(), id, "ricarico").numero, c.ricaricoSalvato)
                << c.costo << " " << volta;
            EXPECT_EQ(LeggiAltrove(m_db->Percorso(), id, "margine").numero, margine)
                << c.costo << " " << volta;
            EXPECT_EQ(LeggiAltrove(m_db->Percorso(), id, "prezzo_listino").numero, prezzo)
                << c.costo << " " << volta;
            EXPECT_EQ(LeggiAltrove(m_db->Percorso(), id, "costo_medio").numero, c.costoMedio)
                << c.costo << " " << volta;
            if (volta == 1)
                break;
            int riga = -1;
            for (int r = 0; r < lista->Griglia()->GetNumberRows(); ++r)
                for (int k = 0; k < lista->Griglia()->GetNumberCols(); ++k)
                    if (lista->Griglia()->GetCellValue(r, k) == "Nuovo")
                        riga = r;
            ASSERT_GE(riga, 0) << c.costo;
            crvTest::SelezionaRiga(lista->Griglia(), riga);
            Premi(crvPanelMagazzino::ID_MODIFICA);
            editor = m_frame->m_panelOperazioniMagazzino;
            ASSERT_TRUE(editor);
            ASSERT_EQ(editor->IdProdotto(), id);
            Premi(E::ID_OK);
            ASSERT_EQ(m_frame->PanelMostrato(), lista) << c.costo;
        }
        ASSERT_TRUE(m_db->Esegui("DELETE FROM magazzino WHERE id = ?", {id}));
    }
}

// Markup and margin are numbers behind their fields, as every number field of the
// editor is: the number stored or computed until the user types into the field, then
// the text typed, read once. A new product's markup of 1400 over a cost of 1234.56 is
// stored as typed; opened again, a cost typed computes the list price from the stored
// markup, a margin typed computes markup and price from it, and a markup typed with
// more digits than the field shows is the number typed, not the one shown.
TEST_F(crvPanelOperazioniMagazzinoTest, MarkupAndMarginAreTheNumbersBehindTheirFields) {
    auto Margine = [](double r) { return (r * 100) / (r + 100); };
    auto Prezzo = [](double r, double c) { return ((r + 100) * c) / 100; };
    Apri(MODO_NUOVO, -1);
    editor->ImpostaFornitore(wxString::Format("%lld", rossi), "Rossi srl");
    ScriviETab(E::ID_DESCRIZIONE, "Grande");
    ScriviETab(E::ID_COSTO_MEDIO, "1234,56");
    ScriviETab(E::ID_RICARICO, "1400");
    EXPECT_EQ(T(E::ID_LISTINO1), crvNumeri::FormattaG(Prezzo(1400, 1234.56)));
    EXPECT_EQ(T(E::ID_MARGINE), "93.3333");
    Premi(E::ID_OK);
    ASSERT_EQ(m_frame->PanelMostrato(), lista);
    long long id = 0;
    ASSERT_TRUE(m_db->LeggiIntero("SELECT id FROM magazzino WHERE descrizione = 'Grande'", {}, id));
    const struct {
        const char* quando;
        int campo;
        const char* digitato;
        const char* ricaricoMostrato;
        wxString prezzoMostrato;
        double costo, ricarico, margine, prezzo; // as stored afterwards
    } passi[] = {
        {"a new product", -1, "", "1400", "18518.4", 1234.56, 1400, Margine(1400),
         Prezzo(1400, 1234.56)},
        {"a cost typed", E::ID_COSTO_MEDIO, "1100", "1400", "16500", 1100, 1400, Margine(1400),
         16500},
        {"a margin typed", E::ID_MARGINE, "90", "900", "11000", 1100, 900, 90, 11000},
        {"a markup of more digits", E::ID_RICARICO, "900.00001", "900.00001",
         crvNumeri::FormattaG(Prezzo(900.00001, 1100)), 1100, 900.00001, Margine(900.00001),
         Prezzo(900.00001, 1100)},
    };
    for (const auto& p : passi) {
        if (p.campo >= 0) {
            Apri(MODO_MODIFICA, static_cast<long>(id));
            ScriviETab(p.campo, p.digitato);
            EXPECT_EQ(T(E::ID_RICARICO), p.ricaricoMostrato) << p.quando;
            EXPECT_EQ(T(E::ID_LISTINO1), p.prezzoMostrato) << p.quando;
            Premi(E::ID_OK);
            ASSERT_EQ(m_frame->PanelMostrato(), lista) << p.quando;
        }
        EXPECT_EQ(Numero(id, "costo_medio"), p.costo) << p.quando;
        EXPECT_EQ(Numero(id, "ricarico"), p.ricarico) << p.quando;
        EXPECT_EQ(Numero(id, "margine"), p.margine) << p.quando;
        EXPECT_EQ(Numero(id, "prezzo_listino"), p.prezzo) << p.quando;
    }

    // An older file's markup, stored with the six digits "%g" shows: typed with the
    // digits it stands for, it is the number typed.
    const long long vecchio = Prodotto({{"id_fornitore", rossi},
                                        {"descrizione", "Vecchio"},
                                        {"costo_medio", 0.02075},
                                        {"ricarico", 1418.07},
                                        {"margine", 93.4127},
                                        {"prezzo_listino", 0.315}});
    Apri(MODO_MODIFICA, static_cast<long>(vecchio));
    EXPECT_EQ(T(E::ID_RICARICO), "1418.07");
    ScriviETab(E::ID_RICARICO, "1418.0723");
    EXPECT_EQ(T(E::ID_LISTINO1), crvNumeri::FormattaG(Prezzo(1418.0723, 0.02075)));
    Premi(E::ID_OK);
    ASSERT_EQ(m_frame->PanelMostrato(), lista);
    EXPECT_EQ(Numero(vecchio, "ricarico"), 1418.0723);
    EXPECT_EQ(Numero(vecchio, "margine"), Margine(1418.0723));
    EXPECT_EQ(Numero(vecchio, "prezzo_listino"), Prezzo(1418.0723, 0.02075));
}

// A list price the rules work out as 1.2960000000000003 (cost 1,08, markup 20) is
// stored whole, and the dealers' page of the catalogue prints it, as every number of
// its pages, in the database's own text: "1.296".
TEST_F(crvPanelOperazioniMagazzinoTest, TheCataloguePrintsAComputedPriceAsTheDatabaseWritesIt) {
    Apri(MODO_NUOVO, -1);
    editor->ImpostaFornitore(wxString::Format("%lld", rossi), "Rossi srl");
    Scrivi(E::ID_CODICE, "PR");
    Scrivi(E::ID_DESCRIZIONE, "Prosecco");
    Scrivi(E::ID_COSTO_MEDIO, "1,08");
    Scrivi(E::ID_RICARICO, "20");
    Scrivi(E::ID_LISTINO2, "2,5");
    Scrivi(E::ID_QUANTITA, "12");
    Premi(E::ID_OK);
    ASSERT_EQ(m_frame->PanelMostrato(), lista);
    long long id = 0;
    ASSERT_TRUE(
        m_db->LeggiIntero("SELECT id FROM magazzino WHERE descrizione = 'Prosecco'", {}, id));
    ASSERT_EQ(Numero(id, "prezzo_listino"), 1.2960000000000003);

    const wxString cartella = Percorso("sito");
    ASSERT_TRUE(wxFileName::Mkdir(cartella, 0700, wxPATH_MKDIR_FULL));
    std::vector<wxString> avvisi;
    // The writer keeps the categories by reference: they must outlive it.
    const std::vector<crvCategoriaSito> categorie;
    crvScritturaSito scrittura(*m_db, categorie, [&](const wxString& t) { avvisi.push_back(t); });
    scrittura.Scrivi(cartella, crvPagineSito::INGROSSO);
    EXPECT_TRUE(avvisi.empty());
    wxFFile file(wxFileName(cartella, "categoria-1.php").GetFullPath(), "rb");
    wxString pagina;
    ASSERT_TRUE(file.IsOpened() && file.ReadAll(&pagina, wxConvUTF8));
    EXPECT_TRUE(pagina.Contains("<tr>\n<td>\nPR\n</td>\n<td>\nProsecco\n</td>\n"
                                "<td align=\"right\">\n12.0\n</td>\n"
                                "<td align=\"right\">\n1.296\n</td>\n"
                                "<td align=\"right\">\n2.5\n</td>\n</tr>\n"))
        << pagina;
    EXPECT_FALSE(pagina.Contains("1.2960000000000003"));
}
