#include "documents/sales/crvDialogQuantitaRiga.h"
#include "documents/sales/crvPanelOperazioniScontrini.h"
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
enum { ID_QUANTITA = 0 };
}

// clang-format off
wxBEGIN_EVENT_TABLE(crvDialogQuantitaRiga, wxDialog)
    EVT_TEXT_ENTER(ID_QUANTITA, crvDialogQuantitaRiga::ConfermaQuantita)
wxEND_EVENT_TABLE()
    // clang-format on

    crvDialogQuantitaRiga::crvDialogQuantitaRiga(wxWindow* parent, crvDatabase*,
                                                 crvPanelOperazioniScontrini* editor)
    : wxDialog(parent, wxID_ANY, "Quantita prossima riga"), m_editor(editor) {
    wxBoxSizer* box = new wxBoxSizer(wxVERTICAL);
    wxFlexGridSizer* griglia = new wxFlexGridSizer(1, 2, 5, 5);
    m_campoQuantita = new wxTextCtrl(this, ID_QUANTITA, "1", wxDefaultPosition, wxDefaultSize,
                                     wxTE_PROCESS_ENTER);
    griglia->Add(new wxStaticText(this, wxID_ANY, "Q.ta: "), 1, wxEXPAND);
    griglia->Add(m_campoQuantita, 2, wxEXPAND);
    griglia->AddGrowableCol(1);
    box->Add(griglia, 1, wxEXPAND | wxALL, 5);
    SetSizer(box);
    Layout();
    box->Fit(this);
    // Fitted to its one field the box is narrower than its title, which the title bar
    // then cuts ("Q... ga"): it is made as wide as the title in bold, with room for the
    // close box and the bar's margins.
    wxFont grassetto = GetFont();
    grassetto.MakeBold();
    int larghezza = 0, altezza = 0;
    GetTextExtent(GetTitle(), &larghezza, &altezza, nullptr, nullptr, &grassetto);
    SetMinClientSize(wxSize(larghezza + 4 * altezza, GetClientSize().y));
    SetClientSize(GetMinClientSize());
    m_campoQuantita->SetFocus();
}

void crvDialogQuantitaRiga::ConfermaQuantita(wxCommandEvent&) {
    if (m_editor)
        m_editor->ImpostaQuantitaProssimaRiga(m_campoQuantita->GetValue());
    Close();
}
