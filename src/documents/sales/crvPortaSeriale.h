#pragma once
#include <functional>
#include <string>

// The serial ports of the machine by index 0..15 (COM1..COM16 on the cash desk's
// original platform; here /dev/ttyS0../dev/ttyS15 unless a device is named for an
// index, or given when the port is opened). Each routine is a thin layer over the POSIX terminal interface; the
// checks, the line-settings text and the messages on standard output are the
// module's own. Failures are reported by the result; an open that fails also says
// why in one line on stdout.
class crvPortaSeriale {
public:
    static constexpr int NUMERO_PORTE = 16;

    // 0 when the port is open and configured, 1 on any error. `modo` is three
    // characters: data bits 5-8, parity N/E/O (either case), stop bits 1-2.
    static int ApriPortaSeriale(int porta, int baud, const char* modo);
    // The same on the device named, which the slot of `porta` then holds (a USB
    // adapter, /dev/ttyUSB0, in place of the index's own device).
    static int ApriPortaSeriale(int porta, int baud, const char* modo,
                                const std::string& dispositivo);
    // How long a write waits for a line that takes no bytes, and a close for the
    // bytes still queued: past it the register is taken as not answering.
    static constexpr int LIMITE_MS = 10000;
    // How a write waits for the line: `attesa(fd, ms)` returns true once the line may
    // take bytes again (or has failed: the next write says so), false when the time
    // passed first; with fd -1 it only pauses. Without one, the thread waits in poll().
    using Attesa = std::function<bool(int fd, int millisecondi)>;

    // Sends the bytes of `testo` up to its terminating zero, one write per byte; it
    // stops at a byte the line did not take.
    static void ScriviStringaSeriale(int porta, const char* testo);
    // One bounded write of one byte; a failure is not reported. Always 0.
    static int ScriviByteSeriale(int porta, unsigned char byte);
    // Sends the n bytes, waiting while the line holds them, but never `limite` ms
    // without a byte taken. The number of bytes taken (fewer than n when the line
    // failed or stopped taking them); -1 when none was, or the port is not open.
    static int ScriviBufferSeriale(int porta, const unsigned char* buf, int n,
                                   int limite = LIMITE_MS, const Attesa& attesa = nullptr);
    // What has already arrived, at most n bytes; 0 when nothing has.
    static int LeggiPortaSeriale(int porta, unsigned char* buf, int n);
    // Waits for the bytes still queued while the line takes them (never `limite` ms
    // without progress), drops the rest and releases the port. The close result, or
    // -1 when bytes had to be dropped or the line had hung up (nothing confirms that
    // what it held went out).
    static int ChiudiPortaSeriale(int porta, int limite = LIMITE_MS,
                                  const Attesa& attesa = nullptr);
    static bool IsAperta(int porta);

    // The modem-status inputs: 1 when carrier detect, clear-to-send or data-set-ready
    // is on; 0 when it is off, or cannot be read (a port not open, a line without
    // modem signals such as a pseudo-terminal).
    static int LeggiSegnaleDCD(int porta);
    static int LeggiSegnaleCTS(int porta);
    static int LeggiSegnaleDSR(int porta);
    // Raise or lower DTR and RTS: 0, or -1 when the line has no such signal or the
    // port is not open.
    static int AttivaDTR(int porta);
    static int DisattivaDTR(int porta);
    static int AttivaRTS(int porta);
    static int DisattivaRTS(int porta);
    // Drop what has arrived and not been read, or what waits to be sent; the other
    // direction is left as it is. 0, or -1 when the port is not open.
    static int SvuotaRicezioneSeriale(int porta);
    static int SvuotaTrasmissioneSeriale(int porta);
    // Both, receive side first: the result of the second.
    static int SvuotaBufferSeriale(int porta);

    // What the line still has to send (TIOCOUTQ): 0 with the count in `coda`, or -1
    // with errno set. A pseudo-terminal always says nothing is queued, so tests put a
    // queue they decide in its place; an empty function brings the system's back.
    using CodaUscita = std::function<int(int fd, int& coda)>;
    static void ImpostaCodaUscita(CodaUscita coda);
    // Every request on the modem lines goes through here: TIOCMGET reads them into
    // `linee`, TIOCMBIS raises and TIOCMBIC lowers the lines given in `linee` (TIOCM_DTR,
    // TIOCM_RTS...). The ioctl's result. A pseudo-terminal has no modem lines, so tests
    // put lines they decide in its place; an empty function brings the system's back.
    using LineeModem = std::function<int(int fd, unsigned long richiesta, int& linee)>;
    static void ImpostaLineeModem(LineeModem linee);

    // The line-settings text ("baud=2400 data=7 parity=e stop=1 dtr=on rts=on");
    // false with the message that ApriPortaSeriale prints when a value is refused.
    static bool TestoImpostazioni(int porta, int baud, const char* modo, std::string& testo,
                                  std::string& errore);

    // The device behind an index; an empty name gives the default one back.
    static void ImpostaDispositivo(int porta, const std::string& percorso);
    static std::string Dispositivo(int porta);
};
