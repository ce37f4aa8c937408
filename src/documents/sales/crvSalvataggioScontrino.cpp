#include "documents/sales/crvSalvataggioScontrino.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvRigheSalvate.h"
#include "documents/crvSalvataggioDocumento.h"

namespace {
double Reale(const wxString& t) {
    return crvNumeri::LeggiReale(t);
}

// The columns after id_scontrino, in table order; an empty number is stored as 0.
crvDatabase::Parametri ValoriRiga(const RigaScontrino& r, long long idScontrino) {
    return {idScontrino,
            r.codice,
            r.descrizione,
            r.quantita.Valore(),
            r.prezzo_unitario.Valore(),
            r.iva_perc.Valore(),
            r.unita_misura,
            r.codice_barre,
            r.sconto1.Valore(),
            r.sconto2.Valore(),
            r.sconto3.Valore()};
}
} // namespace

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
    numero = static_cast<long>(massimo) + 1;
    return true;
}

bool crvSalvataggioScontrino::IsNumeroUsato(crvDatabase& db, long numero, const wxString& dataIso,
                                            bool& usato) {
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

crvIstruzione crvSalvataggioScontrino::InserisciRiga(const RigaScontrino& r, long long idScontrino,
                                                     bool nuovo) {
    crvIstruzione i;
    i.sql = "INSERT INTO righe_scontrini VALUES(NULL,?,?,?,?,?,?,?,?,?,?,?);";
    i.parametri = ValoriRiga(r, idScontrino);
    i.testoErrore =
        crvIstruzione::ConTesto(nuovo ? "Errore durante il salvataggio della riga scontrino "
                                      : "Errore durante il salvataggio delal riga scontrino ",
                                i.sql);
    return i;
}

crvIstruzione crvSalvataggioScontrino::AggiornaRiga(const RigaScontrino& r, long long idScontrino) {
    crvIstruzione i;
    i.sql = "UPDATE righe_scontrini SET id_scontrino=?,codice=?,descrizione=?,quantita=?,"
            "prezzo_unitario=?,iva_perc=?,unita_misura=?,codice_barre=?,sconto1=?,sconto2=?,"
            "sconto3=? WHERE (righe_scontrini.id = ?);";
    i.parametri = ValoriRiga(r, idScontrino);
    i.parametri.push_back(static_cast<long long>(crvNumeri::LeggiIntero(r.id)));
    i.testoErrore = crvIstruzione::ConTesto("Errore durante l'aggiornamento della riga ", i.sql);
    return i;
}

crvIstruzione crvSalvataggioScontrino::EliminaRiga(const RigaScontrino& r) {
    return crvIstruzione::EliminaPerId("righe_scontrini", r.id,
                                       "Errore durante l'eliminazione della riga ");
}

bool crvSalvataggioScontrino::Salva(crvDatabase& db, const crvTestataScontrino& testata,
                                    wxString& idScontrino, const arrayRigheScontrini& righe,
                                    bool mostraErrore, wxString* errore) {
    const bool nuovo = idScontrino.empty() || idScontrino == "-1";
    crvSalvataggioDocumento s(db, Politica());
    long long id = nuovo ? 0 : crvNumeri::LeggiIntero(idScontrino);
    crvRigheSalvate salvate;
    // A new receipt stores only the rows an editing action wrote.
    arrayRigheScontrini scritte;
    for (const RigaScontrino& r : righe.Righe())
        if (!nuovo || r.compilata)
            scritte.Add(r);
    for (const RigaScontrino& r : righe.Eliminate()) {
        scritte.Add(r);
        scritte.Elimina(static_cast<long>(scritte.GetCount()) - 1);
    }
    if (nuovo) {
        s.Esegui(InserisciTestata(testata));
        id = s.UltimoId();
    } else {
        s.Esegui(AggiornaTestata(testata, id));
        salvate.Leggi(s, {"SELECT id,codice,descrizione,'',quantita FROM righe_scontrini WHERE "
                          "(righe_scontrini.id_scontrino = ?);",
                          {id},
                          "Errore durante la lettura delle righe dello scontrino: "});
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
    if (ok && nuovo)
        idScontrino = wxString::Format("%lld", id);
    return ok;
}
