#pragma once
#include <map>
#include <string>
#include <vector>

// An outside program that a test starts (a PHP interpreter, a message bus, a keyring
// daemon, secret-tool): its standard input and output are pipes, standard error goes
// into the output too. The environment is the test's own with `ambiente` laid over it
// (an empty value removes the variable). The destructor ends a program still running.
class crvProcessoProva {
public:
    crvProcessoProva(const std::vector<std::string>& argv,
                     const std::map<std::string, std::string>& ambiente = {},
                     const std::string& cartella = std::string());
    ~crvProcessoProva();
    crvProcessoProva(const crvProcessoProva&) = delete;
    crvProcessoProva& operator=(const crvProcessoProva&) = delete;

    bool Avviato() const { return m_pid > 0; }
    int Pid() const { return m_pid; }

    // Writes to the program's input and closes it (the program reads its end).
    void Ingresso(const std::string& testo);
    // Writes to the program's input and keeps it open for more.
    void Scrivi(const std::string& testo);
    // The next line of output without its line end, or false after `millisecondi`
    // or at the end of the output.
    bool LeggiRiga(std::string& riga, int millisecondi = 10000);
    // Waits for the end of the program, reading all its output; its exit code, or -1
    // when it did not end within `millisecondi` (it is then killed) or died of a signal.
    int Attendi(int millisecondi = 30000);
    const std::string& Uscita() const { return m_uscita; }

    // Runs a program to its end with `ingresso` on its input: exit code and output.
    static int Esegui(const std::vector<std::string>& argv, std::string* uscita = nullptr,
                      const std::string& ingresso = std::string(),
                      const std::map<std::string, std::string>& ambiente = {},
                      const std::string& cartella = std::string());

private:
    bool Leggi(int millisecondi);
    void Termina();

    int m_pid = 0;
    int m_ingresso = -1;
    int m_uscitaFd = -1;
    std::string m_uscita;  // everything read so far
    size_t m_letto = 0;    // what LeggiRiga already handed out
};
