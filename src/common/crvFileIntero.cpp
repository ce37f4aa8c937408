#include "common/crvFileIntero.h"
#include <wx/filename.h>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The permissions a new file gets from the process's mask, as an ordinary create.
mode_t PermessiNuovoFile() {
    const mode_t maschera = umask(0);
    umask(maschera);
    return 0666 & ~maschera;
}
} // namespace

crvFileIntero::crvFileIntero(const wxString& percorso) : m_percorso(percorso) {
    const wxFileName nome(percorso);
    // Beside the old file, so that the rename stays on one file system; hidden and
    // without the page's extension, so that a web server never serves it as a page.
    std::string modello = std::string(wxFileName(nome.GetPath(), "." + nome.GetFullName())
                                          .GetFullPath()
                                          .fn_str()) +
                          ".XXXXXX";
    const int fd = mkostemp(modello.data(), O_CLOEXEC);
    if (fd < 0)
        return;
    m_fd = fd;
    m_temporaneo = modello;
    // mkostemp makes it private; the page keeps the old file's permissions, or a new
    // file's.
    struct stat vecchio;
    const mode_t permessi = stat(percorso.fn_str(), &vecchio) == 0 ? (vecchio.st_mode & 07777)
                                                                   : PermessiNuovoFile();
    if (fchmod(m_fd, permessi) != 0)
        m_errore = true;
}

crvFileIntero::~crvFileIntero() {
    Scarta();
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
            m_errore = true;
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
    // A full disk may show only here: the data reach it at the sync.
    const bool sincronizzato = fsync(m_fd) == 0;
    const bool chiuso = close(m_fd) == 0;
    m_fd = -1;
    if (!sincronizzato || !chiuso || rename(m_temporaneo.c_str(), m_percorso.fn_str()) != 0) {
        Scarta();
        return false;
    }
    m_temporaneo.clear();
    // The new name itself on the disk; the file is in place whatever this gives.
    const wxString cartella = wxFileName(m_percorso).GetPath();
    const int dir = open(cartella.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

void crvFileIntero::Scarta() {
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    if (!m_temporaneo.empty()) {
        unlink(m_temporaneo.c_str());
        m_temporaneo.clear();
    }
}
