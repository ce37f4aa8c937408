#pragma once
#include "documents/crvModelloRighe.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "documents/sales/RigaNotaVendita.h"

// The editor of one sales note, on the shared document editor with a screen of its
// own (one page, no warehouse search): number within the year, customer, date as
// typed, rows with serial numbers entered through the row dialog, additional text,
// shipping, payment terms and the total without VAT. It never marks the main window
// as changed: closing asks nothing.
class crvPanelOperazioniNoteVendita : public crvPanelOperazioniDocumento {
public:
    crvPanelOperazioniNoteVendita(crvFramePrincipale* frame, int modo, crvDatabase* db,
                                  const wxString& id, bool clienteModificabile,
                                  const wxString& codiceCliente, const wxString& nomeCliente);

    // Row entry: a copy goes in, then grid and totals follow.
    void InserisciRiga(const RigaNotaVendita& riga);
    void SostituisciRiga(size_t indice, const RigaNotaVendita& riga);

    // Prints the note through the print dialog, saved or not.
    void StampaDocumento() override;

    // What the printout reads (the rest comes from the base).
    const arrayRigheNoteVendita& GetRighe() const { return m_righe; }
    // The rows' sum without shipping.
    double GetImponibile() const;

    // Controls reached by the tests as a user reaches them, by this editor's names.
    wxStaticText*& m_etichettaCodiceCliente = m_etichettaCodiceParte;
    wxStaticText*& m_etichettaNomeCliente = m_etichettaNomeParte;
    wxBitmapButton*& m_pulsanteSceltaCliente = m_pulsanteSceltaParte;
    wxBitmapButton*& m_pulsanteOK = m_pulsanteSalva;
    wxGrid*& m_griglia = m_grigliaRighe;
    wxBitmapButton* m_pulsanteModificaRiga = nullptr;

    // The control ids of the note's own events, in this order from 0.
    enum {
        ID_SPESE,
        ID_DATA,
        ID_OK,
        ID_ANNULLA,
        ID_STAMPA,
        ID_SCELTA_CLIENTE,
        ID_NUOVA_RIGA,
        ID_MODIFICA_RIGA,
        ID_ELIMINA_RIGA
    };

protected:
    bool CostruisciSchermo(wxBoxSizer* principale, bool parteModificabile) override;
    void CostruisciGenerale(wxWindow*, wxBoxSizer*) override {}
    void CaricaDocumento() override;
    void SolaLetturaDocumento() override;
    bool VerificaData() override;
    void CalcolaTotali() override;
    bool ScriviDocumento(const wxString& numero, const wxString& anno) override;
    void Chiudi() override;
    void ApriSceltaParte() override;
    std::vector<crvRigaDocumento> RigheStampa() const override { return {}; }

private:
    void CaricaTestata();
    void CaricaRighe();
    void AggiornaGrigliaRighe();
    // Nuova riga and Modifica riga: the row dialog on an empty row or on the
    // selected one.
    void AggiungiRiga();
    void ModificaRiga();
    void EliminaRiga();

    arrayRigheNoteVendita m_righe;
    crvModelloInsiemeRighe<RigaNotaVendita> m_modelloRighe;
    double m_totaleRighe = 0;
};
