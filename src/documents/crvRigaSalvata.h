#pragma once
#include "db/crvDatabase.h"
#include "documents/crvRigaDocumento.h"

class crvRigaDb;

// The rows tables of invoices, quotes and the other sales documents begin with the
// same seventeen columns: id, the document's id, codice, descrizione, quantita,
// prezzo_unitario, iva_perc, seriale_inizio, seriale_fine, unita_misura, peso_lordo,
// tara, peso_netto, colli, lotto, sconto, sconto2.
class crvRigaSalvata {
public:
    // Those columns of a `SELECT *` row into the record, the numbers as every stored
    // number is read (none for a NULL); the record's
    // state becomes RIGA_INVARIATA. Other fields are left alone.
    static void Leggi(const crvRigaDb& valori, crvRigaDocumento& riga);
    // A row of righe_ddt, whose columns after lotto are riferimento and codice_barre,
    // without discounts: the fields up to lotto, the barcode, and the total, quantity
    // times price. The row's reference is left to the caller.
    static void LeggiDDT(const crvRigaDb& valori, crvRigaDocumento& riga);
    // A row of an order's rows table (righe_ordini_cliente, righe_ordini_fornitori):
    // id, the order's id, codice, descrizione, quantita, data_consegna,
    // prezzo_unitario, iva_perc; the total is quantity times price.
    static void LeggiOrdine(const crvRigaDb& valori, crvRigaDocumento& riga);
    // The values of those columns after id, in that order, for an insert or update:
    // numbers bound as numbers (an empty one is 0).
    static crvDatabase::Parametri Valori(const crvRigaDocumento& riga, long long idDocumento);

private:
    // The columns up to lotto, which every rows table of these shares.
    static void LeggiFinoALotto(const crvRigaDb& valori, crvRigaDocumento& riga);
};
