#include "app/crvLinguaItaliana.h"
#include <wx/intl.h>
#include <wx/log.h>
#include <clocale>
#include <cstdlib>

namespace {
wxLocale* s_locale = nullptr;
}

bool crvLinguaItaliana::Imposta() {
    // gettext prefers LANGUAGE to the locale's own name: a user's "en" would win.
    setenv("LANGUAGE", "it_IT:it", 1);
    bool impostata = true;
    if (!s_locale) {
        // A missing locale is reported by the return value, not by a box at start-up.
        wxLogNull silenzio;
        s_locale = new wxLocale();
        impostata = s_locale->Init(wxLANGUAGE_ITALIAN, wxLOCALE_LOAD_DEFAULT);
    } else {
        impostata = s_locale->IsOk();
    }
    std::setlocale(LC_NUMERIC, "C");
    return impostata;
}
