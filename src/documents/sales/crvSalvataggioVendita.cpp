/*
 * Saves a pro-forma sale, with its goods rows, instalments and expense rows, through one
 * crvSalvataggioDocumento. Salva writes the header first, because everything else refers to the
 * sale's id, then each group of rows, and lets Concludi decide the outcome. Goods and expenses
 * share the type RigaVendita and the same builders; a flag picks the table, and only goods are
 * passed on to the stock step. When a sale is updated, its stored goods rows are read before they
 * are overwritten, so that stock can follow the change.
 */
#include "documents/sales/crvSalvataggioVendita.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvIstruzioniPagamenti.h"
#include "documents/crvRigheSalvate.h"
#include "documents/crvSalvataggioDocumento.h"

namespace {
long Intero(const wxString& t) {
    return crvNumeri::LeggiIntero(t);
}

wxString Tabella(bool spese) {
    return spese ? "righe_spese_vendite" : "righe_vendite";
}

// Built on the first call and shared by the three instalment statements, each of which has its own
// error text here.
const crvIstruzioniPagamenti& Pagamenti() {
    static const crvIstruzioniPagamenti p("pagamenti_vendite", "id_vendita",
                                          "Errore durante il salvataggio dei pagamenti vendita ",
                                          "Errore durante l'aggiornamento della riga pagamenti ",
                                          "Errore durante l'eliminazione della riga pagamenti ");
    return p;
}
} // namespace

// With `lotto` set the batch is part of what identifies the goods, so Salva passes each row's
// batch to the stock step, unlike a receipt.
crvPoliticaMagazzino crvSalvataggioVendita::Politica() {
    crvPoliticaMagazzino p;
    p.segno = -1;
    p.componenti = true;
    p.lotto = true;
    p.istruzioneNelTestoNuovo = true;
    return p;
}

crvIstruzione crvSalvataggioVendita::InserisciTestata(const crvTestataVendita& t) {
    crvIstruzione i;
    // Every column by position, NULL for the new id; the other-destination and
    // transport columns the sale does not use are written empty.
    i.sql = "INSERT INTO vendite VALUES(NULL,?,?,?,?,?,?,?,?,?,?,?,?,'','','','','','','','','',"
            "'','',?,?,?,?);";
    // ValoriTestata supplies the first five values (number, year, customer, date, additional text)
    // and the list adds eleven, making sixteen for sixteen placeholders. The first seven of the
    // list complete the run of twelve before the eleven empty columns; agent, invoice mark, amount
    // paid and revenues fill the four after them.
    i.parametri = crvSalvataggioDocumento::ValoriTestata(
        t, t.idCliente, t.dataIso,
        {t.speseSpedizione, t.imponibile, t.totale, t.modalitaPagamento, Intero(t.colli),
         t.dataPagamentoIso, t.riferimento, Intero(t.idAgente), t.fattura, t.importoSaldato,
         t.ricavi});
    i.testoErrore = crvIstruzione::ConTesto("Errore durante il salvataggio della vendita ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioVendita::AggiornaTestata(const crvTestataVendita& t, long long id) {
    crvIstruzione i;
    // The spare text column keeps the mark of an invoice made from the sale.
    i.sql = "UPDATE vendite SET numero=?,anno=?,id_cliente=?,data=?,testo_aggiuntivo=?,"
            "spese_spedizione=?,totale_ie=?,importo_saldato=?,totale_ic=?,modalita_pagamento=?,"
            "totale_colli=?,data_pagamento=?,riferimento=?,ragione_sociale_altra_dest='',"
            "indirizzo_altra_dest='',citta_altra_dest='',cap_altra_dest='',prov_altra_dest='',"
            "data_inizio_tras='',ora_inizio_tras='',trasporto_mezzo='',aspetto_esteriore='',"
            "causale_trasporto='',porto='',id_agente=?,ricavi=? WHERE (vendite.id = ?);";
    // The order differs from the insert: the amount paid comes between the two totals, and
    // `fattura` is not bound at all. The id is last, for the WHERE clause. Keep this list in step
    // with the SET clause, since a swap of two amounts would raise no error.
    i.parametri = crvSalvataggioDocumento::ValoriTestata(
        t, t.idCliente, t.dataIso,
        {t.speseSpedizione, t.imponibile, t.importoSaldato, t.totale, t.modalitaPagamento,
         Intero(t.colli), t.dataPagamentoIso, t.riferimento, Intero(t.idAgente), t.ricavi, id});
    i.testoErrore = crvIstruzione::ConTesto("Errore durante l'aggiornamento della vendita ", i.sql);
    return i;
}

const crvColonneRiga& crvSalvataggioVendita::Colonne(bool spese) {
    // Both descriptions are built on the first call, whichever is asked for. They differ in the
    // table name alone, so goods and expense rows have the same columns.
    static const crvColonneRiga righe(Tabella(false), "id_vendita", true),
        costi(Tabella(true), "id_vendita", true);
    return spese ? costi : righe;
}

crvIstruzione crvSalvataggioVendita::InserisciRiga(const RigaVendita& r, long long idVendita,
                                                   bool spese, bool nuovaVendita) {
    // `nuovaVendita` matters only when `spese` is true; for goods rows the first text is used
    // whatever its value. It affects the message and not the statement.
    const wxString prefisso = !spese ? "Errore durante il salvataggio delal riga vendita "
                              : nuovaVendita
                                  ? "Errore durante il salvataggio della riga spese vendita "
                                  : "Errore durante il salvataggio delal riga spese vendita ";
    return Colonne(spese).Inserisci(r, idVendita, prefisso);
}

crvIstruzione crvSalvataggioVendita::AggiornaRiga(const RigaVendita& r, long long idVendita,
                                                  bool spese) {
    return Colonne(spese).Aggiorna(r, idVendita, "Errore durante l'aggiornamento della riga ");
}

crvIstruzione crvSalvataggioVendita::EliminaRiga(const RigaVendita& r, bool spese) {
    return Colonne(spese).Elimina(r);
}

crvIstruzione crvSalvataggioVendita::InserisciPagamento(const RigaPagamentoVendita& p,
                                                        long long idVendita) {
    return Pagamenti().Inserisci(p, idVendita);
}

crvIstruzione crvSalvataggioVendita::AggiornaPagamento(const RigaPagamentoVendita& p,
                                                       long long idVendita) {
    return Pagamenti().Aggiorna(p, idVendita);
}

crvIstruzione crvSalvataggioVendita::EliminaPagamento(const RigaPagamentoVendita& p) {
    return Pagamenti().Elimina(p);
}

bool crvSalvataggioVendita::Salva(crvDatabase& db, const crvTestataVendita& testata,
                                  wxString& idVendita, const arrayRigheVendite& righe,
                                  const arrayRigheVendite& spese,
                                  const arrayRighePagamentiVendite& pagamenti, bool mostraErrore,
                                  wxString* errore) {
    // An empty id and "-1" both mean a sale not yet stored; any other text is read as the id of
    // the row to update.
    const bool nuova = idVendita.empty() || idVendita == "-1";
    crvSalvataggioDocumento s(db, Politica());
    long long id = nuova ? 0 : Intero(idVendita);
    crvRigheSalvate salvate;
    if (nuova) {
        s.Esegui(InserisciTestata(testata));
        // Read straight after the header insert, before the row inserts that store it as their
        // parent id.
        id = s.UltimoId();
    } else {
        s.Esegui(AggiornaTestata(testata, id));
        // What the changed rows were before, read once for all of them.
        salvate.Leggi(
            s, Colonne(false).Salvate(id, "Errore durante la lettura delle righe della vendita: "));
    }

    // The `false` given to the three builders selects the goods table. It must agree in all of
    // them, or rows would be inserted in one table and updated or deleted in the other.
    s.SalvaRighe<RigaVendita>(
        righe, nuova, [&](const RigaVendita& r) { return InserisciRiga(r, id, false, nuova); },
        [&](const RigaVendita& r) { return AggiornaRiga(r, id, false); },
        [](const RigaVendita& r) { return EliminaRiga(r, false); });
    // For an existing sale each row is noted against what `salvate` read earlier, matched through
    // the row's id and state. The batch goes along because the policy counts it.
    for (const RigaVendita& r : righe.Righe())
        salvate.Annota(s.Magazzino(), nuova, r.stato, r.id, r.codice, r.descrizione, r.lotto,
                       r.quantita.Valore());
    // Instalments are saved like the rows but are not noted for stock.
    s.SalvaRighe<RigaPagamentoVendita>(
        pagamenti, nuova, [&](const RigaPagamentoVendita& p) { return InserisciPagamento(p, id); },
        [&](const RigaPagamentoVendita& p) { return AggiornaPagamento(p, id); },
        [](const RigaPagamentoVendita& p) { return EliminaPagamento(p); });
    // Expense and revenue rows never move stock.
    s.SalvaRighe<RigaVendita>(
        spese, nuova, [&](const RigaVendita& r) { return InserisciRiga(r, id, true, nuova); },
        [&](const RigaVendita& r) { return AggiornaRiga(r, id, true); },
        [](const RigaVendita& r) { return EliminaRiga(r, true); });

    // The results of the single steps are not looked at above; success or failure of the whole
    // save is known only here. The error text is therefore copied after this call.
    bool ok = s.Concludi(mostraErrore);
    if (errore)
        *errore = s.Errore();
    // Set only on success, so that after a failed save the sale still counts as new and a second
    // attempt inserts it again instead of updating a row that does not exist.
    if (ok && nuova)
        idVendita = wxString::Format("%lld", id);
    return ok;
}
