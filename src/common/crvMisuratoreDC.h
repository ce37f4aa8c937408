#pragma once
#include "common/crvMisuratoreTesto.h"

class wxDC;

// Measures with a device context's current font, in its logical units.
class crvMisuratoreDC : public crvMisuratoreTesto {
public:
    explicit crvMisuratoreDC(const wxDC& dc) : m_dc(dc) {}
    int Larghezza(const wxString& testo) const override;

private:
    const wxDC& m_dc;
};
