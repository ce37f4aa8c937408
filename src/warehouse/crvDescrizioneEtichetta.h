#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

class wxDC;

// A price label's description in the lines its label has for it: wrapped at larghezza
// in the context's font while it takes no more than massimo lines, else in the largest
// smaller copy of that font that holds it so, down to crvDisegnoStampa::RIDUZIONE_MINIMA
// of its size. Only a text that needs more lines even then is cut: its first massimo
// lines, the last ending in crvDisegnoStampa::SEGUE. The font the lines were wrapped in
// is left selected, to draw them in; the lines keep the wrap's closing blank.
class crvDescrizioneEtichetta {
public:
    static wxArrayString Righe(wxDC& dc, const wxString& testo, int larghezza, size_t massimo);
};
