/*
 * Composes the two statements of a customer statement, each a UNION ALL of sales and settled
 * instalments. A sale fills the debit column and puts 0 in the credit one, an instalment the
 * reverse, so a reader can add the two columns separately. Client and dates travel as parameters,
 * never inside the text.
 */
#include "accounts/crvQueryEstrattoConto.h"
#include "common/crvComposizioneQuery.h"

namespace {
// The values of `a` go before those of `b` because the question marks are filled from left to
// right: SaldoPrecedente yields client, start, client, start. UNION ALL keeps equal rows, so two
// sales of the same total both count. `coda` follows the second SELECT and thus sorts the joined
// rows.
crvIstruzione Unione(const crvComposizioneQuery& a, const crvComposizioneQuery& b,
                     const wxString& coda, const wxString& errore) {
    crvIstruzione i;
    i.sql = a.Testo() + " UNION ALL " + b.Testo() + coda;
    i.parametri = a.Parametri();
    i.parametri.insert(i.parametri.end(), b.Parametri().begin(), b.Parametri().end());
    i.testoErrore = errore;
    return i;
}
} // namespace

// Strictly before `inizio`, while Movimenti starts at that day, so nothing is counted twice. An
// empty `inizio` matches no date and gives no rows.
crvIstruzione crvQueryEstrattoConto::SaldoPrecedente(const wxString& idCliente,
                                                     const wxString& inizio) {
    crvComposizioneQuery vendite("SELECT vendite.totale_ic,0 FROM vendite");
    vendite.AggiungiClausola(" (vendite.id_cliente = ?)", {idCliente});
    vendite.AggiungiClausola(" (vendite.data < ?)", {inizio});

    crvComposizioneQuery pagamenti(
        "SELECT 0,pagamenti_vendite.importo_saldato FROM pagamenti_vendite,vendite");
    pagamenti.AggiungiClausola(" (vendite.id = pagamenti_vendite.id_vendita)");
    pagamenti.AggiungiClausola(" (vendite.id_cliente = ?)", {idCliente});
    // An empty text sorts before every date and would pass the next condition, so instalments
    // without a settlement date are left out here.
    pagamenti.AggiungiClausola(" (pagamenti_vendite.data_saldo != '')");
    pagamenti.AggiungiClausola(" (pagamenti_vendite.data_saldo < ?)", {inizio});

    return Unione(vendite, pagamenti, wxString(),
                  "Errore durante la lettura delle tabelle per la generazione del saldo "
                  "precedente: ");
}

crvIstruzione crvQueryEstrattoConto::Movimenti(const wxString& idCliente, const wxString& inizio,
                                               const wxString& fine) {
    crvComposizioneQuery vendite("SELECT vendite.data,'Vendita',vendite.numero,vendite.anno,"
                                 "vendite.totale_ic,0 FROM vendite");
    vendite.AggiungiClausola(" (vendite.id_cliente = ?)", {idCliente});
    // A missing bound adds neither clause nor value, which keeps question marks and parameters in
    // step.
    if (!inizio.empty())
        vendite.AggiungiClausola(" (vendite.data >= ?)", {inizio});
    if (!fine.empty())
        vendite.AggiungiClausola(" (vendite.data <= ?)", {fine});

    // The range applies to the settlement date, not the sale's: a January sale settled in March is
    // a debit in January and a credit in March. Columns pair with the first SELECT by position.
    crvComposizioneQuery pagamenti(
        "SELECT pagamenti_vendite.data_saldo AS data,pagamenti_vendite.modalita,vendite.numero,"
        "vendite.anno,0,pagamenti_vendite.importo_saldato FROM pagamenti_vendite,vendite");
    pagamenti.AggiungiClausola(" (vendite.id = pagamenti_vendite.id_vendita)");
    pagamenti.AggiungiClausola(" (vendite.id_cliente = ?)", {idCliente});
    pagamenti.AggiungiClausola(" (pagamenti_vendite.data_saldo != '')");
    if (!inizio.empty())
        pagamenti.AggiungiClausola(" (pagamenti_vendite.data_saldo >= ?)", {inizio});
    if (!fine.empty())
        pagamenti.AggiungiClausola(" (pagamenti_vendite.data_saldo <= ?)", {fine});

    return Unione(vendite, pagamenti, " ORDER BY data,1;",
                  "Errore durante la lettura delle tabelle per la generazione del''estratto "
                  "conto: ");
}
