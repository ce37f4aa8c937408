#pragma once
#include <wx/string.h>

class wxControl;

// A label that shows a stored text (a name, a code, a description) shows it as stored:
// "Bianchi & C." is set as plain text, never read for a mnemonic, and read back the
// same. Every label that shows such a text is set and read through here, and so is
// every label whose text changes once its screen is laid out (a total, a price): it
// keeps the place its layout gives it, where the toolkit alone would shrink it to its
// new text from its left edge.
class crvTestoEtichetta {
public:
    static void Imposta(wxControl* etichetta, const wxString& testo);
    static wxString Leggi(const wxControl* etichetta);
};
