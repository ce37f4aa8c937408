/*
 * Gathers the FTP settings from the configuration and the password from the key store.
 */
#include "warehouse/crvImpostazioniFtp.h"
#include <wx/config.h>

crvImpostazioniFtp crvImpostazioniFtp::Leggi(const wxConfigBase* config) {
    crvImpostazioniFtp impostazioni;
    if (config) {
        config->Read("server_ftp_sito", &impostazioni.server);
        config->Read("utente_ftp_sito", &impostazioni.utente);
        long porta = PORTA_PREDEFINITA;
        config->Read("porta_ftp_sito", &porta, long(PORTA_PREDEFINITA));
        // A value out of range leaves the port as constructed; the cast alone would turn 70000
        // into 4464.
        if (porta > 0 && porta <= 65535)
            impostazioni.porta = static_cast<unsigned short>(porta);
    }
    impostazioni.server.Trim().Trim(false);
    // Tested after trimming, so a blank server name never queries the key store.
    if (!impostazioni.server.empty())
        impostazioni.portachiavi = crvPortachiavi::Leggi(CHIAVE_PASSWORD, impostazioni.password,
                                                        &impostazioni.dettaglioPortachiavi);
    return impostazioni;
}
