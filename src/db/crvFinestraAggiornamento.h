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
// hidden once the bar reaches its end. A text is drawn when it is given if the window
// was last drawn at least a beat (Battito()) ago; otherwise it waits, and the first of
// the next text, the next Ravviva past the beat and the bar's end draws it. So a text
// that stands longer than the beat is on the screen within it, and one replaced sooner,
// which nobody could have read, costs no drawing. Its bar is the program's own
// (crvBarraAggiornamento), so that it moves at every drawing from inside a step.
class crvFinestraAggiornamento {
public:
    // `testo`: what the window says from its first drawing on.
    explicit crvFinestraAggiornamento(const wxString& testo = TESTO_INIZIO);
    ~crvFinestraAggiornamento();
    crvFinestraAggiornamento(const crvFinestraAggiornamento&) = delete;
    crvFinestraAggiornamento& operator=(const crvFinestraAggiornamento&) = delete;

    // Sets the bar and the text, drawn before returning unless the window was drawn
    // less than a beat ago (see above). A text longer than the window is drawn at once:
    // the window grows first, and the grown window is drawn whole. The bar's end is
    // drawn at once too (and hides the window).
    void Mostra(int valore, const wxString& testo);
    // While another program holds the file: the bar moves to and fro under `testo`.
    void Attendi(const wxString& testo);

    // From inside a long statement or loop: a text that waits is drawn once the beat
    // has gone by since the window was last drawn; with none, once Intervallo() has gone
    // by since the window last changed, the bar moves to and fro under the text shown
    // last and the whole window is drawn again. Nothing else runs meanwhile: no turn of
    // the event loop, so no timer, idle call, queued call or input of the program (see
    // the .cpp). Otherwise it returns at once, so it may be called as often as wished.
    void Ravviva();
    // The same for the window open now, if there is one (row loops have no other
    // way to it). One such window is open at a time.
    static void RavvivaAperta();
    // Before a box: the open window draws at once the text that waits, if any.
    static void DisegnaAttesaAperta();
    static std::chrono::milliseconds Intervallo();
    // Tests and measurements: another interval (0: every call draws, every text too).
    static void ImpostaIntervallo(std::chrono::milliseconds intervallo);
    // How long a text given right after a drawing waits: BATTITO, or the interval if
    // that is shorter.
    static std::chrono::milliseconds Battito();
    static constexpr std::chrono::milliseconds BATTITO{40};

    // Tests and measurements: called after every drawing (the window's first paint
    // too), not for every text given: with the window, the bar value drawn (-1 when
    // the bar moved to and fro) and the text drawn; an empty function removes it.
    using Osservatore =
        std::function<void(wxGenericProgressDialog& finestra, int valore, const wxString& testo)>;
    static void ImpostaOsservatore(Osservatore osservatore);
    // Tests and measurements: when the drawing being reported began.
    static std::chrono::steady_clock::time_point InizioDisegno();

    static const char* const TESTO_INIZIO; // "Inizio aggiornamento"

private:
    void Disegnato(int valore, const wxString& testo);
    // Draws the text and value that wait; `traLeIstruzioni`: outside any statement, so
    // the event loop may turn (and the window grow).
    void DisegnaInAttesa(bool traLeIstruzioni);
    // Whether `testo` needs a wider window than the one drawn.
    bool NonEntra(const wxString& testo) const;
    // Returns once the new window has been painted on the screen (briefly at most).
    void AttendiPrimaPittura();
    // Lays the window out for `testo` and, when it must grow (`cresce`: it may, with
    // turns of the event loop), waits (briefly) until it has its new size, so that it
    // is then drawn whole at that size.
    void Allarga(const wxString& testo, bool cresce);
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
    // The text and bar value given last, while they wait to be drawn.
    wxString m_testoInAttesa;
    int m_valoreInAttesa = 0;
    bool m_inAttesa = false;
    // When what the window shows last changed: a drawing of the same pixels again
    // does not tell the user that the program is alive.
    std::chrono::steady_clock::time_point m_disegno;
    std::chrono::steady_clock::time_point m_ultimoDisegno; // of any kind
    int m_pitture = 0;          // paints of the window so far
    bool m_attesaVana = false;  // the last wait for a paint ended without one
};
