#pragma once
#include "warehouse/crvPagineSito.h"
#include <wx/arrstr.h>
#include <wx/treebase.h>
#include <functional>
#include <vector>

class crvDatabase;
class wxTreeCtrl;

// The product list's "Crea sito": the FTP step, then the public and the wholesale
// sites, each written into a folder the user picks (remembered under
// path_ultimo_sito_pubblico and path_ultimo_sito_ingrosso), then "Creazione sito
// terminata". A failure in one step never stops the next ones.
//
// Each chooser starts at the folder last chosen for its own site. The wholesale site,
// with the dealers' prices and the stock, never goes into the public site's folder
// (the one remembered for it, or any holding pages anyone may read): such a folder is
// refused with a box and the chooser is shown again.
class crvPubblicatoreSito {
public:
    static const char* const CHIAVE_PUBBLICO;
    static const char* const CHIAVE_INGROSSO;
    static const char* const RIFIUTO_INGROSSO;

    // The categories of a tree control in tree order, with the text of their items as
    // names and their depth under the root; `items` and `ids` run in parallel.
    static std::vector<crvCategoriaSito> CategorieDaAlbero(const wxTreeCtrl* albero,
                                                           const wxTreeItemId& radice,
                                                           const std::vector<wxTreeItemId>& items,
                                                           const wxArrayString& ids);

    static void Pubblica(crvDatabase& db, const std::vector<crvCategoriaSito>& categorie);

    // Whether two paths name one folder (through links and spellings alike).
    static bool StessaCartella(const wxString& a, const wxString& b);

private:
    // One site: its folder chooser, its key and its pages. A folder `rifiutata`
    // accepts is refused with the box `rifiuto` and the chooser comes again.
    static void ScriviSito(crvDatabase& db, const std::vector<crvCategoriaSito>& categorie,
                           crvPagineSito::Variante variante, const wxString& chiave,
                           const wxString& messaggio,
                           const std::function<bool(const wxString&)>& rifiutata = {},
                           const wxString& rifiuto = wxString());
};
