#include "common/crvAreaStampabile.h"
#include <wx/dc.h>
#include <wx/dcprint.h>
#include <algorithm>
#include <cmath>
#if defined(__WXGTK__) && wxUSE_GTKPRINT
#include <gtk/gtk.h>
#include <wx/gtk/print.h>
#define CRV_STAMPA_GTK 1
#endif

namespace {
#ifdef CRV_STAMPA_GTK
// The context's print data, which the toolkit keeps to its own: named through a class
// of ours, as a pointer to the member.
struct crvAccessoDC : wxGtkPrinterDCImpl {
    static wxPrintData& Dati(wxGtkPrinterDCImpl& impl) {
        wxPrintData& (wxGtkPrinterDCImpl::*dati)() = &crvAccessoDC::GetPrintData;
        return (impl.*dati)();
    }
};

GtkPrintContext* ContestoGtk(const wxDC& dc) {
    auto* stampante = dynamic_cast<wxPrinterDC*>(const_cast<wxDC*>(&dc));
    if (!stampante)
        return nullptr;
    auto* impl = dynamic_cast<wxGtkPrinterDCImpl*>(stampante->GetImpl());
    if (!impl)
        return nullptr;
    auto* nativi = dynamic_cast<wxGtkPrintNativeData*>(crvAccessoDC::Dati(*impl).GetNativeData());
    return nativi ? nativi->GetPrintContext() : nullptr;
}
#endif
} // namespace

wxPoint crvAreaStampabile::Origine(const wxDC& dc) {
#ifdef CRV_STAMPA_GTK
    // On a landscape sheet the context's origin lies inside the paper, by as much as its
    // cairo context is moved (in points: device units at its scale).
    if (GtkPrintContext* contesto = ContestoGtk(dc)) {
        cairo_matrix_t m;
        cairo_get_matrix(gtk_print_context_get_cairo_context(contesto), &m);
        if (m.xx > 0 && m.yy > 0)
            return wxPoint(int(std::ceil(std::max(0.0, m.x0) / m.xx)),
                           int(std::ceil(std::max(0.0, m.y0) / m.yy)));
    }
#endif
    return wxPoint(0, 0);
}

wxSize crvAreaStampabile::Dimensione(const wxDC& dc) {
    // The page ends as far inside the paper's far edges as it starts inside the near ones.
    const wxSize carta = dc.GetSize();
    const wxPoint origine = Origine(dc);
    return wxSize(std::max(1, carta.x - 2 * origine.x), std::max(1, carta.y - 2 * origine.y));
}
