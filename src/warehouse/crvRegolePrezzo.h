#pragma once
#include <wx/string.h>
#include <optional>

// What one price rule writes back into the product editor's fields. A value left
// empty means the field keeps its text: a rule whose divisor is zero (or whose result
// would not be a finite number) computes nothing for the fields that depend on it.
struct crvRisultatoPrezzo {
    std::optional<double> prezzoListino; // "Prezzo listino 1"
    std::optional<double> ricarico;      // "Ricarico %"
    std::optional<double> margine;       // "Margine %"
};

// Markup and margin kept at full precision; `riempito` where the stored one was empty
// and the kept one was found for it.
struct crvPercentualiPrezzo {
    double ricarico = 0, margine = 0;
    bool ricaricoRiempito = false, margineRiempito = false;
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
    // "Iva %" changed: m from r, and P from C and r while there is no list price yet.
    // The VAT enters no formula and changes none of the price's inputs, so a list price
    // there is stays as it is, also one its markup and cost do not give back (a product
    // picked at a purchase price other than its average cost).
    static crvRisultatoPrezzo DaIva(double costoMedio, double ricarico, double prezzoListino);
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

    // A markup or margin is shown with "%g" but kept, and computed with, at full
    // precision. The text a field or a cell shows stands for the kept value `pieno`
    // while it is that value written with as many significant digits as the text has,
    // and at least as many as "%g" writes ("1418.07" and "1418.0723" both stand for
    // 1418.0722891...), or its "%.4f"; any other text, one typed over it, is read as
    // typed.
    static double Percentuale(const wxString& mostrato, double pieno);
    // The same for a text shown for the stored value `memorizzato`, of which Tenute
    // keeps `tenuto`: the text stands for `tenuto` while it stands for the stored one.
    static double Percentuale(const wxString& mostrato, double memorizzato, double tenuto);
    // Markup and margin as a product or a supply row keeps them, from those it stores
    // beside its list price and average cost. Earlier versions stored them as "%g" shows
    // them, six digits: where the markup or margin that gives the stored list price back
    // from the cost shows in "%g" as the stored one, that one is kept, so that no rule
    // moves the price by the stored one's rounding (cost 0.02075 and markup 1418.07 give
    // 0.314999525, not the stored 0.315). Any other keeps what is stored.
    static crvPercentualiPrezzo Tenute(double ricarico, double margine, double prezzoListino,
                                       double costoMedio);
    // The same from the texts stored (NULL as empty). An empty markup or margin beside a
    // cost and a list price is the one that gives that list price back: read as 0, it
    // would make the list price the cost at the first rule that runs.
    static crvPercentualiPrezzo Tenute(const wxString& ricarico, const wxString& margine,
                                       double prezzoListino, double costoMedio);
    // The same from the numbers stored, none for NULL or an empty text.
    static crvPercentualiPrezzo Tenute(std::optional<double> ricarico,
                                       std::optional<double> margine, double prezzoListino,
                                       double costoMedio);
    // Whether an input of the rules, held as `prima`, now stands for another value. A
    // value typed again as it stood is no change: no rule runs for it. Any other value
    // is one, to its last digit: what the rules read is the number held, never a text
    // that stood for it.
    static bool IngressoCambiato(double prima, double dopo);
    // A stored markup or margin as its field shows it: with "%g"; a text that is no
    // number (empty, NULL) as it is.
    static wxString Mostrata(const wxString& memorizzata);
    // A kept markup or margin as text, with every digit the double needs to read back
    // as itself and without exponent: for what is stored, not for what is shown.
    static wxString TestoPieno(double valore);
    // A list price recomputed from inputs the user did not change comes back within
    // the double's rounding of the one the field holds; that is no change, and the
    // field keeps its own digits. Absent when the price is to stay as it is.
    static std::optional<double> ListinoCambiato(std::optional<double> nuovo, double presente);

    static std::optional<double> Prezzo(double costoMedio, double ricarico);
    static std::optional<double> MargineDaRicarico(double ricarico);
    static std::optional<double> RicaricoDaMargine(double margine);
    static std::optional<double> RicaricoDaPrezzo(double prezzoListino, double costoMedio);
};
