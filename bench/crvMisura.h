#pragma once
#include <wx/string.h>
#include <functional>
#include <vector>

// One measurement of corvane_bench: the program's way of doing something and the
// same statements on a bare sqlite3 connection, each run on the file given. Both
// return normally after one complete run; the runner times them. To add one, write
// misure/crvMisura<Name>.cpp with
//
//     static crvRegistraMisura registra({"name", "what it measures",
//                                        [](const wxString& file) { ...program... },
//                                        [](const wxString& file) { ...bare sqlite3... }});
struct crvMisura {
    const char* nome;
    const char* descrizione;
    std::function<void(const wxString& file)> programma;
    std::function<void(const wxString& file)> nudo;
};

struct crvRegistraMisura {
    explicit crvRegistraMisura(crvMisura misura);
};

std::vector<crvMisura>& crvMisureRegistrate();

// Ends the run with a message: a measurement that cannot do its work has no figure.
[[noreturn]] void crvFallisciMisura(const wxString& messaggio);
