#pragma once
#include <wx/string.h>
#include <sqlite3.h>
#include <functional>
#include <map>
#include <string>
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
    // When given, runs untimed before every run of either side (to undo what a run
    // wrote, so each run starts from the same file).
    std::function<void(const wxString& file)> prepara = nullptr;
    // When given, a third side, timed as the other two: the least the work can cost on
    // a bare connection (a list's table counted and summed plainly, one screen read by
    // its index), against which the program's own statements are weighed too.
    std::function<void(const wxString& file)> vero = nullptr;
};

struct crvRegistraMisura {
    explicit crvRegistraMisura(crvMisura misura);
};

std::vector<crvMisura>& crvMisureRegistrate();

// Figures taken from several measurements of one file (the cost per row between a
// 50-row and a 500-row load, say), printed after the measurements of that file. It
// gets the medians of the measurements that ran, in seconds, by name, and prints
// what it can from them.
struct crvMediane {
    double programma = 0, nudo = 0, vero = 0; // vero: 0 without a true floor
};
using crvRiepilogo =
    std::function<void(const wxString& file, const std::map<std::string, crvMediane>& mediane)>;
struct crvRegistraRiepilogo {
    explicit crvRegistraRiepilogo(crvRiepilogo riepilogo);
};
std::vector<crvRiepilogo>& crvRiepiloghiRegistrati();

// Ends the run with a message: a measurement that cannot do its work has no figure.
[[noreturn]] void crvFallisciMisura(const wxString& messaggio);

// Set by --prova: a run that only shows that every measurement works, on small files
// (the test suite's). The measurements that write large files of their own write small
// ones instead.
bool& crvMisuraDiProva();

class crvDatabase;
// One open connection per file, kept for the whole run as the program keeps its one.
crvDatabase& crvConnessioneMisura(const wxString& file);
sqlite3* crvConnessioneNudaMisura(const wxString& file);
// A bare sqlite3 connection on a file, with the program's SQL functions registered as
// on every connection the program opens (its statements call them); nullptr when the
// file cannot be opened.
sqlite3* crvApriNudo(const wxString& file, int flags = SQLITE_OPEN_READWRITE);
