#include "documents/sales/RigaNotaVendita.h"
#include "controls/crvNumeri.h"

void RigaNotaVendita::CalcolaTotale() {
    totale = crvNumeri::FormattaG(crvNumeri::LeggiReale(quantita) *
                                  crvNumeri::LeggiReale(prezzo_unitario));
}
