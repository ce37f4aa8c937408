/*
 * Builds the supply list's statement in pieces: the select text, the conditions added to a query
 * composer, and the order. Conditions are added only for filled text fields, while the join and
 * the unloaded state are always there.
 */
#include "documents/purchases/crvQueryListaForniture.h"
#include "documents/crvPanelListaDocumenti.h"
#include "documents/crvPanelListaDocumentiSaldati.h"
#include "db/crvSqlImporto.h"

// The order must follow the Colonna enum, which names these positions.
wxString crvQueryListaForniture::Select() {
    return "SELECT fornitori.ragione_sociale,forniture.numero,forniture.anno," +
           crvPanelListaDocumenti::DataMostrata("forniture.data") + "," +
           crvSqlImporto::AlCentesimo("forniture.totale_ie") + "," +
           crvSqlImporto::AlCentesimo("forniture.totale_ic") + "," +
           crvSqlImporto::AlCentesimo("forniture.importo_saldato") +
           ",forniture.id FROM forniture,fornitori";
}

void crvQueryListaForniture::Componi(const crvFiltriForniture& f, crvComposizioneQuery& q) {
    // Without this join each supply would pair with every supplier.
    q.AggiungiClausola(" (fornitori.id = forniture.id_fornitore)");
    auto Contiene = [&q](const char* colonna, const wxString& valore) {
        if (!valore.empty())
            q.AggiungiClausola(wxString(" (") + colonna + " LIKE '%' || ? || '%')", {valore});
    };
    Contiene("forniture.numero", f.numero);
    Contiene("forniture.anno", f.anno);
    Contiene("fornitori.ragione_sociale", f.fornitore);
    crvPanelListaDocumentiSaldati::ComponiDateESaldato(q, "forniture", f.dataInizioIso,
                                                       f.dataFineIso, f.saldato, f.daSaldare);
    // The save writes only 0 or 1, so -1 matches none of its supplies and gives the ORs a start.
    // With only daScaricare set the test is -1 or 0; with both flags off the list is empty.
    wxString carico = " ((forniture.scaricato = -1)";
    if (f.daScaricare)
        carico += " OR (forniture.scaricato = 0)";
    if (f.scaricato)
        carico += " OR (forniture.scaricato = 1)";
    q.AggiungiClausola(carico + ")");
    q.AggiungiRigaCorrispondente("righe_forniture", "id_fornitura", "forniture.id",
                                 f.codiceProdotto, f.descrizioneProdotto);
}
