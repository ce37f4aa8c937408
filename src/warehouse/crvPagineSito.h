#pragma once
#include <wx/string.h>
#include <vector>

// A category of the catalogue, in the order of the product list's tree.
struct crvCategoriaSito {
    wxString id;
    wxString nome;
    int livello = 0; // 0 at the top level, 1 for its children...
};

// A product row of a category page, each value as the database gave it.
struct crvProdottoSito {
    wxString codice;
    wxString descrizione;
    wxString quantita;
    wxString prezzoRivenditori; // list price 1
    wxString prezzoPubblico;    // list price 2
};

// The texts of the catalogue's PHP pages. The public site shows the public price; the
// wholesale site also the stock and the dealers' price, and each of its pages first
// requires password_protect.php. Every value and name written into a page is escaped
// for where it lands, so nothing read from the database can open markup or PHP code
// on the web server.
class crvPagineSito {
public:
    enum Variante { PUBBLICO, INGROSSO };

    static wxString Indice(Variante variante, const std::vector<crvCategoriaSito>& categorie);
    static wxString Categoria(Variante variante, const std::vector<crvCategoriaSito>& categorie,
                              const wxString& nome, const std::vector<crvProdottoSito>& prodotti);

    // File name of a category's page, "categoria<id>.php"; any character of the id but
    // letters, digits, '-' and '_' becomes '_', so the name never leaves its folder.
    static wxString NomeFileCategoria(const wxString& id);
    static const char* const NOME_INDICE;
    // What every page of the wholesale site begins with: the password guard.
    static const char* const GUARDIA;
    // The guard the wholesale pages of earlier writings begin with (an include).
    static const char* const GUARDIA_PRECEDENTE;

    // HTML text: & < > written as entities.
    static wxString ProteggiTesto(const wxString& testo);
    // A double- or single-quoted HTML attribute value: also " and '.
    static wxString ProteggiAttributo(const wxString& testo);

private:
    static wxString Testa();
    static wxString Menu(const std::vector<crvCategoriaSito>& categorie);
};
