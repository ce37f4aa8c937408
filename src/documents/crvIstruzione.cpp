/*
 * Builds what the save statements have in common: the error text that quotes the statement, and
 * the delete by id, with the id bound as an integer.
 */
#include "documents/crvIstruzione.h"
#include "controls/crvNumeri.h"

wxString crvIstruzione::ConTesto(const wxString& prefisso, const wxString& sql) {
    return prefisso + "(" + sql + "): ";
}

crvIstruzione crvIstruzione::EliminaPerId(const wxString& tabella, const wxString& id,
                                          const wxString& prefisso) {
    crvIstruzione i;
    i.sql = "DELETE FROM " + tabella + " WHERE (" + tabella + ".id = ?);";
    i.parametri = {crvNumeri::LeggiIntero(id)};
    i.testoErrore = ConTesto(prefisso, i.sql);
    return i;
}
