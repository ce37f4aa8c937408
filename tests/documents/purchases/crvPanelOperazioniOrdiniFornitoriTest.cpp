#include "documents/purchases/crvTestUscite.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/crvTestRicercaMagazzino.h"
#include "documents/purchases/crvPanelOperazioniOrdiniFornitori.h"
#include "documents/purchases/crvPrintoutOrdiniFornitori.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include "support/crvTestStampa.h"
#include <wx/bmpbuttn.h>
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
enum { NESSUNA, CODICE, DESCR, QTA, IVA, PREZZO, TOT, IVATO, CONSEGNA };
const int NUOVO = 4, MODIFICA = 5, STAMPA = 9;
long AnnoCorrente() {
    return wxDateTime::Now().GetYear();
}
} // namespace

class crvPanelOperazioniOrdiniFornitoriTest : public crvTestUscite {
protected:
    crvPanelOperazioniOrdiniFornitori* Editore() { return m_frame->m_panelOperazioniOrdiniFornitori; }
    wxGrid* Righe() { return Editore()->m_grigliaRighe; }
    wxString C(int r, int c) { return Righe()->GetCellValue(r, c); }
    void Cella(int r, int c, const wxString& v) { Cambia(Righe(), r, c, v); }
    crvPanelOperazioniOrdiniFornitori* Nuovo() {
        if (!ListaOrdini())
            ApriListaOrdini();
        Premi(ListaOrdini(), NUOVO);
        return Editore();
    }
};

TEST_F(crvPanelOperazioniOrdiniFornitoriTest, DallaHomeAllaStampaPassandoPerIlFornitore) {
    long long f = Fornitore("Bianchi");
    OrdineSalvato(41, AnnoCorrente(), f, "2024-01-01", {});
    Prodotto("VT10", "Vite 10", "", 3, 5); // purchase cost 2.5, VAT 22
    crvPanelOperazioniOrdiniFornitori* e = Nuovo();
    ASSERT_TRUE(e);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(e));
    EXPECT_EQ(e->m_titolo->GetLabel(), "Nuovo ordine");
    EXPECT_EQ(e->m_testoNumero->GetValue(), "42");
    EXPECT_EQ(e->m_testoAnno->GetValue(), wxString::Format("%ld", AnnoCorrente()));
    EXPECT_EQ(e->m_testoData->GetValue(), wxDateTime::Now().Format("%d/%m/%Y"));
    EXPECT_EQ(e->m_etichettaCodiceParte->GetLabel(), "-1");
    EXPECT_EQ(e->m_etichettaNomeParte->GetLabel(), "Fornitore ancora non selezionato");
    EXPECT_TRUE(m_frame->m_modificato);
    ASSERT_EQ(Righe()->GetNumberCols(), 9);
    EXPECT_EQ(Righe()->GetColLabelValue(CONSEGNA), "Data consegna");
    EXPECT_EQ(e->m_magazzino->Griglia()->GetNumberRows(), 1);

    // Saving without a supplier is refused before anything is written.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore fornitore");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Bisogna selezionare il fornitore per poter proseguire");
    EXPECT_EQ(Editore(), e);
    EXPECT_EQ(Conta("ordini_fornitori"), 1);

    ScegliFornitore(e->m_pulsanteSceltaParte, "Bianchi");
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(e));
    EXPECT_EQ(e->m_etichettaCodiceParte->GetLabel(), wxString::Format("%lld", f));
    EXPECT_EQ(e->m_etichettaNomeParte->GetLabel(), "Bianchi");

    Premi(e->m_pulsanteNuovaRiga);
    EXPECT_EQ(C(0, IVA), "20");
    Cella(0, CODICE, "VT10");
    EXPECT_EQ(C(0, DESCR), "Vite 10");
    EXPECT_EQ(C(0, PREZZO), "2.5000");
    EXPECT_EQ(C(0, IVA), "22");
    EXPECT_EQ(e->m_magazzino->m_testoFiltroCodice->GetValue(), "VT10");
    // No stock warning in an order.
    Cella(0, QTA, "10");
    EXPECT_EQ(C(0, TOT), "25.0000");
    Cella(0, CONSEGNA, "fine mese");
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "25.00");
    EXPECT_EQ(e->m_etichettaIva->GetLabel(), "5.50");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "30.50");
    e->m_testoAggiuntivo->SetValue("urgente, dell'ultimo");
    e->m_testoModalitaPagamento->SetValue("RB 60");

    crvPrintoutOrdiniFornitori printout("Printout Ordine fornitore", e->DatiStampa(),
                                        m_dbFinestra);
    crvPaginaStampata pagina = crvTestStampa(printout).Pagina(1);
    EXPECT_TRUE(pagina.Contiene("Ordine N.42/" + e->m_testoAnno->GetValue())) << pagina.Elenco();
    EXPECT_TRUE(pagina.Contiene("Fornitore") && pagina.Contiene("Bianchi") &&
                pagina.Contiene("Torino") && pagina.Contiene("IT0999"));
    EXPECT_FALSE(pagina.Contiene("Cliente"));
    EXPECT_TRUE(pagina.Contiene("ORDINE") && pagina.TrovaInizio("Vite 10") &&
                pagina.Contiene("2.5000") && pagina.Contiene("30.50"));

    Premi(e->m_pulsanteSalva);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(ListaOrdini()));
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_EQ(Valore("SELECT numero||'/'||anno||' '||id_fornitore||' '||testo_aggiuntivo||' '||"
                     "modalita_pagamento FROM ordini_fornitori WHERE numero=42"),
              wxString::Format("42/%ld %lld urgente, dell'ultimo RB 60", AnnoCorrente(), f));
    EXPECT_EQ(Valore("SELECT codice||' '||quantita||' '||prezzo_unitario||' '||iva_perc||' '||"
                     "data_consegna FROM righe_ordini_fornitori"),
              "VT10 10.0 2.5 22.0 fine mese");
    EXPECT_EQ(Valore("SELECT quantita_posseduta FROM magazzino"), "3.0");
    EXPECT_EQ(Colonna(ListaOrdini()->Griglia(), 1), "42 41");

    // Printing from the list goes through an editor that is never shown.
    crvTest::SelezionaRiga(ListaOrdini()->Griglia(), 0);
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(ListaOrdini(), STAMPA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Stampa");
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(ListaOrdini()));
}

// The cell's text is the whole code: a pattern or a part finds nothing, the whole code
// in other letters finds its product, and an emptied cell is a code like any other:
// it finds the product whose code is empty, and with none the row keeps what it holds.
TEST_F(crvPanelOperazioniOrdiniFornitoriTest, CodiciEsattiEUnCodiceSvuotatoNonCercaNulla) {
    Prodotto("VT10", "Vite 10", "", 3, 5);
    Prodotto("VT1", "Vite 1", "", 3, 4);
    crvPanelOperazioniOrdiniFornitori* e = Nuovo();
    Premi(e->m_pulsanteNuovaRiga);
    Cella(0, DESCR, "Descritta a mano");
    for (const char* codice : {"VT%", "VT_0", "VT", "vt1%", ""}) {
        Cella(0, CODICE, codice);
        EXPECT_EQ(C(0, DESCR), "Descritta a mano") << codice;
    }
    Cella(0, CODICE, "vt10");
    EXPECT_EQ(C(0, DESCR), "Vite 10");
    EXPECT_EQ(C(0, PREZZO), "2.5000");
    Cella(0, CODICE, "VT1");
    EXPECT_EQ(C(0, DESCR), "Vite 1");
    EXPECT_EQ(C(0, PREZZO), "2.0000");
    Cella(0, CODICE, "");
    EXPECT_EQ(C(0, DESCR), "Vite 1") << "no product without a code: nothing changes";

    Prodotto("", "Senza codice", "", 3, 8);
    Cella(0, CODICE, "VT1");
    Cella(0, QTA, "5");
    Cella(0, CODICE, "");
    // An emptied code looks nothing up, even with a product without a code in the file.
    EXPECT_EQ(C(0, DESCR), "Vite 1");
    EXPECT_EQ(C(0, CODICE), "");
    EXPECT_EQ(C(0, QTA), "5");
    EXPECT_EQ(C(0, PREZZO), "2.0000");
    EXPECT_EQ(e->GetRighe()[0].descrizione, "Vite 1");
    EXPECT_EQ(e->m_magazzino->m_testoFiltroCodice->GetValue(), "");
}

// The shipping cost is typed like any amount: every keystroke marks the order changed
// and moves the totals, and the printout prints it. The file keeps none for an order,
// so the stored order opens again without it.
TEST_F(crvPanelOperazioniOrdiniFornitoriTest, SpeseDiSpedizioneSiDigitanoContanoESiStampano) {
    long long f = Fornitore("Bianchi");
    RigaOrdineFornitore r;
    r.codice = "A";
    r.descrizione = "Articolo";
    r.quantita = 2;
    r.prezzo_unitario = 50;
    r.iva_perc = 22;
    r.stato = RIGA_NUOVA;
    long long id = OrdineSalvato(1, 2024, f, "2024-02-03", {r});

    // A new order starts at 0.00, ready to be typed over.
    crvPanelOperazioniOrdiniFornitori* nuovo = Nuovo();
    EXPECT_EQ(nuovo->m_testoSpeseSpedizione->GetValue(), "0.00");
    EXPECT_TRUE(nuovo->m_testoSpeseSpedizione->IsEnabled() &&
                nuovo->m_testoSpeseSpedizione->IsEditable());
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(nuovo->m_pulsanteAnnulla);
    crvTest::SvuotaEventi();

    Premi(ListaOrdini(), MODIFICA);
    crvPanelOperazioniOrdiniFornitori* e = Editore();
    ASSERT_TRUE(e);
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Modifica ordine");
    EXPECT_EQ(e->m_testoData->GetValue(), "03/02/2024");
    EXPECT_EQ(e->GetRighe()[0].totale.Valore(), 100);
    // Not stored: a stored order shows the field empty and totals without it.
    EXPECT_EQ(e->m_testoSpeseSpedizione->GetValue(), "");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "122.00");

    crvTest::Digita(e->m_testoSpeseSpedizione, "1");
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "123.00");
    crvTest::Digita(e->m_testoSpeseSpedizione, "0");
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "100.00");
    EXPECT_EQ(e->m_etichettaIva->GetLabel(), "22.00");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "132.00");
    // What the printout reads: the cost to the cent.
    EXPECT_EQ(crvNumeri::Formatta2f(e->GetSpeseSpedizione()), "10.00");
    m_frame->m_modificato = false;
    crvTest::PremiTasto(e->m_testoSpeseSpedizione, WXK_BACK);
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "123.00");
    crvTest::Digita(e->m_testoSpeseSpedizione, "0,5");
    EXPECT_EQ(crvNumeri::Formatta2f(e->GetSpeseSpedizione()), "10.50");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "132.50");

    // Printed as typed, beside its label, with the total that holds it.
    crvPrintoutOrdiniFornitori printout("Printout Ordine fornitore", e->DatiStampa(),
                                        m_dbFinestra);
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, Percorso("ordine.pdf"));
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
    EXPECT_TRUE(pagine[0].Contiene("Spese di spedizione 10.50")) << pagine[0].Testo();
    EXPECT_TRUE(pagine[0].Contiene("TOTALE 132.50")) << pagine[0].Testo();

    // Saved and opened again: the order as it was, the shipping gone.
    Premi(e->m_pulsanteSalva);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Valore("SELECT count(*) FROM righe_ordini_fornitori"), "1");
    Premi(ListaOrdini(), MODIFICA);
    e = Editore();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_testoSpeseSpedizione->GetValue(), "");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "122.00");
    Premi(e->m_pulsanteSalva);
    crvTest::SvuotaEventi();

    // The editor the list builds to print is hidden and leaves the warehouse grid empty.
    auto* nascosto = new crvPanelOperazioniOrdiniFornitori(
        m_frame, MODO_VISUALIZZA, m_dbFinestra, wxString::Format("%lld", id), false, "", "",
        false);
    EXPECT_FALSE(nascosto->IsShown());
    EXPECT_EQ(nascosto->m_magazzino->Griglia()->GetNumberRows(), 0);
    EXPECT_EQ(nascosto->GetSpeseSpedizione(), 0);
    EXPECT_EQ(crvNumeri::Formatta2f(nascosto->GetTotale()), "122.00");
    EXPECT_FALSE(nascosto->m_testoSpeseSpedizione->IsEditable());
    // Its printout shows the empty shipping as 0.00, not the amount above it.
    {
        crvPrintoutOrdiniFornitori vista("Printout Ordine fornitore", nascosto->DatiStampa(),
                                         m_dbFinestra);
        crvPaginaStampata p = crvTestStampa(vista).Pagina(1);
        // The shipping band of the totals box lies from y 618 to 631.
        bool zero = false;
        for (const crvTestoStampato* t : p.TrovaTutti("0.00"))
            zero = zero || (t->y >= 618 && t->y < 631 && t->x > 470);
        EXPECT_TRUE(zero) << p.Elenco();
    }
    nascosto->Destroy();
    crvTest::SvuotaEventi();
}

// The order's search has no barcode: four filters from control 6, the boxes 10 and
// 11, the grid 12 of seven columns, the first without a heading, the last the
// average cost.
TEST_F(crvPanelOperazioniOrdiniFornitoriTest, RicercaMagazzinoSenzaCodiceBarre) {
    ProdottiDaFiltrare(Db());
    crvPanelOperazioniOrdiniFornitori* e = Nuovo();
    ASSERT_TRUE(e);
    VerificaRicercaSenzaCodiceBarre(
        e, *e->m_magazzino, 6, 12,
        {"", "Codice", "Descrizione", "Quantita'", "Iva%", "Prezzo d'acquisto", "Costo medio"});
    vardoGrigliaSelezione* g = e->m_magazzino->Griglia();
    ASSERT_EQ(g->GetNumberRows(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(g->GetCellValue(r, 0), "");
}
