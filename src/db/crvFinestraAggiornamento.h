#pragma once
#include <wx/string.h>
#include <chrono>
#include <functional>
#include <memory>

class crvBarraAggiornamento;
class wxGauge;
class wxGenericProgressDialog;
class wxProgressDialog;
class wxStaticText;

// The "Aggiornamento DB" window of an upgrade: application-modal, no cancel button,
// hidden once the bar reaches its end. Every text is drawn when it is given, however
// short the step behind it: the user sees each step go by. Its bar is the program's
// own (crvBarraAggiornamento), so that it moves at every drawing from inside a step.
class crvFinestraAggiornamento {
public:
    // `testo`: what the window says from its first drawing on.
    explicit crvFinestraAggiornamento(const wxString& testo = TESTO_INIZIO);
    ~crvFinestraAggiornamento();
    crvFinestraAggiornamento(const crvFinestraAggiornamento&) = delete;
    crvFinestraAggiornamento& operator=(const crvFinestraAggiornamento&) = delete;

    // Sets the bar and the text and draws them before returning. A text longer than
    // the window makes it grow first, and the grown window is drawn whole.
    void Mostra(int valore, const wxString& testo);
    // While another program holds the file: the bar moves to and fro under `testo`.
    void Attendi(const wxString& testo);

    // From inside a long statement or loop: once Intervallo() has gone by since the
    // window was last drawn, the bar moves to and fro under the text shown last and the
    // whole window is drawn again. Nothing else runs meanwhile: no turn of the event
    // loop, so no timer, idle call, queued call or input of the program (see the .cpp).
    // Otherwise it returns at once, so it may be called as often as wished.
    void Ravviva();
    // The same for the window open now, if there is one (row loops have no other
    // way to it). One such window is open at a time.
    static void RavvivaAperta();
    static std::chrono::milliseconds Intervallo();
    // Tests and measurements: another interval (0: every call draws).
    static void ImpostaIntervallo(std::chrono::milliseconds intervallo);

    // Tests: called after every drawing with the window, the bar value given (-1 when
    // the bar moves to and fro) and the text; an empty function removes it.
    using Osservatore =
        std::function<void(wxGenericProgressDialog& finestra, int valore, const wxString& testo)>;
    static void ImpostaOsservatore(Osservatore osservatore);

    static const char* const TESTO_INIZIO; // "Inizio aggiornamento"

private:
    void Disegnato(int valore, const wxString& testo);
    // Returns once the new window has been painted on the screen (briefly at most).
    void AttendiPrimaPittura();
    // Lays the window out for `testo` and, when it must grow, waits (briefly) until
    // it has its new size, so that it is then drawn whole at that size.
    void Allarga(const wxString& testo);
    void DisegnaTutta(); // the whole window, at once, and its drawing events
    void DisegnaSoloLei(); // the whole window, at once, and nothing else
    // Reads the X server's events and queues them again, but for the window's own new
    // size, which is handled at once.
    void LeggiEventiX();
    // How long a drawing from inside a step waits for the X server's answer to the
    // window's new size: well under the quarter of a second.
    static constexpr long ATTESA_RISPOSTA_MS = 150;


    std::unique_ptr<wxProgressDialog> m_dialogo;
    crvBarraAggiornamento* m_barra = nullptr; // in the place of the dialog's own gauge
    wxStaticText* m_messaggio = nullptr;
    wxString m_testo; // shown last
    // When what the window shows last changed: a drawing of the same pixels again
    // does not tell the user that the program is alive.
    std::chrono::steady_clock::time_point m_disegno;
    int m_pitture = 0;          // paints of the window so far
    bool m_attesaVana = false;  // the last wait for a paint ended without one
};
