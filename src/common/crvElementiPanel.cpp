#include "common/crvElementiPanel.h"
#include "common/crvColori.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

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
    for (size_t c = 0; c < colonne.size(); ++c)
        if (!colonne[c].empty())
            griglia->SetColLabelValue(int(c), colonne[c]);
    return griglia;
}

wxStaticText* crvNuovoTitolo(wxWindow* genitore, const wxString& testo, int punti) {
    wxStaticText* titolo = new wxStaticText(genitore, wxID_ANY, testo, wxDefaultPosition,
                                            wxDefaultSize, wxALIGN_CENTRE);
    wxFont font = titolo->GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    font.SetPointSize(punti);
    titolo->SetFont(font);
    return titolo;
}

wxScrolledWindow* crvNuovaColonnaLaterale(wxWindow* genitore) {
    wxScrolledWindow* colonna =
        new wxScrolledWindow(genitore, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    colonna->SetScrollRate(0, 5);
    colonna->SetBackgroundColour(crvColoreSfondo());
    return colonna;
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
