#include "documents/sales/crvFatturaDaDDT.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvNumerazione.h"
#include "documents/crvRigaSalvata.h"
#include "documents/crvSalvataggioDocumento.h"
#include <wx/datetime.h>

namespace {
long Intero(const wxString& t) {
    return crvNumeri::LeggiIntero(t);
}
double Reale(const wxString& t) {
    return crvNumeri::LeggiReale(t);
}

crvDatabase::Parametri NumeroAnno(const crvFatturaDaDDT::DDTScelto& d) {
    return {Intero(d.numero), Intero(d.anno)};
}
} // namespace

wxString crvFatturaDaDDT::Riferimento(const std::vector<DDTScelto>& ddt) {
    wxString r = "DDT n.";
    for (size_t i = 0; i < ddt.size(); ++i) {
        if (i > 0)
            r += ",";
        r += " " + ddt[i].numero + " del " + ddt[i].data;
    }
    return r;
}

bool crvFatturaDaDDT::LeggiRighe(crvDatabase& db, const DDTScelto& ddt,
                                 arrayRigheFattureDaCreare& righe) {
    return db.Esegui("SELECT * FROM righe_ddt,ddt WHERE (ddt.numero = ?) AND (ddt.anno = ?) AND "
                     "(righe_ddt.id_ddt = ddt.id);",
                     NumeroAnno(ddt), [&](const crvRigaDb& v) {
                         RigaFatturaDaCreare r;
                         crvRigaSalvata::LeggiDDT(v, r);
                         righe.Add(r);
                         return true;
                     });
}

bool crvFatturaDaDDT::Crea(crvDatabase& db, Documento documento, const std::vector<DDTScelto>& ddt,
                           Risultato& risultato) {
    // Nothing to invoice: no document without a note.
    if (ddt.empty())
        return false;
    const bool fvs = documento == FVS;
    const wxString tabella = fvs ? "fvs" : "fatture";
    crvPoliticaMagazzino nessunMovimento;
    crvSalvataggioDocumento s(db, nessunMovimento);
    risultato = Risultato();
    risultato.anno = crvNumerazione::AnnoCorrente();
    if (!s.IsFallito() && !crvNumerazione(tabella).Proponi(db, risultato.anno, risultato.numero))
        s.Interrompi("Errore durante la ricerca del prossimo numero fatture: ", db.UltimoErrore());

    // The customer of the first note; without one no document can be made.
    long long cliente = 0;
    bool trovato = false;
    s.Leggi({"SELECT clienti.id FROM clienti,ddt WHERE (ddt.numero = ?) AND (ddt.anno = ?) AND "
             "(clienti.id = ddt.id_cliente);",
             NumeroAnno(ddt.front()),
             "Errore durante la ricerca del codice cliente per la fatture: "},
            [&](const crvRigaDb& r) {
                cliente = r.Intero(0);
                trovato = true;
                return true;
            });

    arrayRigheFattureDaCreare righe;
    for (const DDTScelto& d : ddt) {
        if (!s.IsFallito() && !LeggiRighe(db, d, righe))
            s.Interrompi("Errore durante la lettura della tabella righe_ddt: ", db.UltimoErrore());
        s.Esegui({"UPDATE ddt SET fatturato='Si' WHERE (ddt.numero = ?) AND (ddt.anno = ?);",
                  NumeroAnno(d), "Errore durante l'aggiornamento della tabella ddt: "});
    }

    const wxString data = wxDateTime::Now().Format("%Y-%m-%d");
    crvIstruzione testata;
    testata.parametri = {risultato.numero, risultato.anno, cliente, data, Riferimento(ddt)};
    if (fvs)
        testata.sql = "INSERT INTO fvs VALUES(NULL,?,?,?,?,'',0,0,0,'',?,'','','','','',0,'');";
    else
        testata.sql =
            "INSERT INTO fatture VALUES(NULL,?,?,?,?,'',0,0,0,'',0,'',?,'','','','','','',"
            "'','','','','',0,'',0,0,0,'','',0,0,0);";
    testata.testoErrore =
        crvIstruzione::ConTesto("Errore durante il salvataggio della fattura ", testata.sql);
    if (!s.IsFallito() && !trovato)
        s.Interrompi("Errore durante la ricerca del codice cliente per la fatture: ",
                     "nessun cliente per il DDT " + ddt.front().numero + "/" + ddt.front().anno);
    s.Esegui(testata);
    risultato.id = s.UltimoId();

    double imponibile = 0, ivato = 0;
    const wxString sqlRiga = wxString("INSERT INTO ") + (fvs ? "righe_fvs" : "righe_fatture") +
                             " VALUES(NULL,?,?,?,?,?,?,?,?,?,?,?,?,?,?,0,0,?,0);";
    for (const RigaFatturaDaCreare& r : righe.Righe()) {
        double p = Reale(r.prezzo_unitario), q = Reale(r.quantita), v = Reale(r.iva_perc);
        imponibile += p * q;
        ivato += p * q + p * q / 100 * v;
        s.Esegui({sqlRiga,
                  {risultato.id, r.codice, r.descrizione, q, p, v, r.seriale_inizio, r.seriale_fine,
                   r.unita_misura, Reale(r.peso_lordo), Reale(r.tara), Reale(r.peso_netto),
                   Intero(r.colli), r.lotto, r.codice_barre},
                  crvIstruzione::ConTesto("Errore durante il salvataggio delal riga fattura ",
                                          sqlRiga)});
    }
    s.Esegui(
        {"UPDATE " + tabella + " SET totale_ie = ?,totale_ic = ? WHERE (" + tabella + ".id = ?);",
         {imponibile, ivato, risultato.id},
         "Errore durante l'aggiornamento del totale_ie della fattura: "});
    return s.Concludi();
}
