/*
 * Stores a supply as one chain of statements run through a single crvSalvataggioDocumento, which
 * remembers whether one has failed and closes the work at the end. The header goes first because
 * rows, stock load and instalments all need its id. Rows then follow their state, each new or
 * changed one paired with its stock load, and removed rows and instalments come last. The column
 * table that describes a row is shared with the editor's loading.
 */
#include "documents/purchases/crvSalvataggioFornitura.h"
#include "controls/crvNumeri.h"
#include "documents/crvIstruzioniPagamenti.h"
#include "documents/crvSalvataggioDocumento.h"
#include "documents/purchases/crvCaricoFornitura.h"

namespace {
long I(const wxString& t) {
    return crvNumeri::LeggiIntero(t);
}

// The twelve values stand in the order of the placeholders of both the INSERT and the UPDATE, so a
// column moved in either statement must move here and in the other one. The texts of number, year,
// supplier and packages become integers first.
crvDatabase::Parametri Testata(const crvTestataFornitura& t) {
    return {I(t.numero),         I(t.anno),         I(t.idParte),     t.dataIso,
            t.testoAggiuntivo,   t.speseSpedizione, t.imponibile,     t.totale,
            t.modalitaPagamento, I(t.colli),        t.importoSaldato, t.scaricato ? 1 : 0};
}

} // namespace

const crvColonneRigaDi<RigaFornitura>& crvSalvataggioFornitura::Colonne() {
    using C = crvColonneRigaDi<RigaFornitura>;
    // Built on the first call and then shared, so the returned reference stays valid for the whole
    // run.
    static const C c = [] {
        std::vector<C::Colonna> colonne =
            C::Comuni({"codice", "descrizione", "quantita", "prezzo_unitario", "iva_perc",
                       "unita_misura", "peso_lordo", "tara", "peso_netto"});
        colonne.push_back(C::Intera("colli"));
        colonne.push_back(C::Comune("lotto"));
        // The list prices, total and average cost are kept as the supply was saved,
        // not recomputed as a sale's are.
        colonne.push_back(C::Propria("prezzo_listino", &RigaFornitura::prezzo_listino));
        colonne.push_back(C::Propria("prezzo_listino2", &RigaFornitura::prezzo_listino2));
        colonne.push_back(C::Comune("codice_barre"));
        colonne.push_back(C::Propria("totale", &RigaFornitura::totale));
        colonne.push_back(C::Propria("costo_medio", &RigaFornitura::costo_medio));
        colonne.push_back(C::Propria("margine", &RigaFornitura::margine));
        colonne.push_back(C::Propria("ricarico", &RigaFornitura::ricarico));
        colonne.push_back(C::Propria("prezzo_listino3", &RigaFornitura::prezzo_listino3));
        colonne.push_back(C::Comune("sconto"));
        colonne.push_back(C::Propria("prezzo_base", &RigaFornitura::prezzo_base));
        // A supply row has no serial numbers.
        return C("righe_forniture", "id_fornitura", colonne,
                 {{"seriale_inizio", wxString()}, {"seriale_fine", wxString()}});
    }();
    return c;
}

wxString crvSalvataggioFornitura::ErroreInserimentoRiga(bool nuova) {
    return nuova ? "Errore durante il salvataggio della riga fornitura "
                 : "Errore durante il salvataggio delal riga fornitura ";
}

bool crvSalvataggioFornitura::Salva(crvDatabase& db, bool nuova, long long& id,
                                    const crvTestataFornitura& t, arrayRigheForniture& righe,
                                    const arrayRighePagamentiForniture& pagamenti) {
    // Every write below goes through this object, so that they succeed or are undone together.
    crvSalvataggioDocumento s(db, crvPoliticaMagazzino());
    crvIstruzione testata;
    testata.parametri = Testata(t);
    if (nuova) {
        testata.sql = "INSERT INTO forniture VALUES(NULL,?,?,?,?,?,?,?,?,?,?,?,?);";
        testata.testoErrore =
            crvIstruzione::ConTesto("Errore durante il salvataggio della fornitura ", testata.sql);
        // The caller's id changes only when the header was inserted; the rows and instalments
        // below then refer to it.
        if (s.Esegui(testata))
            id = s.UltimoId();
    } else {
        testata.sql = "UPDATE forniture SET numero=?,anno=?,id_fornitore=?,data=?,testo_aggiuntivo="
                      "?,spese_spedizione=?,totale_ie=?,totale_ic=?,modalita_pagamento=?,totale_"
                      "colli=?,importo_saldato=?,scaricato=? WHERE (forniture.id = ?);";
        // The id comes thirteenth, after the twelve header values, for the WHERE clause.
        testata.parametri.push_back(id);
        testata.testoErrore =
            crvIstruzione::ConTesto("Errore durante l'aggiornamento della fornitura ", testata.sql);
        s.Esegui(testata);
    }

    // Built after the header, since a new supply has no id before that.
    crvCaricoFornitura carico(s, id, t.idParte, nuova);
    // Runs once over all the rows before the first is written, and not at all if the header
    // failed.
    if (!s.IsFallito())
        carico.Prepara(righe);
    for (const RigaFornitura& r : righe.Righe()) {
        if (s.IsFallito())
            break;
        // A new supply inserts every row whatever its state, because none is in the table yet. In
        // a stored supply only RIGA_NUOVA is inserted, and rows neither new nor modified are left
        // alone.
        if (nuova || r.stato == RIGA_NUOVA) {
            // The load follows only once the row has been stored.
            if (s.Esegui(Colonne().Inserisci(r, id, ErroreInserimentoRiga(nuova))))
                carico.RigaNuova(r);
        } else if (r.stato == RIGA_MODIFICATA) {
            // Here the order is reversed: the load goes first, and the row is updated only if it
            // returns true.
            if (carico.RigaModificata(r))
                s.Esegui(Colonne().Aggiorna(r, id, "Errore durante l'aggiornamento della riga "));
        }
    }
    // A row added and removed between two saves is still RIGA_NUOVA and was never stored, so there
    // is nothing to delete.
    if (!nuova)
        for (const RigaFornitura& r : righe.Eliminate())
            if (r.stato != RIGA_NUOVA)
                s.Esegui(Colonne().Elimina(r));

    crvIstruzioniPagamenti istruzioni("pagamenti_forniture", "id_fornitura",
                                      "Errore durante il salvataggio dei pagamenti forniture ",
                                      "Errore durante l'aggiornamento della riga pagamenti ",
                                      "Errore durante l'eliminazione della riga pagamenti ");
    // Instalments follow the same rules as the rows, but move no stock.
    for (const RigaPagamentoFornitura& p : pagamenti.Righe()) {
        if (nuova || p.stato == RIGA_NUOVA)
            s.Esegui(istruzioni.Inserisci(p, id));
        else if (p.stato == RIGA_MODIFICATA)
            s.Esegui(istruzioni.Aggiorna(p, id));
    }
    if (!nuova)
        for (const RigaPagamentoFornitura& p : pagamenti.Eliminate())
            if (p.stato != RIGA_NUOVA)
                s.Esegui(istruzioni.Elimina(p));
    // The result of closing the save is the answer to the caller, so an earlier failure needs no
    // separate return.
    return s.Concludi();
}
