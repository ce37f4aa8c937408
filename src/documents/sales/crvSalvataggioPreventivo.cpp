/*
 * Turns a quote's header and rows into parameterised SQL statements and hands them to the shared
 * save for simple documents. Salva passes the statement builders as callbacks, so the shared
 * routine calls the one it needs and supplies the quote's id where a statement refers to it. The
 * header's insert and update draw on one list of values, and the row statements all come from one
 * column description.
 */
#include "documents/sales/crvSalvataggioPreventivo.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvSalvataggioSemplice.h"

namespace {
long Intero(const wxString& t) {
    return crvNumeri::LeggiIntero(t);
}

// The order is that of the first eleven placeholders in both header statements, from number and
// year to the reference. A value added or moved here must be matched in the INSERT and in the
// UPDATE.
crvDatabase::Parametri ValoriTestata(const crvTestataPreventivo& t) {
    return {Intero(t.numero),    Intero(t.anno),    Intero(t.idCliente), t.dataIso,
            t.testoAggiuntivo,   t.speseSpedizione, t.imponibile,        t.totale,
            t.modalitaPagamento, Intero(t.colli),   t.riferimento};
}

} // namespace

crvIstruzione crvSalvataggioPreventivo::InserisciTestata(const crvTestataPreventivo& t) {
    crvIstruzione i;
    // Values go in by column position: NULL leaves the id to the database, eleven bound values
    // follow, and five empty texts fill the other-destination columns.
    i.sql = "INSERT INTO preventivi VALUES(NULL,?,?,?,?,?,?,?,?,?,?,?,'','','','','');";
    i.parametri = ValoriTestata(t);
    i.testoErrore = crvIstruzione::ConTesto("Errore durante il salvataggio del preventivi ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioPreventivo::AggiornaTestata(const crvTestataPreventivo& t,
                                                        long long id) {
    crvIstruzione i;
    i.sql = "UPDATE preventivi SET numero=?,anno=?,id_cliente=?,data=?,testo_aggiuntivo=?,"
            "spese_spedizione=?,totale_ie=?,totale_ic=?,modalita_pagamento=?,totale_colli=?,"
            "riferimento=?,ragione_sociale_altra_dest='',indirizzo_altra_dest='',"
            "citta_altra_dest='',cap_altra_dest='',prov_altra_dest='' WHERE (preventivi.id = ?);";
    i.parametri = ValoriTestata(t);
    // The id binds to the twelfth placeholder, the one in the WHERE clause, so it has to follow
    // the eleven header values.
    i.parametri.push_back(id);
    i.testoErrore =
        crvIstruzione::ConTesto("Errore durante l'aggiornamento della preventivi ", i.sql);
    return i;
}

const crvColonneRiga& crvSalvataggioPreventivo::Colonne() {
    static const crvColonneRiga c("righe_preventivi", "id_preventivo", false);
    return c;
}

crvIstruzione crvSalvataggioPreventivo::InserisciRiga(const RigaPreventivo& r,
                                                      long long idPreventivo) {
    return Colonne().Inserisci(r, idPreventivo,
                               "Errore durante il salvataggio delal riga preventivo ");
}

crvIstruzione crvSalvataggioPreventivo::AggiornaRiga(const RigaPreventivo& r,
                                                     long long idPreventivo) {
    return Colonne().Aggiorna(r, idPreventivo, "Errore durante l'aggiornamento della riga ");
}

crvIstruzione crvSalvataggioPreventivo::EliminaRiga(const RigaPreventivo& r) {
    return Colonne().Elimina(r);
}

bool crvSalvataggioPreventivo::Salva(crvDatabase& db, const crvTestataPreventivo& testata,
                                     wxString& idPreventivo, const arrayRighePreventivi& righe) {
    return crvSalvaDocumentoSemplice<RigaPreventivo>(
        db, idPreventivo, [&] { return InserisciTestata(testata); },
        [&](long long id) { return AggiornaTestata(testata, id); }, righe, &InserisciRiga,
        &AggiornaRiga, &EliminaRiga);
}
