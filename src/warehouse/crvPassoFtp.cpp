/*
 * Empties one file on an FTP server over a single control connection and turns the outcome into
 * text for the user. Esegui first checks the settings without touching the network, then runs the
 * login, folder change and upload in a fixed order, each step starting only once the server has
 * accepted the one before. A step that fails goes through the lambda Fine, which records the
 * outcome and closes the connection. The resulting Risultato is what Messaggio words, and
 * Interrompe tells from its outcome alone whether the publishing must stop.
 */
#include "warehouse/crvPassoFtp.h"
#include "common/crvAttesa.h"
#include "warehouse/crvClientFtp.h"
#include "warehouse/crvImpostazioniFtp.h"

namespace {
// A reply for the box: trimmed, a password the server repeats not shown.
wxString Risposta(const crvClientFtp& ftp, const wxString& password) {
    wxString r = ftp.Risposta();
    r.Trim().Trim(false);
    // wxString::Replace needs a non-empty text to search for, so an empty password skips the
    // masking.
    if (!password.empty())
        r.Replace(password, "********");
    return r;
}

// A line end or a zero in a user name or a password would end the command early
// and send the rest as a command of its own.
bool IsUnaRiga(const wxString& testo) {
    // The explicit length 3 keeps the zero in the search set: built from the bare literal, the
    // string would end before it and only the two line ends would be found.
    return testo.find_first_of(wxString("\r\n\0", 3)) == wxString::npos;
}

// The first digit of a three-digit reply code, which tells its kind: 230 gives 2 (done), 331 gives
// 3 (more is needed), 530 gives 5 (refused).
int Classe(const crvClientFtp& ftp) {
    return ftp.Codice() / 100;
}
} // namespace

const char* const crvPassoFtp::CARTELLA = "/ingrosso";
const char* const crvPassoFtp::NOME_FILE = "index2.php";

const wxString& crvPassoFtp::TitoloAttesa() {
    static const wxString titolo = "Aggiornamento del sito";
    return titolo;
}

wxString crvPassoFtp::TestoConnessione() {
    // FromUTF8 decodes the ellipsis whatever the locale; a plain narrow literal would be converted
    // with the locale's character set.
    return wxString::FromUTF8("Connessione al server FTP\u2026");
}

wxString crvPassoFtp::TestoAccesso() {
    return wxString::FromUTF8("Accesso al server FTP\u2026");
}

wxString crvPassoFtp::TestoInvio() {
    return wxString::Format(wxString::FromUTF8("Invio di %s\u2026"), NOME_FILE);
}

wxString crvPassoFtp::TestoConferma() {
    return wxString::Format(wxString::FromUTF8("Attesa della conferma di %s dal server FTP\u2026"),
                            NOME_FILE);
}

crvPassoFtp::Risultato crvPassoFtp::Esegui(const crvImpostazioniFtp& impostazioni) {
    // Starts as CONNESSIONE_FALLITA with no reply and no silence, which is what the bare returns
    // below hand back for an empty server name or an unusable user name or password.
    Risultato r;
    if (impostazioni.server.empty())
        return r;
    if (impostazioni.portachiavi == crvPortachiavi::NON_RAGGIUNGIBILE) {
        r.esito = PORTACHIAVI_ASSENTE;
        // Here risposta holds the secret store's error rather than a server's reply; Messaggio
        // labels it accordingly.
        r.risposta = impostazioni.dettaglioPortachiavi;
        return r;
    }
    if (impostazioni.portachiavi != crvPortachiavi::TROVATO) {
        r.esito = PASSWORD_MANCANTE;
        return r;
    }
    if (!IsUnaRiga(impostazioni.utente) || !IsUnaRiga(impostazioni.password))
        return r;

    // Declared before the client that is built on it, so it is destroyed after the client.
    crvAttesa attesa(TitoloAttesa(), TestoConnessione());
    crvClientFtp ftp(attesa);
    // How an exchange ended, when it did not go on: the outcome, the server's reply if
    // it gave one, and whether it fell silent.
    auto Fine = [&](Esito esito, crvClientFtp::Esito scambio) {
        r.esito = esito;
        r.silenzio = scambio == crvClientFtp::SILENZIO;
        // Only a completed exchange has its reply read; otherwise the text of an earlier command
        // could pass for the answer to this one.
        r.risposta =
            scambio == crvClientFtp::FATTO ? Risposta(ftp, impostazioni.password) : wxString();
        ftp.Chiudi();
        return r;
    };

    crvClientFtp::Esito scambio = ftp.Connetti(impostazioni.server, impostazioni.porta);
    // The order of the test matters here and below: the reply code is looked at only when the
    // exchange completed. A 220 greeting goes on, a 421 ends the step with its text in the result.
    if (scambio != crvClientFtp::FATTO || Classe(ftp) != 2)
        return Fine(CONNESSIONE_FALLITA, scambio);

    attesa.Testo(TestoAccesso());
    scambio = ftp.Comando("USER " + std::string(impostazioni.utente.utf8_str()));
    // The password is sent only when the server asks for it with 331. A server that answers USER
    // with 230 has already logged the user in; a 332, which wants an account, skips PASS and ends
    // below as ACCESSO_RIFIUTATO.
    if (scambio == crvClientFtp::FATTO && ftp.Codice() == 331)
        scambio = ftp.Comando("PASS " + std::string(impostazioni.password.utf8_str()));
    // A broken or silent exchange is a connection failure, while a complete reply outside 2xx,
    // such as 530, is a refusal of the login.
    if (scambio != crvClientFtp::FATTO)
        return Fine(CONNESSIONE_FALLITA, scambio);
    if (Classe(ftp) != 2)
        return Fine(ACCESSO_RIFIUTATO, scambio);

    attesa.Testo(TestoInvio());
    scambio = ftp.Comando(std::string("CWD ") + CARTELLA);
    if (scambio != crvClientFtp::FATTO || Classe(ftp) != 2)
        return Fine(CARTELLA_RIFIUTATA, scambio);
    // Binary type, so that the server converts nothing in the transfer. From here until STOR is
    // accepted a failure is CARICAMENTO_FALLITO.
    scambio = ftp.Comando("TYPE I");
    if (scambio != crvClientFtp::FATTO || Classe(ftp) != 2)
        return Fine(CARICAMENTO_FALLITO, scambio);
    // In passive mode the data connection is set up before STOR. Only the exchange's result is
    // tested, so a failure here carries no server reply.
    scambio = ftp.ApriDati();
    if (scambio != crvClientFtp::FATTO)
        return Fine(CARICAMENTO_FALLITO, scambio);
    scambio = ftp.Comando(std::string("STOR ") + NOME_FILE);
    // A 1xx reply such as 150 announces the transfer and a final reply follows; a 2xx one is
    // already final. Both are accepted.
    if (scambio != crvClientFtp::FATTO || (Classe(ftp) != 1 && Classe(ftp) != 2))
        return Fine(CARICAMENTO_FALLITO, scambio);
    // Closing the data connection without a byte leaves an empty file; only the
    // server's final reply to the upload, a 2xx one, means the file is there.
    ftp.ChiudiDati();
    // The second reply is read only after a 1xx: after an immediate 2xx none is due and the wait
    // would run to its limit. So 150 then 226 succeeds, while 150 then 552 ends as NON_CONFERMATO.
    if (Classe(ftp) == 1) {
        attesa.Testo(TestoConferma());
        scambio = ftp.LeggiRisposta();
    }
    if (scambio != crvClientFtp::FATTO || Classe(ftp) != 2)
        return Fine(NON_CONFERMATO, scambio);
    ftp.Chiudi();
    r.esito = RIUSCITO;
    return r;
}

// Success and the two secret store outcomes return from inside the switch; the others break out of
// it and share the lines added at the end about silence, the server's reply and the interrupted
// publishing.
wxString crvPassoFtp::Messaggio(const Risultato& risultato) {
    wxString testo;
    switch (risultato.esito) {
    case RIUSCITO:
        return wxString();
    case CONNESSIONE_FALLITA:
        testo = "Errore di connessione per l'aggiornamento del sito";
        break;
    case ACCESSO_RIFIUTATO:
        testo = L"Errore di connessione per l'aggiornamento del sito\n"
                L"Il server FTP ha rifiutato l'accesso: controllare l'utente e la password.";
        break;
    case CARTELLA_RIFIUTATA:
        testo = wxString::Format(L"Il server FTP non ha aperto la cartella %s.", CARTELLA);
        break;
    case CARICAMENTO_FALLITO:
        testo = wxString::Format(L"Errore durante la creazione del file index.php\n"
                                 L"Il server FTP non ha accettato il file %s nella cartella %s.",
                                 NOME_FILE, CARTELLA);
        break;
    case PORTACHIAVI_ASSENTE:
        // The password is asked of the secret store alone: never typed, never kept
        // elsewhere.
        testo = L"Il portachiavi del desktop non è raggiungibile: la password FTP non può "
                L"essere letta e il sito non è stato aggiornato sul server.\n"
                L"Avviare la sessione del desktop con il suo portachiavi e ripetere.";
        if (!risultato.risposta.empty())
            testo += "\nDettaglio: " + risultato.risposta;
        return testo;
    case PASSWORD_MANCANTE:
        return L"La password FTP non è nel portachiavi del desktop: il sito non è stato "
               L"aggiornato sul server.\nL'amministratore la imposta con:\n"
               L"secret-tool store --label=\"Corvane FTP\" applicazione wxCorvane chiave "
               L"password_ftp_sito";
    case NON_CONFERMATO:
        testo = wxString::Format(L"Il server FTP non ha confermato la creazione del file %s "
                                 L"nella cartella %s: l'aggiornamento del sito non è riuscito.",
                                 NOME_FILE, CARTELLA);
        // With neither a reply nor a silence recorded, what remains is a connection that dropped.
        if (risultato.risposta.empty() && !risultato.silenzio)
            testo += L"\nLa connessione si è interrotta prima della risposta del server.";
        break;
    }
    // Milliseconds rounded up to whole seconds: 10000 gives 10, 10001 gives 11.
    if (risultato.silenzio)
        testo += wxString::Format(L"\nIl server FTP non ha risposto entro %d secondi.",
                                  (crvAttesa::Limite() + 999) / 1000);
    if (!risultato.risposta.empty())
        testo += "\nRisposta del server: " + risultato.risposta;
    if (Interrompe(risultato.esito))
        testo += L"\nLa creazione del sito è stata interrotta: nessuna pagina è stata scritta.";
    return testo;
}

// An outcome added to Esito lets the publishing go on unless it is listed here.
bool crvPassoFtp::Interrompe(Esito esito) {
    return esito == CARTELLA_RIFIUTATA || esito == CARICAMENTO_FALLITO || esito == NON_CONFERMATO;
}
