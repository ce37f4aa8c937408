/*
 * Drives the FVS editor through its real controls and checks three places: what the controls show,
 * what the editor's rows hold and what the database stores. The fixture opens the list if needed,
 * presses a list button and hands back the editor the frame then holds; a test fills it in and
 * presses OK or ANNULLA. That frame pointer is shared state: it is null once the editor has
 * closed, so tests read it to tell a finished save or exit from a refused one. Answers to dialogs
 * are queued before the action that raises them.
 */
#include "documents/sales/crvTestFVS.h"
#include "app/crvApp.h"
#include "common/crvLarghezzeColonne.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/crvTestRicercaMagazzino.h"
#include "documents/sales/crvPanelOperazioniFVS.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/datetime.h>
#include <wx/config.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <set>

namespace {
// Columns of the rows grid, counted from 0 and with gaps: the grid has 11, and the tests touch
// just these. TOTALE is the row's amount before VAT, IVATO the same with VAT: 4 pieces at 2.5 with
// 10% VAT give 10 and 11.
enum { CODICE = 1, DESCR = 2, QTA = 4, IVA = 5, PREZZO = 6, TOTALE = 9, IVATO = 10 };
// Control ids of two different windows. NUOVA, MODIFICA and VISUALIZZA are pressed on the list;
// OK, ANNULLA and NUOVA_RIGA on the editor.
const int OK = 20, ANNULLA = 21, NUOVA_RIGA = 26, NUOVA = 7, MODIFICA = 8, VISUALIZZA = 10;
} // namespace

class crvPanelOperazioniFVSTest : public crvTestFVS {
protected:
    // Reads the frame's pointer afresh at each call, so after a press it tells whether the editor
    // is still open; an editor pointer kept from before can't tell that.
    crvPanelOperazioniFVS* EditoreFVS() { return m_frame->m_panelOperazioniFVS; }
    crvPanelOperazioniFVS* NuovaFVS() {
        if (!ListaFVS())
            ApriListaFVS();
        Premi(ListaFVS(), NUOVA);
        return EditoreFVS();
    }
    // Opens a stored FVS the way a user does, by selecting its row in the list and pressing a
    // button. A modo other than MODO_MODIFICA opens it for viewing. If the id isn't listed, the
    // failure is recorded but the test goes on with a null pointer, so callers assert on the
    // result before using it.
    crvPanelOperazioniFVS* ApriFVS(long long id, int modo) {
        if (!ListaFVS())
            ApriListaFVS();
        // Emptied before the rows are scanned, so that a start date can't keep the wanted FVS out
        // of the list.
        ListaFVS()->m_testoDataInizio->SetValue("");
        wxString testo = wxString::Format("%lld", id);
        for (int r = 0; r < ListaFVS()->Griglia()->GetNumberRows(); ++r) {
            // The list tells the id of its selected row only, so each row has to be selected
            // before its id can be compared.
            crvTest::SelezionaRiga(ListaFVS()->Griglia(), r);
            if (ListaFVS()->IdSelezionato() == testo) {
                Premi(ListaFVS(), modo == MODO_MODIFICA ? MODIFICA : VISUALIZZA);
                return EditoreFVS();
            }
        }
        ADD_FAILURE() << "FVS " << id << " not in the list";
        return nullptr;
    }
    wxGrid* Righe() { return EditoreFVS()->m_grigliaRighe; }
    void Cambia(int r, int c, const wxString& v) { crvTest::CambiaCella(Righe(), r, c, v); }
    // The codes the warehouse grid lists.
    std::set<wxString> CodiciMagazzino() {
        // Column 1 holds the code. A set drops order and duplicates, so comparisons don't depend
        // on how the grid is sorted; a test that cares about the number of rows asks the grid
        // itself.
        std::set<wxString> c;
        vardoGrigliaSelezione* g = EditoreFVS()->m_magazzino->Griglia();
        for (int r = 0; r < g->GetNumberRows(); ++r)
            c.insert(g->GetCellValue(r, 1));
        return c;
    }
    // The keyboard focus leaves the rows grid.
    void EsciDalleRighe() {
        // In a wxGrid the inner cell window holds the focus, not the grid, so the event is sent
        // there and names that window as its source. The tests that call this then run the pending
        // events before they look at the filters.
        wxWindow* celle = Righe()->GetGridWindow();
        wxFocusEvent uscita(wxEVT_KILL_FOCUS, celle->GetId());
        uscita.SetEventObject(celle);
        celle->GetEventHandler()->ProcessEvent(uscita);
    }
};

TEST_F(crvPanelOperazioniFVSTest, NuovaConNumeroDataAgenteEDomandaAllAnnulla) {
    int anno = wxDateTime::Now().GetYear();
    long long c = Cliente("Rossi");
    FVSSalvata(9, anno, c, {});
    // Numbering restarts with the year: last year's 90 must not count, so the number proposed
    // below is 10, one after this year's 9.
    FVSSalvata(90, anno - 1, c, {});
    // Cleared after the setup, so that the flag found set further down can come only from opening
    // a new FVS.
    m_frame->m_modificato = false;
    crvPanelOperazioniFVS* e = NuovaFVS();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Nuova fvs");
    EXPECT_EQ(e->m_testoNumero->GetValue(), "10");
    EXPECT_EQ(e->m_testoAnno->GetValue(), wxString::Format("%d", anno));
    EXPECT_EQ(e->m_testoData->GetValue(), wxDateTime::Now().Format("%d/%m/%Y"));
    EXPECT_EQ(e->m_testoSpeseSpedizione->GetValue(), "0.00");
    EXPECT_EQ(e->m_etichettaIdCliente->GetLabel(), "-1");
    EXPECT_EQ(e->m_etichettaNomeCliente->GetLabel(), "Cliente ancora non selezionato");
    EXPECT_EQ(e->m_etichettaIdAgente->GetLabel(), "0");
    EXPECT_EQ(e->m_etichettaNomeAgente->GetLabel(), "Agente non selezionato");
    EXPECT_EQ(e->m_grigliaRighe->GetNumberCols(), 11);
    EXPECT_EQ(e->m_etichettaUltimoPrezzo, nullptr);
    EXPECT_TRUE(m_frame->m_modificato);

    // The same question is answered twice. No must leave this very editor open; Yes must close it,
    // bring back the list and clear the unsaved flag. The count of 2 at the end is the two FVS
    // stored by the setup.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(e, ANNULLA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sono state effettuare modifiche, annullare le modifiche ed uscire?");
    EXPECT_EQ(EditoreFVS(), e);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, ANNULLA);
    EXPECT_EQ(EditoreFVS(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(ListaFVS()));
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_EQ(Conta("fvs"), 2);
}

TEST_F(crvPanelOperazioniFVSTest, RigheDaCodiceConLIvaDelProdottoEDalMagazzinoCon22) {
    Prodotto("V10", "Vite 10", "", 100, 2.5);
    // The product gets a VAT other than 22, so that the two ways of adding it can be told apart: a
    // typed code takes the product's 10, a double click in the warehouse grid takes 22.
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET iva_perc=10, unita_misura_standard='pz'"));
    crvPanelOperazioniFVS* e = NuovaFVS();
    Premi(e, NUOVA_RIGA);
    // The code is matched whatever the case of its letters.
    Cambia(0, CODICE, "v10");
    EXPECT_EQ(Righe()->GetCellValue(0, DESCR), "Vite 10");
    EXPECT_EQ(crvNumeri::LeggiReale(Righe()->GetCellValue(0, IVA)), 10);
    EXPECT_EQ(Righe()->GetCellValue(0, QTA), "1");
    Cambia(0, QTA, "4");
    // 4 pieces at 2.5 make 10, and 10% VAT brings it to 11.
    EXPECT_EQ(crvNumeri::LeggiReale(Righe()->GetCellValue(0, TOTALE)), 10);
    EXPECT_EQ(crvNumeri::LeggiReale(Righe()->GetCellValue(0, IVATO)), 11);
    // An emptied VAT cell becomes 20.
    Cambia(0, IVA, "");
    EXPECT_EQ(Righe()->GetCellValue(0, IVA), "20");

    // Typing a code in a row also fills this filter, so it is emptied to start from the whole list
    // before the double click.
    crvTest::Digita(e->m_magazzino->m_testoFiltroCodice, "");
    ASSERT_EQ(e->m_magazzino->Griglia()->GetNumberRows(), 1);
    crvTest::DoppioClickCella(e->m_magazzino->Griglia(), 0, 1);
    ASSERT_EQ(Righe()->GetNumberRows(), 2);
    EXPECT_EQ(Righe()->GetCellValue(1, IVA), "22");
    // The stored row is checked as well as the cell, since the totals must not rest on a VAT that
    // is merely displayed.
    EXPECT_EQ(e->GetRighe()[1].iva_perc.Valore(), 22);
    // The first row is 10 at 20%, the second 2.5 at 22%: taxable 12.50, VAT 2 + 0.55 = 2.55, total
    // 15.05.
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "12.50");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "15.05");
}

TEST_F(crvPanelOperazioniFVSTest, LIvaSiSommaSenzaArrotondareOgniRiga) {
    crvPanelOperazioniFVS* e = NuovaFVS();
    for (int r = 0; r < 3; ++r) {
        Premi(e, NUOVA_RIGA);
        Cambia(r, IVA, "10");
        Cambia(r, PREZZO, "0.04");
    }
    // Each row's VAT is 0.004: rounded to cents row by row it would be 0.00.
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "0.12");
    // Three times 0.004 is 0.012, shown as 0.01.
    EXPECT_EQ(e->m_etichettaIva->GetLabel(), "0.01");
    e->m_testoSpeseSpedizione->SetValue("5");
    // The total is worked out from the unrounded VAT too: 0.12 + 0.012 + 5 = 5.132. Setting the
    // shipping text is enough to refresh it.
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "5.13");
}

// The VAT summed so far is kept to four decimals, row by row: 22% of 0.0227 is
// 0.004994, which the sum keeps as 0.0050, so the label shows a cent.
TEST_F(crvPanelOperazioniFVSTest, LIvaSommataSiTieneAQuattroDecimali) {
    crvPanelOperazioniFVS* e = NuovaFVS();
    Premi(e, NUOVA_RIGA);
    Cambia(0, PREZZO, "0.0227");
    ASSERT_EQ(e->GetRighe()[0].totale.Valore(), 0.0227);
    // This is the label that proves the rule: the unrounded 0.004994 would show as 0.00. The total
    // below can't tell the two apart, as 0.0277 and 0.027694 both show as 0.03.
    EXPECT_EQ(e->m_etichettaIva->GetLabel(), "0.01");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "0.03");
}

TEST_F(crvPanelOperazioniFVSTest, CaricataEVistaSenzaModificare) {
    int anno = wxDateTime::Now().GetYear();
    long long c = Cliente("Rossi");
    long long p = Prodotto("A", "Prodotto A", "", 10);
    RigaFattura r = Riga("A", "Prodotto A", "2", "50");
    r.sconto = 10;
    long long id = FVSSalvata(3, anno, c, {r});
    // The payment date is stored year first and must come out day first in the editor, as 30/04
    // followed by the year.
    ASSERT_TRUE(Db().Esegui("UPDATE fvs SET riferimento='Ord. 5', data_pagamento=? WHERE id=?",
                            {wxString::Format("%d-04-30", anno), id}));
    m_frame->m_modificato = false;
    crvPanelOperazioniFVS* e = ApriFVS(id, MODO_VISUALIZZA);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Visualizza fvs");
    EXPECT_EQ(e->m_testoNumero->GetValue(), "3");
    EXPECT_EQ(e->m_etichettaNomeCliente->GetLabel(), "Rossi");
    EXPECT_EQ(e->m_testoRiferimento->GetValue(), "Ord. 5");
    EXPECT_EQ(e->m_testoDataPagamento->GetValue(), wxString::Format("30/04/%d", anno));
    ASSERT_EQ(e->GetRighe().GetCount(), 1u);
    // 2 pieces at 50 make 100, less the 10% discount.
    EXPECT_EQ(e->GetRighe()[0].totale.Valore(), 90.0000);
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_FALSE(e->m_testoNumero->IsEditable());
    EXPECT_FALSE(e->m_testoDataPagamento->IsEditable());
    EXPECT_FALSE(e->m_pulsanteSceltaCliente->IsEnabled());
    EXPECT_FALSE(e->m_pulsanteSceltaAgente->IsEnabled());
    // Viewing disables the buttons that choose a client or an agent, but the one that clears the
    // agent stays enabled.
    EXPECT_TRUE(e->m_pulsanteAzzeraAgente->IsEnabled());
    Premi(e, OK); // leaves, writes nothing
    EXPECT_EQ(EditoreFVS(), nullptr);
    // Storing the FVS took 2 of the 10 pieces; viewing it and pressing OK must not take them
    // again.
    EXPECT_EQ(Giacenza(p), 8);
    EXPECT_FALSE(m_frame->m_modificato);

    // An FVS whose agent row is gone opens with an empty header, its rows still there.
    ASSERT_TRUE(Db().Esegui("UPDATE fvs SET id_agente=77 WHERE id=?", {id}));
    e = ApriFVS(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_testoNumero->GetValue(), "");
    EXPECT_EQ(e->GetRighe().GetCount(), 1u);
    Premi(e, ANNULLA); // nothing changed: no question
    EXPECT_EQ(EditoreFVS(), nullptr);
}

TEST_F(crvPanelOperazioniFVSTest, ModoSconosciutoMostraLErroreENonSalva) {
    // The constructor itself shows the error dialog, so the answer has to be queued before the
    // editor is built.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvPanelOperazioniFVS* e =
        new crvPanelOperazioniFVS(m_frame, 4, &Db(), "-1", true, "", "", "", "");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore interno");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "ERRORE INTERNO\ncrvPanelOperazioniFvs e' stato chiamato con parametri "
              "inesistenti.\nContattare il fornitore per risolvere il problema");
    EXPECT_EQ(e->m_titolo->GetLabel(), "Operazioni fvs");
    EXPECT_FALSE(e->m_testoNumero->IsEditable());
    e->Destroy();
    EXPECT_EQ(Conta("fvs"), 0);
}

TEST_F(crvPanelOperazioniFVSTest, CampiNumericiIncollatiSalvanoSoloIlNumero) {
    long long c = Cliente("Rossi");
    // Digits followed by letters, SQL text with a quote, a number far too long for an integer, no
    // digits at all, and a decimal comma. Each goes into three header fields and two cells of its
    // own new FVS.
    const wxString casi[] = {"12abc", "3'; DROP TABLE fvs; --", wxString('9', 10000), "abc",
                             "4,5"};
    int n = 0;
    for (const wxString& caso : casi) {
        crvPanelOperazioniFVS* e = NuovaFVS();
        e->ImpostaCliente(wxString::Format("%lld", c), "Rossi");
        // The proposed number is read before the field is emptied, because a number field left
        // empty is saved with the proposal.
        wxString proposto = e->m_testoNumero->GetValue();
        for (wxTextCtrl* campo : {e->m_testoNumero, e->m_testoAnno, e->m_testoSpeseSpedizione}) {
            campo->SetValue("");
            crvTest::Incolla(campo, caso);
        }
        Premi(e, NUOVA_RIGA);
        for (int col : {QTA, PREZZO})
            Cambia(0, col, caso);
        // What the fields kept of the pasted text is read before OK, which closes the editor. The
        // expected values come from it, so the test checks that the database agrees with the
        // screen without fixing which characters a field accepts.
        wxString numero = e->m_testoNumero->GetValue();
        wxString anno = e->m_testoAnno->GetValue();
        wxString spese = e->m_testoSpeseSpedizione->GetValue();
        long atteso =
            numero.empty() ? crvNumeri::LeggiIntero(proposto) : crvNumeri::LeggiIntero(numero);
        long annoAtteso = anno.empty() ? wxDateTime::Now().GetYear() : crvNumeri::LeggiIntero(anno);
        Premi(e, OK);
        // The text is cut to 20 characters to keep a failure message readable: one case is 10000
        // digits long.
        ASSERT_EQ(EditoreFVS(), nullptr) << caso.Left(20);
        ++n;
        wxString ultima = " FROM fvs WHERE id=(SELECT max(id) FROM fvs)";
        // SQLite keeps text it can't convert even in a numeric column, so comparing values isn't
        // enough; typeof shows whether a number was really stored.
        EXPECT_EQ(Valore("SELECT typeof(numero)||typeof(anno)||typeof(spese_spedizione)" + ultima),
                  "integerintegerreal");
        EXPECT_EQ(Valore("SELECT numero" + ultima), wxString::Format("%ld", atteso));
        EXPECT_EQ(Valore("SELECT anno" + ultima), wxString::Format("%ld", annoAtteso));
        EXPECT_EQ(Valore("SELECT printf('%.4f',spese_spedizione)" + ultima),
                  crvNumeri::Formatta4f(crvNumeri::LeggiReale(spese)));
        EXPECT_EQ(Valore("SELECT typeof(quantita)||typeof(prezzo_unitario) FROM righe_fvs WHERE "
                         "id_fattura=(SELECT max(id) FROM fvs)"),
                  "realreal");
    }
    // One FVS and one row for each case. That the tables can still be counted shows the pasted SQL
    // was treated as plain text.
    EXPECT_EQ(Conta("fvs"), n);
    EXPECT_EQ(Conta("righe_fvs"), n);
    EXPECT_EQ(Conta("clienti"), 1);
    EXPECT_EQ(Conta("fatture") + Conta("magazzino"), 0);
}

TEST_F(crvPanelOperazioniFVSTest, NumeroPresoOGuastoAMetaNonScrivonoNulla) {
    int anno = wxDateTime::Now().GetYear();
    long long c = Cliente("Rossi");
    long long p = Prodotto("A", "Prodotto A", "", 10);
    FVSSalvata(7, anno, c, {});
    crvPanelOperazioniFVS* e = NuovaFVS();
    e->ImpostaCliente(wxString::Format("%lld", c), "Rossi");
    Premi(e, NUOVA_RIGA);
    Cambia(0, CODICE, "A");
    Cambia(0, QTA, "3");
    // Number 7 is already used this year. The refusal must come before anything is written: still
    // one FVS, no rows, and stock at 10 though the row asks for 3.
    e->m_testoNumero->SetValue("7");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, OK);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore numero");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Attenzione,\n il numero della fattura e' gia utilizzato,\n cambiarlo prima di "
              "proseguire");
    EXPECT_EQ(EditoreFVS(), e);
    EXPECT_EQ(Conta("fvs"), 1);
    EXPECT_EQ(Conta("righe_fvs"), 0);
    EXPECT_EQ(Giacenza(p), 10);

    // A statement that fails in the middle: nothing of the FVS, no stock, the editor
    // stays with its rows and its unsaved changes.
    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER guasto BEFORE INSERT ON righe_fvs WHEN "
                            "NEW.codice = 'ROTTO' BEGIN SELECT RAISE(ABORT,'guasto di prova'); END"));
    // A free number, so that the save gets past the number check and reaches the rows.
    e->m_testoNumero->SetValue("8");
    Premi(e, NUOVA_RIGA);
    // The row that fails stands between two good ones, so the failure comes when part of the FVS
    // has already been written.
    Cambia(1, CODICE, "ROTTO");
    Premi(e, NUOVA_RIGA);
    Cambia(2, CODICE, "A");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, OK);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    // Just the end is compared, as the dialog puts other text before the database's own message.
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.EndsWith("guasto di prova"));
    EXPECT_EQ(EditoreFVS(), e);
    EXPECT_EQ(e->GetRighe().GetCount(), 3u);
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(Conta("fvs"), 1);
    EXPECT_EQ(Conta("righe_fvs"), 0);
    EXPECT_EQ(Giacenza(p), 10);
}

// A code typed in other letters finds its product, and the row then names the
// product by its own code: the stock of that product moves when the FVS is saved.
// Two rows of one product and batch move it by both quantities, and a changed row
// by the difference.
TEST_F(crvPanelOperazioniFVSTest, IlCodiceTrovatoEQuelloDelProdottoEOgniRigaMuoveLaGiacenza) {
    long long c = Cliente("Rossi");
    long long p = Prodotto("V10", "Vite 10", "", 100, 2.5);
    crvPanelOperazioniFVS* e = NuovaFVS();
    e->ImpostaCliente(wxString::Format("%lld", c), "Rossi");
    Premi(e, NUOVA_RIGA);
    Cambia(0, CODICE, "v10");
    EXPECT_EQ(Righe()->GetCellValue(0, CODICE), "V10");
    EXPECT_EQ(e->GetRighe()[0].codice, "V10");
    Cambia(0, QTA, "3");
    Premi(e, NUOVA_RIGA);
    // The underscore stands for any one character, as in SQL LIKE, so V1_ finds V10. The row must
    // take the product's code, not the typed pattern, or the save would look for stock under a
    // code that doesn't exist.
    Cambia(1, CODICE, "V1_");
    EXPECT_EQ(e->GetRighe()[1].codice, "V10");
    Cambia(1, QTA, "4");
    Premi(e, OK);
    ASSERT_EQ(EditoreFVS(), nullptr) << crvTestDialoghi::Get().Ultimo().testo;
    EXPECT_EQ(Conta("righe_fvs"), 2);
    EXPECT_EQ(Valore("SELECT group_concat(codice) FROM righe_fvs"), "V10,V10");
    // 100 less 3 and 4: two rows of the same product both count.
    EXPECT_EQ(Giacenza(p), 93);

    long long id = crvNumeri::LeggiIntero(Valore("SELECT id FROM fvs"));
    e = ApriFVS(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    ASSERT_EQ(e->GetRighe().GetCount(), 2u);
    Cambia(1, QTA, "1"); // 4 -> 1: three come back
    Premi(e, OK);
    ASSERT_EQ(EditoreFVS(), nullptr) << crvTestDialoghi::Get().Ultimo().testo;
    // 93 plus the 3 given back. The first row, reopened with the same quantity, moves nothing.
    EXPECT_EQ(Giacenza(p), 96);
}

// The first save of an FVS moves a kit's components and leaves their date of last
// change as it was; the products it moves by themselves, a component among them, take
// the save's time. A kit row added when the FVS is changed stamps its components.
TEST_F(crvPanelOperazioniFVSTest, IComponentiDiUnKitTengonoLaDataAlPrimoSalvataggio) {
    long long c = Cliente("Rossi");
    long long kit = Prodotto("KIT", "Kit", "", 50, 10);
    long long vite = Prodotto("VITE", "Vite", "", 20, 1);
    long long dado = Prodotto("DADO", "Dado", "", 30, 1);
    long long sola = Prodotto("SOLA", "Sola", "", 40, 1);
    Componente(kit, vite, 2);
    // A component with no quantity set counts as one piece per kit.
    Componente(kit, dado, crvValore());
    // A fixed old date for every product: equal to it means not stamped, different means stamped,
    // without having to know the time of the save.
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET ultima_modifica='2020-01-02 03:04:05'"));
    auto Data = [this](long long id) {
        return Valore(wxString::Format("SELECT ultima_modifica FROM magazzino WHERE id=%lld", id));
    };
    crvPanelOperazioniFVS* e = NuovaFVS();
    e->ImpostaCliente(wxString::Format("%lld", c), "Rossi");
    const struct {
        const char* codice;
        const char* quantita;
    } righe[] = {{"KIT", "3"}, {"SOLA", "1"}};
    for (size_t i = 0; i < 2; ++i) {
        Premi(e, NUOVA_RIGA);
        Cambia(int(i), CODICE, righe[i].codice);
        Cambia(int(i), QTA, righe[i].quantita);
    }
    Premi(e, OK);
    ASSERT_EQ(EditoreFVS(), nullptr) << crvTestDialoghi::Get().Ultimo().testo;
    // Selling 3 kits leaves the kit's own stock at 50 and takes from its components: 20 - 3 x 2 =
    // 14 and 30 - 3 x 1 = 27.
    EXPECT_EQ(Giacenza(kit), 50);
    EXPECT_EQ(Giacenza(vite), 14);
    EXPECT_EQ(Giacenza(dado), 27);
    EXPECT_EQ(Giacenza(sola), 39);
    EXPECT_EQ(Data(kit), "2020-01-02 03:04:05");
    EXPECT_EQ(Data(vite), "2020-01-02 03:04:05");
    EXPECT_EQ(Data(dado), "2020-01-02 03:04:05");
    EXPECT_NE(Data(sola), "2020-01-02 03:04:05");

    // A component sold by itself in the same first save is stamped as a product.
    e = NuovaFVS();
    e->ImpostaCliente(wxString::Format("%lld", c), "Rossi");
    const char* codici[] = {"KIT", "DADO"};
    for (int i = 0; i < 2; ++i) {
        Premi(e, NUOVA_RIGA);
        Cambia(i, CODICE, codici[i]);
        Cambia(i, QTA, "1");
    }
    Premi(e, OK);
    ASSERT_EQ(EditoreFVS(), nullptr) << crvTestDialoghi::Get().Ultimo().testo;
    EXPECT_EQ(Giacenza(vite), 12);
    // One piece went with the kit and one was sold by itself: 27 - 1 - 1 = 25.
    EXPECT_EQ(Giacenza(dado), 25);
    EXPECT_EQ(Data(vite), "2020-01-02 03:04:05");
    EXPECT_NE(Data(dado), "2020-01-02 03:04:05");

    // Changed: a kit row added stamps the components.
    long long id = crvNumeri::LeggiIntero(Valore("SELECT min(id) FROM fvs"));
    e = ApriFVS(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    Premi(e, NUOVA_RIGA);
    Cambia(2, CODICE, "KIT");
    Cambia(2, QTA, "1");
    Premi(e, OK);
    ASSERT_EQ(EditoreFVS(), nullptr) << crvTestDialoghi::Get().Ultimo().testo;
    // Just the added kit moves stock, 12 - 2 = 10; the 3 kits already saved aren't taken again.
    // VITE is the component to look at, since DADO was stamped by the save before.
    EXPECT_EQ(Giacenza(vite), 10);
    EXPECT_NE(Data(vite), "2020-01-02 03:04:05");
}

// The FVS's search has four filters from control 13 (no barcode, no price-list
// boxes), lists every product as the editor opens, and leaves columns 0, 6 and 8
// empty; no filter hides a product for what the price list says of it.
TEST_F(crvPanelOperazioniFVSTest, RicercaMagazzinoSenzaCodiceBarreNeCaselle) {
    ProdottiDaFiltrare(Db());
    crvPanelOperazioniFVS* e = NuovaFVS();
    ASSERT_TRUE(e);
    EXPECT_EQ(CodiciMagazzino(), (std::set<wxString>{"BU1", "VI2"}));
    VerificaRicercaSenzaCodiceBarre(e, *e->m_magazzino, 13, 17,
                                    {"", "Codice", "Descrizione", "Quantita'", "Iva%",
                                     "Prezzo d'acquisto", "", "Prezzo listino", ""});
    // Three different amounts, so that the cells read below show which one each column takes: 3 is
    // the purchase cost, not the average of 4, and 5 is the list price.
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET costo_acquisto=3, costo_medio=4, "
                            "prezzo_listino=5 WHERE codice='BU1'"));
    // Out of the price list, in it and with no value: a code filter lists them all.
    ProdottiAListinoEFuori(Db());
    // These products were added after the editor opened, so typing must query the database again.
    // The letter is matched anywhere in the code, and BU1 and VI2 don't contain it.
    crvTest::Digita(e->m_magazzino->m_testoFiltroCodice, "O");
    EXPECT_EQ(CodiciMagazzino(), (std::set<wxString>{"DENTRO", "FUORI", "NULLO"}));
    // Deleting the one letter empties the filter, and the list goes back to all five products.
    crvTest::PremiTasto(e->m_magazzino->m_testoFiltroCodice, WXK_BACK);
    vardoGrigliaSelezione* g = e->m_magazzino->Griglia();
    ASSERT_EQ(g->GetNumberRows(), 5);
    for (int r = 0; r < g->GetNumberRows(); ++r) {
        for (int c : {0, 6, 8})
            EXPECT_EQ(g->GetCellValue(r, c), "") << r << " " << c;
        if (g->GetCellValue(r, 1) == "BU1") {
            EXPECT_EQ(crvNumeri::LeggiReale(g->GetCellValue(r, 5)), 3);
            EXPECT_EQ(crvNumeri::LeggiReale(g->GetCellValue(r, 7)), 5);
        }
    }
}

// A code typed in a row puts the row's code into the "Codice" filter, found or not;
// leaving the rows grid empties the four filters and lists every product again.
TEST_F(crvPanelOperazioniFVSTest, IlCodiceDellaRigaFiltraIlMagazzinoFinoAllUscita) {
    Prodotto("V10", "Vite 10", "L1", 100, 2.5);
    Prodotto("V100", "Vite 100", "", 100, 3);
    Prodotto("B20", "Bullone 20", "", 100, 1);
    const std::set<wxString> tutti = {"V10", "V100", "B20"};
    crvPanelOperazioniFVS* e = NuovaFVS();
    ASSERT_TRUE(e);
    crvRicercaMagazzino& m = *e->m_magazzino;
    EXPECT_EQ(CodiciMagazzino(), tutti);
    Premi(e, NUOVA_RIGA);
    Cambia(0, CODICE, "v10");
    EXPECT_EQ(Righe()->GetCellValue(0, DESCR), "Vite 10");
    // The filter gets the product's own code as the row now shows it, V10, not the v10 that was
    // typed.
    EXPECT_EQ(m.m_testoFiltroCodice->GetValue(), Righe()->GetCellValue(0, CODICE));
    // The filter matches part of a code, so V100 stays listed next to V10, although the row itself
    // found exactly V10.
    EXPECT_EQ(CodiciMagazzino(), (std::set<wxString>{"V10", "V100"}));
    // A code no product has narrows the search all the same.
    Cambia(0, CODICE, "ZZ9");
    EXPECT_EQ(m.m_testoFiltroCodice->GetValue(), "ZZ9");
    EXPECT_TRUE(CodiciMagazzino().empty());

    EsciDalleRighe();
    crvTest::SvuotaEventi();
    EXPECT_EQ(m.m_testoFiltroCodice->GetValue(), "");
    EXPECT_EQ(CodiciMagazzino(), tutti);
    // Every filter is emptied, whatever the user typed there.
    crvTest::Digita(m.m_testoFiltroDescrizione, "Vite");
    crvTest::Digita(m.m_testoFiltroLotto, "L");
    crvTest::Digita(m.m_testoFiltroFornitore, "o");
    // The filters narrow one another: "Vite" leaves V10 and V100, and the "L" of the batch then
    // leaves V10, the one product created with L1.
    EXPECT_EQ(CodiciMagazzino(), (std::set<wxString>{"V10"}));
    EsciDalleRighe();
    crvTest::SvuotaEventi();
    for (wxTextCtrl* t : {m.m_testoFiltroCodice, m.m_testoFiltroDescrizione, m.m_testoFiltroLotto,
                          m.m_testoFiltroFornitore})
        EXPECT_EQ(t->GetValue(), "");
    EXPECT_EQ(CodiciMagazzino(), tutti);
    // The filters are not the document: leaving the rows changes nothing stored.
    EXPECT_EQ(e->GetRighe().GetCount(), 1u);
}

// The "Pagamenti" page: a grid of five columns that nothing fills, whose widths are
// kept under the FVS's own key; no instalment commands and no amount paid.
TEST_F(crvPanelOperazioniFVSTest, PaginaPagamentiConLaSuaGrigliaVuota) {
    const wxString chiave = "dimensioni_colonne/operazioni_fvs_tab_pagamenti/";
    // Written before the editor is built, which is when the widths are read. Column 4 gets no
    // entry, so it shows the width used when none is stored, 100.
    wxGetApp().GetConfig()->Write(chiave + "1", 150L);
    crvPanelOperazioniFVS* e = NuovaFVS();
    ASSERT_TRUE(e);
    wxGrid* g = e->m_grigliaPagamenti;
    ASSERT_NE(g, nullptr);
    EXPECT_NE(dynamic_cast<vardoGrigliaSelezione*>(g), nullptr) << "the grid is read only";
    EXPECT_EQ(g->GetId(), 19);
    // The grid sits on a page and the page in the notebook, hence two steps up; the cast gives
    // null if that nesting changes.
    wxNotebook* schede = dynamic_cast<wxNotebook*>(g->GetParent()->GetParent());
    ASSERT_NE(schede, nullptr);
    ASSERT_EQ(schede->GetPageCount(), 3u);
    EXPECT_EQ(schede->GetPageText(2), "Pagamenti");
    EXPECT_EQ(schede->GetPage(2), g->GetParent());
    EXPECT_EQ(schede->GetPageText(0), "Generale");
    EXPECT_EQ(schede->GetSelection(), 0);
    ASSERT_EQ(g->GetNumberCols(), 5);
    EXPECT_EQ(g->GetNumberRows(), 0);
    const char* etichette[] = {"Data", "Modalita'", "Importo", "", ""};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(g->GetColLabelValue(c), etichette[c]);
    EXPECT_EQ(g->GetColSize(1), 150);
    EXPECT_EQ(g->GetColSize(4), 100);
    for (wxWindow* w : g->GetParent()->GetChildren())
        EXPECT_EQ(w, static_cast<wxWindow*>(g)) << "the page holds its grid alone";
    EXPECT_EQ(e->m_pulsanteNuovoPagamento, nullptr);
    EXPECT_EQ(e->m_etichettaImportoSaldato, nullptr);

    // A row of the document leaves the page as it is.
    Premi(e, NUOVA_RIGA);
    Cambia(0, PREZZO, "10");
    EXPECT_EQ(g->GetNumberRows(), 0);
    // 10 plus the 22% VAT of a new row: the row does count in the document's total while the
    // payments grid stays empty.
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "12.20");

    g->SetColSize(2, 130);
    // The new row is an unsaved change, so leaving raises the question and needs a Yes.
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, ANNULLA);
    crvTest::SvuotaEventi();
    ASSERT_EQ(EditoreFVS(), nullptr);
    // Closing the editor stores the widths, even when the document is thrown away: the resized
    // column has 130 and the one set beforehand keeps 150.
    EXPECT_EQ(crvLarghezzeColonne::Leggi("operazioni_fvs_tab_pagamenti", 2), 130);
    EXPECT_EQ(crvLarghezzeColonne::Leggi("operazioni_fvs_tab_pagamenti", 1), 150);
    // Column 4 was neither set beforehand nor resized, yet it gets an entry too: closing doesn't
    // store just the changed widths.
    EXPECT_TRUE(wxGetApp().GetConfig()->HasEntry(chiave + "4"));
}
