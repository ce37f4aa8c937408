#include "db/crvFinestraAggiornamento.h"
#include <wx/progdlg.h>

namespace {
crvFinestraAggiornamento::Osservatore& OsservatoreAttuale() {
    static crvFinestraAggiornamento::Osservatore osservatore;
    return osservatore;
}
} // namespace

crvFinestraAggiornamento::crvFinestraAggiornamento()
    : m_dialogo(new wxProgressDialog("Aggiornamento DB", "Inizio aggiornamento", 100, nullptr,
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
