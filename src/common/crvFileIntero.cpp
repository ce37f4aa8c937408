#include "common/crvFileIntero.h"
#include <wx/dir.h>
#include <wx/filename.h>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The permissions a new file gets from the process's mask, as an ordinary create.
mode_t PermessiNuovoFile() {
    const mode_t maschera = umask(0);
    umask(maschera);
    return 0666 & ~maschera;
}

const char SUFFISSO[] = ".XXXXXX"; // mkostemp's six characters: letters and digits

bool Blocca(int fd, int modo) {
    int rc;
    do
        rc = flock(fd, modo);
    while (rc != 0 && errno == EINTR);
    return rc == 0;
}

// `fd` is still the file under `nome` (not removed or replaced meanwhile).
bool StessoFile(int fd, const char* nome) {
    struct stat aperto, sulDisco;
    return fstat(fd, &aperto) == 0 && lstat(nome, &sulDisco) == 0 &&
           aperto.st_dev == sulDisco.st_dev && aperto.st_ino == sulDisco.st_ino;
}
} // namespace

crvFileIntero::crvFileIntero(const wxString& percorso) : m_percorso(percorso) {
    const wxFileName nome(percorso);
    // Beside the old file, so that the rename stays on one file system; hidden and
    // without the page's extension, so that a web server never serves it as a page.
    const std::string base = std::string(
        wxFileName(nome.GetPath(), "." + nome.GetFullName()).GetFullPath().fn_str());
    for (int tentativo = 0; tentativo < 10 && m_fd < 0; ++tentativo) {
        std::string modello = base + SUFFISSO;
        const int fd = mkostemp(modello.data(), O_CLOEXEC);
        if (fd < 0) {
            m_codice = errno;
            return;
        }
        // Held until it is renamed into place; a cleaner that came between the
        // creation and the lock has removed it, and a new one is made.
        if (!Blocca(fd, LOCK_EX) || !StessoFile(fd, modello.c_str())) {
            close(fd);
            continue;
        }
        m_fd = fd;
        m_temporaneo = modello;
    }
    if (m_fd < 0) {
        m_codice = EAGAIN;
        return;
    }
    // mkostemp makes it private; the page keeps the old file's permissions, or a new
    // file's.
    struct stat vecchio;
    const mode_t permessi = stat(percorso.fn_str(), &vecchio) == 0 ? (vecchio.st_mode & 07777)
                                                                   : PermessiNuovoFile();
    if (fchmod(m_fd, permessi) != 0)
        Fallito(errno);
}

crvFileIntero::~crvFileIntero() {
    Scarta();
}

void crvFileIntero::Fallito(int codice) {
    m_errore = true;
    if (m_codice == 0)
        m_codice = codice;
}

bool crvFileIntero::Scrivi(const void* dati, size_t lunghezza) {
    if (m_fd < 0 || m_errore)
        return false;
    const char* p = static_cast<const char*>(dati);
    while (lunghezza > 0) {
        const ssize_t n = write(m_fd, p, lunghezza);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Fallito(n < 0 ? errno : ENOSPC);
            return false;
        }
        p += n;
        lunghezza -= size_t(n);
    }
    return true;
}

bool crvFileIntero::Completa() {
    if (m_fd < 0 || m_errore) {
        Scarta();
        return false;
    }
    // A full disk may show only here: the data reach it at the sync. The rename comes
    // while the file is still held, so that no cleaner takes it for abandoned.
    if (fsync(m_fd) != 0 || rename(m_temporaneo.c_str(), m_percorso.fn_str()) != 0) {
        Fallito(errno);
        Scarta();
        return false;
    }
    m_temporaneo.clear();
    const bool chiuso = close(m_fd) == 0;
    m_fd = -1;
    // The new name itself on the disk; the file is in place whatever this gives.
    const wxString cartella = wxFileName(m_percorso).GetPath();
    const int dir = open(cartella.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    if (!chiuso)
        Fallito(errno);
    return chiuso;
}

void crvFileIntero::Scarta() {
    if (!m_temporaneo.empty()) {
        unlink(m_temporaneo.c_str());
        m_temporaneo.clear();
    }
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
}

int crvFileIntero::RimuoviAbbandonati(const wxString& cartella,
                                      const std::function<bool(const wxString& nome)>& nostro) {
    wxDir dir;
    if (!wxDir::Exists(cartella) || !dir.Open(cartella))
        return 0;
    const size_t coda = sizeof SUFFISSO - 1;
    int rimossi = 0;
    wxString nome;
    for (bool c = dir.GetFirst(&nome, ".*", wxDIR_FILES | wxDIR_HIDDEN); c; c = dir.GetNext(&nome)) {
        // "." + final name + "." + six letters or digits.
        if (nome.length() < coda + 2 || nome[0] != '.' || nome[nome.length() - coda] != '.')
            continue;
        bool sei = true;
        for (size_t i = nome.length() - coda + 1; i < nome.length(); ++i)
            sei = sei && nome[i] < 128 && isalnum(int(nome[i].GetValue()));
        if (!sei || !nostro(nome.Mid(1, nome.length() - coda - 1)))
            continue;
        const std::string percorso = std::string(wxFileName(cartella, nome).GetFullPath().fn_str());
        struct stat st;
        if (lstat(percorso.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const int fd = open(percorso.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // Held: a writer is at work on it now.
        if (Blocca(fd, LOCK_EX | LOCK_NB) && StessoFile(fd, percorso.c_str()) &&
            unlink(percorso.c_str()) == 0)
            ++rimossi;
        close(fd);
    }
    return rimossi;
}
