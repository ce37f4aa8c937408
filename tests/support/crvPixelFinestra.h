#pragma once
#include <cstdint>
#include <sys/types.h>
#include <vector>

class wxWindow;

// What the X server shows of one window, watched from a second process with its own
// connection (the program's thread may be busy in a statement meanwhile): every few
// milliseconds it takes the window's pixels (XGetImage) and notes when they changed.
// A drawing of the same pixels again is no change.
//
//     crvPixelFinestra pixel;          // the watcher starts, waiting for a window
//     pixel.Segui(finestra);           // from its first paint on
//     ...                              // the long work
//     crvPixelFinestra::Esito e = pixel.Ferma();
//     e.AttesaPiuLunga();              // the longest time nothing of it changed
class crvPixelFinestra {
public:
    crvPixelFinestra();
    ~crvPixelFinestra();
    crvPixelFinestra(const crvPixelFinestra&) = delete;
    crvPixelFinestra& operator=(const crvPixelFinestra&) = delete;

    // The window to watch (a top-level window of this process); only the first call
    // counts.
    void Segui(wxWindow* finestra);
    bool Segue() const { return m_seguita; }

    struct Esito {
        int64_t primo = 0, ultimo = 0; // first and last sample that saw the window
        std::vector<int64_t> cambi;    // when its pixels changed (the first sight included)
        int campioni = 0;
        // The longest time between two changes, or from the last one to the last
        // sample (µs on Adesso()'s clock); `da` receives where it began.
        int64_t AttesaPiuLunga(int64_t* da = nullptr) const;
    };
    // Stops the watcher and returns what it saw.
    Esito Ferma();

    // For a test that reads a window's pixels itself: from now on they are the window's
    // own, whatever lies over it (the watcher does the same for the window it follows).
    static void TieniPixelPropri(wxWindow* finestra);
    // A fingerprint of what the X server has of the window now, read on this process's
    // own connection: after everything the process drew before. False without one.
    static bool ImprontaOra(wxWindow* finestra, uint64_t& impronta);

    // CLOCK_MONOTONIC in µs, the same in both processes.
    static int64_t Adesso();

private:
    pid_t m_figlio = -1;
    int m_comandi = -1, m_risultati = -1;
    bool m_seguita = false;
};
