/*
 * Decides what a numeric field takes, in two stages: Accettato and Scorciatoia judge a key by its
 * code, and Inserisci rebuilds the text from what went in and the text on its two sides. No state
 * is kept between calls; the new text, caret and refusal flag go back to the caller.
 */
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
        // The point has its own case above because TastoDecimale leaves it out; a whole-number
        // field gets false for both.
        return conDecimali && TastoDecimale(codice);
    }
}

bool vardoTastiNumerici::Scorciatoia(int codice, bool ctrl, bool alt) {
    if (codice == WXK_CONTROL)
        return true;
    if (!ctrl || alt)
        return false;
    switch (codice) {
    case 'A':
    case 'C':
    case 'X':
    case 'V':
    case 'Z':
        return true;
    default:
        return false;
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

vardoTastiNumerici::Inserimento vardoTastiNumerici::Inserisci(const wxString& davanti,
                                                              const wxString& inserito,
                                                              const wxString& dietro,
                                                              bool conDecimali, bool conSegno) {
    wxString prima = davanti, dopo = dietro;
    bool scartato = false;
    for (size_t i = 0; i < inserito.length(); ++i) {
        const wxUniChar c = inserito[i];
        if (c >= '0' && c <= '9') {
            prima += c;
        } else if (conDecimali && c == ',') {
            // Points go from both sides, so the new one is the only one left: ",5" put in after
            // "1.234" gives "1234.5".
            prima.Replace(".", "");
            dopo.Replace(".", "");
            prima += '.';
        } else if (conDecimali && c == '.') {
            // A mark of thousands when a comma of this same text comes later: dropped,
            // and nothing was refused.
            if (inserito.find(',', i + 1) != wxString::npos)
                continue;
            if (prima.Contains(".") || dopo.Contains("."))
                scartato = true;
            else
                prima += '.';
        } else if (conSegno && c == '-' && prima.empty() && !dopo.StartsWith("-")) {
            // The sign needs nothing kept before it and no sign after it: "-" before "5" gives
            // "-5".
            prima += c;
        } else {
            scartato = true;
        }
    }
    Inserimento r;
    // Measured after the loop, since a comma can shorten the front: "1.234" plus ",5" puts the
    // caret at 6, not 7.
    r.cursore = prima.length();
    r.testo = prima + dopo;
    r.scartato = scartato;
    return r;
}
