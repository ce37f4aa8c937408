/*
 * Draws a progress bar that is either filled up to a value or shows a block moving to and fro.
 * ImpostaValore and Avanza switch between the two by changing the state and asking for a repaint;
 * Disegna paints from that state alone.
 */
#include "db/crvBarraAggiornamento.h"
#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <algorithm>

// A maximum below 1 becomes 1, since Disegna divides by it.
crvBarraAggiornamento::crvBarraAggiornamento(wxWindow* genitore, int massimo,
                                             const wxSize& dimensione)
    : wxWindow(genitore, wxID_ANY, wxDefaultPosition, dimensione, wxFULL_REPAINT_ON_RESIZE),
      m_massimo(std::max(1, massimo)) {
    // wxAutoBufferedPaintDC in Disegna needs this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(dimensione);
    Bind(wxEVT_PAINT, &crvBarraAggiornamento::Disegna, this);
}

void crvBarraAggiornamento::ImpostaValore(int valore) {
    valore = std::clamp(valore, 0, m_massimo);
    // After Avanza even an unchanged value needs a repaint, to replace the block with the filled
    // bar.
    if (valore == m_valore && !m_pulsata)
        return;
    m_valore = valore;
    m_pulsata = false;
    Refresh(false);
}

void crvBarraAggiornamento::Avanza() {
    if (m_pulsata)
        m_passo = (m_passo + 1) % (2 * (PASSI - 1));
    else
        m_passo = 0;
    m_pulsata = true;
    Refresh(false);
}

wxRect crvBarraAggiornamento::Blocco() const {
    if (!m_pulsata)
        return wxRect();
    const wxSize dentro = GetClientSize() - wxSize(2, 2);
    const int larghezza = std::max(4, dentro.x / 5);
    // Steps 0 to 15 go right, 16 to 29 come back: step 20 stands at 30 - 20 = 10.
    const int posizione = m_passo < PASSI ? m_passo : 2 * (PASSI - 1) - m_passo;
    const int x = 1 + (dentro.x - larghezza) * posizione / (PASSI - 1);
    return wxRect(x, 1, larghezza, dentro.y);
}

void crvBarraAggiornamento::Disegna(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxRect tutta(GetClientSize());
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.DrawRectangle(tutta);
    wxRect pieno = m_pulsata ? Blocco()
                             : wxRect(1, 1, (tutta.width - 2) * m_valore / m_massimo,
                                      tutta.height - 2);
    if (pieno.width <= 0)
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
    dc.DrawRectangle(pieno);
}
