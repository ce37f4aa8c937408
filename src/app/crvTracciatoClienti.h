#pragma once
#include <wx/string.h>
#include <string>
#include <vector>

// One customer of the import file.
struct crvClienteImportato {
    wxString ragioneSociale;
    wxString indirizzo;
    wxString citta;
    wxString cap;
    wxString prov;
    wxString cf;
    wxString pi;
};

// The fixed-width customer file: a header line (the digit 0 at position 1) with name,
// tax code and VAT number, then a line with the address. Fields keep their filler
// spaces; a line that ends early gives a shorter or an empty field.
class crvTracciatoClienti {
public:
    // Text of the file: by its byte-order mark (UTF-8, UTF-16, UTF-32), else UTF-8
    // when the bytes are valid UTF-8, else ISO-8859-1. False, with a message for the
    // user, when the bytes are not text.
    static bool Decodifica(const std::string& byte, wxString& testo, wxString& errore);
    // Lines split at CR LF, LF or CR.
    static std::vector<wxString> Righe(const wxString& testo);
    static std::vector<crvClienteImportato> Clienti(const std::vector<wxString>& righe);
    // All of the above. False, with a message for the user, when the file cannot be
    // imported; then `clienti` is empty.
    static bool Leggi(const std::string& byte, std::vector<crvClienteImportato>& clienti,
                      wxString& errore);

    // The characters from `inizio` on, at most `larghezza` of them.
    static wxString Campo(const wxString& riga, size_t inizio, size_t larghezza);
    static bool IsTestata(const wxString& riga);
};
