#pragma once
#include "app/crvFramePrincipale.h"
#include "documents/crvTestDocumenti.h"
#include "documents/purchases/crvPanelForniture.h"
#include "documents/purchases/crvPanelOperazioniForniture.h"

// A main window on the document database, with the supply screens reached as the
// user reaches them.
class crvTestForniture : public crvTestDocumenti {
protected:
    void SetUp() override;
    void TearDown() override;

    crvPanelForniture* Lista() { return m_frame->m_panelForniture; }
    crvPanelOperazioniForniture* Editore() { return m_frame->m_panelOperazioniForniture; }
    // The list from the home panel; a new supply from it.
    crvPanelForniture* ApriLista();
    crvPanelOperazioniForniture* NuovaFornitura();
    // A stored supply opened from the list in `modo`.
    crvPanelOperazioniForniture* ApriFornitura(long long id, int modo);
    // The supplier chosen through the supplier list, by its row there.
    void ScegliFornitore(crvPanelOperazioniForniture* e, int riga);
    // Number 1 typed, supplier 1 chosen: ready to save.
    void Intestazione(crvPanelOperazioniForniture* e, const wxString& numero = "1");
    // A new row by the button, the code typed, then the cells in order.
    void RigaPerCodice(crvPanelOperazioniForniture* e, const wxString& codice,
                       const std::vector<std::pair<int, wxString>>& celle = {});

    // Supply 1 of supplier 1 dated 01/12/2026 alone in the file, without rows, and no
    // product: for the rows and products a test writes as an earlier version did.
    void SoloFornitura1();
    // Supply 1 opened from the list's window with "Modifica".
    crvPanelOperazioniForniture* ModificaFornitura1();

    static void Premi(wxWindow* panel, int id);
    double Colonna(const wxString& sql);

    crvFramePrincipale* m_frame = nullptr;
};
