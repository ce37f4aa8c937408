/*
 * Keeps the widths of grid columns in the application's configuration, one key for each grid and
 * column index. Applica and Salva go through the same columns, one by Leggi and the other by
 * Scrivi; without a configuration, reading gives the default width and writing does nothing.
 */
#include "common/crvLarghezzeColonne.h"
#include "app/crvApp.h"
#include <wx/config.h>
#include <wx/grid.h>
#include <algorithm>

wxString crvLarghezzeColonne::Chiave(const wxString& griglia, int colonna) {
    return wxString::Format("dimensioni_colonne/%s/%d", griglia, colonna);
}

int crvLarghezzeColonne::Leggi(const wxString& griglia, int colonna) {
    long larghezza = PREDEFINITA;
    if (wxConfigBase* config = wxGetApp().GetConfig())
        config->Read(Chiave(griglia, colonna), &larghezza, PREDEFINITA);
    return int(larghezza);
}

void crvLarghezzeColonne::Scrivi(const wxString& griglia, int colonna, int larghezza) {
    if (wxConfigBase* config = wxGetApp().GetConfig())
        config->Write(Chiave(griglia, colonna), long(larghezza));
}

namespace {
// Not more columns than the grid has: 8 asked of a grid of 5 gives 5, and a negative number gives
// all 5.
int Colonne(const wxGrid& griglia, int colonne) {
    return colonne < 0 ? griglia.GetNumberCols() : std::min(colonne, griglia.GetNumberCols());
}
} // namespace

void crvLarghezzeColonne::Applica(wxGrid& griglia, const wxString& chiave, int colonne) {
    for (int c = 0; c < Colonne(griglia, colonne); ++c)
        griglia.SetColSize(c, Leggi(chiave, c));
}

void crvLarghezzeColonne::Salva(const wxGrid& griglia, const wxString& chiave, int colonne) {
    for (int c = 0; c < Colonne(griglia, colonne); ++c)
        Scrivi(chiave, c, griglia.GetColSize(c));
    if (wxConfigBase* config = wxGetApp().GetConfig())
        config->Flush();
}
