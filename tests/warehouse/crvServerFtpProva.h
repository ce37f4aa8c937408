#pragma once
#include <wx/string.h>

// A real FTP server on 127.0.0.1 for the tests (Debian's python3-pyftpdlib), on a free
// port, serving one user from a folder. Started by the constructor, stopped by the
// destructor, and by itself after a minute.
class crvServerFtpProva {
public:
    // permessi: pyftpdlib's letters, "elradfmw" for everything, "elr" for read only.
    // fine: how an upload ends, "conferma" (226), "rifiuta" (451 after the data
    // connection closed), "interrompi" (the control connection dropped, no reply) or
    // "tace" (no reply, the connection kept); or where the server falls silent:
    // "senza_saluto" (no greeting), "muto_su_stor" (no reply to the upload command);
    // or "cartella_negata": the folder "ingrosso" may not be entered.
    crvServerFtpProva(const wxString& radice, const wxString& utente, const wxString& password,
                      const wxString& permessi = "elradfmw",
                      const wxString& fine = "conferma");
    ~crvServerFtpProva();
    crvServerFtpProva(const crvServerFtpProva&) = delete;
    crvServerFtpProva& operator=(const crvServerFtpProva&) = delete;

    bool Avviato() const { return m_porta > 0; }
    unsigned short Porta() const { return m_porta; }
    // A loopback port on which nothing listens.
    static unsigned short PortaChiusa();

private:
    long m_pid = 0;
    unsigned short m_porta = 0;
};
