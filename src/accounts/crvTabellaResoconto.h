#pragma once
#include "common/crvTabellaEtichette.h"
#include <vector>

// The rows of a report screen as the grid shows them: the texts each reload builds are
// moved in whole, with no copy into a table of the grid's own.
class crvTabellaResoconto : public crvTabellaEtichette {
public:
    using Righe = std::vector<std::vector<wxString>>;

    explicit crvTabellaResoconto(int colonne);

    // Replaces the rows and tells the grid.
    void Sostituisci(Righe righe);

    int GetNumberRows() override { return int(m_righe.size()); }
    wxString GetValue(int riga, int colonna) override;
    void SetValue(int riga, int colonna, const wxString& valore) override;
    bool IsEmptyCell(int riga, int colonna) override;

private:
    Righe m_righe;
};
