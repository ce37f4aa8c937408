#pragma once
#include "documents/crvRigaDocumento.h"

class crvRigaDb;

// The rows of a DDT and of the orders, read from a `SELECT *` row (the other rows
// tables are read by name through crvColonneRiga). A DDT's rows table begins with
// id, the document's id, codice, descrizione, quantita, prezzo_unitario, iva_perc,
// seriale_inizio, seriale_fine, unita_misura, peso_lordo, tara, peso_netto, colli,
// lotto.
class crvRigaSalvata {
public:
    // A row of righe_ddt, whose columns after lotto are riferimento and codice_barre,
    // without discounts: the fields up to lotto, the barcode, and the total, quantity
    // times price. The row's reference is left to the caller.
    static void LeggiDDT(const crvRigaDb& valori, crvRigaDocumento& riga);
    // A row of an order's rows table (righe_ordini_cliente, righe_ordini_fornitori):
    // id, the order's id, codice, descrizione, quantita, data_consegna,
    // prezzo_unitario, iva_perc; the total is quantity times price.
    static void LeggiOrdine(const crvRigaDb& valori, crvRigaDocumento& riga);

private:
    // The columns up to lotto, which every rows table of these shares.
    static void LeggiFinoALotto(const crvRigaDb& valori, crvRigaDocumento& riga);
};
