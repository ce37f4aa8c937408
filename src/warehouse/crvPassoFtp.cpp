#include "warehouse/crvPassoFtp.h"
#include "warehouse/crvImpostazioniFtp.h"
#include <wx/log.h>
#include <wx/protocol/ftp.h>
#include <memory>

crvPassoFtp::Esito crvPassoFtp::Esegui(const crvImpostazioniFtp& impostazioni) {
    if (impostazioni.server.empty())
        return CONNESSIONE_FALLITA;
    // The client would log its failures; the caller's box reports them.
    wxLogNull silenzio;
    wxFTP ftp;
    ftp.SetUser(impostazioni.utente);
    ftp.SetPassword(impostazioni.password);
    ftp.SetPassive(true);
    // Connecting includes the login.
    if (!ftp.Connect(impostazioni.server, impostazioni.porta))
        return CONNESSIONE_FALLITA;
    // Where the upload lands if the folder is missing is the server's business.
    ftp.ChDir("/ingrosso");
    Esito esito = CARICAMENTO_FALLITO;
    if (ftp.SetBinary()) {
        // Opening and closing the upload without a byte leaves an empty file.
        std::unique_ptr<wxOutputStream> caricamento(ftp.GetOutputStream("index2.php"));
        if (caricamento) {
            caricamento.reset();
            esito = RIUSCITO;
        }
    }
    ftp.Close();
    return esito;
}
