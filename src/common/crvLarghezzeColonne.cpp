#include "common/crvLarghezzeColonne.h"
#include "app/crvApp.h"
#include <wx/grid.h>

wxString crvLarghezzeColonne::Chiave(const wxString& griglia, int colonna) {
    return "dimensioni_colonne/" + griglia + "/" + wxString::Format("%d", colonna);
}

void crvLarghezzeColonne::Leggi(wxGrid* griglia, const wxString& chiave) {
    wxConfigBase* config = wxGetApp().GetConfig();
    for (int i = 0; i < griglia->GetNumberCols(); ++i) {
        long larghezza = 100;
        if (config)
            larghezza = config->ReadLong(Chiave(chiave, i), 100);
        griglia->SetColSize(i, static_cast<int>(larghezza));
    }
}

void crvLarghezzeColonne::Salva(wxGrid* griglia, const wxString& chiave) {
    wxConfigBase* config = wxGetApp().GetConfig();
    if (!config)
        return;
    for (int i = 0; i < griglia->GetNumberCols(); ++i)
        config->Write(Chiave(chiave, i), static_cast<long>(griglia->GetColSize(i)));
}
