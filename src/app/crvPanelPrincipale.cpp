/*
 * Builds the home panel from a button table and refits it whenever its size changes. The
 * constructor creates the title, the picture and the buttons, and binds each button's identifier
 * to a handler that forwards to the main frame. On a size event Ridimensiona measures the space,
 * ColonneNecessarie turns it into a number of columns, DisponiPulsanti refills the grid, and the
 * picture is then scaled to what is left. The column count in m_colonnePulsanti and the unscaled
 * picture are the state that carries over from one resize to the next.
 */
#include "app/crvPanelPrincipale.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvElementiPanel.h"
#include "common/crvTitolo.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/crvRisorse.h"
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <algorithm>

namespace {
// Margin on every side of a button, so a button takes its own size plus 20 pixels each way.
// Ridimensiona also uses it for the outer margins, which the constructor writes as a plain 10: the
// two must change together.
const int BORDO = 10;

// One button of the column. The id must also have a Bind in the constructor, or its click reaches
// no handler here.
struct crvPulsanteHome {
    int id;
    int tipo; // the caption is part of the kind's picture
};

// Column order; the kind picks the button's picture.
// clang-format off
const crvPulsanteHome PULSANTI[] = {
    {crvPanelPrincipale::ID_CLIENTI, 0},
    {crvPanelPrincipale::ID_ORDINI_CLIENTE, 30},
    {crvPanelPrincipale::ID_ORDINI_FORNITORI, 35},
    {crvPanelPrincipale::ID_VENDITE, 64},
    {crvPanelPrincipale::ID_USCITE, 55},
    {crvPanelPrincipale::ID_FATTURE, 1},
    {crvPanelPrincipale::ID_ALTRE_VENDITE, 49},
    {crvPanelPrincipale::ID_SCONTRINI, 51},
    {crvPanelPrincipale::ID_PREVENTIVI, 37},
    {crvPanelPrincipale::ID_DDT, 29},
    {crvPanelPrincipale::ID_FORNITORI, 3},
    {crvPanelPrincipale::ID_FORNITURE, 4},
    {crvPanelPrincipale::ID_MAGAZZINO, 5},
    {crvPanelPrincipale::ID_AGENTI, 40},
    {crvPanelPrincipale::ID_STAMPA_ETICHETTE, 36},
    {crvPanelPrincipale::ID_COLLABORATORI, 72},
    {crvPanelPrincipale::ID_APPUNTAMENTI, 73},
    {crvPanelPrincipale::ID_ESCI, 6},
};
// clang-format on
} // namespace

crvPanelPrincipale::crvPanelPrincipale(crvFramePrincipale* frame)
    : wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_framePrincipale(frame) {
    SetBackgroundColour(crvColoreSfondo());
    wxBoxSizer* principale = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* sinistra = new wxBoxSizer(wxVERTICAL);

    m_titolo = new crvTitolo(this, "VDR", 40, wxALIGN_CENTRE);
    sinistra->Add(m_titolo, 1, wxEXPAND, 0);

    // Runs before the first picture is requested, so that PNG data can be decoded by then.
    crvRisorse::RegistraPng();
    // Kept at full size: every resize scales from this image, so repeated resizing does not add up
    // losses.
    m_immagineOriginale = crvRisorse::Png("principale");
    m_bitmapImmagine = wxBitmap(m_immagineOriginale);
    m_controlloImmagine =
        new wxStaticBitmap(this, wxID_ANY, m_bitmapImmagine, wxDefaultPosition, wxDefaultSize, 0);
    // The picture follows its box; it must not hold the box at the picture's size.
    m_controlloImmagine->SetMinSize(wxSize(1, 1));
    m_sizerImmagine = new wxBoxSizer(wxHORIZONTAL);
    m_sizerImmagine->Add(m_controlloImmagine, 1, wxEXPAND | wxALL, 10);
    sinistra->Add(m_sizerImmagine, 4, wxEXPAND | wxALL, 10);
    // The left part has proportion 3 and the button column 0, so the column gets just the width it
    // needs and the rest goes to the title and picture.
    principale->Add(sinistra, 3, wxEXPAND | wxALL, 10);

    m_colonna = crvNuovaColonnaLaterale(this);
    // The buttons are children of the scrolling column, not of the panel. Command events propagate
    // upwards, so the handlers bound on the panel still get their clicks.
    for (const crvPulsanteHome& p : PULSANTI)
        m_pulsanti.push_back(CreaPulsanteImmagine(m_colonna, p.id, p.tipo));
    // Zero rows lets the grid grow downwards as buttons are added; only the number of columns is
    // fixed.
    m_grigliaPulsanti = new wxFlexGridSizer(0, 1, 0, 0);
    // m_colonnePulsanti starts at 0, so this first call really fills the grid instead of returning
    // early.
    DisponiPulsanti(1);
    crvCompletaColonnaLaterale(m_colonna, m_grigliaPulsanti);
    principale->Add(m_colonna, 0, wxEXPAND | wxALL, 10);

    SetSizer(principale);
    SetAutoLayout(true);

    // Each button's event ends in its handler and does not travel on to the window.
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::ApriClienti, this, ID_CLIENTI);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::ApriFatture, this, ID_FATTURE);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::ApriPreventivi, this, ID_PREVENTIVI);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::ApriDDT, this, ID_DDT);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::ApriVendite, this, ID_VENDITE);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::ApriUscite, this, ID_USCITE);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::ApriFornitori, this, ID_FORNITORI);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::ApriForniture, this, ID_FORNITURE);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::ApriStampaEtichette, this, ID_STAMPA_ETICHETTE);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::ApriMagazzino, this, ID_MAGAZZINO);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::ApriOrdiniCliente, this, ID_ORDINI_CLIENTE);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::ApriOrdiniFornitori, this, ID_ORDINI_FORNITORI);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::AltreVendite, this, ID_ALTRE_VENDITE);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::ApriAgenti, this, ID_AGENTI);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::ApriScontrini, this, ID_SCONTRINI);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::ApriCollaboratori, this, ID_COLLABORATORI);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::ApriAppuntamenti, this, ID_APPUNTAMENTI);
    Bind(wxEVT_BUTTON, &crvPanelPrincipale::Esci, this, ID_ESCI);
    // Bound last, because Ridimensiona uses the title, the grid and the picture's sizer without
    // checking them for null.
    Bind(wxEVT_SIZE, &crvPanelPrincipale::Ridimensiona, this);
}

// Tries the full width of the box first and falls back to its full height when the picture would
// be too tall. An 800x600 picture in a 400x200 box would be 300 high at full width, so it becomes
// 266x200; in a 400x400 box it becomes 400x300.
wxSize crvPanelPrincipale::DimensioneAdattata(const wxSize& immagine, const wxSize& box) {
    // Also avoids dividing by zero below. wxDefaultSize is -1 by -1, so it cannot be confused with
    // a fitted size, whose sides are at least 1.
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

// Counts the whole buttons that fit in the height, then divides rounding up. With 18 buttons of 60
// pixels in 500 there are 8 rows, so (18 + 7) / 8 gives 3 columns; a maximum of 2 would cut that
// to 2.
int crvPanelPrincipale::ColonneNecessarie(int pulsanti, int passo, int altezza, int massimo) {
    // At least one row is assumed even when the height is less than one button or negative, which
    // keeps the next division valid. A step of zero puts all buttons in one column.
    const int righe = std::max(1, passo > 0 ? altezza / passo : pulsanti);
    const int colonne = (pulsanti + righe - 1) / righe;
    // The lower limit is applied last, so a maximum of zero or less still yields one column.
    // DisponiPulsanti divides by this number.
    return std::max(1, std::min(colonne, massimo));
}

// Needs at least one column. The buttons themselves are never recreated, only placed again.
void crvPanelPrincipale::DisponiPulsanti(int colonne) {
    // Most size events leave the count as it was, and the grid is then not rebuilt.
    if (colonne == m_colonnePulsanti)
        return;
    m_colonnePulsanti = colonne;
    const int n = static_cast<int>(m_pulsanti.size());
    const int righe = (n + colonne - 1) / colonne;
    // False detaches the buttons without destroying them; m_pulsanti still points to them and they
    // are added again below.
    m_grigliaPulsanti->Clear(false);
    m_grigliaPulsanti->SetCols(colonne);
    // The sizer fills row by row; the buttons read top to bottom, column after column.
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) {
            // With 18 buttons in 4 columns there are 5 rows: the first row takes buttons 0, 5, 10
            // and 15. In the fourth row the last index is 18, past the end, so an empty cell goes
            // in; without it the fifth row's buttons would slide up into the gap.
            const int i = c * righe + r;
            if (i < n)
                m_grigliaPulsanti->Add(m_pulsanti[size_t(i)], 0, wxALL, BORDO);
            else
                m_grigliaPulsanti->Add(0, 0);
        }
    crvAdattaColonnaLaterale(m_colonna);
}

void crvPanelPrincipale::Ridimensiona(wxSizeEvent& event) {
    // As many columns of buttons as the height asks for, as long as the title keeps its
    // width beside them: the picture gives way first.
    wxSize pulsante;
    // The largest best width and height among the buttons, so the computed step is enough for any
    // of them.
    for (wxWindow* p : m_pulsanti)
        pulsante.IncTo(p->GetBestSize());
    const wxSize area = GetClientSize();
    // Room for the vertical scroll bar is always set aside, since the column scrolls when the
    // allowed columns are too few for the height.
    const int barra = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_colonna);
    const int sinistra = m_titolo->GetBestSize().x + 2 * BORDO;
    // With a panel 1000 wide, a bar of 15, a title of 300 and buttons of 180, this is (1000 - 20 -
    // 15 - 320) / 200 = 3. In a narrow window it can be zero or negative, which ColonneNecessarie
    // raises to 1.
    const int massimo = (area.x - 2 * BORDO - barra - sinistra) / (pulsante.x + 2 * BORDO);
    DisponiPulsanti(ColonneNecessarie(static_cast<int>(m_pulsanti.size()), pulsante.y + 2 * BORDO,
                                      area.y - 2 * BORDO, massimo));
    // Must come after the columns are set and before the picture's box is read: the sizer's size
    // below is otherwise the one from before this resize.
    Layout();
    Refresh(true);
    // The box holds the control with its 10-pixel border on every side; the picture
    // is fitted into the control's part of it so that nothing is cut off.
    wxSize box = m_sizerImmagine->GetSize() - wxSize(20, 20);
    wxSize nuova = DimensioneAdattata(m_immagineOriginale.GetSize(), box);
    // A box with no room keeps the picture it had until a later size gives it room.
    if (nuova != wxDefaultSize) {
        // Scale returns a new image and leaves the original untouched for the next resize.
        m_bitmapImmagine =
            wxBitmap(m_immagineOriginale.Scale(nuova.x, nuova.y, wxIMAGE_QUALITY_NORMAL));
        m_controlloImmagine->SetBitmap(m_bitmapImmagine);
        m_controlloImmagine->Update();
        m_controlloImmagine->Refresh();
        Update();
        Refresh();
    }
    // Lets the default handling of the size event go on after this handler.
    event.Skip();
}

// The event is unused in these handlers: Bind has already tied each one to a single button, and
// the main frame does the opening.
void crvPanelPrincipale::ApriClienti(wxCommandEvent&) {
    m_framePrincipale->ApriPanelClientiDaPrincipale();
}
void crvPanelPrincipale::ApriFatture(wxCommandEvent&) {
    m_framePrincipale->ApriPanelFattureDaPrincipale();
}
void crvPanelPrincipale::ApriDDT(wxCommandEvent&) {
    m_framePrincipale->ApriPanelDDTDaPrincipale();
}
void crvPanelPrincipale::ApriFornitori(wxCommandEvent&) {
    m_framePrincipale->ApriPanelFornitoriDaPrincipale();
}
void crvPanelPrincipale::ApriForniture(wxCommandEvent&) {
    m_framePrincipale->ApriPanelFornitureDaPrincipale();
}
void crvPanelPrincipale::ApriMagazzino(wxCommandEvent&) {
    m_framePrincipale->ApriPanelMagazzinoDaPrincipale();
}
void crvPanelPrincipale::ApriOrdiniCliente(wxCommandEvent&) {
    m_framePrincipale->ApriPanelOrdiniClienteDaPrincipale();
}
void crvPanelPrincipale::ApriOrdiniFornitori(wxCommandEvent&) {
    m_framePrincipale->ApriPanelOrdiniFornitoriDaPrincipale();
}
void crvPanelPrincipale::ApriPreventivi(wxCommandEvent&) {
    m_framePrincipale->ApriPanelPreventiviDaPrincipale();
}
void crvPanelPrincipale::ApriAgenti(wxCommandEvent&) {
    m_framePrincipale->ApriPanelAgentiDaPrincipale();
}
void crvPanelPrincipale::ApriScontrini(wxCommandEvent&) {
    m_framePrincipale->ApriPanelScontriniDaPrincipale();
}
void crvPanelPrincipale::ApriStampaEtichette(wxCommandEvent&) {
    m_framePrincipale->ApriPanelStampaEtichetteDaPrincipale();
}
void crvPanelPrincipale::ApriVendite(wxCommandEvent&) {
    m_framePrincipale->ApriPanelVenditeDaPrincipale();
}
void crvPanelPrincipale::ApriUscite(wxCommandEvent&) {
    m_framePrincipale->ApriPanelUsciteDaPrincipale();
}
void crvPanelPrincipale::ApriCollaboratori(wxCommandEvent&) {
    m_framePrincipale->ApriPanelCollaboratoriDaPrincipale();
}
void crvPanelPrincipale::ApriAppuntamenti(wxCommandEvent&) {
    m_framePrincipale->ApriPanelAppuntamentiDaPrincipale();
}
void crvPanelPrincipale::ApriOperatori(wxCommandEvent&) {
    m_framePrincipale->ApriPanelOperatoriDaPrincipale();
}
void crvPanelPrincipale::ApriNoteVendita(wxCommandEvent&) {
    m_framePrincipale->ApriPanelNoteVenditaDaPrincipale();
}
void crvPanelPrincipale::ApriFVS(wxCommandEvent&) {
    m_framePrincipale->ApriPanelFVSDaPrincipale();
}

void crvPanelPrincipale::AltreVendite(wxCommandEvent&) {}

// Without force, the close request can still be vetoed by a handler of the frame's close event.
void crvPanelPrincipale::Esci(wxCommandEvent&) {
    m_framePrincipale->Close(false);
}
