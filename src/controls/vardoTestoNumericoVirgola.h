#pragma once
#include "controls/vardoTestoNumerico.h"

// Single-line field for decimal numbers: digits, the decimal keys and editing keys
// get through, a comma or the keypad's decimal key as a point; every other key
// (minus included) rings the bell. The owner converts the text itself.
class vardoTestoNumericoVirgola : public vardoTestoNumerico {
public:
    vardoTestoNumericoVirgola(wxWindow* parent, wxWindowID id, const wxString& value)
        : vardoTestoNumerico(parent, id, value, true) {}
};
