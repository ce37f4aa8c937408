/*
 * Builds the SQL of a customer order and leaves its execution to crvSalvaDocumentoSemplice. Salva
 * passes the header and row builders as callbacks, with no stock policy and no reading of stored
 * rows, since an order moves no stock. The row builders all work on the column list of Colonne.
 */
#include "documents/sales/crvSalvataggioOrdineCliente.h"
#include "db/crvDatabase.h"
#include "documents/crvSalvataggioDocumento.h"
#include "documents/crvSalvataggioSemplice.h"

crvIstruzione crvSalvataggioOrdineCliente::InserisciTestata(const crvTestataOrdineCliente& t) {
    crvIstruzione i;
    i.sql = "INSERT INTO ordini_cliente VALUES(NULL,?,?,?,?,?,?,?,?);";
    // The shared helper supplies the first five values, numero to testo_aggiuntivo; the three in
    // braces complete the eight placeholders. An empty fulfilment date is stored as empty in a new
    // order.
    i.parametri = crvSalvataggioDocumento::ValoriTestata(
        t, t.idCliente, t.dataIso, {t.modalitaPagamento, t.statoEvasione, t.dataEvasioneIso});
    i.testoErrore = crvIstruzione::ConTesto("Errore durante il salvataggio dell'ordine ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioOrdineCliente::AggiornaTestata(const crvTestataOrdineCliente& t,
                                                           long long id) {
    crvIstruzione i;
    i.sql = "UPDATE ordini_cliente SET numero=?,anno=?,id_cliente=?,data=?,testo_aggiuntivo=?,"
            "modalita_pagamento=?,stato_evasione=?";
    i.parametri = crvSalvataggioDocumento::ValoriTestata(t, t.idCliente, t.dataIso,
                                                         {t.modalitaPagamento, t.statoEvasione});
    // Text and parameters must grow together, and before the id. With a date there are nine
    // values, 7 + 1 + the id; without one there are eight and data_evasione is not mentioned.
    if (!t.dataEvasioneIso.empty()) {
        i.sql += ",data_evasione=?";
        i.parametri.push_back(t.dataEvasioneIso);
    }
    i.sql += " WHERE (ordini_cliente.id = ?);";
    i.parametri.push_back(id);
    i.testoErrore = crvIstruzione::ConTesto("Errore durante l'aggiornamento dell'ordine ", i.sql);
    return i;
}

const crvColonneRiga& crvSalvataggioOrdineCliente::Colonne() {
    static const crvColonneRiga c(
        "righe_ordini_cliente", "id_ordine",
        crvColonneRiga::Comuni({"codice", "descrizione", "quantita", "data_consegna",
                                "prezzo_unitario", "iva_perc", "codice_barre"}));
    return c;
}

crvIstruzione crvSalvataggioOrdineCliente::InserisciRiga(const RigaOrdineCliente& r,
                                                         long long idOrdine, bool nuovo) {
    return Colonne().Inserisci(r, idOrdine,
                               nuovo ? "Errore durante il salvataggio delal riga ordine "
                                     : "Errore durante il salvataggio della riga ordine ");
}

crvIstruzione crvSalvataggioOrdineCliente::AggiornaRiga(const RigaOrdineCliente& r,
                                                        long long idOrdine) {
    return Colonne().Aggiorna(r, idOrdine, "Errore durante l'aggiornamento della riga ");
}

crvIstruzione crvSalvataggioOrdineCliente::EliminaRiga(const RigaOrdineCliente& r) {
    return Colonne().Elimina(r);
}

bool crvSalvataggioOrdineCliente::Salva(crvDatabase& db, const crvTestataOrdineCliente& testata,
                                        wxString& idOrdine, const arrayRigheOrdiniCliente& righe) {
    // Worked out before the call, because idOrdine receives the new id during it. The row callback
    // gets only the row and the id, so it captures this flag by value to choose its error text.
    const bool nuovo = idOrdine.empty() || idOrdine == "-1";
    return crvSalvaDocumentoSemplice<RigaOrdineCliente>(
        db, idOrdine, [&] { return InserisciTestata(testata); },
        [&](long long id) { return AggiornaTestata(testata, id); }, righe,
        [nuovo](const RigaOrdineCliente& r, long long id) { return InserisciRiga(r, id, nuovo); },
        &AggiornaRiga, &EliminaRiga);
}
