#pragma once
#include "common/crvMisuratoreTesto.h"

class wxDC;

// Measures with a device context's current font, in its logical units. Widths are
// kept per context, scale and font until Dimentica, so a plan that wraps a thousand
// rows measures each word once: the print engine forgets them when it prepares the
// context of a plan or a page.
class crvMisuratoreDC : public crvMisuratoreTesto {
public:
    explicit crvMisuratoreDC(const wxDC& dc) : m_dc(dc) {}
    int Larghezza(const wxString& testo) const override;

    static void Dimentica();

private:
    const wxDC& m_dc;
};
