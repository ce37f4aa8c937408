#include "documents/sales/crvPortaSeriale.h"
#include "documents/sales/crvVelocitaSeriale.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace {
int tabellaPorte[crvPortaSeriale::NUMERO_PORTE] = {-1, -1, -1, -1, -1, -1, -1, -1,
                                                   -1, -1, -1, -1, -1, -1, -1, -1};
std::string nomiPorte[crvPortaSeriale::NUMERO_PORTE];

const int VELOCITA[] = {110,   300,   600,    1200,   2400,   4800,   9600,   19200,
                        38400, 57600, 115200, 128000, 256000, 500000, 1000000};

// The terminal speed of an accepted line speed; B0 for those <termios.h> has no
// constant for, which are set through the arbitrary-rate interface.
speed_t Velocita(int baud) {
    switch (baud) {
    case 110:
        return B110;
    case 300:
        return B300;
    case 600:
        return B600;
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
#ifdef B500000
    case 500000:
        return B500000;
#endif
#ifdef B1000000
    case 1000000:
        return B1000000;
#endif
    default:
        return B0;
    }
}

// A pseudo-terminal (Unix 98 slave, majors 136-143) has no line of its own: it keeps
// 8 data bits without parity whatever is asked, which the C library reports as an
// invalid setting. The other settings it takes.
bool IsPseudoTerminale(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && major(st.st_rdev) >= 136 &&
           major(st.st_rdev) <= 143;
}

using Orologio = std::chrono::steady_clock;
// How often a close looks at what the line still has to send.
const int ATTESA_CODA_MS = 20;

// Waits up to `limite` for the line to take bytes again.
bool Attendi(int fd, int limite, const crvPortaSeriale::Attesa& attesa) {
    if (attesa)
        return attesa(fd, limite);
    pollfd p = {fd, POLLOUT, 0};
    int pronto;
    do
        pronto = poll(&p, 1, limite);
    while (pronto < 0 && errno == EINTR);
    return pronto != 0;
}

void Pausa(int millisecondi, const crvPortaSeriale::Attesa& attesa) {
    if (attesa)
        attesa(-1, millisecondi);
    else
        poll(nullptr, 0, millisecondi);
}

crvPortaSeriale::CodaUscita& CodaCorrente() {
    static crvPortaSeriale::CodaUscita coda;
    return coda;
}

int LeggiCoda(int fd, int& coda) {
    if (CodaCorrente())
        return CodaCorrente()(fd, coda);
    return ioctl(fd, TIOCOUTQ, &coda);
}

int Descrittore(int porta) {
    return porta >= 0 && porta < crvPortaSeriale::NUMERO_PORTE ? tabellaPorte[porta] : -1;
}

crvPortaSeriale::LineeModem& LineeCorrenti() {
    static crvPortaSeriale::LineeModem linee;
    return linee;
}

int RichiestaModem(int porta, unsigned long richiesta, int& linee) {
    const int fd = Descrittore(porta);
    if (fd < 0) {
        errno = EBADF;
        return -1;
    }
    if (LineeCorrenti())
        return LineeCorrenti()(fd, richiesta, linee);
    return ioctl(fd, richiesta, &linee);
}

// Raises (TIOCMBIS) or lowers (TIOCMBIC) the output lines given: the ioctl's result.
int Linee(int porta, unsigned long richiesta, int linee) {
    return RichiestaModem(porta, richiesta, linee);
}

// 1 when the modem-status input is on; 0 when it is off or cannot be read (a port
// not open, a line without modem signals).
int Segnale(int porta, int linea) {
    int stato = 0;
    return RichiestaModem(porta, TIOCMGET, stato) == 0 && (stato & linea) != 0 ? 1 : 0;
}
} // namespace

bool crvPortaSeriale::TestoImpostazioni(int porta, int baud, const char* modo, std::string& testo,
                                        std::string& errore) {
    char riga[128];
    if (static_cast<unsigned>(porta) > 15) {
        errore = "illegal comport number";
        return false;
    }
    bool accettata = false;
    for (int v : VELOCITA)
        accettata = accettata || v == baud;
    if (!accettata) {
        errore = "invalid baudrate";
        return false;
    }
    testo = "baud=" + std::to_string(baud);
    if (!modo || std::strlen(modo) != 3) {
        std::snprintf(riga, sizeof riga, "invalid mode \"%s\"", modo ? modo : "");
        errore = riga;
        return false;
    }
    if (modo[0] < '5' || modo[0] > '8') {
        std::snprintf(riga, sizeof riga, "invalid number of data-bits '%c'", modo[0]);
        errore = riga;
        return false;
    }
    testo += std::string(" data=") + modo[0];
    char parita = modo[1];
    if (parita == 'N' || parita == 'E' || parita == 'O')
        parita = static_cast<char>(parita - 'A' + 'a');
    if (parita != 'n' && parita != 'e' && parita != 'o') {
        std::snprintf(riga, sizeof riga, "invalid parity '%c'", modo[1]);
        errore = riga;
        return false;
    }
    testo += std::string(" parity=") + parita;
    if (modo[2] != '1' && modo[2] != '2') {
        std::snprintf(riga, sizeof riga, "invalid number of stop bits '%c'", modo[2]);
        errore = riga;
        return false;
    }
    testo += std::string(" stop=") + modo[2];
    testo += " dtr=on rts=on";
    return true;
}

int crvPortaSeriale::ApriPortaSeriale(int porta, int baud, const char* modo) {
    return ApriPortaSeriale(porta, baud, modo, Dispositivo(porta));
}

int crvPortaSeriale::ApriPortaSeriale(int porta, int baud, const char* modo,
                                      const std::string& dispositivo) {
    std::string testo, errore;
    if (!TestoImpostazioni(porta, baud, modo, testo, errore)) {
        std::puts(errore.c_str());
        return 1;
    }
    // A slot already open holds the device: the second open fails as on a device
    // held for exclusive use.
    if (tabellaPorte[porta] >= 0) {
        std::puts("unable to open comport");
        return 1;
    }
    // Without O_NONBLOCK the open would wait for the carrier of a modem line.
    int fd = open(dispositivo.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (fd >= 0)
            close(fd);
        std::puts("unable to open comport");
        return 1;
    }
    ioctl(fd, TIOCEXCL);

    termios t;
    if (tcgetattr(fd, &t) != 0) {
        std::puts("unable to set comport dcb settings");
        close(fd);
        return 1;
    }
    cfmakeraw(&t);
    // An input speed of its own, left on the line by an earlier setting (an arbitrary
    // rate, another program), would outlast the one set here: the input follows the
    // output.
    t.c_cflag &= ~CIBAUD;
    const speed_t velocita = Velocita(baud);
    if (velocita != B0) {
        cfsetispeed(&t, velocita);
        cfsetospeed(&t, velocita);
    }
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    const tcflag_t bit[] = {CS5, CS6, CS7, CS8};
    t.c_cflag |= bit[modo[0] - '5'] | CLOCAL | CREAD;
    char parita = static_cast<char>(modo[1] | 0x20);
    if (parita != 'n')
        t.c_cflag |= PARENB;
    if (parita == 'o')
        t.c_cflag |= PARODD;
    if (modo[2] == '2')
        t.c_cflag |= CSTOPB;
    // Reads return at once with what has arrived.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    bool applicate =
        tcsetattr(fd, TCSANOW, &t) == 0 || (errno == EINVAL && IsPseudoTerminale(fd));
    if (applicate && velocita == B0)
        applicate = crvVelocitaSeriale::Imposta(fd, static_cast<unsigned>(baud)) == 0;
    if (!applicate) {
        std::puts("unable to set comport cfg settings");
        close(fd);
        return 1;
    }
    // Writes never wait inside the system: each one takes what the line takes now,
    // and the waits between them are bounded (ScriviBufferSeriale).
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
        std::puts("unable to set comport time-out settings");
        close(fd);
        return 1;
    }
    tabellaPorte[porta] = fd;
    // DTR and RTS held on; a line without modem signals (a pseudo-terminal) has none.
    Linee(porta, TIOCMBIS, TIOCM_DTR | TIOCM_RTS);
    return 0;
}

void crvPortaSeriale::ScriviStringaSeriale(int porta, const char* testo) {
    // A line that stopped taking bytes is not waited for once per byte.
    for (const char* c = testo; c && *c; ++c) {
        const unsigned char byte = static_cast<unsigned char>(*c);
        if (ScriviBufferSeriale(porta, &byte, 1) != 1 && IsAperta(porta))
            break;
    }
}

int crvPortaSeriale::ScriviByteSeriale(int porta, unsigned char byte) {
    ScriviBufferSeriale(porta, &byte, 1);
    return 0;
}

int crvPortaSeriale::ScriviBufferSeriale(int porta, const unsigned char* buf, int n, int limite,
                                         const Attesa& attesa) {
    int fd = Descrittore(porta);
    if (fd < 0)
        return -1;
    int scritti = 0;
    while (scritti < n) {
        const ssize_t fatti = write(fd, buf + scritti, static_cast<size_t>(n - scritti));
        if (fatti > 0) {
            scritti += static_cast<int>(fatti);
            continue;
        }
        if (fatti < 0 && errno == EINTR)
            continue;
        if (fatti < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            break;
        // The line holds the bytes (flow control, a register that stopped reading):
        // it has `limite` to take the next one.
        if (!Attendi(fd, limite, attesa))
            break;
    }
    return scritti == 0 && n > 0 ? -1 : scritti;
}

int crvPortaSeriale::LeggiPortaSeriale(int porta, unsigned char* buf, int n) {
    int fd = Descrittore(porta);
    if (fd < 0 || n <= 0)
        return 0;
    ssize_t letti = read(fd, buf, static_cast<size_t>(n));
    return letti < 0 ? 0 : static_cast<int>(letti);
}

int crvPortaSeriale::ChiudiPortaSeriale(int porta, int limite, const Attesa& attesa) {
    int fd = Descrittore(porta);
    if (fd < 0)
        return 0;
    tabellaPorte[porta] = -1;
    // The bytes still queued go out before the device is released, as long as the
    // line keeps taking them; those it holds past the limit are dropped, so that the
    // close itself does not wait for them.
    bool svuotata = false;
    int rimasti = -1;
    Orologio::time_point scadenza = Orologio::now() + std::chrono::milliseconds(limite);
    for (;;) {
        int coda = 0;
        if (LeggiCoda(fd, coda) != 0) {
            // A device without an output queue has nothing left to send; a line that
            // hung up (EIO) cannot tell what became of the bytes it held.
            svuotata = errno == ENOTTY || errno == EINVAL;
            break;
        }
        if (coda <= 0) {
            svuotata = true;
            break;
        }
        if (coda != rimasti) {
            rimasti = coda;
            scadenza = Orologio::now() + std::chrono::milliseconds(limite);
        }
        if (Orologio::now() >= scadenza)
            break;
        Pausa(ATTESA_CODA_MS, attesa);
    }
    if (!svuotata)
        tcflush(fd, TCOFLUSH);
    ioctl(fd, TIOCNXCL);
    const int chiusa = close(fd);
    return svuotata ? chiusa : -1;
}

int crvPortaSeriale::LeggiSegnaleDCD(int porta) {
    return Segnale(porta, TIOCM_CAR);
}

int crvPortaSeriale::LeggiSegnaleCTS(int porta) {
    return Segnale(porta, TIOCM_CTS);
}

int crvPortaSeriale::LeggiSegnaleDSR(int porta) {
    return Segnale(porta, TIOCM_DSR);
}

int crvPortaSeriale::AttivaDTR(int porta) {
    return Linee(porta, TIOCMBIS, TIOCM_DTR);
}

int crvPortaSeriale::DisattivaDTR(int porta) {
    return Linee(porta, TIOCMBIC, TIOCM_DTR);
}

int crvPortaSeriale::AttivaRTS(int porta) {
    return Linee(porta, TIOCMBIS, TIOCM_RTS);
}

int crvPortaSeriale::DisattivaRTS(int porta) {
    return Linee(porta, TIOCMBIC, TIOCM_RTS);
}

// Reads and writes never wait inside the system, so nothing is pending to abort:
// dropping what the line holds is all there is to do.
int crvPortaSeriale::SvuotaRicezioneSeriale(int porta) {
    return tcflush(Descrittore(porta), TCIFLUSH);
}

int crvPortaSeriale::SvuotaTrasmissioneSeriale(int porta) {
    return tcflush(Descrittore(porta), TCOFLUSH);
}

int crvPortaSeriale::SvuotaBufferSeriale(int porta) {
    SvuotaRicezioneSeriale(porta);
    return SvuotaTrasmissioneSeriale(porta);
}

void crvPortaSeriale::ImpostaCodaUscita(CodaUscita coda) {
    CodaCorrente() = std::move(coda);
}

void crvPortaSeriale::ImpostaLineeModem(LineeModem linee) {
    LineeCorrenti() = std::move(linee);
}

bool crvPortaSeriale::IsAperta(int porta) {
    return Descrittore(porta) >= 0;
}

void crvPortaSeriale::ImpostaDispositivo(int porta, const std::string& percorso) {
    if (porta >= 0 && porta < NUMERO_PORTE)
        nomiPorte[porta] = percorso;
}

std::string crvPortaSeriale::Dispositivo(int porta) {
    if (porta < 0 || porta >= NUMERO_PORTE)
        return std::string();
    return nomiPorte[porta].empty() ? "/dev/ttyS" + std::to_string(porta) : nomiPorte[porta];
}
