#pragma once
#include "documents/crvPanelOperazioniDocumentoRighe.h"
#include "documents/sales/RigaDDT.h"
#include "documents/sales/crvDatiStampaDDT.h"

struct crvTestataDDT;
class wxComboBox;

// The editor of one delivery note: the shared document editor with the packages
// (the rows' sum), the payment date, the transport data and the invoiced mark. Its
// dates are kept as typed; saving takes the rows out of stock.
class crvPanelOperazioniDDT : public crvPanelOperazioniDocumentoRighe<RigaDDT> {
public:
    // `visibile` false builds the editor hidden, only to print a delivery note.
    crvPanelOperazioniDDT(crvFramePrincipale* frame, int modo, crvDatabase* db,
                          const wxString& idDDT, bool clienteModificabile, wxString idCliente,
                          wxString nomeCliente, bool visibile = true);

    void StampaDocumento() override;
    crvDatiStampaDDT DatiStampa() const;

    wxString GetTrasportoMezzo() const;
    wxString GetAspettoEsteriore() const;
    wxString GetCausaleTrasporto() const;
    wxString GetPorto() const;
    wxString GetDataInizioTrasporto() const;
    wxString GetOraInizioTrasporto() const;
    wxString GetIdDDT() const { return m_idDocumento; }

    // Controls reached by the tests as a user reaches them.
    vardoTestoData* m_testoDataPagamento = nullptr;
    vardoTestoData* m_testoDataInizioTrasporto = nullptr;
    wxTextCtrl* m_testoOraInizioTrasporto = nullptr;
    wxTextCtrl* m_testoTrasportoMezzo = nullptr;
    wxTextCtrl* m_testoAspettoEsteriore = nullptr;
    wxTextCtrl* m_testoCausaleTrasporto = nullptr;
    wxTextCtrl* m_testoPorto = nullptr;
    wxComboBox* m_sceltaFatturato = nullptr;
    wxStaticText*& m_etichettaCodiceCliente = m_etichettaCodiceParte;
    wxStaticText*& m_etichettaNomeCliente = m_etichettaNomeParte;
    wxBitmapButton*& m_pulsanteCliente = m_pulsanteSceltaParte;

protected:
    void CostruisciGenerale(wxWindow* pagina, wxBoxSizer* sizer) override;
    void CaricaDocumento() override;
    void SolaLetturaDocumento() override;
    bool VerificaData() override;
    void DopoTotali(const crvTotaliDocumento& totali) override;
    bool ScriviDocumento(const wxString& numero, const wxString& anno) override;

private:
    void CaricaTestata();
    void CaricaRighe();
    void LeggiTestata(crvTestataDDT& t) const;
    // The invoiced mark as stored, also when it is neither choice (an upgraded file's "no").
    void MostraFatturato(const wxString& testo);

    // The mark as loaded (or proposed), written back as it is unless the user picks a
    // choice: a stored "no" stays "no", a picked "No" is stored "No".
    wxString m_fatturatoCaricato;
    bool m_fatturatoScelto = false;
};
