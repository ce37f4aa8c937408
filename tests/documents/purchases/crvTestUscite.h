#pragma once
#include "documents/purchases/crvPanelOrdiniFornitori.h"
#include "documents/purchases/crvPanelUscite.h"
#include "documents/purchases/RigaOrdineFornitore.h"
#include "documents/purchases/RigaUscita.h"
#include "documents/sales/crvTestFatture.h"

// A main window on the document database, with the outgoing-document and
// supplier-order screens reached from the home panel as the user reaches them.
class wxCheckBox;

class crvTestUscite : public crvTestFatture {
protected:
    crvPanelUscite* ListaUscite() { return m_frame->m_panelUscite; }
    crvPanelOrdiniFornitori* ListaOrdini() { return m_frame->m_panelOrdiniFornitori; }
    crvPanelUscite* ApriListaUscite();
    crvPanelOrdiniFornitori* ApriListaOrdini();

    long long Fornitore(const wxString& ragioneSociale);
    static RigaUscita RigaU(const wxString& codice, const wxString& descrizione,
                            const wxString& quantita, const wxString& prezzo = "2",
                            const wxString& lotto = "");
    // Whole documents stored as the saves store them; return their ids.
    long long UscitaSalvata(long numero, long anno, long long fornitore,
                            const std::vector<RigaUscita>& righe, const wxString& totale = "0",
                            const wxString& saldato = "0", bool scaricato = true);
    long long OrdineSalvato(long numero, long anno, long long fornitore, const wxString& dataIso,
                            const std::vector<RigaOrdineFornitore>& righe);
    // Edits a cell as the user does and lets the events run.
    static void Cambia(wxGrid* griglia, int r, int c, const wxString& v);
    // In the editor shown, presses its supplier button, picks `ragioneSociale` in the
    // supplier list and presses "Seleziona".
    void ScegliFornitore(wxAnyButton* pulsante, const wxString& ragioneSociale);
    // Ticks or unticks a check box as a click does.
    static void Clicca(wxCheckBox* casella);
    // A grid's column 0 texts, joined by spaces.
    static wxString Colonna(wxGrid* griglia, int colonna = 0);
};
