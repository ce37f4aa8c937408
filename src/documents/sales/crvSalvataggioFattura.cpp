/*
 * Builds the SQL of an invoice, its rows and its instalments, and hands it to
 * crvSalvaDocumentoConMagazzino as a set of callbacks. Salva itself runs no statement: it fills
 * crvIstruzioniDocumento with the builders and passes it on with the stock policy, the rows and
 * the instalments. Row statements come from Colonne and instalment statements from Pagamenti, two
 * objects built once and then reused. The header statements are written out in full here and share
 * one list of values.
 */
#include "documents/sales/crvSalvataggioFattura.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvIstruzioniPagamenti.h"
#include "documents/crvSalvataggioConMagazzino.h"

namespace {
long Intero(const wxString& t) {
    return crvNumeri::LeggiIntero(t);
}
} // namespace

crvPoliticaMagazzino crvSalvataggioFattura::Politica() {
    crvPoliticaMagazzino p;
    // crvSalvataggioFVS::Politica starts from this policy and overrides only two other fields, so
    // a change to the sign, the kits or the batches here also changes how an FVS moves stock.
    p.segno = -1;
    p.componenti = true;
    p.lotto = true;
    p.istruzioneNelTestoNuovo = true;
    return p;
}

namespace {
// The header values bound by both statements, in table order.
crvDatabase::Parametri ValoriTestata(const crvTestataFattura& t) {
    // Sixteen values, bound by position. The insert takes the first twelve before its run of empty
    // columns and the last four after it; the update takes all sixteen in a row. The two flags are
    // bound as 1 or 0.
    return {Intero(t.numero),    Intero(t.anno),    Intero(t.idCliente),   t.dataIso,
            t.testoAggiuntivo,   t.speseSpedizione, t.imponibile,          t.totale,
            t.modalitaPagamento, Intero(t.colli),   t.dataPagamentoIso,    t.riferimento,
            Intero(t.idAgente),  t.importoSaldato,  t.notaCredito ? 1 : 0, t.ritenuta ? 1 : 0};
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
    // Besides the bound values, each update resets the destination, transport and contract columns
    // to empty or 0, so anything stored there does not survive a save.
    i.sql = "UPDATE fatture SET numero=?,anno=?,id_cliente=?,data=?,testo_aggiuntivo=?,"
            "spese_spedizione=?,totale_ie=?,totale_ic=?,modalita_pagamento=?,totale_colli=?,"
            "data_pagamento=?,riferimento=?,id_agente=?,importo_saldato=?,nota_credito=?,"
            "ritenuta=?,ragione_sociale_altra_dest='',indirizzo_altra_dest='',citta_altra_dest='',"
            "cap_altra_dest='',prov_altra_dest='',data_inizio_tras='',ora_inizio_tras='',"
            "trasporto_mezzo='',aspetto_esteriore='',causale_trasporto='',porto='',contratto=0,"
            "data_inizio_contratto='',data_fine_contratto='',importo_contratto_anno1=0,"
            "importo_contratto_anno2=0 WHERE (fatture.id = ?);";
    i.parametri = ValoriTestata(t);
    // The seventeenth value, for the WHERE, after the sixteen of the SET list.
    i.parametri.push_back(id);
    i.testoErrore = crvIstruzione::ConTesto("Errore durante l'aggiornamento della fattura ", i.sql);
    return i;
}

namespace {
const crvIstruzioniPagamenti& Pagamenti() {
    // The three messages serve the insert, the update and the delete, in that order.
    static const crvIstruzioniPagamenti p("pagamenti_fatture", "id_fattura",
                                          "Errore durante il salvataggio dei pagamenti fattura ",
                                          "Errore durante l'aggiornamento della riga pagamenti ",
                                          "Errore durante l'eliminazione della riga pagamenti ");
    return p;
}
} // namespace

const crvColonneRiga& crvSalvataggioFattura::Colonne() {
    // One list for writing the rows and for reading the stored ones back through Salvate in Salva.
    static const crvColonneRiga c("righe_fatture", "id_fattura", true, {{"previdenza", 0}});
    return c;
}

crvIstruzione crvSalvataggioFattura::InserisciRiga(const crvRigaDocumento& r, long long idFattura) {
    return Colonne().Inserisci(r, idFattura, "Errore durante il salvataggio delal riga fattura ");
}

crvIstruzione crvSalvataggioFattura::AggiornaRiga(const RigaFattura& r, long long idFattura) {
    return Colonne().Aggiorna(r, idFattura, "Errore durante l'aggiornamento della riga ");
}

crvIstruzione crvSalvataggioFattura::EliminaRiga(const RigaFattura& r) {
    return Colonne().Elimina(r);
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
    crvIstruzioniDocumento<RigaFattura, RigaPagamentoFattura> i;
    // testata is captured by reference, which holds because i is a local that lives no longer than
    // this call.
    i.inserisciTestata = [&] { return InserisciTestata(testata); };
    i.aggiornaTestata = [&](long long id) { return AggiornaTestata(testata, id); };
    i.leggiRigheSalvate = [](long long id) {
        return Colonne().Salvate(id, "Errore durante la lettura delle righe della fattura: ");
    };
    // The flag in third place is ignored: an inserted row has a single error text, whereas
    // delivery notes and FVS choose between two.
    i.inserisciRiga = [](const RigaFattura& r, long long id, bool) { return InserisciRiga(r, id); };
    i.aggiornaRiga = &AggiornaRiga;
    i.eliminaRiga = &EliminaRiga;
    i.inserisciPagamento = &InserisciPagamento;
    i.aggiornaPagamento = &AggiornaPagamento;
    i.eliminaPagamento = &EliminaPagamento;
    // idFattura is passed on as received: nothing in this class tells a new invoice from a stored
    // one, so that choice and the order of the statements rest with this call.
    return crvSalvaDocumentoConMagazzino(db, Politica(), i, idFattura, righe, pagamenti,
                                         mostraErrore, errore);
}
