#pragma once
#include "documents/sales/crvPanelOperazioniScontrini.h"
#include "documents/sales/crvPanelScontrini.h"
#include "documents/sales/crvTerminaleProva.h"
#include "documents/sales/crvTestFatture.h"
#include <vector>

// A main window on the document database with the receipt screens, and the cash
// register's port on a pseudo-terminal whose bytes the test reads. The register's
// pauses are counted, not waited.
class crvTestScontrini : public crvTestFatture {
protected:
    void SetUp() override;
    void TearDown() override;

    crvPanelScontrini* ListaScontrini() { return m_frame->m_panelScontrini; }
    crvPanelOperazioniScontrini* Cassa() { return m_frame->m_panelOperazioniScontrini; }
    crvPanelScontrini* ApriListaScontrini();
    crvPanelOperazioniScontrini* NuovoScontrino();
    // A stored receipt opened from the list (every date listed) in `modo`.
    crvPanelOperazioniScontrini* ApriScontrino(long long id, int modo);
    // A receipt stored directly: rows of code, description, quantity, price.
    long long ScontrinoSalvato(long numero, const wxString& dataIso,
                               const std::vector<std::vector<wxString>>& righe);
    static wxString Oggi(const char* formato = "%Y-%m-%d");
    // The bytes the register received since the last call.
    std::string Inviati() { return m_linea.Leggi(); }

    crvTerminaleProva m_linea;
    std::vector<int> m_pause;
};
