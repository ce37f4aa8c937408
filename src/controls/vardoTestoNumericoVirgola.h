#pragma once
#include <wx/textctrl.h>

// Single-line field for decimal numbers: digits, the point keys and editing keys
// get through; every other key (comma and minus included) rings the bell. The
// owner converts the text itself.
class vardoTestoNumericoVirgola : public wxTextCtrl {
public:
    vardoTestoNumericoVirgola(wxWindow* parent, wxWindowID id, const wxString& value);

private:
    void GestisciTasto(wxKeyEvent& event);
    wxDECLARE_EVENT_TABLE();
};
