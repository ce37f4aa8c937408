#include "documents/sales/crvQueryListaFatture.h"
#include "controls/crvNumeri.h"

crvQueryListaFatture::crvQueryListaFatture(const crvFiltriFatture& f) {
    m_sql = "SELECT fatture.numero,fatture.anno,clienti.ragione_sociale,fatture.data,"
            "fatture.totale_ie,fatture.totale_ic,fatture.importo_saldato,fatture.id,"
            "fatture.nota_credito,fatture.contratto,fatture.importo_contratto_anno1,"
            "fatture.importo_contratto_anno2,clienti.campo_aggiuntivo_testo4,clienti.citta FROM "
            "fatture,clienti WHERE (clienti.id = fatture.id_cliente)";
    auto Contiene = [this](const char* colonna, const wxString& valore) {
        if (valore.empty())
            return;
        m_sql += wxString(" AND (") + colonna + " LIKE '%' || ? || '%')";
        m_parametri.push_back(valore);
    };
    Contiene("fatture.numero", f.numero);
    Contiene("fatture.anno", f.anno);
    if (!f.perCliente)
        Contiene("clienti.ragione_sociale", f.cliente);
    if (!f.dataInizioIso.empty()) {
        m_sql += " AND (fatture.data >= ?)";
        m_parametri.push_back(f.dataInizioIso);
    }
    if (!f.dataFineIso.empty()) {
        m_sql += " AND (fatture.data <= ?)";
        m_parametri.push_back(f.dataFineIso);
    }
    m_sql += " AND ((fatture.importo_saldato = -1)";
    if (f.daSaldare)
        m_sql += " OR (fatture.importo_saldato != fatture.totale_ic)";
    if (f.saldato)
        m_sql += " OR (fatture.importo_saldato = fatture.totale_ic)";
    m_sql += ")";
    // An invoice with several matching rows is listed once.
    if (!f.codiceProdotto.empty() || !f.descrizioneProdotto.empty()) {
        m_sql += " AND EXISTS (SELECT 1 FROM righe_fatture WHERE (righe_fatture.id_fattura = "
                 "fatture.id)";
        if (!f.codiceProdotto.empty()) {
            m_sql += " AND (righe_fatture.codice LIKE '%' || ? || '%')";
            m_parametri.push_back(f.codiceProdotto);
        }
        if (!f.descrizioneProdotto.empty()) {
            m_sql += " AND (righe_fatture.descrizione LIKE '%' || ? || '%')";
            m_parametri.push_back(f.descrizioneProdotto);
        }
        m_sql += ")";
    }
    if (f.perCliente) {
        m_sql += " AND (clienti.id = ?)";
        m_parametri.push_back(crvNumeri::LeggiIntero(f.idCliente));
    }
    m_sql += " ORDER BY anno DESC,numero DESC";
}
