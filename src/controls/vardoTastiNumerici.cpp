#include "controls/vardoTastiNumerici.h"
#include <wx/defs.h>

bool vardoTastiNumerici::Accettato(int codice, bool conDecimali) {
    if ((codice >= '0' && codice <= '9') || (codice >= WXK_NUMPAD0 && codice <= WXK_NUMPAD9))
        return true;
    switch (codice) {
    case WXK_BACK:
    case WXK_TAB:
    case WXK_DELETE:
    case WXK_CAPITAL:
    case WXK_LEFT:
    case WXK_RIGHT:
        return true;
    case '.':
        return conDecimali;
    default:
        return conDecimali && TastoDecimale(codice);
    }
}

bool vardoTastiNumerici::TastoDecimale(int codice) {
    switch (codice) {
    case ',':
    case WXK_DECIMAL:
    case WXK_SEPARATOR:
    case WXK_NUMPAD_SEPARATOR:
    case WXK_NUMPAD_DECIMAL:
        return true;
    default:
        return false;
    }
}

wxString vardoTastiNumerici::Filtra(const wxString& testo, bool conDecimali, bool& scartato) {
    wxString tenuto;
    scartato = false;
    for (wxUniChar c : testo) {
        if (c >= '0' && c <= '9')
            tenuto += c;
        else if (conDecimali && (c == '.' || c == ','))
            tenuto += '.';
        else
            scartato = true;
    }
    return tenuto;
}
