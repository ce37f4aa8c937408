#include "common/crvAttesa.h"
#include <wx/evtloop.h>
#include <wx/progdlg.h>
#include <algorithm>
#include <cerrno>
#include <poll.h>

namespace {
// A wait on a peer shorter than this shows no box: a line that takes its bytes, a
// server that answers at once, leave the window as it is.
const auto RITARDO_BOX = std::chrono::milliseconds(300);
// The pauses a device needs show it only when they add up to a long wait (a receipt
// of many lines), not for the one pause of a short command.
const auto RITARDO_BOX_PAUSE = std::chrono::milliseconds(1500);
// How often the window is drawn while the program waits.
const auto FETTA = std::chrono::milliseconds(50);

int& LimiteImpostato() {
    static int limite = 0;
    return limite;
}
} // namespace

crvAttesa::crvAttesa(const wxString& titolo, const wxString& testo)
    : m_titolo(titolo), m_testo(testo), m_inizio(Orologio::now()) {}

crvAttesa::~crvAttesa() = default;

int crvAttesa::Limite() {
    return LimiteImpostato() > 0 ? LimiteImpostato() : LIMITE_MS;
}

void crvAttesa::ImpostaLimite(int millisecondi) {
    LimiteImpostato() = millisecondi > 0 ? millisecondi : 0;
}

crvAttesa::Orologio::time_point crvAttesa::Scadenza() {
    return Orologio::now() + std::chrono::milliseconds(Limite());
}

void crvAttesa::Testo(const wxString& testo) {
    if (testo == m_testo)
        return;
    m_testo = testo;
    if (m_box)
        m_box->Pulse(m_testo);
}

bool crvAttesa::Attendi(int fd, short eventi, Orologio::time_point scadenza) {
    return Attesa(fd, eventi, scadenza, RITARDO_BOX);
}

bool crvAttesa::Attendi(int fd, short eventi, int millisecondi) {
    return Attendi(fd, eventi, Orologio::now() + std::chrono::milliseconds(millisecondi));
}

void crvAttesa::Pausa(int millisecondi) {
    Attesa(-1, 0, Orologio::now() + std::chrono::milliseconds(millisecondi), RITARDO_BOX_PAUSE);
}

bool crvAttesa::Attesa(int fd, short eventi, Orologio::time_point scadenza,
                       Orologio::duration ritardo) {
    for (;;) {
        const Orologio::time_point ora = Orologio::now();
        if (!m_box && ora - m_inizio >= ritardo) {
            // Application-modal: the other windows take no input while it is up, and
            // are drawn whenever the box is updated.
            m_box = std::make_unique<wxProgressDialog>(m_titolo, m_testo, 100, nullptr,
                                                       wxPD_APP_MODAL);
            m_box->Pulse();
        }
        Orologio::duration fetta = FETTA;
        if (!m_box)
            fetta = std::min(fetta, m_inizio + ritardo - ora);
        fetta = std::min(fetta, std::max(Orologio::duration::zero(), scadenza - ora));
        const int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(
                               fetta + std::chrono::microseconds(999))
                               .count());
        pollfd p = {fd, eventi, 0};
        // A negative descriptor is skipped by poll: a plain pause.
        const int pronto = poll(&p, 1, ms);
        if (pronto > 0 || (pronto < 0 && errno != EINTR))
            return fd >= 0;
        if (Orologio::now() >= scadenza)
            return false;
        Disegna();
    }
}

void crvAttesa::Disegna() {
    if (m_box) {
        m_box->Pulse();
        return;
    }
    // Before the box, the window is drawn but takes no input: the user's events wait
    // for the end of the wait, as they would for a busy program.
    wxEventLoopBase* ciclo = wxEventLoopBase::GetActive();
    if (ciclo && !ciclo->IsYielding())
        ciclo->YieldFor(wxEVT_CATEGORY_UI);
}
