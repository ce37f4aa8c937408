#include "support/crvGuardiaStderr.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {
// Asked at a test's end, through stderr itself, so that it comes after all written
// before it; the watcher hands it on to no one.
const char DOMANDA[] = "\036crv-guardia-stderr\036";
const size_t LUNGHEZZA_DOMANDA = sizeof DOMANDA - 1;
const char SEGNO_BUG[] = "*** BUG ***";
// The end of an answer.
const char FINE = '\036';

int s_risposte = -1; // where the watcher answers, in the test process

bool ScriviTutto(int fd, const char* dati, size_t n) {
    while (n > 0) {
        const ssize_t scritti = write(fd, dati, n);
        if (scritti < 0 && errno == EINTR)
            continue;
        if (scritti <= 0)
            return false;
        dati += scritti;
        n -= size_t(scritti);
    }
    return true;
}

// The watcher, in the fork: no allocation and no stdio, only fixed buffers, reads and
// writes, so that nothing the fork copied (a lock, a half-made heap) is ever touched.
class Guardia {
public:
    Guardia(int ingresso, int uscita, int risposte)
        : m_ingresso(ingresso), m_uscita(uscita), m_risposte(risposte) {}

    [[noreturn]] void Esegui() {
        char letti[65536];
        for (;;) {
            const ssize_t n = read(m_ingresso, letti, sizeof letti);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            for (ssize_t i = 0; i < n; ++i)
                Byte(letti[i]);
            Svuota();
        }
        for (size_t i = 0; i < m_attesa; ++i)
            Passa(DOMANDA[i]);
        Svuota();
        _exit(0);
    }

private:
    // Each byte, but the question's, goes on; a question split between two reads is
    // held until it is whole or turns out to be something else.
    void Byte(char c) {
        if (c == DOMANDA[m_attesa]) {
            if (++m_attesa == LUNGHEZZA_DOMANDA) {
                m_attesa = 0;
                Rispondi();
            }
            return;
        }
        for (size_t i = 0; i < m_attesa; ++i)
            Passa(DOMANDA[i]);
        m_attesa = 0;
        if (c == DOMANDA[0])
            m_attesa = 1;
        else
            Passa(c);
    }

    void Passa(char c) {
        if (m_inUscita == sizeof m_uscite)
            Svuota();
        m_uscite[m_inUscita++] = c;
        if (c != '\n') {
            if (m_inRiga < sizeof m_riga)
                m_riga[m_inRiga++] = c;
            return;
        }
        // pixman's report is its mark on a line, then a line that says where and what
        if (m_dettaglio) {
            Annota(" ");
            Annota(m_riga, m_inRiga);
            Annota("\n");
            m_dettaglio = false;
        } else if (Contiene(m_riga, m_inRiga, SEGNO_BUG)) {
            Annota(m_riga, m_inRiga);
            m_dettaglio = true;
        }
        m_inRiga = 0;
    }

    static bool Contiene(const char* testo, size_t n, const char* cercato) {
        const size_t m = std::strlen(cercato);
        for (size_t i = 0; i + m <= n; ++i)
            if (std::memcmp(testo + i, cercato, m) == 0)
                return true;
        return false;
    }

    void Annota(const char* testo, size_t n) {
        n = std::min(n, sizeof m_note - 1 - m_inNote); // room for the end mark
        for (size_t i = 0; i < n; ++i)
            m_note[m_inNote++] = testo[i] == FINE ? '?' : testo[i];
    }
    void Annota(const char* testo) { Annota(testo, std::strlen(testo)); }

    void Svuota() {
        ScriviTutto(m_uscita, m_uscite, m_inUscita);
        m_inUscita = 0;
    }

    // What was noted since the last question, each report on a line of its own; a
    // report whose second line has not come yet goes out alone.
    void Rispondi() {
        Svuota();
        if (m_dettaglio) {
            Annota("\n");
            m_dettaglio = false;
        }
        m_note[m_inNote++] = FINE;
        ScriviTutto(m_risposte, m_note, m_inNote);
        m_inNote = 0;
    }

    int m_ingresso, m_uscita, m_risposte;
    size_t m_attesa = 0; // bytes of a question read so far
    char m_uscite[65536];
    size_t m_inUscita = 0;
    char m_riga[4096];
    size_t m_inRiga = 0;
    bool m_dettaglio = false;
    char m_note[16384];
    size_t m_inNote = 0;
};
} // namespace

bool crvGuardiaStderr::Avvia() {
    int flusso[2], risposte[2];
    if (pipe2(flusso, O_CLOEXEC) != 0)
        return false;
    if (pipe2(risposte, O_CLOEXEC) != 0) {
        close(flusso[0]);
        close(flusso[1]);
        return false;
    }
    const pid_t figlio = fork();
    if (figlio < 0) {
        for (int fd : {flusso[0], flusso[1], risposte[0], risposte[1]})
            close(fd);
        return false;
    }
    if (figlio == 0) {
        // Only the read end of the stream stays open here, so the watcher ends once every
        // writer (the test process and the children it started) has gone.
        close(flusso[1]);
        close(risposte[0]);
        close(STDIN_FILENO);
        close(STDOUT_FILENO);
        static Guardia guardia(flusso[0], STDERR_FILENO, risposte[1]);
        guardia.Esegui();
    }
    close(flusso[0]);
    close(risposte[1]);
    if (dup2(flusso[1], STDERR_FILENO) < 0) {
        close(flusso[1]);
        close(risposte[0]);
        return false;
    }
    close(flusso[1]);
    s_risposte = risposte[0];
    return true;
}

std::vector<std::string> crvGuardiaStderr::Segnalazioni() {
    std::vector<std::string> segnalazioni;
    if (s_risposte < 0)
        return segnalazioni;
    if (!ScriviTutto(STDERR_FILENO, DOMANDA, LUNGHEZZA_DOMANDA)) {
        segnalazioni.push_back("the stderr watcher took no question");
        return segnalazioni;
    }
    std::string risposta;
    for (;;) {
        // A loaded machine may let the watcher wait a while; it always answers.
        pollfd p{s_risposte, POLLIN, 0};
        const int pronti = poll(&p, 1, 120000);
        if (pronti < 0 && errno == EINTR)
            continue;
        char letti[4096];
        const ssize_t n = pronti > 0 ? read(s_risposte, letti, sizeof letti) : 0;
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            segnalazioni.push_back("the stderr watcher did not answer");
            close(s_risposte);
            s_risposte = -1;
            return segnalazioni;
        }
        risposta.append(letti, size_t(n));
        if (risposta.back() == FINE)
            break;
    }
    risposta.pop_back();
    size_t inizio = 0;
    for (size_t fine; (fine = risposta.find('\n', inizio)) != std::string::npos; inizio = fine + 1)
        segnalazioni.push_back(risposta.substr(inizio, fine - inizio));
    if (inizio < risposta.size()) // the watcher's notes were full
        segnalazioni.push_back(risposta.substr(inizio));
    return segnalazioni;
}
