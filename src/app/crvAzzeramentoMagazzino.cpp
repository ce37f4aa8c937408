/*
 * After a Yes, zeroes quantita_posseduta on every magazzino row inside one transaction and reports
 * the outcome in a box; a No returns false silently.
 */
#include "app/crvAzzeramentoMagazzino.h"
#include "controls/crvDomandaSiNo.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvTransazione.h"
#include <wx/msgdlg.h>

bool crvAzzeramentoMagazzino::Esegui(crvDatabase* db) {
    if (!crvDomandaSiNo::Si(
            "Sei sicuro di voler azzerare tutte le quantita' dei prodotti in magazzino?",
            "Richiesta conferma"))
        return false;
    const wxString prefisso = "Errore durante l'azzeramento delle quantita': ";
    if (!db) {
        crvSegnalatoreErrori::ErroreDb(prefisso, "nessun archivio aperto", "Errore DB",
                                       wxICON_ERROR);
        return false;
    }
    crvTransazione transazione(*db);
    // Stops at the first failure: the update never runs without an active transaction, and
    // Conferma is tried only once the update succeeded.
    if (!transazione.IsAttiva() || !db->Esegui("UPDATE magazzino SET quantita_posseduta=0;") ||
        !transazione.Conferma()) {
        // Read before Annulla, so the box gives the reason of the step that failed.
        const wxString motivo = db->UltimoErrore();
        transazione.Annulla();
        crvSegnalatoreErrori::ErroreDb(prefisso, motivo, "Errore DB", wxICON_ERROR);
        return false;
    }
    wxMessageBox("Azzeramento terminato correttamente", wxMessageBoxCaptionStr, wxOK | wxCENTRE,
                 nullptr);
    return true;
}
