#pragma once
#include <wx/dialog.h>

class crvDatabase;
class crvPanelOperazioniScontrini;
class wxTextCtrl;

// "Quantita prossima riga": Enter in the field hands its text to the receipt editor
// as the quantity of the next row it makes, and closes the dialog.
class crvDialogQuantitaRiga : public wxDialog {
public:
    crvDialogQuantitaRiga(wxWindow* parent, crvDatabase* db, crvPanelOperazioniScontrini* editor);

    wxTextCtrl* m_campoQuantita;

private:
    void ConfermaQuantita(wxCommandEvent&);

    crvPanelOperazioniScontrini* m_editor;

    wxDECLARE_EVENT_TABLE();
};
