/*
 * Declares a dialog that gives its caller direct access to its controls. The returned pointers
 * belong to the dialog and are valid only while it exists.
 */
#pragma once
#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxChoice;
class wxSpinCtrl;
class wxTextCtrl;

// "Appuntamento": a collaborator, a customer text and a start and end time. Both
// buttons only close it; nothing entered is kept.
class crvDialogAppuntamento : public wxDialog {
public:
    // These are the dialog's own numbers, not wxWidgets' stock wxID_OK and wxID_CANCEL, so the
    // buttons work through the event table's entries.
    enum {
        ID_CLIENTE = 1,
        ID_ORA_INIZIO = 2,
        ID_MINUTI_INIZIO = 3,
        ID_ORA_FINE = 4,
        ID_MINUTI_FINE = 5,
        ID_OK = 6,
        ID_ANNULLA = 7,
    };

    // The two arrays run in parallel: position i holds one collaborator's name and id. The choice
    // shows only the names. The parent may be null.
    crvDialogAppuntamento(wxWindow* parent, const wxArrayString& nomiCollaboratori,
                          const wxArrayString& idCollaboratori);

    wxChoice* SceltaCollaboratore() const { return m_sceltaCollaboratore; }
    wxTextCtrl* TestoCliente() const { return m_testoCliente; }
    wxSpinCtrl* OraInizio() const { return m_oraInizio; }
    wxSpinCtrl* MinutiInizio() const { return m_minutiInizio; }
    wxSpinCtrl* OraFine() const { return m_oraFine; }
    wxSpinCtrl* MinutiFine() const { return m_minutiFine; }

private:
    void Conferma(wxCommandEvent&);
    void Annulla(wxCommandEvent&);

    wxArrayString m_nomiCollaboratori;
    wxArrayString m_idCollaboratori;
    wxChoice* m_sceltaCollaboratore = nullptr;
    wxTextCtrl* m_testoCliente = nullptr;
    wxSpinCtrl* m_oraInizio = nullptr;
    wxSpinCtrl* m_minutiInizio = nullptr;
    wxSpinCtrl* m_oraFine = nullptr;
    wxSpinCtrl* m_minutiFine = nullptr;

    wxDECLARE_EVENT_TABLE();
};
