/*
 * Fits a description to its label, shrinking the font first and cutting lines only as a last
 * resort.
 */
#include "warehouse/crvDescrizioneEtichetta.h"
#include "common/crvDisegnoStampa.h"
#include <wx/dc.h>
#include <algorithm>

wxArrayString crvDescrizioneEtichetta::Righe(wxDC& dc, const wxString& testo, int larghezza,
                                             size_t massimo) {
    // A limit of 0 counts as 1, so one line can always be kept.
    massimo = std::max<size_t>(1, massimo);
    const wxFont prima = dc.GetFont();
    wxArrayString righe = crvDisegnoStampa::RigheRidotte(
        dc, prima, testo, larghezza, [&](const wxArrayString& r) { return r.size() <= massimo; });
    crvDisegnoStampa::Tronca(dc, righe, massimo, larghezza);
    return righe;
}
