/*
 * Rings the system bell and counts each ring, from zero.
 */
#include "controls/vardoCampanello.h"
#include <wx/utils.h>

unsigned long vardoCampanello::s_suonati = 0;

void vardoCampanello::Suona() {
    ++s_suonati;
    wxBell();
}
