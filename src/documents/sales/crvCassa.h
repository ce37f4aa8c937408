#pragma once
#include "documents/sales/crvPortaSeriale.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

class crvAttesa;

// Transmissions to the cash register: the port is opened, each line is sent and
// followed by the register's pause, the port is closed. Nothing is read back, so a
// line counts as delivered once every byte of it was written to the line. A line
// that takes no byte for crvAttesa::Limite() (10 s) counts as a register that does
// not answer: the transmission stops there. While it waits, for the line or in the
// pauses, the window is drawn and, after a moment, a box says that it is sending.
//
// A receipt that is closed uses the steps one by one: Apri before anything is
// stored and before the file is locked for it (a register that cannot be reached
// stores nothing, and another program never waits on the port), Invia once the
// receipt is written and before it is committed, so that a save refused by its checks
// sends nothing, and a receipt the register did not take whole is not stored.
class crvCassa {
public:
    crvCassa();
    ~crvCassa(); // closes the port if still open
    crvCassa(const crvCassa&) = delete;
    crvCassa& operator=(const crvCassa&) = delete;

    // False when the register's port cannot be opened.
    bool Apri();
    // The register's line: the device named by the configuration key
    // `cassa/dispositivo` (a USB serial adapter, /dev/ttyUSB0), read at every opening;
    // without the key, the device of the register's port index (/dev/ttyS2).
    static std::string Dispositivo();
    static constexpr const char* CHIAVE_DISPOSITIVO = "cassa/dispositivo";
    // Sends every line with its pause (a closed port takes them to nothing, the
    // pauses still run). False when a byte did not get through; nothing is sent
    // after it. `prese`, when given, receives the number of lines the line took
    // whole, in order (0 on a closed port).
    bool Invia(const std::vector<std::string>& linee, size_t* prese = nullptr);
    // Waits for the bytes still queued (bounded) and releases the port; false when
    // that failed.
    bool Chiudi();

    // Called when the port cannot be opened.
    using Avviso = std::function<void()>;
    // The whole transmission in one call (the opening command, a stored receipt
    // sent again): with the port missing the lines are sent to nothing after the
    // warning. False when the port did not open or a line did not get through;
    // `nonConsegnate` is called in the second case, `prese` (when given) set before
    // it as by Invia.
    static bool Trasmetti(const std::vector<std::string>& linee, const Avviso& avviso,
                          const Avviso& nonConsegnate = nullptr, size_t* prese = nullptr);

    // The pause after each line (the register needs it); tests record it instead.
    using Pausa = std::function<void(int millisecondi)>;
    static void ImpostaPausa(Pausa pausa);
    // Called each time Apri has opened the port, before it returns; tests look at
    // what else is held at that moment.
    static void ImpostaDopoApertura(std::function<void()> evento);

private:
    // The wait's box, made at the first wait.
    crvAttesa& Attesa();
    crvPortaSeriale::Attesa AttesaLinea();
    bool ScriviLinea(const std::string& linea);

    bool m_aperta = false;
    std::unique_ptr<crvAttesa> m_attesa;
};
