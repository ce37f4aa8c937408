#include "app/crvAggiornamentoProgramma.h"
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>
#include <vector>

const char* crvAggiornamentoProgramma::NOME_AGGIORNATORE = "webupdater.exe";
const char* crvAggiornamentoProgramma::NOME_NUOVO_AGGIORNATORE = "_webupdater.exe";

namespace {
wxString& CartellaImpostata() {
    static wxString cartella;
    return cartella;
}

void Aggiungi(wxArrayString& opzioni, const char* nome, const wxString& valore) {
    if (!valore.empty())
        opzioni.Add(wxString(nome) + valore);
}
} // namespace

wxArrayString crvAggiornamentoProgramma::Opzioni(bool savelog, bool restart, const wxString& xrc,
                                                 const wxString& res, const wxString& xml,
                                                 const wxString& uri) {
    wxArrayString opzioni;
    if (savelog)
        opzioni.Add("--savelog");
    if (restart)
        opzioni.Add("--restart");
    Aggiungi(opzioni, "--xrc=", xrc);
    Aggiungi(opzioni, "--res=", res);
    Aggiungi(opzioni, "--xml=", xml);
    Aggiungi(opzioni, "--uri=", uri);
    return opzioni;
}

wxString crvAggiornamentoProgramma::RigaComando(const wxArrayString& opzioni) {
    wxString riga = NOME_AGGIORNATORE;
    for (const wxString& o : opzioni)
        riga << ' ' << o;
    return riga;
}

wxString crvAggiornamentoProgramma::CartellaProgramma() {
    if (!CartellaImpostata().empty())
        return CartellaImpostata();
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
}

void crvAggiornamentoProgramma::ImpostaCartellaProgramma(const wxString& cartella) {
    CartellaImpostata() = cartella;
}

wxString crvAggiornamentoProgramma::PercorsoAggiornatore() {
    return wxFileName(CartellaProgramma(), NOME_AGGIORNATORE).GetFullPath();
}

bool crvAggiornamentoProgramma::Avvia(const wxArrayString& opzioni) {
    const wxString percorso = PercorsoAggiornatore();
    // Checked here: once forked, a failed exec is only seen by the child.
    if (!wxFileName::IsFileExecutable(percorso) || wxDirExists(percorso))
        return false;
    std::vector<wxString> testi;
    testi.push_back(percorso);
    for (const wxString& o : opzioni)
        testi.push_back(o);
    std::vector<const wchar_t*> argv;
    for (const wxString& t : testi)
        argv.push_back(t.wc_str());
    argv.push_back(nullptr);
    return wxExecute(argv.data(), wxEXEC_ASYNC) > 0;
}

void crvAggiornamentoProgramma::SostituisciAggiornatore() {
    const wxString cartella = CartellaProgramma();
    const wxString nuovo = wxFileName(cartella, NOME_NUOVO_AGGIORNATORE).GetFullPath();
    if (!wxFileExists(nuovo))
        return;
    // One rename over the old file: there is never a moment without an updater.
    wxRenameFile(nuovo, wxFileName(cartella, NOME_AGGIORNATORE).GetFullPath(), true);
}
