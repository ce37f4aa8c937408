#include "documents/sales/crvSalvataggioFattura.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvIstruzioniPagamenti.h"
#include "documents/crvSalvataggioDocumento.h"

namespace {
double Reale(const wxString& t) {
    return crvNumeri::LeggiReale(t);
}
long Intero(const wxString& t) {
    return crvNumeri::LeggiIntero(t);
}
// An empty text of these columns is stored as 0.
double RealeOZero(const wxString& t) {
    return t.empty() ? 0.0 : Reale(t);
}
} // namespace

crvPoliticaMagazzino crvSalvataggioFattura::Politica() {
    crvPoliticaMagazzino p;
    p.segno = -1;
    p.componenti = true;
    p.lotto = true;
    return p;
}

namespace {
// The header values bound by both statements, in table order.
crvDatabase::Parametri ValoriTestata(const crvTestataFattura& t) {
    return {
        Intero(t.numero),    Intero(t.anno),           Intero(t.idCliente),   t.dataIso,
        t.testoAggiuntivo,   Reale(t.speseSpedizione), Reale(t.imponibile),   Reale(t.totale),
        t.modalitaPagamento, Intero(t.colli),          t.dataPagamentoIso,    t.riferimento,
        Intero(t.idAgente),  Reale(t.importoSaldato),  t.notaCredito ? 1 : 0, t.ritenuta ? 1 : 0};
}
} // namespace

crvIstruzione crvSalvataggioFattura::InserisciTestata(const crvTestataFattura& t) {
    crvIstruzione i;
    // Every column by position, NULL for the new id; the transport and contract
    // columns the invoice does not use are written empty.
    i.sql =
        "INSERT INTO fatture VALUES(NULL,?,?,?,?,?,?,?,?,?,?,?,?,'','','','','','','','','','','',"
        "?,'',?,?,0,'','',0,0,?);";
    i.parametri = ValoriTestata(t);
    i.testoErrore = crvIstruzione::ConTesto("Errore durante il salvataggio della fattura ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioFattura::AggiornaTestata(const crvTestataFattura& t, long long id) {
    crvIstruzione i;
    i.sql = "UPDATE fatture SET numero=?,anno=?,id_cliente=?,data=?,testo_aggiuntivo=?,"
            "spese_spedizione=?,totale_ie=?,totale_ic=?,modalita_pagamento=?,totale_colli=?,"
            "data_pagamento=?,riferimento=?,id_agente=?,importo_saldato=?,nota_credito=?,"
            "ritenuta=?,ragione_sociale_altra_dest='',indirizzo_altra_dest='',citta_altra_dest='',"
            "cap_altra_dest='',prov_altra_dest='',data_inizio_tras='',ora_inizio_tras='',"
            "trasporto_mezzo='',aspetto_esteriore='',causale_trasporto='',porto='',contratto=0,"
            "data_inizio_contratto='',data_fine_contratto='',importo_contratto_anno1=0,"
            "importo_contratto_anno2=0 WHERE (fatture.id = ?);";
    i.parametri = ValoriTestata(t);
    i.parametri.push_back(id);
    i.testoErrore = crvIstruzione::ConTesto("Errore durante l'aggiornamento della fattura ", i.sql);
    return i;
}

// The update sets the same columns.
crvDatabase::Parametri crvSalvataggioFattura::ValoriRiga(const crvRigaDocumento& r,
                                                        long long idFattura) {
    return {idFattura,
            r.codice,
            r.descrizione,
            Reale(r.quantita),
            Reale(r.prezzo_unitario),
            Reale(r.iva_perc),
            r.seriale_inizio,
            r.seriale_fine,
            r.unita_misura,
            Reale(r.peso_lordo),
            Reale(r.tara),
            Reale(r.peso_netto),
            RealeOZero(r.colli),
            r.lotto,
            RealeOZero(r.sconto),
            RealeOZero(r.sconto2),
            r.codice_barre};
}

namespace {
const crvIstruzioniPagamenti& Pagamenti() {
    static const crvIstruzioniPagamenti p("pagamenti_fatture", "id_fattura",
                                          "Errore durante il salvataggio dei pagamenti fattura ",
                                          "Errore durante l'aggiornamento della riga pagamenti ",
                                          "Errore durante l'eliminazione della riga pagamenti ");
    return p;
}
} // namespace

crvIstruzione crvSalvataggioFattura::InserisciRiga(const RigaFattura& r, long long idFattura) {
    crvIstruzione i;
    i.sql = "INSERT INTO righe_fatture VALUES(NULL,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,0);";
    i.parametri = ValoriRiga(r, idFattura);
    i.testoErrore =
        crvIstruzione::ConTesto("Errore durante il salvataggio delal riga fattura ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioFattura::AggiornaRiga(const RigaFattura& r, long long idFattura) {
    crvIstruzione i;
    i.sql = "UPDATE righe_fatture SET id_fattura=?,codice=?,descrizione=?,quantita=?,"
            "prezzo_unitario=?,iva_perc=?,seriale_inizio=?,seriale_fine=?,unita_misura=?,"
            "peso_lordo=?,tara=?,peso_netto=?,colli=?,lotto=?,sconto=?,sconto2=?,codice_barre=? "
            "WHERE (righe_fatture.id = ?);";
    i.parametri = ValoriRiga(r, idFattura);
    i.parametri.push_back(Intero(r.id));
    i.testoErrore = crvIstruzione::ConTesto("Errore durante l'aggiornamento della riga ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioFattura::EliminaRiga(const RigaFattura& r) {
    return crvIstruzione::EliminaPerId("righe_fatture", r.id,
                                       "Errore durante l'eliminazione della riga ");
}

crvIstruzione crvSalvataggioFattura::InserisciPagamento(const RigaPagamentoFattura& p,
                                                        long long idFattura) {
    return Pagamenti().Inserisci(p, idFattura);
}

crvIstruzione crvSalvataggioFattura::AggiornaPagamento(const RigaPagamentoFattura& p,
                                                       long long idFattura) {
    return Pagamenti().Aggiorna(p, idFattura);
}

crvIstruzione crvSalvataggioFattura::EliminaPagamento(const RigaPagamentoFattura& p) {
    return Pagamenti().Elimina(p);
}

bool crvSalvataggioFattura::Salva(crvDatabase& db, const crvTestataFattura& testata,
                                  wxString& idFattura, const arrayRigheFatture& righe,
                                  const arrayRighePagamentiFatture& pagamenti, bool mostraErrore,
                                  wxString* errore) {
    const bool nuova = idFattura.empty() || idFattura == "-1";
    crvSalvataggioDocumento s(db, Politica());
    long long id = nuova ? 0 : crvNumeri::LeggiIntero(idFattura);

    if (nuova) {
        s.Esegui(InserisciTestata(testata));
        id = s.UltimoId();
    } else {
        s.Esegui(AggiornaTestata(testata, id));
        // What the changed rows were before, read once for all of them.
        s.LeggiRigheSalvate({"SELECT id,codice,descrizione,lotto,quantita FROM righe_fatture WHERE "
                             "(righe_fatture.id_fattura = ?);",
                             {id},
                             "Errore durante la lettura delle righe della fattura: "});
    }

    s.SalvaRighe<RigaFattura>(
        righe, nuova, [&](const RigaFattura& r) { return InserisciRiga(r, id); },
        [&](const RigaFattura& r) { return AggiornaRiga(r, id); },
        [](const RigaFattura& r) { return EliminaRiga(r); });
    s.MuoviRighe(righe, nuova);
    s.SalvaRighe<RigaPagamentoFattura>(
        pagamenti, nuova, [&](const RigaPagamentoFattura& p) { return InserisciPagamento(p, id); },
        [&](const RigaPagamentoFattura& p) { return AggiornaPagamento(p, id); },
        [](const RigaPagamentoFattura& p) { return EliminaPagamento(p); });

    bool ok = s.Concludi(mostraErrore);
    if (errore)
        *errore = s.Errore();
    if (ok && nuova)
        idFattura = wxString::Format("%lld", id);
    return ok;
}
