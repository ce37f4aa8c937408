#include "common/crvTestoACapo.h"

namespace {
// The greedy wrap. With somma, a line's width is the sum of its words and blanks, each
// measured once (the measurer may keep them), not the line measured anew as it grows.
wxArrayString Spezza(const wxString& testo, int larghezza, const crvMisuratoreTesto& misuratore,
                     bool somma) {
    auto misura = [&](const wxString& s) { return s.empty() ? 0 : misuratore.Larghezza(s); };
    wxArrayString righe;
    const int spazio = misura(" ");
    wxString riga, parola;
    int sommata = 0; // the line's width as the sum of its pieces
    auto larghezzaRiga = [&] { return somma ? sommata : misura(riga); };
    const wxString daDividere = testo + " ";
    for (wxString::const_iterator it = daDividere.begin(); it != daDividere.end(); ++it) {
        const wxUniChar c = *it;
        if (c != ' ') {
            parola += c;
            continue;
        }
        if (parola.empty()) {
            // A further blank: kept while it fits.
            if (larghezzaRiga() + spazio <= larghezza) {
                riga += ' ';
                sommata += spazio;
            }
            continue;
        }
        const int larghezzaParola = misura(parola);
        // A line whose blank did not fit takes no further word.
        const bool rigaAperta = riga.empty() || riga.Last() == ' ';
        if (rigaAperta && larghezzaRiga() + larghezzaParola <= larghezza) {
            riga += parola;
            sommata += larghezzaParola;
        } else if (larghezzaParola <= larghezza) {
            righe.Add(riga);
            riga = parola;
            sommata = larghezzaParola;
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
            sommata = misura(riga);
        }
        parola.clear();
        // The blank that ended the word stays on the line while it fits, so the next
        // word never runs into this one.
        if (larghezzaRiga() + spazio <= larghezza) {
            riga += ' ';
            sommata += spazio;
        }
    }
    righe.Add(riga);
    return righe;
}
} // namespace

wxArrayString crvTestoACapo::Dividi(const wxString& testo, int larghezza,
                                    const crvMisuratoreTesto& misuratore) {
    // Wrapped by the sums of the words first: each line is then measured whole once,
    // and where a line came out wider than the sums said (a font whose words do not
    // add up), the text is wrapped again measuring every line as it grows.
    // A line whose sum leaves a unit a word to spare cannot come out wider (a word's
    // width is off by less than a unit): only fuller lines are measured.
    const wxArrayString righe = Spezza(testo, larghezza, misuratore, true);
    const int spazio = misuratore.Larghezza(" ");
    for (const wxString& r : righe) {
        int somma = 0, parole = 0;
        wxString parola;
        for (wxUniChar c : r + " ")
            if (c != ' ') {
                parola += c;
            } else {
                somma += spazio;
                if (!parola.empty()) {
                    somma += misuratore.Larghezza(parola);
                    ++parole;
                }
                parola.clear();
            }
        somma -= spazio; // the blank added after the line
        if (!r.empty() && somma + parole + 1 > larghezza && misuratore.Larghezza(r) > larghezza)
            return Spezza(testo, larghezza, misuratore, false);
    }
    return righe;
}
