#pragma once
#include <wx/string.h>

class wxTextCtrl;

// What one change put into a field: the text between the part of the old text kept
// at the front and the part kept at the end. The fields that filter what reaches
// them another way than by a key (a paste, the middle button, a drop) compare the
// text before and after the change with it.
class vardoTestoInserito {
public:
    vardoTestoInserito(const wxString& prima, const wxString& dopo);

    wxString Inserito() const { return m_dopo.Mid(m_davanti, Lunghezza()); }
    size_t Lunghezza() const { return m_dopo.length() - m_davanti - m_dietro; }
    // The characters around it, kept from before.
    size_t Resto() const { return m_davanti + m_dietro; }
    size_t Davanti() const { return m_davanti; }
    size_t Dietro() const { return m_dietro; }

    // Puts `tenuto` in place of what was put in, without a change event, with the
    // caret after it.
    void Sostituisci(wxTextCtrl* campo, const wxString& tenuto) const;

private:
    wxString m_dopo;
    size_t m_davanti = 0;
    size_t m_dietro = 0;
};
