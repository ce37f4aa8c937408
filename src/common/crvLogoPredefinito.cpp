#include "common/crvLogoPredefinito.h"
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

// Drawn here until the picture generator provides it.
wxImage crvLogoPredefinito::Immagine() {
    wxBitmap foglio(LARGHEZZA, ALTEZZA, 24);
    {
        wxMemoryDC dc(foglio);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const wxColour grigio(150, 150, 150), chiaro(220, 220, 220);
        dc.SetPen(wxPen(grigio, 4));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRoundedRectangle(6, 6, LARGHEZZA - 12, ALTEZZA - 12, 24);
        // A plain mark: three bars of growing height, like a small warehouse.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(chiaro));
        dc.DrawRectangle(60, 95, 40, 40);
        dc.SetBrush(wxBrush(grigio));
        dc.DrawRectangle(110, 70, 40, 65);
        dc.SetBrush(wxBrush(chiaro));
        dc.DrawRectangle(160, 45, 40, 90);
        dc.SetPen(wxPen(grigio, 3));
        dc.DrawLine(50, 135, 400, 135);
        dc.SetBrush(wxBrush(chiaro));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRoundedRectangle(230, 60, 170, 18, 6);
        dc.DrawRoundedRectangle(230, 95, 120, 18, 6);
        dc.SelectObject(wxNullBitmap);
    }
    return foglio.ConvertToImage();
}
