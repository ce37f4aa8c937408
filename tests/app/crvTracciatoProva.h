/*
 * Each line starts from a short prefix and is filled left to right by writing values at zero-based
 * offsets, with blanks left between the fields.
 */
#pragma once
#include <wx/string.h>

// Lines of the fixed-width customer file, built for the tests.
namespace crvProvaTracciato {
inline wxString Riempi(wxString riga, size_t da, const wxString& valore, size_t larghezza) {
    if (riga.length() < da + larghezza)
        riga.Pad(da + larghezza - riga.length());
    // A longer value is cut to larghezza, and min keeps the unsigned difference from wrapping.
    // With " 0", offset 10 and width 42, the line is first padded from 2 to 52 characters.
    riga.replace(da, larghezza,
                 valore.Left(larghezza) +
                     wxString(' ', larghezza - std::min(larghezza, valore.length())));
    return riga;
}
inline wxString Testata(const wxString& nome, const wxString& cf, const wxString& pi) {
    wxString r = " 0";
    r = Riempi(r, 10, nome, 42);
    r = Riempi(r, 84, cf, 27);
    return Riempi(r, 111, pi, 12);
}
inline wxString Indirizzo(const wxString& via, const wxString& cap, const wxString& citta,
                          const wxString& prov) {
    wxString r = "1";
    r = Riempi(r, 52, via, 31);
    r = Riempi(r, 83, cap, 5);
    r = Riempi(r, 89, citta, 26);
    return Riempi(r, 115, prov, 2);
}
} // namespace crvProvaTracciato
