#pragma once
#include "warehouse/crvPagineSito.h"
#include <wx/arrstr.h>
#include <wx/treebase.h>
#include <vector>

class crvDatabase;
class wxTreeCtrl;

// The product list's "Crea sito": the FTP step, then the public and the wholesale
// sites, each written into a folder the user picks (remembered under
// path_ultimo_sito_pubblico and path_ultimo_sito_ingrosso), then "Creazione sito
// terminata". A failure in one step never stops the next ones.
class crvPubblicatoreSito {
public:
    // The categories of a tree control in tree order, with the text of their items as
    // names and their depth under the root; `items` and `ids` run in parallel.
    static std::vector<crvCategoriaSito> CategorieDaAlbero(const wxTreeCtrl* albero,
                                                           const wxTreeItemId& radice,
                                                           const std::vector<wxTreeItemId>& items,
                                                           const wxArrayString& ids);

    static void Pubblica(crvDatabase& db, const std::vector<crvCategoriaSito>& categorie);

private:
    // One site: its folder chooser, its key and its pages; `cartella` carries the
    // folder from one site to the next when a key is missing.
    static void ScriviSito(crvDatabase& db, const std::vector<crvCategoriaSito>& categorie,
                           crvPagineSito::Variante variante, const wxString& chiave,
                           const wxString& messaggio, wxString& cartella);
};
