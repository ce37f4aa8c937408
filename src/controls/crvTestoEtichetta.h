#pragma once
#include <wx/string.h>

class wxControl;

// A label that shows a stored text (a name, a code, a description) shows it as stored:
// "Bianchi & C." is set as plain text, never read for a mnemonic, and read back the
// same. Every label that shows such a text is set and read through here.
class crvTestoEtichetta {
public:
    static void Imposta(wxControl* etichetta, const wxString& testo);
    static wxString Leggi(const wxControl* etichetta);
};
