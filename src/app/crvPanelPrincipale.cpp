#include "app/crvPanelPrincipale.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include <wx/button.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <algorithm>

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelPrincipale, wxPanel)
    EVT_BUTTON(ID_CLIENTI, crvPanelPrincipale::ApriClienti)
    EVT_BUTTON(ID_FATTURE, crvPanelPrincipale::ApriFatture)
    EVT_BUTTON(ID_PREVENTIVI, crvPanelPrincipale::ApriPreventivi)
    EVT_BUTTON(ID_DDT, crvPanelPrincipale::ApriDDT)
    EVT_BUTTON(ID_VENDITE, crvPanelPrincipale::ApriVendite)
    EVT_BUTTON(ID_USCITE, crvPanelPrincipale::ApriUscite)
    EVT_BUTTON(ID_FORNITORI, crvPanelPrincipale::ApriFornitori)
    EVT_BUTTON(ID_FORNITURE, crvPanelPrincipale::ApriForniture)
    EVT_BUTTON(ID_STAMPA_ETICHETTE, crvPanelPrincipale::ApriStampaEtichette)
    EVT_BUTTON(ID_MAGAZZINO, crvPanelPrincipale::ApriMagazzino)
    EVT_BUTTON(ID_ORDINI_CLIENTE, crvPanelPrincipale::ApriOrdiniCliente)
    EVT_BUTTON(ID_ORDINI_FORNITORI, crvPanelPrincipale::ApriOrdiniFornitori)
    EVT_BUTTON(ID_ALTRE_VENDITE, crvPanelPrincipale::AltreVendite)
    EVT_BUTTON(ID_AGENTI, crvPanelPrincipale::ApriAgenti)
    EVT_BUTTON(ID_SCONTRINI, crvPanelPrincipale::ApriScontrini)
    EVT_BUTTON(ID_COLLABORATORI, crvPanelPrincipale::ApriCollaboratori)
    EVT_BUTTON(ID_APPUNTAMENTI, crvPanelPrincipale::ApriAppuntamenti)
    EVT_BUTTON(ID_ESCI, crvPanelPrincipale::Esci)
    EVT_SIZE(crvPanelPrincipale::Ridimensiona)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace {
    struct crvPulsanteHome {
        int id;
        int tipo;
        const char* didascalia;
    };

    // Column order; the kind picks the button's picture.
    const crvPulsanteHome PULSANTI[] = {
        {crvPanelPrincipale::ID_CLIENTI, 0, "Clienti"},
        {crvPanelPrincipale::ID_ORDINI_CLIENTE, 30, "Ordini cliente"},
        {crvPanelPrincipale::ID_ORDINI_FORNITORI, 35, "Ordini fornitore"},
        {crvPanelPrincipale::ID_VENDITE, 64, "Prefattura"},
        {crvPanelPrincipale::ID_USCITE, 55, "Uscite"},
        {crvPanelPrincipale::ID_FATTURE, 1, "Fatture"},
        {crvPanelPrincipale::ID_ALTRE_VENDITE, 49, "Altre vendite"},
        {crvPanelPrincipale::ID_SCONTRINI, 51, "Scontrini"},
        {crvPanelPrincipale::ID_PREVENTIVI, 37, "Preventivi"},
        {crvPanelPrincipale::ID_DDT, 29, "DDT"},
        {crvPanelPrincipale::ID_FORNITORI, 3, "Fornitori"},
        {crvPanelPrincipale::ID_FORNITURE, 4, "Forniture"},
        {crvPanelPrincipale::ID_MAGAZZINO, 5, "Magazzino"},
        {crvPanelPrincipale::ID_AGENTI, 40, "Agenti"},
        {crvPanelPrincipale::ID_STAMPA_ETICHETTE, 36, "Stampa etichette"},
        {crvPanelPrincipale::ID_COLLABORATORI, 72, "Collaboratori"},
        {crvPanelPrincipale::ID_APPUNTAMENTI, 73, "Appuntamenti"},
        {crvPanelPrincipale::ID_ESCI, 6, "Esci"},
    };

    wxImage ImmagineHome() {
        wxImage img(762, 352);
        img.SetRGB(wxRect(0, 0, 762, 352), 153, 187, 215);
        return img;
    }

    wxWindow* CreaPulsante(wxWindow * parent, const crvPulsanteHome& p) {
        return new wxButton(parent, p.id, p.didascalia, wxDefaultPosition, wxSize(176, 35));
    }
} // namespace

crvPanelPrincipale::crvPanelPrincipale(crvFramePrincipale* frame)
    : wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_framePrincipale(frame) {
    SetBackgroundColour(crvColoreSfondo());
    wxBoxSizer* principale = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* sinistra = new wxBoxSizer(wxVERTICAL);

    m_titolo =
        new wxStaticText(this, wxID_ANY, "VDR", wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE);
    wxFont font = m_titolo->GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    font.SetPointSize(40);
    m_titolo->SetFont(font);
    sinistra->Add(m_titolo, 1, wxEXPAND, 0);

    m_immagineOriginale = ImmagineHome();
    m_bitmapImmagine = wxBitmap(m_immagineOriginale);
    m_controlloImmagine =
        new wxStaticBitmap(this, wxID_ANY, m_bitmapImmagine, wxDefaultPosition, wxDefaultSize, 0);
    // The picture follows its box; it must not hold the box at the picture's size.
    m_controlloImmagine->SetMinSize(wxSize(1, 1));
    m_sizerImmagine = new wxBoxSizer(wxHORIZONTAL);
    m_sizerImmagine->Add(m_controlloImmagine, 1, wxEXPAND | wxALL, 10);
    sinistra->Add(m_sizerImmagine, 4, wxEXPAND | wxALL, 10);
    principale->Add(sinistra, 3, wxEXPAND | wxALL, 10);

    m_colonna = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    m_colonna->SetBackgroundColour(crvColoreSfondo());
    m_colonna->SetScrollRate(0, 5);
    wxBoxSizer* pulsanti = new wxBoxSizer(wxVERTICAL);
    for (const crvPulsanteHome& p : PULSANTI)
        pulsanti->Add(CreaPulsante(m_colonna, p), 0, wxALL, 10);
    m_colonna->SetSizer(pulsanti);
    // Leave room for the vertical scroll bar: the column never scrolls sideways.
    m_colonna->SetMinSize(
        wxSize(pulsanti->GetMinSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X), -1));
    principale->Add(m_colonna, 0, wxEXPAND | wxALL, 10);

    SetSizer(principale);
    SetAutoLayout(true);
}

wxSize crvPanelPrincipale::DimensioneAdattata(const wxSize& immagine, const wxSize& box) {
    if (immagine.x <= 0 || immagine.y <= 0 || box.x <= 0 || box.y <= 0)
        return wxDefaultSize;
    const double w = immagine.x, h = immagine.y;
    const double altezzaPerLarghezza = h * (box.x / w);
    int nuovaW, nuovaH;
    if (altezzaPerLarghezza > box.y) {
        nuovaW = static_cast<int>(w * (box.y / h));
        nuovaH = box.y;
    } else {
        nuovaW = box.x;
        nuovaH = static_cast<int>(altezzaPerLarghezza);
    }
    // A very flat or very narrow box still shows one row or column of the picture.
    return wxSize(std::max(nuovaW, 1), std::max(nuovaH, 1));
}

void crvPanelPrincipale::Ridimensiona(wxSizeEvent& event) {
    Layout();
    Refresh(true);
    // The box holds the control with its 10-pixel border on every side; the picture
    // is fitted into the control's part of it so that nothing is cut off.
    wxSize box = m_sizerImmagine->GetSize() - wxSize(20, 20);
    wxSize nuova = DimensioneAdattata(m_immagineOriginale.GetSize(), box);
    // A box with no room keeps the picture it had until a later size gives it room.
    if (nuova != wxDefaultSize) {
        m_bitmapImmagine =
            wxBitmap(m_immagineOriginale.Scale(nuova.x, nuova.y, wxIMAGE_QUALITY_NORMAL));
        m_controlloImmagine->SetBitmap(m_bitmapImmagine);
        m_controlloImmagine->Update();
        m_controlloImmagine->Refresh();
        Update();
        Refresh();
    }
    event.Skip();
}

void crvPanelPrincipale::ApriClienti(wxCommandEvent&) {
    m_framePrincipale->ApriPanelClientiDaPrincipale();
}
void crvPanelPrincipale::ApriFatture(wxCommandEvent&) {
    m_framePrincipale->ApriPanelFattureDaPrincipale();
}
void crvPanelPrincipale::ApriDDT(wxCommandEvent&) {
    // Wired with the delivery-note list: m_framePrincipale->ApriPanelDDTDaPrincipale();
}
void crvPanelPrincipale::ApriFornitori(wxCommandEvent&) {
    m_framePrincipale->ApriPanelFornitoriDaPrincipale();
}
void crvPanelPrincipale::ApriForniture(wxCommandEvent&) {
    // Wired with the supply list: m_framePrincipale->ApriPanelFornitureDaPrincipale();
}
void crvPanelPrincipale::ApriMagazzino(wxCommandEvent&) {
    m_framePrincipale->ApriPanelMagazzinoDaPrincipale();
}
void crvPanelPrincipale::ApriOrdiniCliente(wxCommandEvent&) {
    // Wired with the customer-order list:
    // m_framePrincipale->ApriPanelOrdiniClienteDaPrincipale();
}
void crvPanelPrincipale::ApriOrdiniFornitori(wxCommandEvent&) {
    // Wired with the supplier-order list:
    // m_framePrincipale->ApriPanelOrdiniFornitoriDaPrincipale();
}
void crvPanelPrincipale::ApriPreventivi(wxCommandEvent&) {
    // Wired with the quote list: m_framePrincipale->ApriPanelPreventiviDaPrincipale();
}
void crvPanelPrincipale::ApriAgenti(wxCommandEvent&) {
    // Wired with the agent list: m_framePrincipale->ApriPanelAgentiDaPrincipale();
}
void crvPanelPrincipale::ApriScontrini(wxCommandEvent&) {
    // Wired with the receipt list: m_framePrincipale->ApriPanelScontriniDaPrincipale();
}
void crvPanelPrincipale::ApriStampaEtichette(wxCommandEvent&) {
    m_framePrincipale->ApriPanelStampaEtichetteDaPrincipale();
}
void crvPanelPrincipale::ApriVendite(wxCommandEvent&) {
    // Wired with the pro-forma sale list: m_framePrincipale->ApriPanelVenditeDaPrincipale();
}
void crvPanelPrincipale::ApriUscite(wxCommandEvent&) {
    // Wired with the outgoing-document list: m_framePrincipale->ApriPanelUsciteDaPrincipale();
}
void crvPanelPrincipale::ApriCollaboratori(wxCommandEvent&) {
    // Wired with the collaborator list:
    // m_framePrincipale->ApriPanelCollaboratoriDaPrincipale();
}
void crvPanelPrincipale::ApriAppuntamenti(wxCommandEvent&) {
    // Wired with the appointments panel:
    // m_framePrincipale->ApriPanelAppuntamentiDaPrincipale();
}
void crvPanelPrincipale::ApriOperatori(wxCommandEvent&) {
    // Wired with the operator list: m_framePrincipale->ApriPanelOperatoriDaPrincipale();
}
void crvPanelPrincipale::ApriNoteVendita(wxCommandEvent&) {
    // Wired with the sales-note list: m_framePrincipale->ApriPanelNoteVenditaDaPrincipale();
}
void crvPanelPrincipale::ApriFVS(wxCommandEvent&) {
    // Wired with the FVS list: m_framePrincipale->ApriPanelFVSDaPrincipale();
}

void crvPanelPrincipale::AltreVendite(wxCommandEvent&) {}

void crvPanelPrincipale::Esci(wxCommandEvent&) {
    m_framePrincipale->Close(false);
}
