#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

// Work a test hands to another process: the test program started again for it
// (posix_spawn), never a bare fork of the test process. A fork copies the allocator's
// and the libraries' locks as the toolkit's threads hold them at that instant, and the
// child's first allocation can then wait for ever.
class crvLavoroFiglio {
public:
    using Funzione = int (*)(const std::vector<std::string>& argomenti);
    // Registers `funzione` under `nome`; from a static object (CRV_LAVORO_FIGLIO).
    crvLavoroFiglio(const char* nome, Funzione funzione);

    // Starts the work with `argomenti`; -1 when it cannot. The new process keeps the
    // descriptors that are not close-on-exec (both ends of a pipe()) under their
    // numbers, the environment and the signals this process ignores.
    static pid_t Avvia(const std::string& nome, const std::vector<std::string>& argomenti);
    // Starts it and waits for it; its wait status, -1 when it could not start.
    static int Esegui(const std::string& nome, const std::vector<std::string>& argomenti);
    // First thing in main: when this process was started for a work, runs it (no
    // toolkit window, no box) and ends with what it returned.
    static void EseguiSeChiesto(int argc, char** argv);
};

#define CRV_LAVORO_FIGLIO(nome)                                                             \
    static int nome(const std::vector<std::string>&);                                       \
    static const crvLavoroFiglio nome##Registrato(#nome, nome);                             \
    static int nome(const std::vector<std::string>& argomenti)
