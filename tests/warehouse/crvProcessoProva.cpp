/*
 * Runs a child program for a test, its standard input on one pipe and its standard output and
 * error together on another. The constructor spawns it; Scrivi feeds its input, and Ingresso does
 * so and then closes it. Leggi appends what arrives to m_uscita, and LeggiRiga takes lines from
 * there. Attendi closes the input, drains the output and collects the exit status, while Termina
 * ends a child still running. A released pid is set to 0 and a released descriptor to -1, which
 * the other methods test before using them.
 */
#include "warehouse/crvProcessoProva.h"
#include <gtest/gtest.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
using Orologio = std::chrono::steady_clock;

// Clamped at 0 because poll takes a negative timeout as no limit.
int Rimasti(Orologio::time_point fine) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(fine - Orologio::now()).count();
    return ms > 0 ? int(ms) : 0;
}
} // namespace

crvProcessoProva::crvProcessoProva(const std::vector<std::string>& argv,
                                   const std::map<std::string, std::string>& ambiente,
                                   const std::string& cartella) {
    std::map<std::string, std::string> variabili;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        const size_t uguale = v.find('=');
        if (uguale != std::string::npos)
            variabili[v.substr(0, uguale)] = v.substr(uguale + 1);
    }
    // Laid over the test's own environment. An empty value removes the variable: {"LANG", ""}
    // starts the child without LANG.
    for (const auto& [nome, valore] : ambiente) {
        if (valore.empty())
            variabili.erase(nome);
        else
            variabili[nome] = valore;
    }
    std::vector<std::string> testi;
    for (const auto& [nome, valore] : variabili)
        testi.push_back(nome + "=" + valore);
    // These pointers lead into the strings of testi and copia, so neither may change before
    // posix_spawnp returns.
    std::vector<char*> envp, args;
    for (std::string& t : testi)
        envp.push_back(t.data());
    envp.push_back(nullptr);
    std::vector<std::string> copia = argv;
    for (std::string& a : copia)
        args.push_back(a.data());
    args.push_back(nullptr);

    int in[2], out[2];
    // Close-on-exec keeps the test's pipe ends out of the child: holding in[1] itself, it would
    // never see the end of its input. The copies dup2 makes on 0, 1 and 2 stay open.
    if (argv.empty() || pipe2(in, O_CLOEXEC) != 0)
        return;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, in[0], 0);
    posix_spawn_file_actions_adddup2(&azioni, out[1], 1);
    posix_spawn_file_actions_adddup2(&azioni, out[1], 2);
    if (!cartella.empty())
        posix_spawn_file_actions_addchdir_np(&azioni, cartella.c_str());
    // Its own process group, so that ending it ends what it started too.
    posix_spawnattr_t attributi;
    posix_spawnattr_init(&attributi);
    posix_spawnattr_setflags(&attributi, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group numbered as the child's pid, which Termina signals as -m_pid.
    posix_spawnattr_setpgroup(&attributi, 0);
    pid_t pid = 0;
    const int errore = posix_spawnp(&pid, args[0], &azioni, &attributi, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&azioni);
    posix_spawnattr_destroy(&attributi);
    // With out[1] still open here, read would never report the end of the output.
    close(in[0]);
    close(out[1]);
    if (errore != 0) {
        close(in[1]);
        close(out[0]);
        ADD_FAILURE() << "cannot start " << argv[0] << " (tools/setup-debian.sh installs it)";
        return;
    }
    m_pid = pid;
    m_ingresso = in[1];
    m_uscitaFd = out[0];
}

crvProcessoProva::~crvProcessoProva() {
    Termina();
}

void crvProcessoProva::Ingresso(const std::string& testo) {
    Scrivi(testo);
    if (m_ingresso >= 0)
        close(m_ingresso);
    m_ingresso = -1;
}

// With SIGPIPE ignored, writing to an ended child fails with EPIPE; the loop stops and the rest of
// the text is dropped.
void crvProcessoProva::Scrivi(const std::string& testo) {
    if (m_ingresso < 0)
        return;
    // A program that has gone already must not kill the test with SIGPIPE.
    struct sigaction ignora = {}, prima = {};
    ignora.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignora, &prima);
    size_t scritto = 0;
    while (scritto < testo.size()) {
        const ssize_t n = write(m_ingresso, testo.data() + scritto, testo.size() - scritto);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        scritto += size_t(n);
    }
    sigaction(SIGPIPE, &prima, nullptr);
}

// True means that reading may go on, even if a signal interrupted it and nothing came. False is a
// timeout or the end of the output; only the end, or a read error, sets m_uscitaFd to -1.
bool crvProcessoProva::Leggi(int millisecondi) {
    if (m_uscitaFd < 0)
        return false;
    pollfd p = {m_uscitaFd, POLLIN, 0};
    const int pronto = poll(&p, 1, millisecondi);
    if (pronto < 0 && errno == EINTR)
        return true;
    if (pronto <= 0)
        return false;
    char blocco[4096];
    const ssize_t n = read(m_uscitaFd, blocco, sizeof blocco);
    if (n < 0 && errno == EINTR)
        return true;
    if (n <= 0) {
        close(m_uscitaFd);
        m_uscitaFd = -1;
        return false;
    }
    m_uscita.append(blocco, size_t(n));
    return true;
}

// From "ab\ncd" it returns "ab" and moves m_letto to 3; "cd" waits for its newline. On false, riga
// is unchanged and the partial line stays in m_uscita.
bool crvProcessoProva::LeggiRiga(std::string& riga, int millisecondi) {
    const auto fine = Orologio::now() + std::chrono::milliseconds(millisecondi);
    for (;;) {
        const size_t a = m_uscita.find('\n', m_letto);
        if (a != std::string::npos) {
            riga = m_uscita.substr(m_letto, a - m_letto);
            m_letto = a + 1;
            return true;
        }
        if (!Leggi(Rimasti(fine)))
            return false;
    }
}

// Returns -1 also for a child ended by a signal or already collected.
int crvProcessoProva::Attendi(int millisecondi) {
    if (m_pid <= 0)
        return -1;
    if (m_ingresso >= 0)
        Ingresso(std::string());
    const auto fine = Orologio::now() + std::chrono::milliseconds(millisecondi);
    // Drained before waiting, since a child blocked on a full pipe would never exit.
    while (m_uscitaFd >= 0 && Rimasti(fine) > 0)
        Leggi(Rimasti(fine));
    int stato = 0;
    for (;;) {
        const pid_t r = waitpid(m_pid, &stato, WNOHANG);
        if (r == m_pid)
            break;
        if (r < 0 && errno != EINTR) {
            m_pid = 0;
            return -1;
        }
        if (Rimasti(fine) == 0) {
            ADD_FAILURE() << "the program did not end in " << millisecondi << " ms";
            Termina();
            return -1;
        }
        usleep(10000);
    }
    m_pid = 0;
    if (m_uscitaFd >= 0) {
        close(m_uscitaFd);
        m_uscitaFd = -1;
    }
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

void crvProcessoProva::Termina() {
    if (m_ingresso >= 0) {
        close(m_ingresso);
        m_ingresso = -1;
    }
    if (m_pid > 0) {
        kill(-m_pid, SIGTERM);
        int stato = 0;
        const auto fine = Orologio::now() + std::chrono::seconds(5);
        while (waitpid(m_pid, &stato, WNOHANG) == 0 && Rimasti(fine) > 0)
            usleep(10000);
        // If the loop has already collected the child, this waitpid fails with -1 and no SIGKILL
        // is sent.
        if (waitpid(m_pid, &stato, WNOHANG) == 0) {
            kill(-m_pid, SIGKILL);
            waitpid(m_pid, &stato, 0);
        }
        m_pid = 0;
    }
    if (m_uscitaFd >= 0) {
        close(m_uscitaFd);
        m_uscitaFd = -1;
    }
}

// The output is handed over even when Attendi returns -1; uscita is untouched only if the program
// did not start.
int crvProcessoProva::Esegui(const std::vector<std::string>& argv, std::string* uscita,
                             const std::string& ingresso,
                             const std::map<std::string, std::string>& ambiente,
                             const std::string& cartella) {
    crvProcessoProva processo(argv, ambiente, cartella);
    if (!processo.Avviato())
        return -1;
    processo.Ingresso(ingresso);
    const int codice = processo.Attendi();
    if (uscita)
        *uscita = processo.Uscita();
    return codice;
}
