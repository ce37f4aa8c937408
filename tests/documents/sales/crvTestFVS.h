#pragma once
#include "documents/sales/RigaFVS.h"
#include "documents/sales/crvPanelFVS.h"
#include "documents/sales/crvTestFatture.h"

// The FVS screens on the document database, reached through the main window's
// switching operations (no control of the home panel leads to them).
class crvTestFVS : public crvTestFatture {
protected:
    crvPanelFVS* ListaFVS() { return m_frame->m_panelFVS; }
    crvPanelFVS* ApriListaFVS();
    // A whole FVS stored as the save stores it, dated 7 March; returns its id.
    long long FVSSalvata(long numero, long anno, long long cliente,
                         const std::vector<RigaFattura>& righe, const wxString& totale = "0");
    static RigaFVS RigaFVSDa(const RigaFattura& r);
    // Column 0 of every grid row of the FVS list, blank separated.
    wxString NumeriFVS();
};
