/*
 * Runs registered functions in a second copy of the test program. Static objects fill a table of
 * names; Avvia starts the program again with a mark, a name and the arguments. The new process has
 * filled the same table by the time EseguiSeChiesto looks the name up, runs the function and exits
 * with its result.
 */
#include "support/crvLavoroFiglio.h"
#include "app/crvLinguaItaliana.h"
#include "db/crvSegnalatoreErrori.h"
#include <wx/init.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
const char SEGNO[] = "--crv-lavoro";

std::map<std::string, crvLavoroFiglio::Funzione>& Lavori() {
    // Built on first use, so a static object in another source file can register whatever the
    // initialization order.
    static std::map<std::string, crvLavoroFiglio::Funzione> lavori;
    return lavori;
}
} // namespace

crvLavoroFiglio::crvLavoroFiglio(const char* nome, Funzione funzione) {
    if (!Lavori().emplace(nome, funzione).second) {
        std::fprintf(stderr, "two works in other processes named %s\n", nome);
        std::abort();
    }
}

pid_t crvLavoroFiglio::Avvia(const std::string& nome, const std::vector<std::string>& argomenti) {
    // Both processes run the same program, so an unknown name is caught here before anything is
    // spawned.
    if (!Lavori().count(nome))
        return -1;
    std::vector<std::string> testi = {"/proc/self/exe", SEGNO, nome};
    testi.insert(testi.end(), argomenti.begin(), argomenti.end());
    // These pointers lead into the strings of `testi`, which must not change or go away before the
    // spawn.
    std::vector<char*> argv;
    for (std::string& t : testi)
        argv.push_back(&t[0]);
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

int crvLavoroFiglio::Esegui(const std::string& nome, const std::vector<std::string>& argomenti) {
    const pid_t pid = Avvia(nome, argomenti);
    if (pid < 0)
        return -1;
    int stato = 0;
    while (waitpid(pid, &stato, 0) < 0)
        if (errno != EINTR)
            return -1;
    // This is the raw wait status: on Linux an exit code of 3 reads as 768, so callers need
    // WIFEXITED and WEXITSTATUS.
    return stato;
}

void crvLavoroFiglio::EseguiSeChiesto(int argc, char** argv) {
    if (argc < 3 || std::strcmp(argv[1], SEGNO) != 0)
        return;
    auto lavoro = Lavori().find(argv[2]);
    if (lavoro == Lavori().end()) {
        std::fprintf(stderr, "no work named %s\n", argv[2]);
        _exit(125);
    }
    std::vector<std::string> argomenti(argv + 3, argv + argc);
    wxInitializer base;
    if (!base.IsOk())
        _exit(124);
    crvLinguaItaliana::Imposta();
    // No window here: a box goes nowhere.
    crvSegnalatoreErrori::ImpostaDestinazione([](const wxString&, const wxString&) {});
    const int esito = lavoro->second(argomenti);
    // _exit flushes no stdio buffers, so pending output would be lost without this.
    std::fflush(nullptr);
    _exit(esito);
}
