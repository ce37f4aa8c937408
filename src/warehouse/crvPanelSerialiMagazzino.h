#pragma once
#include <wx/panel.h>

class crvDatabase;
class crvFramePrincipale;
class vardoGrigliaSelezione;

// "Seriali": the serial-number ranges of one product (first and last serial, one row
// of dettagli_magazzino each). Every change is written at once.
class crvPanelSerialiMagazzino : public wxPanel {
public:
    enum { ID_NUOVO = 0, ID_MODIFICA = 1, ID_ELIMINA = 2, ID_AGGIORNA = 3, ID_ESCI = 4 };

    crvPanelSerialiMagazzino(crvFramePrincipale* frame, crvDatabase* db,
                             const wxString& idProdotto);
    ~crvPanelSerialiMagazzino() override;

    void Aggiorna();

    vardoGrigliaSelezione* Griglia() const { return m_griglia; }
    const wxString& IdProdotto() const { return m_idProdotto; }

private:
    void OnAggiorna(wxCommandEvent&) { Aggiorna(); }
    void NuovoSeriale(wxCommandEvent&);
    void ModificaSeriale(wxCommandEvent&);
    void EliminaSeriale(wxCommandEvent&);
    void Chiudi(wxCommandEvent&);

    crvFramePrincipale* m_framePrincipale;
    crvDatabase* m_db;
    wxString m_idProdotto;
    vardoGrigliaSelezione* m_griglia = nullptr;
    int m_ultimaRiga = -1;
    wxWindow* m_pulsanteModifica = nullptr;
    wxWindow* m_pulsanteElimina = nullptr;

    wxDECLARE_EVENT_TABLE();
};
