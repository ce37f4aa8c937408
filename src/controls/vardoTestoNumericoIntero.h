#pragma once
#include <wx/textctrl.h>

// Single-line field for whole numbers: only digits and editing keys get through;
// every other key rings the bell. The owner converts the text itself.
class vardoTestoNumericoIntero : public wxTextCtrl {
public:
    vardoTestoNumericoIntero(wxWindow* parent, wxWindowID id, const wxString& value);

private:
    void GestisciTasto(wxKeyEvent& event);
    wxDECLARE_EVENT_TABLE();
};
