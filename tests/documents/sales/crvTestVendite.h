#pragma once
#include "documents/sales/RigaPagamentoVendita.h"
#include "documents/sales/RigaVendita.h"
#include "documents/sales/crvPanelOperazioniVendite.h"
#include "documents/sales/crvPanelVendite.h"
#include "documents/sales/crvTestFatture.h"

// The pro-forma sale screens on the document database, reached from the home panel's
// "Prefattura" button.
class crvTestVendite : public crvTestFatture {
protected:
    crvPanelVendite* ListaVendite() { return m_frame->m_panelVendite; }
    crvPanelVendite* ApriListaVendite();
    crvPanelOperazioniVendite* EditoreVendita() { return m_frame->m_panelOperazioniVendite; }
    // "Nuova" in the sale list (opened from the home panel when it is not shown).
    crvPanelOperazioniVendite* NuovaVendita();
    // A stored sale opened from the list in MODO_MODIFICA or MODO_VISUALIZZA (the
    // list shows every year).
    crvPanelOperazioniVendite* ApriVendita(long long id, int modo);
    // The customer chosen in the customer list, row `riga` (ordered by name).
    void ScegliCliente(crvPanelOperazioniVendite* e, int riga);
    // A whole sale stored as the save stores it, dated 7 March of its year; returns
    // its id.
    long long VenditaSalvata(long numero, long anno, long long cliente,
                             const std::vector<RigaFattura>& righe,
                             const std::vector<RigaFattura>& spese = {},
                             const std::vector<RigaPagamentoVendita>& pagamenti = {},
                             const wxString& totale = "0", const wxString& saldato = "0");
    static RigaVendita RigaVenditaDa(const RigaFattura& r);
    static RigaPagamentoVendita Pagamento(const wxString& data, const wxString& importo,
                                          const wxString& saldato, const wxString& dataSaldo);
    // Column 0 of every grid row of the sale list, blank separated.
    wxString NumeriVendite();
};
