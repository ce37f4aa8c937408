#pragma once
#include <wx/grid.h>
#include <vector>

// Grid table base that keeps the column labels: the table has one column per label
// slot, and a slot left empty reads empty (the toolkit's base would show its letter,
// "A", "B", ..., which no screen of ours has).
class crvTabellaEtichette : public wxGridTableBase {
public:
    // `colonne` columns, none labelled yet.
    explicit crvTabellaEtichette(int colonne = 0);

    int Colonne() const { return static_cast<int>(m_etichette.size()); }

    int GetNumberCols() override { return Colonne(); }
    wxString GetColLabelValue(int colonna) override;
    // Outside the table's columns nothing is kept.
    void SetColLabelValue(int colonna, const wxString& etichetta) override;

protected:
    // One column more, at the right.
    void AggiungiEtichetta(const wxString& etichetta) { m_etichette.push_back(etichetta); }

private:
    std::vector<wxString> m_etichette;
};
