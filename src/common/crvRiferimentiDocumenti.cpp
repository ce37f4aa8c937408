#include "common/crvRiferimentiDocumenti.h"
#include "db/crvDatabase.h"

const crvRiferimentiDocumenti& crvRiferimentiDocumenti::Clienti() {
    static const crvRiferimentiDocumenti r("il cliente", {{"fatture", "id_cliente"},
                                                         {"fvs", "id_cliente"},
                                                         {"ddt", "id_cliente"},
                                                         {"vendite", "id_cliente"},
                                                         {"note_vendita", "id_cliente"},
                                                         {"preventivi", "id_cliente"},
                                                         {"ordini_cliente", "id_cliente"}});
    return r;
}

const crvRiferimentiDocumenti& crvRiferimentiDocumenti::Fornitori() {
    static const crvRiferimentiDocumenti r("il fornitore", {{"forniture", "id_fornitore"},
                                                           {"uscite", "id_fornitore"},
                                                           {"ordini_fornitori", "id_fornitore"}});
    return r;
}

const crvRiferimentiDocumenti& crvRiferimentiDocumenti::Agenti() {
    static const crvRiferimentiDocumenti r("l'agente", {{"fatture", "id_agente"},
                                                       {"fvs", "id_agente"},
                                                       {"vendite", "id_agente"},
                                                       {"uscite", "id_agente"},
                                                       {"provvigioni_agenti", "id_agente"}});
    return r;
}

bool crvRiferimentiDocumenti::Conta(crvDatabase& db, long long id, long long& documenti) const {
    // The table and column names are the program's own; only the id is a value.
    wxString sql = "SELECT 0";
    for (const Colonna& c : m_colonne)
        sql += wxString::Format(" + (SELECT COUNT(*) FROM %s WHERE %s = ?1)", c.tabella,
                                c.colonna);
    return db.LeggiIntero(sql + ";", {id}, documenti);
}

wxString crvRiferimentiDocumenti::Messaggio(long long documenti) const {
    wxString soggetto(m_soggetto);
    soggetto[0] = wxToupper(soggetto[0]);
    if (documenti == 1)
        return soggetto + " selezionato non puo' essere eliminato:\n1 documento fa riferimento a "
                          "esso.";
    return soggetto +
           wxString::Format(" selezionato non puo' essere eliminato:\n%lld documenti fanno "
                            "riferimento a esso.",
                            documenti);
}
