#include "db/crvSegnalatoreErrori.h"
#include <wx/msgdlg.h>

void crvSegnalatoreErrori::Mostra(const wxString& titolo, const wxString& testo) {
    wxMessageBox(testo, titolo, wxOK | wxICON_WARNING, nullptr);
}

void crvSegnalatoreErrori::ErroreDb(const wxString& prefisso, const wxString& erroreSqlite,
                                   const wxString& titolo) {
    Mostra(titolo, prefisso + erroreSqlite);
}
