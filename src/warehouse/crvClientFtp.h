#pragma once
#include "common/crvAttesa.h"
#include <wx/string.h>
#include <string>

struct sockaddr;

// The small FTP client of the catalogue's step, over the system's sockets: one control
// connection and one passive data connection. Every wait on the server goes through
// the caller's crvAttesa, and each exchange (connecting with the greeting, a command
// with its reply, opening the data connection) has crvAttesa::Limite() to finish: a
// server silent for longer has failed.
class crvClientFtp {
public:
    enum Esito {
        FATTO,     // the server answered; Codice() and Risposta() say how
        SILENZIO,  // nothing within the limit
        INTERROTTO // refused, closed, broken, or an answer that is not FTP
    };

    explicit crvClientFtp(crvAttesa& attesa);
    ~crvClientFtp();
    crvClientFtp(const crvClientFtp&) = delete;
    crvClientFtp& operator=(const crvClientFtp&) = delete;

    // Connects and reads the server's greeting.
    Esito Connetti(const wxString& server, unsigned short porta);
    // Sends one command line (without its line end) and reads its reply.
    Esito Comando(const std::string& comando);
    // Reads the next reply (the final one after a preliminary 1xx).
    Esito LeggiRisposta();
    // Opens the passive data connection. It goes to the address of the control
    // connection whatever address the server names, so that a server cannot send the
    // client to another machine.
    Esito ApriDati();
    // Closes the data connection: for an upload, the end of the file.
    void ChiudiDati();
    // Says goodbye without waiting for the answer and closes everything.
    void Chiudi();

    // The last reply: its code (0 before any) and its last line as the server sent it.
    int Codice() const { return m_codice; }
    const wxString& Risposta() const { return m_risposta; }

private:
    Esito LeggiRisposta(crvAttesa::Orologio::time_point scadenza);
    Esito Collega(int& fd, const sockaddr* indirizzo, unsigned lunghezza,
                  crvAttesa::Orologio::time_point scadenza);
    Esito Invia(const std::string& testo, crvAttesa::Orologio::time_point scadenza);
    Esito LeggiRiga(std::string& riga, crvAttesa::Orologio::time_point scadenza);
    Esito Leggi(crvAttesa::Orologio::time_point scadenza);

    crvAttesa& m_attesa;
    int m_controllo = -1;
    int m_dati = -1;
    std::string m_ricevuti; // read from the control connection, not yet taken
    int m_codice = 0;
    wxString m_risposta;
};
