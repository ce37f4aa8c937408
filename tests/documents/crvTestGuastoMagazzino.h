#pragma once
#include <wx/string.h>

// A stock update that always fails, and the two ways its box reads.
namespace crvTestGuastoMagazzino {
// Run it on the document's file before the save.
inline const char* const INNESCO = "CREATE TRIGGER guasto BEFORE UPDATE ON magazzino BEGIN "
                                   "SELECT RAISE(ABORT,'guasto di prova'); END";
inline wxString SenzaIstruzione() {
    return "Errore durante l'aggiornamento del magazzino: guasto di prova";
}
inline wxString ConIstruzione() {
    return "Errore durante l'aggiornamento del magazzino: UPDATE magazzino SET "
           "quantita_posseduta = ?,ultima_modifica=datetime('now') WHERE (magazzino.id = ?); - "
           "guasto di prova";
}
} // namespace crvTestGuastoMagazzino
