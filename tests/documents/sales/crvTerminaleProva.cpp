/*
 * Drives a pseudo-terminal pair through two descriptors, each -1 while not open. The constructor
 * prepares the master before it opens the slave by its path; bytes then pass through the master,
 * while flow control acts on the slave. LeggiFino waits in poll and leaves the draining to Leggi.
 */
#include "documents/sales/crvTerminaleProva.h"
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

crvTerminaleProva::crvTerminaleProva() {
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return;
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0 || !ptsname(m_master)) {
        close(m_master);
        m_master = -1;
        return;
    }
    // ptsname may reuse its buffer on a later call, so the path is copied.
    m_percorso = ptsname(m_master);
    m_slave = open(m_percorso.c_str(), O_RDWR | O_NOCTTY);
    // Without O_NONBLOCK the loop in Leggi would wait for more bytes once the line is drained,
    // instead of getting -1 and ending.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
}

crvTerminaleProva::~crvTerminaleProva() {
    if (m_slave >= 0)
        close(m_slave);
    if (m_master >= 0)
        close(m_master);
}

std::string crvTerminaleProva::Leggi() {
    std::string letti;
    char buf[256];
    for (;;) {
        ssize_t n = read(m_master, buf, sizeof buf);
        if (n <= 0)
            break;
        letti.append(buf, static_cast<size_t>(n));
    }
    return letti;
}

std::string crvTerminaleProva::LeggiFino(const std::string& fine, int millisecondi) {
    std::string letti;
    // The deadline is fixed once, so bytes trickling in do not extend it: with 500 ms allowed and
    // 200 spent, the next poll waits 300 at most.
    const auto scadenza =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(millisecondi);
    while (letti.find(fine) == std::string::npos && m_master >= 0) {
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
                               scadenza - std::chrono::steady_clock::now())
                               .count();
        if (resta <= 0)
            break;
        pollfd p = {m_master, POLLIN, 0};
        if (poll(&p, 1, int(resta)) > 0)
            letti += Leggi();
    }
    return letti;
}

bool crvTerminaleProva::Scrivi(const std::string& byte) {
    return m_master >= 0 && write(m_master, byte.data(), byte.size()) == ssize_t(byte.size());
}

bool crvTerminaleProva::Ferma() {
    return m_slave >= 0 && tcflow(m_slave, TCOOFF) == 0;
}

bool crvTerminaleProva::Riprendi() {
    return m_slave >= 0 && tcflow(m_slave, TCOON) == 0;
}

void crvTerminaleProva::Riaggancia() {
    // The -1 left behind keeps the destructor from closing the same descriptor number twice.
    for (int* fd : {&m_slave, &m_master})
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
}
