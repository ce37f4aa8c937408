#pragma once
#include <optional>

// Arithmetic of a document row: quantity × unit price less two cascaded discounts
// (the second taken from what the first leaves), VAT on the result, and the reverse
// computations used when the user types a total instead of a price.
//
// Each kind of document says whether its computed values are rounded to four
// decimals (as "%.4f" rounds them) or kept whole; the caller chooses. A result
// that would divide by zero or is not a finite number is absent: the caller then
// leaves the cell it would have written unchanged, so no inf or nan is ever shown
// or stored.
class crvAritmeticaRighe {
public:
    enum Arrotondamento { NON_ARROTONDATO, QUATTRO_DECIMALI };

    explicit crvAritmeticaRighe(Arrotondamento arrotondamento) : m_arrotondamento(arrotondamento) {}

    // x to four decimals, as "%.4f" rounds it.
    static std::optional<double> Arrotonda4(double x);

    // t = p × q, less s1 %, less s2 % of what is left.
    std::optional<double> Totale(double quantita, double prezzo, double sconto,
                                 double sconto2) const;
    // t plus iva % of t.
    std::optional<double> TotaleIvato(double totale, double iva) const;
    // The unit price that gives the total: t / q × 100 / (100 − s2) × 100 / (100 − s1),
    // never rounded, so that the row's price gives its total back.
    std::optional<double> PrezzoDaTotale(double totale, double quantita, double sconto,
                                         double sconto2) const;
    // The total without VAT of a total with VAT: i × 100 / (100 + iva).
    std::optional<double> TotaleDaIvato(double totaleIvato, double iva) const;

private:
    std::optional<double> Risultato(double x) const;

    Arrotondamento m_arrotondamento;
};
