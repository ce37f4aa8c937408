#include "documents/sales/crvPortaSeriale.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace {
int tabellaPorte[crvPortaSeriale::NUMERO_PORTE] = {-1, -1, -1, -1, -1, -1, -1, -1,
                                                   -1, -1, -1, -1, -1, -1, -1, -1};
std::string nomiPorte[crvPortaSeriale::NUMERO_PORTE];

const int VELOCITA[] = {110,   300,   600,    1200,   2400,   4800,   9600,   19200,
                        38400, 57600, 115200, 128000, 256000, 500000, 1000000};

// The terminal speed of an accepted line speed; B0 for those the platform lacks.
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

int Descrittore(int porta) {
    return porta >= 0 && porta < crvPortaSeriale::NUMERO_PORTE ? tabellaPorte[porta] : -1;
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
    std::string nome = Dispositivo(porta);
    // Without O_NONBLOCK the open would wait for the carrier of a modem line.
    int fd = open(nome.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (fd >= 0)
            close(fd);
        std::puts("unable to open comport");
        return 1;
    }
    ioctl(fd, TIOCEXCL);

    termios t;
    speed_t velocita = Velocita(baud);
    if (tcgetattr(fd, &t) != 0 || velocita == B0) {
        std::puts("unable to set comport dcb settings");
        close(fd);
        return 1;
    }
    cfmakeraw(&t);
    cfsetispeed(&t, velocita);
    cfsetospeed(&t, velocita);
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
    if (tcsetattr(fd, TCSANOW, &t) != 0 && !(errno == EINVAL && IsPseudoTerminale(fd))) {
        std::puts("unable to set comport cfg settings");
        close(fd);
        return 1;
    }
    // Writes wait until the bytes are taken.
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        std::puts("unable to set comport time-out settings");
        close(fd);
        return 1;
    }
    // DTR and RTS held on; a line without modem signals (a pseudo-terminal) has none.
    int linee = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd, TIOCMBIS, &linee);
    tabellaPorte[porta] = fd;
    return 0;
}

void crvPortaSeriale::ScriviStringaSeriale(int porta, const char* testo) {
    for (const char* c = testo; c && *c; ++c)
        ScriviByteSeriale(porta, static_cast<unsigned char>(*c));
}

int crvPortaSeriale::ScriviByteSeriale(int porta, unsigned char byte) {
    int fd = Descrittore(porta);
    if (fd >= 0) {
        ssize_t n;
        do
            n = write(fd, &byte, 1);
        while (n < 0 && errno == EINTR);
    }
    return 0;
}

int crvPortaSeriale::ScriviBufferSeriale(int porta, const unsigned char* buf, int n) {
    int fd = Descrittore(porta);
    if (fd < 0)
        return -1;
    ssize_t scritti;
    do
        scritti = write(fd, buf, static_cast<size_t>(n));
    while (scritti < 0 && errno == EINTR);
    return scritti < 0 ? -1 : static_cast<int>(scritti);
}

int crvPortaSeriale::LeggiPortaSeriale(int porta, unsigned char* buf, int n) {
    int fd = Descrittore(porta);
    if (fd < 0 || n <= 0)
        return 0;
    ssize_t letti = read(fd, buf, static_cast<size_t>(n));
    return letti < 0 ? 0 : static_cast<int>(letti);
}

int crvPortaSeriale::ChiudiPortaSeriale(int porta) {
    int fd = Descrittore(porta);
    if (fd < 0)
        return 0;
    tabellaPorte[porta] = -1;
    // The bytes still queued go out before the device is released, and the device
    // is free again for the next transmission.
    tcdrain(fd);
    ioctl(fd, TIOCNXCL);
    return close(fd);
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
