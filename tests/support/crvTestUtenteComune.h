#pragma once
#include <wx/string.h>

// While alive, the test runs as an ordinary user (nobody) when it was started as root,
// so that file permissions hold; the real and effective ids both change so access()
// agrees with open(). Without root nothing changes.
class crvTestUtenteComune {
public:
    crvTestUtenteComune();
    ~crvTestUtenteComune();
    crvTestUtenteComune(const crvTestUtenteComune&) = delete;
    crvTestUtenteComune& operator=(const crvTestUtenteComune&) = delete;

    // Lets the ordinary user reach files inside `cartella` (the test folders are 0700).
    static void ApriCartella(const wxString& cartella);

private:
    bool m_cambiato = false;
};
