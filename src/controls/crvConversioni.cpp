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
    // Every row of the long lists passes here: wide literals only, since a narrow one is
    // converted through the C library at each use.
    const wxString zero(L"0");
    wxString giorno = zero, mese = zero, anno = zero;
    int trattino = iso.Find(L'-');
    if (trattino != wxNOT_FOUND && crvDataDigitata::Numerico(iso.Left(trattino))) {
        anno = iso.Left(trattino);
        wxString resto = iso.Mid(trattino + 1);
        int secondo = resto.Find(L'-');
        if (secondo != wxNOT_FOUND && crvDataDigitata::Numerico(resto.Left(secondo))) {
            mese = resto.Left(secondo);
            wxString pezzoGiorno = resto.Mid(secondo + 1);
            if (crvDataDigitata::Numerico(pezzoGiorno))
                giorno = pezzoGiorno;
        }
    }
    wxString risultato;
    if (giorno != zero) {
        risultato = giorno;
        risultato += L'/';
        if (mese != zero) {
            risultato += mese;
            risultato += L'/';
            if (anno != zero)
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
