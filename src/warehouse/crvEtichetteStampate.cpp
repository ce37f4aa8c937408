/*
 * Adds printed labels to the products' counts in the database. Registra first counts the labels of
 * each barcode in memory, then runs SQL_AUMENTA once per barcode and SQL_RIDUCI once at the end,
 * all before the transaction is confirmed.
 */
#include "warehouse/crvEtichetteStampate.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvTransazione.h"
#include <map>

const char* const crvEtichetteStampate::SQL_AUMENTA =
    "UPDATE magazzino SET etichette_stampate = crv_numero(etichette_stampate) + ? WHERE "
    "(magazzino.codice_barre = ?);";
// Has no barcode condition: it cuts back every product whose count exceeds its stock, not just
// those printed now.
const char* const crvEtichetteStampate::SQL_RIDUCI =
    "UPDATE magazzino SET etichette_stampate = crv_numero(quantita_posseduta) WHERE "
    "(crv_numero(magazzino.etichette_stampate) > crv_numero(magazzino.quantita_posseduta));";

// With a stock of 5, a count of 4 and 3 labels, the count goes to 7 and is cut to 5; label by
// label it would reach 5 and stay there.
bool crvEtichetteStampate::Registra(crvDatabase& db, const std::vector<wxString>& codiciBarre) {
    // Raising once by the number of labels, then cutting back once, leaves the same
    // counts as raising by one per label and cutting back after every page.
    std::map<wxString, long> etichette;
    for (const wxString& codice : codiciBarre)
        if (!codice.empty())
            ++etichette[codice];

    crvTransazione transazione(db);
    if (!transazione.IsAttiva()) {
        crvSegnalatoreErrori::ErroreDb(
            wxString("Errore durante l'aggiornamento della tabella magazzino (") + SQL_AUMENTA +
                "): ",
            db.UltimoErrore(), "Errore db");
        return false;
    }
    for (const auto& voce : etichette) {
        // The parameters follow the statement's placeholders: the number of labels first, then the
        // barcode.
        if (!db.Esegui(SQL_AUMENTA, {voce.second, voce.first})) {
            crvSegnalatoreErrori::ErroreDb(
                wxString("Errore durante l'aggiornamento della tabella magazzino (") + SQL_AUMENTA +
                    "): ",
                db.UltimoErrore(), "Errore db");
            return false;
        }
    }
    // The order matters: a failed cut skips Conferma, so the increases are not confirmed without
    // it.
    if (!db.Esegui(SQL_RIDUCI) || !transazione.Conferma()) {
        crvSegnalatoreErrori::ErroreDb(
            wxString("Errore durante l'aggiornamento della tabella magazzino (2) (") + SQL_RIDUCI +
                "): ",
            db.UltimoErrore(), "Errore db");
        return false;
    }
    return true;
}
