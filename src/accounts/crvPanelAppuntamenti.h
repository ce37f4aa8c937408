#pragma once
#include <wx/arrstr.h>
#include <wx/panel.h>

class crvDatabase;
class crvFramePrincipale;
class vardoGrigliaSelezione;
#include <wx/calctrl.h>

// "Appuntamenti": one grid column per collaborator, a calendar and the button that
// opens the appointment dialog. It keeps no appointments and writes nothing but the
// widths of its columns.
class crvPanelAppuntamenti : public wxPanel {
public:
    enum {
        ID_CALENDARIO = 0,
        ID_NUOVO = 1,
        ID_MODIFICA = 2,
        ID_ELIMINA = 3,
        ID_ESCI = 4,
    };

    crvPanelAppuntamenti(crvFramePrincipale* frame, crvDatabase* db);
    ~crvPanelAppuntamenti() override;

    vardoGrigliaSelezione* Griglia() const { return m_griglia; }
    wxCalendarCtrl* Calendario() const { return m_calendario; }
    const wxArrayString& NomiCollaboratori() const { return m_nomiCollaboratori; }
    const wxArrayString& IdCollaboratori() const { return m_idCollaboratori; }

private:
    void NuovoAppuntamento(wxCommandEvent&);
    void ModificaAppuntamento(wxCommandEvent&) {}
    void EliminaAppuntamento(wxCommandEvent&) {}
    void Chiudi(wxCommandEvent&);

    crvFramePrincipale* m_framePrincipale;
    crvDatabase* m_db;
    wxArrayString m_nomiCollaboratori;
    wxArrayString m_idCollaboratori;
    vardoGrigliaSelezione* m_griglia = nullptr;
    wxCalendarCtrl* m_calendario = nullptr;

    wxDECLARE_EVENT_TABLE();
};
