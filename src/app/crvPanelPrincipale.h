#pragma once
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <vector>

class crvFramePrincipale;
class wxBoxSizer;
class wxFlexGridSizer;
class wxScrolledWindow;
class wxStaticBitmap;
class wxStaticText;

// The home panel: title and picture on the left, a scrolling column of picture
// buttons that open the main lists on the right. It lives as long as the main window.
// The buttons stand in as many columns side by side as the height needs to show them
// all; the picture takes what room is left.
class crvPanelPrincipale : public wxPanel {
public:
    explicit crvPanelPrincipale(crvFramePrincipale* frame);

    // Button identifiers, top to bottom in the column.
    enum {
        ID_CLIENTI = 0,
        ID_FATTURE = 2,
        ID_DDT = 3,
        ID_FORNITORI = 5,
        ID_FORNITURE = 6,
        ID_MAGAZZINO = 7,
        ID_ORDINI_CLIENTE = 8,
        ID_ORDINI_FORNITORI = 9,
        ID_PREVENTIVI = 10,
        ID_AGENTI = 11,
        ID_ALTRE_VENDITE = 13,
        ID_SCONTRINI = 14,
        ID_STAMPA_ETICHETTE = 15,
        ID_VENDITE = 16,
        ID_USCITE = 17,
        ID_COLLABORATORI = 19,
        ID_APPUNTAMENTI = 20,
        ID_ESCI = 21,
    };

    // Lays the buttons out for the height the panel has now and fits the picture to
    // the space its box has then.
    void Ridimensiona(wxSizeEvent& event);
    // How many columns `pulsanti` buttons of `passo` pixels each (border included) need
    // to stand whole in `altezza` pixels, given that no more than `massimo` fit across.
    static int ColonneNecessarie(int pulsanti, int passo, int altezza, int massimo);
    int ColonneDiPulsanti() const { return m_colonnePulsanti; }

    wxScrolledWindow* ColonnaPulsanti() const { return m_colonna; }
    wxStaticBitmap* ControlloImmagine() const { return m_controlloImmagine; }
    wxBoxSizer* SizerImmagine() const { return m_sizerImmagine; }
    const wxImage& ImmagineOriginale() const { return m_immagineOriginale; }
    // Size of the picture fitted into a box of size `box`, keeping its proportions;
    // wxDefaultSize when the box has no room.
    static wxSize DimensioneAdattata(const wxSize& immagine, const wxSize& box);

    // Each button asks the main window for its list. The lists are wired by the
    // developer of each list, together with its ApriPanel<X>DaPrincipale.
    void ApriClienti(wxCommandEvent& event);
    void ApriFatture(wxCommandEvent& event);
    void ApriDDT(wxCommandEvent& event);
    void ApriFornitori(wxCommandEvent& event);
    void ApriForniture(wxCommandEvent& event);
    void ApriMagazzino(wxCommandEvent& event);
    void ApriOrdiniCliente(wxCommandEvent& event);
    void ApriOrdiniFornitori(wxCommandEvent& event);
    void ApriPreventivi(wxCommandEvent& event);
    void ApriAgenti(wxCommandEvent& event);
    void ApriScontrini(wxCommandEvent& event);
    void ApriStampaEtichette(wxCommandEvent& event);
    void ApriVendite(wxCommandEvent& event);
    void ApriUscite(wxCommandEvent& event);
    void ApriCollaboratori(wxCommandEvent& event);
    void ApriAppuntamenti(wxCommandEvent& event);
    // No button leads to these three lists.
    void ApriOperatori(wxCommandEvent& event);
    void ApriNoteVendita(wxCommandEvent& event);
    void ApriFVS(wxCommandEvent& event);
    void AltreVendite(wxCommandEvent& event);
    void Esci(wxCommandEvent& event);

private:
    crvFramePrincipale* m_framePrincipale;
    wxStaticText* m_titolo = nullptr;
    wxStaticBitmap* m_controlloImmagine = nullptr;
    wxImage m_immagineOriginale;
    wxBitmap m_bitmapImmagine;
    wxBoxSizer* m_sizerImmagine = nullptr;
    wxScrolledWindow* m_colonna = nullptr;
    wxFlexGridSizer* m_grigliaPulsanti = nullptr;
    std::vector<wxWindow*> m_pulsanti; // top to bottom, then on to the next column
    int m_colonnePulsanti = 0;

    // Puts the buttons in `colonne` columns, filling each top to bottom.
    void DisponiPulsanti(int colonne);
};
