#include "warehouse/crvImpostazioniFtp.h"
#include <wx/config.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

namespace {
wxString& FileScelto() {
    static wxString percorso;
    return percorso;
}
} // namespace

crvImpostazioniFtp crvImpostazioniFtp::Leggi(const wxConfigBase* config) {
    crvImpostazioniFtp impostazioni;
    if (config) {
        config->Read("server_ftp_sito", &impostazioni.server);
        config->Read("utente_ftp_sito", &impostazioni.utente);
        long porta = PORTA_PREDEFINITA;
        config->Read("porta_ftp_sito", &porta, long(PORTA_PREDEFINITA));
        if (porta > 0 && porta <= 65535)
            impostazioni.porta = static_cast<unsigned short>(porta);
    }
    impostazioni.server.Trim().Trim(false);
    impostazioni.password = LeggiPassword();
    return impostazioni;
}

wxString crvImpostazioniFtp::FilePassword() {
    if (!FileScelto().empty())
        return FileScelto();
    return wxFileName(wxStandardPaths::Get().GetUserConfigDir(), ".wxCorvane-password_ftp_sito")
        .GetFullPath();
}

void crvImpostazioniFtp::ImpostaFilePassword(const wxString& percorso) {
    FileScelto() = percorso;
}

bool crvImpostazioniFtp::SalvaPassword(const wxString& password) {
    wxLogNull silenzio;
    const wxString percorso = FilePassword();
    wxFile file;
    if (!file.Create(percorso, true, wxS_IRUSR | wxS_IWUSR))
        return false;
    // A file that was already there keeps the mode it had: take it back to the user.
    if (!wxFileName(percorso).SetPermissions(wxS_IRUSR | wxS_IWUSR))
        return false;
    const wxScopedCharBuffer utf8 = password.utf8_str();
    const bool scritto = file.Write(utf8.data(), utf8.length()) == utf8.length();
    return file.Close() && scritto;
}

wxString crvImpostazioniFtp::LeggiPassword() {
    wxLogNull silenzio;
    wxFFile file(FilePassword(), "rb");
    wxString password;
    if (!file.IsOpened() || !file.ReadAll(&password, wxConvUTF8))
        return wxString();
    // A line end typed after the password by an editor is not part of it.
    while (password.EndsWith("\n") || password.EndsWith("\r"))
        password.RemoveLast();
    return password;
}
