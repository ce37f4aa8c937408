#include "db/crvSegnalatoreErrori.h"
#include <wx/msgdlg.h>

namespace {
crvSegnalatoreErrori::Destinazione& DestinazioneAttuale() {
    static crvSegnalatoreErrori::Destinazione destinazione;
    return destinazione;
}
} // namespace

void crvSegnalatoreErrori::Mostra(const wxString& titolo, const wxString& testo) {
    if (DestinazioneAttuale()) {
        DestinazioneAttuale()(titolo, testo);
        return;
    }
    wxMessageBox(testo, titolo, wxOK | wxICON_WARNING, nullptr);
}

void crvSegnalatoreErrori::ErroreDb(const wxString& prefisso, const wxString& erroreSqlite,
                                    const wxString& titolo) {
    Mostra(titolo, prefisso + erroreSqlite);
}

void crvSegnalatoreErrori::ImpostaDestinazione(Destinazione destinazione) {
    DestinazioneAttuale() = std::move(destinazione);
}
