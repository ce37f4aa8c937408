#pragma once
#include "app/crvFramePrincipale.h"
#include "documents/crvTestDocumenti.h"
#include "documents/sales/crvPanelDDT.h"
#include "documents/sales/crvPanelOperazioniDDT.h"
#include "documents/sales/RigaDDT.h"

class wxAnyButton;

// A main window on the document database, with the delivery-note screens reached as
// the user reaches them.
class crvTestDDT : public crvTestDocumenti {
protected:
    void SetUp() override;
    void TearDown() override;

    crvPanelDDT* Lista() { return m_frame->m_panelDDT; }
    crvPanelOperazioniDDT* Editore() { return m_frame->m_panelOperazioniDDT; }
    // The list from the home panel; a new note from it.
    crvPanelDDT* ApriLista();
    crvPanelOperazioniDDT* NuovoDDT();
    // A stored note opened from the list in `modo`.
    crvPanelOperazioniDDT* ApriDDT(long long id, int modo);

    static void Premi(wxWindow* panel, int id);
    // A new row of a product: VAT 22, one package.
    static RigaDDT Riga(const wxString& codice, const wxString& descrizione,
                        const wxString& quantita, const wxString& prezzo,
                        const wxString& lotto = "");
    // A whole note stored as the save stores it; returns its id.
    long long DDTSalvato(long numero, long anno, long long cliente, const wxString& data,
                         const std::vector<RigaDDT>& righe, const wxString& fatturato = "No");

    crvFramePrincipale* m_frame = nullptr;
};
