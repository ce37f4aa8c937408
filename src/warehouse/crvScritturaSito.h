#pragma once
#include "warehouse/crvPagineSito.h"
#include <wx/string.h>
#include <functional>
#include <vector>

class crvDatabase;

// Writes one site of the catalogue into a folder: index.php, categoria-1.php for the
// products without a category ("Nessuna categoria") and one page per category, each
// listing the category's products that are in the price list, by description.
// Existing pages are replaced, none is deleted. Pages are UTF-8 without a mark and
// with bare line feeds. A page replaces the old one only once it is whole on the disk;
// each page that cannot be written is reported through `avviso` with the reason in the
// user's words and skipped, its old version left as it was; a failed product query
// shows its database box and the page is written with the rows read before the
// failure. Temporary pages left behind by a writer that was killed are removed at the
// next writing.
class crvScritturaSito {
public:
    using Avviso = std::function<void(const wxString& testo)>;

    static const char* const SQL_PRODOTTI;

    crvScritturaSito(crvDatabase& db, const std::vector<crvCategoriaSito>& categorie,
                     Avviso avviso);

    // The number of pages written.
    int Scrivi(const wxString& cartella, crvPagineSito::Variante variante);

    // A name this class writes pages under (index.php, categoria<id>.php).
    static bool IsNomePagina(const wxString& nome);

    // Whether the folder holds a page under one of those names that does not begin
    // with the wholesale site's guard (today's or an earlier writing's), or that cannot
    // be read: a page anyone may read, such as the public site's.
    static bool ContienePaginePubbliche(const wxString& cartella);

    // The page's full path inside the folder; empty when the name would lead outside it.
    static wxString PercorsoPagina(const wxString& cartella, const wxString& nome);

private:
    bool ScriviPagina(const wxString& cartella, const wxString& nome,
                      const std::function<wxString()>& testo);
    std::vector<crvProdottoSito> Prodotti(const wxString& idCategoria);

    crvDatabase& m_db;
    const std::vector<crvCategoriaSito>& m_categorie;
    Avviso m_avviso;
};
