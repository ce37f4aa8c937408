/*
 * Opens, creates and stores sales for the tests of the sale screens. The screens are reached by
 * pressing buttons in the main window, while VenditaSalvata builds header, rows, expenses and
 * payments in memory and hands them to the save code in one call. Rows are described with the
 * invoice type and converted on the way, so the row helpers of invoice tests can be used here too.
 * ScegliCliente covers the detour from the editor to the customer panel and back.
 */
#include "documents/sales/crvTestVendite.h"
#include "app/crvPanelPrincipale.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/sales/crvSalvataggioVendita.h"
#include "registries/crvPanelClienti.h"
#include "support/crvTestEventi.h"

crvPanelVendite* crvTestVendite::ApriListaVendite() {
    Premi(m_frame->m_panelPrincipale, crvPanelPrincipale::ID_VENDITE);
    return ListaVendite();
}

RigaVendita crvTestVendite::RigaVenditaDa(const RigaFattura& r) {
    RigaVendita v;
    // The assignment goes through the shared base, so what RigaVendita adds beyond
    // crvRigaDocumento keeps its initial value.
    static_cast<crvRigaDocumento&>(v) = r;
    return v;
}

// Amounts are given as typed text and parsed like user input. The amount due and the amount paid
// are independent, so a part payment is, say, "100" with "40" paid. The row is marked new, as one
// just added in the editor.
RigaPagamentoVendita crvTestVendite::Pagamento(const wxString& data, const wxString& importo,
                                               const wxString& saldato,
                                               const wxString& dataSaldo) {
    RigaPagamentoVendita p;
    p.data = data;
    p.modalita = "Contanti";
    p.importo = crvNumero::Digitato(importo);
    p.importo_saldato = crvNumero::Digitato(saldato);
    p.data_saldo = dataSaldo;
    p.stato = RIGA_NUOVA;
    return p;
}

long long crvTestVendite::VenditaSalvata(long numero, long anno, long long cliente,
                                         const std::vector<RigaFattura>& righe,
                                         const std::vector<RigaFattura>& spese,
                                         const std::vector<RigaPagamentoVendita>& pagamenti,
                                         const wxString& totale, const wxString& saldato) {
    crvTestataVendita t;
    t.numero = wxString::Format("%ld", numero);
    t.anno = wxString::Format("%ld", anno);
    t.idCliente = wxString::Format("%lld", cliente);
    t.dataIso = wxString::Format("%ld-03-07", anno);
    t.speseSpedizione = 0;
    t.imponibile = t.ricavi = 0;
    // Total and paid amount are taken from the caller; neither is derived from rows or payments,
    // and the taxable amount and revenue stay 0. A test can so store a sale whose figures do not
    // match its rows.
    t.totale = crvNumeri::LeggiReale(totale);
    t.importoSaldato = crvNumeri::LeggiReale(saldato);
    t.colli = "0";
    t.idAgente = "0";
    // Goods and expenses have the same row type but go to the save in separate arrays, so their
    // order in the call matters: swapping them would still compile.
    arrayRigheVendite r, s;
    for (const RigaFattura& f : righe)
        r.Add(RigaVenditaDa(f));
    for (const RigaFattura& f : spese)
        s.Add(RigaVenditaDa(f));
    arrayRighePagamentiVendite p;
    for (const RigaPagamentoVendita& x : pagamenti)
        p.Add(x);
    // The id starts as "-1" and is read back after the save, which is what the method returns.
    wxString id = "-1";
    EXPECT_TRUE(crvSalvataggioVendita::Salva(Db(), t, id, r, s, p));
    return crvNumeri::LeggiIntero(id);
}

wxString crvTestVendite::NumeriVendite() {
    wxString s;
    // The blank goes before each row but the first, so numbers 5 and 4 read "5 4" with nothing
    // trailing.
    for (int r = 0; r < ListaVendite()->Griglia()->GetNumberRows(); ++r)
        s += (r ? " " : "") + ListaVendite()->Griglia()->GetCellValue(r, 0);
    return s;
}

crvPanelOperazioniVendite* crvTestVendite::NuovaVendita() {
    if (!ListaVendite())
        ApriListaVendite();
    Premi(ListaVendite(), crvPanelVendite::ID_NUOVO);
    return EditoreVendita();
}

crvPanelOperazioniVendite* crvTestVendite::ApriVendita(long long id, int modo) {
    if (!ListaVendite())
        ApriListaVendite();
    // The list must have answered the change of date before its rows are counted, hence the run of
    // events.
    ListaVendite()->m_testoDataInizio->SetValue("");
    crvTest::SvuotaEventi();
    wxString testo = wxString::Format("%lld", id);
    for (int r = 0; r < ListaVendite()->Griglia()->GetNumberRows(); ++r) {
        crvTest::SelezionaRiga(ListaVendite()->Griglia(), r);
        // The search stops at the first match and leaves that row selected for the button pressed
        // next.
        if (ListaVendite()->IdSelezionato() == testo) {
            Premi(ListaVendite(), modo == MODO_MODIFICA ? crvPanelVendite::ID_MODIFICA
                                                        : crvPanelVendite::ID_VISUALIZZA);
            return EditoreVendita();
        }
    }
    ADD_FAILURE() << "sale " << id << " not in the list";
    return nullptr;
}

void crvTestVendite::ScegliCliente(crvPanelOperazioniVendite* e, int riga) {
    Premi(e->m_pulsanteCliente);
    // Read after the press, since the customer panel is the one that press is expected to open.
    crvPanelClienti* scelta = m_frame->m_panelClienti;
    ASSERT_TRUE(scelta);
    // `riga` is a position in the grid as currently sorted, not a customer id.
    crvTest::SelezionaRiga(scelta->Griglia(), riga);
    Premi(scelta, 17); // Seleziona
    // Confirms that the choice led back to the same editor; a test that went on with another panel
    // showing would fail in less clear ways.
    ASSERT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(e));
}
