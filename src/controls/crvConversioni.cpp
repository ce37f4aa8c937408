#include "controls/crvConversioni.h"
#include "controls/crvDataDigitata.h"
#include "controls/crvNumeri.h"
#include <charconv>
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
    // The totals round twice a row: the hundredths are rounded as numbers, with the
    // same result as the "%.2f" text read back. The product's rounding error, exact
    // through fma, settles a product that lands on a half; only a true half goes to
    // the even side, as the text does. n / 100 is the double nearest that text.
    const double centesimi = valore * 100;
    if (std::fabs(centesimi) < 0x1p52) {
        const double errore = std::fma(valore, 100, -centesimi);
        double n = std::nearbyint(centesimi);
        const double resto = centesimi - n;
        if (resto == 0.5 && errore > 0)
            n += 1;
        else if (resto == -0.5 && errore < 0)
            n -= 1;
        return n / 100;
    }
    // Beyond whole-number precision: through the text itself.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::fixed, 2);
    double letto = valore;
    std::from_chars(buf, r.ptr, letto);
    return letto;
}
