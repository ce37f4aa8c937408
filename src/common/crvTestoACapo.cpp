#include "common/crvTestoACapo.h"

wxArrayString crvTestoACapo::Dividi(const wxString& testo, int larghezza,
                                    const crvMisuratoreTesto& misuratore) {
    auto misura = [&](const wxString& s) { return s.empty() ? 0 : misuratore.Larghezza(s); };
    wxArrayString righe;
    const int spazio = misura(" ");
    wxString riga, parola;
    const wxString daDividere = testo + " ";
    for (wxString::const_iterator it = daDividere.begin(); it != daDividere.end(); ++it) {
        const wxUniChar c = *it;
        if (c != ' ') {
            parola += c;
            continue;
        }
        if (parola.empty()) {
            // A further blank: kept while it fits.
            if (misura(riga) + spazio <= larghezza)
                riga += ' ';
            continue;
        }
        const int larghezzaParola = misura(parola);
        // A line whose blank did not fit takes no further word.
        const bool rigaAperta = riga.empty() || riga.Last() == ' ';
        if (rigaAperta && misura(riga) + larghezzaParola <= larghezza) {
            riga += parola;
        } else if (larghezzaParola <= larghezza) {
            righe.Add(riga);
            riga = parola;
        } else {
            // The word alone does not fit: cut it where the width runs out.
            if (!riga.empty())
                righe.Add(riga);
            riga.clear();
            for (wxString::const_iterator ci = parola.begin(); ci != parola.end(); ++ci) {
                if (!riga.empty() && misura(riga + *ci) > larghezza) {
                    righe.Add(riga);
                    riga = *ci;
                } else {
                    riga += *ci;
                }
            }
        }
        parola.clear();
        // The blank that ended the word stays on the line while it fits, so the next
        // word never runs into this one.
        if (misura(riga) + spazio <= larghezza)
            riga += ' ';
    }
    righe.Add(riga);
    return righe;
}
