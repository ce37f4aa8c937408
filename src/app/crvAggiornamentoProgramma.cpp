#include "app/crvAggiornamentoProgramma.h"
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>
#include <unistd.h>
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

// What exec would start: a file, not a folder, that may be run.
bool IsEseguibile(const wxString& percorso) {
    return wxFileName::IsFileExecutable(percorso) && !wxDirExists(percorso);
}

// The folders of PATH in order, as exec reads them: an empty entry is the working
// folder, and without PATH the system's default path holds.
std::vector<wxString> CartelleDelPath() {
    wxString path;
    if (!wxGetEnv("PATH", &path)) {
        char predefinito[1024] = "";
        confstr(_CS_PATH, predefinito, sizeof predefinito);
        path = predefinito;
    }
    std::vector<wxString> cartelle(1);
    for (wxUniChar c : path) {
        if (c == ':')
            cartelle.emplace_back();
        else
            cartelle.back() += c;
    }
    for (wxString& cartella : cartelle)
        if (cartella.empty())
            cartella = ".";
    return cartelle;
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
    const wxString proprio = wxFileName(CartellaProgramma(), NOME_AGGIORNATORE).GetFullPath();
    if (IsEseguibile(proprio))
        return proprio;
    for (const wxString& cartella : CartelleDelPath()) {
        wxFileName candidato(cartella, NOME_AGGIORNATORE);
        candidato.MakeAbsolute();
        if (IsEseguibile(candidato.GetFullPath()))
            return candidato.GetFullPath();
    }
    // Found nowhere: the box names the place looked at first.
    return proprio;
}

bool crvAggiornamentoProgramma::Avvia(const wxArrayString& opzioni) {
    const wxString percorso = PercorsoAggiornatore();
    // Checked here: once forked, a failed exec is only seen by the child.
    if (!IsEseguibile(percorso))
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
