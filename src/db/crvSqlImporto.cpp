/*
 * Wraps SQL expressions in calls to the crv_ functions; it only builds text, so the expression
 * must already be valid SQL.
 */
#include "db/crvSqlImporto.h"

wxString crvSqlImporto::Letto(const wxString& espressione) {
    return "crv_numero(" + espressione + ")";
}

wxString crvSqlImporto::AlCentesimo(const wxString& espressione) {
    return "crv_centesimi(" + espressione + ")";
}

wxString crvSqlImporto::AlCentesimo(const wxString& espressione, const wxString& negativoSe) {
    return "crv_centesimi(" + espressione + ",(" + negativoSe + "))";
}

// Rounds each row before adding: three rows of 1.004 give 3.00, not 3.01.
wxString crvSqlImporto::Somma(const wxString& espressione) {
    return "TOTAL(" + AlCentesimo(espressione) + ")";
}

wxString crvSqlImporto::Somma(const wxString& espressione, const wxString& negativoSe) {
    return "TOTAL(" + AlCentesimo(espressione, negativoSe) + ")";
}
