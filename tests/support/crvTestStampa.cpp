/*
 * Runs a wxPrintout without a printer and turns each page into lists of texts, boxes, lines and
 * pictures that tests can query. The crvTestStampa constructor plays the printer's opening steps
 * on a measuring context that lives as long as the object, and the destructor plays the closing
 * ones. In between, Disegna lends the printout a fresh recording context for one page and then
 * puts the measuring one back. The recording context passes calls on to wxGCDCImpl and notes them
 * in the page it was given, converted to page units. The printout is held by reference and must
 * outlive the crvTestStampa.
 */
#include "support/crvTestStampa.h"
#include "common/crvPrintoutBase.h"
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/print.h>
#include <algorithm>
#include <cmath>

namespace {

// The device context of the tests: the toolkit's graphics-context DC drawing into a
// picture, which notes every text, box, line and picture it is asked to draw, in units
// of the page (device pixels divided by the picture's enlargement).
class crvImplProva : public wxGCDCImpl {
public:
    // dimensione: the size the context reports, in device pixels, where it is not the
    // picture's own (wxDefaultSize: the picture's).
    crvImplProva(wxDC* proprietario, wxGraphicsContext* contesto, int fattore,
                 crvPaginaStampata* pagina, const wxSize& dimensione)
        : wxGCDCImpl(proprietario, contesto), m_fattore(fattore), m_pagina(pagina),
          m_dimensione(dimensione) {}

    // Lets a context over a one-pixel picture report the full page size, so that a printout which
    // scales itself to the context gets the same scale either way.
    void DoGetSize(int* larghezza, int* altezza) const override {
        if (m_dimensione == wxDefaultSize) {
            wxGCDCImpl::DoGetSize(larghezza, altezza);
            return;
        }
        // Either pointer may be null when the caller wants one dimension only.
        if (larghezza)
            *larghezza = m_dimensione.x;
        if (altezza)
            *altezza = m_dimensione.y;
    }

    void SetFont(const wxFont& font) override {
        wxGCDCImpl::SetFont(font);
        // Must follow the base call, which stores m_font: the scaled font then replaces the one in
        // the graphics context.
        ApplicaFont();
    }
    void SetTextForeground(const wxColour& colore) override {
        wxGCDCImpl::SetTextForeground(colore);
        // The graphics context takes font and colour together, so a new colour means handing it
        // the scaled font again.
        ApplicaFont();
    }

    void DoGetTextExtent(const wxString& testo, wxCoord* x, wxCoord* y, wxCoord* discesa,
                         wxCoord* interlinea, const wxFont* font) const override {
        // With no usable font given, the current one is measured, already scaled in the graphics
        // context.
        if (!font || !font->IsOk()) {
            wxGCDCImpl::DoGetTextExtent(testo, x, y, discesa, interlinea, nullptr);
            return;
        }
        auto* io = const_cast<crvImplProva*>(this);
        const wxFont prima = m_font;
        // A font given by the caller goes through SetFont to get the same scaling as drawn text;
        // measured directly it would come out at the screen's resolution. The previous font is put
        // back the same way. The method is const, hence the cast.
        io->SetFont(*font);
        wxGCDCImpl::DoGetTextExtent(testo, x, y, discesa, interlinea, nullptr);
        io->SetFont(prima);
    }

    void DoDrawText(const wxString& testo, wxCoord x, wxCoord y) override {
        wxGCDCImpl::DoDrawText(testo, x, y);
        if (testo.empty())
            return; // draws nothing
        crvTestoStampato t;
        t.testo = testo;
        t.x = PaginaX(x);
        t.y = PaginaY(y);
        wxCoord w = 0, h = 0;
        wxGCDCImpl::DoGetTextExtent(testo, &w, &h, nullptr, nullptr, nullptr);
        t.larghezza = PaginaL(w);
        if (m_font.IsOk()) {
            // m_font keeps the size the printout asked for; only the copy in the graphics context
            // is reduced.
            t.punti = m_font.GetFractionalPointSize();
            // Semibold and heavier weights count as bold.
            t.grassetto = m_font.GetNumericWeight() >= wxFONTWEIGHT_SEMIBOLD;
            t.corsivo = m_font.GetStyle() == wxFONTSTYLE_ITALIC;
            t.famiglia = m_font.GetFaceName();
        }
        t.colore = m_textForegroundColour;
        m_pagina->testi.push_back(t);
    }

    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
        NotaRettangolo(x, y, w, h, 0);
        wxGCDCImpl::DoDrawRectangle(x, y, w, h);
    }
    void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h,
                                double raggio) override {
        NotaRettangolo(x, y, w, h, raggio);
        wxGCDCImpl::DoDrawRoundedRectangle(x, y, w, h, raggio);
    }
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override {
        crvLineaStampata l;
        l.da = wxPoint(PaginaX(x1), PaginaY(y1));
        l.a = wxPoint(PaginaX(x2), PaginaY(y2));
        l.colore =
            Colore(m_pen.IsOk() && m_pen.GetStyle() != wxPENSTYLE_TRANSPARENT, m_pen.GetColour());
        m_pagina->linee.push_back(l);
        wxGCDCImpl::DoDrawLine(x1, y1, x2, y2);
    }
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool maschera) override {
        crvImmagineStampata i;
        i.riquadro =
            wxRect(PaginaX(x), PaginaY(y), PaginaL(bitmap.GetWidth()), PaginaA(bitmap.GetHeight()));
        wxImage copia = bitmap.ConvertToImage();
        if (copia.IsOk() && copia.GetWidth() > 0 && copia.GetHeight() > 0) {
            // Integer division picks the centre: a 200 x 100 picture is sampled at (100, 50).
            const int cx = copia.GetWidth() / 2, cy = copia.GetHeight() / 2;
            i.colore =
                wxColour(copia.GetRed(cx, cy), copia.GetGreen(cx, cy), copia.GetBlue(cx, cy));
        }
        m_pagina->immagini.push_back(i);
        wxGCDCImpl::DoDrawBitmap(bitmap, x, y, maschera);
    }

private:
    // The picture's graphics context renders fonts at the screen's resolution; the
    // font it gets is made smaller by that ratio so that a point is one unit.
    void ApplicaFont() {
        wxGraphicsContext* contesto = GetGraphicsContext();
        if (!contesto || !m_font.IsOk())
            return;
        double dpiX = 72, dpiY = 72;
        contesto->GetDPI(&dpiX, &dpiY);
        wxFont ridotto = m_font;
        // At 96 dpi a 10 point font is set as 7.5, and 7.5 * 96 / 72 gives 10 units again.
        // Unscaled it would come out at 13.3.
        ridotto.SetFractionalPointSize(m_font.GetFractionalPointSize() * 72.0 / dpiY);
        contesto->SetFont(ridotto, m_textForegroundColour);
    }

    // An invisible pen or brush is noted as an invalid colour, so IsOk() on the noted colour tells
    // whether a border or fill was drawn.
    static wxColour Colore(bool visibile, const wxColour& colore) {
        return visibile ? colore : wxColour();
    }
    void NotaRettangolo(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double raggio) {
        crvRettangoloStampato r;
        r.riquadro = wxRect(PaginaX(x), PaginaY(y), PaginaL(w), PaginaA(h));
        r.raggio = raggio;
        r.bordo =
            Colore(m_pen.IsOk() && m_pen.GetStyle() != wxPENSTYLE_TRANSPARENT, m_pen.GetColour());
        r.riempimento = Colore(m_brush.IsOk() && m_brush.GetStyle() != wxBRUSHSTYLE_TRANSPARENT,
                               m_brush.GetColour());
        m_pagina->rettangoli.push_back(r);
    }
    // With an enlargement of 2, a device width of 201 becomes 100.5 and is rounded to 101.
    // m_fattore is a divisor and must not be 0; the callers pass at least 1.
    int Pagina(double dispositivo) const { return int(std::lround(dispositivo / m_fattore)); }
    int PaginaX(wxCoord x) const { return Pagina(LogicalToDeviceX(x)); }
    int PaginaY(wxCoord y) const { return Pagina(LogicalToDeviceY(y)); }
    int PaginaL(wxCoord w) const { return Pagina(LogicalToDeviceXRel(w)); }
    int PaginaA(wxCoord h) const { return Pagina(LogicalToDeviceYRel(h)); }

    int m_fattore;
    // Not owned: the page must outlive the context that writes to it.
    crvPaginaStampata* m_pagina;
    wxSize m_dimensione;
};

} // namespace

class crvDCProva : public wxDC {
public:
    // wxDC takes ownership of the implementation. The picture must outlive the context, because
    // wxWidgets brings the drawing into the wxImage when the graphics context is flushed or
    // destroyed.
    crvDCProva(wxImage& immagine, int fattore, crvPaginaStampata* pagina,
               const wxSize& dimensione = wxDefaultSize)
        : wxDC(new crvImplProva(this, wxGraphicsContext::Create(immagine), fattore, pagina,
                                dimensione)) {}
};

// The match is exact, case included. The pointer leads into testi, so it is valid only while the
// page exists and its list is unchanged; keep the page in a variable before searching it.
const crvTestoStampato* crvPaginaStampata::Trova(const wxString& testo) const {
    for (const auto& t : testi)
        if (t.testo == testo)
            return &t;
    return nullptr;
}

std::vector<const crvTestoStampato*> crvPaginaStampata::TrovaTutti(const wxString& testo) const {
    std::vector<const crvTestoStampato*> trovati;
    for (const auto& t : testi)
        if (t.testo == testo)
            trovati.push_back(&t);
    return trovati;
}

const crvTestoStampato* crvPaginaStampata::TrovaInizio(const wxString& inizio) const {
    for (const auto& t : testi)
        if (t.testo.StartsWith(inizio))
            return &t;
    return nullptr;
}

std::vector<const crvTestoStampato*> crvPaginaStampata::TestiA(int y) const {
    std::vector<const crvTestoStampato*> trovati;
    for (const auto& t : testi)
        if (t.y == y)
            trovati.push_back(&t);
    // The sort is stable, so texts with the same x stay in drawing order.
    std::stable_sort(
        trovati.begin(), trovati.end(),
        [](const crvTestoStampato* a, const crvTestoStampato* b) { return a->x < b->x; });
    return trovati;
}

wxString crvPaginaStampata::Elenco() const {
    wxString s;
    // A line reads like (20, 40) 10pt bold "Totale".
    for (const auto& t : testi)
        s += wxString::Format("(%d, %d) %gpt%s \"%s\"\n", t.x, t.y, t.punti,
                              t.grassetto ? " bold" : "", t.testo);
    return s;
}

crvTestStampa::crvTestStampa(wxPrintout& printout, const wxSize& pagina)
    : m_printout(printout), m_pagina(pagina) {
    if (m_pagina == wxDefaultSize) {
        auto* nostro = dynamic_cast<crvPrintoutBase*>(&printout);
        m_pagina = nostro ? nostro->PaginaLogica() : crvPrintoutBase::PAGINA_STANDARD;
    }
    m_immagineMisura.reset(new wxImage(m_pagina.x, m_pagina.y));
    // The context uses both the picture and m_paginaMisura. They are declared before it in the
    // class, so they are destroyed after it.
    m_dcMisura.reset(new crvDCProva(*m_immagineMisura, 1, &m_paginaMisura));

    // The toolkit's printer: context and page metrics, preparation, page range, begin.
    m_printout.SetDC(m_dcMisura.get());
    m_printout.SetPPIScreen(72, 72);
    m_printout.SetPPIPrinter(72, 72);
    m_printout.SetPageSizePixels(m_pagina.x, m_pagina.y);
    m_printout.SetPaperRectPixels(wxRect(0, 0, m_pagina.x, m_pagina.y));
    // One unit is 1/72 inch, that is 254/720 mm. Multiplying first keeps the integer division
    // close: 570 units give 201 mm and 850 give 299.
    m_printout.SetPageSizeMM(m_pagina.x * 254 / 720, m_pagina.y * 254 / 720);
    // Comes before GetPageInfo because a printout may count its pages here, and needs the context
    // and metrics set above to do so.
    m_printout.OnPreparePrinting();
    int minimo = 1, massimo = 0;
    m_printout.GetPageInfo(&minimo, &massimo, &m_prima, &m_ultima);
    // The suggested range that GetPageInfo wrote into these two fields is replaced by the full
    // one, from the lowest page to the highest.
    m_prima = minimo;
    m_ultima = massimo;
    m_printout.OnBeginPrinting();
    m_printout.OnBeginDocument(m_prima, m_ultima);
}

crvTestStampa::~crvTestStampa() {
    m_printout.SetDC(m_dcMisura.get());
    m_printout.OnEndDocument();
    m_printout.OnEndPrinting();
    // The measuring context is destroyed with this object, so the printout must not keep pointing
    // to it.
    m_printout.SetDC(nullptr);
}

bool crvTestStampa::HaPagina(int numero) const {
    return m_printout.HasPage(numero);
}

crvPaginaStampata crvTestStampa::Disegna(int numero, int fattore, wxImage* immagine) {
    crvPaginaStampata pagina;
    // A page whose picture no one looks at is drawn over a picture of one pixel, the
    // context telling the page's size: what it measures and notes is the same, and a
    // long printout is not a fresh picture of the page (megabytes to clear, fill and
    // copy) for every page it is checked on.
    const wxSize dimensione(m_pagina.x * fattore, m_pagina.y * fattore);
    wxImage foglio = immagine ? wxImage(dimensione) : wxImage(1, 1);
    // A new wxImage is black, so the paper has to be painted white.
    foglio.SetRGB(wxRect(0, 0, foglio.GetWidth(), foglio.GetHeight()), 255, 255, 255);
    {
        // The inner block matters: the context is destroyed at its end, which completes the
        // picture in foglio before it is copied out.
        crvDCProva dc(foglio, fattore, &pagina, dimensione);
        m_printout.SetDC(&dc);
        dc.StartPage();
        pagina.riuscita = m_printout.OnPrintPage(numero);
        dc.EndPage();
        // Restored before dc goes out of scope, or the printout would be left with a dangling
        // pointer.
        m_printout.SetDC(m_dcMisura.get());
    }
    if (immagine)
        *immagine = foglio;
    return pagina;
}

crvPaginaStampata crvTestStampa::Pagina(int numero) {
    return Disegna(numero, 1, nullptr);
}

std::vector<crvPaginaStampata> crvTestStampa::Tutte() {
    std::vector<crvPaginaStampata> pagine;
    for (int p = m_prima; p <= m_ultima && m_printout.HasPage(p); ++p) {
        pagine.push_back(Pagina(p));
        // A page that fails is still returned, as the last one, so the caller can see riuscita
        // false.
        if (!pagine.back().riuscita)
            break;
    }
    return pagine;
}

bool crvTestStampa::SalvaPng(int numero, const wxString& percorso, int fattore,
                             crvPaginaStampata* disegnata) {
    wxImage immagine;
    // An enlargement of 0 or less is raised to 1.
    const crvPaginaStampata pagina = Disegna(numero, std::max(1, fattore), &immagine);
    // Filled in even when the page failed, before the early return.
    if (disegnata)
        *disegnata = pagina;
    if (!pagina.riuscita)
        return false;
    // Registered only if absent; wxWidgets then owns the handler and deletes it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return immagine.SaveFile(percorso, wxBITMAP_TYPE_PNG);
}
