#pragma once
#include <wx/textctrl.h>

// Single-line field in which a date is typed and shown as day/month/year.
// Every key press takes a snapshot of text and caret; the owner calls
// ControllaDigitazione from its wxEVT_TEXT handler, and a text that can no longer
// become a date is put back to the snapshot with a bell. The getters read the
// current text afresh.
class vardoTestoData : public wxTextCtrl {
public:
    vardoTestoData(wxWindow* parent, wxWindowID id, const wxString& value);

    void ControllaDigitazione();

    wxString LeggiGiorno() const; // at least two digits, or "0"
    wxString LeggiMese() const;   // at least two digits, or "0"
    wxString LeggiAnno() const;   // as typed, or "0000"
    bool VerificaData() const;
    wxString LeggiDataIso() const; // year-month-day, or empty when not a date

private:
    void GestisciTasto(wxKeyEvent& event);

    wxString ultimoValore;
    long ultimaPosizione = 0;
    // Set while the snapshot is being put back, so a snapshot that breaks the rules
    // itself (text changed without an event) is not restored again and again.
    bool m_ripristinando = false;

    wxDECLARE_EVENT_TABLE();
};
