#pragma once
#include "documents/crvColonneRiga.h"
#include "documents/crvIstruzione.h"
#include "documents/crvPoliticaMagazzino.h"
#include "documents/sales/RigaDDT.h"
#include "documents/sales/crvTestataDDT.h"

class crvDatabase;

// Writes a delivery note: header, rows with their stock movements and removed rows,
// in one transaction (crvSalvataggioDocumento). A delivery note takes its rows out
// of stock, each product by itself (kits do not move their components). The checks
// that stop a save before anything is written belong to the editor.
class crvSalvataggioDDT {
public:
    static crvPoliticaMagazzino Politica();

    // `idDDT` is "-1" (or empty) for a new delivery note and receives its new id once
    // committed. False when a statement failed: nothing is stored and the box has been
    // shown (unless `mostraErrore` is false; the text is then in `errore`).
    static bool Salva(crvDatabase& db, const crvTestataDDT& testata, wxString& idDDT,
                      const arrayRigheDDT& righe, bool mostraErrore = true,
                      wxString* errore = nullptr);

    static crvIstruzione InserisciTestata(const crvTestataDDT& t);
    static crvIstruzione AggiornaTestata(const crvTestataDDT& t, long long id);
    // The error text differs between the rows of a new note and those added to a
    // stored one.
    static crvIstruzione InserisciRiga(const RigaDDT& r, long long idDDT, bool documentoNuovo);
    static crvIstruzione AggiornaRiga(const RigaDDT& r, long long idDDT);
    static crvIstruzione EliminaRiga(const RigaDDT& r);
    // righe_ddt: the whole row without discounts, the packages stored whole, and the
    // row's reference.
    static const crvColonneRigaDi<RigaDDT>& Colonne();
};
