#pragma once
#include "common/crvTabellaEtichette.h"
#include <functional>
#include <memory>
#include <vector>

// The cells of an editor's rows grid (a document's rows, its instalments) over the
// records that hold them: a cell reads its record each time the grid draws or asks
// for it, and a cell written (typed, pasted) goes into its record at once, through
// the grid's controller, which puts into the record the field of that column only.
// The grid keeps no text of its own for a record's row, so what it shows is always
// what the record holds and a value is never read back from the text drawn for it.
// Rows appended or inserted by the grid itself have no record and keep what is
// written into them, as in a grid of strings.
class crvTabellaRigheDocumento : public crvTabellaEtichette {
public:
    struct Modello {
        // The text of column `colonna` of record `record`.
        std::function<wxString(size_t record, int colonna)> testo;
        // Column `colonna` of record `record` written with `valore`.
        std::function<void(size_t record, int colonna, const wxString& valore)> scrivi;
    };

    // `modello` belongs to the grid's controller, which may go before the grid: once
    // it is gone, the records' cells read empty and take nothing.
    crvTabellaRigheDocumento(int colonne, std::weak_ptr<const Modello> modello);

    // Shows records 0..n-1, one a row.
    void Riempi(size_t record);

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
        // The record the row shows; -1 for a row of the grid's own.
        long record = -1;
        // What is written into a row of the grid's own, by column.
        std::vector<std::pair<int, wxString>> scritte;
    };
    bool Valida(int riga, int colonna) const;
    void Avvisa(int messaggio, int pos, int righe);

    std::weak_ptr<const Modello> m_modello;
    std::vector<Riga> m_righe;
};
