#include "warehouse/crvDescrizioneEtichetta.h"
#include "common/crvDisegnoStampa.h"
#include "common/crvMisuratoreDC.h"
#include "common/crvTestoACapo.h"
#include <wx/dc.h>
#include <algorithm>

wxArrayString crvDescrizioneEtichetta::Righe(wxDC& dc, const wxString& testo, int larghezza,
                                             size_t massimo) {
    massimo = std::max<size_t>(1, massimo);
    const wxFont prima = dc.GetFont();
    wxArrayString righe;
    // Smaller by steps: a word's place on the lines changes by whole words, so the
    // largest size that holds the text is found without measuring every fraction.
    for (double fattore = 1;;
         fattore = std::max(crvDisegnoStampa::RIDUZIONE_MINIMA, fattore - 0.05)) {
        wxFont ridotto = prima;
        ridotto.SetFractionalPointSize(prima.GetFractionalPointSize() * fattore);
        dc.SetFont(ridotto);
        righe = crvTestoACapo::Dividi(testo, larghezza, crvMisuratoreDC(dc));
        if (righe.size() <= massimo || fattore <= crvDisegnoStampa::RIDUZIONE_MINIMA)
            break;
    }
    crvDisegnoStampa::Tronca(dc, righe, massimo, larghezza);
    return righe;
}
