/*
 * Points the site's FTP settings at a server on this machine, for tests that create the site.
 */
#include "warehouse/crvTestFtpSito.h"
#include "app/crvApp.h"
#include "app/crvPortachiaviProva.h"
#include <gtest/gtest.h>
#include <wx/config.h>

void crvImpostaFtpSito(unsigned short porta, const wxString& utente, const char* password) {
    wxConfigBase* config = wxGetApp().GetConfig();
    config->Write("server_ftp_sito", "127.0.0.1");
    config->Write("utente_ftp_sito", utente);
    config->Write("porta_ftp_sito", long(porta));
    // With a null password this function leaves the secret store alone, neither starting it nor
    // writing to it.
    if (!password)
        return;
    crvPortachiaviProva& portachiavi = crvPortachiaviProva::Avvia();
    ASSERT_TRUE(portachiavi.IsPronto()) << portachiavi.Errore();
    ASSERT_TRUE(portachiavi.Memorizza("password_ftp_sito", password));
}
