#include "support/crvTestAttesa.h"
#include <wx/progdlg.h>
#include <wx/toplevel.h>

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
    ++m_battiti;
    wxGenericProgressDialog* box = Box();
    if (!box)
        return;
    const wxString testo = box->GetMessage();
    if (m_testi.empty() || m_testi.back() != testo)
        m_testi.push_back(testo);
    for (wxWindow* w : wxTopLevelWindows)
        if (w != box && w->IsShown() && w->IsEnabled())
            m_bloccate = false;
}
