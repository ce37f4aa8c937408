/*
 * Turns a supplier order into statements and hands them to the shared simple save, which decides
 * when each one runs. The small static functions only build a crvIstruzione with its text, values
 * and error message; none of them touches the database. Salva passes them on as callbacks,
 * together with the order's id and rows.
 */
#include "documents/purchases/crvSalvataggioOrdineFornitore.h"
#include "db/crvDatabase.h"
#include "documents/crvSalvataggioDocumento.h"
#include "documents/crvSalvataggioSemplice.h"

// The NULL lets the database assign the id. The six values must keep the table's column order, as
// the statement names no columns; the payment terms are the last.
crvIstruzione crvSalvataggioOrdineFornitore::InserisciTestata(const crvTestataOrdineFornitore& t) {
    crvIstruzione i;
    i.sql = "INSERT INTO ordini_fornitori VALUES(NULL,?,?,?,?,?,?);";
    i.parametri =
        crvSalvataggioDocumento::ValoriTestata(t, t.idFornitore, t.dataIso, {t.modalitaPagamento});
    i.testoErrore = crvIstruzione::ConTesto("Errore durante il salvataggio dell'ordine ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioOrdineFornitore::AggiornaTestata(const crvTestataOrdineFornitore& t,
                                                             long long id) {
    crvIstruzione i;
    i.sql = "UPDATE ordini_fornitori SET numero=?,anno=?,id_fornitore=?,data=?,testo_aggiuntivo=?,"
            "modalita_pagamento=? WHERE (ordini_fornitori.id = ?);";
    // The id closes the list because its placeholder is in the WHERE clause, after the six columns
    // being set.
    i.parametri = crvSalvataggioDocumento::ValoriTestata(t, t.idFornitore, t.dataIso,
                                                         {t.modalitaPagamento, id});
    i.testoErrore = crvIstruzione::ConTesto("Errore durante l'aggiornamento dell'ordine ", i.sql);
    return i;
}

const crvColonneRiga& crvSalvataggioOrdineFornitore::Colonne() {
    // One shared description serves insert, update and delete, so the three can't disagree on
    // table or columns.
    static const crvColonneRiga c(
        "righe_ordini_fornitori", "id_ordine",
        crvColonneRiga::Comuni(
            {"codice", "descrizione", "quantita", "data_consegna", "prezzo_unitario", "iva_perc"}));
    return c;
}

crvIstruzione crvSalvataggioOrdineFornitore::InserisciRiga(const RigaOrdineFornitore& r,
                                                           long long idOrdine, bool nuovo) {
    return Colonne().Inserisci(r, idOrdine,
                               nuovo ? "Errore durante il salvataggio delal riga ordine "
                                     : "Errore durante il salvataggio della riga ordine ");
}

crvIstruzione crvSalvataggioOrdineFornitore::AggiornaRiga(const RigaOrdineFornitore& r,
                                                          long long idOrdine) {
    return Colonne().Aggiorna(r, idOrdine, "Errore durante l'aggiornamento della riga ");
}

// Needs no order id, unlike the insert and the update: the row alone identifies what to delete.
crvIstruzione crvSalvataggioOrdineFornitore::EliminaRiga(const RigaOrdineFornitore& r) {
    return Colonne().Elimina(r);
}

bool crvSalvataggioOrdineFornitore::Salva(crvDatabase& db, const crvTestataOrdineFornitore& testata,
                                          wxString& idOrdine,
                                          const arrayRigheOrdiniFornitori& righe) {
    // Both an empty id and "-1" mean a new order. The flag is used here only to choose the words
    // of the row's error message; the id itself is passed on as well.
    const bool nuovo = idOrdine.empty() || idOrdine == "-1";
    // The header callbacks capture by reference, so they read the testata of this call and must
    // not be kept beyond it. The update callback receives the id as an argument instead of parsing
    // the text again.
    return crvSalvaDocumentoSemplice<RigaOrdineFornitore>(
        db, idOrdine, [&] { return InserisciTestata(testata); },
        [&](long long id) { return AggiornaTestata(testata, id); }, righe,
        [nuovo](const RigaOrdineFornitore& r, long long id) { return InserisciRiga(r, id, nuovo); },
        &AggiornaRiga, &EliminaRiga);
}
