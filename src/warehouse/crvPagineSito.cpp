/*
 * Builds the catalogue's PHP pages as strings, without writing files. Indice and Categoria share
 * one frame: Testa opens the outer table and its left cell, Menu fills that cell with the category
 * links, and FINE_TABELLA closes everything. Categoria also closes the left cell itself and opens
 * a second one for the product table. The variant decides whether the guard comes first and which
 * columns appear.
 */
#include "warehouse/crvPagineSito.h"

const char* const crvPagineSito::NOME_INDICE = "index.php";
// require, not include: a missing guard stops the page instead of serving the dealer
// prices to anyone.
const char* const crvPagineSito::GUARDIA = "<?php require(\"password_protect.php\"); ?>";
const char* const crvPagineSito::GUARDIA_PRECEDENTE =
    "<?php include(\"password_protect.php\"); ?>";

namespace {
// The page's own address is echoed escaped: the raw PHP_SELF carries whatever path
// the visitor typed.
const char* const USCITA = "<a href=\"<?php echo htmlspecialchars($_SERVER['PHP_SELF'], "
                           "ENT_QUOTES, 'UTF-8') ?>?logout=1\">Log Out</a>";
// Closes the cell, row, table and body that Testa opens, so a change to the tags in one needs the
// same change in the other.
const char* const FINE_TABELLA = "</td>\n</tr>\n</table>\n</body>\n</html>\n";

// The order of the titles must match the order of the cells Categoria writes for each product:
// three columns for the public site, five for the wholesale one.
wxString Intestazioni(crvPagineSito::Variante variante) {
    auto colonna = [](const char* titolo) {
        return wxString("<td align=\"center\">\n<b>") + titolo + "</b>\n</td>\n";
    };
    wxString s = colonna("Codice") + colonna("Descrizione");
    if (variante == crvPagineSito::INGROSSO)
        s += colonna("Disponibilita'") + colonna("Prezzo rivenditori");
    return s + colonna("Prezzo pubblico");
}

wxString CellaTesto(const wxString& valore) {
    return "<td>\n" + crvPagineSito::ProteggiTesto(valore) + "\n</td>\n";
}
wxString CellaNumero(const wxString& valore) {
    return "<td align=\"right\">\n" + crvPagineSito::ProteggiTesto(valore) + "\n</td>\n";
}
} // namespace

wxString crvPagineSito::ProteggiTesto(const wxString& testo) {
    wxString r;
    r.reserve(testo.length());
    // A single pass over the source characters, so the ampersand of an entity just added is never
    // escaped again.
    for (wxUniChar c : testo) {
        if (c == '&')
            r += "&amp;";
        else if (c == '<')
            r += "&lt;";
        else if (c == '>')
            r += "&gt;";
        else
            r += c;
    }
    return r;
}

wxString crvPagineSito::ProteggiAttributo(const wxString& testo) {
    wxString r;
    r.reserve(testo.length());
    // The text escaping runs first and the quotes second; the other way round, the ampersands of
    // the quote entities would be escaped too.
    for (wxUniChar c : ProteggiTesto(testo)) {
        if (c == '"')
            r += "&quot;";
        else if (c == '\'')
            r += "&#39;";
        else
            r += c;
    }
    return r;
}

wxString crvPagineSito::NomeFileCategoria(const wxString& id) {
    wxString nome = "categoria";
    for (wxUniChar c : id) {
        const bool ammesso = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '-' || c == '_';
        // For example, the id "12" gives categoria12.php and "a/b" gives categoriaa_b.php.
        nome += ammesso ? c : wxUniChar('_');
    }
    return nome + ".php";
}

wxString crvPagineSito::Testa() {
    // The pages are written as UTF-8 and a server may send another charset by default:
    // the page says its own, early enough for a browser's first look.
    return "<html>\n<head>\n<meta charset=\"UTF-8\">\n</head>\n<body>\n<table width=\"100%\" border=\"0\">\n<tr>\n"
           "<td width=\"150\" valign=\"top\">\n<h4>Benvenuto sul sito<br> VARDO</h4>\n";
}

wxString crvPagineSito::Menu(const std::vector<crvCategoriaSito>& categorie) {
    wxString s = "<h4>Categorie</h4>\n";
    for (const crvCategoriaSito& c : categorie) {
        for (int i = 0; i < c.livello; ++i)
            s += "&nbsp;&nbsp;&nbsp;";
        // The link uses the same NomeFileCategoria that names the page's file, so whoever writes
        // the files must take the names from there too.
        s += "<a href=\"" + ProteggiAttributo(NomeFileCategoria(c.id)) + "\">" +
             ProteggiTesto(c.nome) + "</a><br>\n";
    }
    return s;
}

wxString crvPagineSito::Indice(Variante variante, const std::vector<crvCategoriaSito>& categorie) {
    wxString s;
    // The guard precedes all markup, so PHP runs it before any of the page is sent.
    if (variante == INGROSSO)
        s << GUARDIA << Testa() << USCITA;
    else
        s << Testa();
    return s + Menu(categorie) + FINE_TABELLA;
}

wxString crvPagineSito::Categoria(Variante variante, const std::vector<crvCategoriaSito>& categorie,
                                  const wxString& nome,
                                  const std::vector<crvProdottoSito>& prodotti) {
    wxString s;
    if (variante == INGROSSO)
        s << GUARDIA;
    s << Testa() << Menu(categorie);
    // Ends the menu's cell and starts the one on its right, where the product table is nested.
    s << "</td>\n<td valign=\"top\">\n<h2>" << ProteggiTesto(nome) << "</h2>\n"
      << "<table width=\"100%\" border=\"2\">\n<tr>\n"
      << Intestazioni(variante) << "</tr>\n";
    for (const crvProdottoSito& p : prodotti) {
        s << "<tr>\n" << CellaTesto(p.codice) << CellaTesto(p.descrizione);
        if (variante == INGROSSO)
            s << CellaNumero(p.quantita) << CellaNumero(p.prezzoRivenditori);
        s << CellaNumero(p.prezzoPubblico) << "</tr>\n";
    }
    return s + "</table>\n" + FINE_TABELLA;
}
