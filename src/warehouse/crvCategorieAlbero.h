#pragma once
#include "warehouse/crvAlberoCategorie.h"
#include <wx/arrstr.h>
#include <wx/treectrl.h>
#include <vector>

// The category tree as a tree control shows it. Each panel with a category tree keeps
// two parallel arrays: the tree item of every category node and its `categorie.id`.
class crvCategorieAlbero {
public:
    // Appends the nodes (in their order) under `radice` and records them in the arrays.
    static void Riempi(wxTreeCtrl* albero, const wxTreeItemId& radice,
                       const std::vector<crvNodoCategoria>& nodi, std::vector<wxTreeItemId>& items,
                       wxArrayString& ids);
    // Id of the node `item`; the last match wins. Empty when the item is no category
    // node (the top node "Categorie", or nothing selected).
    static wxString IdDi(const std::vector<wxTreeItemId>& items, const wxArrayString& ids,
                         const wxTreeItemId& item);
};
