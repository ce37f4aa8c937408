#include "support/crvTestStampa.h"
#include "common/crvPrintoutBase.h"
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/print.h>
#include <cstdlib>
#include <regex>

namespace {

// Keeps where each picture went and its centre colour; writes nothing to the file.
class crvRegistroImmagini : public wxSVGBitmapHandler {
public:
    explicit crvRegistroImmagini(std::vector<crvImmagineStampata>* immagini)
        : m_immagini(immagini) {}
    bool ProcessBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y,
                       wxOutputStream&) const override {
        crvImmagineStampata immagine;
        immagine.riquadro = wxRect(x, y, bitmap.GetWidth(), bitmap.GetHeight());
        wxImage copia = bitmap.ConvertToImage();
        if (copia.IsOk() && copia.GetWidth() > 0 && copia.GetHeight() > 0) {
            int cx = copia.GetWidth() / 2, cy = copia.GetHeight() / 2;
            immagine.colore =
                wxColour(copia.GetRed(cx, cy), copia.GetGreen(cx, cy), copia.GetBlue(cx, cy));
        }
        m_immagini->push_back(immagine);
        return true;
    }

private:
    std::vector<crvImmagineStampata>* m_immagini;
};

std::string Attributo(const std::string& elemento, const std::string& nome) {
    const std::string chiave = " " + nome + "=\"";
    size_t inizio = elemento.find(chiave);
    if (inizio == std::string::npos)
        return std::string();
    inizio += chiave.size();
    return elemento.substr(inizio, elemento.find('"', inizio) - inizio);
}

std::string Stile(const std::string& stile, const std::string& voce) {
    // Entries "name:value" separated by ";".
    size_t pos = 0;
    while (pos < stile.size()) {
        size_t fine = stile.find(';', pos);
        if (fine == std::string::npos)
            fine = stile.size();
        std::string voceStile = stile.substr(pos, fine - pos);
        size_t dueP = voceStile.find(':');
        if (dueP != std::string::npos) {
            std::string n = voceStile.substr(0, dueP);
            n.erase(0, n.find_first_not_of(' '));
            if (n == voce) {
                std::string v = voceStile.substr(dueP + 1);
                v.erase(0, v.find_first_not_of(' '));
                while (!v.empty() && v.back() == ' ')
                    v.pop_back();
                return v;
            }
        }
        pos = fine + 1;
    }
    return std::string();
}

double Numero(const std::string& s) {
    return s.empty() ? 0 : std::strtod(s.c_str(), nullptr);
}
int Intero(const std::string& s) {
    return int(std::lround(Numero(s)));
}

wxColour Colore(const std::string& s) {
    if (s.empty() || s == "none")
        return wxColour();
    return wxColour(wxString::FromUTF8(s.c_str()));
}

wxString Testo(const std::string& xml) {
    std::string s;
    for (size_t i = 0; i < xml.size(); ++i) {
        if (xml[i] != '&') {
            s += xml[i];
            continue;
        }
        size_t fine = xml.find(';', i);
        if (fine == std::string::npos) {
            s += xml[i];
            continue;
        }
        std::string entita = xml.substr(i + 1, fine - i - 1);
        wxString carattere;
        if (entita == "lt")
            carattere = "<";
        else if (entita == "gt")
            carattere = ">";
        else if (entita == "amp")
            carattere = "&";
        else if (entita == "quot")
            carattere = "\"";
        else if (entita == "apos")
            carattere = "'";
        else if (!entita.empty() && entita[0] == '#')
            carattere = wxUniChar(entita.size() > 1 && entita[1] == 'x'
                                      ? std::strtol(entita.c_str() + 2, nullptr, 16)
                                      : std::strtol(entita.c_str() + 1, nullptr, 10));
        else
            carattere = wxString::FromUTF8(("&" + entita + ";").c_str());
        s += carattere.utf8_string();
        i = fine;
    }
    return wxString::FromUTF8(s.c_str());
}

// Reads the SVG the context wrote: texts (baseline moved back to the top, measured on
// the same kind of context with the same font), rectangles, lines.
void LeggiSvg(const wxString& percorso, wxDC& misura, crvPaginaStampata& pagina) {
    wxFFile file(percorso, "rb");
    wxString contenuto;
    if (!file.IsOpened() || !file.ReadAll(&contenuto, wxConvUTF8))
        return;
    const std::string svg = contenuto.utf8_string();

    static const std::regex elemento("<(g|text|rect|path)\\b([^>]*)>(([^<]*)</text>)?");
    std::string stileGruppo;
    for (std::sregex_iterator it(svg.begin(), svg.end(), elemento), fine; it != fine; ++it) {
        const std::string tipo = (*it)[1].str();
        const std::string attributi = " " + (*it)[2].str();
        if (tipo == "g") {
            stileGruppo = Attributo(attributi, "style");
        } else if (tipo == "rect") {
            crvRettangoloStampato r;
            r.riquadro = wxRect(
                Intero(Attributo(attributi, "x")), Intero(Attributo(attributi, "y")),
                Intero(Attributo(attributi, "width")), Intero(Attributo(attributi, "height")));
            r.raggio = Numero(Attributo(attributi, "rx"));
            r.bordo = Colore(Stile(stileGruppo, "stroke"));
            r.riempimento = Colore(Stile(stileGruppo, "fill"));
            if (Numero(Stile(stileGruppo, "fill-opacity")) == 0 &&
                !Stile(stileGruppo, "fill-opacity").empty())
                r.riempimento = wxColour();
            pagina.rettangoli.push_back(r);
        } else if (tipo == "path") {
            std::smatch m;
            const std::string d = Attributo(attributi, "d");
            static const std::regex linea(
                "M\\s*(-?[0-9.]+)[ ,](-?[0-9.]+)\\s*L\\s*(-?[0-9.]+)[ ,](-?[0-9.]+)");
            if (std::regex_search(d, m, linea)) {
                crvLineaStampata l;
                l.da = wxPoint(Intero(m[1]), Intero(m[2]));
                l.a = wxPoint(Intero(m[3]), Intero(m[4]));
                l.colore = Colore(Stile(stileGruppo, "stroke"));
                pagina.linee.push_back(l);
            }
        } else if (tipo == "text") {
            const std::string stile = Attributo(attributi, "style");
            crvTestoStampato t;
            t.testo = Testo((*it)[4].str());
            t.x = Intero(Attributo(attributi, "x"));
            t.larghezza = Intero(Attributo(attributi, "textLength"));
            t.famiglia = wxString::FromUTF8(Stile(stile, "font-family").c_str());
            t.punti = Numero(Stile(stile, "font-size"));
            t.grassetto = Intero(Stile(stile, "font-weight")) >= 600;
            t.corsivo = Stile(stile, "font-style") == "italic";
            t.colore = Colore(Stile(stile, "fill"));
            wxFont font(wxFontInfo(t.punti > 0 ? t.punti : 10)
                            .FaceName(t.famiglia)
                            .Bold(t.grassetto)
                            .Italic(t.corsivo));
            wxCoord w = 0, h = 0, discesa = 0;
            misura.GetTextExtent(t.testo.empty() ? wxString(" ") : t.testo, &w, &h, &discesa,
                                 nullptr, &font);
            t.y = Intero(Attributo(attributi, "y")) - (h - discesa);
            pagina.testi.push_back(t);
        }
    }
}

wxString FileTemporaneo() {
    wxString nome = wxFileName::CreateTempFileName("crvstampa");
    return nome;
}

} // namespace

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
    std::stable_sort(
        trovati.begin(), trovati.end(),
        [](const crvTestoStampato* a, const crvTestoStampato* b) { return a->x < b->x; });
    return trovati;
}

wxString crvPaginaStampata::Elenco() const {
    wxString s;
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
    m_fileMisura = FileTemporaneo();
    m_dcMisura.reset(new wxSVGFileDC(m_fileMisura, m_pagina.x, m_pagina.y, 72));
    m_dcMisura->SetBitmapHandler(new crvRegistroImmagini(&m_immaginiMisura));

    // The toolkit's printer: context and page metrics, preparation, page range, begin.
    m_printout.SetDC(m_dcMisura.get());
    m_printout.SetPPIScreen(72, 72);
    m_printout.SetPPIPrinter(72, 72);
    m_printout.SetPageSizePixels(m_pagina.x, m_pagina.y);
    m_printout.SetPaperRectPixels(wxRect(0, 0, m_pagina.x, m_pagina.y));
    m_printout.SetPageSizeMM(m_pagina.x * 254 / 720, m_pagina.y * 254 / 720);
    m_printout.OnPreparePrinting();
    int minimo = 1, massimo = 0;
    m_printout.GetPageInfo(&minimo, &massimo, &m_prima, &m_ultima);
    m_prima = minimo;
    m_ultima = massimo;
    m_printout.OnBeginPrinting();
    m_printout.OnBeginDocument(m_prima, m_ultima);
}

crvTestStampa::~crvTestStampa() {
    m_printout.SetDC(m_dcMisura.get());
    m_printout.OnEndDocument();
    m_printout.OnEndPrinting();
    m_printout.SetDC(nullptr);
    m_dcMisura.reset();
    wxRemoveFile(m_fileMisura);
}

bool crvTestStampa::HaPagina(int numero) const {
    return m_printout.HasPage(numero);
}

crvPaginaStampata crvTestStampa::Pagina(int numero) {
    crvPaginaStampata pagina;
    const wxString file = FileTemporaneo();
    {
        wxSVGFileDC dc(file, m_pagina.x, m_pagina.y, 72);
        dc.SetBitmapHandler(new crvRegistroImmagini(&pagina.immagini));
        m_printout.SetDC(&dc);
        dc.StartPage();
        pagina.riuscita = m_printout.OnPrintPage(numero);
        dc.EndPage();
        m_printout.SetDC(m_dcMisura.get());
    }
    LeggiSvg(file, *m_dcMisura, pagina);
    wxRemoveFile(file);
    return pagina;
}

std::vector<crvPaginaStampata> crvTestStampa::Tutte() {
    std::vector<crvPaginaStampata> pagine;
    for (int p = m_prima; p <= m_ultima && m_printout.HasPage(p); ++p) {
        pagine.push_back(Pagina(p));
        if (!pagine.back().riuscita)
            break;
    }
    return pagine;
}

bool crvTestStampa::SalvaPng(int numero, const wxString& percorso, int fattore) {
    wxBitmap foglio(m_pagina.x * fattore, m_pagina.y * fattore, 24);
    bool riuscita = false;
    {
        wxMemoryDC dc(foglio);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        m_printout.SetDC(&dc);
        riuscita = m_printout.OnPrintPage(numero);
        m_printout.SetDC(m_dcMisura.get());
        dc.SelectObject(wxNullBitmap);
    }
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return riuscita && foglio.SaveFile(percorso, wxBITMAP_TYPE_PNG);
}
