/*
 * Proposes the next number of a year from the highest one stored in the table, and checks whether
 * a given number is taken. Inside a save, the same proposal also turns a failed read into a failed
 * save.
 */
#include "documents/crvNumerazione.h"
#include "db/crvDatabase.h"
#include "documents/crvSalvataggioDocumento.h"
#include <wx/datetime.h>

crvNumerazione::crvNumerazione(const wxString& tabella) : m_tabella(tabella) {}

bool crvNumerazione::Proponi(crvDatabase& db, long anno, long& numero) const {
    // The table name is the program's own; only the year is a value.
    wxString sql = "SELECT max(numero) FROM " + m_tabella + " WHERE (" + m_tabella + ".anno = ?);";
    bool vuoto = true;
    long long massimo = 0;
    bool ok = db.Esegui(sql, {anno}, [&](const crvRigaDb& r) {
        // max() over no rows still returns one row, holding NULL, so emptiness is read from the
        // value.
        vuoto = r.IsNull(0) || r.TestoEsatto(0).empty();
        massimo = r.Intero(0);
        return true;
    });
    if (!ok)
        return false;
    // Gaps are not refilled: 1, 2 and 5 give 6.
    numero = vuoto ? 1 : static_cast<long>(massimo + 1);
    return true;
}

bool crvNumerazione::IsUsato(crvDatabase& db, long numero, long anno, bool& usato) const {
    wxString sql = "SELECT id FROM " + m_tabella + " WHERE (" + m_tabella + ".numero = ?) AND (" +
                   m_tabella + ".anno = ?);";
    bool trovato = false;
    bool ok = db.Esegui(sql, {numero, anno}, [&](const crvRigaDb&) {
        trovato = true;
        return false;
    });
    // Written even when the query fails, so test the result before `usato`.
    usato = trovato;
    return ok;
}

bool crvNumerazione::ProponiNelSalvataggio(crvSalvataggioDocumento& s, crvDatabase& db, long anno,
                                           long& numero, const wxString& testoErrore) const {
    // A save that has already failed runs no query and gets no second error.
    if (s.IsFallito())
        return false;
    if (Proponi(db, anno, numero))
        return true;
    s.Interrompi(testoErrore, db.UltimoErrore());
    return false;
}

long crvNumerazione::AnnoCorrente() {
    return wxDateTime::Now().GetYear();
}
