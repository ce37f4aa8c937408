#include "warehouse/crvRegolePrezzo.h"
#include "controls/crvNumeri.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {
enum Regola { COSTO_MEDIO, IVA, PREZZO_LISTINO, MARGINE, RICARICO };

struct Caso {
    const char* nome;
    Regola regola;
    double a, b; // the two values the rule reads, in the order of its arguments
    // Expected results; NAN = the field is left as it is.
    double prezzo, ricarico, margine;
};

crvRisultatoPrezzo Applica(const Caso& c) {
    switch (c.regola) {
    case COSTO_MEDIO:
        return crvRegolePrezzo::DaCostoMedio(c.a, c.b);
    case IVA:
        return crvRegolePrezzo::DaIva(c.a, c.b, 0); // no list price yet
    case PREZZO_LISTINO:
        return crvRegolePrezzo::DaPrezzoListino(c.a, c.b);
    case MARGINE:
        return crvRegolePrezzo::DaMargine(c.a, c.b);
    case RICARICO:
        return crvRegolePrezzo::DaRicarico(c.a, c.b);
    }
    return {};
}

void Confronta(const char* campo, const std::optional<double>& avuto, double atteso,
               const char* caso) {
    if (std::isnan(atteso)) {
        EXPECT_FALSE(avuto.has_value()) << caso << ": " << campo << " should stay unchanged";
        return;
    }
    ASSERT_TRUE(avuto.has_value()) << caso << ": " << campo << " not computed";
    EXPECT_TRUE(std::isfinite(*avuto)) << caso;
    EXPECT_NEAR(*avuto, atteso, 1e-9 * std::max(1.0, std::fabs(atteso))) << caso << ": " << campo;
}
} // namespace

TEST(crvRegolePrezzo, RelationsBetweenCostMarkupMarginAndPrice) {
    const double X = NAN;
    const Caso casi[] = {
        // rule           a (reads)  b        P         r        m
        {"cost 100, price 150", PREZZO_LISTINO, 150, 100, X, 50, 100.0 / 3},
        {"cost 80, margin 20", MARGINE, 20, 80, 100, 25, X},
        {"cost 10, markup 33.333", RICARICO, 33.333, 10, 13.3333, X, 33.333 * 100 / 133.333},
        {"cost typed, markup empty", COSTO_MEDIO, 42, 0, 42, X, X},
        {"cost with markup", COSTO_MEDIO, 200, 25, 250, X, X},
        {"VAT change recomputes price and margin", IVA, 80, 25, 100, X, 20},
        {"price below cost", PREZZO_LISTINO, 50, 100, X, -50, -100},
        // Divisions by zero leave the fields they would compute as they are.
        {"0 cost: no markup from the price", PREZZO_LISTINO, 150, 0, X, X, X},
        {"price 0 gives markup -100, margin undefined", PREZZO_LISTINO, 0, 100, X, -100, X},
        {"100 % margin: no markup, no price", MARGINE, 100, 80, X, X, X},
        {"-100 % markup: price 0, margin undefined", RICARICO, -100, 80, 0, X, X},
        {"-100 % markup on a VAT change", IVA, 80, -100, 0, X, X},
        {"0 cost with a margin", MARGINE, 20, 0, 0, 25, X},
        {"0 cost with a markup", RICARICO, 50, 0, 0, X, 100.0 / 3},
        {"huge values stay finite or are left", PREZZO_LISTINO, 1e308, 1e-308, X, X, X},
    };
    for (const Caso& c : casi) {
        crvRisultatoPrezzo r = Applica(c);
        Confronta("price", r.prezzoListino, c.prezzo, c.nome);
        Confronta("markup", r.ricarico, c.ricarico, c.nome);
        Confronta("margin", r.margine, c.margine, c.nome);
    }
}

namespace {
// The average cost a rule reads: its first value for the cost and VAT rules, its
// second for the others.
double Costo(const Caso& c) {
    return c.regola == COSTO_MEDIO || c.regola == IVA ? c.a : c.b;
}
} // namespace

// The product editor's rules leave the list price alone while there is no cost; what
// they compute for the other fields, and everything they compute from a cost, stays.
TEST(crvRegolePrezzo, NoListPriceFromACostThatIsNotThere) {
    const double X = NAN;
    const Caso casi[] = {
        // rule           a (reads)  b        P         r        m
        {"empty cost with a markup", COSTO_MEDIO, 0, 25, X, X, X},
        {"VAT typed before the cost", IVA, 0, 25, X, X, 20},
        {"VAT typed, markup empty", IVA, 0, 0, X, X, 0},
        {"price typed before the cost", PREZZO_LISTINO, 1.46, 0, X, X, X},
        {"margin typed before the cost", MARGINE, 20, 0, X, 25, X},
        {"markup typed before the cost", RICARICO, 50, 0, X, X, 100.0 / 3},
        {"-100 % markup before the cost", RICARICO, -100, 0, X, X, X},
        // With a cost, negative ones included, the rules give what they always gave.
        {"cost typed, markup empty", COSTO_MEDIO, 1.2, 0, 1.2, X, X},
        {"VAT with a cost", IVA, 80, 25, 100, X, 20},
        {"margin with a cost", MARGINE, 20, 0.8, 1, 25, X},
        {"markup with a cost", RICARICO, 25, 1.2, 1.5, X, 20},
        {"a negative cost", COSTO_MEDIO, -2, 50, -3, X, X},
    };
    for (const Caso& c : casi) {
        crvRisultatoPrezzo r = crvRegolePrezzo::ListinoSoloConCosto(Applica(c), Costo(c));
        Confronta("price", r.prezzoListino, c.prezzo, c.nome);
        Confronta("markup", r.ricarico, c.ricarico, c.nome);
        Confronta("margin", r.margine, c.margine, c.nome);
    }
}

TEST(crvRegolePrezzo, MarginAndMarkupAreInverse) {
    for (double r : {-99.0, -50.0, 0.0, 12.5, 33.333, 100.0, 400.0}) {
        auto m = crvRegolePrezzo::MargineDaRicarico(r);
        ASSERT_TRUE(m);
        auto r2 = crvRegolePrezzo::RicaricoDaMargine(*m);
        ASSERT_TRUE(r2);
        EXPECT_NEAR(*r2, r, 1e-9);
        auto p = crvRegolePrezzo::Prezzo(10, r);
        auto r3 = crvRegolePrezzo::RicaricoDaPrezzo(*p, 10);
        EXPECT_NEAR(*r3, r, 1e-9);
    }
}

// A field shows a percentage with "%g"; the value behind it keeps every digit while the
// text is still that value written with the digits it shows.
TEST(crvRegolePrezzo, AShownPercentageStandsForTheKeptOne) {
    const double pieno = (0.315 - 0.02075) * 100 / 0.02075; // 1418.0722891566...
    const struct {
        const char* mostrato;
        double pieno, atteso;
    } casi[] = {
        {"1418.07", pieno, pieno},   // "%g"
        {"1418.0723", pieno, pieno}, // "%.4f", as a refilled cell shows it
        {"1418,07", pieno, pieno},   // typed with a comma
        {"1418.1", pieno, 1418.1},   // fewer digits than shown: typed over it
        {"1418.08", pieno, 1418.08}, // another value typed
        {"1418.0722", pieno, 1418.0722},
        {"30", 30.4, 30},
        {"30.4", 30.4, 30.4},
        {"30.0", 30, 30},
        {"7.0", 7, 7}, // as the database writes a stored 7
        {"0", 0.000001, 0},
        {"", 5, 0},
        {"1e-06", 0.000001, 0.000001},
        {"4.9999e+06", 4999900.0000001, 4999900.0000001},
        {"abc", 5, 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(crvRegolePrezzo::Percentuale(c.mostrato, c.pieno), c.atteso) << c.mostrato;
}

TEST(crvRegolePrezzo, AKeptPercentageReadsBackAsItself) {
    for (double v : {0.0, 30.0, 23.076923076923077, 1418.0722891566266, 100.0 / 3, -12.5, 1e-7,
                     4999900.0000001}) {
        const wxString t = crvRegolePrezzo::TestoPieno(v);
        EXPECT_EQ(t.find('e'), wxString::npos) << t;
        EXPECT_EQ(crvRegolePrezzo::Percentuale(t, 0), v) << t;
    }
    EXPECT_EQ(crvRegolePrezzo::TestoPieno(30), "30");
    EXPECT_EQ(crvRegolePrezzo::TestoPieno(0.1), "0.1");
}

// A markup computed from a list price and a cost gives that list price back: no rule
// that recomputes the price from it changes the price, whatever the two values are.
TEST(crvRegolePrezzo, TheMarkupOfAPriceGivesThePriceBack) {
    int confronti = 0;
    for (int centesimi = 1; centesimi <= 2000; centesimi += 7)
        for (int c = 1; c <= 400; c += 3) {
            const double prezzo = centesimi / 100.0 + 0.005, costo = c / 137.0;
            auto r = crvRegolePrezzo::RicaricoDaPrezzo(prezzo, costo);
            ASSERT_TRUE(r);
            auto p = crvRegolePrezzo::DaRicarico(*r, costo).prezzoListino;
            EXPECT_FALSE(crvRegolePrezzo::ListinoCambiato(p, prezzo))
                << prezzo << " at cost " << costo << " came back as " << *p;
            // Stored as "%g" shows them, as earlier versions did, markup and margin are
            // kept as the price's own.
            const double margine = *crvRegolePrezzo::MargineDaRicarico(*r);
            auto Arrotondato = [](double v) {
                return crvNumeri::LeggiReale(crvNumeri::FormattaPercentuale(v));
            };
            const crvPercentualiPrezzo t =
                crvRegolePrezzo::Tenute(Arrotondato(*r), Arrotondato(margine), prezzo, costo);
            EXPECT_EQ(t.ricarico, *r) << prezzo << " at cost " << costo;
            EXPECT_EQ(t.margine, margine) << prezzo << " at cost " << costo;
            ++confronti;
        }
    EXPECT_GT(confronti, 0);
    // A real change is one.
    EXPECT_EQ(crvRegolePrezzo::ListinoCambiato(0.3150001, 0.315), 0.3150001);
    EXPECT_EQ(crvRegolePrezzo::ListinoCambiato(5.0, 0), 5.0);
    EXPECT_FALSE(crvRegolePrezzo::ListinoCambiato(std::nullopt, 1));
}

// Only the double's rounding counts as no change: a cost or a markup typed one unit of
// its last digit away, with every character a field takes, moves the price, and the
// price keeps that move.
TEST(crvRegolePrezzo, TheLastDigitOfAnInputStillMovesThePrice) {
    const struct {
        const char *costo, *altroCosto, *ricarico, *altroRicarico;
    } casi[] = {
        {"0.02075", "0.02075001", "1418.07229", "1418.07230"},
        {"9999999999", "9999999998", "0.00000001", "0.00000002"},
        {"1234567.89", "1234567.88", "9999999999", "9999999998"},
        {"0.0000001", "0.0000002", "25", "25.0000001"},
    };
    for (const auto& c : casi) {
        const double costo = crvNumeri::LeggiReale(c.costo);
        const double ricarico = crvNumeri::LeggiReale(c.ricarico);
        const double prezzo = *crvRegolePrezzo::DaCostoMedio(costo, ricarico).prezzoListino;
        for (const auto& nuovo :
             {crvRegolePrezzo::DaCostoMedio(crvNumeri::LeggiReale(c.altroCosto), ricarico),
              crvRegolePrezzo::DaRicarico(crvNumeri::LeggiReale(c.altroRicarico), costo)}) {
            ASSERT_TRUE(nuovo.prezzoListino) << c.costo;
            EXPECT_EQ(crvRegolePrezzo::ListinoCambiato(nuovo.prezzoListino, prezzo),
                      nuovo.prezzoListino)
                << c.costo << " / " << c.ricarico;
        }
        // The same inputs typed again give the price back as it is.
        EXPECT_FALSE(crvRegolePrezzo::ListinoCambiato(
            crvRegolePrezzo::DaCostoMedio(costo, ricarico).prezzoListino, prezzo));
    }
}

// A markup or margin stored with the six digits of "%g" is kept as the one that gives the
// stored list price back from the cost while "%g" shows the two alike; one that "%g"
// shows otherwise, or with no cost to give the price from, is kept as stored.
TEST(crvRegolePrezzo, AMarkupStoredRoundedIsKeptAsThePricesOwn) {
    auto Proprio = [](double prezzo, double costo) { return (prezzo - costo) * 100 / costo; };
    auto Margine = [](double ricarico) { return ricarico * 100 / (ricarico + 100); };
    const double r315 = Proprio(0.315, 0.02075), r450 = Proprio(4.5, 0.37),
                 r085 = Proprio(0.85, 0.0347);
    const struct {
        double ricarico, margine, listino, costo, ricaricoTenuto, margineTenuto;
    } casi[] = {
        {1418.07, 93.4127, 0.315, 0.02075, r315, Margine(r315)},
        {1116.22, 91.7778, 4.5, 0.37, r450, Margine(r450)},
        {2349.57, 95.9176, 0.85, 0.0347, r085, Margine(r085)},
        {r315, Margine(r315), 0.315, 0.02075, r315, Margine(r315)}, // stored whole
        {1418.07, 50, 0.315, 0.02075, r315, 50},                    // a margin of its own
        {1418.08, 93.4127, 0.315, 0.02075, 1418.08, Margine(r315)}, // another markup
        {7, 99, 1, 10, 7, 99},                                      // not the price's
        {25, 20, 1.5, 0, 25, 20},                                   // no cost
        {0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : casi) {
        const crvPercentualiPrezzo t =
            crvRegolePrezzo::Tenute(c.ricarico, c.margine, c.listino, c.costo);
        EXPECT_EQ(t.ricarico, c.ricaricoTenuto) << c.ricarico << " at " << c.listino;
        EXPECT_EQ(t.margine, c.margineTenuto) << c.margine << " at " << c.listino;
        // The kept markup gives the stored price back.
        if (c.ricaricoTenuto != c.ricarico) {
            EXPECT_FALSE(crvRegolePrezzo::ListinoCambiato(
                crvRegolePrezzo::DaCostoMedio(c.costo, t.ricarico).prezzoListino, c.listino));
        }
    }
    EXPECT_EQ(crvNumeri::FormattaPercentuale(Margine(r315)), "93.4127");

    // A cell shows the stored value as it was refilled or looked up: it stands for what is
    // kept; a value typed over it is read as typed.
    const struct {
        const char* mostrato;
        double atteso;
    } testi[] = {{"1418.0700", r315}, {"1418.07", r315},        {"1418,07", r315},
                 {"1418.1", 1418.1},  {"1418.0723", 1418.0723}, {"", 0}};
    for (const auto& t : testi)
        EXPECT_EQ(crvRegolePrezzo::Percentuale(t.mostrato, 1418.07, r315), t.atteso) << t.mostrato;
}

// An empty markup or margin (NULL) beside a cost and a list price stands for the one
// that gives that list price back; without a cost or a list price no markup does, and
// it stays 0. A stored one, 0 included, is kept as the rounded ones are.
TEST(crvRegolePrezzo, AnEmptyMarkupOrMarginIsThePricesOwn) {
    const double r450 = (4.5 - 0.37) * 100 / 0.37, m450 = r450 * 100 / (r450 + 100);
    const struct {
        const char *ricarico, *margine;
        double listino, costo, ricaricoTenuto, margineTenuto;
        bool ricaricoRiempito, margineRiempito;
    } casi[] = {
        {"", "", 15.75, 10, 57.5, 5750 / 157.5, true, true},
        {"", "91.7778", 4.5, 0.37, r450, m450, true, false},
        {"1116.22", "", 4.5, 0.37, r450, m450, false, true},
        {"7", "", 15.75, 10, 7, 5750 / 157.5, false, true},
        {"0", "0", 15.75, 10, 0, 0, false, false},
        {"", "", 0, 10, 0, 0, false, false},
        {"", "", 15.75, 0, 0, 0, false, false},
    };
    for (const auto& c : casi) {
        const crvPercentualiPrezzo t =
            crvRegolePrezzo::Tenute(c.ricarico, c.margine, c.listino, c.costo);
        const wxString caso =
            wxString::Format("'%s' '%s' at %g over %g", c.ricarico, c.margine, c.listino, c.costo);
        EXPECT_EQ(t.ricarico, c.ricaricoTenuto) << caso;
        EXPECT_EQ(t.margine, c.margineTenuto) << caso;
        EXPECT_EQ(t.ricaricoRiempito, c.ricaricoRiempito) << caso;
        EXPECT_EQ(t.margineRiempito, c.margineRiempito) << caso;
    }
}

// An input typed again as it stood is no change; any other value is one, to the last
// digit of the double: what the rules read is the number held, not a text standing for it.
TEST(crvRegolePrezzo, AnInputTypedAgainIsNoChange) {
    const struct {
        double prima, dopo;
        bool cambiato;
    } casi[] = {
        {10, 10, false},
        {0, 0, false},
        {0.30000000000000004, 0.30000000000000004, false},
        {0.30000000000000004, 0.3, true},
        {1418.0722891566266, 1418.07228915663, true},
        {10, 10.0001, true},
        {0, 1e-300, true},
        {0.315, 0.3151, true},
        {-5, 5, true},
    };
    for (const auto& c : casi)
        EXPECT_EQ(crvRegolePrezzo::IngressoCambiato(c.prima, c.dopo), c.cambiato)
            << c.prima << " -> " << c.dopo;
}

// A stored markup or margin shows with "%g" from the first: every digit stays behind it;
// a text with a comma shows as every number does.
TEST(crvRegolePrezzo, AStoredPercentageShowsAsItsFieldWritesIt) {
    const struct {
        const char *memorizzata, *mostrata;
    } casi[] = {{"36.5079365079365", "36.5079"},
                {"1418.0722891566265", "1418.07"},
                {"7.0", "7"},
                {"33.3333", "33.3333"},
                {"4999900.0000001", "4.9999e+06"},
                {"-12.5", "-12.5"},
                // As an earlier version stored what was typed.
                {"36,5079365079365", "36.5079"},
                {"-12,5", "-12.5"},
                {"", ""},
                {"abc", "abc"}};
    for (const auto& c : casi)
        EXPECT_EQ(crvRegolePrezzo::Mostrata(c.memorizzata), c.mostrata) << c.memorizzata;
}

// A VAT rate leaves a list price there is as it is, also one its markup and cost do
// not give back; the margin follows the markup, and a price comes from cost and markup
// only where there is none.
TEST(crvRegolePrezzo, AVatRateLeavesTheListPrice) {
    const struct {
        double costo, ricarico, listino;
    } casi[] = {{0.02075, 1418.0722891566266, 0.315}, // the price's own markup
                {0.1048, 255.3145, 0.315},            // over an older cost
                {11, 100, 20},
                {0, 25, 4.5},
                {10, -100, 7}};
    for (const auto& c : casi) {
        auto r = crvRegolePrezzo::DaIva(c.costo, c.ricarico, c.listino);
        EXPECT_FALSE(r.prezzoListino) << c.listino << " at cost " << c.costo;
        EXPECT_EQ(r.margine, crvRegolePrezzo::MargineDaRicarico(c.ricarico)) << c.listino;
        EXPECT_FALSE(r.ricarico);
    }
    auto r = crvRegolePrezzo::DaIva(11, 100, 0);
    ASSERT_TRUE(r.prezzoListino);
    EXPECT_DOUBLE_EQ(*r.prezzoListino, 22);
}
