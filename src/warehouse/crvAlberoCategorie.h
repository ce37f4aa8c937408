#pragma once
#include <wx/string.h>
#include <vector>

class crvDatabase;

// One row of `categorie` as the tree needs it.
struct crvCategoria {
    wxString id;
    wxString idPadre; // "-1" at the top level
    wxString nome;
};

// A node of the category tree, in the order the tree shows them.
struct crvNodoCategoria {
    wxString id;
    wxString nome;
    int padre = -1; // index of the parent node, -1 under the top node "Categorie"
};

// The category tree built from the table in one read: depth first, each level in the
// order of the names. Only categories that lead up to the top level are shown, each
// once, so a damaged table (a category among its own ancestors) cannot loop.
class crvAlberoCategorie {
public:
    // `righe` in the order siblings must appear (by name).
    static std::vector<crvNodoCategoria> Ordina(const std::vector<crvCategoria>& righe);
    // Reads the whole table; false on a database error (nodi then holds nothing).
    static bool Leggi(crvDatabase& db, std::vector<crvNodoCategoria>& nodi);
    // "->" before the name of each category from the top-level one down to node `i`.
    static wxString Percorso(const std::vector<crvNodoCategoria>& nodi, int i);
};
