/*
 * Samples the program's progress box from a 50 ms timer. Each tick looks the box up among the
 * top-level windows, then updates the list of texts, the longest run of each text and the flag for
 * the other windows. Everything happens in the event loop, so nothing is recorded while the loop
 * stands still.
 */
#include "support/crvTestAttesa.h"
#include <wx/progdlg.h>
#include <wx/toplevel.h>
#include <algorithm>

namespace {
wxGenericProgressDialog* Box() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* box = dynamic_cast<wxGenericProgressDialog*>(w); box && box->IsShown())
            return box;
    return nullptr;
}
} // namespace

crvTestAttesa::crvTestAttesa() : m_timer(this) {
    Bind(wxEVT_TIMER, &crvTestAttesa::Battito, this);
    m_timer.Start(50);
}

crvTestAttesa::~crvTestAttesa() {
    m_timer.Stop();
}

long long crvTestAttesa::Trascorsi() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now() - m_inizio)
        .count();
}

bool crvTestAttesa::BoxAperto() {
    return Box() != nullptr;
}

void crvTestAttesa::Battito(wxTimerEvent&) {
    const long long ora = Trascorsi();
    if (m_primoBattito < 0)
        m_primoBattito = ora;
    m_ultimoBattito = ora;
    wxGenericProgressDialog* box = Box();
    if (!box) {
        // Without a box the run ends, so the same text in a later box starts counting from zero.
        m_inCorso.clear();
        return;
    }
    const wxString testo = box->GetMessage();
    if (m_testi.empty() || m_testi.back() != testo)
        m_testi.push_back(testo);
    // the run of ticks that saw this text in a row
    if (m_inCorso != testo) {
        m_inCorso = testo;
        m_daInCorso = ora;
    }
    // Ticks at 100, 150 and 200 ms with one text give 0, 50, then 100; a text seen by a single
    // tick stays at 0.
    long long& piuLungo = m_mostrato[testo];
    piuLungo = std::max(piuLungo, ora - m_daInCorso);
    // One enabled window at one tick is enough: the flag never returns to true.
    for (wxWindow* w : wxTopLevelWindows)
        if (w != box && w->IsShown() && w->IsEnabled())
            m_bloccate = false;
}

long long crvTestAttesa::MostratoPer(const wxString& testo) const {
    const auto visto = m_mostrato.find(testo);
    return visto == m_mostrato.end() ? 0 : visto->second;
}
