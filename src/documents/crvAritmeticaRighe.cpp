#include "documents/crvAritmeticaRighe.h"
#include <charconv>
#include <cmath>

std::optional<double> crvAritmeticaRighe::Risultato(double x) const {
    if (!std::isfinite(x))
        return std::nullopt;
    if (m_arrotondamento == QUATTRO_DECIMALI)
        return Arrotonda4(x);
    return x == 0 ? 0.0 : x; // no "-0" in a cell
}

std::optional<double> crvAritmeticaRighe::Arrotonda4(double x) {
    if (!std::isfinite(x))
        return std::nullopt;
    // The decimal value to four places, as "%.4f" writes it, read back as a double:
    // arithmetic of its own, whatever form the cells draw numbers in.
    char buf[400];
    const auto scritto = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 4);
    double r = x;
    std::from_chars(buf, scritto.ptr, r);
    if (r == 0)
        r = 0; // no "-0" in a cell
    return r;
}

std::optional<double> crvAritmeticaRighe::Totale(double quantita, double prezzo, double sconto,
                                                 double sconto2) const {
    double t = prezzo * quantita;
    t = t - t / 100 * sconto;
    t = t - t / 100 * sconto2;
    return Risultato(t);
}

std::optional<double> crvAritmeticaRighe::TotaleIvato(double totale, double iva) const {
    return Risultato(totale + totale / 100 * iva);
}

std::optional<double> crvAritmeticaRighe::PrezzoDaTotale(double totale, double quantita,
                                                         double sconto, double sconto2) const {
    if (quantita == 0 || sconto == 100 || sconto2 == 100)
        return std::nullopt;
    // Kept unrounded in either form: the price is what the row keeps and the file
    // stores, and only its full digits give the typed total back when the document is
    // opened again (3.3333 x 3 would reopen a typed 10 as 9.9999).
    const double p = totale / quantita * 100 / (100 - sconto2) * 100 / (100 - sconto);
    if (!std::isfinite(p))
        return std::nullopt;
    return p == 0 ? 0.0 : p;
}

std::optional<double> crvAritmeticaRighe::TotaleDaIvato(double totaleIvato, double iva) const {
    if (iva == -100)
        return std::nullopt;
    return Risultato(totaleIvato * 100 / (100 + iva));
}
