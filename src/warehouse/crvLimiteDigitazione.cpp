/*
 * Filters typing at the keyboard: a handler on the field's character event either passes a key on
 * or beeps and swallows it.
 */
#include "warehouse/crvLimiteDigitazione.h"
#include <wx/textctrl.h>

void crvLimiteDigitazione::Applica(wxTextCtrl* campo, long lunghezza) {
    campo->Bind(wxEVT_CHAR, [campo, lunghezza](wxKeyEvent& event) {
        wxChar c = event.GetUnicodeKey();
        bool carattere = c >= 32 && c != 127 && !event.ControlDown() && !event.AltDown();
        if (carattere) {
            long da = 0, a = 0;
            campo->GetSelection(&da, &a);
            // Selected text will be replaced, so it does not count: with a limit of 5, "abcde"
            // with two characters selected counts 3 and still takes a key.
            if (static_cast<long>(campo->GetValue().length()) - (a - da) >= lunghezza) {
                wxBell();
                return;
            }
        }
        event.Skip();
    });
}
