#pragma once
#include "db/crvDatabase.h"
#include <wx/string.h>

// Builds a list query from its fixed parts and the filters the user filled in.
// Every value goes in as a bound parameter; the statement text holds only the
// caller's own SQL.
//
//   crvComposizioneQuery q("SELECT id,ragione_sociale FROM clienti");
//   q.AggiungiContiene("clienti.id", codice);            // skipped when empty
//   q.AggiungiContiene("clienti.ragione_sociale", nome);
//   q.Ordina(" ORDER BY ragione_sociale,id");
//   db.Esegui(q.Testo(), q.Parametri(), ...);
//
// The first clause opens with " WHERE", the next ones with " AND ".
class crvComposizioneQuery {
public:
    explicit crvComposizioneQuery(const wxString& select) : m_testo(select) {}

    // " (colonna LIKE '%' || ? || '%')": the value matches anywhere in the column;
    // a '%' or '_' the user typed in it works as the LIKE wildcard, as the lists
    // have always searched. Nothing when empty.
    void AggiungiContiene(const wxString& colonna, const wxString& valore);
    // Any clause with its own placeholders, e.g. " (data >= ?)".
    void AggiungiClausola(const wxString& clausola, const crvDatabase::Parametri& parametri = {});
    void Ordina(const wxString& ordine) { m_ordine = ordine; }

    wxString Testo() const { return m_testo + m_ordine; }
    const crvDatabase::Parametri& Parametri() const { return m_parametri; }
    bool HaClausole() const { return m_clausole > 0; }

private:
    wxString m_testo;
    wxString m_ordine;
    crvDatabase::Parametri m_parametri;
    int m_clausole = 0;
};
