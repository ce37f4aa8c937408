#pragma once
#include <wx/window.h>

// The bar of the "Aggiornamento DB" window, drawn by the program itself. The toolkit's
// own bar moves to and fro only on its frame clock, which does not tick while a
// statement runs: it would stand still for seconds however often the window is drawn.
// This one moves a step at each Avanza, so each drawing from inside a statement shows
// it somewhere else.
class crvBarraAggiornamento : public wxWindow {
public:
    crvBarraAggiornamento(wxWindow* genitore, int massimo, const wxSize& dimensione);

    // Filled up to `valore` out of the maximum; the block that moved to and fro goes.
    void ImpostaValore(int valore);
    // The block moves one step to and fro (the first call puts it at its start).
    void Avanza();

    int Valore() const { return m_valore; }
    bool IsPulsata() const { return m_pulsata; }
    int Passo() const { return m_passo; }
    // Where the block stands now, in the bar's pixels (empty when the bar shows a value).
    wxRect Blocco() const;

    // Steps from one end to the other.
    static constexpr int PASSI = 16;

private:
    void Disegna(wxPaintEvent& evento);

    int m_massimo;
    int m_valore = 0;
    bool m_pulsata = false;
    int m_passo = 0; // 0 .. 2 * (PASSI - 1) - 1: there and back
};
