/*
 * Converts between cost, markup, margin and list price, and keeps percentages at full precision
 * although the fields show them rounded. The small formulas return nothing when a divisor is zero
 * or a result is not finite, and the Da... rules chain them into the set of fields to rewrite.
 * Tenute recovers the unrounded percentages from stored values, and Percentuale later decides
 * whether a shown text still stands for such a value or was typed anew. All functions are
 * stateless, so the caller must hold the full values between calls.
 */
#include "warehouse/crvRegolePrezzo.h"
#include "controls/crvNumeri.h"
#include <charconv>
#include <cmath>

namespace {
// The single exit of the four formulas: an overflow or a NaN becomes "no value", so the field
// concerned keeps its text.
std::optional<double> Finito(double v) {
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}
} // namespace

namespace {
// The significant digits of a text's number: those of its mantissa less the leading
// zeros.
int Cifre(const wxString& testo) {
    // Zeros after the first significant digit count, trailing ones too: "0.0207" has 3 digits,
    // "10.50" has 4 and "0" has none. Signs and separators are passed over, and the exponent's
    // digits are left out.
    int cifre = 0;
    bool significativa = false;
    for (wxUniChar c : testo) {
        if (c == 'e' || c == 'E')
            break;
        if (c < '0' || c > '9')
            continue;
        if (c != '0')
            significativa = true;
        if (significativa)
            ++cifre;
    }
    return cifre;
}
} // namespace

// For a kept 1418.0722891 and the text "1418.07", six digits are counted, the kept value written
// with six reads back as 1418.07, and so the kept value is returned. The text "1418.08" fails that
// comparison and is returned as 1418.08.
double crvRegolePrezzo::Percentuale(const wxString& mostrato, double pieno) {
    const double letto = crvNumeri::LeggiReale(mostrato);
    if (!std::isfinite(pieno))
        return letto;
    // The four decimals a refilled grid cell shows.
    if (mostrato == crvNumeri::Formatta4f(pieno))
        return pieno;
    // Fewer digits than "%g" shows of the kept value is a number typed over it.
    int cifre = Cifre(mostrato);
    // "1418" typed over a value that "%g" shows as 1418.07 has 4 digits against 6, so it means
    // exactly 1418. Zero digits must leave here as well, since the precision passed below would be
    // -1.
    if (cifre == 0 || cifre < Cifre(crvNumeri::FormattaPercentuale(pieno)))
        return letto;
    // 17 significant digits are enough to tell any two doubles apart.
    if (cifre > 17)
        cifre = 17;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, pieno, std::chars_format::scientific, cifre - 1);
    if (r.ec != std::errc())
        return letto;
    // Numbers are compared, not texts, so the scientific form written here need not look like the
    // text shown.
    return crvNumeri::LeggiReale(crvNumeri::DaAscii(buf, size_t(r.ptr - buf))) == letto ? pieno
                                                                                        : letto;
}

// Two steps: the text is first resolved against the stored value, and only an exact match with
// that is exchanged for `tenuto`. With 33.3333 stored and 33.33333... kept, "33.3333" gives the
// kept value and "34" gives 34.
double crvRegolePrezzo::Percentuale(const wxString& mostrato, double memorizzato, double tenuto) {
    const double letto = Percentuale(mostrato, memorizzato);
    return letto == memorizzato ? tenuto : letto;
}

// With cost 3 and price 4 the exact markup is 33.33333...: a stored 33.3333 looks the same in "%g"
// and is replaced by it, while a stored 33 stays 33. Without a cost there is nothing to compare
// with, and both stay as stored.
crvPercentualiPrezzo crvRegolePrezzo::Tenute(double ricarico, double margine, double prezzoListino,
                                             double costoMedio) {
    crvPercentualiPrezzo t{ricarico, margine};
    auto proprio = RicaricoDaPrezzo(prezzoListino, costoMedio);
    if (!proprio)
        return t;
    auto Uguali = [](double a, double b) {
        return crvNumeri::FormattaPercentuale(a) == crvNumeri::FormattaPercentuale(b);
    };
    if (Uguali(*proprio, ricarico))
        t.ricarico = *proprio;
    // Derived from the exact markup and matched on its own, so the margin can be refined even
    // where the stored markup was not.
    auto margineProprio = MargineDaRicarico(*proprio);
    if (margineProprio && Uguali(*margineProprio, margine))
        t.margine = *margineProprio;
    return t;
}

crvPercentualiPrezzo crvRegolePrezzo::Tenute(const wxString& ricarico, const wxString& margine,
                                             double prezzoListino, double costoMedio) {
    // Keeps an empty text apart from a stored "0": only the empty one may be filled in.
    auto Letto = [](const wxString& t) {
        return t.empty() ? std::optional<double>() : crvNumeri::LeggiReale(t);
    };
    return Tenute(Letto(ricarico), Letto(margine), prezzoListino, costoMedio);
}

crvPercentualiPrezzo crvRegolePrezzo::Tenute(std::optional<double> ricarico,
                                             std::optional<double> margine, double prezzoListino,
                                             double costoMedio) {
    crvPercentualiPrezzo t =
        Tenute(ricarico.value_or(0), margine.value_or(0), prezzoListino, costoMedio);
    // A price of 0 would give a markup of -100 for any cost, so nothing is filled in from it.
    if (prezzoListino == 0)
        return t;
    auto proprio = RicaricoDaPrezzo(prezzoListino, costoMedio);
    if (!proprio)
        return t;
    // With cost 8 and price 10, an empty markup becomes 25 and an empty margin 20. The flags let
    // the caller tell these from values that were really stored.
    if (!ricarico) {
        t.ricarico = *proprio;
        t.ricaricoRiempito = true;
    }
    auto margineProprio = MargineDaRicarico(*proprio);
    if (!margine && margineProprio) {
        t.margine = *margineProprio;
        t.margineRiempito = true;
    }
    return t;
}

bool crvRegolePrezzo::IngressoCambiato(double prima, double dopo) {
    return dopo != prima;
}

wxString crvRegolePrezzo::Mostrata(const wxString& memorizzata) {
    // Read as every stored number is: an older file's "36,5" is 36.5.
    double v;
    if (!crvNumeri::LeggiRealeIntero(memorizzata, v) || !std::isfinite(v))
        return memorizzata;
    return crvNumeri::FormattaPercentuale(v);
}

wxString crvRegolePrezzo::TestoPieno(double valore) {
    if (!std::isfinite(valore))
        return "0";
    // Room for the longest fixed form of a double: some 309 digits for the largest, and a little
    // more for the smallest with its leading zeros.
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::fixed);
    if (r.ec != std::errc())
        return crvNumeri::FormattaG(valore);
    return crvNumeri::DaAscii(buf, size_t(r.ptr - buf));
}

// The tolerance is relative: for a held price of 0.315 it is about 3e-13, so a recomputed
// 0.31500000000000006 is dropped while 0.316 is returned.
std::optional<double> crvRegolePrezzo::ListinoCambiato(std::optional<double> nuovo,
                                                       double presente) {
    if (!nuovo)
        return nuovo;
    // An empty field (0) still gets the 0 computed for it. A price worked back from its
    // own markup differs from it by a few units of the last place of the arithmetic
    // alone, far below any digit a price shows.
    if (presente != 0 && std::fabs(*nuovo - presente) <= std::fabs(presente) * 1e-12)
        return std::nullopt;
    return nuovo;
}

// Cost 8 with markup 25 gives 125 * 8 / 100 = 10.
std::optional<double> crvRegolePrezzo::Prezzo(double costoMedio, double ricarico) {
    return Finito(((ricarico + 100) * costoMedio) / 100);
}

// Markup 25 gives 2500 / 125 = 20. A markup of -100 means a price of 0, on which no margin can be
// expressed.
std::optional<double> crvRegolePrezzo::MargineDaRicarico(double ricarico) {
    if (ricarico + 100 == 0)
        return std::nullopt;
    return Finito((ricarico * 100) / (ricarico + 100));
}

// The inverse of MargineDaRicarico: margin 20 gives 20 / 80 * 100 = 25. At 100 no markup is large
// enough, so there is no result.
std::optional<double> crvRegolePrezzo::RicaricoDaMargine(double margine) {
    if (100 - margine == 0)
        return std::nullopt;
    return Finito((margine / (100 - margine)) * 100);
}

std::optional<double> crvRegolePrezzo::RicaricoDaPrezzo(double prezzoListino, double costoMedio) {
    if (costoMedio == 0)
        return std::nullopt;
    return Finito(((prezzoListino - costoMedio) * 100) / costoMedio);
}

// A filter to apply after a rule: the rules themselves do compute a price of 0 from a cost of 0.
crvRisultatoPrezzo crvRegolePrezzo::ListinoSoloConCosto(crvRisultatoPrezzo risultato,
                                                         double costoMedio) {
    if (costoMedio == 0)
        risultato.prezzoListino.reset();
    return risultato;
}

// The margin is left out because it depends on the markup alone, which a new cost does not change.
crvRisultatoPrezzo crvRegolePrezzo::DaCostoMedio(double costoMedio, double ricarico) {
    crvRisultatoPrezzo r;
    r.prezzoListino = Prezzo(costoMedio, ricarico);
    return r;
}

crvRisultatoPrezzo crvRegolePrezzo::DaIva(double costoMedio, double ricarico,
                                          double prezzoListino) {
    // Mind the order of the arguments: DaRicarico takes the markup first, and since both are
    // doubles a swap would compile unnoticed.
    crvRisultatoPrezzo r = DaRicarico(ricarico, costoMedio);
    if (prezzoListino != 0)
        r.prezzoListino.reset();
    return r;
}

// With no cost both results stay empty, so markup and margin keep their texts beside the new
// price.
crvRisultatoPrezzo crvRegolePrezzo::DaPrezzoListino(double prezzoListino, double costoMedio) {
    crvRisultatoPrezzo r;
    r.ricarico = RicaricoDaPrezzo(prezzoListino, costoMedio);
    if (r.ricarico)
        r.margine = MargineDaRicarico(*r.ricarico);
    return r;
}

// Margin 20 on cost 8 gives markup 25 and then price 10; a margin of 100 gives neither.
crvRisultatoPrezzo crvRegolePrezzo::DaMargine(double margine, double costoMedio) {
    crvRisultatoPrezzo r;
    r.ricarico = RicaricoDaMargine(margine);
    if (r.ricarico)
        r.prezzoListino = Prezzo(costoMedio, *r.ricarico);
    return r;
}

// The two results are independent: at markup -100 the margin is absent but the price is still
// computed, as 0.
crvRisultatoPrezzo crvRegolePrezzo::DaRicarico(double ricarico, double costoMedio) {
    crvRisultatoPrezzo r;
    r.margine = MargineDaRicarico(ricarico);
    r.prezzoListino = Prezzo(costoMedio, ricarico);
    return r;
}
