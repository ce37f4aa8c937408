#include "documents/sales/crvTestDDT.h"
#include "documents/sales/crvTestColliDDT.h"
#include "documents/crvTestRicercaMagazzino.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/crvRicercaMagazzino.h"
#include "registries/crvPanelClienti.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <gtk/gtk.h>

namespace {
enum { BARRE, CODICE, DESCR, UM, QTA, IVA, PREZZO, SCONTO, VUOTA, TOT, IVATO };
const int OK = 29, ANNULLA = 30, STAMPA = 31, CLIENTE = 32, NUOVA_RIGA = 33, ELIMINA_RIGA = 35;
long Anno() {
    return wxDateTime::Now().GetYear();
}
wxString AnnoTesto() {
    return wxString::Format("%ld", Anno());
}
} // namespace

class crvPanelOperazioniDDTTest : public crvTestDDT {
protected:
    wxGrid* Righe() { return Editore()->m_grigliaRighe; }
    wxString C(int r, int c) { return Righe()->GetCellValue(r, c); }
    void Cambia(int r, int c, const wxString& v) { crvTest::CambiaCella(Righe(), r, c, v); }
    double N(int r, int c) { return crvNumeri::LeggiReale(C(r, c)); }
    void SceltoCliente(long long id, const wxString& nome) {
        Editore()->ImpostaCliente(wxString::Format("%lld", id), nome);
    }
    // Picks a choice of "Fatturato" as the user does: the native box takes it, as a
    // click in its list or an arrow key leaves it, and reports it as it does then.
    void ScegliFatturato(const wxString& voce) {
        wxComboBox* fatturato = Editore()->m_sceltaFatturato;
        const int indice = fatturato->FindString(voce, true);
        ASSERT_NE(indice, wxNOT_FOUND) << voce;
        gtk_combo_box_set_active(GTK_COMBO_BOX(fatturato->GetHandle()), indice);
        crvTest::SvuotaEventi();
        EXPECT_EQ(fatturato->GetValue(), voce);
    }
};

TEST_F(crvPanelOperazioniDDTTest, NuovoDDTProponeNumeroDataEValoriIniziali) {
    long long c = Cliente("Rossi");
    DDTSalvato(41, Anno(), c, "02/03/2026", {});
    DDTSalvato(90, Anno() - 1, c, "02/03/2025", {});
    crvPanelOperazioniDDT* e = NuovoDDT();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Nuovo DDT");
    EXPECT_EQ(e->m_testoNumero->GetValue(), "42");
    EXPECT_EQ(e->m_testoAnno->GetValue(), AnnoTesto());
    EXPECT_EQ(e->m_testoData->GetValue(), wxDateTime::Now().Format("%d/%m/%Y"));
    EXPECT_EQ(e->m_testoSpeseSpedizione->GetValue(), "0.00");
    EXPECT_EQ(e->m_testoColli->GetValue(), "0");
    EXPECT_EQ(e->m_etichettaCodiceCliente->GetLabel(), "-1");
    EXPECT_EQ(e->m_etichettaNomeCliente->GetLabel(), "Cliente ancora non selezionato");
    EXPECT_EQ(e->m_sceltaFatturato->GetValue(), "No");
    for (wxStaticText* t : {e->m_etichettaImponibile, e->m_etichettaIva, e->m_etichettaTotale})
        EXPECT_EQ(t->GetLabel(), "0.00");
    EXPECT_EQ(Righe()->GetNumberRows(), 0);
    EXPECT_FALSE(e->m_pulsanteEliminaRiga->IsEnabled());
    EXPECT_TRUE(e->m_pulsanteCliente->IsEnabled());
    EXPECT_TRUE(m_frame->m_modificato);

    // A new note counts as changed: leaving asks, and No keeps the editor.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(e, ANNULLA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sono state effettuare modifiche, annullare le modifiche ed uscire?");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
    EXPECT_EQ(Editore(), e);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, ANNULLA);
    EXPECT_EQ(m_frame->PanelMostrato(), Lista());
    EXPECT_FALSE(m_frame->m_modificato);
}

TEST_F(crvPanelOperazioniDDTTest, PrimoDDTDellAnnoENumeroDopoNove) {
    long long c = Cliente("Rossi");
    crvPanelOperazioniDDT* e = NuovoDDT();
    EXPECT_EQ(e->m_testoNumero->GetValue(), "1");
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, ANNULLA);
    DDTSalvato(9, Anno(), c, "01/01/2026", {});
    EXPECT_EQ(NuovoDDT()->m_testoNumero->GetValue(), "10");
}

TEST_F(crvPanelOperazioniDDTTest, CaricaTestataERigheComeSalvate) {
    long long c = Cliente("Bianchi & C.");
    Prodotto("A1", "Vite", "L1", 100, 10);
    RigaDDT a = Riga("A1", "Vite", "3", "2.5", "L1");
    a.colli = 4;
    a.riferimento = "ord. 7";
    a.seriale_inizio = "S1";
    a.seriale_fine = "S9";
    RigaDDT b = Riga("B2", "Dado", "1000000", "1.5");
    b.iva_perc = 10;
    long long id = DDTSalvato(5, 2014, c, "15/03/2014", {a, b}, "no");
    ASSERT_TRUE(Db().Esegui("UPDATE ddt SET testo_aggiuntivo='Fragile',spese_spedizione=7.5,"
                            "modalita_pagamento='Bonifico',totale_colli=99,data_pagamento='3/4/"
                            "2014',data_inizio_tras='16/03/2014',ora_inizio_tras='08:30',"
                            "trasporto_mezzo='Vettore',aspetto_esteriore='Scatole',"
                            "causale_trasporto='Vendita',porto='Franco',totale_ie=1500007.5,"
                            "totale_ic=1650016.65 WHERE id=?",
                            {id}));

    m_frame->m_modificato = false;
    crvPanelOperazioniDDT* e = ApriDDT(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Modifica DDT");
    EXPECT_EQ(e->m_testoNumero->GetValue(), "5");
    EXPECT_EQ(e->m_testoAnno->GetValue(), "2014");
    EXPECT_EQ(e->m_etichettaCodiceCliente->GetLabel(), wxString::Format("%lld", c));
    EXPECT_EQ(e->m_etichettaNomeCliente->GetLabelText(), "Bianchi & C.");
    // The note's dates stay as they were typed.
    EXPECT_EQ(e->m_testoData->GetValue(), "15/03/2014");
    EXPECT_EQ(e->m_testoDataPagamento->GetValue(), "3/4/2014");
    EXPECT_EQ(e->GetDataInizioTrasporto(), "16/03/2014");
    EXPECT_EQ(e->GetOraInizioTrasporto(), "08:30");
    EXPECT_EQ(e->GetTestoAggiuntivo(), "Fragile");
    EXPECT_EQ(e->GetModalitaPagamento(), "Bonifico");
    EXPECT_EQ(e->GetTrasportoMezzo(), "Vettore");
    EXPECT_EQ(e->GetAspettoEsteriore(), "Scatole");
    EXPECT_EQ(e->GetCausaleTrasporto(), "Vendita");
    EXPECT_EQ(e->GetPorto(), "Franco");
    // The packages shown are the sum of the rows', not the stored total.
    EXPECT_EQ(e->GetColli(), "5");
    ASSERT_EQ(e->GetRighe().GetCount(), 2u);
    const RigaDDT& r0 = e->GetRighe()[0];
    EXPECT_EQ(r0.totale.Valore(), 7.5);
    EXPECT_EQ(r0.lotto, "L1");
    EXPECT_EQ(r0.riferimento, "ord. 7");
    EXPECT_EQ(r0.seriale_inizio, "S1");
    EXPECT_EQ(r0.stato, RIGA_INVARIATA);
    EXPECT_EQ(e->GetRighe()[1].totale.Valore(), 1500000);
    EXPECT_EQ(C(0, CODICE), "A1");
    EXPECT_EQ(C(0, UM), "pz");
    EXPECT_EQ(C(0, PREZZO), "2.5000");
    EXPECT_EQ(C(1, IVATO), "1650000.0000");
    EXPECT_EQ(crvNumeri::Formatta2f(e->GetImponibile()), "1500007.50");
    EXPECT_EQ(crvNumeri::Formatta2f(e->GetIva()), "150001.65");
    EXPECT_EQ(crvNumeri::Formatta2f(e->GetTotale()), "1650016.65");
    EXPECT_TRUE(e->m_pulsanteEliminaRiga->IsEnabled());
    // Loading wrote every field; the note opens unchanged.
    EXPECT_FALSE(m_frame->m_modificato);
    Premi(e, ANNULLA);
    EXPECT_EQ(Editore(), nullptr);
}

TEST_F(crvPanelOperazioniDDTTest, ModoVisualizzaSolaLetturaEOkNonScrive) {
    long long c = Cliente("Rossi");
    long long p = Prodotto("A1", "Vite", "", 100, 10);
    long long id = DDTSalvato(5, 2014, c, "15/03/2014", {Riga("A1", "Vite", "2", "10")});
    ASSERT_EQ(Giacenza(p), 98);
    crvPanelOperazioniDDT* e = ApriDDT(id, MODO_VISUALIZZA);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Visualizza DDT");
    for (wxTextCtrl* t :
         {e->m_testoNumero, e->m_testoAnno, static_cast<wxTextCtrl*>(e->m_testoData),
          e->m_testoAggiuntivo, e->m_testoSpeseSpedizione, e->m_testoPorto,
          e->m_testoTrasportoMezzo, e->m_testoOraInizioTrasporto})
        EXPECT_FALSE(t->IsEditable());
    EXPECT_TRUE(e->m_testoColli->IsEditable());
    EXPECT_FALSE(e->m_pulsanteCliente->IsEnabled());
    EXPECT_FALSE(e->m_pulsanteNuovaRiga->IsEnabled());
    EXPECT_FALSE(e->m_pulsanteEliminaRiga->IsEnabled());
    EXPECT_FALSE(Righe()->IsEditable());

    // Neither Tab at the end of the last row nor a double click adds a row.
    Righe()->SetGridCursor(0, IVATO);
    crvTest::PremiTasto(Righe(), WXK_TAB);
    vardoGrigliaSelezione* magazzino = e->m_magazzino->Griglia();
    ASSERT_EQ(magazzino->GetNumberRows(), 1);
    crvTest::DoppioClickCella(magazzino, 0, 1);
    EXPECT_EQ(e->GetRighe().GetCount(), 1u);
    EXPECT_FALSE(m_frame->m_modificato);

    Premi(e, OK);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(Conta("righe_ddt"), 1);
    EXPECT_EQ(Giacenza(p), 98);
}

TEST_F(crvPanelOperazioniDDTTest, ModoSconosciutoMostraErroreESiCostruisce) {
    ApriLista();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    m_frame->ApriPanelOperazioniDDTDaDDT(7, "-1", true, "", "");
    crvTest::SvuotaEventi();
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore interno");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "ERRORE INTERNO\ncrvPanelOperazioniDDT e' stato chiamato con parametri "
              "inesistenti.\nContattare il fornitore per risolvere il problema");
    crvPanelOperazioniDDT* e = Editore();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Operazioni DDT");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "0.00");
    // Nothing can be saved from it: OK only leaves.
    Premi(e, OK);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(Conta("ddt"), 0);
}

TEST_F(crvPanelOperazioniDDTTest, ClienteNonModificabileEScelta) {
    long long c = Cliente("Verdi");
    ApriLista();
    m_frame->ApriPanelOperazioniDDTDaDDT(MODO_NUOVO, "-1", false, "12", "");
    crvTest::SvuotaEventi();
    EXPECT_FALSE(Editore()->m_pulsanteCliente->IsEnabled());
    EXPECT_EQ(Editore()->GetIdCliente(), "12");
    EXPECT_EQ(Editore()->GetNomeCliente(), "");
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(Editore(), ANNULLA);

    crvPanelOperazioniDDT* e = NuovoDDT();
    e->m_testoAggiuntivo->SetValue("scritto");
    Premi(e, CLIENTE);
    ASSERT_TRUE(m_frame->m_panelClienti);
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelClienti);
    // The chooser hands the customer back and closes; the rest stays as typed.
    crvTest::SelezionaRiga(m_frame->m_panelClienti->Griglia(), 0);
    Premi(m_frame->m_panelClienti, 17);
    EXPECT_EQ(m_frame->PanelMostrato(), e);
    EXPECT_EQ(e->GetIdCliente(), wxString::Format("%lld", c));
    EXPECT_EQ(e->GetNomeCliente(), "Verdi");
    EXPECT_EQ(e->GetTestoAggiuntivo(), "scritto");
}

// --- rows grid ---

TEST_F(crvPanelOperazioniDDTTest, CodiceCercaIlProdottoEsattoConLaSuaIva) {
    Prodotto("A1", "Vite", "", 100, 10);
    Prodotto("A10", "Vite lunga", "", 100, 99);
    Prodotto("D'1", "Dado", "", 100, 3);
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET iva_perc=10 WHERE codice='D''1'"));
    crvPanelOperazioniDDT* e = NuovoDDT();
    Premi(e, NUOVA_RIGA);
    Cambia(0, CODICE, "A1");
    EXPECT_EQ(C(0, BARRE), "BA1");
    EXPECT_EQ(C(0, DESCR), "Vite");
    EXPECT_EQ(C(0, UM), "pz");
    EXPECT_EQ(C(0, QTA), "1");
    EXPECT_DOUBLE_EQ(N(0, IVA), 22);
    EXPECT_DOUBLE_EQ(N(0, PREZZO), 10);
    EXPECT_DOUBLE_EQ(N(0, TOT), 10);
    EXPECT_DOUBLE_EQ(N(0, IVATO), 12.2);
    EXPECT_EQ(crvNumeri::Formatta2f(e->GetImponibile()), "10.00");
    EXPECT_EQ(crvNumeri::Formatta2f(e->GetTotale()), "12.20");

    // A quote in a code is looked up as typed; the product's own VAT rate comes along.
    Premi(e, NUOVA_RIGA);
    Cambia(1, CODICE, "D'1");
    EXPECT_EQ(C(1, DESCR), "Dado");
    EXPECT_DOUBLE_EQ(N(1, IVA), 10);
    EXPECT_DOUBLE_EQ(N(1, IVATO), 3.3);
    // A code is a whole code, not a pattern.
    Premi(e, NUOVA_RIGA);
    Cambia(2, CODICE, "A%");
    EXPECT_EQ(C(2, DESCR), "");
    EXPECT_EQ(e->GetRighe()[2].codice, "A%");
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
}

TEST_F(crvPanelOperazioniDDTTest, AritmeticaDellaRiga) {
    struct Caso {
        int colonna;
        const char* valore;
        double q, v, p, t, ti;
    } casi[] = {
        // quantity 3 at 2.5 with VAT 20
        {QTA, "3", 3, 20, 2.5, 7.5, 9},
        // the total with VAT typed back: total and price follow
        {IVATO, "12.2", 2, 22, 5, 10, 12.2},
        // the total typed: the price follows
        {TOT, "20", 4, 20, 5, 20, 24},
        // results kept whole, not rounded to four decimals
        {PREZZO, "12.34567", 10, 20, 12.34567, 123.4567, 148.14804},
        {TOT, "10", 3, 0, 10.0 / 3, 10, 10},
    };
    crvPanelOperazioniDDT* e = NuovoDDT();
    for (const Caso& k : casi) {
        Premi(e, NUOVA_RIGA);
        int r = Righe()->GetNumberRows() - 1;
        Cambia(r, IVA, wxString::Format("%g", k.v));
        if (k.colonna != QTA)
            Cambia(r, QTA, wxString::Format("%g", k.q));
        if (k.colonna == QTA)
            Cambia(r, PREZZO, "2.5");
        Cambia(r, k.colonna, k.valore);
        // The row keeps every digit; the cells draw it with their decimals.
        const RigaDDT& riga = e->GetRighe()[r];
        EXPECT_NEAR(riga.quantita.Valore(), k.q, 1e-9) << k.valore;
        EXPECT_NEAR(riga.prezzo_unitario.Valore(), k.p, 1e-9) << k.valore;
        EXPECT_NEAR(riga.totale.Valore(), k.t, 1e-9) << k.valore;
        EXPECT_NEAR(N(r, IVATO), k.ti, 1e-4) << k.valore;
        EXPECT_NEAR(e->GetRighe()[r].totale.Valore(), k.t, 1e-9) << k.valore;
    }
}

TEST_F(crvPanelOperazioniDDTTest, CelleVuoteEDivisioneNonCalcolabile) {
    crvPanelOperazioniDDT* e = NuovoDDT();
    Premi(e, NUOVA_RIGA);
    Cambia(0, QTA, "");
    EXPECT_EQ(C(0, QTA), "1");
    Cambia(0, IVA, "");
    EXPECT_EQ(C(0, IVA), "20");
    Cambia(0, PREZZO, "4");
    Cambia(0, QTA, "0");
    // A total on a quantity of 0 gives no price: the price stays as it was.
    Cambia(0, TOT, "10");
    EXPECT_DOUBLE_EQ(N(0, PREZZO), 4);
    for (int c : {QTA, PREZZO, TOT, IVATO})
        EXPECT_FALSE(C(0, c).Lower().Contains("inf") || C(0, c).Lower().Contains("nan"));
    // Typing in the discount column changes no total.
    Cambia(0, QTA, "2");
    const double imponibile = e->GetImponibile();
    Cambia(0, SCONTO, "50");
    EXPECT_EQ(e->GetImponibile(), imponibile);
    EXPECT_DOUBLE_EQ(N(0, TOT), 8);
}

TEST_F(crvPanelOperazioniDDTTest, LaModificaDiUnaCellaTieneIlRestoDellaRiga) {
    long long c = Cliente("Rossi");
    RigaDDT a = Riga("A1", "Vite", "3", "2", "L1");
    a.colli = 4;
    a.peso_lordo = 2.5;
    a.riferimento = "rif";
    a.seriale_inizio = "S1";
    long long id = DDTSalvato(1, 2014, c, "01/02/2014", {a});
    crvPanelOperazioniDDT* e = ApriDDT(id, MODO_MODIFICA);
    EXPECT_EQ(e->GetColli(), "4");
    Cambia(0, QTA, "5");
    const RigaDDT& r = e->GetRighe()[0];
    EXPECT_EQ(r.stato, RIGA_MODIFICATA);
    EXPECT_EQ(r.quantita.Valore(), 5);
    EXPECT_EQ(r.totale.Valore(), 10);
    EXPECT_EQ(r.lotto, "L1");
    EXPECT_EQ(r.colli.Valore(), 4);
    EXPECT_EQ(r.peso_lordo.Valore(), 2.5);
    EXPECT_EQ(r.riferimento, "rif");
    EXPECT_EQ(r.seriale_inizio, "S1");
    EXPECT_EQ(e->GetColli(), "4");
    EXPECT_TRUE(m_frame->m_modificato);
}

TEST_F(crvPanelOperazioniDDTTest, NuovaRigaTabEliminaRiga) {
    crvPanelOperazioniDDT* e = NuovoDDT();
    Premi(e, NUOVA_RIGA);
    ASSERT_EQ(e->GetRighe().GetCount(), 1u);
    EXPECT_EQ(e->GetRighe()[0].colli.Valore(), 1);
    EXPECT_EQ(e->GetRighe()[0].iva_perc.Valore(), 20);
    EXPECT_EQ(e->GetRighe()[0].stato, RIGA_NUOVA);
    EXPECT_EQ(C(0, IVA), "20");
    // Tab at the end of the last row adds a row with no package.
    Righe()->SetGridCursor(0, IVATO);
    crvTest::PremiTasto(Righe(), WXK_TAB);
    ASSERT_EQ(e->GetRighe().GetCount(), 2u);
    EXPECT_EQ(e->GetRighe()[1].colli.Valore(), 0);
    EXPECT_EQ(Righe()->GetGridCursorRow(), 1);
    EXPECT_EQ(Righe()->GetGridCursorCol(), 0);
    Cambia(0, PREZZO, "3");
    EXPECT_EQ(e->GetColli(), "1");

    // Removing asks; No keeps the rows, Yes moves the cursor row to the removed ones.
    Righe()->SetGridCursor(0, 0);
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(e, ELIMINA_RIGA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sicuro di voler eliminare la riga selezionata?");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Conferma eliminazione");
    EXPECT_EQ(e->GetRighe().GetCount(), 2u);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, ELIMINA_RIGA);
    ASSERT_EQ(e->GetRighe().GetCount(), 1u);
    EXPECT_EQ(e->GetRighe()[0].colli.Valore(), 0);
    EXPECT_EQ(crvNumeri::Formatta2f(e->GetImponibile()), "0.00");
    EXPECT_EQ(e->GetColli(), "0");
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, ELIMINA_RIGA);
    EXPECT_EQ(Righe()->GetNumberRows(), 0);
    EXPECT_FALSE(e->m_pulsanteEliminaRiga->IsEnabled());
    EXPECT_EQ(crvNumeri::Formatta2f(e->GetTotale()), "0.00");
}

// A shipping cost is retyped as a user does: Ctrl+A, then the new amount the Italian
// way; the totals follow it.
TEST_F(crvPanelOperazioniDDTTest, LeSpeseSiRiscrivonoConCtrlA) {
    crvPanelOperazioniDDT* e = NuovoDDT();
    wxTextCtrl* spese = e->m_testoSpeseSpedizione;
    crvTest::PremiTasto(spese, 'A', wxMOD_CONTROL);
    crvTest::Digita(spese, "2,35");
    EXPECT_EQ(crvNumeri::Formatta2f(e->GetTotale()), "2.35");
    spese->SetInsertionPointEnd();
    crvTest::PremiTasto(spese, 'A', wxMOD_CONTROL);
    crvTest::Digita(spese, "4,90");
    EXPECT_EQ(spese->GetValue(), "4.90");
    EXPECT_EQ(crvNumeri::Formatta2f(e->GetTotale()), "4.90");
}

// The packages field is the rows' sum: each time the totals are computed it follows
// the rows, and in between the user may type over it. The printout shows the field
// as it was when "Stampa" was pressed, and the save stores it.
TEST_F(crvPanelOperazioniDDTTest, IColliStampatiSonoQuelliDelCampo) {
    long long c = Cliente("Rossi");
    long long p = Prodotto("A1", "Vite", "", 40, 12.5);
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET colli=2 WHERE id=?", {p}));
    crvPanelOperazioniDDT* e = NuovoDDT();
    SceltoCliente(c, "Rossi");
    wxTextCtrl* colli = e->m_testoColli;
    auto Riscrivi = [&](const wxString& testo) {
        colli->SetInsertionPointEnd();
        crvTest::PremiTasto(colli, 'A', wxMOD_CONTROL);
        crvTest::Digita(colli, testo);
    };
    Riscrivi("3");
    EXPECT_EQ(colli->GetValue(), "3");
    // A product from the warehouse brings its packages, and the field is the sum again.
    crvTest::DoppioClickCella(e->m_magazzino->Griglia(), 0, 2);
    ASSERT_EQ(e->GetRighe().GetCount(), 1u);
    EXPECT_EQ(colli->GetValue(), "2");
    // A new row counts at the next computation: a change of the shipping cost.
    Premi(e, NUOVA_RIGA);
    EXPECT_EQ(colli->GetValue(), "2");
    crvTest::Digita(e->m_testoSpeseSpedizione, "5");
    EXPECT_EQ(colli->GetValue(), "3");

    for (const char* corretto : {"7", "0", "12"}) {
        Riscrivi(corretto);
        const wxString pdf = Percorso("colli.pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
            [&] {
                Premi(e, STAMPA);
                return true;
            },
            pdf);
        ASSERT_EQ(pagine.size(), 1u) << corretto;
        EXPECT_EQ(crvTestColliDDT(pagine[0]), std::vector<wxString>{corretto})
            << corretto << "\n"
            << pagine[0].Testo();
        EXPECT_EQ(colli->GetValue(), corretto) << "printing changes nothing";
    }
    Premi(e, OK);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Valore("SELECT totale_colli FROM ddt"), "12");
}

// --- warehouse search ---

TEST_F(crvPanelOperazioniDDTTest, RicercaMagazzinoEDoppioClick) {
    Prodotto("A1", "Vite", "L7", 40, 12.5);
    Prodotto("B2", "Bullone", "", 5, 3);
    Prodotto("X9", "Senza fornitore", "", 5, 3, 99);
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET iva_perc=10 WHERE codice='A1'"));
    crvPanelOperazioniDDT* e = NuovoDDT();
    vardoGrigliaSelezione* g = e->m_magazzino->Griglia();
    // Every product with its supplier, by description.
    ASSERT_EQ(g->GetNumberRows(), 2);
    EXPECT_EQ(g->GetCellValue(0, 1), "B2");
    EXPECT_EQ(g->GetCellValue(1, 1), "A1");
    // The stock as stored.
    EXPECT_EQ(g->GetCellValue(1, 3), "40.0");
    crvTest::Digita(e->m_magazzino->m_testoFiltroLotto, "L7");
    ASSERT_EQ(g->GetNumberRows(), 1);
    crvTest::DoppioClickCella(g, 0, 2);
    ASSERT_EQ(e->GetRighe().GetCount(), 1u);
    const RigaDDT& r = e->GetRighe()[0];
    EXPECT_EQ(r.codice, "A1");
    EXPECT_EQ(r.quantita.Valore(), 1);
    EXPECT_DOUBLE_EQ(r.iva_perc.Valore(), 10);
    EXPECT_DOUBLE_EQ(r.prezzo_unitario.Valore(), 12.5);
    EXPECT_EQ(r.totale, r.prezzo_unitario);
    EXPECT_EQ(r.lotto, "L7");
    EXPECT_EQ(r.stato, RIGA_NUOVA);
    EXPECT_EQ(crvNumeri::Formatta2f(e->GetImponibile()), "12.50");
    EXPECT_TRUE(e->m_pulsanteEliminaRiga->IsEnabled());
    // The same product twice makes two rows.
    crvTest::DoppioClickCella(g, 0, 2);
    EXPECT_EQ(e->GetRighe().GetCount(), 2u);

    // Leaving the rows grid empties the filters and lists every product again.
    crvTest::Digita(e->m_magazzino->m_testoFiltroCodice, "B");
    wxFocusEvent perdita(wxEVT_KILL_FOCUS, Righe()->GetGridWindow()->GetId());
    perdita.SetEventObject(Righe()->GetGridWindow());
    Righe()->GetGridWindow()->GetEventHandler()->ProcessEvent(perdita);
    EXPECT_EQ(e->m_magazzino->m_testoFiltroLotto->GetValue(), "");
    EXPECT_EQ(e->m_magazzino->m_testoFiltroCodice->GetValue(), "");
    EXPECT_EQ(g->GetNumberRows(), 2);
    EXPECT_TRUE(e->m_magazzino->m_casellaProdottiAListino->GetValue());
}

// An older file's stock and VAT typed with a comma, and a list price with thousands
// marks, are drawn as the product list draws them; the row made from the product reads
// the same numbers.
TEST_F(crvPanelOperazioniDDTTest, RicercaMagazzinoDisegnaINumeriMemorizzatiConLaVirgola) {
    Prodotto("A1", "Vite", "", 40, 12.5);
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET quantita_posseduta='2,5',iva_perc='22,0',"
                            "costo_acquisto='0,945',prezzo_listino='1.234,5'"));
    crvPanelOperazioniDDT* e = NuovoDDT();
    vardoGrigliaSelezione* g = e->m_magazzino->Griglia();
    ASSERT_EQ(g->GetNumberRows(), 1);
    const struct {
        int colonna;
        const char* disegnato;
    } casi[] = {{3, "2.50"}, {4, "22.00"}, {5, "0.95"}, {7, "1234.50"}};
    for (const auto& k : casi)
        EXPECT_EQ(crvTest::TestoDisegnato(g, 0, k.colonna, Cartella()), k.disegnato) << k.colonna;
    crvTest::DoppioClickCella(g, 0, 2);
    ASSERT_EQ(e->GetRighe().GetCount(), 1u);
    EXPECT_EQ(crvNumeri::Formatta2f(e->GetImponibile()), "1234.50");
}

// --- saving ---

TEST_F(crvPanelOperazioniDDTTest, SalvaNuovoDDTConRigheEMagazzino) {
    long long c = Cliente("Rossi");
    long long p = Prodotto("A'1", "Vite d'acciaio", "", 10, 4);
    long long kit = Prodotto("K1", "Kit", "", 7, 50);
    long long comp = Prodotto("C1", "Componente", "", 20, 1);
    Componente(kit, comp, 2);
    m_frame->m_modificato = false;
    crvPanelOperazioniDDT* e = NuovoDDT();
    SceltoCliente(c, "Rossi");
    e->m_testoData->SetValue("3/4/2014");
    e->m_testoAggiuntivo->SetValue("Consegna al piano");
    e->m_testoSpeseSpedizione->SetValue("");
    e->m_testoModalitaPagamento->SetValue("Rimessa diretta");
    e->m_testoDataPagamento->SetValue("30/04/2014");
    e->m_testoDataInizioTrasporto->SetValue("04/04/2014");
    e->m_testoOraInizioTrasporto->SetValue("9:15");
    e->m_testoTrasportoMezzo->SetValue("Mittente");
    e->m_testoAspettoEsteriore->SetValue("Pacchi");
    e->m_testoCausaleTrasporto->SetValue("Vendita");
    e->m_testoPorto->SetValue("Assegnato");
    Premi(e, NUOVA_RIGA);
    Cambia(0, CODICE, "A'1");
    Cambia(0, QTA, "2");
    Premi(e, NUOVA_RIGA);
    Cambia(1, CODICE, "K1");
    Premi(e, OK);

    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), Lista());
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    ASSERT_EQ(Conta("ddt"), 1);
    EXPECT_EQ(
        Valore("SELECT numero||'/'||anno||'|'||id_cliente||'|'||data||'|'||"
               "testo_aggiuntivo||'|'||spese_spedizione||'|'||totale_ie||'|'||totale_ic||'|'"
               "||modalita_pagamento||'|'||totale_colli||'|'||data_pagamento||'|'||"
               "data_inizio_tras||'|'||ora_inizio_tras||'|'||trasporto_mezzo||'|'||"
               "aspetto_esteriore||'|'||causale_trasporto||'|'||porto||'|'||fatturato FROM ddt"),
        wxString::Format("1/%ld|%lld|3/4/2014|Consegna al piano|0.0|58.0|70.76|"
                         "Rimessa diretta|2|30/04/2014|04/04/2014|9:15|Mittente|Pacchi|"
                         "Vendita|Assegnato|No",
                         Anno(), c));
    EXPECT_EQ(Valore("SELECT ragione_sociale_altra_dest||indirizzo_altra_dest||citta_altra_dest||"
                     "cap_altra_dest||prov_altra_dest FROM ddt"),
              "");
    EXPECT_EQ(Valore("SELECT group_concat(codice||'|'||descrizione||'|'||quantita||'|'||"
                     "prezzo_unitario||'|'||iva_perc||'|'||unita_misura||'|'||colli||'|'||"
                     "codice_barre, ';') FROM righe_ddt ORDER BY id"),
              "A'1|Vite d'acciaio|2.0|4.0|22.0|pz|1|BA'1;K1|Kit|1.0|50.0|22.0|pz|1|BK1");
    EXPECT_EQ(Valore("SELECT count(*) FROM righe_ddt,ddt WHERE righe_ddt.id_ddt=ddt.id"), "2");
    // Each product moves itself: a kit's components stay as they are.
    EXPECT_EQ(Giacenza(p), 8);
    EXPECT_EQ(Giacenza(kit), 6);
    EXPECT_EQ(Giacenza(comp), 20);
    // The list shows the new note.
    ASSERT_EQ(Lista()->Griglia()->GetNumberRows(), 1);
    EXPECT_EQ(Lista()->Griglia()->GetCellValue(0, 3), "3/4/2014");
}

TEST_F(crvPanelOperazioniDDTTest, ControlliCheFermanoIlSalvataggio) {
    long long c = Cliente("Rossi");
    DDTSalvato(7, Anno(), c, "01/01/2026", {});
    crvPanelOperazioniDDT* e = NuovoDDT();
    e->m_testoData->SetValue("");
    e->m_testoNumero->SetValue("7");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, OK);
    const auto& box = crvTestDialoghi::Get().Mostrati();
    ASSERT_EQ(box.size(), 3u);
    EXPECT_EQ(box[0].titolo, "Errore cliente");
    EXPECT_EQ(box[0].testo, "Bisogna selezionare il cliente per poter proseguire");
    EXPECT_EQ(box[1].titolo, "Errore data");
    EXPECT_EQ(box[1].testo, "Bisogna inserire la data per poter proseguire");
    EXPECT_EQ(box[2].titolo, "Errore numero");
    EXPECT_EQ(box[2].testo,
              "Attenzione,\n il numero del ddt e' gia utilizzato,\n cambiarlo prima di proseguire");
    EXPECT_EQ(Editore(), e);
    EXPECT_EQ(Conta("ddt"), 1);

    // Only the number in use: its box alone, nothing written.
    crvTestDialoghi::Get().Azzera();
    SceltoCliente(c, "Rossi");
    e->m_testoData->SetValue("02/01/2026");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, OK);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore numero");
    EXPECT_EQ(Conta("ddt"), 1);
    EXPECT_TRUE(m_frame->m_modificato);

    // An empty number stores the proposed one, an empty year the current one.
    e->m_testoNumero->SetValue("");
    e->m_testoAnno->SetValue("");
    Premi(e, OK);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(Valore("SELECT numero||'/'||anno FROM ddt WHERE numero<>7"),
              wxString::Format("8/%ld", Anno()));
}

// Each of the note's three dates, typed whole as a day that does not exist, stops the
// save with the note's date box; the optional two may stay empty, and any date may be
// left incomplete, as typed.
TEST_F(crvPanelOperazioniDDTTest, UnaDataCompletaFuoriDalCalendarioSiRifiuta) {
    long long c = Cliente("Rossi");
    crvPanelOperazioniDDT* e = NuovoDDT();
    SceltoCliente(c, "Rossi");
    vardoTestoData* date[] = {e->m_testoData, e->m_testoDataPagamento,
                              e->m_testoDataInizioTrasporto};
    for (vardoTestoData* campo : date) {
        for (const char* impossibile : {"31/02/2026", "00/13/2026", "29/02/2025"}) {
            for (vardoTestoData* d : date)
                d->SetValue(d == e->m_testoData ? "01/03/2026" : "");
            campo->SetValue("");
            crvTest::Digita(campo, impossibile);
            ASSERT_EQ(campo->GetValue(), impossibile);
            crvTestDialoghi::Get().Azzera();
            crvTestDialoghi::Get().Rispondi(wxID_OK);
            Premi(e, OK);
            ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u) << impossibile;
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore data");
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                      "Bisogna inserire la data per poter proseguire");
            EXPECT_EQ(Editore(), e);
            EXPECT_TRUE(m_frame->m_modificato);
            EXPECT_EQ(Conta("ddt"), 0) << impossibile;
        }
    }

    // A leap day, an incomplete transport date and an empty payment date are stored
    // as they stand.
    crvTestDialoghi::Get().Azzera();
    e->m_testoData->SetValue("");
    crvTest::Digita(e->m_testoData, "29/02/2028");
    e->m_testoDataPagamento->SetValue("");
    e->m_testoDataInizioTrasporto->SetValue("");
    crvTest::Digita(e->m_testoDataInizioTrasporto, "3/4");
    Premi(e, OK);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(Valore("SELECT data||'|'||data_pagamento||'|'||data_inizio_tras FROM ddt"),
              "29/02/2028||3/4");
}

// A stored note whose date is not on the calendar (an older file) is refused too when
// it is saved again, and stays as it was.
TEST_F(crvPanelOperazioniDDTTest, UnaDataImpossibileGiaSalvataNonSiRiscrive) {
    long long c = Cliente("Rossi");
    long long id = DDTSalvato(3, 2026, c, "31/02/2026", {});
    crvPanelOperazioniDDT* e = ApriDDT(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_testoData->GetValue(), "31/02/2026");
    e->m_testoAggiuntivo->SetValue("altro");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, OK);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore data");
    EXPECT_EQ(Editore(), e);
    EXPECT_EQ(Valore("SELECT data||'|'||testo_aggiuntivo FROM ddt"), "31/02/2026|");
}

TEST_F(crvPanelOperazioniDDTTest, SalvaModificheRigheCambiateNuoveERimosse) {
    long long c = Cliente("Rossi");
    long long a = Prodotto("A1", "Vite", "", 10, 4);
    long long b = Prodotto("B1", "Dado", "", 10, 1);
    long long d = Prodotto("D1", "Rondella", "", 10, 1);
    long long id = DDTSalvato(3, 2014, c, "01/02/2014",
                              {Riga("A1", "Vite", "3", "4"), Riga("B1", "Dado", "2", "1")});
    ASSERT_TRUE(Db().Esegui("UPDATE ddt SET citta_altra_dest='Altrove' WHERE id=?", {id}));
    ASSERT_EQ(Giacenza(a), 7);
    ASSERT_EQ(Giacenza(b), 8);
    DDTSalvato(4, 2014, c, "02/02/2014", {});

    crvPanelOperazioniDDT* e = ApriDDT(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    // The row of A1 from 3 to 5 pieces, B1 removed, a new row of D1.
    Cambia(0, QTA, "5");
    Righe()->SetGridCursor(1, 0);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, ELIMINA_RIGA);
    Premi(e, NUOVA_RIGA);
    Cambia(1, CODICE, "D1");
    Cambia(1, QTA, "4");
    ScegliFatturato("Si");
    // Changing the year to one where the number is free passes the check.
    e->m_testoAnno->SetValue("2015");
    Premi(e, OK);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(Giacenza(a), 5); // 7 - 5 + 3
    EXPECT_EQ(Giacenza(b), 8); // a removed row gives nothing back
    EXPECT_EQ(Giacenza(d), 6);
    EXPECT_EQ(Valore("SELECT group_concat(codice||'x'||quantita, ',') FROM righe_ddt ORDER BY id"),
              "A1x5.0,D1x4.0");
    EXPECT_EQ(Valore("SELECT anno||fatturato||citta_altra_dest FROM ddt WHERE id=" +
                     wxString::Format("%lld", id)),
              "2015Si");

    // Back to the year of note 4 with its number: refused.
    e = ApriDDT(id, MODO_MODIFICA);
    e->m_testoAnno->SetValue("2014");
    e->m_testoNumero->SetValue("4");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, OK);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore numero");
    EXPECT_EQ(Editore(), e);
}

// An emptied barcode cell finds the product whose barcode is empty.
TEST_F(crvPanelOperazioniDDTTest, UnCodiceBarreSvuotatoNonCercaNulla) {
    Prodotto("P1", "Perno", "", 20, 4);
    Prodotto("SF", "Sfuso", "", 20, 3);
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET codice_barre='' WHERE codice='SF'"));
    crvPanelOperazioniDDT* e = NuovoDDT();
    Premi(e, NUOVA_RIGA);
    Cambia(0, BARRE, "BP1");
    ASSERT_EQ(C(0, DESCR), "Perno");
    Cambia(0, BARRE, "");
    // A product without a barcode is in the file: the emptied cell looks nothing up.
    EXPECT_EQ(C(0, DESCR), "Perno");
    EXPECT_EQ(C(0, CODICE), "P1");
    EXPECT_EQ(e->GetRighe()[0].codice, "P1");
}

// Two rows of one product and batch each take their quantity out of stock; a later
// edit of either moves the product by that row's difference, and a removed row
// gives nothing back.
TEST_F(crvPanelOperazioniDDTTest, DueRigheDelloStessoProdottoELottoMuovonoEntrambe) {
    long long c = Cliente("Rossi");
    long long p = Prodotto("P1", "Perno", "L1", 20, 4);
    crvPanelOperazioniDDT* e = NuovoDDT();
    SceltoCliente(c, "Rossi");
    for (int r : {0, 1}) {
        Premi(e, NUOVA_RIGA);
        Cambia(r, CODICE, "P1");
        Cambia(r, QTA, r == 0 ? "3" : "5");
        EXPECT_EQ(e->GetRighe()[r].lotto, "L1");
    }
    Premi(e, OK);
    ASSERT_EQ(Editore(), nullptr) << crvTestDialoghi::Get().Ultimo().testo;
    EXPECT_EQ(Valore("SELECT group_concat(lotto||'x'||quantita, ',') FROM righe_ddt ORDER BY id"),
              "L1x3.0,L1x5.0");
    EXPECT_EQ(Giacenza(p), 12);

    long long id = crvNumeri::LeggiIntero(Valore("SELECT id FROM ddt"));
    e = ApriDDT(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    Cambia(0, QTA, "1"); // two back
    Cambia(1, QTA, "6"); // one more out
    Premi(e, OK);
    ASSERT_EQ(Editore(), nullptr) << crvTestDialoghi::Get().Ultimo().testo;
    EXPECT_EQ(Giacenza(p), 13);

    e = ApriDDT(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    Righe()->SetGridCursor(0, 0);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, ELIMINA_RIGA);
    Cambia(0, QTA, "4"); // the remaining row: two back
    Premi(e, OK);
    ASSERT_EQ(Editore(), nullptr) << crvTestDialoghi::Get().Ultimo().testo;
    EXPECT_EQ(Valore("SELECT group_concat(quantita) FROM righe_ddt"), "4.0");
    EXPECT_EQ(Giacenza(p), 15);
}

// A changed row is written back whole, each value into its own column; a refused
// update names its statement, every column by name.
TEST_F(crvPanelOperazioniDDTTest, UnaRigaCambiataRiscriveOgniColonnaAlSuoPosto) {
    long long c = Cliente("Rossi");
    Prodotto("A1", "Vite", "L1", 10, 4);
    RigaDDT a = Riga("A1", "Vite", "3", "2.5", "L1");
    a.unita_misura = "kg";
    a.iva_perc = 10;
    a.seriale_inizio = "S1";
    a.seriale_fine = "S9";
    a.peso_lordo = 1.5;
    a.tara = 0.25;
    a.peso_netto = 1.25;
    a.colli = 4;
    a.riferimento = "ord. 7";
    long long id = DDTSalvato(1, 2014, c, "01/02/2014", {a});
    const wxString colonne =
        "SELECT codice||'|'||descrizione||'|'||unita_misura||'|'||quantita||'|'||"
        "prezzo_unitario||'|'||iva_perc||'|'||seriale_inizio||'|'||seriale_fine||'|'||"
        "peso_lordo||'|'||tara||'|'||peso_netto||'|'||colli||'|'||lotto||'|'||riferimento||'|'"
        "||codice_barre||'|'||(id_ddt=" +
        wxString::Format("%lld", id) + ") FROM righe_ddt";

    crvPanelOperazioniDDT* e = ApriDDT(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    Cambia(0, QTA, "5");
    Premi(e, OK);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Valore(colonne), "A1|Vite|kg|5.0|2.5|10.0|S1|S9|1.5|0.25|1.25|4|L1|ord. 7|BA1|1");

    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER rifiuta BEFORE UPDATE ON righe_ddt BEGIN SELECT "
                            "RAISE(ABORT,'riga rifiutata'); END;"));
    e = ApriDDT(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    Cambia(0, QTA, "6");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, OK);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante l'aggiornamento della riga (UPDATE righe_ddt SET id_ddt=?,codice=?,"
              "descrizione=?,quantita=?,prezzo_unitario=?,iva_perc=?,seriale_inizio=?,"
              "seriale_fine=?,unita_misura=?,peso_lordo=?,tara=?,peso_netto=?,colli=?,lotto=?,"
              "riferimento=?,codice_barre=? WHERE (righe_ddt.id = ?);): riga rifiutata");
    EXPECT_EQ(Editore(), e);
    EXPECT_EQ(Valore(colonne), "A1|Vite|kg|5.0|2.5|10.0|S1|S9|1.5|0.25|1.25|4|L1|ord. 7|BA1|1");
}

TEST_F(crvPanelOperazioniDDTTest, UnErroreNonLasciaNullaDiParziale) {
    long long c = Cliente("Rossi");
    long long p = Prodotto("A1", "Vite", "", 10, 4);
    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER rifiuta BEFORE INSERT ON righe_ddt WHEN "
                            "NEW.codice='NO' BEGIN SELECT RAISE(ABORT,'riga rifiutata'); END;"));
    crvPanelOperazioniDDT* e = NuovoDDT();
    SceltoCliente(c, "Rossi");
    Premi(e, NUOVA_RIGA);
    Cambia(0, CODICE, "A1");
    Premi(e, NUOVA_RIGA);
    Cambia(1, CODICE, "NO");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, OK);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante il salvataggio delal riga ddt (INSERT INTO righe_ddt"));
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.EndsWith("riga rifiutata"));
    EXPECT_EQ(Editore(), e);
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(Conta("ddt"), 0);
    EXPECT_EQ(Conta("righe_ddt"), 0);
    EXPECT_EQ(Giacenza(p), 10);
    EXPECT_EQ(e->GetRighe().GetCount(), 2u);
}

TEST_F(crvPanelOperazioniDDTTest, LeCaselleDelListinoValgonoSoloConUnFiltro) {
    ProdottiAListinoEFuori(Db());
    crvPanelOperazioniDDT* e = NuovoDDT();
    VerificaCaselleSoloConFiltro(*e->m_magazzino);
}

// A stored mark is shown and comes back as it was stored when the user leaves it
// alone, whatever its case; a mark the user picks is stored as the list writes it,
// also when it differs from the stored one only in case.
TEST_F(crvPanelOperazioniDDTTest, IlFatturatoMemorizzatoRestaComeEra) {
    long long c = Cliente("Rossi");
    struct {
        const char* memorizzato;
        int selezione; // the choice it matches as shown
        const char* scelto; // nullptr: left as loaded
        const char* atteso;
    } casi[] = {{"no", wxNOT_FOUND, nullptr, "no"}, {"SI", wxNOT_FOUND, nullptr, "SI"},
                {"No", 1, nullptr, "No"},           {"Si", 0, nullptr, "Si"},
                {"no", wxNOT_FOUND, "Si", "Si"},    {"si", wxNOT_FOUND, "No", "No"},
                {"no", wxNOT_FOUND, "No", "No"},    {"SI", wxNOT_FOUND, "Si", "Si"},
                {"No", 1, "No", "No"},              {"Si", 0, "No", "No"}};
    long numero = 1;
    for (const auto& k : casi) {
        long long id = DDTSalvato(numero++, 2014, c, "02/02/2014", {}, k.memorizzato);
        for (int modo : {MODO_VISUALIZZA, MODO_MODIFICA}) {
            crvPanelOperazioniDDT* e = ApriDDT(id, modo);
            ASSERT_TRUE(e);
            wxComboBox* fatturato = e->m_sceltaFatturato;
            EXPECT_EQ(fatturato->GetValue(), k.memorizzato) << modo;
            EXPECT_EQ(fatturato->GetSelection(), k.selezione) << k.memorizzato << " " << modo;
            ASSERT_EQ(fatturato->GetCount(), 2u);
            EXPECT_EQ(fatturato->GetString(0), "Si");
            EXPECT_EQ(fatturato->GetString(1), "No");
            if (modo == MODO_VISUALIZZA) {
                Premi(e, OK);
                continue;
            }
            if (k.scelto)
                ScegliFatturato(k.scelto);
            Premi(e, OK);
            ASSERT_EQ(Editore(), nullptr) << k.memorizzato;
            EXPECT_EQ(Valore("SELECT fatturato FROM ddt WHERE id=" + wxString::Format("%lld", id)),
                      k.atteso)
                << k.memorizzato;
        }
    }
}
