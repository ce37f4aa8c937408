#include "documents/sales/crvSalvataggioFVS.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvSalvataggioDocumento.h"
#include "documents/sales/crvSalvataggioFattura.h"

namespace {
// The header values bound by both statements, in table order.
crvDatabase::Parametri ValoriTestata(const crvTestataFattura& t) {
    using N = crvNumeri;
    return {N::LeggiIntero(t.numero),
            N::LeggiIntero(t.anno),
            N::LeggiIntero(t.idCliente),
            t.dataIso,
            t.testoAggiuntivo,
            t.speseSpedizione,
            t.imponibile,
            t.totale,
            t.dataPagamentoIso,
            t.riferimento,
            N::LeggiIntero(t.idAgente),
            t.modalitaPagamento};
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

const crvColonneRiga& crvSalvataggioFVS::Colonne() {
    static const crvColonneRiga c("righe_fvs", "id_fattura", true, {{"previdenza", 0}});
    return c;
}

crvIstruzione crvSalvataggioFVS::InserisciRiga(const crvRigaDocumento& r, long long idFVS,
                                               bool fvsNuova) {
    return Colonne().Inserisci(r, idFVS,
                               fvsNuova ? "Errore durante il salvataggio della riga fvs "
                                        : "Errore durante il salvataggio delal riga fvs ");
}

crvIstruzione crvSalvataggioFVS::AggiornaRiga(const RigaFVS& r, long long idFVS) {
    // The stored barcode stays as it is.
    return Colonne().Aggiorna(r, idFVS, "Errore durante l'aggiornamento della riga ", false);
}

crvIstruzione crvSalvataggioFVS::EliminaRiga(const RigaFVS& r) {
    return Colonne().Elimina(r);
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
        s.LeggiRigheSalvate(Colonne().Salvate(
            id, "Errore durante la lettura delle righe della fvs: "));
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
