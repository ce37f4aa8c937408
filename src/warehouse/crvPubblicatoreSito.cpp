#include "warehouse/crvPubblicatoreSito.h"
#include "app/crvApp.h"
#include "warehouse/crvImpostazioniFtp.h"
#include "warehouse/crvPassoFtp.h"
#include "warehouse/crvScritturaSito.h"
#include <wx/config.h>
#include <wx/dirdlg.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>

std::vector<crvCategoriaSito>
crvPubblicatoreSito::CategorieDaAlbero(const wxTreeCtrl* albero, const wxTreeItemId& radice,
                                       const std::vector<wxTreeItemId>& items,
                                       const wxArrayString& ids) {
    std::vector<crvCategoriaSito> categorie;
    if (!albero)
        return categorie;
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
    if (ftp.esito != crvPassoFtp::RIUSCITO)
        wxMessageBox(crvPassoFtp::Messaggio(ftp));
    wxString cartella;
    ScriviSito(db, categorie, crvPagineSito::PUBBLICO, "path_ultimo_sito_pubblico",
               "Directory sito pubblico", cartella);
    ScriviSito(db, categorie, crvPagineSito::INGROSSO, "path_ultimo_sito_ingrosso",
               "Directory sito ingrosso", cartella);
    wxMessageBox("Creazione sito terminata");
}

void crvPubblicatoreSito::ScriviSito(crvDatabase& db,
                                     const std::vector<crvCategoriaSito>& categorie,
                                     crvPagineSito::Variante variante, const wxString& chiave,
                                     const wxString& messaggio, wxString& cartella) {
    wxConfigBase* config = wxGetApp().GetConfig();
    if (config)
        config->Read(chiave, &cartella);
    wxDirDialog scelta(nullptr, messaggio, cartella);
    if (scelta.ShowModal() != wxID_OK)
        return;
    cartella = scelta.GetPath();
    if (config) {
        config->Write(chiave, cartella);
        config->Flush();
    }
    crvScritturaSito scrittura(db, categorie, [](const wxString& testo) { wxMessageBox(testo); });
    scrittura.Scrivi(cartella, variante);
}
