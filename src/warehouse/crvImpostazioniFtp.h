#pragma once
#include "app/crvPortachiavi.h"
#include <wx/string.h>

class wxConfigBase;

// The FTP server of the web catalogue. Host, user and port are configuration keys
// (server_ftp_sito, utente_ftp_sito, porta_ftp_sito, the port 21 when missing). The
// password is never stored by the program: it is read from the desktop's secret
// store under the key password_ftp_sito (crvPortachiavi), and is never logged or
// shown.
class crvImpostazioniFtp {
public:
    static const unsigned short PORTA_PREDEFINITA = 21;
    static constexpr const char* CHIAVE_PASSWORD = "password_ftp_sito";

    wxString server;
    wxString utente;
    wxString password;
    unsigned short porta = PORTA_PREDEFINITA;
    // Whether the secret store gave the password; without a server it is not asked.
    crvPortachiavi::Esito portachiavi = crvPortachiavi::MANCANTE;
    wxString dettaglioPortachiavi;

    static crvImpostazioniFtp Leggi(const wxConfigBase* config);
};
