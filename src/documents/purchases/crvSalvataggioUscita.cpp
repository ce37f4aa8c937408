/*
 * Describes how an outgoing document is stored and leaves the running of it to the shared save
 * with stock. Functions for the header, rows and instalments each build one statement without
 * executing it, and Salva collects them as callbacks. Together with the stock policy they go to
 * crvSalvaDocumentoConMagazzino, which works on the caller's id, rows and instalments. Column and
 * instalment descriptions are built once and shared by all saves.
 */
#include "documents/purchases/crvSalvataggioUscita.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvIstruzioniPagamenti.h"
#include "documents/crvSalvataggioConMagazzino.h"
#include "documents/crvSalvataggioDocumento.h"

namespace {
long Intero(const wxString& t) {
    return crvNumeri::LeggiIntero(t);
}

// Holds the table, its link column and the three error texts in one place, so the insert, update
// and delete of an instalment stay in step.
const crvIstruzioniPagamenti& Pagamenti() {
    static const crvIstruzioniPagamenti p("pagamenti_uscite", "id_uscita",
                                          "Errore durante il salvataggio dei pagamenti uscita ",
                                          "Errore durante l'aggiornamento della riga pagamenti ",
                                          "Errore durante l'eliminazione della riga pagamenti ");
    return p;
}
} // namespace

// The policy handed to the stock side of the save. The sign is negative because the goods leave
// the warehouse.
crvPoliticaMagazzino crvSalvataggioUscita::Politica() {
    crvPoliticaMagazzino p;
    p.segno = -1;
    p.componenti = true;
    p.lotto = true;
    p.istruzioneNelTestoNuovo = true;
    return p;
}

crvIstruzione crvSalvataggioUscita::InserisciTestata(const crvTestataUscita& t) {
    crvIstruzione i;
    // Every column by position, NULL for the new id; the destination and transport
    // columns are written empty, no agent.
    i.sql = "INSERT INTO uscite VALUES(NULL,?,?,?,?,?,?,?,?,?,?,'',?,'','','','','','','','','','',"
            "'',0,'',?,?);";
    // The values fill the placeholders and skip the literals: after the five common ones and the
    // next five, up to the packages, comes a literal '', then the reference. The settled amount
    // and the unloaded flag fill the last two places.
    i.parametri = crvSalvataggioDocumento::ValoriTestata(
        t, t.idFornitore, t.dataIso,
        {t.speseSpedizione, t.imponibile, t.totale, t.modalitaPagamento, Intero(t.colli),
         t.riferimento, t.importoSaldato, t.scaricato ? 1 : 0});
    i.testoErrore = crvIstruzione::ConTesto("Errore durante il salvataggio dell'uscita ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioUscita::AggiornaTestata(const crvTestataUscita& t, long long id) {
    crvIstruzione i;
    // The destination and transport columns are set to empty here as well, so an update clears
    // whatever they held.
    i.sql = "UPDATE uscite SET numero=?,anno=?,id_fornitore=?,data=?,testo_aggiuntivo=?,"
            "spese_spedizione=?,totale_ie=?,importo_saldato=?,totale_ic=?,modalita_pagamento=?,"
            "totale_colli=?,data_pagamento='',riferimento=?,ragione_sociale_altra_dest='',"
            "indirizzo_altra_dest='',citta_altra_dest='',cap_altra_dest='',prov_altra_dest='',"
            "data_inizio_tras='',ora_inizio_tras='',trasporto_mezzo='',aspetto_esteriore='',"
            "causale_trasporto='',porto='',scaricato=? WHERE (uscite.id = ?);";
    // This order differs from the insert's: the settled amount stands between the taxable amount
    // and the total, as in the SET list. Copying the insert's list here would put amounts in the
    // wrong columns without any SQL error. The id is last, for the WHERE clause.
    i.parametri = crvSalvataggioDocumento::ValoriTestata(
        t, t.idFornitore, t.dataIso,
        {t.speseSpedizione, t.imponibile, t.importoSaldato, t.totale, t.modalitaPagamento,
         Intero(t.colli), t.riferimento, t.scaricato ? 1 : 0, id});
    i.testoErrore = crvIstruzione::ConTesto("Errore durante l'aggiornamento dell'uscita ", i.sql);
    return i;
}

// Used for writing rows and, in Salva, for reading back the stored ones, so both work on the same
// columns.
const crvColonneRiga& crvSalvataggioUscita::Colonne() {
    static const crvColonneRiga c("righe_uscite", "id_uscita", true);
    return c;
}

// The flag changes only the error text; the statement and its values are the same for a new and a
// stored document.
crvIstruzione crvSalvataggioUscita::InserisciRiga(const RigaUscita& r, long long idUscita,
                                                  bool nuovo) {
    return Colonne().Inserisci(r, idUscita,
                               nuovo ? "Errore durante il salvataggio delal riga uscita "
                                     : "Errore durante il salvataggio della riga uscita ");
}

crvIstruzione crvSalvataggioUscita::AggiornaRiga(const RigaUscita& r, long long idUscita) {
    return Colonne().Aggiorna(r, idUscita, "Errore durante l'aggiornamento della riga ");
}

// Only builds the removal of the row's record; any stock movement is left to the save that runs
// it.
crvIstruzione crvSalvataggioUscita::EliminaRiga(const RigaUscita& r) {
    return Colonne().Elimina(r);
}

// Forwards to the shared description, giving the save a plain function with the signature its
// callback expects.
crvIstruzione crvSalvataggioUscita::InserisciPagamento(const RigaPagamentoUscita& p,
                                                       long long idUscita) {
    return Pagamenti().Inserisci(p, idUscita);
}

crvIstruzione crvSalvataggioUscita::AggiornaPagamento(const RigaPagamentoUscita& p,
                                                      long long idUscita) {
    return Pagamenti().Aggiorna(p, idUscita);
}

crvIstruzione crvSalvataggioUscita::EliminaPagamento(const RigaPagamentoUscita& p) {
    return Pagamenti().Elimina(p);
}

bool crvSalvataggioUscita::Salva(crvDatabase& db, const crvTestataUscita& testata,
                                 wxString& idUscita, const arrayRigheUscite& righe,
                                 const arrayRighePagamentiUscite& pagamenti) {
    // Each callback must be set before the call at the end, which receives them all in this one
    // object.
    crvIstruzioniDocumento<RigaUscita, RigaPagamentoUscita> i;
    i.inserisciTestata = [&] { return InserisciTestata(testata); };
    i.aggiornaTestata = [&](long long id) { return AggiornaTestata(testata, id); };
    // Provides the read of the rows as the database holds them, separate from the edited rows
    // passed in. The supplier order's save, which moves no stock, passes no such read.
    i.leggiRigheSalvate = [](long long id) {
        return Colonne().Salvate(id, "Errore durante la lettura delle righe dell'uscita: ");
    };
    // These are static functions, so their plain addresses serve as callbacks and no object is
    // needed.
    i.inserisciRiga = &InserisciRiga;
    i.aggiornaRiga = &AggiornaRiga;
    i.eliminaRiga = &EliminaRiga;
    i.inserisciPagamento = &InserisciPagamento;
    i.aggiornaPagamento = &AggiornaPagamento;
    i.eliminaPagamento = &EliminaPagamento;
    // The id is passed as the caller's own string, not a copy, so a change the save makes to it
    // reaches the caller.
    return crvSalvaDocumentoConMagazzino(db, Politica(), i, idUscita, righe, pagamenti);
}
