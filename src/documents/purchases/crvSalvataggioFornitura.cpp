#include "documents/purchases/crvSalvataggioFornitura.h"
#include "controls/crvNumeri.h"
#include "documents/crvIstruzioniPagamenti.h"
#include "documents/crvSalvataggioDocumento.h"
#include "documents/purchases/crvCaricoFornitura.h"

namespace {
double N(const crvNumero& n) {
    return n.Valore();
}
long I(const wxString& t) {
    return crvNumeri::LeggiIntero(t);
}
long I(const crvNumero& n) {
    return static_cast<long>(n.Valore());
}

crvDatabase::Parametri Testata(const crvTestataFornitura& t) {
    return {I(t.numero),         I(t.anno),         I(t.idParte),     t.dataIso,
            t.testoAggiuntivo,   t.speseSpedizione, t.imponibile,     t.totale,
            t.modalitaPagamento, I(t.colli),        t.importoSaldato, t.scaricato ? 1 : 0};
}

// The row's values in the column order of righe_forniture after the supply's id.
crvDatabase::Parametri Riga(const RigaFornitura& r, long long id) {
    return {id,
            r.codice,
            r.descrizione,
            N(r.quantita),
            N(r.prezzo_unitario),
            N(r.iva_perc),
            wxString(),
            wxString(),
            r.unita_misura,
            N(r.peso_lordo),
            N(r.tara),
            N(r.peso_netto),
            I(r.colli),
            r.lotto,
            N(r.prezzo_listino),
            N(r.prezzo_listino2),
            r.codice_barre,
            N(r.totale),
            N(r.costo_medio),
            N(r.margine),
            N(r.ricarico),
            N(r.prezzo_listino3),
            N(r.sconto),
            N(r.prezzo_base)};
}
} // namespace

wxString crvSalvataggioFornitura::ErroreInserimentoRiga(bool nuova) {
    return nuova ? "Errore durante il salvataggio della riga fornitura "
                 : "Errore durante il salvataggio delal riga fornitura ";
}

bool crvSalvataggioFornitura::Salva(crvDatabase& db, bool nuova, long long& id,
                                    const crvTestataFornitura& t, arrayRigheForniture& righe,
                                    const arrayRighePagamentiForniture& pagamenti) {
    crvSalvataggioDocumento s(db, crvPoliticaMagazzino());
    crvIstruzione testata;
    testata.parametri = Testata(t);
    if (nuova) {
        testata.sql = "INSERT INTO forniture VALUES(NULL,?,?,?,?,?,?,?,?,?,?,?,?);";
        testata.testoErrore =
            crvIstruzione::ConTesto("Errore durante il salvataggio della fornitura ", testata.sql);
        if (s.Esegui(testata))
            id = s.UltimoId();
    } else {
        testata.sql = "UPDATE forniture SET numero=?,anno=?,id_fornitore=?,data=?,testo_aggiuntivo="
                      "?,spese_spedizione=?,totale_ie=?,totale_ic=?,modalita_pagamento=?,totale_"
                      "colli=?,importo_saldato=?,scaricato=? WHERE (forniture.id = ?);";
        testata.parametri.push_back(id);
        testata.testoErrore = crvIstruzione::ConTesto(
            "Errore durante l'aggiornamento della fornitura ", testata.sql);
        s.Esegui(testata);
    }

    crvCaricoFornitura carico(s, id, t.idParte, nuova);
    if (!s.IsFallito())
        carico.Prepara(righe);
    const wxString inserisci = "INSERT INTO righe_forniture VALUES(NULL,?,?,?,?,?,?,?,?,?,?,?,?,?,"
                               "?,?,?,?,?,?,?,?,?,?,?);";
    const wxString aggiorna =
        "UPDATE righe_forniture SET id_fornitura=?,codice=?,descrizione=?,quantita=?,prezzo_"
        "unitario=?,iva_perc=?,seriale_inizio=?,seriale_fine=?,unita_misura=?,peso_lordo=?,"
        "tara=?,peso_netto=?,colli=?,lotto=?,prezzo_listino=?,prezzo_listino2=?,codice_barre=?,"
        "totale=?,costo_medio=?,margine=?,ricarico=?,prezzo_listino3=?,sconto=?,prezzo_base=? "
        "WHERE (righe_forniture.id = ?);";
    for (const RigaFornitura& r : righe.Righe()) {
        if (s.IsFallito())
            break;
        if (nuova || r.stato == RIGA_NUOVA) {
            if (s.Esegui({inserisci, Riga(r, id),
                          crvIstruzione::ConTesto(ErroreInserimentoRiga(nuova), inserisci)}))
                carico.RigaNuova(r);
        } else if (r.stato == RIGA_MODIFICATA) {
            crvDatabase::Parametri p = Riga(r, id);
            p.push_back(I(r.id));
            if (carico.RigaModificata(r))
                s.Esegui({aggiorna, p,
                          crvIstruzione::ConTesto("Errore durante l'aggiornamento della riga ",
                                                  aggiorna)});
        }
    }
    if (!nuova)
        for (const RigaFornitura& r : righe.Eliminate())
            if (r.stato != RIGA_NUOVA)
                s.Esegui(crvIstruzione::EliminaPerId("righe_forniture", r.id,
                                                     "Errore durante l'eliminazione della riga "));

    crvIstruzioniPagamenti istruzioni(
        "pagamenti_forniture", "id_fornitura",
        "Errore durante il salvataggio dei pagamenti forniture ",
        "Errore durante l'aggiornamento della riga pagamenti ",
        "Errore durante l'eliminazione della riga pagamenti ");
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
    return s.Concludi();
}
