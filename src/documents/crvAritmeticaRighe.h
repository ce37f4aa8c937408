#pragma once
#include <optional>

// Arithmetic of a document row: quantity × unit price less two cascaded discounts
// (the second taken from what the first leaves), VAT on the result, and the reverse
// computations used when the user types a total instead of a price.
//
// Every result is rounded to four decimals through its "%.4f" form. A result that
// would divide by zero or is not a finite number is absent: the caller then leaves
// the cell it would have written unchanged, so no inf or nan is ever shown or stored.
class crvAritmeticaRighe {
public:
    // x read back from its "%.4f" text.
    static std::optional<double> Arrotonda4(double x);

    // t = p × q, less s1 %, less s2 % of what is left.
    static std::optional<double> Totale(double quantita, double prezzo, double sconto,
                                        double sconto2);
    // t plus iva % of t.
    static std::optional<double> TotaleIvato(double totale, double iva);
    // The unit price that gives the total: t / q × 100 / (100 − s2) × 100 / (100 − s1).
    static std::optional<double> PrezzoDaTotale(double totale, double quantita, double sconto,
                                                double sconto2);
    // The total without VAT of a total with VAT: i × 100 / (100 + iva).
    static std::optional<double> TotaleDaIvato(double totaleIvato, double iva);
};
