#pragma once
#include "common/crvTabellaEtichette.h"
#include "warehouse/crvEtichettaPrezzo.h"
#include <memory>
#include <utility>
#include <vector>

// The rows of the price-label queue: barcode, code, description, unit price. The rows
// of one label share one copy of its texts, so a queue of a label per piece in stock
// (a hundred thousand rows) keeps a pointer a row; a cell edited gives its row a
// copy of its own. Every cell is editable; rows are added, inserted and removed as in
// the toolkit's own table of texts.
class crvCodaEtichette : public crvTabellaEtichette {
public:
    // A label and how many rows of it.
    using Voce = std::pair<crvEtichettaPrezzo, size_t>;

    crvCodaEtichette();

    // The rows of every label at the end, in order, told to the grid in one step.
    void Aggiungi(const std::vector<Voce>& voci);
    // The four cells of a row at once.
    void Imposta(int riga, const crvEtichettaPrezzo& etichetta);

    int GetNumberRows() override { return static_cast<int>(m_righe.size()); }
    wxString GetValue(int riga, int colonna) override;
    void SetValue(int riga, int colonna, const wxString& valore) override;
    bool IsEmptyCell(int riga, int colonna) override;
    void Clear() override;
    bool InsertRows(size_t posizione, size_t numero) override;
    bool AppendRows(size_t numero) override;
    bool DeleteRows(size_t posizione, size_t numero) override;

private:
    using Riga = std::shared_ptr<const crvEtichettaPrezzo>;
    bool Dentro(int riga, int colonna) const;
    void Notifica(int messaggio, int primo, int secondo = -1);

    std::vector<Riga> m_righe;
    // What an empty row points to.
    Riga m_vuota;
};
