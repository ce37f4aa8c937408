/*
 * Builds the invoice list's SQL statement together with its parameters. The constructor starts
 * from Select, lets Componi add a clause for each filter in use and sets the order last. The short
 * Componi only names the invoice tables and amounts; the long one holds the filter logic and also
 * serves other document families.
 */
#include "documents/sales/crvQueryListaFatture.h"
#include "controls/crvNumeri.h"
#include "db/crvSqlImporto.h"
#include "documents/crvPanelListaDocumenti.h"
#include "documents/crvPanelListaDocumentiSaldati.h"

// The cast lets a mark stored as the number 1 or as the text '1' match alike.
wxString crvQueryListaFatture::NotaCredito() {
    return "CAST(fatture.nota_credito AS TEXT) = '1'";
}

wxString crvQueryListaFatture::Importo(const wxString& colonna) {
    return crvSqlImporto::AlCentesimo(colonna, NotaCredito());
}

// Names both tables without joining them: the join is the first clause Componi adds, and without
// it every invoice would pair with every customer. The column order must follow the Colonna enum.
wxString crvQueryListaFatture::Select() {
    return "SELECT fatture.numero,fatture.anno,clienti.ragione_sociale," +
           crvPanelListaDocumenti::DataMostrata("fatture.data") + "," +
           Importo("fatture.totale_ie") + "," + Importo("fatture.totale_ic") + "," +
           Importo("fatture.importo_saldato") +
           ",fatture.id,"
           "fatture.nota_credito,fatture.contratto,fatture.importo_contratto_anno1,"
           "fatture.importo_contratto_anno2,clienti.campo_aggiuntivo_testo4,clienti.citta FROM "
           "fatture,clienti";
}

crvQueryListaFatture::crvQueryListaFatture(const crvFiltriFatture& filtri) : m_query(Select()) {
    Componi(filtri, m_query);
    m_query.Ordina(Ordine());
}

void crvQueryListaFatture::Componi(const crvFiltriFatture& f, crvComposizioneQuery& q) {
    Componi(f, q, "fatture", "righe_fatture", "id_fattura", Importo("fatture.importo_saldato"),
            Importo("fatture.totale_ic"));
}

void crvQueryListaFatture::Componi(const crvFiltriFatture& f, crvComposizioneQuery& q,
                                   const wxString& documenti, const wxString& righe,
                                   const wxString& colonnaRighe, const wxString& saldatoMostrato,
                                   const wxString& totaleMostrato) {
    const wxString d = documenti + ".";
    q.AggiungiClausola(" (clienti.id = " + d + "id_cliente)");
    // An empty field adds no clause. The value is bound to the ? rather than written into the SQL;
    // "12" finds 12, 112 and 120.
    auto Contiene = [&q](const wxString& colonna, const wxString& valore) {
        if (!valore.empty())
            q.AggiungiClausola(" (" + colonna + " LIKE '%' || ? || '%')", {valore});
    };
    Contiene(d + "numero", f.numero);
    Contiene(d + "anno", f.anno);
    if (!f.perCliente)
        Contiene("clienti.ragione_sociale", f.cliente);
    crvPanelListaDocumentiSaldati::ComponiDateESaldato(q, documenti, f.dataInizioIso, f.dataFineIso,
                                                       f.saldato, f.daSaldare, saldatoMostrato,
                                                       totaleMostrato);
    q.AggiungiRigaCorrispondente(righe, colonnaRighe, d + "id", f.codiceProdotto,
                                 f.descrizioneProdotto);
    // One customer's list matches on the id instead of the name, so customers with similar names
    // stay apart.
    if (f.perCliente)
        q.AggiungiClausola(" (clienti.id = ?)", {crvNumeri::LeggiIntero(f.idCliente)});
}
