/*
 * Edits the two ends of a serial range and records whether they were confirmed. The frame's
 * m_modificato is saved once, at construction; OnTesto raises it on the frame, and the button
 * handlers put the saved value back before Termina closes the dialog. The getters read the
 * controls themselves, so they must be called before the dialog is destroyed.
 */
#include "warehouse/crvDialogSeriali.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvElementiPanel.h"
#include "controls/crvDomandaSiNo.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/crvLimiteDigitazione.h"
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// clang-format off
wxBEGIN_EVENT_TABLE(crvDialogSeriali, wxDialog)
    EVT_TEXT(ID_PRIMO, crvDialogSeriali::OnTesto)
    EVT_TEXT(ID_ULTIMO, crvDialogSeriali::OnTesto)
    EVT_BUTTON(ID_OK, crvDialogSeriali::OnOk)
    EVT_BUTTON(ID_ANNULLA, crvDialogSeriali::OnAnnulla)
wxEND_EVENT_TABLE()
    // clang-format on

    crvDialogSeriali::crvDialogSeriali(crvFramePrincipale* frame, const wxString& primoSeriale,
                                       const wxString& ultimoSeriale)
    : wxDialog(frame, wxID_ANY, "Seriali"), m_framePrincipale(frame),
      m_modificatoIniziale(frame->m_modificato) {
    SetBackgroundColour(crvColoreSfondo());
    wxFlexGridSizer* campi = new wxFlexGridSizer(2, 5, 5);
    // Each call adds one label and one field, which fill a row of the two-column grid, so the
    // order of the calls is the order on screen.
    auto campo = [&](const char* etichetta, int id, const wxString& valore) {
        campi->Add(new wxStaticText(this, wxID_ANY, etichetta), 1);
        wxTextCtrl* t = new wxTextCtrl(this, wxID_ANY, wxEmptyString);
        t->SetBackgroundColour(crvColoreCampi());
        // Filled before the id is given, so the initial text marks no change; the
        // limit, applied after, takes it as the program's (shown whole).
        t->ChangeValue(valore);
        crvLimiteDigitazione::Applica(t, LUNGHEZZA_MASSIMA);
        t->SetId(id);
        campi->Add(t, 1);
        return t;
    };
    m_primoSeriale = campo("Primo seriale", ID_PRIMO, primoSeriale);
    m_ultimoSeriale = campo("Ultimo seriale", ID_ULTIMO, ultimoSeriale);

    wxBoxSizer* pulsanti = crvRigaPulsantiDialogo(this, ID_OK, ID_ANNULLA);

    wxBoxSizer* principale = new wxBoxSizer(wxVERTICAL);
    principale->Add(campi, 1, wxALL, 5);
    principale->Add(pulsanti, 0, wxEXPAND | wxALL, 10);
    SetSizer(principale);
}

// Gives what the field holds now, even after a cancel, which does not put the old text back;
// IsConfermato tells the two cases apart.
wxString crvDialogSeriali::GetPrimoSeriale() const {
    return m_primoSeriale->GetValue();
}

wxString crvDialogSeriali::GetUltimoSeriale() const {
    return m_ultimoSeriale->GetValue();
}

void crvDialogSeriali::OnTesto(wxCommandEvent&) {
    m_framePrincipale->m_modificato = true;
}

void crvDialogSeriali::OnOk(wxCommandEvent&) {
    m_framePrincipale->m_modificato = m_modificatoIniziale;
    m_confermato = true;
    Termina(wxID_OK);
}

void crvDialogSeriali::OnAnnulla(wxCommandEvent&) {
    if (m_framePrincipale->m_modificato) {
        // A refusal leaves the dialog open, with the typed text and the mark untouched.
        if (!crvDomandaSiNo::Si(
                "Sono state effettuare modifiche, annullare le modifiche ed uscire?",
                "Richiesta conferma"))
            return;
        m_framePrincipale->m_modificato = m_modificatoIniziale;
    }
    // Cleared explicitly, since an earlier OK on the same object may have set it.
    m_confermato = false;
    Termina(wxID_CANCEL);
}

// EndModal is valid only while the dialog is shown modally; otherwise it is just hidden and the
// code goes unused.
void crvDialogSeriali::Termina(int codice) {
    if (IsModal())
        EndModal(codice);
    else
        Hide();
}
