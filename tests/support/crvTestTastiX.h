#pragma once
#include <wx/string.h>

class wxTextCtrl;
class wxTopLevelWindow;

// Keys through the X server, as a keyboard gives them (XTest): a burst of keys reaches
// the program together, before it has handled any of them.
namespace crvTest {

// Holds the X server's keyboard for a window while it lives (XSetInputFocus, then an
// active grab of the keyboard; no window manager needs to run): the keys of the X server
// then go to that window only, whatever the other programs on the same server (tests run
// side by side) do with their windows, and another holder waits for it.
class TastieraX {
public:
    explicit TastieraX(wxTopLevelWindow* finestra);
    ~TastieraX();
    TastieraX(const TastieraX&) = delete;
    TastieraX& operator=(const TastieraX&) = delete;

    // The keyboard was taken (within two minutes) and the window is active.
    bool Presa() const { return m_presa; }

private:
    bool m_presa = false;
    void* m_posto = nullptr; // the toolkit's seat, while it holds the keyboard
};

// The Right arrow key in a burst.
const wchar_t DESTRA = L'\u2192';

// Presses and releases the keys of `tasti` one after the other as one burst: nothing
// of the program runs between them. Digits, small letters, ',', '.', '-', '/', '\t' (Tab),
// '\r' (Enter), '\b' (Backspace), DESTRA (Right), and Ctrl+A ('\x01'), Ctrl+V ('\x16')
// with the Control key held around the letter.
void Raffica(const wxString& tasti);

// A turn of the event loop: what the X server has sent so far is handled, then the
// pending events and idle handlers.
void GiroDelCiclo();

// Waits, turning the loop, until the field shows `atteso` (ten seconds at most); returns
// the text it shows then.
wxString TestoQuando(wxTextCtrl* campo, const wxString& atteso);

} // namespace crvTest
