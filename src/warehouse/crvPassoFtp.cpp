#include "warehouse/crvPassoFtp.h"
#include "warehouse/crvImpostazioniFtp.h"
#include <wx/log.h>
#include <wx/protocol/ftp.h>
#include <memory>

namespace {
// The client's last reply, trimmed; a password the server repeats is not shown.
wxString Risposta(const wxFTP& ftp, const wxString& password) {
    wxString r = ftp.GetLastResult();
    r.Trim().Trim(false);
    if (!password.empty())
        r.Replace(password, "********");
    return r;
}
} // namespace

crvPassoFtp::Esito crvPassoFtp::Esegui(const crvImpostazioniFtp& impostazioni,
                                       wxString* risposta) {
    if (risposta)
        risposta->clear();
    if (impostazioni.server.empty())
        return CONNESSIONE_FALLITA;
    if (impostazioni.portachiavi == crvPortachiavi::NON_RAGGIUNGIBILE) {
        if (risposta)
            *risposta = impostazioni.dettaglioPortachiavi;
        return PORTACHIAVI_ASSENTE;
    }
    if (impostazioni.portachiavi != crvPortachiavi::TROVATO)
        return PASSWORD_MANCANTE;
    // The client would log its failures; the caller's box reports them.
    wxLogNull silenzio;
    wxFTP ftp;
    ftp.SetUser(impostazioni.utente);
    ftp.SetPassword(impostazioni.password);
    ftp.SetPassive(true);
    Esito esito = CARICAMENTO_FALLITO;
    // Connecting includes the login.
    if (!ftp.Connect(impostazioni.server, impostazioni.porta)) {
        esito = CONNESSIONE_FALLITA;
    } else {
        // Where the upload lands if the folder is missing is the server's business.
        ftp.ChDir("/ingrosso");
        if (ftp.SetBinary()) {
            // Opening and closing the upload without a byte leaves an empty file.
            std::unique_ptr<wxOutputStream> caricamento(ftp.GetOutputStream("index2.php"));
            if (caricamento) {
                // Closing the stream closes the data connection and reads the server's
                // final reply to the upload: only a 2xx one means the file is there.
                caricamento.reset();
                esito = ftp.GetLastResult().StartsWith("2") ? RIUSCITO : NON_CONFERMATO;
            }
        }
    }
    // After a failed login the client has already quit: its last reply is the goodbye.
    if (risposta && esito != CONNESSIONE_FALLITA) {
        *risposta = Risposta(ftp, impostazioni.password);
        // Still the reply that opened the upload: the server said nothing after it.
        if (esito == NON_CONFERMATO && risposta->StartsWith("1"))
            risposta->clear();
    }
    ftp.Close();
    return esito;
}

wxString crvPassoFtp::Messaggio(Esito esito, const wxString& risposta) {
    wxString testo;
    switch (esito) {
    case RIUSCITO:
        return wxString();
    case CONNESSIONE_FALLITA:
        return "Errore di connessione per l'aggiornamento del sito";
    case CARICAMENTO_FALLITO:
        testo = "Errore durante la creazione del file index.php";
        break;
    case PORTACHIAVI_ASSENTE:
        // The password is asked of the secret store alone: never typed, never kept
        // elsewhere.
        testo = L"Il portachiavi del desktop non è raggiungibile: la password FTP non può "
                L"essere letta e il sito non è stato aggiornato sul server.\n"
                L"Avviare la sessione del desktop con il suo portachiavi e ripetere.";
        if (!risposta.empty())
            testo += "\nDettaglio: " + risposta;
        return testo;
    case PASSWORD_MANCANTE:
        return L"La password FTP non è nel portachiavi del desktop: il sito non è stato "
               L"aggiornato sul server.\nL'amministratore la imposta con:\n"
               L"secret-tool store --label=\"Corvane FTP\" applicazione wxCorvane chiave "
               L"password_ftp_sito";
    case NON_CONFERMATO:
        testo = L"Il server FTP non ha confermato la creazione del file index2.php: "
                L"l'aggiornamento del sito non è riuscito.";
        if (risposta.empty())
            testo += L"\nLa connessione si è interrotta prima della risposta del server.";
        break;
    }
    if (!risposta.empty())
        testo += "\nRisposta del server: " + risposta;
    return testo;
}
