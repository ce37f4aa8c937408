#include "documents/purchases/crvSalvataggioOrdineFornitore.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvSalvataggioDocumento.h"
#include "documents/crvSalvataggioSemplice.h"

namespace {
long Intero(const wxString& t) {
    return crvNumeri::LeggiIntero(t);
}
} // namespace

crvIstruzione crvSalvataggioOrdineFornitore::InserisciTestata(const crvTestataOrdineFornitore& t) {
    crvIstruzione i;
    i.sql = "INSERT INTO ordini_fornitori VALUES(NULL,?,?,?,?,?,?);";
    i.parametri = crvSalvataggioDocumento::ValoriTestata(t, t.idFornitore, t.dataIso,
                                                         {t.modalitaPagamento});
    i.testoErrore = crvIstruzione::ConTesto("Errore durante il salvataggio dell'ordine ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioOrdineFornitore::AggiornaTestata(const crvTestataOrdineFornitore& t,
                                                             long long id) {
    crvIstruzione i;
    i.sql = "UPDATE ordini_fornitori SET numero=?,anno=?,id_fornitore=?,data=?,testo_aggiuntivo=?,"
            "modalita_pagamento=? WHERE (ordini_fornitori.id = ?);";
    i.parametri = crvSalvataggioDocumento::ValoriTestata(t, t.idFornitore, t.dataIso,
                                                         {t.modalitaPagamento, id});
    i.testoErrore = crvIstruzione::ConTesto("Errore durante l'aggiornamento dell'ordine ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioOrdineFornitore::InserisciRiga(const RigaOrdineFornitore& r,
                                                           long long idOrdine, bool nuovo) {
    crvIstruzione i;
    i.sql = "INSERT INTO righe_ordini_fornitori VALUES(NULL,?,?,?,?,?,?,?);";
    i.parametri = {idOrdine,           r.codice,
                   r.descrizione,      r.quantita.Valore(),
                   r.data_consegna,    r.prezzo_unitario.Valore(),
                   r.iva_perc.Valore()};
    i.testoErrore =
        crvIstruzione::ConTesto(nuovo ? "Errore durante il salvataggio delal riga ordine "
                                      : "Errore durante il salvataggio della riga ordine ",
                                i.sql);
    return i;
}

crvIstruzione crvSalvataggioOrdineFornitore::AggiornaRiga(const RigaOrdineFornitore& r,
                                                          long long idOrdine) {
    crvIstruzione i;
    i.sql = "UPDATE righe_ordini_fornitori SET id_ordine=?,codice=?,descrizione=?,quantita=?,"
            "prezzo_unitario=?,iva_perc=?,data_consegna=? WHERE (righe_ordini_fornitori.id = ?);";
    i.parametri = {idOrdine,
                   r.codice,
                   r.descrizione,
                   r.quantita.Valore(),
                   r.prezzo_unitario.Valore(),
                   r.iva_perc.Valore(),
                   r.data_consegna,
                   Intero(r.id)};
    i.testoErrore = crvIstruzione::ConTesto("Errore durante l'aggiornamento della riga ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioOrdineFornitore::EliminaRiga(const RigaOrdineFornitore& r) {
    return crvIstruzione::EliminaPerId("righe_ordini_fornitori", r.id,
                                       "Errore durante l'eliminazione della riga ");
}

bool crvSalvataggioOrdineFornitore::Salva(crvDatabase& db,
                                          const crvTestataOrdineFornitore& testata,
                                          wxString& idOrdine,
                                          const arrayRigheOrdiniFornitori& righe) {
    const bool nuovo = idOrdine.empty() || idOrdine == "-1";
    return crvSalvaDocumentoSemplice<RigaOrdineFornitore>(
        db, idOrdine, [&] { return InserisciTestata(testata); },
        [&](long long id) { return AggiornaTestata(testata, id); }, righe,
        [nuovo](const RigaOrdineFornitore& r, long long id) {
            return InserisciRiga(r, id, nuovo);
        },
        &AggiornaRiga, &EliminaRiga);
}
