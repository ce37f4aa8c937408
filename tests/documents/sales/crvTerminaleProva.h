#pragma once
#include <string>

// A pseudo-terminal standing in for the cash register's serial line: the program
// opens its slave side as the register's port, the test reads from the master side
// exactly the bytes that were sent. The test keeps the slave open too, so the line
// never hangs up between the program's transmissions.
class crvTerminaleProva {
public:
    crvTerminaleProva();
    ~crvTerminaleProva();
    bool IsPronto() const { return m_master >= 0; }
    const std::string& Percorso() const { return m_percorso; }
    // Every byte sent since the last call.
    std::string Leggi();
    // What the program sends, up to and with `fine`; all that came when `fine` did
    // not come within `millisecondi`.
    std::string LeggiFino(const std::string& fine, int millisecondi);
    // Bytes the register sends to the program.
    bool Scrivi(const std::string& byte);
    // The output speed of the line as set now (both directions when they agree),
    // 0 when they differ or cannot be read.
    unsigned Velocita() const;
    // The register stops taking bytes, as a line held by flow control: writes on the
    // program's side take nothing until Riprendi.
    bool Ferma();
    bool Riprendi();
    // The register goes away: both sides close, writes on the program's side fail.
    void Riaggancia();

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_percorso;
};
