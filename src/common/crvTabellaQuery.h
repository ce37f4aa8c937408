#pragma once
#include "common/crvTabellaEtichette.h"
#include "db/crvDatabase.h"
#include <cstdint>
#include <string>
#include <vector>

// Grid table filled from one query. The rows keep the bytes SQLite returned and
// are decoded only when a cell is drawn or read, so a list of thousands of rows
// reloads as fast as the query runs.
//
//   auto* t = new crvTabellaQuery;
//   t->AggiungiColonna("Cod."); t->AggiungiColonna("Rag. sociale");
//   griglia->SetTable(t, true, wxGrid::wxGridSelectCells);
//   t->Carica(db, "SELECT id,ragione_sociale,email FROM clienti", {});
//   t->Testo(r, 2);   // result columns past the shown ones are kept too
class crvTabellaQuery : public crvTabellaEtichette {
public:
    crvTabellaQuery();
    ~crvTabellaQuery() override;

    // The shown columns, left to right; they are the first columns of the query.
    void AggiungiColonna(const wxString& etichetta) { AggiungiEtichetta(etichetta); }

    // Replaces the rows with those of the query and tells the grid. False when the
    // query fails: the rows read before the failure stay.
    bool Carica(crvDatabase& db, const wxString& sql, const crvDatabase::Parametri& parametri);
    void Svuota();

    int Righe() const { return m_righe; }
    // Columns of the last result, shown or not.
    int ColonneDati() const { return m_colonneDati; }
    // Text of any result column of a row; empty outside the rows or columns.
    wxString Testo(int riga, int colonna) const;

    int GetNumberRows() override { return m_righe; }
    wxString GetValue(int riga, int colonna) override { return Testo(riga, colonna); }
    void SetValue(int, int, const wxString&) override {}
    bool IsEmptyCell(int riga, int colonna) override;

private:
    void Notifica(int righePrima);

    // The cells' bytes one after the other, and where each cell starts, row by row,
    // plus one final end.
    std::string m_byte;
    std::vector<uint32_t> m_inizi;
    int m_righe = 0;
    int m_colonneDati = 0;
};
