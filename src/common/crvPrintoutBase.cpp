/*
 * Carries a print job from the framework's callbacks to the derived class's planning and drawing.
 * The page count queries and OnPrintPage go through CalcolaPiano, which calls Pianifica when no
 * suitable plan exists yet, and DisegnaPagina runs only for a page inside that plan. The context
 * is prepared the same way before planning and before each page, so texts are measured under the
 * conditions they are drawn in.
 */
#include "common/crvPrintoutBase.h"
#include "common/crvAreaStampabile.h"
#include "common/crvDisegnoStampa.h"
#include "common/crvMisuratoreDC.h"
#include "common/crvPosizioniGlifi.h"
#include "common/crvTestoACapo.h"
#include <wx/dcmemory.h>
#include <wx/dcprint.h>

const wxSize crvPrintoutBase::PAGINA_STANDARD(570, 850);
const wxSize crvPrintoutBase::PAGINA_QUADRATA(850, 850);
const wxSize crvPrintoutBase::PAGINA_DOPPIA(1140, 1700);

crvPrintoutBase::crvPrintoutBase(const wxString& titolo, const wxSize& paginaLogica)
    : wxPrintout(titolo), m_paginaLogica(paginaLogica) {}

crvPrintoutBase::~crvPrintoutBase() = default;

wxFont crvPrintoutBase::FontIniziale() const {
    return wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
}

void crvPrintoutBase::ImpostaScala(wxDC& dc) const {
    // Over the printable area, never past it (a printer's context reports the paper).
    const wxRect area = FoglioDiEtichette()
                            ? wxRect(-crvAreaStampabile::Origine(dc), dc.GetSize())
                            : crvAreaStampabile::Area(dc);
    // Other contexts leave the last printer's figures in place. On a label sheet the area starts
    // at minus Origine, so the sum below gives (0, 0), the paper's corner.
    if (dynamic_cast<wxPrinterDC*>(&dc)) {
        m_areaStampa = area.GetSize();
        m_origineStampa = crvAreaStampabile::Origine(dc) + area.GetTopLeft();
        m_cartaStampa = dc.GetSize();
    }
    dc.SetDeviceOrigin(area.x, area.y);
    dc.SetLogicalOrigin(0, 0);
    // An area of 1140 x 1275 for a 570 x 850 page gives scales of 2 and 1.5.
    dc.SetUserScale(double(area.width) / m_paginaLogica.x, double(area.height) / m_paginaLogica.y);
}

void crvPrintoutBase::PreparaContesto(wxDC& dc) const {
    ImpostaScala(dc);
    crvPosizioniGlifi::Esatte(dc);
    crvDisegnoStampa::Rimisura(dc);
    crvDisegnoStampa::ImpostaFont(dc, FontIniziale());
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetTextForeground(*wxBLACK);
    dc.SetTextBackground(*wxWHITE);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

void crvPrintoutBase::CalcolaPiano() {
    // Once the job's own context has been planned on, the plan is fixed for the life of this
    // object.
    if (m_pianoDefinitivo)
        return;
    if (wxDC* dc = GetDC()) {
        PreparaContesto(*dc);
        m_numeroPagine = std::max(0, Pianifica(*dc));
        m_pianoDefinitivo = true;
        return;
    }
    // Keeps repeated page queries from measuring everything again while there is still no context.
    if (m_pianoProvvisorio)
        return;
    // Asked before the job has its context (the print dialog's page range): measure
    // on a context of the logical page; the job's context plans again.
    wxBitmap foglio(m_paginaLogica.x, m_paginaLogica.y);
    wxMemoryDC dc(foglio);
    PreparaContesto(dc);
    m_numeroPagine = std::max(0, Pianifica(dc));
    m_pianoProvvisorio = true;
}

void crvPrintoutBase::OnPreparePrinting() {
    // Without a context nothing is planned yet; the first page query then falls back on the
    // bitmap.
    if (GetDC())
        CalcolaPiano();
}

int crvPrintoutBase::NumeroPagine() {
    CalcolaPiano();
    return m_numeroPagine;
}

void crvPrintoutBase::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    const int n = NumeroPagine();
    *minPage = 1;
    *maxPage = n;
    *pageFrom = 1;
    *pageTo = n;
}

bool crvPrintoutBase::HasPage(int pagina) {
    return pagina >= 1 && pagina <= NumeroPagine();
}

bool crvPrintoutBase::OnPrintPage(int pagina) {
    wxDC* dc = GetDC();
    if (!dc)
        return false;
    CalcolaPiano();
    if (pagina < 1 || pagina > m_numeroPagine)
        return false;
    // Needed even right after planning, since Pianifica may leave another font or pen selected.
    PreparaContesto(*dc);
    DisegnaPagina(*dc, pagina);
    return true;
}

const crvIntestazione& crvPrintoutBase::Intestazione() {
    // The printout owns the letterhead, so the returned reference is valid as long as the printout
    // lives.
    if (!m_intestazione)
        m_intestazione.reset(new crvIntestazione(crvIntestazione::DallaConfigurazione()));
    return *m_intestazione;
}

wxArrayString crvPrintoutBase::SpezzaTesto(const wxDC& dc, const wxString& testo, int larghezza) {
    return crvTestoACapo::Dividi(testo, larghezza, crvMisuratoreDC(dc));
}
