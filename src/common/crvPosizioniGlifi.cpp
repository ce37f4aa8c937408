#include "common/crvPosizioniGlifi.h"
#include <wx/dc.h>
#if defined(__WXGTK__) && wxUSE_GTKPRINT
#include <wx/gtk/print.h>
#include <pango/pango.h>

namespace {
// The printer context keeps its layout private. An explicit instantiation may name a
// private member, so the member pointer taken there is handed out by a friend function.
template <class Chiave, typename Chiave::Tipo membro> struct crvApertura {
    friend typename Chiave::Tipo Membro(Chiave) { return membro; }
};
struct ChiaveLayout {
    typedef PangoLayout* wxGtkPrinterDCImpl::*Tipo;
    friend Tipo Membro(ChiaveLayout);
};
template struct crvApertura<ChiaveLayout, &wxGtkPrinterDCImpl::m_layout>;
} // namespace

void crvPosizioniGlifi::Esatte(wxDC& dc) {
    wxDCImpl* impl = dc.GetImpl();
    if (!impl || !impl->IsKindOf(wxCLASSINFO(wxGtkPrinterDCImpl)))
        return;
    PangoLayout* layout = static_cast<wxGtkPrinterDCImpl*>(impl)->*Membro(ChiaveLayout());
    // The layout has a context of its own, not the one the printer context keeps beside it.
    PangoContext* contesto = layout ? pango_layout_get_context(layout) : nullptr;
    if (!contesto || !pango_context_get_round_glyph_positions(contesto))
        return;
    pango_context_set_round_glyph_positions(contesto, FALSE);
    pango_layout_context_changed(layout);
}
#else
void crvPosizioniGlifi::Esatte(wxDC&) {}
#endif
