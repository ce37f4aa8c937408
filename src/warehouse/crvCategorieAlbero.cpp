/*
 * Copies the ordered category nodes into a tree control and maps a tree item back to its category
 * id through two arrays filled in step.
 */
#include "warehouse/crvCategorieAlbero.h"

void crvCategorieAlbero::Riempi(wxTreeCtrl* albero, const wxTreeItemId& radice,
                                const std::vector<crvNodoCategoria>& nodi,
                                std::vector<wxTreeItemId>& items, wxArrayString& ids) {
    // Parents are looked up here, not in items, which may already hold entries and so be offset
    // from the node indexes.
    std::vector<wxTreeItemId> creati(nodi.size());
    for (size_t i = 0; i < nodi.size(); ++i) {
        // Works because a parent's index is lower than its child's.
        const wxTreeItemId& padre = nodi[i].padre < 0 ? radice : creati[nodi[i].padre];
        creati[i] = albero->AppendItem(padre, nodi[i].nome);
        items.push_back(creati[i]);
        ids.Add(nodi[i].id);
    }
}

wxString crvCategorieAlbero::IdDi(const std::vector<wxTreeItemId>& items, const wxArrayString& ids,
                                  const wxTreeItemId& item) {
    wxString id;
    if (!item.IsOk())
        return id;
    for (size_t i = 0; i < items.size() && i < ids.size(); ++i)
        if (items[i] == item)
            id = ids[i];
    return id;
}
