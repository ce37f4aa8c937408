#pragma once
#include "common/crvPanelLista.h"

class crvDestinatarioFornitore;

// The supplier list; also the supplier chooser of the product editor and of the
// supplier document editors, in their MODO_SCELTA_* mode, handing the chosen
// supplier to `destinatario`.
class crvPanelFornitori : public crvPanelLista {
public:
    crvPanelFornitori(crvFramePrincipale* frame, crvDatabase* db, int modo,
                      crvDestinatarioFornitore* destinatario = nullptr);

    static bool IsModoSceltaFornitore(int modo);

protected:
    bool IsModoScelta() const override { return IsModoSceltaFornitore(m_modo); }
    void ConsegnaScelta(const wxString& id, const wxString& nome) override;
    void Ritorna() override;

private:
    void ApriEditore(int modo, long id) override;
    void Elimina(wxCommandEvent&);

    crvDestinatarioFornitore* m_destinatario;

    wxDECLARE_EVENT_TABLE();
};
