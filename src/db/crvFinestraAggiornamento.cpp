#include "db/crvFinestraAggiornamento.h"
#include <wx/app.h>
#include <wx/progdlg.h>

namespace {
crvFinestraAggiornamento::Osservatore& OsservatoreAttuale() {
    static crvFinestraAggiornamento::Osservatore osservatore;
    return osservatore;
}
} // namespace

// A child of the main window, so that a window manager keeps it in front of it.
crvFinestraAggiornamento::crvFinestraAggiornamento()
    : m_dialogo(new wxProgressDialog("Aggiornamento DB", "Inizio aggiornamento", 100,
                                     wxTheApp ? wxTheApp->GetTopWindow() : nullptr,
                                     wxPD_APP_MODAL | wxPD_AUTO_HIDE)) {}

crvFinestraAggiornamento::~crvFinestraAggiornamento() = default;

void crvFinestraAggiornamento::Mostra(int valore, const wxString& testo) {
    // Update lays the text out and paints the window at once; nothing is skipped.
    m_dialogo->Update(valore, testo);
    if (OsservatoreAttuale())
        OsservatoreAttuale()(*m_dialogo, valore, testo);
}

void crvFinestraAggiornamento::Attendi(const wxString& testo) {
    m_dialogo->Pulse(testo);
    if (OsservatoreAttuale())
        OsservatoreAttuale()(*m_dialogo, -1, testo);
}

void crvFinestraAggiornamento::ImpostaOsservatore(Osservatore osservatore) {
    OsservatoreAttuale() = std::move(osservatore);
}
