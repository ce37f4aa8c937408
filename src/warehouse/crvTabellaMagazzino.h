#pragma once
#include "warehouse/crvElencoProdotti.h"
#include <wx/grid.h>
#include <functional>

// The product grid's table: shows the rows of a crvElencoProdotti without copying
// them into the grid, and paints the rows below their minimum stock. When another
// program changes the warehouse while the rows are read, it counts them again.
class crvTabellaMagazzino : public wxGridTableBase {
public:
    crvTabellaMagazzino();
    ~crvTabellaMagazzino() override;

    crvElencoProdotti& Elenco() { return m_elenco; }
    const crvElencoProdotti& Elenco() const { return m_elenco; }
    // Loads the rows (see crvElencoProdotti::Carica) and tells the grid.
    bool Carica(crvDatabase& db, const crvFiltriMagazzino& filtri, wxString* sql = nullptr);
    // Called when the rows were found changed by a write since the count; by default
    // the rows are counted again with the same statement.
    std::function<void()> AlCambio;

    int GetNumberRows() override { return m_elenco.Righe(); }
    int GetNumberCols() override { return crvElencoProdotti::NUMERO_COLONNE; }
    wxString GetValue(int riga, int colonna) override { return m_elenco.Testo(riga, colonna); }
    void SetValue(int, int, const wxString&) override {}
    bool IsEmptyCell(int riga, int colonna) override { return m_elenco.IsVuota(riga, colonna); }
    wxString GetColLabelValue(int colonna) override;
    wxGridCellAttr* GetAttr(int riga, int colonna, wxGridCellAttr::wxAttrKind kind) override;
    void SetView(wxGrid* griglia) override;
    // How a column draws its numbers (crvDisegnoCellaNumerica): two decimals for the costs
    // and the list prices, which are amounts, a quantity's for the stock and its minimum;
    // 0 for a column of texts.
    static int Decimali(int colonna);

private:
    void Notifica(int righePrima);

    crvElencoProdotti m_elenco;
    wxGridCellAttr* m_attrRosso;
    wxGridCellAttr* m_attrRossoNumero;
    wxGridCellAttr* m_attrRossoImporto;
};
