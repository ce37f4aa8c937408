#include "db/crvFinestraAggiornamento.h"
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/progdlg.h>

namespace {
crvFinestraAggiornamento::Osservatore& OsservatoreAttuale() {
    static crvFinestraAggiornamento::Osservatore osservatore;
    return osservatore;
}

// Well under the quarter of a second past which a window reads as frozen.
std::chrono::milliseconds& IntervalloAttuale() {
    static std::chrono::milliseconds intervallo{100};
    return intervallo;
}
crvFinestraAggiornamento*& Aperta() {
    static crvFinestraAggiornamento* aperta = nullptr;
    return aperta;
}
} // namespace

// A child of the main window, so that a window manager keeps it in front of it.
crvFinestraAggiornamento::crvFinestraAggiornamento()
    : m_dialogo(new wxProgressDialog("Aggiornamento DB", "Inizio aggiornamento", 100,
                                     wxTheApp ? wxTheApp->GetTopWindow() : nullptr,
                                     wxPD_APP_MODAL | wxPD_AUTO_HIDE)),
      m_testo("Inizio aggiornamento"), m_disegno(std::chrono::steady_clock::now()) {
    for (wxWindow* figlio : m_dialogo->GetChildren())
        if (auto* barra = dynamic_cast<wxGauge*>(figlio))
            m_barra = barra;
    Aperta() = this;
}

crvFinestraAggiornamento::~crvFinestraAggiornamento() {
    if (Aperta() == this)
        Aperta() = nullptr;
}

void crvFinestraAggiornamento::RavvivaAperta() {
    if (Aperta())
        Aperta()->Ravviva();
}

void crvFinestraAggiornamento::Disegnato(int valore, const wxString& testo) {
    m_testo = testo;
    m_disegno = std::chrono::steady_clock::now();
    if (OsservatoreAttuale())
        OsservatoreAttuale()(*m_dialogo, valore, testo);
}

void crvFinestraAggiornamento::Mostra(int valore, const wxString& testo) {
    // A bar that moved to and fro goes back to the value, even an unchanged one.
    if (m_barra && m_pulsata)
        m_barra->SetValue(valore);
    m_pulsata = false;
    // Update lays the text out and paints the window at once; nothing is skipped.
    m_dialogo->Update(valore, testo);
    Disegnato(valore, testo);
}

void crvFinestraAggiornamento::Attendi(const wxString& testo) {
    m_dialogo->Pulse(testo);
    m_pulsata = true;
    Disegnato(-1, testo);
}

void crvFinestraAggiornamento::Ravviva() {
    if (std::chrono::steady_clock::now() - m_disegno < IntervalloAttuale())
        return;
    // Not the dialog's own Pulse: that would also take the user's clicks and keys,
    // in the middle of a statement.
    if (m_barra)
        m_barra->Pulse();
    m_pulsata = true;
    m_dialogo->Update(); // paints what has changed, now
    if (wxEventLoopBase* ciclo = wxEventLoopBase::GetActive())
        ciclo->YieldFor(wxEVT_CATEGORY_UI); // exposures, sizes: what redraws the windows
    Disegnato(-1, m_testo);
}

std::chrono::milliseconds crvFinestraAggiornamento::Intervallo() {
    return IntervalloAttuale();
}

void crvFinestraAggiornamento::ImpostaIntervallo(std::chrono::milliseconds intervallo) {
    IntervalloAttuale() = intervallo;
}

void crvFinestraAggiornamento::ImpostaOsservatore(Osservatore osservatore) {
    OsservatoreAttuale() = std::move(osservatore);
}
