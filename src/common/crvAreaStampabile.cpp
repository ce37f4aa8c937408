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
    // By as much as its cairo context is moved (in points: device units at its scale).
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

wxRect crvAreaStampabile::Area(const wxDC& dc) {
    const wxSize carta = dc.GetSize();
#ifdef CRV_STAMPA_GTK
    // The toolkit moves the context back from the margins' corner by the page set-up's
    // left and top margins (read unturned): from the context's origin the imageable
    // area starts there, whatever the orientation, and is as large as GTK says.
    if (GtkPrintContext* contesto = ContestoGtk(dc)) {
        cairo_matrix_t m;
        cairo_get_matrix(gtk_print_context_get_cairo_context(contesto), &m);
        GtkPageSetup* pagina = gtk_print_context_get_page_setup(contesto);
        const double w = gtk_print_context_get_width(contesto);
        const double h = gtk_print_context_get_height(contesto);
        if (m.xx > 0 && m.yy > 0 && pagina && w > 0 && h > 0) {
            const int x = int(std::ceil(gtk_page_setup_get_left_margin(pagina, GTK_UNIT_POINTS) / m.xx));
            const int y = int(std::ceil(gtk_page_setup_get_top_margin(pagina, GTK_UNIT_POINTS) / m.yy));
            const wxPoint origine = Origine(dc);
            // Never past the paper's far edges.
            const int larghezza = std::min(int(std::floor(w / m.xx)), carta.x - origine.x - x);
            const int altezza = std::min(int(std::floor(h / m.yy)), carta.y - origine.y - y);
            if (larghezza > 0 && altezza > 0)
                return wxRect(x, y, larghezza, altezza);
        }
    }
#endif
    return wxRect(0, 0, std::max(1, carta.x), std::max(1, carta.y));
}
