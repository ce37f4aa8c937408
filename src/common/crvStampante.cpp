/*
 * Runs one print job from the dialog to the closing message: Stampa builds new settings, hands the
 * printout to wxPrinter and reduces the result to one of three outcomes. Failures and
 * cancellations are told to the user here, so the returned value only serves the caller's own next
 * step.
 */
#include "common/crvStampante.h"
#include "common/crvPrintoutBase.h"
#include <wx/cmndata.h>
#include <wx/msgdlg.h>
#include <wx/print.h>

wxString crvStampante::MessaggioErrore(Grafia grafia) {
    return grafia == CON_APOSTROFO
               ? wxString("Errore durante la stampa\n Assicurarsi che la stampante e' impostata "
                          "correttamente")
               : wxString(L"Errore durante la stampa\n Assicurarsi che la stampante \u00e8 "
                          L"impostata correttamente");
}

crvStampante::Esito crvStampante::Stampa(wxWindow* genitore, wxPrintout& printout, Grafia grafia,
                                         wxPrintOrientation orientamento) {
    Esito esito = STAMPATA;
    auto* nostro = dynamic_cast<crvPrintoutBase*>(&printout);
    if (nostro && nostro->NumeroPagine() == 0) {
        // The toolkit would show the dialog and then stop on an empty page range.
        esito = ERRORE;
    } else {
        wxPrintData dati;
        dati.SetOrientation(orientamento);
        wxPrintDialogData datiDialogo(dati);
        wxPrinter stampante(&datiDialogo);
        // Print returns false both for a cancelled dialog and for a printer error. Only the static
        // last error separates them, so it is read at once, before another job can overwrite it.
        if (!stampante.Print(genitore, &printout, true))
            esito = wxPrinter::GetLastError() == wxPRINTER_ERROR ? ERRORE : ANNULLATA;
    }
    if (esito == ERRORE)
        wxMessageBox(MessaggioErrore(grafia), "Errore stampa", wxOK | wxICON_EXCLAMATION, nullptr);
    else if (esito == ANNULLATA)
        wxMessageBox("Stampa annullata", "Stampa", wxOK, nullptr);
    return esito;
}
