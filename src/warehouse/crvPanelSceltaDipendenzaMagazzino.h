/*
 * Holds the state of a product search whose result can be linked to the edited product. Two index
 * rules tie it together: a filter's id gives its place in m_filtri, and a grid row gives the place
 * of its product in m_idProdotti.
 */
#pragma once
#include <wx/arrstr.h>
#include <wx/panel.h>

class crvDatabase;
class crvFramePrincipale;
class vardoGrigliaSelezione;
class wxTextCtrl;

// The component chooser of the product editor: a product search whose Seleziona links
// the chosen product to the edited one as a component, quantity 1.
class crvPanelSceltaDipendenzaMagazzino : public wxPanel {
public:
    enum {
        // The four filter ids must stay consecutive and in this order, since the constructor
        // counts up from the first and Filtro subtracts it.
        ID_CODICE_BARRE = 0,
        ID_CODICE = 1,
        ID_DESCRIZIONE = 2,
        ID_FORNITORE = 3,
        ID_AGGIORNA = 4,
        ID_SELEZIONA = 5,
        ID_ANNULLA = 6,
    };
    static constexpr int COLONNE = 14;

    crvPanelSceltaDipendenzaMagazzino(crvFramePrincipale* frame, crvDatabase* db,
                                      const wxString& idProdotto);
    ~crvPanelSceltaDipendenzaMagazzino() override;

    void CercaMagazzino();

    vardoGrigliaSelezione* Griglia() const { return m_griglia; }
    const wxArrayString& IdProdotti() const { return m_idProdotti; }
    wxTextCtrl* Filtro(int id) const;

private:
    void OnCerca(wxCommandEvent&) { CercaMagazzino(); }
    void Scegli(wxCommandEvent&);
    void Chiudi(wxCommandEvent&);

    crvFramePrincipale* m_framePrincipale;
    crvDatabase* m_db;
    // Index of the last grid row, -1 when the search found nothing.
    int m_ultimaRiga = -1;
    wxArrayString m_idProdotti;
    // Id of the edited product as text, turned into an integer when the link is written.
    wxString m_idProdotto;
    vardoGrigliaSelezione* m_griglia = nullptr;
    wxTextCtrl* m_filtri[4] = {};
    wxWindow* m_pulsanteSeleziona = nullptr;

    wxDECLARE_EVENT_TABLE();
};
