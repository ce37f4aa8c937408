#include "documents/sales/crvSalvataggioPreventivo.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvSalvataggioSemplice.h"

namespace {
double Reale(const wxString& t) {
    return crvNumeri::LeggiReale(t);
}
long Intero(const wxString& t) {
    return crvNumeri::LeggiIntero(t);
}

crvDatabase::Parametri ValoriTestata(const crvTestataPreventivo& t) {
    return {Intero(t.numero),    Intero(t.anno),           Intero(t.idCliente), t.dataIso,
            t.testoAggiuntivo,   t.speseSpedizione, t.imponibile, t.totale,
            t.modalitaPagamento, Intero(t.colli),          t.riferimento};
}

crvDatabase::Parametri ValoriRiga(const RigaPreventivo& r, long long idPreventivo) {
    return {idPreventivo,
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
            Reale(r.colli),
            r.lotto,
            Reale(r.sconto),
            Reale(r.sconto2)};
}
} // namespace

crvIstruzione crvSalvataggioPreventivo::InserisciTestata(const crvTestataPreventivo& t) {
    crvIstruzione i;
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
    i.parametri.push_back(id);
    i.testoErrore =
        crvIstruzione::ConTesto("Errore durante l'aggiornamento della preventivi ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioPreventivo::InserisciRiga(const RigaPreventivo& r,
                                                      long long idPreventivo) {
    crvIstruzione i;
    i.sql = "INSERT INTO righe_preventivi VALUES(NULL,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);";
    i.parametri = ValoriRiga(r, idPreventivo);
    i.testoErrore =
        crvIstruzione::ConTesto("Errore durante il salvataggio delal riga preventivo ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioPreventivo::AggiornaRiga(const RigaPreventivo& r,
                                                     long long idPreventivo) {
    crvIstruzione i;
    i.sql = "UPDATE righe_preventivi SET id_preventivo=?,codice=?,descrizione=?,quantita=?,"
            "prezzo_unitario=?,iva_perc=?,seriale_inizio=?,seriale_fine=?,unita_misura=?,"
            "peso_lordo=?,tara=?,peso_netto=?,colli=?,lotto=?,sconto=?,sconto2=? "
            "WHERE (righe_preventivi.id = ?);";
    i.parametri = ValoriRiga(r, idPreventivo);
    i.parametri.push_back(Intero(r.id));
    i.testoErrore = crvIstruzione::ConTesto("Errore durante l'aggiornamento della riga ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioPreventivo::EliminaRiga(const RigaPreventivo& r) {
    return crvIstruzione::EliminaPerId("righe_preventivi", r.id,
                                       "Errore durante l'eliminazione della riga ");
}

bool crvSalvataggioPreventivo::Salva(crvDatabase& db, const crvTestataPreventivo& testata,
                                     wxString& idPreventivo, const arrayRighePreventivi& righe) {
    return crvSalvaDocumentoSemplice<RigaPreventivo>(
        db, idPreventivo, [&] { return InserisciTestata(testata); },
        [&](long long id) { return AggiornaTestata(testata, id); }, righe, &InserisciRiga,
        &AggiornaRiga, &EliminaRiga);
}
