#include "documents/sales/crvPortaSeriale.h"
#include "documents/sales/crvTerminaleProva.h"
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
using Orologio = std::chrono::steady_clock;

long Millisecondi(Orologio::time_point da) {
    return long(
        std::chrono::duration_cast<std::chrono::milliseconds>(Orologio::now() - da).count());
}

// Runs `passo` on a thread of its own and waits for it at most `massimo` ms: a step
// that hangs fails the test instead of hanging the program (the thread is left to
// the process's end). True when it returned in time, with its result in `esito`.
bool EntroIlTempo(const std::function<int()>& passo, int massimo, int& esito) {
    struct Stato {
        std::mutex m;
        std::condition_variable cv;
        bool finito = false;
        int esito = 0;
    };
    auto stato = std::make_shared<Stato>();
    std::thread([stato, passo] {
        const int e = passo();
        std::lock_guard<std::mutex> l(stato->m);
        stato->esito = e;
        stato->finito = true;
        stato->cv.notify_all();
    }).detach();
    std::unique_lock<std::mutex> l(stato->m);
    if (!stato->cv.wait_for(l, std::chrono::milliseconds(massimo), [&] { return stato->finito; }))
        return false;
    esito = stato->esito;
    return true;
}
// The port opened on a pseudo-terminal of its own.
::testing::AssertionResult PortaSulTerminale(int porta, crvTerminaleProva& linea) {
    if (!linea.IsPronto())
        return ::testing::AssertionFailure() << "no pseudo-terminal";
    crvPortaSeriale::ImpostaDispositivo(porta, linea.Percorso());
    if (crvPortaSeriale::ApriPortaSeriale(porta, 2400, "7E1") != 0)
        return ::testing::AssertionFailure() << "the port did not open on " << linea.Percorso();
    return ::testing::AssertionSuccess();
}
} // namespace

TEST(crvPortaSerialeTest, TestoImpostazioniEMessaggi) {
    struct Caso {
        int porta, baud;
        const char* modo;
        bool ok;
        const char* atteso; // the text, or the message
    } casi[] = {
        {2, 2400, "7E1", true, "baud=2400 data=7 parity=e stop=1 dtr=on rts=on"},
        {2, 2400, "7e1", true, "baud=2400 data=7 parity=e stop=1 dtr=on rts=on"},
        {0, 9600, "8n2", true, "baud=9600 data=8 parity=n stop=2 dtr=on rts=on"},
        {15, 110, "5O1", true, "baud=110 data=5 parity=o stop=1 dtr=on rts=on"},
        {16, 2400, "7E1", false, "illegal comport number"},
        {-1, 2401, "xx", false, "illegal comport number"},
        {2, 2401, "7E1", false, "invalid baudrate"},
        {2, 2400, "7E", false, "invalid mode \"7E\""},
        {2, 2400, "9E1", false, "invalid number of data-bits '9'"},
        {2, 2400, "7X1", false, "invalid parity 'X'"},
        {2, 2400, "7E3", false, "invalid number of stop bits '3'"},
    };
    for (const Caso& c : casi) {
        std::string testo, errore;
        EXPECT_EQ(crvPortaSeriale::TestoImpostazioni(c.porta, c.baud, c.modo, testo, errore), c.ok)
            << c.atteso;
        EXPECT_EQ(c.ok ? testo : errore, c.atteso);
        if (c.ok)
            continue;
        // What the open prints: the message on a line of its own, and no slot touched.
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(crvPortaSeriale::ApriPortaSeriale(c.porta, c.baud, c.modo), 1);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), std::string(c.atteso) + "\n");
        EXPECT_FALSE(crvPortaSeriale::IsAperta(c.porta));
    }
}

TEST(crvPortaSerialeTest, DispositivoMancanteNonApre) {
    crvPortaSeriale::ImpostaDispositivo(3, "/nonexistent/ttyS3");
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(crvPortaSeriale::ApriPortaSeriale(3, 2400, "7E1"), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "unable to open comport\n");
    EXPECT_FALSE(crvPortaSeriale::IsAperta(3));
    // Writing to a port that is not open sends nothing and does not fail.
    EXPECT_EQ(crvPortaSeriale::ScriviByteSeriale(3, 'A'), 0);
    EXPECT_EQ(
        crvPortaSeriale::ScriviBufferSeriale(3, reinterpret_cast<const unsigned char*>("A"), 1),
        -1);
    EXPECT_EQ(crvPortaSeriale::ChiudiPortaSeriale(3), 0);
    crvPortaSeriale::ImpostaDispositivo(3, "");
    EXPECT_EQ(crvPortaSeriale::Dispositivo(3), "/dev/ttyS3");
    EXPECT_EQ(crvPortaSeriale::Dispositivo(15), "/dev/ttyS15");
}

TEST(crvPortaSerialeTest, ByteSulTerminaleEdUsoEsclusivo) {
    crvTerminaleProva linea;
    ASSERT_TRUE(linea.IsPronto());
    crvPortaSeriale::ImpostaDispositivo(2, linea.Percorso());
    ASSERT_EQ(crvPortaSeriale::ApriPortaSeriale(2, 2400, "7E1"), 0);
    EXPECT_TRUE(crvPortaSeriale::IsAperta(2));
    // The device is held: a second open fails, from this slot or another one.
    EXPECT_EQ(crvPortaSeriale::ApriPortaSeriale(2, 2400, "7E1"), 1);
    crvPortaSeriale::ImpostaDispositivo(4, linea.Percorso());
    EXPECT_EQ(crvPortaSeriale::ApriPortaSeriale(4, 2400, "7E1"), 1);
    crvPortaSeriale::ScriviStringaSeriale(2, "");
    crvPortaSeriale::ScriviStringaSeriale(2, "KXCL\n");
    crvPortaSeriale::ScriviStringaSeriale(2, "\xC3\xA0\r\n");
    crvPortaSeriale::ChiudiPortaSeriale(2);
    EXPECT_FALSE(crvPortaSeriale::IsAperta(2));
    // Bytes go out as they are: no line-end translation.
    EXPECT_EQ(linea.Leggi(), std::string("KXCL\n\xC3\xA0\r\n"));
    // Closed, the device can be opened again.
    ASSERT_EQ(crvPortaSeriale::ApriPortaSeriale(2, 9600, "8N1"), 0);
    crvPortaSeriale::ChiudiPortaSeriale(2);
    crvPortaSeriale::ImpostaDispositivo(2, "");
    crvPortaSeriale::ImpostaDispositivo(4, "");
}

// A register that stopped reading: the write gives up within its bound, and the
// write's count and the close's result say what really reached the line. A
// pseudo-terminal always reports its output queue empty (what it holds sits in the
// line's buffer), so the close here never waits for a queue: its time check only
// says it does not hang. The bounded wait for the queue is checked below.
TEST(crvPortaSerialeTest, LaScritturaHaUnLimiteELaChiusuraDiceIlVero) {
    const int PORTA = 5;
    const int LIMITE_MS = 400;
    const std::string testo(256 * 1024, 'K');
    const auto* byte = reinterpret_cast<const unsigned char*>(testo.data());
    const struct {
        const char* caso;
        // What the register does once the line holds the first line; the write is then
        // tried for the rest of the text.
        std::function<void(crvTerminaleProva&)> guasta;
        bool piena;      // the line fills up: part of the text is taken
        int chiusura;    // the close's result
        bool consegnati; // what the write counted reaches the register once it reads
    } casi[] = {
        {"nobody reads, the line's buffer full", [](crvTerminaleProva&) {}, true, 0, true},
        {"the line held by flow control", [](crvTerminaleProva& l) { ASSERT_TRUE(l.Ferma()); },
         false, 0, true},
        {"the register hung up", [](crvTerminaleProva& l) { l.Riaggancia(); }, false, -1, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        crvTerminaleProva linea;
        ASSERT_TRUE(PortaSulTerminale(PORTA, linea));
        ASSERT_EQ(crvPortaSeriale::ScriviBufferSeriale(PORTA, byte, 5, LIMITE_MS), 5);
        c.guasta(linea);

        // The write gives up once the line has taken nothing for its bound.
        Orologio::time_point inizio = Orologio::now();
        const int presi =
            crvPortaSeriale::ScriviBufferSeriale(PORTA, byte + 5, int(testo.size()) - 5, LIMITE_MS);
        const long durata = Millisecondi(inizio);
        if (c.piena) {
            EXPECT_GT(presi, 0);
            EXPECT_LT(presi, int(testo.size()) - 5);
            EXPECT_GE(durata, LIMITE_MS);
        } else {
            EXPECT_EQ(presi, -1);
        }
        EXPECT_LT(durata, LIMITE_MS + 3000);

        // The close: its result, and that it comes back (nothing queued to wait for).
        int chiusa = 1;
        inizio = Orologio::now();
        ASSERT_TRUE(
            EntroIlTempo([&] { return crvPortaSeriale::ChiudiPortaSeriale(PORTA, LIMITE_MS); },
                         LIMITE_MS + 5000, chiusa))
            << "the close hung";
        EXPECT_LE(Millisecondi(inizio), LIMITE_MS + 1000);
        EXPECT_EQ(chiusa, c.chiusura);
        EXPECT_FALSE(crvPortaSeriale::IsAperta(PORTA));

        if (c.consegnati) {
            // Once the register reads again it gets exactly the bytes counted, in order.
            linea.Riprendi();
            const std::string ricevuti = linea.Leggi();
            EXPECT_EQ(ricevuti.size(), size_t(5 + std::max(presi, 0)));
            EXPECT_EQ(ricevuti, testo.substr(0, ricevuti.size()));
            // The device was released: it opens again and takes bytes.
            ASSERT_EQ(crvPortaSeriale::ApriPortaSeriale(PORTA, 2400, "7E1"), 0);
            EXPECT_EQ(crvPortaSeriale::ScriviBufferSeriale(PORTA, byte, 3, LIMITE_MS), 3);
            EXPECT_EQ(crvPortaSeriale::ChiudiPortaSeriale(PORTA, LIMITE_MS), 0);
            EXPECT_EQ(linea.Leggi(), "KKK");
        }
        crvPortaSeriale::ImpostaDispositivo(PORTA, "");
    }
}

// The close waits for the bytes the line still has queued as long as they keep going
// out, never its bound without progress; what is held past it is dropped and said.
// The queue is the test's: a pseudo-terminal reports none.
TEST(crvPortaSerialeTest, LaChiusuraAttendeLaCodaEntroIlSuoLimite) {
    const int PORTA = 6;
    const int LIMITE_MS = 300;
    using Coda = std::function<int(long trascorsi, int& coda)>;
    const struct {
        const char* caso;
        Coda coda;
        int chiusura;
        long almeno, entro; // how long the close took, in ms
        bool pause;         // it paused between looks at the queue
    } casi[] = {
        // Ten times the bound: a close that ignored it would wait for it all and then
        // say the bytes went out.
        {"the queue does not move",
         [](long t, int& c) {
             c = t < 3000 ? 7 : 0;
             return 0;
         },
         -1, LIMITE_MS, LIMITE_MS + 700, true},
        // One byte every 60 ms: three times the bound in all, never the bound without
        // progress.
        {"the queue goes out slowly",
         [](long t, int& c) {
             c = t < 900 ? int(15 - t / 60) : 0;
             return 0;
         },
         0, 900, 900 + LIMITE_MS + 700, true},
        {"the line hung up",
         [](long, int&) {
             errno = EIO;
             return -1;
         },
         -1, 0, LIMITE_MS + 700, false},
        {"a device without an output queue",
         [](long, int&) {
             errno = ENOTTY;
             return -1;
         },
         0, 0, LIMITE_MS + 700, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        crvTerminaleProva linea;
        ASSERT_TRUE(PortaSulTerminale(PORTA, linea));
        const Orologio::time_point inizio = Orologio::now();
        const Coda coda = c.coda;
        crvPortaSeriale::ImpostaCodaUscita(
            [coda, inizio](int, int& n) { return coda(Millisecondi(inizio), n); });
        auto pause = std::make_shared<std::atomic<int>>(0);
        const crvPortaSeriale::Attesa attesa = [pause](int fd, int ms) {
            if (fd < 0) {
                ++*pause;
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            }
            return false;
        };
        int chiusa = 1;
        const bool tornata = EntroIlTempo(
            [attesa] { return crvPortaSeriale::ChiudiPortaSeriale(PORTA, LIMITE_MS, attesa); },
            10000, chiusa);
        const long durata = Millisecondi(inizio);
        ASSERT_TRUE(tornata) << "the close hung";
        crvPortaSeriale::ImpostaCodaUscita(nullptr);
        EXPECT_EQ(chiusa, c.chiusura);
        EXPECT_GE(durata, c.almeno);
        EXPECT_LT(durata, c.entro);
        EXPECT_EQ(*pause > 0, c.pause);
        EXPECT_FALSE(crvPortaSeriale::IsAperta(PORTA));
        // The device was released.
        ASSERT_EQ(crvPortaSeriale::ApriPortaSeriale(PORTA, 2400, "7E1"), 0);
        EXPECT_EQ(crvPortaSeriale::ChiudiPortaSeriale(PORTA, LIMITE_MS), 0);
        crvPortaSeriale::ImpostaDispositivo(PORTA, "");
    }
}

namespace {
// What the port has received by now, up to and with `fine`, within `millisecondi`.
std::string LeggiDallaPorta(int porta, const std::string& fine, int millisecondi) {
    std::string letti;
    const Orologio::time_point inizio = Orologio::now();
    while (letti.find(fine) == std::string::npos && Millisecondi(inizio) < millisecondi) {
        unsigned char buf[256];
        const int n = crvPortaSeriale::LeggiPortaSeriale(porta, buf, int(sizeof buf));
        if (n > 0)
            letti.append(reinterpret_cast<const char*>(buf), size_t(n));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return letti;
}
} // namespace

// Every accepted speed opens and is the line's speed in both directions, those
// without a B constant of their own (128000, 256000) too, whatever speed the line was
// left at (a line keeps its settings between opens); the line stays raw whatever way
// its speed was set.
TEST(crvPortaSerialeTest, OgniVelocitaApreEdELaVelocitaDellaLinea) {
    const int PORTA = 7;
    const int velocita[] = {110,   300,   600,    1200,   2400,   4800,   9600,   19200,
                            38400, 57600, 115200, 128000, 256000, 500000, 1000000};
    std::vector<int> ordine(std::begin(velocita), std::end(velocita));
    ordine.insert(ordine.end(), std::rbegin(velocita), std::rend(velocita));
    crvTerminaleProva linea;
    ASSERT_TRUE(linea.IsPronto());
    crvPortaSeriale::ImpostaDispositivo(PORTA, linea.Percorso());
    for (int baud : ordine) {
        SCOPED_TRACE(baud);
        ::testing::internal::CaptureStdout();
        const int aperta = crvPortaSeriale::ApriPortaSeriale(PORTA, baud, "7E1");
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        ASSERT_EQ(aperta, 0);
        EXPECT_EQ(linea.Velocita(), unsigned(baud));
        // No line-end translation and no echo.
        ASSERT_TRUE(linea.Scrivi("x\r"));
        EXPECT_EQ(LeggiDallaPorta(PORTA, "\r", 3000), "x\r");
        crvPortaSeriale::ScriviStringaSeriale(PORTA, "FINE");
        EXPECT_EQ(linea.LeggiFino("FINE", 3000), "FINE");
        EXPECT_EQ(crvPortaSeriale::ChiudiPortaSeriale(PORTA), 0);
    }
    crvPortaSeriale::ImpostaDispositivo(PORTA, "");
}

// A purge drops what waits in its direction and leaves the other one alone. What the
// program writes to a pseudo-terminal is handed on at once, as far as the other side
// reads in (4 KiB); the rest waits in the line, and that is what a transmit purge
// drops. A mark sent after the purge shows where what got through ends.
TEST(crvPortaSerialeTest, LoSvuotamentoTogliSoloLaSuaDirezione) {
    const int PORTA = 8;
    const int LATO_REMOTO = 4096;
    const std::string inviati(LATO_REMOTO + LATO_REMOTO / 2, 'K');
    const struct {
        const char* routine;
        int (*svuota)(int);
        bool ricevuti, inviati; // what is dropped
    } casi[] = {
        {"SvuotaRicezioneSeriale", crvPortaSeriale::SvuotaRicezioneSeriale, true, false},
        {"SvuotaTrasmissioneSeriale", crvPortaSeriale::SvuotaTrasmissioneSeriale, false, true},
        {"SvuotaBufferSeriale", crvPortaSeriale::SvuotaBufferSeriale, true, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.routine);
        crvTerminaleProva linea;
        ASSERT_TRUE(PortaSulTerminale(PORTA, linea));
        ASSERT_TRUE(linea.Scrivi("dal registratore"));
        ASSERT_EQ(crvPortaSeriale::ScriviBufferSeriale(
                      PORTA, reinterpret_cast<const unsigned char*>(inviati.data()),
                      int(inviati.size()), 200),
                  int(inviati.size()));

        ::testing::internal::CaptureStdout();
        EXPECT_EQ(c.svuota(PORTA), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

        ASSERT_TRUE(linea.Scrivi("FINE"));
        EXPECT_EQ(LeggiDallaPorta(PORTA, "FINE", 3000),
                  c.ricevuti ? "FINE" : "dal registratore" "FINE");
        crvPortaSeriale::ScriviStringaSeriale(PORTA, "FINE");
        const std::string arrivati = linea.LeggiFino("FINE", 5000);
        ASSERT_GE(arrivati.size(), 4u);
        ASSERT_EQ(arrivati.substr(arrivati.size() - 4), "FINE");
        const std::string passati = arrivati.substr(0, arrivati.size() - 4);
        EXPECT_EQ(passati, inviati.substr(0, passati.size()));
        if (c.inviati)
            EXPECT_LE(passati.size(), size_t(LATO_REMOTO));
        else
            EXPECT_EQ(passati.size(), inviati.size());
        crvPortaSeriale::ChiudiPortaSeriale(PORTA);
        crvPortaSeriale::ImpostaDispositivo(PORTA, "");
    }
}

// A pseudo-terminal has no modem lines: the inputs read as off, raising or lowering
// an output fails, and none of them prints anything or upsets the line. On a port that
// is not open every routine fails the same way, the purges too.
TEST(crvPortaSerialeTest, LeLineeDelModemSuUnTerminaleCheNonLeHa) {
    const int PORTA = 9;
    const struct {
        const char* routine;
        int (*chiama)(int);
        int aperta, chiusa; // the result on the open pseudo-terminal, on the port closed
    } casi[] = {
        {"LeggiSegnaleDCD", crvPortaSeriale::LeggiSegnaleDCD, 0, 0},
        {"LeggiSegnaleCTS", crvPortaSeriale::LeggiSegnaleCTS, 0, 0},
        {"LeggiSegnaleDSR", crvPortaSeriale::LeggiSegnaleDSR, 0, 0},
        {"AttivaDTR", crvPortaSeriale::AttivaDTR, -1, -1},
        {"DisattivaDTR", crvPortaSeriale::DisattivaDTR, -1, -1},
        {"AttivaRTS", crvPortaSeriale::AttivaRTS, -1, -1},
        {"DisattivaRTS", crvPortaSeriale::DisattivaRTS, -1, -1},
        {"SvuotaRicezioneSeriale", crvPortaSeriale::SvuotaRicezioneSeriale, 0, -1},
        {"SvuotaTrasmissioneSeriale", crvPortaSeriale::SvuotaTrasmissioneSeriale, 0, -1},
        {"SvuotaBufferSeriale", crvPortaSeriale::SvuotaBufferSeriale, 0, -1},
    };
    crvTerminaleProva linea;
    ASSERT_TRUE(PortaSulTerminale(PORTA, linea));
    for (bool aperta : {true, false}) {
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(c.routine) + (aperta ? "" : " on the port closed"));
            ::testing::internal::CaptureStdout();
            EXPECT_EQ(c.chiama(PORTA), aperta ? c.aperta : c.chiusa);
            EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        }
        if (aperta) {
            crvPortaSeriale::ScriviStringaSeriale(PORTA, "ancora");
            EXPECT_EQ(linea.LeggiFino("ancora", 3000), "ancora");
            EXPECT_EQ(crvPortaSeriale::ChiudiPortaSeriale(PORTA), 0);
        }
    }
    crvPortaSeriale::ImpostaDispositivo(PORTA, "");
}

// Each modem-line routine asks the line for its own request and its own line: the
// outputs raise (TIOCMBIS) or lower (TIOCMBIC) DTR or RTS alone and leave the other
// as it was, the inputs read their own bit of TIOCMGET, and the opening raises both
// outputs. The line here is a modem register the test keeps, since a pseudo-terminal
// has none.
TEST(crvPortaSerialeTest, OgniLineaDelModemConLaSuaRichiestaEIlSuoBit) {
    const int PORTA = 10;
    struct Richiesta {
        unsigned long richiesta;
        int linee;
        bool operator==(const Richiesta& r) const {
            return richiesta == r.richiesta && linee == r.linee;
        }
    };
    struct Modem {
        int stato = 0;
        std::vector<Richiesta> richieste;
    };
    auto modem = std::make_shared<Modem>();
    struct Ripristino {
        ~Ripristino() {
            crvPortaSeriale::ImpostaLineeModem(nullptr);
            crvPortaSeriale::ChiudiPortaSeriale(PORTA);
            crvPortaSeriale::ImpostaDispositivo(PORTA, "");
        }
    } ripristino;
    crvPortaSeriale::ImpostaLineeModem([modem](int fd, unsigned long richiesta, int& linee) {
        if (fd < 0)
            return -1;
        modem->richieste.push_back({richiesta, richiesta == TIOCMGET ? 0 : linee});
        if (richiesta == TIOCMGET)
            linee = modem->stato;
        else if (richiesta == TIOCMBIS)
            modem->stato |= linee;
        else if (richiesta == TIOCMBIC)
            modem->stato &= ~linee;
        else
            return -1;
        return 0;
    });
    crvTerminaleProva linea;
    ASSERT_TRUE(PortaSulTerminale(PORTA, linea));
    EXPECT_EQ(modem->richieste, (std::vector<Richiesta>{{TIOCMBIS, TIOCM_DTR | TIOCM_RTS}}));
    EXPECT_EQ(modem->stato, TIOCM_DTR | TIOCM_RTS);

    const int ENTRAMBE = TIOCM_DTR | TIOCM_RTS;
    const struct {
        const char* routine;
        int (*chiama)(int);
        int prima;           // the lines before the call
        Richiesta richiesta; // what the routine asks (no lines for a read)
        int dopo;            // the lines after it
        int esito;
    } casi[] = {
        {"AttivaDTR", crvPortaSeriale::AttivaDTR, TIOCM_RTS, {TIOCMBIS, TIOCM_DTR}, ENTRAMBE, 0},
        {"AttivaDTR, DTR off alone",
         crvPortaSeriale::AttivaDTR,
         0,
         {TIOCMBIS, TIOCM_DTR},
         TIOCM_DTR,
         0},
        {"DisattivaDTR",
         crvPortaSeriale::DisattivaDTR,
         ENTRAMBE,
         {TIOCMBIC, TIOCM_DTR},
         TIOCM_RTS,
         0},
        {"AttivaRTS", crvPortaSeriale::AttivaRTS, TIOCM_DTR, {TIOCMBIS, TIOCM_RTS}, ENTRAMBE, 0},
        {"AttivaRTS, RTS off alone",
         crvPortaSeriale::AttivaRTS,
         0,
         {TIOCMBIS, TIOCM_RTS},
         TIOCM_RTS,
         0},
        {"DisattivaRTS",
         crvPortaSeriale::DisattivaRTS,
         ENTRAMBE,
         {TIOCMBIC, TIOCM_RTS},
         TIOCM_DTR,
         0},
        {"LeggiSegnaleDCD on",
         crvPortaSeriale::LeggiSegnaleDCD,
         TIOCM_CAR,
         {TIOCMGET, 0},
         TIOCM_CAR,
         1},
        {"LeggiSegnaleDCD off, the other lines on",
         crvPortaSeriale::LeggiSegnaleDCD,
         ~TIOCM_CAR,
         {TIOCMGET, 0},
         ~TIOCM_CAR,
         0},
        {"LeggiSegnaleCTS on",
         crvPortaSeriale::LeggiSegnaleCTS,
         TIOCM_CTS,
         {TIOCMGET, 0},
         TIOCM_CTS,
         1},
        {"LeggiSegnaleCTS off, the other lines on",
         crvPortaSeriale::LeggiSegnaleCTS,
         ~TIOCM_CTS,
         {TIOCMGET, 0},
         ~TIOCM_CTS,
         0},
        {"LeggiSegnaleDSR on",
         crvPortaSeriale::LeggiSegnaleDSR,
         TIOCM_DSR,
         {TIOCMGET, 0},
         TIOCM_DSR,
         1},
        {"LeggiSegnaleDSR off, the other lines on",
         crvPortaSeriale::LeggiSegnaleDSR,
         ~TIOCM_DSR,
         {TIOCMGET, 0},
         ~TIOCM_DSR,
         0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.routine);
        modem->stato = c.prima;
        modem->richieste.clear();
        EXPECT_EQ(c.chiama(PORTA), c.esito);
        EXPECT_EQ(modem->richieste, std::vector<Richiesta>{c.richiesta});
        EXPECT_EQ(modem->stato, c.dopo);
    }
    // A port not open asks the line nothing.
    EXPECT_EQ(crvPortaSeriale::ChiudiPortaSeriale(PORTA), 0);
    modem->richieste.clear();
    for (const auto& c : casi)
        EXPECT_EQ(c.chiama(PORTA), c.richiesta.richiesta == TIOCMGET ? 0 : -1) << c.routine;
    EXPECT_TRUE(modem->richieste.empty());
}
