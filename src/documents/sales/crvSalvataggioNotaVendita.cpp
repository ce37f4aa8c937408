/*
 * Builds the SQL of a sales note and runs it through one crvSalvataggioDocumento. Salva writes the
 * header, then the rows, then records the stock movements, and closes with Concludi. Instead of
 * MuoviRighe, which the delivery note uses, it keeps the stored rows in a crvRigheSalvate of its
 * own and records each row's movement through it. Row statements and the reading of stored rows
 * share the columns of Colonne.
 */
#include "documents/sales/crvSalvataggioNotaVendita.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvRigheSalvate.h"
#include "documents/crvSalvataggioDocumento.h"

namespace {
long Intero(const wxString& t) {
    return crvNumeri::LeggiIntero(t);
}

crvDatabase::Parametri ValoriTestata(const crvTestataNotaVendita& t) {
    // Eight values in the order of both statements. The note has one total, which the update
    // writes to totale_ie.
    return {Intero(t.numero),  Intero(t.anno), Intero(t.idCliente), t.data, t.testoAggiuntivo,
            t.speseSpedizione, t.totale,       t.modalitaPagamento};
}
} // namespace

crvPoliticaMagazzino crvSalvataggioNotaVendita::Politica() {
    crvPoliticaMagazzino p;
    p.segno = -1;
    p.componenti = false;
    // Unlike the delivery note and the invoice, a sales note turns off both the batches and
    // ultimaModifica.
    p.lotto = false;
    p.ultimaModifica = false;
    p.istruzioneNelTestoNuovo = false;
    return p;
}

crvIstruzione crvSalvataggioNotaVendita::InserisciTestata(const crvTestataNotaVendita& t) {
    crvIstruzione i;
    i.sql = "INSERT INTO note_vendita VALUES(NULL,?,?,?,?,?,?,?,?);";
    i.parametri = ValoriTestata(t);
    i.testoErrore =
        crvIstruzione::ConTesto("Errore durante il salvataggio della nota di vendita ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioNotaVendita::AggiornaTestata(const crvTestataNotaVendita& t,
                                                         long long id) {
    crvIstruzione i;
    i.sql = "UPDATE note_vendita SET numero=?,anno=?,id_cliente=?,data=?,testo_aggiuntivo=?,"
            "spese_spedizione=?,totale_ie=?,modalita_pagamento=? WHERE (note_vendita.id = ?);";
    i.parametri = ValoriTestata(t);
    // The ninth value, for the WHERE, after the eight of the SET list.
    i.parametri.push_back(id);
    i.testoErrore =
        crvIstruzione::ConTesto("Errore durante l'aggiornamento della nota di vendita ", i.sql);
    return i;
}

const crvColonneRiga& crvSalvataggioNotaVendita::Colonne() {
    static const crvColonneRiga c("righe_note_vendita", "id_nota",
                                  crvColonneRiga::Comuni({"codice", "descrizione", "quantita",
                                                          "prezzo_unitario", "seriale_inizio",
                                                          "seriale_fine"}));
    return c;
}

crvIstruzione crvSalvataggioNotaVendita::InserisciRiga(const RigaNotaVendita& r, long long idNota,
                                                       bool nuovaNota) {
    // A new note stores its prices to the cent.
    RigaNotaVendita scritta = r;
    // Works on the copy, so the caller's row keeps its full price. A price of 4.1234 is written as
    // 4.12 in a new note, while a row added to a stored note, or updated, passes on 4.1234
    // unchanged.
    if (nuovaNota)
        scritta.prezzo_unitario = ImportoAlCentesimo(r.prezzo_unitario.Valore());
    return Colonne().Inserisci(scritta, idNota,
                               nuovaNota
                                   ? "Errore durante il salvataggio della riga nota di vendita "
                                   : "Errore durante il salvataggio delal riga nota di vendita ");
}

crvIstruzione crvSalvataggioNotaVendita::AggiornaRiga(const RigaNotaVendita& r, long long idNota) {
    return Colonne().Aggiorna(r, idNota, "Errore durante l'aggiornamento della riga ");
}

crvIstruzione crvSalvataggioNotaVendita::EliminaRiga(const RigaNotaVendita& r) {
    return Colonne().Elimina(r);
}

bool crvSalvataggioNotaVendita::Salva(crvDatabase& db, const crvTestataNotaVendita& testata,
                                      wxString& idNota, const arrayRigheNoteVendita& righe,
                                      bool mostraErrore, wxString* errore) {
    const bool nuova = idNota.empty() || idNota == "-1";
    crvSalvataggioDocumento s(db, Politica());
    long long id = nuova ? 0 : Intero(idNota);
    // Stays unfilled for a new note, which has no earlier rows to read.
    crvRigheSalvate salvate;
    if (nuova) {
        s.Esegui(InserisciTestata(testata));
        id = s.UltimoId();
    } else {
        s.Esegui(AggiornaTestata(testata, id));
        // Read before SalvaRighe changes the table, or the earlier quantities would be lost to the
        // movements recorded below.
        salvate.Leggi(s, Colonne().Salvate(
                              id, "Errore durante la lettura delle righe della nota di vendita: "));
    }
    s.SalvaRighe<RigaNotaVendita>(
        righe, nuova, [&](const RigaNotaVendita& r) { return InserisciRiga(r, id, nuova); },
        [&](const RigaNotaVendita& r) { return AggiornaRiga(r, id); },
        [](const RigaNotaVendita& r) { return EliminaRiga(r); });
    // Has to come before Concludi, so that the movements belong to the same transaction as the
    // rows.
    for (const RigaNotaVendita& r : righe.Righe())
        salvate.Annota(s.Magazzino(), nuova, r.stato, r.id, r.codice, r.descrizione, "",
                       r.quantita.Valore());
    bool ok = s.Concludi(mostraErrore);
    if (errore)
        *errore = s.Errore();
    // A failed save leaves idNota as it was, so a new note is still new at the next attempt.
    if (ok && nuova)
        idNota = wxString::Format("%lld", id);
    return ok;
}
