#pragma once
#include <wx/string.h>

class wxConfigBase;

// The FTP server of the web catalogue. Host, user and port are configuration keys
// (server_ftp_sito, utente_ftp_sito, porta_ftp_sito, the port 21 when missing). The
// password (password_ftp_sito) is never written into the configuration: it lives in a
// file of its own that only the user may read, and is never logged or shown.
class crvImpostazioniFtp {
public:
    static const unsigned short PORTA_PREDEFINITA = 21;

    wxString server;
    wxString utente;
    wxString password;
    unsigned short porta = PORTA_PREDEFINITA;

    static crvImpostazioniFtp Leggi(const wxConfigBase* config);

    // The password file: ".wxCorvane-password_ftp_sito" in the user's configuration
    // folder unless another is set (tests keep theirs in their own folder).
    static wxString FilePassword();
    static void ImpostaFilePassword(const wxString& percorso);
    // Writes the password file, readable and writable by the user alone.
    static bool SalvaPassword(const wxString& password);
    static wxString LeggiPassword();
};
