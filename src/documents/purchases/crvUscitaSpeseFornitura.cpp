#include "documents/purchases/crvUscitaSpeseFornitura.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "documents/crvTipiDocumento.h"
#include "documents/crvTotaliDocumento.h"
#include "documents/crvSalvataggioDocumento.h"

crvUscitaSpeseFornitura::Esito crvUscitaSpeseFornitura::Crea(crvDatabase& db, const Dati& d,
                                                              long& numero, long long& id) {
    crvSalvataggioDocumento s(db, crvPoliticaMagazzino());
    bool trovato = false;
    s.Leggi({"SELECT id FROM fornitori WHERE (fornitori.id = ?);",
             {crvNumeri::LeggiIntero(d.idFornitore)},
             "Errore durante la lettura della tabella fornitori: "},
            [&](const crvRigaDb&) {
                trovato = true;
                return false;
            });
    if (!s.IsFallito() && !trovato) {
        // Rolled back before the caller's box: the file must not stay locked meanwhile.
        s.Interrompi(wxString(), wxString());
        s.Concludi(false);
        return Esito::FORNITORE_MANCANTE;
    }
    // One row of the cost at 22 %, totalled as its editor totals it once it opens:
    // each part to the cent and the total their sum.
    crvTotaliDocumento totali = crvTipiDocumento::Di(crvTipiDocumento::USCITA).Totali();
    totali.AggiungiRiga(ImportoAlCentesimo(d.spese), 22);
    const double imponibile = totali.Imponibile();
    const double totale = totali.Totale();
    // The number is read inside the transaction, so two presses never share one.
    numero = 1;
    s.Leggi({"SELECT max(numero) FROM uscite WHERE (uscite.anno = ?);",
             {d.anno},
             "Errore durante la ricerca del prossimo numero uscite: "},
            [&](const crvRigaDb& r) {
                if (!r.IsNull(0) && !r.Testo(0).empty())
                    numero = crvNumeri::LeggiIntero(r.Testo(0)) + 1;
                return true;
            });
    crvIstruzione uscita;
    uscita.sql = "INSERT INTO uscite VALUES(NULL,?,?,?,?,'',0,?,?,'',0,'','','','','','','','','',"
                 "'','','','',-1,'',?,0);";
    uscita.parametri = {numero, d.anno, crvNumeri::LeggiIntero(d.idFornitore), d.dataIso,
                        imponibile, totale, totale};
    uscita.testoErrore =
        crvIstruzione::ConTesto("Errore durante il salvataggio dell'uscita ", uscita.sql);
    if (s.Esegui(uscita))
        id = s.UltimoId();
    crvIstruzione riga;
    riga.sql = "INSERT INTO righe_uscite VALUES(NULL,?,'',?,1,?,22,'','','',0,0,0,0,'',0,0,'');";
    riga.parametri = {id, "Spese di spedizione fornitura " + d.numeroFornitura + "/" +
                              d.annoFornitura,
                      imponibile};
    riga.testoErrore =
        crvIstruzione::ConTesto("Errore durante il salvataggio della riga uscita ", riga.sql);
    s.Esegui(riga);
    crvIstruzione pagamento;
    pagamento.sql =
        "INSERT INTO pagamenti_uscite VALUES(NULL,?,?,'Addebito in fattura',?,?,?);";
    pagamento.parametri = {id, d.dataIso, totale, totale, d.dataIso};
    pagamento.testoErrore = crvIstruzione::ConTesto(
        "Errore durante il salvataggio del pagamento uscita ", pagamento.sql);
    s.Esegui(pagamento);
    return s.Concludi() ? Esito::CREATA : Esito::FALLITA;
}
