/*
 * Speaks the client side of FTP over non-blocking sockets. Connetti resolves the server, tries its
 * addresses in turn and reads the greeting; after that Comando sends a line and reads its reply,
 * and ApriDati asks for a passive port and connects to it. When a socket is not ready, the code
 * waits through m_attesa until the deadline of the current exchange. Bytes received beyond the
 * current line stay in m_ricevuti for the next read, so replies must be read in the order the
 * server sends them.
 */
#include "warehouse/crvClientFtp.h"
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {
using Orologio = crvAttesa::Orologio;

// More than any sound reply holds: a server that sends more is not an FTP server.
const size_t MASSIMO_RISPOSTA = 64 * 1024;

// A name lookup runs in a thread of its own, so that a resolver that does not answer
// is waited for like the server. The thread owns the state with the caller; a lookup
// given up frees its result when it ends.
struct crvRicerca {
    // Guards indirizzi and errore, which the lookup thread writes and the caller reads.
    std::mutex mutex;
    addrinfo* indirizzi = nullptr;
    int errore = 0;
    // A pipe: the caller waits on end 0, the thread writes one byte to end 1 when done. Both ends
    // live in the shared state, so the thread can still write after the caller has given up,
    // without a SIGPIPE.
    int segnale[2] = {-1, -1};
    ~crvRicerca() {
        if (indirizzi)
            freeaddrinfo(indirizzi);
        for (int fd : segnale)
            if (fd >= 0)
                close(fd);
    }
};

struct LiberaIndirizzi {
    void operator()(addrinfo* a) const { freeaddrinfo(a); }
};
using Indirizzi = std::unique_ptr<addrinfo, LiberaIndirizzi>;

// Tries the name as a numeric address first, then looks it up in a detached thread. FATTO hands
// the address list to risultato; SILENZIO means the wait ended without a result.
crvClientFtp::Esito Risolvi(const std::string& server, unsigned short porta, crvAttesa& attesa,
                            Orologio::time_point scadenza, Indirizzi& risultato) {
    addrinfo richiesta = {};
    richiesta.ai_family = AF_UNSPEC;
    richiesta.ai_socktype = SOCK_STREAM;
    // AI_NUMERICHOST makes getaddrinfo fail at once on a host name instead of asking the resolver,
    // so this call does not block on the network.
    richiesta.ai_flags = AI_NUMERICSERV | AI_NUMERICHOST;
    const std::string servizio = std::to_string(porta);
    addrinfo* trovati = nullptr;
    // An address needs no lookup.
    if (getaddrinfo(server.c_str(), servizio.c_str(), &richiesta, &trovati) == 0) {
        risultato.reset(trovati);
        return crvClientFtp::FATTO;
    }
    richiesta.ai_flags = AI_NUMERICSERV | AI_ADDRCONFIG;
    auto ricerca = std::make_shared<crvRicerca>();
    if (pipe2(ricerca->segnale, O_CLOEXEC) != 0)
        return crvClientFtp::INTERROTTO;
    try {
        // Everything is captured by value because the thread may outlive this function and its
        // locals.
        std::thread([ricerca, server, servizio, richiesta] {
            addrinfo* a = nullptr;
            const int errore = getaddrinfo(server.c_str(), servizio.c_str(), &richiesta, &a);
            // The result is stored before the byte is written, so a caller woken by the pipe finds
            // it complete once it gets the lock.
            std::lock_guard<std::mutex> chiave(ricerca->mutex);
            ricerca->indirizzi = a;
            ricerca->errore = errore;
            const char fatto = 1;
            if (write(ricerca->segnale[1], &fatto, 1) < 0) {
                // Nobody waits any more.
            }
        }).detach();
    } catch (const std::system_error&) {
        return crvClientFtp::INTERROTTO;
    }
    if (!attesa.Attendi(ricerca->segnale[0], POLLIN, scadenza))
        return crvClientFtp::SILENZIO;
    std::lock_guard<std::mutex> chiave(ricerca->mutex);
    if (ricerca->errore != 0 || !ricerca->indirizzi)
        return crvClientFtp::INTERROTTO;
    risultato.reset(ricerca->indirizzi);
    // Ownership has moved to risultato; without this the destructor of crvRicerca would free the
    // list a second time.
    ricerca->indirizzi = nullptr;
    return crvClientFtp::FATTO;
}

// Resetting the descriptor to -1 makes a second call harmless and keeps a number the system may
// reuse from being closed by mistake.
void Chiudi(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

// The casts are needed because isdigit is undefined for negative char values, which bytes above
// 127 can be.
bool TreCifre(const std::string& riga) {
    return riga.size() >= 3 && std::isdigit(static_cast<unsigned char>(riga[0])) &&
           std::isdigit(static_cast<unsigned char>(riga[1])) &&
           std::isdigit(static_cast<unsigned char>(riga[2]));
}

// The port of a passive reply: the last two of the six numbers of a 227 reply
// ("227 Entering Passive Mode (h1,h2,h3,h4,p1,p2)"), the number between the
// delimiters of a 229 one ("229 Entering Extended Passive Mode (|||6446|)"). 0 when
// there is none.
unsigned short PortaPassiva(int codice, const std::string& testo) {
    if (codice == 229) {
        // In "(|||6446|)" the three characters after the parenthesis must be the same delimiter;
        // the digits start at a + 4 and must end at that delimiter again, which gives 6446.
        const size_t a = testo.find('(');
        if (a == std::string::npos || a + 4 >= testo.size())
            return 0;
        const char d = testo[a + 1];
        if (testo[a + 2] != d || testo[a + 3] != d)
            return 0;
        unsigned porta = 0;
        size_t i = a + 4;
        for (; i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i])); ++i)
            porta = porta * 10 + unsigned(testo[i] - '0');
        return i < testo.size() && testo[i] == d && porta > 0 && porta < 65536
                   ? static_cast<unsigned short>(porta)
                   : 0;
    }
    // Starts at 3 to skip the reply code. The first digit found after it must begin the six
    // numbers, otherwise the result is 0.
    for (size_t i = 3; i < testo.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(testo[i])))
            continue;
        unsigned n[6];
        int letti = 0;
        if (std::sscanf(testo.c_str() + i, "%u,%u,%u,%u,%u,%u%n", &n[0], &n[1], &n[2], &n[3],
                        &n[4], &n[5], &letti) == 6 &&
            letti > 0) {
            for (unsigned v : n)
                if (v > 255)
                    return 0;
            // The port comes as two bytes, high one first: 19,137 is 19 * 256 + 137 = 5001.
            const unsigned porta = n[4] * 256 + n[5];
            return porta > 0 ? static_cast<unsigned short>(porta) : 0;
        }
        return 0;
    }
    return 0;
}
} // namespace

crvClientFtp::crvClientFtp(crvAttesa& attesa) : m_attesa(attesa) {}

crvClientFtp::~crvClientFtp() {
    ::Chiudi(m_dati);
    ::Chiudi(m_controllo);
}

crvClientFtp::Esito crvClientFtp::Connetti(const wxString& server, unsigned short porta) {
    // One deadline covers the lookup, all connection attempts and the greeting.
    const Orologio::time_point scadenza = crvAttesa::Scadenza();
    Indirizzi indirizzi;
    const Esito trovato =
        Risolvi(std::string(server.utf8_str()), porta, m_attesa, scadenza, indirizzi);
    if (trovato != FATTO)
        return trovato;
    Esito esito = INTERROTTO;
    for (const addrinfo* a = indirizzi.get(); a; a = a->ai_next) {
        esito = Collega(m_controllo, a->ai_addr, a->ai_addrlen, scadenza);
        // Only INTERROTTO moves on to the next address. After SILENZIO the loop stops, as the
        // other addresses would share the same deadline.
        if (esito != INTERROTTO)
            break;
    }
    if (esito != FATTO)
        return esito;
    return LeggiRisposta(scadenza);
}

// Opens a socket into fd, closing what it held before; on failure fd is left at -1. Serves both
// the control and the data connection.
crvClientFtp::Esito crvClientFtp::Collega(int& fd, const sockaddr* indirizzo, unsigned lunghezza,
                                         Orologio::time_point scadenza) {
    ::Chiudi(fd);
    fd = socket(indirizzo->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return INTERROTTO;
    if (connect(fd, indirizzo, lunghezza) != 0) {
        // On a non-blocking socket EINPROGRESS means the connection is under way, not that it
        // failed.
        if (errno != EINPROGRESS) {
            ::Chiudi(fd);
            return INTERROTTO;
        }
        if (!m_attesa.Attendi(fd, POLLOUT, scadenza)) {
            ::Chiudi(fd);
            return SILENZIO;
        }
        // A socket becomes writable when the attempt ends, whether it worked or not; SO_ERROR
        // tells which.
        int errore = 0;
        socklen_t l = sizeof errore;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &errore, &l) != 0 || errore != 0) {
            ::Chiudi(fd);
            return INTERROTTO;
        }
    }
    return FATTO;
}

crvClientFtp::Esito crvClientFtp::Comando(const std::string& comando) {
    const Orologio::time_point scadenza = crvAttesa::Scadenza();
    const Esito inviato = Invia(comando + "\r\n", scadenza);
    if (inviato != FATTO)
        return inviato;
    return LeggiRisposta(scadenza);
}

crvClientFtp::Esito crvClientFtp::LeggiRisposta() {
    return LeggiRisposta(crvAttesa::Scadenza());
}

// Stores the code and text only once the whole reply has arrived, so a failed read leaves the
// previous ones in place.
crvClientFtp::Esito crvClientFtp::LeggiRisposta(Orologio::time_point scadenza) {
    std::string riga;
    Esito esito = LeggiRiga(riga, scadenza);
    if (esito != FATTO)
        return esito;
    if (!TreCifre(riga))
        return INTERROTTO;
    // A reply of several lines ends with the line that starts with its code and a
    // space.
    const std::string codice = riga.substr(0, 3);
    if (riga.size() > 3 && riga[3] == '-') {
        // After "220-Welcome" lines are skipped until "220 Ready"; a bare "220" also ends the
        // reply.
        do {
            esito = LeggiRiga(riga, scadenza);
            if (esito != FATTO)
                return esito;
        } while (!(riga.compare(0, 3, codice) == 0 && (riga.size() == 3 || riga[3] == ' ')));
    }
    // Cannot throw: TreCifre has checked the three digits.
    m_codice = std::stoi(codice);
    m_risposta = wxString::FromUTF8(riga.data(), riga.size());
    // An older server's reply in Latin-1.
    if (m_risposta.empty() && !riga.empty())
        m_risposta = wxString(riga.data(), wxConvISO8859_1, riga.size());
    return FATTO;
}

// Takes the server's address from the control connection and replaces only its port. IPv6 needs
// EPSV, since a PASV reply has room for just four address bytes.
crvClientFtp::Esito crvClientFtp::ApriDati() {
    sockaddr_storage server = {};
    socklen_t lunghezza = sizeof server;
    if (m_controllo < 0 ||
        getpeername(m_controllo, reinterpret_cast<sockaddr*>(&server), &lunghezza) != 0)
        return INTERROTTO;
    const bool ipv6 = server.ss_family == AF_INET6;
    const Esito esito = Comando(ipv6 ? "EPSV" : "PASV");
    if (esito != FATTO)
        return esito;
    // FATTO from Comando means only that a reply came, so its code is checked here; a refusal
    // leaves the port at 0.
    const unsigned short porta =
        m_codice == (ipv6 ? 229 : 227) ? PortaPassiva(m_codice, std::string(m_risposta.utf8_str()))
                                       : 0;
    if (porta == 0)
        return INTERROTTO;
    if (ipv6)
        reinterpret_cast<sockaddr_in6*>(&server)->sin6_port = htons(porta);
    else
        reinterpret_cast<sockaddr_in*>(&server)->sin_port = htons(porta);
    return Collega(m_dati, reinterpret_cast<sockaddr*>(&server), lunghezza,
                   crvAttesa::Scadenza());
}

void crvClientFtp::ChiudiDati() {
    ::Chiudi(m_dati);
}

void crvClientFtp::Chiudi() {
    ::Chiudi(m_dati);
    if (m_controllo >= 0) {
        const char addio[] = "QUIT\r\n";
        // MSG_DONTWAIT keeps closing from blocking, and the - 1 leaves out the string's
        // terminating zero.
        if (send(m_controllo, addio, sizeof addio - 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
            // Closed anyway.
        }
    }
    ::Chiudi(m_controllo);
}

// send may take only part of the text, so the loop continues from inviati. MSG_NOSIGNAL turns a
// broken connection into an error instead of a SIGPIPE that would end the program.
crvClientFtp::Esito crvClientFtp::Invia(const std::string& testo, Orologio::time_point scadenza) {
    size_t inviati = 0;
    while (inviati < testo.size()) {
        if (m_controllo < 0)
            return INTERROTTO;
        const ssize_t n =
            send(m_controllo, testo.data() + inviati, testo.size() - inviati, MSG_NOSIGNAL);
        if (n > 0) {
            inviati += size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return INTERROTTO;
        if (!m_attesa.Attendi(m_controllo, POLLOUT, scadenza))
            return SILENZIO;
    }
    return FATTO;
}

// Takes one line from the buffer, reading more only when it holds no line end. With "220-Hi\r\n220
// Re" it returns "220-Hi" and keeps "220 Re".
crvClientFtp::Esito crvClientFtp::LeggiRiga(std::string& riga, Orologio::time_point scadenza) {
    for (;;) {
        const size_t fine = m_ricevuti.find('\n');
        if (fine != std::string::npos) {
            riga = m_ricevuti.substr(0, fine);
            m_ricevuti.erase(0, fine + 1);
            if (!riga.empty() && riga.back() == '\r')
                riga.pop_back();
            return FATTO;
        }
        // Bounds a line that never ends, which would otherwise grow the buffer without limit.
        if (m_ricevuti.size() > MASSIMO_RISPOSTA)
            return INTERROTTO;
        const Esito esito = Leggi(scadenza);
        if (esito != FATTO)
            return esito;
    }
}

crvClientFtp::Esito crvClientFtp::Leggi(Orologio::time_point scadenza) {
    for (;;) {
        if (m_controllo < 0)
            return INTERROTTO;
        char blocco[4096];
        const ssize_t n = recv(m_controllo, blocco, sizeof blocco, 0);
        if (n > 0) {
            m_ricevuti.append(blocco, size_t(n));
            return FATTO;
        }
        // Zero bytes means the server closed its side.
        if (n == 0)
            return INTERROTTO;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return INTERROTTO;
        // Nothing to read yet: wait, then try recv again under the same deadline.
        if (!m_attesa.Attendi(m_controllo, POLLIN, scadenza))
            return SILENZIO;
    }
}
