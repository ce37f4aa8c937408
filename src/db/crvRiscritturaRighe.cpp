#include "db/crvRiscritturaRighe.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "db/crvFinestraAggiornamento.h"
#include <cmath>
#include <deque>
#include <functional>

namespace {

// One instalment table's date column, with the texts of its error box.
struct DataPagamento {
    int colonna;          // position of the date in the feeding query's rows
    const char* aggiorna; // the bound update
    const char* testa;    // the update as the error box shows it: head, date, tail, id
    const char* coda;
    const char* errore;
};

const DataPagamento kDataPagamentiForniture{
    2, "UPDATE pagamenti_forniture SET data=? WHERE (pagamenti_forniture.id = ?);",
    "UPDATE pagamenti_forniture SET data='", "' WHERE (pagamenti_forniture.id = ",
    "Errore durante l'aggiornamento della data pagamenti_forniture ("};
const DataPagamento kDataSaldoPagamentiForniture{
    6, "UPDATE pagamenti_forniture SET data_saldo=? WHERE (pagamenti_forniture.id = ?);",
    "UPDATE pagamenti_forniture SET data_saldo='", "' WHERE (pagamenti_forniture.id = ",
    "Errore durante l'aggiornamento della data_saldo pagamenti_forniture ("};
const DataPagamento kDataPagamentiFatture{
    2, "UPDATE pagamenti_fatture SET data=? WHERE (pagamenti_fatture.id = ?);",
    "UPDATE pagamenti_fatture SET data='", "' WHERE (pagamenti_fatture.id = ",
    "Errore durante l'aggiornamento della data pagamenti_fatture ("};
const DataPagamento kDataSaldoPagamentiFatture{
    6, "UPDATE pagamenti_fatture SET data_saldo=? WHERE (pagamenti_fatture.id = ?);",
    "UPDATE pagamenti_fatture SET data_saldo='", "' WHERE (pagamenti_fatture.id = ",
    "Errore durante l'aggiornamento della data_saldo pagamenti_fatture ("};
const DataPagamento kDataSaldoPagamentiVendite{
    6, "UPDATE pagamenti_vendite SET data_saldo=? WHERE (pagamenti_vendite.id = ?);",
    "UPDATE pagamenti_vendite SET data_saldo='", "' WHERE (pagamenti_vendite.id = ",
    "Errore durante l'aggiornamento della data_saldo pagamenti_vendite ("};

wxString Id(long long id) {
    return wxString::Format("%lld", id);
}

// The text of the box for a failed row update: its error text, the update as it
// would read with its values in place, and "): " before SQLite's message. The
// update itself runs with bound values; this text is only shown.
wxString TestoErroreRiga(const char* errore, const wxString& istruzioneMostrata) {
    return wxString(errore) + istruzioneMostrata + "): ";
}

// The rows read before any is written. Not a vector: growing one moves every row
// read so far (hundreds of thousands of texts) at once, with the window frozen meanwhile.
template <class R> using Righe = std::deque<R>;

// Reads every row of a feeding query, keeping the upgrade's window drawn meanwhile:
// a statement that hands back one row at each step may never run long enough within
// one step for SQLite's progress handler to be called.
bool LeggiRighe(crvDatabase& db, const wxString& query,
                const std::function<void(const crvRigaDb&)>& riga) {
    return db.Esegui(query, {}, [&](const crvRigaDb& r) {
        crvFinestraAggiornamento::RavvivaAperta();
        riga(r);
        return true;
    });
}

// Rows are read in full before any is written, so no update runs while the query
// that feeds it is still stepping on the same connection.
bool ConvertiDataPagamento(crvDatabase& db, const wxString& query, wxString& testoErrore,
                           const DataPagamento& d) {
    struct Riga {
        long long id;
        wxString data;
    };
    Righe<Riga> righe;
    bool ok = LeggiRighe(db, query, [&](const crvRigaDb& r) {
        if (r.NumeroColonne() > d.colonna) {
            wxString data = r.TestoEsatto(d.colonna);
            // dates already in the stored form (or empty) are left as they are
            if (data.Find('/') != wxNOT_FOUND)
                righe.push_back({r.Intero(0), data});
        }
    });
    if (!ok)
        return false;
    const wxString aggiorna(d.aggiorna);
    for (const Riga& riga : righe) {
        crvFinestraAggiornamento::RavvivaAperta();
        wxString iso = ConvertiDataMemorizzataInIso(riga.data);
        if (!db.Esegui(aggiorna, {iso, riga.id})) {
            testoErrore = TestoErroreRiga(d.errore, d.testa + iso + d.coda + Id(riga.id) + ");");
            return false;
        }
    }
    return true;
}

// A stored number as the program reads it; a column the table lacks is 0.
double LeggiNumero(const crvRigaDb& r, int colonna) {
    return colonna < r.NumeroColonne() ? r.Reale(colonna) : 0;
}

} // namespace

bool crvRiscritturaRighe::ConvertiDateFatture(crvDatabase& db, const wxString& query,
                                              wxString& testoErrore) {
    struct Riga {
        long long id;
        wxString data, dataPagamento;
    };
    Righe<Riga> righe;
    if (!LeggiRighe(db, query, [&](const crvRigaDb& r) {
            righe.push_back({r.Intero(0), r.TestoEsatto(1), r.TestoEsatto(2)});
        }))
        return false;
    const wxString aggiorna("UPDATE fatture SET data=?,data_pagamento=? WHERE (fatture.id = ?);");
    for (const Riga& riga : righe) {
        crvFinestraAggiornamento::RavvivaAperta();
        wxString data = ConvertiDataMemorizzataInIso(riga.data);
        wxString pagamento = ConvertiDataMemorizzataInIso(riga.dataPagamento);
        if (!db.Esegui(aggiorna, {data, pagamento, riga.id})) {
            testoErrore =
                TestoErroreRiga("Errore durante l'aggiornamento della data fattura (",
                                "UPDATE fatture SET data='" + data + "',data_pagamento='" +
                                    pagamento + "' WHERE (fatture.id = " + Id(riga.id) + ");");
            return false;
        }
    }
    return true;
}

bool crvRiscritturaRighe::ConvertiDataForniture(crvDatabase& db, const wxString& query,
                                                wxString& testoErrore) {
    struct Riga {
        long long id;
        wxString data;
    };
    Righe<Riga> righe;
    if (!LeggiRighe(db, query, [&](const crvRigaDb& r) {
            righe.push_back({r.Intero(0), r.TestoEsatto(1)});
        }))
        return false;
    const wxString aggiorna("UPDATE forniture SET data=? WHERE (forniture.id = ?);");
    for (const Riga& riga : righe) {
        crvFinestraAggiornamento::RavvivaAperta();
        wxString data = ConvertiDataMemorizzataInIso(riga.data);
        if (!db.Esegui(aggiorna, {data, riga.id})) {
            testoErrore = TestoErroreRiga("Errore durante l'aggiornamento della data forniture (",
                                          "UPDATE forniture SET data='" + data +
                                              "' WHERE (forniture.id = " + Id(riga.id) + ");");
            return false;
        }
    }
    return true;
}

bool crvRiscritturaRighe::ConvertiDataPagamentiForniture(crvDatabase& db, const wxString& query,
                                                         wxString& testoErrore) {
    return ConvertiDataPagamento(db, query, testoErrore, kDataPagamentiForniture);
}

bool crvRiscritturaRighe::ConvertiDataSaldoPagamentiForniture(crvDatabase& db,
                                                              const wxString& query,
                                                              wxString& testoErrore) {
    return ConvertiDataPagamento(db, query, testoErrore, kDataSaldoPagamentiForniture);
}

bool crvRiscritturaRighe::ConvertiDataPagamentiFatture(crvDatabase& db, const wxString& query,
                                                       wxString& testoErrore) {
    return ConvertiDataPagamento(db, query, testoErrore, kDataPagamentiFatture);
}

bool crvRiscritturaRighe::ConvertiDataSaldoPagamentiFatture(crvDatabase& db, const wxString& query,
                                                            wxString& testoErrore) {
    return ConvertiDataPagamento(db, query, testoErrore, kDataSaldoPagamentiFatture);
}

bool crvRiscritturaRighe::ConvertiDataSaldoPagamentiVendite(crvDatabase& db, const wxString& query,
                                                            wxString& testoErrore) {
    return ConvertiDataPagamento(db, query, testoErrore, kDataSaldoPagamentiVendite);
}

crvRiscritturaRighe::CalcoloRigaFornitura
crvRiscritturaRighe::CalcolaRigaFornitura(double quantita, double prezzoUnitario,
                                          double prezzoListino) {
    CalcoloRigaFornitura c;
    c.totale = quantita * prezzoUnitario;
    c.costoMedio = prezzoUnitario;
    if (prezzoUnitario > 0 && quantita > 0) {
        c.ricarico = (prezzoListino - prezzoUnitario) * 100 / prezzoUnitario;
        double base = c.ricarico + 100;
        if (base != 0)
            c.margine = c.ricarico * 100 / base;
        else
            c.margineValido = false; // a list price of 0: the margin has no value
    }
    c.totaleValido = std::isfinite(c.totale);
    c.costoMedioValido = std::isfinite(c.costoMedio);
    c.ricaricoValido = std::isfinite(c.ricarico);
    c.margineValido = c.margineValido && c.ricaricoValido && std::isfinite(c.margine);
    return c;
}

bool crvRiscritturaRighe::RicalcolaRigheForniture(crvDatabase& db, const wxString& query,
                                                  wxString& testoErrore) {
    struct Riga {
        long long id;
        double quantita, prezzoUnitario, prezzoListino;
    };
    Righe<Riga> righe;
    if (!LeggiRighe(db, query, [&](const crvRigaDb& r) {
            // column 3 (iva_perc) is read by the query but takes no part
            righe.push_back({r.Intero(0), LeggiNumero(r, 1), LeggiNumero(r, 2), LeggiNumero(r, 4)});
        }))
        return false;
    const wxString aggiorna("UPDATE righe_forniture SET totale=?,costo_medio=?,margine=?,"
                            "ricarico=? WHERE (righe_forniture.id = ?);");
    // A figure bound as NULL keeps its cell's value.
    const wxString aggiornaInParte(
        "UPDATE righe_forniture SET totale=COALESCE(?,totale),costo_medio=COALESCE(?,costo_medio),"
        "margine=COALESCE(?,margine),ricarico=COALESCE(?,ricarico) WHERE (righe_forniture.id = "
        "?);");
    for (const Riga& riga : righe) {
        crvFinestraAggiornamento::RavvivaAperta();
        CalcoloRigaFornitura c =
            CalcolaRigaFornitura(riga.quantita, riga.prezzoUnitario, riga.prezzoListino);
        auto valore = [](bool valido, double v) { return valido ? crvValore(v) : crvValore(); };
        bool completo = c.totaleValido && c.costoMedioValido && c.margineValido && c.ricaricoValido;
        if (!db.Esegui(completo ? aggiorna : aggiornaInParte,
                       {valore(c.totaleValido, c.totale), valore(c.costoMedioValido, c.costoMedio),
                        valore(c.margineValido, c.margine), valore(c.ricaricoValido, c.ricarico),
                        riga.id})) {
            auto mostra = [](const char* colonna, bool valido, double v) {
                return wxString(colonna) + "=" +
                       (valido ? crvNumeri::FormattaG(v) : wxString(colonna));
            };
            testoErrore = TestoErroreRiga(
                "Errore durante l'aggiornamento della riga_fornitura (",
                "UPDATE righe_forniture SET " + mostra("totale", c.totaleValido, c.totale) + "," +
                    mostra("costo_medio", c.costoMedioValido, c.costoMedio) + "," +
                    mostra("margine", c.margineValido, c.margine) + "," +
                    mostra("ricarico", c.ricaricoValido, c.ricarico) +
                    " WHERE (righe_forniture.id = " + Id(riga.id) + ");");
            return false;
        }
    }
    return true;
}
