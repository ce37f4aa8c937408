#pragma once
#include <wx/string.h>
#include <functional>
#include <memory>

class wxGenericProgressDialog;
class wxProgressDialog;

// The "Aggiornamento DB" window of an upgrade: application-modal, no cancel button,
// hidden once the bar reaches its end. Every text is drawn when it is given, however
// short the step behind it: the user sees each step go by.
class crvFinestraAggiornamento {
public:
    crvFinestraAggiornamento();
    ~crvFinestraAggiornamento();
    crvFinestraAggiornamento(const crvFinestraAggiornamento&) = delete;
    crvFinestraAggiornamento& operator=(const crvFinestraAggiornamento&) = delete;

    // Sets the bar and the text and draws them before returning.
    void Mostra(int valore, const wxString& testo);
    // While another program holds the file: the bar moves to and fro under `testo`.
    void Attendi(const wxString& testo);

    // Tests: called after every drawing with the window, the bar value given and the
    // text; an empty function removes it.
    using Osservatore =
        std::function<void(wxGenericProgressDialog& finestra, int valore, const wxString& testo)>;
    static void ImpostaOsservatore(Osservatore osservatore);

private:
    std::unique_ptr<wxProgressDialog> m_dialogo;
};
