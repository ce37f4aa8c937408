#include "controls/crvConversioni.h"
#include "controls/crvDataDigitata.h"
#include "controls/crvNumeri.h"
#include <cmath>

wxString ConvertiDataInIso(const wxString& testo) {
    return crvDataDigitata(testo).Iso();
}

wxString ConvertiDataMemorizzataInIso(const wxString& testo) {
    return crvDataDigitata(testo).IsoDellaForma();
}

wxString ConvertiDataDaIso(const wxString& iso) {
    wxString giorno = "0", mese = "0", anno = "0";
    int trattino = iso.Find('-');
    if (trattino != wxNOT_FOUND && crvDataDigitata::Numerico(iso.Left(trattino))) {
        anno = iso.Left(trattino);
        wxString resto = iso.Mid(trattino + 1);
        int secondo = resto.Find('-');
        if (secondo != wxNOT_FOUND && crvDataDigitata::Numerico(resto.Left(secondo))) {
            mese = resto.Left(secondo);
            wxString pezzoGiorno = resto.Mid(secondo + 1);
            if (crvDataDigitata::Numerico(pezzoGiorno))
                giorno = pezzoGiorno;
        }
    }
    wxString risultato;
    if (giorno != "0") {
        risultato = giorno + "/";
        if (mese != "0") {
            risultato += mese + "/";
            if (anno != "0")
                risultato += anno;
        }
    }
    return risultato;
}

double ArrotondaDueDecimali(double valore) {
    if (!std::isfinite(valore))
        return valore;
    return crvNumeri::LeggiReale(crvNumeri::Formatta2f(valore));
}
