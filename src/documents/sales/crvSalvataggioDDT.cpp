/*
 * Builds the SQL of a delivery note and runs it through one crvSalvataggioDocumento. Salva writes
 * the header first, because the rows need its id, then the rows, then their stock movements, and
 * closes with Concludi. The statement builders touch no database: each returns a crvIstruzione for
 * Salva to run. The row statements and the reading of the stored rows share the column list of
 * Colonne, so a column added there reaches them together.
 */
#include "documents/sales/crvSalvataggioDDT.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvSalvataggioDocumento.h"

namespace {
long Intero(const wxString& t) {
    return crvNumeri::LeggiIntero(t);
}

// The header values after numero and anno, in table order; the five columns of
// another destination, which the editor does not show, are written empty.
crvDatabase::Parametri ValoriTestata(const crvTestataDDT& t) {
    // Bound by position: the first 17 values stand before the five destination columns and
    // fatturato after them. Both header statements use this list, so a value added or moved here
    // needs the same change in both texts.
    return {Intero(t.numero),
            Intero(t.anno),
            Intero(t.idCliente),
            t.data,
            t.testoAggiuntivo,
            t.speseSpedizione,
            t.imponibile,
            t.totale,
            t.modalitaPagamento,
            Intero(t.colli),
            t.dataPagamento,
            t.dataInizioTrasporto,
            t.oraInizioTrasporto,
            t.trasportoMezzo,
            t.aspettoEsteriore,
            t.causaleTrasporto,
            t.porto,
            t.fatturato};
}

} // namespace

crvPoliticaMagazzino crvSalvataggioDDT::Politica() {
    crvPoliticaMagazzino p;
    p.segno = -1;
    p.componenti = false;
    p.lotto = true;
    p.istruzioneNelTestoNuovo = false;
    return p;
}

crvIstruzione crvSalvataggioDDT::InserisciTestata(const crvTestataDDT& t) {
    crvIstruzione i;
    i.sql = "INSERT INTO ddt VALUES(NULL,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,'','','','','',?);";
    i.parametri = ValoriTestata(t);
    i.testoErrore = crvIstruzione::ConTesto("Errore durante il salvataggio del ddt ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioDDT::AggiornaTestata(const crvTestataDDT& t, long long id) {
    crvIstruzione i;
    i.sql = "UPDATE ddt SET numero=?,anno=?,id_cliente=?,data=?,testo_aggiuntivo=?,"
            "spese_spedizione=?,totale_ie=?,totale_ic=?,modalita_pagamento=?,totale_colli=?,"
            "data_pagamento=?,data_inizio_tras=?,ora_inizio_tras=?,trasporto_mezzo=?,"
            "aspetto_esteriore=?,causale_trasporto=?,porto=?,ragione_sociale_altra_dest='',"
            "indirizzo_altra_dest='',citta_altra_dest='',cap_altra_dest='',prov_altra_dest='',"
            "fatturato=? WHERE (ddt.id = ?);";
    i.parametri = ValoriTestata(t);
    // The id goes last, for the WHERE: 18 header values and this one fill the 19 placeholders.
    i.parametri.push_back(id);
    i.testoErrore = crvIstruzione::ConTesto("Errore durante l'aggiornamento della ddt ", i.sql);
    return i;
}

const crvColonneRigaDi<RigaDDT>& crvSalvataggioDDT::Colonne() {
    using C = crvColonneRigaDi<RigaDDT>;
    // Built once, on the first call; the returned reference stays valid until the program ends.
    static const C c = [] {
        std::vector<C::Colonna> colonne = C::Comuni(
            {"codice", "descrizione", "quantita", "prezzo_unitario", "iva_perc", "seriale_inizio",
             "seriale_fine", "unita_misura", "peso_lordo", "tara", "peso_netto"});
        colonne.push_back(C::Intera("colli"));
        colonne.push_back(C::Comune("lotto"));
        // A field of RigaDDT itself, so it is given by member pointer and not by name alone.
        colonne.push_back(C::Propria("riferimento", &RigaDDT::riferimento));
        colonne.push_back(C::Comune("codice_barre"));
        return C("righe_ddt", "id_ddt", colonne);
    }();
    return c;
}

crvIstruzione crvSalvataggioDDT::InserisciRiga(const RigaDDT& r, long long idDDT,
                                               bool documentoNuovo) {
    return Colonne().Inserisci(r, idDDT,
                               documentoNuovo ? "Errore durante il salvataggio delal riga ddt "
                                              : "Errore durante il salvataggio della riga ddt ");
}

crvIstruzione crvSalvataggioDDT::AggiornaRiga(const RigaDDT& r, long long idDDT) {
    return Colonne().Aggiorna(r, idDDT, "Errore durante l'aggiornamento della riga ");
}

crvIstruzione crvSalvataggioDDT::EliminaRiga(const RigaDDT& r) {
    return Colonne().Elimina(r);
}

bool crvSalvataggioDDT::Salva(crvDatabase& db, const crvTestataDDT& testata, wxString& idDDT,
                              const arrayRigheDDT& righe, bool mostraErrore, wxString* errore) {
    const bool nuovo = idDDT.empty() || idDDT == "-1";
    crvSalvataggioDocumento s(db, Politica());
    long long id = nuovo ? 0 : crvNumeri::LeggiIntero(idDDT);
    if (nuovo) {
        s.Esegui(InserisciTestata(testata));
        // Known only after the insert above. The lambdas below capture id by reference and so see
        // this value.
        id = s.UltimoId();
    } else {
        s.Esegui(AggiornaTestata(testata, id));
        // Has to come before SalvaRighe: once the rows are updated or deleted, their earlier
        // values can no longer be read for the stock movements.
        s.LeggiRigheSalvate(
            Colonne().Salvate(id, "Errore durante la lettura delle righe del ddt: "));
    }
    s.SalvaRighe<RigaDDT>(
        righe, nuovo, [&](const RigaDDT& r) { return InserisciRiga(r, id, nuovo); },
        [&](const RigaDDT& r) { return AggiornaRiga(r, id); },
        [](const RigaDDT& r) { return EliminaRiga(r); });
    s.MuoviRighe(righe, nuovo);

    bool ok = s.Concludi(mostraErrore);
    if (errore)
        *errore = s.Errore();
    // Only a committed new note hands its id back. After a failure idDDT keeps "-1" or empty, so
    // the next attempt inserts again instead of updating a note that was never stored.
    if (ok && nuovo)
        idDDT = wxString::Format("%lld", id);
    return ok;
}
