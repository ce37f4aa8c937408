#pragma once
#include <optional>

// What one price rule writes back into the product editor's fields. A value left
// empty means the field keeps its text: a rule whose divisor is zero (or whose result
// would not be a finite number) computes nothing for the fields that depend on it.
struct crvRisultatoPrezzo {
    std::optional<double> prezzoListino; // "Prezzo listino 1"
    std::optional<double> ricarico;      // "Ricarico %"
    std::optional<double> margine;       // "Margine %"
};

// The relations between average cost C, markup r (on the cost), margin m (on the
// price) and list price P:
//   P = (r + 100) * C / 100      m = r * 100 / (r + 100)
//   r = m / (100 - m) * 100      r = (P - C) * 100 / C
// One function per field that starts a recalculation; the arguments are the values
// that field's rule reads, already read from their fields (empty = 0).
class crvRegolePrezzo {
public:
    // "Costo medio" changed: P from C and r.
    static crvRisultatoPrezzo DaCostoMedio(double costoMedio, double ricarico);
    // "Iva %" changed: P and m from C and r (the VAT enters no formula).
    static crvRisultatoPrezzo DaIva(double costoMedio, double ricarico);
    // "Prezzo listino 1" changed: r from P and C, then m from the unrounded r.
    static crvRisultatoPrezzo DaPrezzoListino(double prezzoListino, double costoMedio);
    // "Margine %" changed: r from m, then P from C and the unrounded r.
    static crvRisultatoPrezzo DaMargine(double margine, double costoMedio);
    // "Ricarico %" changed: m and P from r and C.
    static crvRisultatoPrezzo DaRicarico(double ricarico, double costoMedio);

    // A list price is never computed from an average cost that is not there (empty
    // or 0): a product whose cost is not known yet keeps the price typed for it. The
    // result keeps whatever else its rule computed.
    static crvRisultatoPrezzo ListinoSoloConCosto(crvRisultatoPrezzo risultato,
                                                  double costoMedio);

    static std::optional<double> Prezzo(double costoMedio, double ricarico);
    static std::optional<double> MargineDaRicarico(double ricarico);
    static std::optional<double> RicaricoDaMargine(double margine);
    static std::optional<double> RicaricoDaPrezzo(double prezzoListino, double costoMedio);
};
