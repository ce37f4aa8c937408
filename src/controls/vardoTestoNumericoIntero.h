#pragma once
#include "controls/vardoTestoNumerico.h"

// Single-line field for whole numbers: only digits and editing keys get through;
// every other key rings the bell. The owner converts the text itself.
class vardoTestoNumericoIntero : public vardoTestoNumerico {
public:
    vardoTestoNumericoIntero(wxWindow* parent, wxWindowID id, const wxString& value)
        : vardoTestoNumerico(parent, id, value, false) {}
};
