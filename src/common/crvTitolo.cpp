#include "common/crvTitolo.h"
#include <wx/textwrapper.h>

namespace {
// The toolkit's word wrap, measured with the label's own font.
class RigheTitolo : public wxTextWrapper {
public:
    wxString testo;

protected:
    void OnOutputLine(const wxString& riga) override { testo += riga; }
    void OnNewLine() override { testo += '\n'; }
};
} // namespace

crvTitolo::crvTitolo(wxWindow* genitore, const wxString& testo, int punti, long stile)
    // Sized by its sizer only: a label resizing itself to its unwrapped text would take
    // a width the sizer did not give it.
    : wxStaticText(genitore, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                   stile | wxST_NO_AUTORESIZE) {
    wxFont font = GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    if (punti > 0)
        font.SetPointSize(punti);
    SetFont(font);
    Bind(wxEVT_SIZE, &crvTitolo::OnSize, this);
    SetLabelText(testo);
}

void crvTitolo::SetLabel(const wxString& etichetta) {
    m_etichetta = etichetta;
    ACapo();
}

void crvTitolo::ACapo() {
    // Before the first layout there is no width to wrap at: the lines are the text's own
    // (the toolkit's wrapper would open a device context only to say so), and no height
    // to compare with.
    wxString testo = GetLabelText(m_etichetta);
    wxSize prima;
    if (m_larghezza > 0) {
        RigheTitolo righe;
        righe.Wrap(this, testo, m_larghezza);
        testo = righe.testo;
        prima = GetBestSize();
    }
    m_righe = testo;
    wxStaticText::SetLabel(EscapeMnemonics(m_righe));
    // Read back as set, without the breaks.
    m_labelOrig = m_etichetta;
    InvalidateBestSize();
    // Once laid out, a text that needs another height gets it: the screen makes room as
    // soon as the layout under way, if any, is over.
    if (m_larghezza > 0 && GetBestSize().y != prima.y)
        CallAfter([this] {
            if (GetParent())
                GetParent()->Layout();
        });
}

wxSize crvTitolo::DoGetBestSize() const {
    // GTK's own measure of the lines, and the font's, whichever is larger: the label must
    // never be given less than its font draws.
    wxSize misura = wxStaticText::DoGetBestSize();
    int larghezza = 0, altezza = 0;
    for (const wxString& riga : wxSplit(m_righe, '\n', '\0')) {
        const wxSize r = GetTextExtent(riga.empty() ? wxString(" ") : riga);
        larghezza = std::max(larghezza, r.x);
        altezza += r.y;
    }
    misura.IncTo(wxSize(larghezza, altezza));
    return misura;
}

void crvTitolo::OnSize(wxSizeEvent& evento) {
    evento.Skip();
    const int larghezza = evento.GetSize().x;
    if (larghezza <= 0 || larghezza == m_larghezza)
        return;
    m_larghezza = larghezza;
    ACapo();
}
