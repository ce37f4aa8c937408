#pragma once
#include "common/crvTabellaEtichette.h"
#include <functional>
#include <memory>
#include <vector>

// The cells of a document's rows grid, read from the row records when the grid draws
// or asks for them rather than copied into the grid at each refill. A cell written
// (typed, or set by the code) reads back as written until the next refill; rows
// appended or inserted by the grid are empty, as in a grid of strings.
class crvTabellaRigheDocumento : public crvTabellaEtichette {
public:
    // The text of column `colonna` of record `record`.
    using Testo = std::function<wxString(size_t record, int colonna)>;

    // `testo` belongs to the grid's controller, which may go before the grid: once
    // it is gone, the records' cells read empty.
    crvTabellaRigheDocumento(int colonne, std::weak_ptr<const Testo> testo);

    // Shows records 0..n-1, one a row, forgetting every written cell.
    void Riempi(size_t record);
    // Writes into row `riga` every cell it shows from its record, so that a later
    // change of the record leaves the row as it reads now.
    void Fissa(int riga);

    int GetNumberRows() override;
    wxString GetValue(int riga, int colonna) override;
    void SetValue(int riga, int colonna, const wxString& valore) override;
    bool IsEmptyCell(int riga, int colonna) override;
    void Clear() override;
    bool InsertRows(size_t pos, size_t righe) override;
    bool AppendRows(size_t righe) override;
    bool DeleteRows(size_t pos, size_t righe) override;

private:
    struct Riga {
        // The record the row shows; -1 for a row of the grid's own, empty.
        long record = -1;
        // The cells written since the refill, by column.
        std::vector<std::pair<int, wxString>> scritte;
    };
    const wxString* Scritta(int riga, int colonna) const;
    bool Valida(int riga, int colonna) const;
    void Avvisa(int messaggio, int pos, int righe);

    std::weak_ptr<const Testo> m_testo;
    std::vector<Riga> m_righe;
};
