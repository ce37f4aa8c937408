/*
 * Saves a receipt and its stock effects through one crvSalvataggioDocumento, and answers questions
 * about the numbers used in a day. Salva first settles the receipt's id by inserting or updating
 * the header, then writes the rows that refer to it, then notes their stock movements, and closes
 * with Concludi. For an existing receipt the stored rows are read before any row is changed,
 * because the stock step needs their earlier state. The statements are built separately from their
 * execution, and those for rows share the column description in Colonne.
 */
#include "documents/sales/crvSalvataggioScontrino.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvRigheSalvate.h"
#include "documents/crvSalvataggioDocumento.h"

// Batches do not count for receipts, which is why Salva passes an empty batch text when it notes
// the movements.
crvPoliticaMagazzino crvSalvataggioScontrino::Politica() {
    crvPoliticaMagazzino p;
    p.segno = -1;
    p.componenti = true;
    p.lotto = false;
    p.istruzioneNelTestoNuovo = true;
    return p;
}

bool crvSalvataggioScontrino::ProssimoNumero(crvDatabase& db, const wxString& dataIso,
                                             long& numero) {
    long long massimo = 0;
    bool trovato = false;
    if (!db.LeggiIntero("SELECT max(numero) FROM scontrini WHERE (scontrini.data = ?);", {dataIso},
                        massimo, &trovato))
        return false;
    // Gaps are not filled: with 1, 2 and 7 stored for the day the result is 8. On a day without
    // receipts the maximum is 0 and the result is 1. `numero` is left untouched when the query
    // fails.
    numero = static_cast<long>(massimo) + 1;
    return true;
}

bool crvSalvataggioScontrino::IsNumeroUsato(crvDatabase& db, long numero, const wxString& dataIso,
                                            bool& usato) {
    // Cleared first because the row handler runs only when a match exists. It also stays false
    // when the query fails, so the return value must be checked before it is believed. The query
    // excludes no id, so a stored receipt finds its own number as used.
    usato = false;
    return db.Esegui("SELECT id FROM scontrini WHERE (scontrini.numero = ?) AND (scontrini.data = "
                     "?) LIMIT 1;",
                     {numero, dataIso}, [&usato](const crvRigaDb&) {
                         usato = true;
                         return false;
                     });
}

crvIstruzione crvSalvataggioScontrino::InserisciTestata(const crvTestataScontrino& t) {
    crvIstruzione i;
    i.sql = "INSERT INTO scontrini VALUES(NULL,?,?,?);";
    i.parametri = {crvNumeri::LeggiIntero(t.numero), t.dataIso, t.totale};
    i.testoErrore =
        crvIstruzione::ConTesto("Errore durante il salvataggio dello scontrino ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioScontrino::AggiornaTestata(const crvTestataScontrino& t, long long id) {
    crvIstruzione i;
    i.sql = "UPDATE scontrini SET numero=?,data=?,totale=? WHERE (scontrini.id = ?);";
    i.parametri = {crvNumeri::LeggiIntero(t.numero), t.dataIso, t.totale, id};
    i.testoErrore =
        crvIstruzione::ConTesto("Errore durante l'aggiornamento dello scontrino ", i.sql);
    return i;
}

const crvColonneRigaDi<RigaScontrino>& crvSalvataggioScontrino::Colonne() {
    using C = crvColonneRigaDi<RigaScontrino>;
    // Built once, on the first call, then shared by the row statements and by the read of the
    // stored rows. The second discount is one of the common columns, while the first and third are
    // bound to members of RigaScontrino itself.
    static const C c = [] {
        std::vector<C::Colonna> colonne =
            C::Comuni({"codice", "descrizione", "quantita", "prezzo_unitario", "iva_perc",
                       "unita_misura", "codice_barre"});
        colonne.push_back(C::Propria("sconto1", &RigaScontrino::sconto1));
        colonne.push_back(C::Comune("sconto2"));
        colonne.push_back(C::Propria("sconto3", &RigaScontrino::sconto3));
        return C("righe_scontrini", "id_scontrino", colonne);
    }();
    return c;
}

crvIstruzione crvSalvataggioScontrino::InserisciRiga(const RigaScontrino& r, long long idScontrino,
                                                     bool nuovo) {
    return Colonne().Inserisci(r, idScontrino,
                               nuovo ? "Errore durante il salvataggio della riga scontrino "
                                     : "Errore durante il salvataggio delal riga scontrino ");
}

crvIstruzione crvSalvataggioScontrino::AggiornaRiga(const RigaScontrino& r, long long idScontrino) {
    return Colonne().Aggiorna(r, idScontrino, "Errore durante l'aggiornamento della riga ");
}

crvIstruzione crvSalvataggioScontrino::EliminaRiga(const RigaScontrino& r) {
    return Colonne().Elimina(r);
}

bool crvSalvataggioScontrino::Salva(crvDatabase& db, const crvTestataScontrino& testata,
                                    wxString& idScontrino, const arrayRigheScontrini& righe,
                                    bool mostraErrore, wxString* errore) {
    const bool nuovo = idScontrino.empty() || idScontrino == "-1";
    crvSalvataggioDocumento s(db, Politica());
    // The 0 only holds the place until the header insert has produced the real id.
    long long id = nuovo ? 0 : crvNumeri::LeggiIntero(idScontrino);
    crvRigheSalvate salvate;
    // A new receipt stores only the rows an editing action wrote.
    arrayRigheScontrini scritte;
    for (const RigaScontrino& r : righe.Righe())
        if (!nuovo || r.compilata)
            scritte.Add(r);
    // Removed rows are carried into the copy by adding each one and at once deleting it at the
    // last index, count minus one. Without this the copy would hold no removals and their delete
    // statements would not be issued.
    for (const RigaScontrino& r : righe.Eliminate()) {
        scritte.Add(r);
        scritte.Elimina(static_cast<long>(scritte.GetCount()) - 1);
    }
    if (nuovo) {
        s.Esegui(InserisciTestata(testata));
        // Taken before the rows are written, since each inserted row stores this id as its parent.
        id = s.UltimoId();
    } else {
        s.Esegui(AggiornaTestata(testata, id));
        // Has to come before SalvaRighe: afterwards the table would already hold the new
        // quantities, and the difference to move in stock would be lost.
        salvate.Leggi(
            s, Colonne().Salvate(id, "Errore durante la lettura delle righe dello scontrino: "));
    }
    s.SalvaRighe<RigaScontrino>(
        scritte, nuovo, [&](const RigaScontrino& r) { return InserisciRiga(r, id, nuovo); },
        [&](const RigaScontrino& r) { return AggiornaRiga(r, id); },
        [](const RigaScontrino& r) { return EliminaRiga(r); });
    for (const RigaScontrino& r : scritte.Righe())
        salvate.Annota(s.Magazzino(), nuovo, r.stato, r.id, r.codice, r.descrizione, "",
                       r.quantita.Valore());
    bool ok = s.Concludi(mostraErrore);
    if (errore)
        *errore = s.Errore();
    // The caller's id changes only after a successful close, so a failed new receipt can be saved
    // again as new.
    if (ok && nuovo)
        idScontrino = wxString::Format("%lld", id);
    return ok;
}
