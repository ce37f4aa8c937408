#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

// Starts the outside updater: the one in the program's own folder, or else the first
// one on PATH.
class crvAggiornamentoProgramma {
public:
    static const char* NOME_AGGIORNATORE;       // "webupdater.exe"
    static const char* NOME_NUOVO_AGGIORNATORE; // "_webupdater.exe", a newer copy

    // The updater's options in order; each value is one argument, spaces and all.
    static wxArrayString Opzioni(bool savelog, bool restart, const wxString& xrc,
                                 const wxString& res, const wxString& xml, const wxString& uri);
    // The command line as one text, for messages and logs.
    static wxString RigaComando(const wxArrayString& opzioni);

    // Folder that holds the program, where the updater is looked for first. Tests
    // point it elsewhere.
    static wxString CartellaProgramma();
    static void ImpostaCartellaProgramma(const wxString& cartella);
    // The updater in the program's folder, else the first in the folders of PATH, as
    // a command without a folder is found; the program's folder's when it is nowhere.
    static wxString PercorsoAggiornatore();

    // Starts the updater by its full path, without a shell and without waiting.
    // False when it is missing, not executable or could not be started.
    static bool Avvia(const wxArrayString& opzioni);

    // Puts a newer updater lying beside the program in place of the current one.
    static void SostituisciAggiornatore();
};

inline void SostituisciAggiornatore() {
    crvAggiornamentoProgramma::SostituisciAggiornatore();
}
