#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/vardoEditoreCellaNumerica.h"
#include <algorithm>
#include <charconv>
#include <cmath>

wxString crvDisegnoCellaNumerica::Testo(const wxString& memorizzato, int decimali) {
    // A stored text is the number it shows, with a comma or a point ("12,50" draws
    // 12.50, as every number does).
    double valore = 0;
    if (!crvNumeri::LeggiRealeIntero(memorizzato, valore))
        return memorizzato;
    if (decimali == INTERO) {
        if (valore != std::trunc(valore))
            return crvNumeri::FormattaG(valore);
        decimali = 0;
    }
    if (valore == 0)
        valore = 0; // a stored "-0" is a zero
    if (decimali == 2)
        return crvNumeri::Formatta2f(valore);
    if (decimali == QUANTITA)
        return crvNumeri::FormattaQuantita(valore);
    // Wide enough for the widest double in fixed form (309 digits) plus decimals.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::fixed,
                           std::clamp(decimali, 0, 30));
    return crvNumeri::DaAscii(buf, size_t(r.ptr - buf));
}

void crvDisegnoCellaNumerica::ImpostaColonna(wxGrid* griglia, int colonna, int decimali,
                                             int larghezza) {
    wxGridCellAttr* attr = griglia->GetTable()
                               ? griglia->GetTable()->GetAttr(-1, colonna, wxGridCellAttr::Col)
                               : nullptr;
    if (!attr)
        attr = new wxGridCellAttr;
    attr->SetRenderer(new crvDisegnoCellaNumerica(decimali, larghezza));
    if (!attr->HasEditor())
        attr->SetEditor(new vardoEditoreCellaNumerica(decimali != INTERO));
    griglia->SetColAttr(colonna, attr);
}

void crvDisegnoCellaNumerica::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc,
                                   const wxRect& rect, int row, int col, bool isSelected) {
    // The background and colours as every cell has them; the text in the cell's
    // rectangle less a pixel, as the toolkit's own number cells draw it.
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    SetTextColoursAndFont(grid, attr, dc, isSelected);
    wxRect interno = rect;
    interno.Inflate(-1);
    int orizzontale = wxALIGN_RIGHT, verticale = wxALIGN_INVALID;
    attr.GetNonDefaultAlignment(&orizzontale, &verticale);
    grid.DrawTextRectangle(dc, Testo(grid.GetCellValue(row, col), m_decimali), interno,
                           orizzontale, verticale);
}

wxSize crvDisegnoCellaNumerica::GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc,
                                            int row, int col) {
    wxString testo = Testo(grid.GetCellValue(row, col), m_decimali);
    if (m_larghezza > 0 && testo.length() < size_t(m_larghezza))
        testo.Pad(size_t(m_larghezza) - testo.length(), ' ', false);
    return DoGetBestSize(attr, dc, testo);
}

void crvDisegnoCellaNumerica::SetParameters(const wxString& parametri) {
    if (parametri.empty())
        return;
    const wxString larghezza = parametri.BeforeFirst(',');
    const wxString decimali = parametri.Contains(",") ? parametri.AfterFirst(',') : wxString();
    long v = 0;
    if (!larghezza.empty() && larghezza.ToLong(&v))
        m_larghezza = int(v);
    if (!decimali.empty() && decimali.ToLong(&v))
        m_decimali = int(v);
}
