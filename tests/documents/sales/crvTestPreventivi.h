#pragma once
#include "app/crvFramePrincipale.h"
#include "documents/crvTestDocumenti.h"
#include "documents/sales/crvPanelOperazioniOrdiniCliente.h"
#include "documents/sales/crvPanelOperazioniPreventivi.h"
#include "documents/sales/crvPanelOrdiniCliente.h"
#include "documents/sales/crvPanelPreventivi.h"
#include <vector>

class wxAnyButton;
class wxGrid;

// A main window on the document database, with the quote and customer-order screens
// reached as the user reaches them.
class crvTestPreventivi : public crvTestDocumenti {
protected:
    void SetUp() override;
    void TearDown() override;

    crvPanelPreventivi* ListaPreventivi() { return m_frame->m_panelPreventivi; }
    crvPanelOperazioniPreventivi* Preventivo() { return m_frame->m_panelOperazioniPreventivi; }
    crvPanelOrdiniCliente* ListaOrdini() { return m_frame->m_panelOrdiniCliente; }
    crvPanelOperazioniOrdiniCliente* Ordine() { return m_frame->m_panelOperazioniOrdiniCliente; }

    // The list from the home panel; a new document from it; a stored one opened from
    // it in `modo` (MODO_MODIFICA or MODO_VISUALIZZA).
    crvPanelPreventivi* ApriListaPreventivi();
    crvPanelOperazioniPreventivi* NuovoPreventivo();
    crvPanelOperazioniPreventivi* ApriPreventivo(long long id, int modo);
    crvPanelOrdiniCliente* ApriListaOrdini();
    crvPanelOperazioniOrdiniCliente* NuovoOrdine();
    crvPanelOperazioniOrdiniCliente* ApriOrdine(long long id, int modo);

    static void Premi(wxAnyButton* pulsante);
    static void Premi(wxWindow* panel, int id);
    static void Cambia(wxGrid* griglia, int r, int c, const wxString& v);

    // A row names its code, description, quantity and price; what it leaves out is
    // empty, and the helpers below store their default for it.
    struct RigaProva {
        wxString codice, descrizione, quantita, prezzo;
        wxString iva = {}, sconto = {}, sconto2 = {}, lotto = {}, colli = {};
    };
    // A stored quote (rows with all their columns) and a stored order; ids returned.
    long long PreventivoSalvato(long numero, long anno, long long cliente,
                                const std::vector<RigaProva>& righe,
                                const wxString& data = "2024-03-05");
    long long OrdineSalvato(long numero, long anno, long long cliente, const wxString& stato,
                            const std::vector<RigaProva>& righe,
                            const wxString& data = "2024-03-05");

    crvFramePrincipale* m_frame = nullptr;
};
