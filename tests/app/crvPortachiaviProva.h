#pragma once
#include <string>

// A secret service of the test process's own: a private session bus
// (dbus-run-session) with GNOME Keyring on it, its keyring in a temporary folder,
// created and unlocked with a password of the test's. Started at the first call,
// before anything in the process has joined a session bus, and kept until the
// process ends: GDBus ends a process whose session bus goes away under it. The bus
// and the keyring stop by themselves once the process is gone (the holder waits
// on a pipe that only this process keeps open), and remove their folder.
class crvPortachiaviProva {
public:
    static crvPortachiaviProva& Avvia();

    bool IsPronto() const { return m_pronto; }
    // Why it could not start (the keyring's log included).
    const std::string& Errore() const { return m_errore; }

    // Stores a secret as the administrator does: secret-tool store with the
    // program's attributes (applicazione wxCorvane, chiave `chiave`).
    bool Memorizza(const std::string& chiave, const std::string& segreto,
                   const std::string& applicazione = "wxCorvane");
    // secret-tool clear with the same attributes.
    bool Cancella(const std::string& chiave);

    // Runs the current test again in a child process whose session bus cannot be
    // reached (a socket that does not exist) and whose home and XDG folders are one
    // new empty folder: true inside that child. In the parent it waits for the
    // child, turns its failure into this test's failure, checks that nothing of the
    // program (no file named or holding a password) was left in the home, removes it
    // and returns false. The child starts from nothing, as the program
    // does on a desktop without a secret service.
    static bool InProcessoSenzaPortachiavi();

private:
    crvPortachiaviProva();
    bool m_pronto = false;
    std::string m_errore;
    std::string m_cartella;
};
