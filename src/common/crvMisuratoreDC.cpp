#include "common/crvMisuratoreDC.h"
#include <wx/dc.h>

int crvMisuratoreDC::Larghezza(const wxString& testo) const {
    return testo.empty() ? 0 : m_dc.GetTextExtent(testo).x;
}
