#include "common/crvMisuratoreDC.h"
#include <wx/dc.h>
#include <wx/hashmap.h>
#include <map>
#include <unordered_map>

namespace {
typedef std::unordered_map<wxString, int, wxStringHash, wxStringEqual> crvLarghezze;

// The widths measured since the last Dimentica, per font. The context's font is
// compared by its shared data first (the same font object set once for a whole plan),
// and by its description only when that changes.
struct crvMemoria {
    const void* contesto = nullptr;
    double scalaX = 0, scalaY = 0;
    wxFont font;
    crvLarghezze* corrente = nullptr;
    std::map<wxString, crvLarghezze> perFont;
};
crvMemoria g_memoria;

crvLarghezze& Tabella(const wxDC& dc) {
    crvMemoria& m = g_memoria;
    double sx = 1, sy = 1;
    dc.GetUserScale(&sx, &sy);
    const wxFont& font = dc.GetFont();
    if (m.contesto != dc.GetImpl() || m.scalaX != sx || m.scalaY != sy) {
        m.perFont.clear();
        m.corrente = nullptr;
        m.contesto = dc.GetImpl();
        m.scalaX = sx;
        m.scalaY = sy;
    }
    if (!m.corrente || font.GetRefData() != m.font.GetRefData()) {
        m.font = font;
        m.corrente = &m.perFont[font.IsOk() ? font.GetNativeFontInfoDesc() : wxString()];
    }
    return *m.corrente;
}
} // namespace

int crvMisuratoreDC::Larghezza(const wxString& testo) const {
    if (testo.empty())
        return 0;
    crvLarghezze& larghezze = Tabella(m_dc);
    const auto trovata = larghezze.find(testo);
    if (trovata != larghezze.end())
        return trovata->second;
    const int w = m_dc.GetTextExtent(testo).x;
    larghezze.emplace(testo, w);
    return w;
}

void crvMisuratoreDC::Dimentica() {
    g_memoria = crvMemoria();
}
