#pragma once
#include <wx/string.h>

// The desktop's secret store (the Secret Service of the session: GNOME Keyring,
// KWallet...), read through libsecret. The program keeps no password of its own:
// an administrator stores it once with the desktop's tools, under this program's
// attributes, e.g. for the FTP password
//   secret-tool store --label="Corvane FTP" applicazione wxCorvane chiave password_ftp_sito
// Only reading is offered: nothing here writes a secret anywhere.
class crvPortachiavi {
public:
    static constexpr const char* APPLICAZIONE = "wxCorvane";

    enum Esito {
        TROVATO,
        MANCANTE,        // the store answered: nothing under these attributes
        NON_RAGGIUNGIBILE // no secret service on the session bus, or no session bus
    };

    // The secret stored with applicazione = APPLICAZIONE and chiave = `chiave`.
    // `dettaglio` receives the store's own message when it could not be reached.
    static Esito Leggi(const wxString& chiave, wxString& segreto, wxString* dettaglio = nullptr);
};
