#pragma once
#include <wx/event.h>
#include <wx/string.h>
#include <wx/timer.h>
#include <chrono>
#include <map>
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
    // When the timer first and last fired (ms since the watch began, -1 before it
    // fired): the event loop ran through a wait when they are the wait's length apart.
    // A loaded machine turns it seldom, so how often it fired tells nothing.
    long long PrimoBattito() const { return m_primoBattito; }
    long long UltimoBattito() const { return m_ultimoBattito; }
    // The longest time the timer saw the box say `testo` without a break (ms): how long
    // the program waited at that step, whatever came before and after it.
    long long MostratoPer(const wxString& testo) const;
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
    long long m_primoBattito = -1, m_ultimoBattito = -1;
    std::map<wxString, long long> m_mostrato; // see MostratoPer
    wxString m_inCorso;                        // the text of the ticks in a row so far
    long long m_daInCorso = 0;
    std::vector<wxString> m_testi;
    bool m_bloccate = true;
};
