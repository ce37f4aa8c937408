#include "documents/sales/crvSalvataggioDDT.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvSalvataggioDocumento.h"
#include <algorithm>

namespace {
double Reale(const wxString& t) {
    return crvNumeri::LeggiReale(t);
}
long Intero(const wxString& t) {
    return crvNumeri::LeggiIntero(t);
}

// The header values after numero and anno, in table order; the five columns of
// another destination, which the editor does not show, are written empty.
crvDatabase::Parametri ValoriTestata(const crvTestataDDT& t) {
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

// The row's columns after id, in table order; the update sets the same ones.
crvDatabase::Parametri ValoriRiga(const RigaDDT& r, long long idDDT) {
    return {idDDT,
            r.codice,
            r.descrizione,
            r.quantita.Valore(),
            r.prezzo_unitario.Valore(),
            r.iva_perc.Valore(),
            r.seriale_inizio,
            r.seriale_fine,
            r.unita_misura,
            r.peso_lordo.Valore(),
            r.tara.Valore(),
            r.peso_netto.Valore(),
            static_cast<long long>(r.colli.Valore()),
            r.lotto,
            r.riferimento,
            r.codice_barre};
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
    i.parametri.push_back(id);
    i.testoErrore = crvIstruzione::ConTesto("Errore durante l'aggiornamento della ddt ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioDDT::InserisciRiga(const RigaDDT& r, long long idDDT,
                                               bool documentoNuovo) {
    crvIstruzione i;
    i.sql = "INSERT INTO righe_ddt VALUES(NULL,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);";
    i.parametri = ValoriRiga(r, idDDT);
    i.testoErrore =
        crvIstruzione::ConTesto(documentoNuovo ? "Errore durante il salvataggio delal riga ddt "
                                               : "Errore durante il salvataggio della riga ddt ",
                                i.sql);
    return i;
}

crvIstruzione crvSalvataggioDDT::AggiornaRiga(const RigaDDT& r, long long idDDT) {
    crvIstruzione i;
    i.sql = "UPDATE righe_ddt SET id_ddt=?,codice=?,descrizione=?,unita_misura=?,quantita=?,"
            "prezzo_unitario=?,iva_perc=?,seriale_inizio=?,seriale_fine=?,peso_lordo=?,tara=?,"
            "peso_netto=?,colli=?,lotto=?,riferimento=?,codice_barre=? WHERE (righe_ddt.id = ?);";
    // The update names the unit right after the description; the insert keeps the
    // table's order, where it follows the serial numbers.
    i.parametri = ValoriRiga(r, idDDT);
    std::rotate(i.parametri.begin() + 3, i.parametri.begin() + 8, i.parametri.begin() + 9);
    i.parametri.push_back(Intero(r.id));
    i.testoErrore = crvIstruzione::ConTesto("Errore durante l'aggiornamento della riga ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioDDT::EliminaRiga(const RigaDDT& r) {
    return crvIstruzione::EliminaPerId("righe_ddt", r.id,
                                       "Errore durante l'eliminazione della riga ");
}

bool crvSalvataggioDDT::Salva(crvDatabase& db, const crvTestataDDT& testata, wxString& idDDT,
                              const arrayRigheDDT& righe, bool mostraErrore, wxString* errore) {
    const bool nuovo = idDDT.empty() || idDDT == "-1";
    crvSalvataggioDocumento s(db, Politica());
    long long id = nuovo ? 0 : crvNumeri::LeggiIntero(idDDT);
    if (nuovo) {
        s.Esegui(InserisciTestata(testata));
        id = s.UltimoId();
    } else {
        s.Esegui(AggiornaTestata(testata, id));
        s.LeggiRigheSalvate({"SELECT id,codice,descrizione,lotto,quantita FROM righe_ddt WHERE "
                             "(righe_ddt.id_ddt = ?);",
                             {id},
                             "Errore durante la lettura delle righe del ddt: "});
    }
    s.SalvaRighe<RigaDDT>(
        righe, nuovo, [&](const RigaDDT& r) { return InserisciRiga(r, id, nuovo); },
        [&](const RigaDDT& r) { return AggiornaRiga(r, id); },
        [](const RigaDDT& r) { return EliminaRiga(r); });
    s.MuoviRighe(righe, nuovo);

    bool ok = s.Concludi(mostraErrore);
    if (errore)
        *errore = s.Errore();
    if (ok && nuovo)
        idDDT = wxString::Format("%lld", id);
    return ok;
}
