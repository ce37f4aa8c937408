#pragma once
#include "documents/crvColonneRiga.h"
#include "documents/crvIstruzione.h"
#include "documents/crvPoliticaMagazzino.h"
#include "documents/sales/RigaNotaVendita.h"
#include "documents/sales/crvTestataNotaVendita.h"

class crvDatabase;

// Writes a sales note: header, rows with their stock movements, removed rows, in
// one transaction. The checks that stop a save before anything is written belong
// to the editor.
class crvSalvataggioNotaVendita {
public:
    // Sales notes take goods out of stock by code and description; a kit moves
    // itself, not its components.
    static crvPoliticaMagazzino Politica();

    // `idNota` is "-1" (or empty) for a new note and receives its new id once
    // committed. False when a statement failed: nothing is stored and the box has
    // been shown (unless `mostraErrore` is false; the text is then in `errore`).
    static bool Salva(crvDatabase& db, const crvTestataNotaVendita& testata, wxString& idNota,
                      const arrayRigheNoteVendita& righe, bool mostraErrore = true,
                      wxString* errore = nullptr);

    static crvIstruzione InserisciTestata(const crvTestataNotaVendita& t);
    static crvIstruzione AggiornaTestata(const crvTestataNotaVendita& t, long long id);
    // `nuovaNota`: a row of a note being created, stored with its price in cents as
    // the rows grid shows it.
    static crvIstruzione InserisciRiga(const RigaNotaVendita& r, long long idNota, bool nuovaNota);
    static crvIstruzione AggiornaRiga(const RigaNotaVendita& r, long long idNota);
    static crvIstruzione EliminaRiga(const RigaNotaVendita& r);
    // righe_note_vendita: code, description, quantity, price and the serial numbers;
    // the table's other columns are not written.
    static const crvColonneRiga& Colonne();
};
