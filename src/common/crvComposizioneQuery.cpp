/*
 * Builds a filtered statement by appending clauses to one text while their values collect in a
 * parallel list. Values bind by position, so both must grow in the same order; the filter methods
 * go through AggiungiClausola, which extends them together. The FROM offset, taken once from the
 * bare select, stays valid because text is added only at the end.
 */
#include "common/crvComposizioneQuery.h"

crvComposizioneQuery::crvComposizioneQuery(const wxString& select)
    : m_testo(select), m_inizioFrom(InizioFrom(select)) {}

size_t crvComposizioneQuery::InizioFrom(const wxString& select) {
    // In "SELECT (SELECT MAX(x) FROM r) FROM t" the inner FROM is at depth 1, so the outer one is
    // found.
    int livello = 0;
    wxUniChar virgolette = 0;
    const size_t n = select.length();
    for (size_t i = 0; i < n; ++i) {
        const wxUniChar c = select[i];
        if (virgolette != 0) {
            // A doubled quote, as in 'l''ora', closes and reopens at once.
            if (c == virgolette)
                virgolette = 0;
            continue;
        }
        if (c == '\'' || c == '"')
            virgolette = c;
        else if (c == '(')
            ++livello;
        else if (c == ')')
            --livello;
        else if (livello == 0 && (c == ' ' || c == '\n') && i + 5 < n &&
                 select.Mid(i + 1, 4).IsSameAs("FROM", false) &&
                 (select[i + 5] == ' ' || select[i + 5] == '\n'))
            return i;
    }
    return n;
}

void crvComposizioneQuery::AggiungiClausola(const wxString& clausola,
                                            const crvDatabase::Parametri& parametri) {
    // The select must have no WHERE of its own, and a clause using OR needs its own brackets.
    m_testo += m_clausole == 0 ? " WHERE" : " AND ";
    m_testo += clausola;
    m_parametri.insert(m_parametri.end(), parametri.begin(), parametri.end());
    ++m_clausole;
}

void crvComposizioneQuery::AggiungiContiene(const wxString& colonna, const wxString& valore) {
    if (valore.empty())
        return;
    AggiungiClausola(" (" + colonna + " LIKE '%' || ? || '%')", {valore});
}

void crvComposizioneQuery::AggiungiRigaCorrispondente(const wxString& righe,
                                                      const wxString& colonnaDocumento,
                                                      const wxString& idDocumento,
                                                      const wxString& codice,
                                                      const wxString& descrizione) {
    if (codice.empty() && descrizione.empty())
        return;
    const wxString r = righe + ".";
    wxString clausola = " EXISTS (SELECT 1 FROM " + righe + " WHERE (" + r + colonnaDocumento +
                        " = " + idDocumento + ")";
    crvDatabase::Parametri p;
    for (auto [colonna, valore] :
         {std::make_pair("codice", codice), std::make_pair("descrizione", descrizione)})
        if (!valore.empty()) {
            // Placeholder and value are added together, so a description alone gives one of each.
            clausola += " AND (" + r + colonna + " LIKE '%' || ? || '%')";
            p.push_back(valore);
        }
    AggiungiClausola(clausola + ")", p);
}

wxString crvComposizioneQuery::TestoAggregato(const std::vector<wxString>& aggregati) const {
    wxString testo = "SELECT COUNT(*)";
    for (const wxString& a : aggregati)
        testo += "," + a;
    // The offset points at the blank before FROM, which separates it from the last aggregate.
    return testo + m_testo.Mid(m_inizioFrom);
}
