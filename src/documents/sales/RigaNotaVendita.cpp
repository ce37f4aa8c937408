/*
 * Multiplies quantity by unit price into the row's total, with no rounding step.
 */
#include "documents/sales/RigaNotaVendita.h"

void RigaNotaVendita::CalcolaTotale() {
    totale = quantita.Valore() * prezzo_unitario.Valore();
}
