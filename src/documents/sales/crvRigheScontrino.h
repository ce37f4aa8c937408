#pragma once
#include "documents/sales/RigaScontrino.h"

// Row arithmetic and row rules of the receipts.
class crvRigheScontrino {
public:
    // q x p less the first discount per cent of it; the other discounts never apply.
    static double Totale(double quantita, double prezzo, double sconto1);
    // The row's amount: that total taken to the cent. Whatever made the row, this is
    // what the receipt shows, sums and stores for it and what the register charges.
    static double Importo(double quantita, double prezzo, double sconto1);
    // No code, no description and a price of exactly 0: the empty row the editor
    // keeps waiting at the end.
    static bool IsVuota(const RigaScontrino& riga);
    // A new empty row: quantity `quantita` (1 when none), zero price and discount.
    static RigaScontrino Vuota(const crvNumero& quantita);
    // Moves every empty row to the removed rows, keeping the order of the others.
    static void EliminaVuote(arrayRigheScontrini& righe);
};
