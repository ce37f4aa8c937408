#include "documents/crvAritmeticaRighe.h"
#include "controls/crvNumeri.h"
#include <cmath>

namespace {
std::optional<double> Finito(double x) {
    if (!std::isfinite(x))
        return std::nullopt;
    return crvAritmeticaRighe::Arrotonda4(x);
}
} // namespace

std::optional<double> crvAritmeticaRighe::Arrotonda4(double x) {
    if (!std::isfinite(x))
        return std::nullopt;
    double r = crvNumeri::LeggiReale(crvNumeri::Formatta4f(x));
    if (r == 0)
        r = 0; // no "-0" in a cell
    return r;
}

std::optional<double> crvAritmeticaRighe::Totale(double quantita, double prezzo, double sconto,
                                                 double sconto2) {
    double t = prezzo * quantita;
    t = t - t / 100 * sconto;
    t = t - t / 100 * sconto2;
    return Finito(t);
}

std::optional<double> crvAritmeticaRighe::TotaleIvato(double totale, double iva) {
    return Finito(totale + totale / 100 * iva);
}

std::optional<double> crvAritmeticaRighe::PrezzoDaTotale(double totale, double quantita,
                                                         double sconto, double sconto2) {
    if (quantita == 0 || sconto == 100 || sconto2 == 100)
        return std::nullopt;
    return Finito(totale / quantita * 100 / (100 - sconto2) * 100 / (100 - sconto));
}

std::optional<double> crvAritmeticaRighe::TotaleDaIvato(double totaleIvato, double iva) {
    if (iva == -100)
        return std::nullopt;
    return Finito(totaleIvato * 100 / (100 + iva));
}
