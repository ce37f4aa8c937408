/*
 * Publishes the shop's two web sites by running an FTP step, then a folder choice and page writing
 * for each site, with message boxes along the way. The steps share their state through the
 * application's configuration: each site's key is read to start its chooser and written once a
 * folder is accepted. The public site has to come first, because the test that guards the
 * wholesale folder reads the key the public step has just stored. A cancelled chooser skips only
 * its own site. The category list is built separately from the tree control and handed in by the
 * caller.
 */
#include "warehouse/crvPubblicatoreSito.h"
#include "app/crvApp.h"
#include "warehouse/crvImpostazioniFtp.h"
#include "warehouse/crvPassoFtp.h"
#include "warehouse/crvScritturaSito.h"
#include <wx/config.h>
#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>
#include <sys/stat.h>

const char* const crvPubblicatoreSito::CHIAVE_PUBBLICO = "path_ultimo_sito_pubblico";
const char* const crvPubblicatoreSito::CHIAVE_INGROSSO = "path_ultimo_sito_ingrosso";
const char* const crvPubblicatoreSito::RIFIUTO_INGROSSO =
    "La cartella scelta contiene il sito pubblico: scegliere un'altra cartella per il sito "
    "dei rivenditori.";

std::vector<crvCategoriaSito>
crvPubblicatoreSito::CategorieDaAlbero(const wxTreeCtrl* albero, const wxTreeItemId& radice,
                                       const std::vector<wxTreeItemId>& items,
                                       const wxArrayString& ids) {
    // Depth is found by climbing from each item to `radice`, so a direct child of the root has
    // level 0 and its own child level 1. The climb also ends where a parent is not valid, which
    // keeps it finite for an item outside that root.
    std::vector<crvCategoriaSito> categorie;
    if (!albero)
        return categorie;
    // Stops at the shorter of the two lists, so an item without an id is left out.
    for (size_t i = 0; i < items.size() && i < ids.size(); ++i) {
        if (!items[i].IsOk())
            continue;
        int livello = 0;
        for (wxTreeItemId su = albero->GetItemParent(items[i]); su.IsOk() && su != radice;
             su = albero->GetItemParent(su))
            ++livello;
        categorie.push_back({ids[i], albero->GetItemText(items[i]), livello});
    }
    return categorie;
}

void crvPubblicatoreSito::Pubblica(crvDatabase& db,
                                   const std::vector<crvCategoriaSito>& categorie) {
    wxConfigBase* config = wxGetApp().GetConfig();
    const crvPassoFtp::Risultato ftp = crvPassoFtp::Esegui(crvImpostazioniFtp::Leggi(config));
    // Shown before the stop below is decided, so that a run that ends here has already told the
    // user why.
    if (ftp.esito != crvPassoFtp::RIUSCITO)
        wxMessageBox(crvPassoFtp::Messaggio(ftp));
    if (crvPassoFtp::Interrompe(ftp.esito))
        return;
    ScriviSito(db, categorie, crvPagineSito::PUBBLICO, CHIAVE_PUBBLICO, "Directory sito pubblico");
    // Read after the public site's choice: the folder just written, or the one last
    // written when that chooser was cancelled.
    auto pubblica = [config](const wxString& cartella) {
        wxString sitoPubblico;
        if (config && config->Read(CHIAVE_PUBBLICO, &sitoPubblico) && !sitoPubblico.empty() &&
            StessaCartella(cartella, sitoPubblico))
            return true;
        return crvScritturaSito::ContienePaginePubbliche(cartella);
    };
    ScriviSito(db, categorie, crvPagineSito::INGROSSO, CHIAVE_INGROSSO, "Directory sito ingrosso",
               pubblica, RIFIUTO_INGROSSO);
    wxMessageBox("Creazione sito terminata");
}

bool crvPubblicatoreSito::StessaCartella(const wxString& a, const wxString& b) {
    struct stat sa, sb;
    // Device and inode together identify a folder, whatever links or spellings lead to it. This
    // needs both folders to exist; otherwise only the cleaned-up paths can be compared, and there
    // a link counts as a different folder.
    if (stat(a.fn_str(), &sa) == 0 && stat(b.fn_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    wxFileName na = wxFileName::DirName(a), nb = wxFileName::DirName(b);
    na.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    nb.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    return na.GetPath() == nb.GetPath();
}

void crvPubblicatoreSito::ScriviSito(crvDatabase& db,
                                     const std::vector<crvCategoriaSito>& categorie,
                                     crvPagineSito::Variante variante, const wxString& chiave,
                                     const wxString& messaggio,
                                     const std::function<bool(const wxString&)>& rifiutata,
                                     const wxString& rifiuto) {
    wxConfigBase* config = wxGetApp().GetConfig();
    // Only this site's own folder: the other site's would put both sets in one place.
    wxString inizio;
    if (config)
        config->Read(chiave, &inizio);
    wxString cartella;
    for (;;) {
        wxDirDialog scelta(nullptr, messaggio, inizio);
        if (scelta.ShowModal() != wxID_OK)
            return;
        cartella = scelta.GetPath();
        // An empty function accepts every folder, which is how the public site is written. A
        // refusal goes round the loop again, and only cancelling leaves without a folder.
        if (!rifiutata || !rifiutata(cartella))
            break;
        wxMessageBox(rifiuto, "Attenzione", wxOK | wxICON_WARNING);
    }
    // Stored only after the folder has passed the test, and before any page is written: the
    // wholesale step can then see the public folder even if writing its pages fails.
    if (config) {
        config->Write(chiave, cartella);
        config->Flush();
    }
    crvScritturaSito scrittura(db, categorie, [](const wxString& testo) { wxMessageBox(testo); });
    scrittura.Scrivi(cartella, variante);
}
