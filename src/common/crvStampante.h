#pragma once
#include <wx/string.h>

class wxPrintout;
class wxWindow;

// Prints a printout through the print dialog, with fresh print settings every time
// (nothing chosen in the dialog is kept), and reports what went wrong:
//   - printer error: "Errore durante la stampa\n Assicurarsi che la stampante è
//     impostata correttamente" under "Errore stampa", OK and warning icon (a printout
//     with no page at all is reported so, without showing the dialog);
//   - anything else (dialog cancelled, a page that failed): "Stampa annullata" under
//     "Stampa", OK only.
// Neither box has a parent window.
//
// On GTK wxPrinter::Print runs the GTK print dialog itself; that dialog
// (wxGtkPrintDialog) goes through wxModalDialogHook like every modal dialog: an answer
// of wxID_CANCEL makes Print fail as cancelled, wxID_NO as a printer error, and wxID_OK
// makes it succeed without drawing anything. Tests answer it through crvTestDialoghi.
class crvStampante {
public:
    enum Esito { STAMPATA, ANNULLATA, ERRORE };
    // A few commands write the message with "e'" in place of "è".
    enum Grafia { CON_ACCENTO, CON_APOSTROFO };

    // orientamento: the sheet the dialog starts from.
    static Esito Stampa(wxWindow* genitore, wxPrintout& printout, Grafia grafia = CON_ACCENTO,
                        wxPrintOrientation orientamento = wxPORTRAIT);

    static wxString MessaggioErrore(Grafia grafia);
};
