/*
 * Undoes typing that breaks the form of a date: a key press stores text and caret before the field
 * changes, and the check that follows the change restores that pair if the new text is refused.
 * Parsing is left to crvDataDigitata, built anew on each call.
 */
#include "controls/vardoTestoData.h"
#include "controls/crvDataDigitata.h"
#include "controls/vardoCampanello.h"

wxBEGIN_EVENT_TABLE(vardoTestoData, wxTextCtrl) EVT_KEY_DOWN(vardoTestoData::GestisciTasto)
    wxEND_EVENT_TABLE()

        vardoTestoData::vardoTestoData(wxWindow* parent, wxWindowID id, const wxString& value) {
    Create(parent, id, value, wxDefaultPosition, wxDefaultSize, 0);
    ultimoValore = wxString();
    ultimaPosizione = 0;
}

void vardoTestoData::GestisciTasto(wxKeyEvent& event) {
    ultimoValore = GetValue();
    ultimaPosizione = GetInsertionPoint();
    // Without this the key would stop here and never reach the native field.
    event.Skip();
}

void vardoTestoData::ControllaDigitazione() {
    if (m_ripristinando || crvDataDigitata::FormaAccettabile(GetValue()))
        return;
    vardoCampanello::Suona();
    m_ripristinando = true;
    SetValue(ultimoValore);
    m_ripristinando = false;
    // Comes after SetValue, which moves the caret itself.
    SetInsertionPoint(ultimaPosizione);
}

wxString vardoTestoData::LeggiGiorno() const {
    return crvDataDigitata(GetValue()).Giorno();
}

wxString vardoTestoData::LeggiMese() const {
    return crvDataDigitata(GetValue()).Mese();
}

wxString vardoTestoData::LeggiAnno() const {
    return crvDataDigitata(GetValue()).Anno();
}

bool vardoTestoData::VerificaData() const {
    return crvDataDigitata(GetValue()).Valida();
}

wxString vardoTestoData::LeggiDataIso() const {
    return crvDataDigitata(GetValue()).Iso();
}
