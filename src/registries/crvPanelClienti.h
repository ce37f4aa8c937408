#pragma once
#include "common/crvPanelLista.h"

class crvDestinatarioCliente;

// The customer list; also the customer chooser of the sales document editors, in
// their MODO_SCELTA_* mode, handing the chosen customer to `destinatario`.
class crvPanelClienti : public crvPanelLista {
public:
    crvPanelClienti(crvFramePrincipale* frame, crvDatabase* db, int modo,
                    crvDestinatarioCliente* destinatario = nullptr);

    // Extra texts of row r, printed on its address label.
    wxString CampoAggiuntivoTesto2(int riga) const;
    wxString CampoAggiuntivoTesto3(int riga) const;

    static bool IsModoSceltaCliente(int modo);

    // The sales notes of the customer on the current row; no button calls it.
    void ApriNoteVendita();

protected:
    crvComposizioneQuery Query() override;
    bool IsModoScelta() const override { return IsModoSceltaCliente(m_modo); }
    void ConsegnaScelta(const wxString& id, const wxString& nome) override;
    void Ritorna() override;

private:
    void ApriEditore(int modo, long id) override;
    void Elimina(wxCommandEvent&);
    void ApriEstrattoConto(wxCommandEvent&);
    void ApriFatture(wxCommandEvent&);
    void StampaLista(wxCommandEvent&);
    void StampaEtichette(wxCommandEvent&);

    crvDestinatarioCliente* m_destinatario;

    wxDECLARE_EVENT_TABLE();
};
