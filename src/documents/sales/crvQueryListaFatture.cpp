#include "documents/sales/crvQueryListaFatture.h"
#include "controls/crvNumeri.h"
#include "documents/crvPanelListaDocumenti.h"

wxString crvQueryListaFatture::Select() {
    return "SELECT fatture.numero,fatture.anno,clienti.ragione_sociale," +
           crvPanelListaDocumenti::DataMostrata("fatture.data") +
           ",fatture.totale_ie,fatture.totale_ic,fatture.importo_saldato,fatture.id,"
           "fatture.nota_credito,fatture.contratto,fatture.importo_contratto_anno1,"
           "fatture.importo_contratto_anno2,clienti.campo_aggiuntivo_testo4,clienti.citta FROM "
           "fatture,clienti";
}

crvQueryListaFatture::crvQueryListaFatture(const crvFiltriFatture& filtri) : m_query(Select()) {
    Componi(filtri, m_query);
    m_query.Ordina(Ordine());
}

void crvQueryListaFatture::Componi(const crvFiltriFatture& f, crvComposizioneQuery& q) {
    q.AggiungiClausola(" (clienti.id = fatture.id_cliente)");
    auto Contiene = [&q](const char* colonna, const wxString& valore) {
        if (!valore.empty())
            q.AggiungiClausola(wxString(" (") + colonna + " LIKE '%' || ? || '%')", {valore});
    };
    Contiene("fatture.numero", f.numero);
    Contiene("fatture.anno", f.anno);
    if (!f.perCliente)
        Contiene("clienti.ragione_sociale", f.cliente);
    if (!f.dataInizioIso.empty())
        q.AggiungiClausola(" (fatture.data >= ?)", {f.dataInizioIso});
    if (!f.dataFineIso.empty())
        q.AggiungiClausola(" (fatture.data <= ?)", {f.dataFineIso});
    wxString pagato = " ((fatture.importo_saldato = -1)";
    if (f.daSaldare)
        pagato += " OR (fatture.importo_saldato != fatture.totale_ic)";
    if (f.saldato)
        pagato += " OR (fatture.importo_saldato = fatture.totale_ic)";
    q.AggiungiClausola(pagato + ")");
    // An invoice with several matching rows is listed once.
    if (!f.codiceProdotto.empty() || !f.descrizioneProdotto.empty()) {
        wxString righe = " EXISTS (SELECT 1 FROM righe_fatture WHERE (righe_fatture.id_fattura = "
                         "fatture.id)";
        crvDatabase::Parametri p;
        if (!f.codiceProdotto.empty()) {
            righe += " AND (righe_fatture.codice LIKE '%' || ? || '%')";
            p.push_back(f.codiceProdotto);
        }
        if (!f.descrizioneProdotto.empty()) {
            righe += " AND (righe_fatture.descrizione LIKE '%' || ? || '%')";
            p.push_back(f.descrizioneProdotto);
        }
        q.AggiungiClausola(righe + ")", p);
    }
    if (f.perCliente)
        q.AggiungiClausola(" (clienti.id = ?)", {crvNumeri::LeggiIntero(f.idCliente)});
}
