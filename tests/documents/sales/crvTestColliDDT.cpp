/*
 * Picks words off a printed page by their position, with the captions "Colli" and "pag." as
 * bounds; when either is missing the result is empty.
 */
#include "documents/sales/crvTestColliDDT.h"
#include <cmath>

std::vector<wxString> crvTestColliDDT(const crvPaginaPdf& pagina) {
    const crvParolaPdf* colli = nullptr;
    const crvParolaPdf* pag = nullptr;
    for (const crvParolaPdf& p : pagina.parole) {
        if (p.testo == "Colli")
            colli = &p;
        if (p.testo == "pag.")
            pag = &p;
    }
    std::vector<wxString> parole;
    if (!colli || !pag)
        return parole;
    const double centro = (colli->y0 + colli->y1) / 2;
    // Midlines less than 4 apart count as one line: a caption centred at 105 takes a word centred
    // at 107 but not one at 109.
    for (const crvParolaPdf& p : pagina.parole)
        if (p.x0 > colli->x1 && p.x1 < pag->x0 && std::abs((p.y0 + p.y1) / 2 - centro) < 4)
            parole.push_back(p.testo);
    return parole;
}
