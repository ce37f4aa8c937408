/*
 * Builds the SQL condition that picks a product by code, description and batch, with the
 * parameters in matching order.
 */
#include "warehouse/crvChiaveMagazzino.h"

// The outer parentheses keep the OR inside the ANDs around it. An empty batch matches '' and NULL;
// 'A1' matches only 'A1'.
wxString crvChiaveMagazzino::Lotto(const wxString& colonna, const wxString& valore) {
    // Not ifnull(colonna,''): a function of the column keeps the batch out of the index.
    return "(" + colonna + " = " + valore + " OR (" + colonna + " IS NULL AND " + valore +
           " = ''))";
}

wxString crvChiaveMagazzino::Condizione(const wxString& tabella) {
    return "(" + tabella + ".codice = ?) AND (" + tabella + ".descrizione = ?) AND " +
           Lotto(tabella + ".lotto", "?");
}

std::vector<crvValore> crvChiaveMagazzino::Parametri(const wxString& codice,
                                                     const wxString& descrizione,
                                                     const wxString& lotto) {
    // Four values for three fields: Lotto writes its placeholder twice.
    return {codice, descrizione, lotto, lotto};
}
