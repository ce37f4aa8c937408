#pragma once
#include <wx/string.h>

class crvImpostazioniFtp;

// The catalogue's one step on the FTP server: log in (passive mode), go to
// "/ingrosso" and leave an empty "index2.php" there (an existing one is emptied).
// Nothing else is sent; the connection is closed at the end of the step. The upload
// counts only once the server has confirmed it, after the data connection closed, and
// is sent only once the server has confirmed the change of folder: a refused one would
// leave the file in whatever folder the server stayed in (the site's root).
// Without the password from the desktop's secret store no connection is made.
// Each exchange with the server has crvAttesa::Limite() (10 s): a server silent for
// longer has failed. Meanwhile the window is drawn and a box names the step.
class crvPassoFtp {
public:
    enum Esito {
        RIUSCITO,
        CONNESSIONE_FALLITA,
        ACCESSO_RIFIUTATO,   // the server refused the user name or the password
        CARTELLA_RIFIUTATA,  // the server refused the folder, or fell silent at it
        CARICAMENTO_FALLITO, // the server refused to open the upload
        NON_CONFERMATO,      // opened, but the server refused it or fell silent at the end
        // Nothing sent: the password could not be had from the desktop's secret store.
        PORTACHIAVI_ASSENTE, // no secret service reachable
        PASSWORD_MANCANTE    // the store has no password under the program's attributes
    };

    struct Risultato {
        Esito esito = CONNESSIONE_FALLITA;
        // The server's last reply (empty when it gave none), with the password, should
        // a server echo it, blanked out.
        wxString risposta;
        // The server stopped answering: the step gave up after the time limit.
        bool silenzio = false;
    };

    static Risultato Esegui(const crvImpostazioniFtp& impostazioni);
    // The box that reports an outcome other than RIUSCITO.
    static wxString Messaggio(const Risultato& risultato);
    // Whether the outcome stops the publishing: the server refused the folder or did
    // not take the file. The sites are written after any other outcome.
    static bool Interrompe(Esito esito);

    // The server's folder and the file that the step leaves there.
    static const char* const CARTELLA;
    static const char* const NOME_FILE;

    // The texts of the box shown while the step waits for the server.
    static const wxString& TitoloAttesa();
    static wxString TestoConnessione();
    static wxString TestoAccesso();
    static wxString TestoInvio();
    static wxString TestoConferma();
};
