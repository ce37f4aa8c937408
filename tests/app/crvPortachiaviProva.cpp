/*
 * Starts a keyring on a private bus for the tests and moves this process onto it. The constructor
 * does the whole start: it makes a folder, spawns the script, polls for the bus address the script
 * writes, then joins that bus to confirm it. Readiness is set only as its last step, and each
 * early return leaves its reason in the error text. Storing and clearing then run secret-tool,
 * which inherits the bus address from the environment. A separate path reruns the current test in
 * a child process that has no reachable bus.
 */
#include "app/crvPortachiaviProva.h"
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <fcntl.h>
#include <ftw.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
// Set to 1 on the child's command line. The child enters the same function as the parent, and this
// is what stops it from starting a child of its own.
const char* const VARIABILE_FIGLIO = "CORVANE_PROVA_SENZA_PORTACHIAVI";

// Run by dbus-run-session inside the new bus: GNOME Keyring with its login keyring
// created and unlocked, the wait until it owns the service name, the bus address
// into a file, then the wait for the test process to end (end of standard input).
const char* const SCRIPT = R"(
printf '%s' corvane-prova | gnome-keyring-daemon --unlock --components=secrets
i=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets | grep -q true; do
    i=$((i + 1))
    [ "$i" -lt 100 ] || { echo 'the keyring never took org.freedesktop.secrets'; exit 1; }
    sleep 0.1
done
printf '%s\n' "$DBUS_SESSION_BUS_ADDRESS" > "$CARTELLA/indirizzo.tmp"
mv "$CARTELLA/indirizzo.tmp" "$CARTELLA/indirizzo"
cat >/dev/null
rm -rf "$CARTELLA"
)";

// A file that cannot be opened reads as empty, so the wait for the bus address can poll before the
// file exists.
std::string LeggiFile(const std::string& percorso) {
    std::string testo;
    if (FILE* f = std::fopen(percorso.c_str(), "rb")) {
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            testo.append(buf, n);
        std::fclose(f);
    }
    return testo;
}

// Every file under a folder, and the removal of the folder with all it holds.
std::vector<std::string> g_trovati;
// nftw passes its callback no pointer of the caller's, so the paths go through the global list.
// Returning 0 keeps the walk going.
int Annota(const char* percorso, const struct stat*, int tipo, struct FTW*) {
    if (tipo == FTW_F)
        g_trovati.push_back(percorso);
    return 0;
}
int Togli(const char* percorso, const struct stat*, int, struct FTW*) {
    remove(percorso);
    return 0;
}
// The list is cleared first because it still holds the previous walk's paths. FTW_PHYS keeps the
// walk from following symbolic links.
std::vector<std::string> FileSotto(const std::string& cartella) {
    g_trovati.clear();
    nftw(cartella.c_str(), Annota, 16, FTW_PHYS);
    return g_trovati;
}
void Rimuovi(const std::string& cartella) {
    // FTW_DEPTH visits a folder after its contents; remove would fail on a folder that still holds
    // something.
    nftw(cartella.c_str(), Togli, 16, FTW_DEPTH | FTW_PHYS);
}

// Quotes a text as one shell word. A quote inside closes the word, adds an escaped quote and
// reopens it: l'uno becomes 'l'\''uno'.
std::string Apici(const std::string& testo) {
    std::string r = "'";
    for (char c : testo)
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

// A secret-tool command with the password, if any, on its standard input.
bool SecretTool(const std::string& argomenti, const std::string* ingresso) {
    const std::string comando = "secret-tool " + argomenti + " >/dev/null 2>&1";
    FILE* p = popen(comando.c_str(), ingresso ? "w" : "r");
    if (!p)
        return false;
    if (ingresso)
        std::fwrite(ingresso->data(), 1, ingresso->size(), p);
    // Closing the pipe gives secret-tool the end of its input, then waits for it. A command ended
    // by a signal, or not found by the shell, counts as a failure.
    const int stato = pclose(p);
    return WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
}
} // namespace

crvPortachiaviProva& crvPortachiaviProva::Avvia() {
    // Built once, at the first call. A failed start is not tried again: later calls get the same
    // object with its error.
    static crvPortachiaviProva portachiavi;
    return portachiavi;
}

crvPortachiaviProva::crvPortachiaviProva() {
    char modello[] = "/tmp/corvane-portachiavi-XXXXXX";
    if (!mkdtemp(modello)) {
        m_errore = "mkdtemp: " + std::string(std::strerror(errno));
        return;
    }
    m_cartella = modello;
    for (const char* sotto : {"/dati", "/config", "/cache", "/run"})
        mkdir((m_cartella + sotto).c_str(), 0700);

    int ingresso[2];
    // Both ends close on exec. The copy made onto descriptor 0 loses that flag, so the child can
    // read the pipe but does not inherit the writing end; if it did, the script's cat would never
    // see end of input.
    if (pipe2(ingresso, O_CLOEXEC) != 0) {
        m_errore = "pipe: " + std::string(std::strerror(errno));
        return;
    }
    // Whatever the bus and the keyring print goes to their log, never to a pipe
    // that could close under them.
    const std::string log = m_cartella + "/log";
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, ingresso[0], 0);
    posix_spawn_file_actions_addopen(&azioni, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    // The actions run in the order added, so descriptor 1 is already the log when it is copied to
    // 2.
    posix_spawn_file_actions_adddup2(&azioni, 1, 2);
    // The keyring never reaches the user's home or display: no prompt can wait
    // for an answer, and nothing lands outside the folder.
    const std::string variabili[] = {
        "PATH=/usr/bin:/bin",
        "HOME=" + m_cartella,
        "XDG_DATA_HOME=" + m_cartella + "/dati",
        "XDG_CONFIG_HOME=" + m_cartella + "/config",
        "XDG_CACHE_HOME=" + m_cartella + "/cache",
        "XDG_RUNTIME_DIR=" + m_cartella + "/run",
        "CARTELLA=" + m_cartella,
    };
    // These pointers borrow the strings in variabili, which must outlive the spawn.
    std::vector<char*> env;
    for (const std::string& v : variabili)
        env.push_back(const_cast<char*>(v.c_str()));
    env.push_back(nullptr);
    const char* argv[] = {"dbus-run-session", "--", "sh", "-c", SCRIPT, nullptr};
    pid_t pid = 0;
    const int esito = posix_spawnp(&pid, "dbus-run-session", &azioni, nullptr,
                                   const_cast<char**>(argv), env.data());
    posix_spawn_file_actions_destroy(&azioni);
    close(ingresso[0]);
    // posix_spawnp returns the error number itself, so the message is made from esito and not from
    // errno.
    if (esito != 0) {
        close(ingresso[1]);
        m_errore = "dbus-run-session: " + std::string(std::strerror(esito)) +
                   " (tools/setup-debian.sh installs dbus and gnome-keyring)";
        return;
    }
    // ingresso[1] stays open, unseen by any child, until the process ends.
    const std::string fileIndirizzo = m_cartella + "/indirizzo";
    std::string indirizzo;
    // At most 1000 waits of 20 ms, about 20 seconds. The script gives up after about 10, and its
    // exit ends the loop early. It renames the finished file into place, so a half-written address
    // is never read.
    for (int attese = 0; attese < 1000; ++attese) {
        indirizzo = LeggiFile(fileIndirizzo);
        if (!indirizzo.empty())
            break;
        int stato = 0;
        if (waitpid(pid, &stato, WNOHANG) == pid)
            break;
        usleep(20000);
    }
    while (!indirizzo.empty() && (indirizzo.back() == '\n' || indirizzo.back() == '\r'))
        indirizzo.pop_back();
    if (indirizzo.empty()) {
        m_errore = "the secret service did not start: " + LeggiFile(log);
        return;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", indirizzo.c_str(), 1);
    // The process must be on this bus, not on one it joined before.
    GError* errore = nullptr;
    // GDBus shares one session connection per process, so a process that had joined earlier gets
    // the old one back whatever the address now says. The bus's guid, which the address carries,
    // tells the two apart.
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &errore);
    if (!bus) {
        m_errore = std::string("cannot join the test's session bus: ") + errore->message;
        g_error_free(errore);
        return;
    }
    const std::string guid = g_dbus_connection_get_guid(bus);
    g_object_unref(bus);
    if (indirizzo.find("guid=" + guid) == std::string::npos) {
        m_errore = "the process was already on another session bus";
        return;
    }
    m_pronto = true;
}

bool crvPortachiaviProva::Memorizza(const std::string& chiave, const std::string& segreto,
                                    const std::string& applicazione) {
    // Readiness is tested first: after a failed start the environment may still name the user's
    // own bus, and no command must run there.
    return m_pronto && SecretTool("store --label=" + Apici("Corvane FTP") + " applicazione " +
                                      Apici(applicazione) + " chiave " + Apici(chiave),
                                  &segreto);
}

bool crvPortachiaviProva::Cancella(const std::string& chiave) {
    return m_pronto &&
           SecretTool("clear applicazione wxCorvane chiave " + Apici(chiave), nullptr);
}

bool crvPortachiaviProva::InProcessoSenzaPortachiavi() {
    if (const char* v = std::getenv(VARIABILE_FIGLIO); v && std::strcmp(v, "1") == 0)
        return true;
    const ::testing::TestInfo* prova = ::testing::UnitTest::GetInstance()->current_test_info();
    char eseguibile[4096];
    // readlink writes no terminating null, so one byte is kept back for it.
    const ssize_t n = readlink("/proc/self/exe", eseguibile, sizeof eseguibile - 1);
    char modello[] = "/tmp/corvane-casa-XXXXXX";
    if (n <= 0 || !mkdtemp(modello)) {
        ADD_FAILURE() << "cannot find the test program or make its home";
        return false;
    }
    eseguibile[n] = 0;
    const std::string casa = modello;
    const std::string filtro = std::string(prova->test_suite_name()) + "." + prova->name();
    std::string comando = std::string(VARIABILE_FIGLIO) + "=1 DBUS_SESSION_BUS_ADDRESS=" +
                          Apici("unix:path=" + casa + "/nessun-bus");
    for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                          "XDG_RUNTIME_DIR"})
        comando += std::string(" ") + v + "=" + Apici(casa);
    comando += " " + Apici(eseguibile) + " --gtest_filter=" + Apici(filtro) + " 2>&1";
    std::string uscita;
    // Stays -1 if popen fails, which does not count as a normal exit, so the check below fails.
    int stato = -1;
    if (FILE* p = popen(comando.c_str(), "r")) {
        char buf[512];
        size_t letti;
        while ((letti = std::fread(buf, 1, sizeof buf, p)) > 0)
            uscita.append(buf, letti);
        stato = pclose(p);
    }
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0)
        << "the test failed without a secret service:\n"
        << uscita;
    // A filter that ran nothing would pass as well.
    EXPECT_NE(uscita.find("[  PASSED  ] 1 test"), std::string::npos) << uscita;
    // Nothing of the program was kept in the home instead of the store (the toolkit
    // keeps its own settings there).
    for (const std::string& f : FileSotto(casa)) {
        // The home's own path contains "corvane", so only the part below it is searched.
        std::string minuscolo = f.substr(casa.size());
        for (char& c : minuscolo)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const char* parola : {"corvane", "password", "ftp"})
            EXPECT_EQ(minuscolo.find(parola), std::string::npos) << f;
        EXPECT_EQ(LeggiFile(f).find("password"), std::string::npos) << f;
    }
    Rimuovi(casa);
    return false;
}
