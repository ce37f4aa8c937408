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
    case WXK_SEPARATOR:
    case WXK_NUMPAD_SEPARATOR:
    case WXK_NUMPAD_DECIMAL:
        return conDecimali;
    default:
        return false;
    }
}
