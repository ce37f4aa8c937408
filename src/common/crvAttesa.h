#pragma once
#include <wx/string.h>
#include <chrono>
#include <memory>

class wxProgressDialog;

// A wait of the main thread on a device or a server (the register's serial line, the
// catalogue's FTP server). While it lasts the window keeps being drawn and takes no
// input; once it has lasted a moment (a device's own pauses: a little longer) a box
// names what the program waits for, until the object goes. A peer silent for Limite() has failed: the callers bound each wait
// by it.
class crvAttesa {
public:
    using Orologio = std::chrono::steady_clock;

    crvAttesa(const wxString& titolo, const wxString& testo);
    ~crvAttesa();
    crvAttesa(const crvAttesa&) = delete;
    crvAttesa& operator=(const crvAttesa&) = delete;

    // What is waited for now; the box, once shown, says it.
    void Testo(const wxString& testo);
    const wxString& Testo() const { return m_testo; }

    // Waits until `fd` is ready for `eventi` (POLLIN, POLLOUT) or `scadenza` passes.
    // True when it is ready; an error or a hang-up on it count as ready, so that the
    // next call on it says what happened. False when the time ran out.
    bool Attendi(int fd, short eventi, Orologio::time_point scadenza);
    // The same for at most `millisecondi` from now.
    bool Attendi(int fd, short eventi, int millisecondi);
    // A pause of its length, the window drawn meanwhile.
    void Pausa(int millisecondi);

    // How long a silent peer is waited for: 10 seconds. Tests set a shorter time;
    // 0 gives the 10 seconds back.
    static constexpr int LIMITE_MS = 10000;
    static int Limite();
    static void ImpostaLimite(int millisecondi);
    // The point in time a wait starting now may last to.
    static Orologio::time_point Scadenza();

private:
    // Waits in slices, the window drawn between them; the box once the whole wait
    // has lasted `ritardo`.
    bool Attesa(int fd, short eventi, Orologio::time_point scadenza, Orologio::duration ritardo);
    void Disegna();

    wxString m_titolo;
    wxString m_testo;
    Orologio::time_point m_inizio;
    std::unique_ptr<wxProgressDialog> m_box;
};
