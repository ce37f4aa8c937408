#pragma once
#include "db/crvDatabase.h"
#include <wx/string.h>
#include <vector>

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
//
// A list that reads its rows a block at a time runs two shapes of the same statement:
// TestoAggregato() counts (and sums) over the FROM and WHERE alone, without ordering,
// and TestoBlocco() reads the ordered rows with two more parameters, how many and
// from which.
class crvComposizioneQuery {
public:
    explicit crvComposizioneQuery(const wxString& select);

    // " (colonna LIKE '%' || ? || '%')": the value matches anywhere in the column;
    // a '%' or '_' the user typed in it works as the LIKE wildcard, as the lists
    // have always searched. Nothing when empty.
    void AggiungiContiene(const wxString& colonna, const wxString& valore);
    // Any clause with its own placeholders, e.g. " (data >= ?)".
    void AggiungiClausola(const wxString& clausola, const crvDatabase::Parametri& parametri = {});
    // The documents with one row in `righe` (joined by righe.colonnaDocumento =
    // idDocumento) whose code and description contain the texts; an empty text matches
    // any row. A document with several such rows is listed once. Nothing when both
    // texts are empty.
    void AggiungiRigaCorrispondente(const wxString& righe, const wxString& colonnaDocumento,
                                    const wxString& idDocumento, const wxString& codice,
                                    const wxString& descrizione);
    void Ordina(const wxString& ordine) { m_ordine = ordine; }

    wxString Testo() const { return m_testo + m_ordine; }
    const crvDatabase::Parametri& Parametri() const { return m_parametri; }
    bool HaClausole() const { return m_clausole > 0; }

    // "SELECT COUNT(*),<aggregati...>" over the statement's FROM and WHERE.
    wxString TestoAggregato(const std::vector<wxString>& aggregati) const;
    // The ordered statement with " LIMIT ? OFFSET ?" after it.
    wxString TestoBlocco() const { return Testo() + " LIMIT ? OFFSET ?"; }
    // Where the FROM of the select begins (the first one outside brackets and quotes);
    // the text's length when it has none.
    static size_t InizioFrom(const wxString& select);

private:
    wxString m_testo;
    wxString m_ordine;
    crvDatabase::Parametri m_parametri;
    int m_clausole = 0;
    size_t m_inizioFrom;
};
