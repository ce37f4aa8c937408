#pragma once
#include "documents/crvPanelOperazioniDocumentoRighe.h"
#include "documents/sales/RigaOrdineCliente.h"

class wxComboBox;

// The editor of one customer order: the shared document editor with the
// fulfilment status and date (set by hand, still changeable when the order is only
// viewed), rows found by code or barcode with a delivery date, and the totals row
// under the pages. An order moves no stock; its shipping cost is not stored.
class crvPanelOperazioniOrdiniCliente : public crvPanelOperazioniDocumentoRighe<RigaOrdineCliente> {
public:
    crvPanelOperazioniOrdiniCliente(crvFramePrincipale* frame, int modo, crvDatabase* db,
                                    const wxString& idOrdine, bool clienteModificabile,
                                    const wxString& idCliente, const wxString& nomeCliente,
                                    bool visibile = true);

    void StampaDocumento() override;

    wxComboBox* m_comboStatoOrdine = nullptr;
    vardoTestoData* m_testoDataEvasione = nullptr;

    // The customer's controls by the names this editor's tests know.
    wxStaticText*& m_etichettaIdCliente = m_etichettaCodiceParte;
    wxStaticText*& m_etichettaNomeCliente = m_etichettaNomeParte;
    wxBitmapButton*& m_pulsanteSceltaCliente = m_pulsanteSceltaParte;

protected:
    void CostruisciGenerale(wxWindow* pagina, wxBoxSizer* sizer) override;
    void CaricaDocumento() override;
    void PreparaProdotto(crvRigaDocumento& prodotto) override;
    // The fulfilment date too: it may be left empty, but one typed must be a day on
    // the calendar.
    bool VerificaData() override;
    bool ScriviDocumento(const wxString& numero, const wxString& anno) override;
};
