/*
 * Turns receipt rows into the register's command lines, without sending them. A row goes as
 * quantity and unit price only when multiplying the two in cents gives the row's amount; otherwise
 * the amount goes as a single line. Righe and RighePrese both take their lines from LineeRiga, so
 * a count of delivered lines can be turned back into rows, provided the rows have not changed in
 * between.
 */
#include "documents/sales/crvComandiCassa.h"
#include "controls/crvNumeri.h"
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// A whole number as "%.0f" writes it: no point, no grouping, the sign kept.
std::string Intero(double valore) {
    char testo[64];
    std::snprintf(testo, sizeof testo, "%.0f", valore);
    return testo;
}

// An amount as "%.2f" writes it, without its decimal point: the cents, the sign kept.
std::string Centesimi(double valore) {
    std::string centesimi;
    // Both separators are dropped, so the result does not depend on which one the formatting uses:
    // 12.50 gives 1250 and 0.05 gives 005.
    for (char c : std::string(crvNumeri::Formatta2f(valore).utf8_str()))
        if (c != '.' && c != ',')
            centesimi += c;
    return centesimi;
}

// The same cents as a number; false when they do not fit one.
bool ValoreCentesimi(double valore, long long& centesimi) {
    const std::string testo = Centesimi(valore);
    char* fine = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so it is cleared first.
    // Base 10 keeps the leading zeros of 005 from meaning octal.
    errno = 0;
    centesimi = std::strtoll(testo.c_str(), &fine, 10);
    return errno == 0 && fine && *fine == 0;
}

// The unit price less the first discount per cent of it.
double PrezzoNetto(double p, double sconto1) {
    return p - p / 100 * sconto1;
}

char SenzaAccento(wxUniChar c) {
    // The two strings are matched by position: a letter added to one needs its counterpart at the
    // same place in the other.
    const wchar_t* da = L"ÀÁÂÃÄÅàáâãäåÈÉÊËèéêëÌÍÎÏìíîïÒÓÔÕÖòóôõöÙÚÛÜùúûüÇçÑñÝýÿ";
    const char* a = "AAAAAAaaaaaaEEEEeeeeIIIIiiiiOOOOOoooooUUUUuuuuCcNnYyy";
    for (size_t i = 0; da[i]; ++i)
        if (static_cast<wchar_t>(c.GetValue()) == da[i])
            return a[i];
    return '?';
}
} // namespace

std::string crvComandiCassa::Apertura() {
    return "KXCL\n";
}

bool crvComandiCassa::ServeQuantita(double quantita) {
    return quantita != 1.0;
}

std::string crvComandiCassa::RigaQuantita(double quantita) {
    return "KR" + QuantitaIntera(quantita) + "*\r\n";
}

std::string crvComandiCassa::QuantitaIntera(double quantita) {
    return Intero(quantita);
}

std::string crvComandiCassa::RigaArticolo(double prezzo, double sconto1,
                                          const wxString& descrizione) {
    return "KR" + Centesimi(PrezzoNetto(prezzo, sconto1)) + "R1" +
           Ascii(descrizione.Left(LUNGHEZZA_DESCRIZIONE)) + "\r\n";
}

std::string crvComandiCassa::RigaImporto(double importo, const wxString& descrizione) {
    return "KR" + Centesimi(importo) + "R1" + Ascii(descrizione.Left(LUNGHEZZA_DESCRIZIONE)) +
           "\r\n";
}

// Compares the cents as the lines would carry them. Ten pieces at 0.99 less 10% have a net price
// of 0.891, sent as 89; 10 x 89 is 890, while the row's 8.91 is 891, so the row goes as one
// amount. A product that overflows also gives false.
bool crvComandiCassa::IsPerQuantita(const RigaScontrino& r) {
    const double q = r.quantita.Valore();
    // The register multiplies a whole quantity by a unit price in cents.
    if (q != std::trunc(q) || std::fabs(q) >= 0x1p53)
        return false;
    long long unitario = 0, importo = 0, prodotto = 0;
    return ValoreCentesimi(PrezzoNetto(r.prezzo_unitario.Valore(), r.sconto1.Valore()), unitario) &&
           ValoreCentesimi(r.totale.Valore(), importo) &&
           !__builtin_mul_overflow(static_cast<long long>(q), unitario, &prodotto) &&
           prodotto == importo;
}

std::vector<std::string> crvComandiCassa::LineeRiga(const RigaScontrino& r) {
    if (!IsPerQuantita(r))
        return {RigaImporto(r.totale.Valore(), r.descrizione)};
    std::vector<std::string> linee;
    if (ServeQuantita(r.quantita.Valore()))
        linee.push_back(RigaQuantita(r.quantita.Valore()));
    linee.push_back(RigaArticolo(r.prezzo_unitario.Valore(), r.sconto1.Valore(), r.descrizione));
    return linee;
}

std::vector<std::string> crvComandiCassa::Righe(const std::vector<RigaScontrino>& righe) {
    std::vector<std::string> linee;
    for (const RigaScontrino& r : righe)
        for (std::string& l : LineeRiga(r))
            linee.push_back(std::move(l));
    return linee;
}

crvComandiCassa::Avanzamento crvComandiCassa::RighePrese(const std::vector<RigaScontrino>& righe,
                                                         size_t linee) {
    // With rows of 2, 1 and 2 lines, 4 lines taken leave 1 for the third row: two rows are whole
    // and a quantity is pending. With 3 taken nothing is left over and none is pending.
    Avanzamento a;
    for (const RigaScontrino& r : righe) {
        const size_t proprie = LineeRiga(r).size();
        if (linee < proprie) {
            // Only a row's quantity line comes before its item line.
            a.quantitaSospesa = linee > 0;
            break;
        }
        linee -= proprie;
        ++a.righe;
    }
    return a;
}

std::string crvComandiCassa::Ascii(const wxString& testo) {
    std::string ascii;
    for (wxUniChar c : testo)
        ascii += c.IsAscii() ? static_cast<char>(c.GetValue()) : SenzaAccento(c);
    return ascii;
}
