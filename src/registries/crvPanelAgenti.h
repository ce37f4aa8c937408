#pragma once
#include "common/crvModi.h"
#include "common/crvPanelLista.h"

class crvPanelOperazioniFatture;

// The agent list; also the agent chooser of the invoice editor (MODO_SCELTA_FATTURE),
// handing the chosen agent to that editor. From any mode it opens the commissions of
// the agent in the cursor row.
class crvPanelAgenti : public crvPanelLista {
public:
    crvPanelAgenti(crvFramePrincipale* frame, crvDatabase* db, int modo,
                   crvPanelOperazioniFatture* panelOperazioniFatture);

protected:
    void ComponiFiltri(crvComposizioneQuery& query) override;
    bool IsModoScelta() const override { return m_modo == MODO_SCELTA_FATTURE; }
    void ConsegnaScelta(const wxString& id, const wxString& nome) override;
    void Ritorna() override;

private:
    void ApriEditore(int modo, long id) override;
    void ApriProvvigioni(wxCommandEvent&);
    void Elimina(wxCommandEvent&);

    crvPanelOperazioniFatture* m_panelOperazioniFatture;

    wxDECLARE_EVENT_TABLE();
};
