#pragma once
#include <wx/string.h>

class wxTextCtrl;
class wxTopLevelWindow;

// Keys through the X server, as a keyboard gives them (XTest): a burst of keys reaches
// the program together, before it has handled any of them.
namespace crvTest {

// Gives the window the keyboard of the X server (no window manager needs to run) and
// waits until the toolkit has taken it. False when it did not within ten seconds.
bool TastieraAllaFinestra(wxTopLevelWindow* finestra);

// Presses and releases the keys of `tasti` one after the other as one burst: nothing
// of the program runs between them. Digits, ',', '.', '-', '\t' (Tab) and '\r' (Enter).
void Raffica(const wxString& tasti);

// A turn of the event loop: what the X server has sent so far is handled, then the
// pending events and idle handlers.
void GiroDelCiclo();

// Waits, turning the loop, until the field shows `atteso` (ten seconds at most); returns
// the text it shows then.
wxString TestoQuando(wxTextCtrl* campo, const wxString& atteso);

} // namespace crvTest
