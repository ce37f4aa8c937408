#include "warehouse/crvSalvataggioProdotto.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvTransazione.h"
#include "documents/crvSalvataggioDocumento.h"

namespace {
crvEsitoSalvataggioProdotto Fallito(crvDatabase& db, const wxString& prefisso) {
    crvEsitoSalvataggioProdotto esito;
    esito.prefisso = prefisso;
    // A file held by another program is said in words, as the document saves say it.
    esito.errore =
        crvSalvataggioDocumento::TestoOccupato(crvSalvataggioDocumento::Azione::SALVATAGGIO,
                                               wxString(), db.UltimoCodice(), db.UltimoErrore());
    return esito;
}

// The chosen supplier, looked up where the save writes: one deleted since it was
// chosen (by the supplier list or by another program) stops the save.
const char* const SQL_FORNITORE = "SELECT COUNT(*) FROM fornitori WHERE (fornitori.id = ?)";

// False when the save must stop: the supplier is gone (`fornitoreMancante`) or the
// look-up failed (the box names `prefisso`).
bool FornitoreEsiste(crvDatabase& db, long idFornitore, const wxString& prefisso,
                     crvEsitoSalvataggioProdotto& esito) {
    long long trovati = 0;
    if (!db.LeggiIntero(SQL_FORNITORE, {idFornitore}, trovati)) {
        esito = Fallito(db, prefisso);
        return false;
    }
    esito.fornitoreMancante = trovati == 0;
    return !esito.fornitoreMancante;
}

const char* const SQL_CERCA_ESISTENTE =
    "SELECT magazzino.codice_barre,magazzino.descrizione,magazzino.quantita_posseduta,"
    "magazzino.lotto,magazzino.prezzo_listino,magazzino.prezzo_listino2,"
    "magazzino.id_fornitore,magazzino.id FROM magazzino WHERE (magazzino.codice_barre = ?) "
    "AND (magazzino.descrizione = ?) AND (magazzino.id_fornitore = ?) ORDER BY magazzino.id";

// Every stored row under the key takes the quantity of the last one read plus the
// typed one; the read and this write share one write transaction, so no movement
// comes between them.
const char* const SQL_UNISCI =
    "UPDATE magazzino SET quantita_posseduta = ?,"
    "prezzo_listino = ?,costo_acquisto = ?,costo_medio = ?,margine = ?,ricarico = ?,"
    "a_magazzino = '1',codice_barre = ?,iva_perc = ?,ultima_modifica = datetime('now') "
    "WHERE (magazzino.codice_barre = ?) AND (magazzino.descrizione = ?) AND "
    "(magazzino.id_fornitore = ?)";

const char* const SQL_INSERISCI =
    "INSERT INTO magazzino VALUES(NULL,?,?,?,?,?,?,?,'','0','0','0','0',?,'',?,?,?,0,0,0,0,0,0,"
    "0,?,?,'','',?,datetime('now'),?,?,?,'','')";

const char* const SQL_RICOLLEGA_DIPENDENZE =
    "UPDATE dipendenze_magazzino SET id_prodotto=? WHERE (dipendenze_magazzino.id_prodotto = -1)";

const char* const SQL_MODIFICA =
    "UPDATE magazzino SET id_fornitore = ?,codice_barre = ?,codice = ?,descrizione = ?,"
    "costo_acquisto = ?,quantita_posseduta = ?,quantita_minima = ?,iva_perc = ?,"
    "prezzo_listino = ?,prezzo_listino2 = ?,prezzo_listino3 = ?,costo_medio = ?,"
    "etichette_stampate = ?,margine = ?,ricarico = ?,a_magazzino = ?,"
    "ultima_modifica = datetime('now'),id_categoria = ? WHERE (magazzino.id = ?)";
} // namespace

crvEsitoSalvataggioProdotto crvSalvataggioProdotto::Nuovo(crvDatabase& db,
                                                          const crvDatiProdotto& d) {
    crvTransazione tr(db);
    if (!tr.IsAttiva())
        return Fallito(db, "Errore durante la scrittura del prodotto: ");
    crvEsitoSalvataggioProdotto esito;

    if (!FornitoreEsiste(db, d.idFornitore, "Errore durante la scrittura del prodotto: ", esito))
        return esito;

    // With several stored rows under the same key the last one read gives the
    // quantity and its key; a NULL stock counts as 0.
    long long esistente = -1;
    wxString codiceBarreEsistente, descrizioneEsistente;
    double quantitaEsistente = 0;
    bool letto = db.Esegui(SQL_CERCA_ESISTENTE, {d.codiceBarre, d.descrizione, d.idFornitore},
                           [&](const crvRigaDb& r) {
                               codiceBarreEsistente = r.TestoEsatto(0);
                               descrizioneEsistente = r.TestoEsatto(1);
                               quantitaEsistente = r.Reale(2);
                               esistente = r.Intero(7);
                               return true;
                           });
    if (!letto)
        return Fallito(db, "Errore durante la lettura del magazzino: ");

    if (esistente != -1) {
        if (!db.Esegui(SQL_UNISCI,
                       {quantitaEsistente + d.quantitaPosseduta, d.prezzoListino, d.costoAcquisto,
                        d.costoMedio, d.margine, d.ricarico, d.codiceBarre, d.ivaPerc,
                        codiceBarreEsistente, descrizioneEsistente, d.idFornitore}))
            return Fallito(db, wxString("Errore durante l'aggiornamento del magazzino: ") +
                                   SQL_UNISCI + " ");
        esito.unito = true;
        esito.idProdotto = esistente;
    } else {
        if (!db.Esegui(SQL_INSERISCI,
                       {d.idFornitore, d.codiceBarre, d.codice, d.descrizione, d.costoAcquisto,
                        d.quantitaPosseduta, d.quantitaMinima, d.ivaPerc, d.prezzoListino,
                        d.prezzoListino2, d.costoMedio, d.margine, d.ricarico, d.aListino ? 1 : 0,
                        d.idCategoria, d.etichetteStampate, d.prezzoListino3}))
            return Fallito(db, "Errore durante la scrittura del prodotto: ");
        esito.idProdotto = db.UltimoId();
        if (!db.Esegui(SQL_RICOLLEGA_DIPENDENZE, {esito.idProdotto}))
            return Fallito(db, "Errore durante la scrittura della dipendenza: ");
    }
    if (!tr.Conferma())
        return Fallito(db, "Errore durante la scrittura del prodotto: ");
    esito.ok = true;
    return esito;
}

crvEsitoSalvataggioProdotto crvSalvataggioProdotto::Modifica(crvDatabase& db, long long id,
                                                             const crvDatiProdotto& d) {
    const wxString prefisso = "Errore durante la modifica del prodotto: ";
    crvTransazione tr(db);
    crvEsitoSalvataggioProdotto esito;
    if (tr.IsAttiva() && !FornitoreEsiste(db, d.idFornitore, prefisso, esito))
        return esito;
    bool ok = tr.IsAttiva() &&
              db.Esegui(SQL_MODIFICA,
                        {d.idFornitore, d.codiceBarre, d.codice, d.descrizione, d.costoAcquisto,
                         d.quantitaPosseduta, d.quantitaMinima, d.ivaPerc, d.prezzoListino,
                         d.prezzoListino2, d.prezzoListino3, d.costoMedio, d.etichetteStampate,
                         d.margine, d.ricarico, d.aListino ? 1 : 0, d.idCategoria, id}) &&
              tr.Conferma();
    if (!ok) {
        esito = Fallito(db, prefisso);
        // The statement helps with a fault SQLite alone can name; a reason in the
        // user's words (a busy file, a full disk) ends the box.
        if (crvSegnalatoreErrori::Motivo(db.UltimoCodice(), wxString()).empty())
            esito.errore += wxString(" - ") + SQL_MODIFICA;
        return esito;
    }
    esito.ok = true;
    esito.idProdotto = id;
    return esito;
}
