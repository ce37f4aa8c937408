/*
 * Finds out whether a customer, supplier or agent is still referred to by other records, and words
 * the refusal to delete it. Each of the three static descriptions lists the table columns that
 * hold the reference, split into documents and products. Conta turns those lists into a single
 * query with two totals, and Messaggio builds the sentence from the totals.
 */
#include "common/crvRiferimentiDocumenti.h"
#include "db/crvDatabase.h"
#include "db/crvRigaDb.h"

const crvRiferimentiDocumenti& crvRiferimentiDocumenti::Clienti() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // A new table that refers to customers must be listed here, or its rows will not be counted.
    static const crvRiferimentiDocumenti r("il cliente",
                                           {{"fatture", "id_cliente"},
                                            {"fvs", "id_cliente"},
                                            {"ddt", "id_cliente"},
                                            {"vendite", "id_cliente"},
                                            {"note_vendita", "id_cliente"},
                                            {"preventivi", "id_cliente"},
                                            {"ordini_cliente", "id_cliente"}},
                                           {});
    return r;
}

const crvRiferimentiDocumenti& crvRiferimentiDocumenti::Fornitori() {
    static const crvRiferimentiDocumenti r("il fornitore",
                                           {{"forniture", "id_fornitore"},
                                            {"uscite", "id_fornitore"},
                                            {"ordini_fornitori", "id_fornitore"}},
                                           {{"magazzino", "id_fornitore"}});
    return r;
}

const crvRiferimentiDocumenti& crvRiferimentiDocumenti::Agenti() {
    static const crvRiferimentiDocumenti r("l'agente",
                                           {{"fatture", "id_agente"},
                                            {"fvs", "id_agente"},
                                            {"vendite", "id_agente"},
                                            {"uscite", "id_agente"},
                                            {"provvigioni_agenti", "id_agente"}},
                                           {});
    return r;
}

namespace {
// The table and column names are the program's own; only the id is a value.
wxString Somma(const std::vector<crvRiferimentiDocumenti::Colonna>& colonne) {
    // The leading 0 keeps the expression valid for an empty list, as with the products of
    // customers and agents. For the suppliers' products it becomes 0 + (SELECT COUNT(*) FROM
    // magazzino WHERE id_fornitore = ?1).
    wxString sql = "0";
    for (const auto& c : colonne)
        sql += wxString::Format(" + (SELECT COUNT(*) FROM %s WHERE %s = ?1)", c.tabella,
                                c.colonna);
    return sql;
}

// "1 documento", "3 prodotti".
wxString Quanti(long long n, const char* uno, const char* molti) {
    return wxString::Format("%lld ", n) + (n == 1 ? uno : molti);
}
} // namespace

bool crvRiferimentiDocumenti::Conta(crvDatabase& db, long long id, long long& documenti,
                                    long long& prodotti) const {
    // Zeroed first, so both counts are defined even if the row callback never runs. The numbered
    // parameter ?1 appears in every subquery, which is why one bound id is enough.
    documenti = prodotti = 0;
    return db.Esegui("SELECT " + Somma(m_documenti) + ", " + Somma(m_prodotti) + ";", {id},
                     [&](const crvRigaDb& r) {
                         documenti = r.Intero(0);
                         prodotti = r.Intero(1);
                         return false;
                     });
}

// Expects at least one count above zero, otherwise the second sentence has no subject. With 3
// documents and 1 product it reads "1 prodotto e 3 documenti fanno riferimento a esso."
wxString crvRiferimentiDocumenti::Messaggio(long long documenti, long long prodotti) const {
    wxString soggetto(m_soggetto);
    // Works on a copy, so "il cliente" becomes "Il cliente" here only; the subject must not be
    // empty.
    soggetto[0] = wxToupper(soggetto[0]);
    wxString chi;
    if (prodotti > 0)
        chi = Quanti(prodotti, "prodotto", "prodotti");
    if (documenti > 0)
        chi += (chi.empty() ? "" : " e ") + Quanti(documenti, "documento", "documenti");
    // One product or one document alone.
    bool uno = prodotti + documenti == 1;
    return soggetto + " selezionato non puo' essere eliminato:\n" + chi +
           (uno ? " fa" : " fanno") + " riferimento a esso.";
}
