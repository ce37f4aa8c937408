/*
 * Checks the arithmetic of supply rows against tables of worked cases. A row case fills a set of
 * numbers, runs the edit step and, where asked, the average-cost step on the same numbers, then
 * looks at both the values and the flags that tell which fields were written. The cost cases take
 * this supply's stored rows out of the present stock and average its current rows into what is
 * left. The last two tests cover the margins of a picked product and the rule by which unchanged
 * rows keep the present cost exactly.
 */
#include "documents/purchases/crvAritmeticaFornitura.h"
#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <string>

namespace {
// One edit of a row: the values before it, the field edited, the values it writes
// and, for the average-cost step, the cost N and the product's present cost.
struct Caso {
    const char* nome;
    // Fields left out keep their default value, which cases such as "new cost, list 0" count on
    // being 0.
    std::map<int, double> prima;
    int campo;
    std::map<int, double> attesi; // written fields; every other one stays unwritten
    // The average-cost step runs when this is set or costoProdotto is 0 or more. With both
    // defaults it is skipped, while an empty cost beside a product cost of 5 runs it with nothing
    // to write.
    std::optional<double> costoNuovo = std::nullopt;
    // When it equals the new cost and no computing field was edited, only the cost is written.
    // With a quantity typed the margins follow too: list price 10 over cost 5 gives markup 100 and
    // margin 50.
    double costoProdotto = -1;
};

// Fills valore alone and leaves scritto untouched, so a flag found set afterwards comes from the
// arithmetic and not from the setup.
crvNumeriRigaFornitura Riga(const std::map<int, double>& v) {
    crvNumeriRigaFornitura r;
    for (auto& [c, x] : v)
        r.valore[c] = x;
    return r;
}

const int Q = VF_QUANTITA, V = VF_IVA, B = VF_PREZZO_BASE, S = VF_SCONTO, U = VF_PREZZO_UNITARIO,
          T = VF_TOTALE, C = VF_COSTO_MEDIO, L = VF_LISTINO, M = VF_MARGINE, R = VF_RICARICO;

// Markup is the gain over the cost, margin the same gain over the list price: 125 over 100 gives
// markup 25 and margin 20. Going backwards, a total of 100 for 4 pieces gives a unit price of 25,
// and a discount of 20 makes the base 25 / 0.8 = 31.25. A discount or margin of 100 would make
// that divisor 0, so the field depending on it stays unwritten.
const Caso CASI[] = {
    {"quantity makes the total", {{Q, 3}, {U, 2.5}}, Q, {{T, 7.5}}},
    {"quantity 0 gives total 0", {{Q, 0}, {U, 2.5}}, Q, {{T, 0}}},
    {"VAT recomputes only list price 1", {{V, 10}, {C, 50}, {R, 20}}, V, {{L, 60}}},
    {"base less discount", {{Q, 2}, {B, 100}, {S, 10}}, B, {{U, 90}, {T, 180}}},
    {"discount of 100 gives price 0", {{Q, 2}, {B, 100}, {S, 100}}, S, {{U, 0}, {T, 0}}},
    {"discount with a list price", {{Q, 1}, {B, 100}, {S, 10}, {L, 130}, {C, 100}},
     S, {{U, 90}, {T, 90}, {R, 30}, {M, 30.0 * 100 / 130}}},
    {"list check skipped with list 0", {{Q, 1}, {B, 10}, {S, 0}, {C, 0}}, B, {{U, 10}, {T, 10}}},
    {"list check with cost 0 writes nothing more", {{Q, 1}, {B, 10}, {L, 20}, {C, 0}}, B,
     {{U, 10}, {T, 10}}},
    {"unit price back to the base", {{Q, 2}, {U, 45}, {S, 10}}, U, {{B, 50}, {T, 90}}},
    {"unit price with discount 100 keeps the base", {{Q, 2}, {U, 45}, {S, 100}, {B, 7}}, U,
     {{T, 90}}},
    {"total back to unit and base", {{Q, 4}, {T, 100}, {S, 20}}, T, {{U, 25}, {B, 31.25}}},
    {"total with quantity 0 computes nothing", {{Q, 0}, {T, 100}}, T, {}},
    {"total with discount 100 keeps the base", {{Q, 4}, {T, 100}, {S, 100}}, T, {{U, 25}}},
    {"list price gives markup and margin", {{L, 130}, {C, 100}}, L,
     {{R, 30}, {M, 30.0 * 100 / 130}}},
    {"list price over cost 0 computes nothing", {{L, 130}, {C, 0}}, L, {}},
    {"list price at -100% markup: no margin", {{L, 0}, {C, 100}}, L, {{R, -100}}},
    {"margin gives markup and list price", {{M, 20}, {C, 100}}, M, {{R, 25}, {L, 125}}},
    {"margin of 100 computes nothing", {{M, 100}, {C, 100}}, M, {}},
    {"markup gives margin and list price", {{R, 25}, {C, 100}}, R, {{M, 20}, {L, 125}}},
    {"markup of -100 gives only the list price", {{R, -100}, {C, 100}}, R, {{L, 0}}},
    {"other cells compute nothing", {{Q, 2}, {U, 3}}, VF_NESSUNO, {}},
    // No list price from an average cost of 0: the row keeps the one it has.
    {"VAT with cost 0 keeps the list price", {{V, 10}, {C, 0}, {R, 20}, {L, 1.46}}, V, {}},
    {"margin with cost 0: markup only", {{M, 20}, {C, 0}, {L, 1.46}}, M, {{R, 25}}},
    {"markup with cost 0: margin only", {{R, 25}, {C, 0}, {L, 1.46}}, R, {{M, 20}}},

    // The average cost step.
    {"new cost, list 0: list from markup", {{R, 30}}, Q, {{C, 10}, {L, 13}, {T, 0}}, 10.0, 5},
    {"new cost, list set: markup and margin", {{L, 125}, {Q, 1}, {U, 100}}, U,
     {{C, 100}, {R, 25}, {M, 20}, {B, 100}, {T, 100}}, 100.0, 0},
    {"new cost 0 with a list price: nothing more", {{L, 125}}, VF_NESSUNO, {{C, 0}}, 0.0, 5},
    {"new cost 0, list 0: no list price from it", {{R, 30}, {Q, 1}}, Q, {{C, 0}, {T, 0}}, 0.0, 5},
    {"cost unchanged by a description edit", {{L, 125}, {R, 1}}, VF_NESSUNO, {{C, 5}}, 5.0, 5},
    {"cost unchanged but quantity typed", {{L, 10}, {Q, 1}}, Q, {{C, 5}, {R, 100}, {M, 50}, {T, 0}},
     5.0, 5},
    {"no cost (nothing in stock): nothing", {{L, 10}}, VF_NESSUNO, {}, std::nullopt, 5},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso; a
// failure then prints the case's name instead of the bytes of the struct.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

class crvAritmeticaFornituraCasi : public ::testing::TestWithParam<Caso> {};

TEST_P(crvAritmeticaFornituraCasi, ScriveSoloCiòCheCalcola) {
    const Caso& c = GetParam();
    crvNumeriRigaFornitura r = Riga(c.prima);
    // The edit comes first because the cost step works on its results in the same row, and the
    // flags of both steps add up. A unit price of 100 writes base and total here, then the new
    // cost adds cost, markup and margin.
    crvAritmeticaFornitura::DopoModifica(c.campo, r);
    if (c.costoProdotto >= 0 || c.costoNuovo)
        crvAritmeticaFornitura::DopoCostoMedio(c.campo, c.costoNuovo, c.costoProdotto, r);
    for (int f = 0; f < VF_NUMERO; ++f) {
        // Asked of unwritten fields too, so a division by zero shows wherever its result lands.
        EXPECT_TRUE(std::isfinite(r[f])) << c.nome << " field " << f;
        auto a = c.attesi.find(f);
        if (a == c.attesi.end()) {
            EXPECT_FALSE(r.scritto[f]) << c.nome << ": field " << f << " written " << r[f];
            continue;
        }
        EXPECT_TRUE(r.scritto[f]) << c.nome << ": field " << f << " not written";
        EXPECT_NEAR(r[f], a->second, 1e-9) << c.nome << ": field " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Tabella, crvAritmeticaFornituraCasi, ::testing::ValuesIn(CASI),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             // Test names cannot hold the spaces and signs of nome, so the index
                             // stands in. A case inserted in the middle renumbers those after it.
                             return "caso" + std::to_string(i.index);
                         });

// Average cost after the supply, from the stock and cost before it.
struct CasoCosto {
    const char* nome;
    // The stock and cost as they stand now already include the stored rows; the saved quantity and
    // value are what has to come out again.
    double giacenzaOra, costoOra, quantitaSalvata, valoreSalvato; // warehouse, stored rows
    // Sums over the supply's rows of one product, the value being quantity times price.
    double quantita, valore;                                      // this supply's rows now
    // Empty means there is nothing to average, which differs from a known result of 0.
    std::optional<double> atteso;
};

// Reopening a saved row: 20 at 6 is 120, less 10 worth 70 leaves 10 worth 50, and adding the row
// again gives 120 / 20 = 6. With only 5 left in stock, taking out 10 goes below zero and counts as
// none, so the row's own price of 7 remains.
const CasoCosto COSTI[] = {
    {"stock 10 at 5, row of 10 at 7", 10, 5, 0, 0, 10, 70, 6.0},
    {"negative stock counts as 0", -3, 5, 0, 0, 2, 16, 8.0},
    {"product unknown: the row's price", 0, 0, 0, 0, 2, 20, 10.0},
    {"nothing in stock and quantity 0", 0, 0, 0, 0, 0, 0, std::nullopt},
    {"stock -2 and a row of 2: no division by zero", -2, 5, 0, 0, 2, 10, 5.0},
    {"saved row reopened is not counted twice", 20, 6, 10, 70, 10, 70, 6.0},
    {"saved row changed to 20 at 7", 20, 6, 10, 70, 20, 140, (10 * 5.0 + 140) / 30},
    {"two rows of one product both count", 10, 5, 0, 0, 10 + 10, 70 + 90, (50 + 160) / 30.0},
    {"stock sold after the supply", 5, 6, 10, 70, 10, 70, 7.0},
    {"a negative result is 0", 0, 0, 0, 0, 1, -5, 0.0},
    // Stock of no known cost takes the supply's price, not a cost of 0.
    {"500 at no cost, 100 at 0.40", 500, 0, 0, 0, 100, 40, 0.4},
    {"no cost known, two rows", 500, 0, 0, 0, 100 + 100, 40 + 60, 0.5},
    {"no cost known, nothing bought", 500, 0, 0, 0, 0, 0, 0.0},
    {"a stored row's stock at no cost, the row changed", 600, 0, 100, 40, 100, 50, 0.5},
};

TEST(crvAritmeticaFornitura, CostoMedioDallaGiacenzaPrimaDellaFornitura) {
    for (const CasoCosto& c : COSTI) {
        crvProdottoPrima p = crvAritmeticaFornitura::Prima(c.giacenzaOra, c.costoOra,
                                                           c.quantitaSalvata, c.valoreSalvato);
        auto n = crvAritmeticaFornitura::CostoMedio(p, c.quantita, c.valore);
        // Stops the whole test on a mismatch, so the dereferences below never meet an empty value.
        ASSERT_EQ(n.has_value(), c.atteso.has_value()) << c.nome;
        if (n) {
            EXPECT_NEAR(*n, *c.atteso, 1e-9) << c.nome;
        }
    }
}

// The markup of a picked product is over its present cost; a cost of 0 is not known,
// and the new average cost stands for it.
TEST(crvAritmeticaFornitura, MarginiDelProdottoScelto) {
    const struct {
        const char* nome;
        double listino, costo;
        // Each case sets both results or neither. A list price of 0.85 over 0.4 gains 0.45, which
        // is 112.5 % of the cost and 52.94 % of the price.
        std::optional<double> nuovo, ricarico, margine;
    } casi[] = {
        {"over the present cost, not the new one", 20, 10, 11.0, 100.0, 50.0},
        {"stock 3 at 12.5, list price 18", 18, 12.5, 12.875, 44.0, 30.5555555556},
        {"no list price", 0, 10, 11.0, std::nullopt, std::nullopt},
        {"no list price, no cost", 0, 0, 0.4, std::nullopt, std::nullopt},
        {"no cost known: over the supply's price", 0.85, 0, 0.4, 112.5, 52.9411764706},
        {"no cost known and none reached", 20, 0, std::nullopt, std::nullopt, std::nullopt},
        {"no cost known, bought at no cost", 20, 0, 0.0, std::nullopt, std::nullopt},
    };
    for (const auto& c : casi) {
        auto m = crvAritmeticaFornitura::MarginiProdotto(c.listino, c.costo, c.nuovo);
        ASSERT_EQ(m.ricarico.has_value(), c.ricarico.has_value()) << c.nome;
        ASSERT_EQ(m.margine.has_value(), c.margine.has_value()) << c.nome;
        if (c.ricarico) {
            EXPECT_NEAR(*m.ricarico, *c.ricarico, 1e-9) << c.nome;
            EXPECT_NEAR(*m.margine, *c.margine, 1e-9) << c.nome;
        }
    }
}
// Rows of a product standing as the file holds them: a stored row of it with its stored
// quantity and price for each row of it, none removed, none added. Over stock held at a
// known cost they keep the product's present cost to its last digit; anything else
// works the cost out through the stock.
TEST(crvAritmeticaFornitura, RigheComeSalvateTengonoIlCostoPresente) {
    typedef std::tuple<wxString, wxString, wxString> K;
    const K vite("V", "Vite", ""), dado("D", "Dado", "");
    const crvApportoRiga viteSalvata{vite, 100, 0.02075}, dadoSalvato{dado, 2, 1};
    // Each pair is a row as it is now and the stored row it came from, empty for a row just added.
    typedef std::vector<std::pair<crvApportoRiga, std::optional<crvApportoRiga>>> Righe;
    const struct {
        const char* nome;
        Righe righe;
        // How many stored rows the product had. A removed row leaves no pair behind, so only this
        // count, 2 against one pair, gives it away.
        size_t salvate;
        bool come;
    } casi[] = {
        {"as stored", {{viteSalvata, viteSalvata}, {dadoSalvato, dadoSalvato}}, 1, true},
        {"another product changed", {{viteSalvata, viteSalvata}, {{dado, 3, 1}, dadoSalvato}}, 1,
         true},
        {"quantity changed", {{{vite, 90, 0.02075}, viteSalvata}}, 1, false},
        {"price changed", {{{vite, 100, 0.021}, viteSalvata}}, 1, false},
        {"a stored row removed", {{viteSalvata, viteSalvata}}, 2, false},
        {"a new row of it", {{viteSalvata, viteSalvata}, {viteSalvata, std::nullopt}}, 1, false},
        {"moved to it from another", {{viteSalvata, viteSalvata}, {viteSalvata, dadoSalvato}}, 1,
         false},
        {"moved away from it", {{dadoSalvato, viteSalvata}}, 1, false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(crvAritmeticaFornitura::ComeSalvate(vite, c.righe, c.salvate), c.come) << c.nome;

    // 400 at 0.020749999999999998, 100 of them this supply's at 0.02075.
    const double ora = 0.020749999999999998;
    const crvProdottoPrima prima = crvAritmeticaFornitura::Prima(400, ora, 100, 2.075);
    // With the rows as stored, the present cost comes back as it is, without a trip through
    // multiplication and division that could change its last digit.
    EXPECT_EQ(crvAritmeticaFornitura::CostoMedio(prima, 100, 2.075, ora, true), ora);
    EXPECT_EQ(crvAritmeticaFornitura::CostoMedio(prima, 100, 2.075, ora, false),
              crvAritmeticaFornitura::CostoMedio(prima, 100, 2.075));
    // No stock held before them, or none at a known cost: this supply's price.
    for (const crvProdottoPrima& nessuna : {crvAritmeticaFornitura::Prima(100, ora, 100, 2.075),
                                            crvAritmeticaFornitura::Prima(400, 0, 100, 2.075)})
        EXPECT_EQ(crvAritmeticaFornitura::CostoMedio(nessuna, 100, 2.075, ora, true),
                  crvAritmeticaFornitura::CostoMedio(nessuna, 100, 2.075));
}
} // namespace
