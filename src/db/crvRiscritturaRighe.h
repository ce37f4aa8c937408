#pragma once
#include "db/crvDatabase.h"
#include <wx/string.h>

// The row rewrites run by some upgrade steps: stored dates turned from the typed
// form day/month/year into year-month-day, and the computed columns of the supply
// rows filled in. Each one reads the rows of the query its step gives, then writes
// every row back with one bound UPDATE; it runs inside the step's transaction, and
// keeps the upgrade's window drawn (crvFinestraAggiornamento::RavvivaAperta) row by row.
//
// On failure each returns false: when the query failed `testoErrore` is left as
// the step gave it, when a row update failed it names that update.
class crvRiscritturaRighe {
public:
    // Feeding query over a copy (id, data, data_pagamento) of `fatture`: every row
    // is rewritten, a text that is not a date becoming the empty text.
    static bool ConvertiDateFatture(crvDatabase& db, const wxString& query, wxString& testoErrore);
    // Feeding query over a copy (id, data) of `forniture`, rewritten as above.
    static bool ConvertiDataForniture(crvDatabase& db, const wxString& query,
                                      wxString& testoErrore);

    // Feeding query "SELECT * FROM pagamenti_..." (id, document, data, modalita,
    // importo, importo_saldato, data_saldo): only the dates still holding a '/'
    // are rewritten.
    static bool ConvertiDataPagamentiForniture(crvDatabase& db, const wxString& query,
                                               wxString& testoErrore);
    static bool ConvertiDataSaldoPagamentiForniture(crvDatabase& db, const wxString& query,
                                                    wxString& testoErrore);
    static bool ConvertiDataPagamentiFatture(crvDatabase& db, const wxString& query,
                                             wxString& testoErrore);
    static bool ConvertiDataSaldoPagamentiFatture(crvDatabase& db, const wxString& query,
                                                  wxString& testoErrore);
    static bool ConvertiDataSaldoPagamentiVendite(crvDatabase& db, const wxString& query,
                                                  wxString& testoErrore);

    // Feeding query (id, quantita, prezzo_unitario, iva_perc, prezzo_listino) over
    // `righe_forniture`: writes totale, costo_medio, margine and ricarico.
    static bool RicalcolaRigheForniture(crvDatabase& db, const wxString& query,
                                        wxString& testoErrore);

    // The figures of one supply row. A figure that cannot be computed (a division
    // by zero, a result too large) is flagged so that its cell keeps its value.
    struct CalcoloRigaFornitura {
        double totale = 0, costoMedio = 0, margine = 0, ricarico = 0;
        bool totaleValido = true, costoMedioValido = true, margineValido = true,
             ricaricoValido = true;
    };
    static CalcoloRigaFornitura CalcolaRigaFornitura(double quantita, double prezzoUnitario,
                                                     double prezzoListino);
};
