#pragma once
#include <wx/grid.h>

// How every grid draws a number cell: the stored number with the column's decimals and
// a point as the decimal mark, whatever locale the program runs in for its texts (the
// toolkit's own float renderer reads and writes numbers in the language's format, so
// under Italian it took "1348.56" for 134856). A text that is a number with a comma
// (an older file's "12,50") is that number and draws "12.50", and one with thousands
// marks as well ("1.234,56" draws 1234.56). A cell whose text is not
// a number, or is empty, is drawn as it is. Numbers are aligned to the right.
class crvDisegnoCellaNumerica : public wxGridCellStringRenderer {
public:
    // Decimals of a whole-number column (number, year, VAT, discount).
    static const int INTERO = -1;
    // Two decimals for a quantity or a percentage, rounded as "%.2f" rounds the double:
    // a column of two decimals (2) holds amounts, taken to the cent half up.
    static const int QUANTITA = -2;

    // larghezza: least width in characters, for the column's best size (-1: none).
    explicit crvDisegnoCellaNumerica(int decimali = INTERO, int larghezza = -1)
        : m_decimali(decimali), m_larghezza(larghezza) {}

    // The text drawn for a cell holding `memorizzato`. A decimal column writes the
    // number with its decimals ("59.5" -> "59.50", an amount "0.945" -> "0.95", a
    // quantity "0.945" -> "0.94"); a whole-number column writes a
    // whole number without decimals ("22.0" -> "22") and a number with a fraction
    // with every stored digit, so that nothing stored is hidden by rounding.
    static wxString Testo(const wxString& memorizzato, int decimali);

    // Column `colonna` of the grid draws its numbers so. The cell editor the column
    // already has is kept; a column without one gets the number cell editor (whole
    // numbers for a whole-number column).
    static void ImpostaColonna(wxGrid* griglia, int colonna, int decimali, int larghezza = -1);
    static void ImpostaColonnaIntera(wxGrid* griglia, int colonna) {
        ImpostaColonna(griglia, colonna, INTERO);
    }

    int GetPrecision() const { return m_decimali; }
    int GetWidth() const { return m_larghezza; }

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row,
              int col, bool isSelected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    // "width,precision", as the grid passes a type's parameters ("8,2"); an empty
    // piece leaves that setting as it is.
    void SetParameters(const wxString& parametri) override;
    wxGridCellRenderer* Clone() const override {
        return new crvDisegnoCellaNumerica(m_decimali, m_larghezza);
    }

private:
    int m_decimali;
    int m_larghezza;
};
