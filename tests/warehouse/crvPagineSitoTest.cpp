/*
 * Checks the PHP pages generated for two variants of a site, a public one and a wholesale one. The
 * first tests compare pages in memory with text put together from the shared pieces TESTA, MENU,
 * CODA and INCLUDE, so a change in the common layout has to be made in those constants. The later
 * tests write pages into the test's folder and run them with the php command, which must be
 * installed, to see what a visitor would receive with and without the password guard.
 */
#include "warehouse/crvPagineSito.h"
#include "support/crvTestAmbiente.h"
#include "warehouse/crvProcessoProva.h"
#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>

namespace {
using S = crvPagineSito;

// The last field is the depth in the tree. The menu keeps the given order and indents by three
// &nbsp; for each level, so Toscani, at depth 2, gets six in MENU. The links are made from the
// ids, not from the names.
const std::vector<crvCategoriaSito> CATEGORIE = {
    {"4", "Birre", 0}, {"1", "Vini", 0}, {"2", "Rossi", 1}, {"3", "Toscani", 2}};

const char* const TESTA = "<html>\n<head>\n<meta charset=\"UTF-8\">\n</head>\n"
                          "<body>\n<table width=\"100%\" border=\"0\">\n<tr>\n"
                          "<td width=\"150\" valign=\"top\">\n"
                          "<h4>Benvenuto sul sito<br> VARDO</h4>\n";
const char* const MENU =
    "<h4>Categorie</h4>\n"
    "<a href=\"categoria4.php\">Birre</a><br>\n"
    "<a href=\"categoria1.php\">Vini</a><br>\n"
    "&nbsp;&nbsp;&nbsp;<a href=\"categoria2.php\">Rossi</a><br>\n"
    "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<a href=\"categoria3.php\">Toscani</a>"
    "<br>\n";
const char* const CODA = "</td>\n</tr>\n</table>\n</body>\n</html>\n";
// The wholesale pages begin with this text, so the guard runs before any of the page is sent.
// PHP's require ends the script when the file is missing, where include would only warn and go on.
const char* const INCLUDE = "<?php require(\"password_protect.php\"); ?>";
} // namespace

TEST(crvPagineSito, IndexPagesOfBothSites) {
    EXPECT_EQ(S::Indice(S::PUBBLICO, CATEGORIE), wxString(TESTA) + MENU + CODA);
    // The include runs straight into the page, the log-out link into the menu.
    EXPECT_EQ(S::Indice(S::INGROSSO, CATEGORIE),
              wxString(INCLUDE) + TESTA +
                  "<a href=\"<?php echo htmlspecialchars($_SERVER['PHP_SELF'], ENT_QUOTES, "
                  "'UTF-8') ?>?logout=1\">Log Out</a>" +
                  MENU + CODA);
    // No categories: the menu is its heading alone.
    EXPECT_EQ(S::Indice(S::PUBBLICO, {}), wxString(TESTA) + "<h4>Categorie</h4>\n" + CODA);
}

TEST(crvPagineSito, CategoryPagesListTheirProducts) {
    // After code and description come the availability, the dealer price and the public price. The
    // public page shows only the last: Chianti appears there with 10.0, while 6.0 and 7.5 stay
    // out.
    const std::vector<crvProdottoSito> prodotti = {{"CH", "Chianti", "6.0", "7.5", "10.0"},
                                                   {"BR", "Brunello", "", "20", "31.25"}};
    const wxString corpo = "</td>\n<td valign=\"top\">\n<h2>Toscani</h2>\n"
                           "<table width=\"100%\" border=\"2\">\n<tr>\n";
    const wxString pubblico =
        wxString(TESTA) + MENU + corpo +
        "<td align=\"center\">\n<b>Codice</b>\n</td>\n"
        "<td align=\"center\">\n<b>Descrizione</b>\n</td>\n"
        "<td align=\"center\">\n<b>Prezzo pubblico</b>\n</td>\n"
        "</tr>\n"
        "<tr>\n<td>\nCH\n</td>\n<td>\nChianti\n</td>\n<td align=\"right\">\n10.0\n</td>\n</tr>\n"
        "<tr>\n<td>\nBR\n</td>\n<td>\nBrunello\n</td>\n<td align=\"right\">\n31.25\n</td>\n"
        "</tr>\n"
        "</table>\n" +
        CODA;
    // The whole page is compared, so a dealer price or an availability that slipped into the
    // public variant would fail here.
    EXPECT_EQ(S::Categoria(S::PUBBLICO, CATEGORIE, "Toscani", prodotti), pubblico);

    const wxString ingrosso = S::Categoria(S::INGROSSO, CATEGORIE, "Toscani", prodotti);
    // The include, but no log-out link.
    EXPECT_TRUE(ingrosso.StartsWith(wxString(INCLUDE) + TESTA + MENU + corpo));
    EXPECT_FALSE(ingrosso.Contains("Log Out"));
    EXPECT_TRUE(ingrosso.Contains("<td align=\"center\">\n<b>Descrizione</b>\n</td>\n"
                                  "<td align=\"center\">\n<b>Disponibilita'</b>\n</td>\n"
                                  "<td align=\"center\">\n<b>Prezzo rivenditori</b>\n</td>\n"
                                  "<td align=\"center\">\n<b>Prezzo pubblico</b>\n</td>\n</tr>\n"));
    // Brunello has no availability, yet its cell is still written, with an empty line inside.
    // Without it the two prices would move one column to the left, under the wrong headings.
    EXPECT_TRUE(ingrosso.Contains("<tr>\n<td>\nBR\n</td>\n<td>\nBrunello\n</td>\n"
                                  "<td align=\"right\">\n\n</td>\n"
                                  "<td align=\"right\">\n20\n</td>\n"
                                  "<td align=\"right\">\n31.25\n</td>\n</tr>\n"));
    EXPECT_TRUE(ingrosso.EndsWith(wxString("</tr>\n</table>\n") + CODA));

    // A category without products keeps its heading row.
    EXPECT_TRUE(S::Categoria(S::PUBBLICO, {}, "Vuota", {})
                    .EndsWith("<b>Prezzo pubblico</b>\n</td>\n</tr>\n</table>\n" + wxString(CODA)));
}

TEST(crvPagineSito, NamesAndValuesCannotOpenMarkupOrCode) {
    const std::vector<crvCategoriaSito> categorie = {{"7", "Vini & <b>liquori</b>", 0}};
    // The code tries to open a PHP block and the description a script element. As the page is run
    // by PHP, an unescaped code would be executed on the server and not merely shown.
    const std::vector<crvProdottoSito> prodotti = {{"<?php system('rm -rf /'); ?>",
                                                    "Dado \"M8\" <script>alert(1)</script>", "1",
                                                    "2", "3 & 4"}};
    const wxString pagina = S::Categoria(S::INGROSSO, categorie, "Vini & <b>liquori</b>", prodotti);
    EXPECT_TRUE(pagina.Contains(">Vini &amp; &lt;b&gt;liquori&lt;/b&gt;</a>"));
    EXPECT_TRUE(pagina.Contains("<h2>Vini &amp; &lt;b&gt;liquori&lt;/b&gt;</h2>"));
    EXPECT_TRUE(pagina.Contains("<td>\n&lt;?php system('rm -rf /'); ?&gt;\n</td>"));
    // In element text only <, > and & are escaped; the double quotes around M8 stay as they are.
    EXPECT_TRUE(pagina.Contains("Dado \"M8\" &lt;script&gt;alert(1)&lt;/script&gt;"));
    EXPECT_TRUE(pagina.Contains("\n3 &amp; 4\n"));
    // The only PHP is the program's own.
    EXPECT_EQ(pagina.Find("<?php"), 0);
    // Replace changes the string in place and returns the number of replacements, so it works on a
    // copy. Together with the check above, the count of 1 proves that the only opening tag is the
    // guard at the very start.
    wxString copia = pagina;
    EXPECT_EQ(copia.Replace("<?php", ""), 1u);

    // Inside an attribute both kinds of quotes are escaped too, since either could end the value.
    // ProteggiTesto, below, leaves quotes and accented letters unchanged.
    EXPECT_EQ(S::ProteggiAttributo("a\"b'c<&>"), "a&quot;b&#39;c&lt;&amp;&gt;");
    EXPECT_EQ(S::ProteggiTesto(wxString::FromUTF8("Qualit\xc3\xa0 \"s\"")),
              wxString::FromUTF8("Qualit\xc3\xa0 \"s\""));
}

TEST(crvPagineSito, PageNamesStayPlainFileNames) {
    // The minus sign is kept, so the id -1 does not share a page with the id 1.
    EXPECT_EQ(S::NomeFileCategoria("-1"), "categoria-1.php");
    EXPECT_EQ(S::NomeFileCategoria("12"), "categoria12.php");
    // Each dot and slash becomes one underscore: the six characters of "../../" give six of them,
    // and the name can no longer lead out of the folder.
    EXPECT_EQ(S::NomeFileCategoria("../../etc/x"), "categoria______etc_x.php");
    EXPECT_EQ(S::NomeFileCategoria("a\\b c\"d"), "categoriaa_b_c_d.php");
    // The menu links to the same name.
    EXPECT_TRUE(
        S::Indice(S::PUBBLICO, {{"../x", "X", 0}}).Contains("<a href=\"categoria___x.php\">X</a>"));
}

namespace {
class crvPagineSitoPhp : public crvTestAmbiente {
protected:
    // The file is closed when f goes out of scope, so PHP finds the complete page. Binary mode
    // keeps the line ends as given, and an existing file is overwritten. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void Scrivi(const wxString& nome, const wxString& testo) {
        wxFFile f(Percorso(nome), "wb");
        ASSERT_TRUE(f.IsOpened());
        ASSERT_TRUE(f.Write(testo, wxConvUTF8));
    }
    // PHP's command line on a page of the test's folder: exit code and everything printed.
    int Php(const std::vector<std::string>& opzioni, const wxString& pagina, std::string& uscita) {
        // The -n option ignores any php.ini, so the settings of the machine do not change the
        // result. With display_errors on, the messages go to the output, where the tests look for
        // them.
        std::vector<std::string> argv = {"php", "-n", "-d", "display_errors=1"};
        // The options must come before the page, because PHP hands whatever follows the script's
        // name to the script itself.
        argv.insert(argv.end(), opzioni.begin(), opzioni.end());
        argv.push_back(std::string(Percorso(pagina).utf8_str()));
        return crvProcessoProva::Esegui(argv, &uscita, {}, {}, std::string(Cartella().utf8_str()));
    }
};
} // namespace

TEST_F(crvPagineSitoPhp, ADealerPageWithoutItsGuardShowsNoPrice) {
    const std::vector<crvProdottoSito> prodotti = {{"CH", "Chianti", "6.0", "4321.09", "9876.54"}};
    Scrivi("categoria3.php", S::Categoria(S::INGROSSO, CATEGORIE, "Toscani", prodotti));
    Scrivi("index.php", S::Indice(S::INGROSSO, CATEGORIE));
    std::string uscita;
    for (const char* pagina : {"categoria3.php", "index.php"}) {
        // The -l option only parses the page and does not run it, so it succeeds although the
        // guard file is not in the folder yet.
        EXPECT_EQ(Php({"-l"}, pagina, uscita), 0) << uscita;
        EXPECT_NE(uscita.find("No syntax errors detected"), std::string::npos) << uscita;
    }

    // No password_protect.php: PHP stops at the guard, before a byte of the page.
    EXPECT_NE(Php({}, "categoria3.php", uscita), 0);
    // The message names the missing file, which shows that PHP stopped at the guard and not at
    // some other error.
    EXPECT_NE(uscita.find("password_protect.php"), std::string::npos) << uscita;
    for (const char* segreto : {"4321.09", "9876.54", "Chianti", "Prezzo rivenditori", "<html>"})
        EXPECT_EQ(uscita.find(segreto), std::string::npos) << segreto << "\n" << uscita;
    EXPECT_NE(Php({}, "index.php", uscita), 0);
    EXPECT_EQ(uscita.find("Log Out"), std::string::npos) << uscita;

    // A guard that turns the visitor away, and one that lets them in.
    Scrivi("password_protect.php", "<?php echo 'Accesso riservato'; exit; ?>");
    // exit without a status ends PHP with code 0, so the code alone cannot tell a refusal from a
    // full page. The exact comparison of the output below does.
    EXPECT_EQ(Php({}, "categoria3.php", uscita), 0);
    EXPECT_EQ(uscita, "Accesso riservato");
    Scrivi("password_protect.php", "<?php ?>");
    EXPECT_EQ(Php({}, "categoria3.php", uscita), 0);
    // The same page does contain the price once the guard lets it through. This gives the earlier
    // checks their meaning: the price was missing because of the guard, not because the page never
    // had it.
    EXPECT_NE(uscita.find("<td align=\"right\">\n4321.09\n</td>"), std::string::npos) << uscita;
}

// A browser takes the charset a page names within its first 1024 bytes; without it a
// server's default turns "Caffè" into "CaffÃ¨".
TEST_F(crvPagineSitoPhp, PagesSayTheyAreUtf8BeforeAnyAccentedText) {
    const wxString caffe = wxString::FromUTF8("Caff\xc3\xa8");
    const wxString sezione = wxString::FromUTF8("Cavo 2,5 mm\xc2\xb2");
    const std::vector<crvCategoriaSito> categorie = {{"1", caffe, 0}};
    const std::vector<crvProdottoSito> prodotti = {{"CV", sezione, "3.0", "1.20", "1.46"}};
    // Needed by the wholesale pages alone, which would otherwise stop at their first line. It
    // prints nothing, so both variants can be held to the same checks on the output.
    Scrivi("password_protect.php", "<?php ?>");
    for (S::Variante v : {S::PUBBLICO, S::INGROSSO}) {
        SCOPED_TRACE(v == S::PUBBLICO ? "pubblico" : "ingrosso");
        Scrivi("index.php", S::Indice(v, categorie));
        Scrivi("categoria1.php", S::Categoria(v, categorie, caffe, prodotti));
        for (const char* pagina : {"index.php", "categoria1.php"}) {
            std::string uscita;
            ASSERT_EQ(Php({}, pagina, uscita), 0) << uscita;
            const size_t dichiarazione = uscita.find("<meta charset=\"UTF-8\">");
            ASSERT_NE(dichiarazione, std::string::npos) << uscita;
            EXPECT_LT(dichiarazione, 1024u);
            // It stands in the head, before any text of the page.
            EXPECT_EQ(uscita.rfind("<html>\n<head>\n", dichiarazione), 0u) << uscita;
            // In UTF-8 each byte of a non-ASCII character is 0x80 or more; è, for example, is C3
            // A8. The cast matters because a plain char may be signed, and such bytes would then
            // be negative and pass the test.
            for (size_t i = 0; i < dichiarazione; ++i)
                EXPECT_LT(static_cast<unsigned char>(uscita[i]), 0x80) << i;
            EXPECT_NE(uscita.find("Caff\xc3\xa8"), std::string::npos) << uscita;
            // The index lists categories only, so the product's description can be looked for just
            // in the category page.
            if (std::string(pagina) == "categoria1.php") {
                EXPECT_NE(uscita.find("mm\xc2\xb2"), std::string::npos) << uscita;
            }
        }
    }
}
