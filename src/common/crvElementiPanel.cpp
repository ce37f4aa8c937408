#include "common/crvElementiPanel.h"
#include "common/crvColori.h"
#include "common/crvTitolo.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/settings.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <algorithm>
#include <vector>

vardoGrigliaSelezione* crvNuovaGrigliaSelezione(wxWindow* genitore,
                                                const std::vector<wxString>& colonne,
                                                wxGridTableBase* tabella) {
    vardoGrigliaSelezione* griglia = new vardoGrigliaSelezione(genitore, wxID_ANY);
    griglia->SetDefaultCellBackgroundColour(crvColoreCampi());
    griglia->SetLabelBackgroundColour(crvColoreSfondo());
    griglia->SetLabelTextColour(*wxBLACK);
    if (tabella)
        griglia->SetTable(tabella, true, wxGrid::wxGridSelectCells);
    else
        griglia->CreateGrid(0, int(colonne.size()), wxGrid::wxGridSelectCells);
    // Every column is given its label, an empty one too: the toolkit's own table shows
    // its letter ("D", "E", ...) for a column never labelled.
    for (size_t c = 0; c < colonne.size(); ++c)
        griglia->SetColLabelValue(int(c), colonne[c]);
    return griglia;
}

wxStaticText* crvNuovoTitolo(wxWindow* genitore, const wxString& testo, int punti) {
    // A title may carry a stored name ("Estratto conto Bianchi & C."): set as plain text.
    return new crvTitolo(genitore, testo, punti, wxALIGN_CENTRE);
}

wxScrolledWindow* crvNuovaColonnaLaterale(wxWindow* genitore) {
    wxScrolledWindow* colonna =
        new wxScrolledWindow(genitore, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    colonna->SetScrollRate(0, 5);
    colonna->SetBackgroundColour(crvColoreSfondo());
    return colonna;
}

namespace {
// One notch of the wheel over a control moves the column as far as a notch over the
// column's own background: three scroll steps (the toolkit's lines per notch, one step
// a line).
void ScorriColonna(wxScrolledWindow* colonna, wxMouseEvent& evento) {
    if (evento.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || evento.GetWheelDelta() == 0)
        return;
    const int passi =
        -evento.GetWheelRotation() * evento.GetLinesPerAction() / evento.GetWheelDelta();
    int x = 0, y = 0;
    colonna->GetViewStart(&x, &y);
    colonna->Scroll(-1, std::max(0, y + passi));
}

void DeviaRuota(wxScrolledWindow* colonna, wxWindow* w) {
    for (wxWindow* figlio : w->GetChildren()) {
        if (dynamic_cast<wxChoice*>(figlio) || dynamic_cast<wxComboBox*>(figlio) ||
            dynamic_cast<wxSpinCtrl*>(figlio) || dynamic_cast<wxSpinCtrlDouble*>(figlio))
            figlio->Bind(wxEVT_MOUSEWHEEL,
                         [colonna](wxMouseEvent& e) { ScorriColonna(colonna, e); });
        DeviaRuota(colonna, figlio);
    }
}
} // namespace

void crvCompletaColonnaLaterale(wxScrolledWindow* colonna, wxSizer* sizer) {
    colonna->SetSizer(sizer);
    crvAdattaColonnaLaterale(colonna);
    DeviaRuota(colonna, colonna);
}

void crvAdattaColonnaLaterale(wxScrolledWindow* colonna) {
    wxSizer* sizer = colonna->GetSizer();
    if (!sizer)
        return;
    // The best height of a scrolled window is all it holds, which would stretch the
    // panel past the screen; its width stays what it holds, with room for the bar.
    colonna->SetMinSize(
        wxSize(sizer->GetMinSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, colonna), 0));
    colonna->FitInside();
}

void crvVociPerRiga(wxFlexGridSizer* griglia, int perVoce, int perRiga) {
    if (griglia->GetCols() == perVoce * perRiga)
        return;
    // Every column that grows takes an equal share, as the first group's do.
    std::vector<bool> cresce(perVoce);
    for (int c = 0; c < perVoce; ++c)
        cresce[c] = griglia->IsColGrowable(c);
    for (int c = 0; c < griglia->GetCols(); ++c)
        if (griglia->IsColGrowable(c))
            griglia->RemoveGrowableCol(c);
    griglia->SetCols(perVoce * perRiga);
    for (int g = 0; g < perRiga; ++g)
        for (int c = 0; c < perVoce; ++c)
            if (cresce[c])
                griglia->AddGrowableCol(g * perVoce + c, 1);
}

bool crvVociInVista(wxScrolledWindow* area, wxFlexGridSizer* griglia, int perVoce) {
    // The area's height is the room its panel gives it, whatever it holds.
    const int prima = griglia->GetCols();
    crvVociPerRiga(griglia, perVoce, 1);
    if (griglia->GetMinSize().y > area->GetClientSize().y)
        crvVociPerRiga(griglia, perVoce, 2);
    if (griglia->GetCols() == prima)
        return false;
    area->FitInside();
    area->Layout();
    return true;
}

wxBoxSizer* crvDisposizioneTitoloGriglia(wxWindow* titolo, wxWindow* griglia, wxWindow* colonna) {
    wxBoxSizer* sinistra = new wxBoxSizer(wxVERTICAL);
    sinistra->Add(titolo, 0, wxEXPAND | wxALL, 10);
    sinistra->Add(griglia, 1, wxEXPAND | wxALL, 10);
    wxBoxSizer* principale = new wxBoxSizer(wxHORIZONTAL);
    principale->Add(sinistra, 3, wxEXPAND | wxALL, 10);
    principale->Add(colonna, 0, wxEXPAND | wxALL, 10);
    return principale;
}

wxBoxSizer* crvRigaPulsantiDialogo(wxWindow* dialogo, int idOk, int idAnnulla) {
    wxBoxSizer* riga = new wxBoxSizer(wxHORIZONTAL);
    riga->AddStretchSpacer();
    riga->Add(CreaPulsanteImmagine(dialogo, idOk, 7), 0, wxALL, 5);
    riga->AddStretchSpacer();
    riga->Add(CreaPulsanteImmagine(dialogo, idAnnulla, 8), 0, wxALL, 5);
    riga->AddStretchSpacer();
    return riga;
}
