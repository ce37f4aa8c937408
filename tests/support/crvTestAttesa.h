#pragma once
#include <wx/event.h>
#include <wx/string.h>
#include <wx/timer.h>
#include <chrono>
#include <vector>

// Watches a wait of the program from inside the event loop: a timer ticks while the
// program waits and notes the texts of the wait's box as they change, and whether the
// other windows were closed to input while the box was up.
class crvTestAttesa : public wxEvtHandler {
public:
    crvTestAttesa();
    ~crvTestAttesa() override;

    // Milliseconds since the watch began.
    long long Trascorsi() const;
    // How often the timer fired: the event loop ran.
    int Battiti() const { return m_battiti; }
    // The box's texts in the order they showed, each once in a row.
    const std::vector<wxString>& Testi() const { return m_testi; }
    // Whether, while the box was up, every other top-level window refused input.
    bool AltreFinestreBloccate() const { return m_bloccate && !m_testi.empty(); }
    // Whether a wait's box is on screen now.
    static bool BoxAperto();

private:
    void Battito(wxTimerEvent&);

    std::chrono::steady_clock::time_point m_inizio = std::chrono::steady_clock::now();
    wxTimer m_timer;
    int m_battiti = 0;
    std::vector<wxString> m_testi;
    bool m_bloccate = true;
};
