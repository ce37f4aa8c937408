#pragma once
#include <wx/bmpbuttn.h>

// A borderless picture button of the given kind (0-74 but 2): the kind's key at
// rest and its pressed key while held down, on the parent's background colour.
// The caller binds its wxEVT_BUTTON handler to 'id' and places the button.
wxBitmapButton* CreaPulsanteImmagine(wxWindow* parent, wxWindowID id, int tipo);

// Names of the built-in pictures of a kind; false for a kind without pictures.
bool NomiImmaginiPulsante(int tipo, wxString& normale, wxString& premuto);
