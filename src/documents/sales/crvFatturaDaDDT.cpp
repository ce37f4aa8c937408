#include "documents/sales/crvFatturaDaDDT.h"
#include "documents/crvTipiDocumento.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "documents/crvNumerazione.h"
#include "documents/sales/crvSalvataggioDDT.h"
#include "documents/crvSalvataggioDocumento.h"
#include "documents/crvAritmeticaRighe.h"
#include "documents/crvTotaliDocumento.h"
#include "documents/sales/crvSalvataggioFVS.h"
#include "documents/sales/crvSalvataggioFattura.h"
#include <wx/datetime.h>

namespace {
long Intero(const wxString& t) {
    return crvNumeri::LeggiIntero(t);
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
    // The invoice's rows take no reference.
    const crvColonneRiga colonne = crvSalvataggioDDT::Colonne().SoloComuni();
    return db.Esegui(colonne.SelezionaDove("righe_ddt,ddt", "(ddt.numero = ?) AND (ddt.anno = ?) "
                                                            "AND (righe_ddt.id_ddt = ddt.id)"),
                     NumeroAnno(ddt), [&](const crvRigaDb& v) {
                         RigaFatturaDaCreare r;
                         colonne.LeggiSenzaSconti(v, r);
                         righe.Add(r);
                         return true;
                     });
}

namespace {
// What differs between the two documents the notes can become: its table, how its
// editor sums the VAT, and the save's own statements for its header and rows, with
// the words of this road's boxes.
struct Destinazione {
    wxString tabella;
    crvTipiDocumento::Documento tipo;
    crvIstruzione (*testata)(const crvTestataFattura&);
    crvIstruzione (*riga)(const crvRigaDocumento&, long long);
};

crvIstruzione RigaFVS(const crvRigaDocumento& r, long long id) {
    return crvSalvataggioFVS::InserisciRiga(r, id, true);
}

Destinazione Di(crvFatturaDaDDT::Documento documento) {
    if (documento == crvFatturaDaDDT::FVS)
        return {"fvs", crvTipiDocumento::FVS, &crvSalvataggioFVS::InserisciTestata, &RigaFVS};
    return {"fatture", crvTipiDocumento::FATTURA, &crvSalvataggioFattura::InserisciTestata,
            &crvSalvataggioFattura::InserisciRiga};
}

// The two totals as the document's editor shows them once it loads the rows, and so
// stores them: each row's total rounded and the VAT summed as that editor's kind does,
// the sums to cents.
void Totali(const arrayRigheFattureDaCreare& righe, crvTipiDocumento::Documento documento,
            double& imponibile, double& totale) {
    const crvTipiDocumento::Tipo& tipo = crvTipiDocumento::Di(documento);
    const crvAritmeticaRighe aritmetica(tipo.QuattroDecimali()
                                            ? crvAritmeticaRighe::QUATTRO_DECIMALI
                                            : crvAritmeticaRighe::NON_ARROTONDATO);
    crvTotaliDocumento totali = tipo.Totali();
    for (const RigaFatturaDaCreare& r : righe.Righe())
        totali.AggiungiRiga(
            aritmetica.Totale(r.quantita.Valore(), r.prezzo_unitario.Valore(), 0, 0).value_or(0),
            r.iva_perc.Valore());
    imponibile = totali.Imponibile();
    totale = totali.Totale();
}
} // namespace

bool crvFatturaDaDDT::Crea(crvDatabase& db, Documento documento, const std::vector<DDTScelto>& ddt,
                           Risultato& risultato) {
    // Nothing to invoice: no document without a note.
    if (ddt.empty())
        return false;
    const Destinazione destinazione = Di(documento);
    crvPoliticaMagazzino nessunMovimento;
    crvSalvataggioDocumento s(db, nessunMovimento);
    risultato = Risultato();
    risultato.anno = crvNumerazione::AnnoCorrente();
    crvNumerazione(destinazione.tabella)
        .ProponiNelSalvataggio(s, db, risultato.anno, risultato.numero,
                               "Errore durante la ricerca del prossimo numero fatture: ");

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
    if (!s.IsFallito() && !trovato)
        s.Interrompi("Errore durante la ricerca del codice cliente per la fatture: ",
                     "nessun cliente per il DDT " + ddt.front().numero + "/" + ddt.front().anno);

    arrayRigheFattureDaCreare righe;
    for (const DDTScelto& d : ddt) {
        if (!s.IsFallito() && !LeggiRighe(db, d, righe))
            s.Interrompi("Errore durante la lettura della tabella righe_ddt: ", db.UltimoErrore());
        s.Esegui({"UPDATE ddt SET fatturato='Si' WHERE (ddt.numero = ?) AND (ddt.anno = ?);",
                  NumeroAnno(d), "Errore durante l'aggiornamento della tabella ddt: "});
    }

    // The header as the document's own save writes it: goods only, no shipping,
    // packages, payment terms, agent or instalments.
    crvTestataFattura t;
    t.numero = wxString::Format("%ld", risultato.numero);
    t.anno = wxString::Format("%ld", risultato.anno);
    t.idCliente = wxString::Format("%lld", cliente);
    t.dataIso = wxDateTime::Now().Format("%Y-%m-%d");
    t.colli = t.idAgente = "0";
    t.riferimento = Riferimento(ddt);
    Totali(righe, destinazione.tipo, t.imponibile, t.totale);
    crvIstruzione testata = destinazione.testata(t);
    testata.testoErrore =
        crvIstruzione::ConTesto("Errore durante il salvataggio della fattura ", testata.sql);
    s.Esegui(testata);
    risultato.id = s.UltimoId();

    for (const RigaFatturaDaCreare& r : righe.Righe()) {
        crvIstruzione riga = destinazione.riga(r, risultato.id);
        riga.testoErrore =
            crvIstruzione::ConTesto("Errore durante il salvataggio delal riga fattura ", riga.sql);
        if (!s.Esegui(riga))
            break;
    }
    return s.Concludi();
}
