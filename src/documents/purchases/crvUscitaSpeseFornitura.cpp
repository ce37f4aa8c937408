#include "documents/purchases/crvUscitaSpeseFornitura.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "documents/crvTipiDocumento.h"
#include "documents/crvTotaliDocumento.h"
#include "documents/crvIstruzioniPagamenti.h"
#include "documents/crvSalvataggioDocumento.h"
#include "documents/purchases/crvSalvataggioUscita.h"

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
                if (!r.IsNull(0) && !r.TestoEsatto(0).empty())
                    numero = crvNumeri::LeggiIntero(r.TestoEsatto(0)) + 1;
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
    // The row and the instalment through the outgoing document's own columns; what they
    // do not set is stored empty, a number as 0.
    RigaUscita riga;
    riga.descrizione =
        "Spese di spedizione fornitura " + d.numeroFornitura + "/" + d.annoFornitura;
    riga.quantita = 1.0;
    riga.prezzo_unitario = imponibile;
    riga.iva_perc = 22.0;
    s.Esegui(crvSalvataggioUscita::Colonne().Inserisci(
        riga, id, "Errore durante il salvataggio della riga uscita "));
    RigaPagamentoUscita pagamento;
    pagamento.data = pagamento.data_saldo = ConvertiDataDaIso(d.dataIso);
    pagamento.modalita = "Addebito in fattura";
    pagamento.importo = pagamento.importo_saldato = totale;
    static const crvIstruzioniPagamenti pagamenti(
        "pagamenti_uscite", "id_uscita", "Errore durante il salvataggio del pagamento uscita ",
        wxString(), wxString());
    s.Esegui(pagamenti.Inserisci(pagamento, id));
    return s.Concludi() ? Esito::CREATA : Esito::FALLITA;
}
