#include "controls/crvConversioni.h"
#include "controls/crvDataDigitata.h"
#include "controls/crvNumeri.h"
#include <algorithm>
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

namespace {
// Beyond a thousand billion the fifteen digits stop short of the cents: the shortest
// text that reads back as the double stands for the number, and its cents are rounded
// the same way. From 2^52 up every double is already whole.
double ArrotondaOltreLeCifre(double modulo) {
    if (modulo >= 0x1p52)
        return modulo;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, modulo, std::chars_format::fixed);
    const char* fine = r.ptr;
    const char* punto = std::find<const char*>(buf, fine, '.');
    long long interi = 0;
    std::from_chars(buf, punto, interi);
    auto decimale = [&](int k) { return punto + k < fine ? punto[k] - '0' : 0; };
    long long centesimi = decimale(1) * 10 + decimale(2) + (decimale(3) >= 5 ? 1 : 0);
    if (centesimi == 100) {
        ++interi;
        centesimi = 0;
    }
    char testo[48];
    auto t = std::to_chars(testo, testo + 40, interi);
    *t.ptr++ = '.';
    *t.ptr++ = char('0' + centesimi / 10);
    *t.ptr++ = char('0' + centesimi % 10);
    double letto = modulo;
    std::from_chars(testo, t.ptr, letto);
    return letto;
}
// A finite value to the cent.
double Arrotondato(double valore) {
    // Most amounts are at the cent already: their cents are whole and they are the double
    // nearest to them, which is what the digits below would give back. Below a thousand
    // billion fifteen digits reach the cents, so that nothing else can.
    if (std::fabs(valore) < 1e12) {
        const double centesimi = std::nearbyint(valore * 100);
        if (centesimi / 100 == valore)
            return valore == 0 ? 0.0 : valore;
    }
    const bool negativo = std::signbit(valore);
    const double modulo = std::fabs(valore);
    // The number as written with fifteen significant digits, d.dddddddddddddde±x: a
    // product such as 0.945 (stored as 0.94499999…) is its decimal value again there.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, modulo, std::chars_format::scientific, 14);
    const char* e = std::find<const char*>(buf, r.ptr, 'e');
    int esponente = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, esponente);
    double risultato;
    if (esponente >= 12) {
        risultato = ArrotondaOltreLeCifre(modulo);
    } else {
        char cifre[15];
        cifre[0] = buf[0];
        std::copy(buf + 2, buf + 16, cifre + 1);
        // The digits from the cents up, and the first one after them: 5 or more rounds
        // the cent up, away from zero whatever the sign.
        const int tenute = 15 - (12 - esponente);
        long long centesimi = 0;
        for (int k = 0; k < tenute; ++k)
            centesimi = centesimi * 10 + (cifre[k] - '0');
        if (tenute >= 0 && cifre[tenute] >= '5')
            ++centesimi;
        // Fewer than 10^15 cents: exact, and the division gives the nearest double.
        risultato = double(centesimi) / 100;
    }
    // No cents is no amount, whatever its sign: a balance that sums to a hair below
    // zero reads "0.00", never "-0.00".
    return negativo && risultato != 0 ? -risultato : risultato;
}
} // namespace

double ImportoAlCentesimo(double valore) {
    return std::isfinite(valore) ? Arrotondato(valore) : 0;
}

double ImportoAlCentesimo(const wxString& testo) {
    return ImportoAlCentesimo(crvNumeri::LeggiReale(testo));
}
