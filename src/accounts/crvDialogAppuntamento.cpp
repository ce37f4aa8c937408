/*
 * Builds a modal form with labels on the left and fields on the right, above a row of two buttons.
 * The constructor creates every control as a child of the dialog, which therefore owns them, and
 * keeps the pointers that the accessors return. The event table sends each button to a handler
 * that hides the window; hiding a dialog that runs modally ends its loop, so ShowModal returns to
 * the caller, who still has to destroy the dialog.
 */
#include "accounts/crvDialogAppuntamento.h"
#include "common/crvColori.h"
#include "common/crvElementiPanel.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/crvLimiteDigitazione.h"
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// clang-format off
wxBEGIN_EVENT_TABLE(crvDialogAppuntamento, wxDialog)
    EVT_BUTTON(ID_OK, crvDialogAppuntamento::Conferma)
    EVT_BUTTON(ID_ANNULLA, crvDialogAppuntamento::Annulla)
wxEND_EVENT_TABLE()
    // clang-format on

    crvDialogAppuntamento::crvDialogAppuntamento(wxWindow* parent,
                                                 const wxArrayString& nomiCollaboratori,
                                                 const wxArrayString& idCollaboratori)
    : wxDialog(parent, wxID_ANY, "Appuntamento"), m_nomiCollaboratori(nomiCollaboratori),
      m_idCollaboratori(idCollaboratori) {
    SetBackgroundColour(crvColoreSfondo());
    // Two columns filled from left to right: each label has to be added immediately before its
    // field, or all later pairs shift by one cell.
    wxFlexGridSizer* campi = new wxFlexGridSizer(2, 5, 5);

    campi->Add(new wxStaticText(this, wxID_ANY, "Collaboratore"));
    m_sceltaCollaboratore =
        new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, m_nomiCollaboratori);
    m_sceltaCollaboratore->SetBackgroundColour(crvColoreCampi());
    // With no collaborators there is no entry 0 to select, so the choice is left empty.
    if (!m_nomiCollaboratori.empty())
        m_sceltaCollaboratore->SetSelection(0);
    campi->Add(m_sceltaCollaboratore);

    campi->Add(new wxStaticText(this, wxID_ANY, "Cliente"));
    m_testoCliente = new wxTextCtrl(this, ID_CLIENTE, wxEmptyString);
    crvLimiteDigitazione::Applica(m_testoCliente, 50);
    m_testoCliente->SetBackgroundColour(crvColoreCampi());
    campi->Add(m_testoCliente);

    // The last two parameters are references to pointers, so the spin controls created here end up
    // in the members passed by the caller. Hours run from 0 to 23 and minutes from 0 to 59, both
    // starting at 0.
    auto orario = [&](const char* etichetta, int idOra, int idMinuti, wxSpinCtrl*& ora,
                      wxSpinCtrl*& minuti) {
        campi->Add(new wxStaticText(this, wxID_ANY, etichetta));
        wxBoxSizer* riga = new wxBoxSizer(wxHORIZONTAL);
        ora = new wxSpinCtrl(this, idOra, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0,
                             23, 0);
        minuti = new wxSpinCtrl(this, idMinuti, "0", wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS, 0, 59, 0);
        ora->SetBackgroundColour(crvColoreCampi());
        minuti->SetBackgroundColour(crvColoreCampi());
        riga->Add(ora);
        riga->Add(new wxStaticText(this, wxID_ANY, " : "));
        riga->Add(minuti);
        campi->Add(riga);
    };
    orario("Da", ID_ORA_INIZIO, ID_MINUTI_INIZIO, m_oraInizio, m_minutiInizio);
    orario("A", ID_ORA_FINE, ID_MINUTI_FINE, m_oraFine, m_minutiFine);

    wxBoxSizer* pulsanti = crvRigaPulsantiDialogo(this, ID_OK, ID_ANNULLA);

    wxBoxSizer* principale = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 gives any spare height to the fields, while the buttons keep their own.
    principale->Add(campi, 1, wxALL, 5);
    principale->Add(pulsanti, 0, wxEXPAND | wxALL, 10);
    SetSizer(principale);
}

void crvDialogAppuntamento::Conferma(wxCommandEvent&) {
    Show(false);
}

void crvDialogAppuntamento::Annulla(wxCommandEvent&) {
    Show(false);
}
