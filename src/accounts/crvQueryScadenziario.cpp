/*
 * Turns a chooser mode into the SQL for its open instalments and for their sums. The families
 * differ only in names, which FAMIGLIE holds and Query and Somme splice into one common text; the
 * filters are passed as parameters instead. A mode outside the table gives an empty query and no
 * sums, so the panel asks IsTipoNoto first.
 */
#include "accounts/crvQueryScadenziario.h"
#include "common/crvComposizioneQuery.h"
#include "common/crvModi.h"
#include "db/crvSqlImporto.h"

namespace {
// `collegamento` is the column of `pagamenti` that points to the document's id,
// `colonnaControparte` the column of `documenti` that points to the counterpart's id. These texts
// enter the SQL as they are, so they must stay fixed names.
struct crvFamiglia {
    int tipo;
    const char* pagamenti;
    const char* documenti;
    const char* collegamento;
    const char* controparte;
    const char* colonnaControparte;
    const char* titolo;
};

const crvFamiglia FAMIGLIE[] = {
    {MODO_SCELTA_FATTURE, "pagamenti_fatture", "fatture", "id_fattura", "clienti", "id_cliente",
     "Scadenziario fatture"},
    {MODO_SCELTA_VENDITE, "pagamenti_vendite", "vendite", "id_vendita", "clienti", "id_cliente",
     "Scadenziario vendite"},
    {MODO_SCELTA_FORNITURE, "pagamenti_forniture", "forniture", "id_fornitura", "fornitori",
     "id_fornitore", "Scadenziario forniture"},
    {MODO_SCELTA_USCITE, "pagamenti_uscite", "uscite", "id_uscita", "fornitori", "id_fornitore",
     "Scadenziario uscite"},
};

const crvFamiglia* Famiglia(int tipo) {
    for (const crvFamiglia& f : FAMIGLIE)
        if (f.tipo == tipo)
            return &f;
    return nullptr;
}
} // namespace

bool crvQueryScadenziario::IsTipoNoto(int tipo) {
    return Famiglia(tipo) != nullptr;
}

// Names its modes apart from FAMIGLIE, so a new supplier family has to be added in both places.
// Any other mode, even an unknown one, is labelled "Cliente".
bool crvQueryScadenziario::IsFornitore(int tipo) {
    return tipo == MODO_SCELTA_FORNITURE || tipo == MODO_SCELTA_USCITE;
}

wxString crvQueryScadenziario::EtichettaControparte(int tipo) {
    return IsFornitore(tipo) ? "Fornitore" : "Cliente";
}

wxString crvQueryScadenziario::Titolo(int tipo) {
    const crvFamiglia* f = Famiglia(tipo);
    return f ? wxString(f->titolo) : wxString();
}

crvComposizioneQuery crvQueryScadenziario::Query(int tipo, const wxString& inizio,
                                                 const wxString& fine, const wxString& nome) {
    const crvFamiglia* f = Famiglia(tipo);
    if (!f)
        return crvComposizioneQuery("");
    const wxString pag = f->pagamenti, doc = f->documenti, con = f->controparte;
    crvComposizioneQuery q("SELECT " + pag + ".data," + con + ".ragione_sociale," + doc +
                           ".numero," + doc + ".anno," + pag + ".modalita," +
                           crvSqlImporto::AlCentesimo(pag + ".importo") + "," +
                           crvSqlImporto::AlCentesimo(pag + ".importo_saldato") + " FROM " + con +
                           "," + pag + "," + doc);
    // For invoices the joins read pagamenti_fatture.id_fattura = fatture.id and clienti.id =
    // fatture.id_cliente. The empty data_saldo between them keeps just the open instalments.
    q.AggiungiClausola(" (" + pag + "." + f->collegamento + " = " + doc + ".id)");
    q.AggiungiClausola(" (" + pag + ".data_saldo = '')");
    q.AggiungiClausola(" (" + con + ".id = " + doc + "." + f->colonnaControparte + ")");
    if (!inizio.empty())
        q.AggiungiClausola(" (" + pag + ".data >= ?)", {inizio});
    if (!fine.empty())
        q.AggiungiClausola(" (" + pag + ".data <= ?)", {fine});
    // Finds the name anywhere in the text: "ross" matches "Grossi". A typed % or _ acts as a LIKE
    // wildcard.
    if (!nome.empty())
        q.AggiungiClausola(" (" + con + ".ragione_sociale LIKE '%' || ? || '%')", {nome});
    // Many instalments can fall due on one day; the id settles their order, so that blocks read
    // one after another neither repeat nor skip a row.
    q.Ordina(" ORDER BY " + pag + ".data," + pag + ".id");
    return q;
}

// The order is fixed by MostraTotali, which reads the amounts at 0 and the settled ones at 1.
std::vector<wxString> crvQueryScadenziario::Somme(int tipo) {
    const crvFamiglia* f = Famiglia(tipo);
    if (!f)
        return {};
    // Each amount to the cent as its cell shows it (an older file's "12,50" is 12.50).
    const wxString pag = f->pagamenti;
    return {crvSqlImporto::Somma(pag + ".importo"), crvSqlImporto::Somma(pag + ".importo_saldato")};
}

wxString crvQueryScadenziario::TestoErrore() {
    return "Errore durante la lettura della tabella pagamenti: ";
}
