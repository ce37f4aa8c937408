#include "documents/sales/crvSalvataggioFVS.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvSalvataggioDocumento.h"
#include "documents/crvValoriRiga.h"
#include "documents/sales/crvSalvataggioFattura.h"

namespace {
// The header values bound by both statements, in table order.
crvDatabase::Parametri ValoriTestata(const crvTestataFattura& t) {
    using N = crvNumeri;
    return {N::LeggiIntero(t.numero),        N::LeggiIntero(t.anno),
            N::LeggiIntero(t.idCliente),     t.dataIso,
            t.testoAggiuntivo,               t.speseSpedizione,
            t.imponibile,     t.totale,
            t.dataPagamentoIso,              t.riferimento,
            N::LeggiIntero(t.idAgente),      t.modalitaPagamento};
}
} // namespace

crvPoliticaMagazzino crvSalvataggioFVS::Politica() {
    crvPoliticaMagazzino p = crvSalvataggioFattura::Politica();
    p.istruzioneNelTestoNuovo = false;
    // Its first save leaves the date of last change of the kits' components as it was.
    p.ultimaModificaComponentiNuovo = false;
    return p;
}

crvIstruzione crvSalvataggioFVS::InserisciTestata(const crvTestataFattura& t) {
    crvIstruzione i;
    // The five columns of another destination, which the editor does not show, are
    // written empty.
    i.sql = "INSERT INTO fvs VALUES(NULL,?,?,?,?,?,?,?,?,?,?,'','','','','',?,?);";
    i.parametri = ValoriTestata(t);
    i.testoErrore = crvIstruzione::ConTesto("Errore durante il salvataggio della fvs ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioFVS::AggiornaTestata(const crvTestataFattura& t, long long id) {
    crvIstruzione i;
    i.sql = "UPDATE fvs SET numero=?,anno=?,id_cliente=?,data=?,testo_aggiuntivo=?,"
            "spese_spedizione=?,totale_ie=?,totale_ic=?,data_pagamento=?,riferimento=?,"
            "ragione_sociale_altra_dest='',indirizzo_altra_dest='',citta_altra_dest='',"
            "cap_altra_dest='',prov_altra_dest='',id_agente=?,modalita_pagamento=? WHERE "
            "(fvs.id = ?);";
    i.parametri = ValoriTestata(t);
    i.parametri.push_back(id);
    i.testoErrore = crvIstruzione::ConTesto("Errore durante l'aggiornamento della fvs ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioFVS::InserisciRiga(const crvRigaDocumento& r, long long idFVS,
                                               bool fvsNuova) {
    crvIstruzione i;
    i.sql = "INSERT INTO righe_fvs VALUES(NULL,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,0);";
    i.parametri = crvValoriRigaCompleta(r, idFVS);
    i.testoErrore = crvIstruzione::ConTesto(fvsNuova
                                                ? "Errore durante il salvataggio della riga fvs "
                                                : "Errore durante il salvataggio delal riga fvs ",
                                            i.sql);
    return i;
}

crvIstruzione crvSalvataggioFVS::AggiornaRiga(const RigaFVS& r, long long idFVS) {
    crvIstruzione i;
    i.sql = "UPDATE righe_fvs SET id_fattura=?,codice=?,descrizione=?,quantita=?,"
            "prezzo_unitario=?,iva_perc=?,seriale_inizio=?,seriale_fine=?,unita_misura=?,"
            "peso_lordo=?,tara=?,peso_netto=?,colli=?,lotto=?,sconto=?,sconto2=? "
            "WHERE (righe_fvs.id = ?);";
    // The stored barcode stays as it is.
    i.parametri = crvValoriRigaCompleta(r, idFVS);
    i.parametri.pop_back();
    i.parametri.push_back(crvNumeri::LeggiIntero(r.id));
    i.testoErrore = crvIstruzione::ConTesto("Errore durante l'aggiornamento della riga ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioFVS::EliminaRiga(const RigaFVS& r) {
    return crvIstruzione::EliminaPerId("righe_fvs", r.id,
                                       "Errore durante l'eliminazione della riga ");
}

bool crvSalvataggioFVS::Salva(crvDatabase& db, const crvTestataFattura& testata, wxString& idFVS,
                              const arrayRigheFVS& righe, bool mostraErrore, wxString* errore) {
    const bool nuova = idFVS.empty() || idFVS == "-1";
    // The stock moves as an invoice moves it.
    crvSalvataggioDocumento s(db, Politica());
    long long id = 0;
    if (nuova) {
        s.Esegui(InserisciTestata(testata));
        id = s.UltimoId();
    } else {
        id = crvNumeri::LeggiIntero(idFVS);
        s.Esegui(AggiornaTestata(testata, id));
        // What the changed rows were stored as, read once for all of them.
        s.LeggiRigheSalvate({"SELECT id,codice,descrizione,lotto,quantita FROM righe_fvs WHERE "
                             "(righe_fvs.id_fattura = ?);",
                             {id},
                             "Errore durante la lettura delle righe della fvs: "});
    }
    s.SalvaRighe<RigaFVS>(
        righe, nuova,
        [&](const RigaFVS& r) {
            // The editor's rows are stored without a barcode, which the FVS does not show.
            RigaFVS senzaBarre = r;
            senzaBarre.codice_barre.clear();
            return InserisciRiga(senzaBarre, id, nuova);
        },
        [&](const RigaFVS& r) { return AggiornaRiga(r, id); },
        [](const RigaFVS& r) { return EliminaRiga(r); });
    s.MuoviRighe(righe, nuova);
    const bool ok = s.Concludi(mostraErrore);
    if (errore)
        *errore = s.Errore();
    if (ok && nuova)
        idFVS = wxString::Format("%lld", id);
    return ok;
}
