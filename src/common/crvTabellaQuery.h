#pragma once
#include "common/crvTabellaEtichette.h"
#include "db/crvDatabase.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class crvComposizioneQuery;

// Grid table filled from one query. The rows keep the bytes SQLite returned and
// are decoded only when a cell is drawn or read.
//
//   auto* t = new crvTabellaQuery;
//   t->AggiungiColonna("Cod."); t->AggiungiColonna("Rag. sociale");
//   griglia->SetTable(t, true, wxGrid::wxGridSelectCells);
//   t->Carica(db, "SELECT id,ragione_sociale,email FROM clienti", {});
//   t->Testo(r, 2);   // result columns past the shown ones are kept too
//
// A list of any size loads with CaricaABlocchi: one statement counts its rows (and
// sums what the list totals), and the rows are read in blocks, in the list's order,
// only when a cell of theirs is drawn or read. The order must be total (the id as
// its last key) for blocks read separately to agree. When another program (or this
// one) has written to the file since the count, the table reloads after the current
// event instead of mixing rows read before and after the change.
class crvTabellaQuery : public crvTabellaEtichette {
public:
    // Rows read at a time, and blocks kept.
    enum { RIGHE_BLOCCO = 200, BLOCCHI_TENUTI = 8 };
    // Reads of every row before LeggiTutte gives up on a file that keeps changing.
    enum { TENTATIVI_LETTURA = 5 };

    crvTabellaQuery() = default;

    // The shown columns, left to right; they are the first columns of the query.
    void AggiungiColonna(const wxString& etichetta) { AggiungiEtichetta(etichetta); }

    // Replaces the rows with all those of the query and tells the grid. False when
    // the query fails: the rows read before the failure stay.
    bool Carica(crvDatabase& db, const wxString& sql, const crvDatabase::Parametri& parametri);
    // Replaces the rows with those of `query`, counted now and read when shown, and
    // tells the grid. `aggregati` are SQL aggregates over the same rows (e.g.
    // "TOTAL(fatture.totale_ic)"), read with the count. False when the count fails:
    // the table is then empty.
    bool CaricaABlocchi(crvDatabase& db, const crvComposizioneQuery& query,
                        const std::vector<wxString>& aggregati = {});
    // The value of aggregate i of the last CaricaABlocchi; 0 when there is none.
    double Aggregato(size_t i) const;
    // Reads every row now (a printout walks them all), under a count and totals of the
    // same state of the file: a change found goes through AlCambio first. False when
    // the read or a count fails or the file kept changing; MotivoLettura() says why.
    bool LeggiTutte();
    // The same, a failure told to the user in words after `testoErrore` (a list read
    // in part is not printed as if it were complete). One box at the most: those of
    // the reloads in between are held back, and a failure shows only its own.
    bool LeggiTutteOSegnala(const wxString& testoErrore);
    // Why the last LeggiTutte failed, in the user's words.
    const wxString& MotivoLettura() const { return m_motivoLettura; }
    void Svuota();

    // Called after the event in which a block found the file changed since the count;
    // by default the table counts again with the same statement.
    std::function<void()> AlCambio;
    // The grid that shows these rows through a table of its own: a change found while
    // it draws is handled after its event, as for a grid showing this table.
    void ImpostaGrigliaEsterna(wxGrid* griglia) { m_grigliaEsterna = griglia; }
    // Counts again with the statement of the last CaricaABlocchi and tells the grid.
    bool Ricarica();

    int Righe() const { return m_righe; }
    // Columns of the result, shown or not.
    int ColonneDati() const;
    // Text of any result column of a row; empty outside the rows or columns.
    wxString Testo(int riga, int colonna) const;
    // Statements run for blocks since the last load (what the grid made it read).
    int BlocchiLetti() const { return m_blocchiLetti; }

    int GetNumberRows() override { return m_righe; }
    wxString GetValue(int riga, int colonna) override { return Testo(riga, colonna); }
    void SetValue(int, int, const wxString&) override {}
    bool IsEmptyCell(int riga, int colonna) override;

private:
    struct Blocco {
        int primo = 0;
        int righe = 0;
        int colonne = 0;
        // The cells' bytes one after the other, and where each cell starts, row by
        // row, plus one final end.
        std::string byte;
        std::vector<uint32_t> inizi;
        unsigned uso = 0;
    };

    // The block holding `riga` (read now when missing); null outside the rows.
    const Blocco* BloccoDi(int riga) const;
    bool Leggi(Blocco& b, const wxString& sql, const crvDatabase::Parametri& parametri) const;
    // Counts again with the statement of the last CaricaABlocchi.
    bool Conta();
    // What identifies the file's state: others' commits and this connection's writes.
    void Stato(long long& versione, long long& modifiche) const;
    bool Cambiato() const;
    void SegnalaCambio() const;
    wxGrid* Griglia() const {
        return m_grigliaEsterna ? m_grigliaEsterna : const_cast<crvTabellaQuery*>(this)->GetView();
    }
    const char* Cella(int riga, int colonna, int& lunghezza) const;
    void Notifica(int righePrima);

    crvDatabase* m_db = nullptr;
    wxGrid* m_grigliaEsterna = nullptr;
    bool m_aBlocchi = false;
    wxString m_sqlAggregato;
    wxString m_sqlBlocco;
    wxString m_sqlTutte;
    crvDatabase::Parametri m_parametri;
    size_t m_numeroAggregati = 0;
    std::vector<double> m_aggregati;
    long long m_versione = 0;
    long long m_modifiche = 0;
    int m_righe = 0;
    mutable std::vector<Blocco> m_blocchi;
    mutable unsigned m_uso = 0;
    mutable int m_colonneDati = 0;
    mutable int m_blocchiLetti = 0;
    mutable bool m_cambioAtteso = false;
    mutable bool m_contaDiNuovo = false;
    // Why the last count failed ("" when it did not).
    wxString m_erroreConta;
    wxString m_motivoLettura;
};
