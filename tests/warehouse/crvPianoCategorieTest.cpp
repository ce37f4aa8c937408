#include "warehouse/crvPianoCategorie.h"
#include <gtest/gtest.h>

namespace {
// The slots of every page: "h<row>" for a heading, "<row>" for a product.
std::vector<std::vector<std::string>> Pagine(const crvPianoCategorie& piano) {
    std::vector<std::vector<std::string>> pagine;
    for (int p = 1; p <= piano.NumeroPagine(); ++p) {
        std::vector<std::string> voci;
        for (const auto& v : piano.Voci(p))
            voci.push_back((v.intestazione ? "h" : "") + std::to_string(v.riga));
        pagine.push_back(voci);
    }
    return pagine;
}
} // namespace

TEST(crvPianoCategorieTest, HeadingsOpenEachCategoryAndCountInThePages) {
    using Pagine_t = std::vector<std::vector<std::string>>;
    const struct {
        std::vector<wxString> categorie;
        bool perCategoria;
        int righePerPagina;
        Pagine_t attese;
    } casi[] = {
        {{}, true, 3, {}},
        {{"", "", "->A", "->A", "->B"}, true, 10, {{"0", "1", "h2", "2", "3", "h4", "4"}}},
        {{"", "", "->A", "->A", "->B"}, false, 10, {{"0", "1", "2", "3", "4"}}},
        // A first row with a category opens with its heading; a heading in the last
        // slot ends the page and its rows start the next without a second heading.
        {{"->A", "->A", "->B", "->B"}, true, 4, {{"h0", "0", "1", "h2"}, {"2", "3"}}},
        // A category seen again after another opens again.
        {{"->A", "->B", "->A"}, true, 3, {{"h0", "0", "h1"}, {"1", "h2", "2"}}},
        {{"x", "y", "z", "w"}, false, 2, {{"0", "1"}, {"2", "3"}}},
    };
    for (auto& c : casi) {
        crvPianoCategorie piano(c.categorie, c.perCategoria, c.righePerPagina);
        EXPECT_EQ(Pagine(piano), c.attese);
        EXPECT_TRUE(piano.Voci(0).empty());
        EXPECT_TRUE(piano.Voci(piano.NumeroPagine() + 1).empty());
    }
    // Sixty products in six categories need 66 slots: two pages of 65.
    std::vector<wxString> sessanta;
    for (int i = 0; i < 60; ++i)
        sessanta.push_back(wxString::Format("->C%d", i / 10));
    crvPianoCategorie piano(sessanta, true);
    ASSERT_EQ(piano.NumeroPagine(), 2);
    ASSERT_EQ(piano.Voci(2).size(), 1u);
    EXPECT_EQ(piano.Voci(2)[0].riga, 59);
}
