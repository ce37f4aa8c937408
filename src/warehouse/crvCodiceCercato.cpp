/*
 * Composes a product lookup that prefers the exact code to a pattern match; Condizione's three
 * placeholders all take the one typed text from Parametri.
 */
#include "warehouse/crvCodiceCercato.h"

wxString crvCodiceCercato::Condizione(const wxString& colonna) {
    const wxString c = "magazzino." + colonna;
    return "(" + c + " LIKE ? AND (" + c + " = ? COLLATE NOCASE OR NOT EXISTS (SELECT 1 FROM " +
           "magazzino AS esatto WHERE esatto." + colonna + " = ? COLLATE NOCASE)))";
}

std::vector<crvValore> crvCodiceCercato::Parametri(const wxString& digitato) {
    return {digitato, digitato, digitato};
}
