#include "common/crvDisegnoStampa.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "common/crvMisuratoreDC.h"
#include "common/crvPianoLista.h"
#include "common/crvTestoACapo.h"
#include "controls/crvNumeri.h"
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <algorithm>
#include <cmath>

namespace {
// A large font measures the enlargement to a fraction of a percent.
wxFont FontCampione() {
    return wxFont(wxFontInfo(100).Family(wxFONTFAMILY_SWISS));
}

// Height of the sample font in inches, on a memory context at the screen's resolution.
double AltezzaVera() {
    static const double altezza = [] {
        wxBitmap foglio(16, 16);
        wxMemoryDC dc(foglio);
        dc.SetFont(FontCampione());
        return double(dc.GetTextExtent("Mg").y) / dc.GetPPI().y;
    }();
    return altezza;
}

struct Misura {
    const void* contesto = nullptr;
    wxSize ppi, dimensione;
    double ingrandimento = 1;
};
Misura g_misura;

Misura Misurato(const wxDC& dc) {
    Misura m;
    m.contesto = dc.GetImpl();
    m.ppi = dc.GetPPI();
    m.dimensione = dc.GetSize();
    // Measured in the context's own font, as a drawing measures: a font passed to
    // GetTextExtent alone skips the user scale on some contexts.
    wxDC& contesto = const_cast<wxDC&>(dc);
    const wxFont prima = dc.GetFont();
    contesto.SetFont(FontCampione());
    const wxCoord h = dc.GetTextExtent("Mg").y;
    contesto.SetFont(prima.IsOk() ? prima : *wxNORMAL_FONT);
    // A point of the page is a logical unit: the sample's height in units against
    // its height in points on a context that draws it true.
    const double vera = AltezzaVera() * 72;
    if (h > 0 && vera > 0)
        m.ingrandimento = std::max(1.0, std::round(h / vera * 72)) / 72;
    return m;
}
} // namespace

double crvDisegnoStampa::Ingrandimento(const wxDC& dc) {
    if (g_misura.contesto != dc.GetImpl() || g_misura.ppi != dc.GetPPI() ||
        g_misura.dimensione != dc.GetSize())
        g_misura = Misurato(dc);
    return g_misura.ingrandimento;
}

void crvDisegnoStampa::Rimisura(const wxDC& dc) {
    g_misura = Misurato(dc);
    crvMisuratoreDC::Dimentica();
}

void crvDisegnoStampa::ImpostaFont(wxDC& dc, const wxFont& font) {
    wxFont corretto = font;
    corretto.SetFractionalPointSize(font.GetFractionalPointSize() / Ingrandimento(dc));
    dc.SetFont(corretto);
}

void crvDisegnoStampa::Font(wxDC& dc, double punti, bool grassetto, bool corsivo) {
    wxFont font = dc.GetFont();
    font.SetFractionalPointSize(punti / Ingrandimento(dc));
    font.SetWeight(grassetto ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    font.SetStyle(corsivo ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    dc.SetFont(font);
}

void crvDisegnoStampa::FontPunti(wxDC& dc, double punti) {
    wxFont font = dc.GetFont();
    font.SetFractionalPointSize(punti / Ingrandimento(dc));
    dc.SetFont(font);
}

void crvDisegnoStampa::FontGrassetto(wxDC& dc, bool grassetto) {
    wxFont font = dc.GetFont();
    font.SetWeight(grassetto ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    dc.SetFont(font);
}

void crvDisegnoStampa::TestoADestra(wxDC& dc, const wxString& testo, int xDestra, int y) {
    dc.DrawText(testo, xDestra - dc.GetTextExtent(testo).x, y);
}

void crvDisegnoStampa::TestoADestra(wxDC& dc, const wxString& testo, int xDestra, int y,
                                    int larghezza) {
    if (EntraNumero(dc, testo, larghezza))
        NumeroIn(dc, testo, xDestra - larghezza, y, larghezza, A_DESTRA);
    else
        TestoIn(dc, NON_ENTRA, xDestra - larghezza, y, larghezza, A_DESTRA, RIDUZIONE_NUMERI);
}

wxString crvDisegnoStampa::Taglia(const wxDC& dc, const wxString& testo, int larghezza) {
    if (dc.GetTextExtent(testo).x <= larghezza)
        return testo;
    // The widest head that fits: widths grow with the length.
    size_t dentro = 0, fuori = testo.length();
    while (fuori - dentro > 1) {
        const size_t n = (dentro + fuori) / 2;
        if (dc.GetTextExtent(testo.Left(n)).x <= larghezza)
            dentro = n;
        else
            fuori = n;
    }
    return testo.Left(dentro);
}

namespace {
// Selects a smaller copy of prima until testo is no wider than larghezza or the size is
// riduzioneMinima of prima's; returns testo's extent in the font left selected.
wxSize Riduci(wxDC& dc, const wxFont& prima, const wxString& testo, int larghezza,
              double riduzioneMinima) {
    wxSize misura = dc.GetTextExtent(testo);
    // Glyph advances are whole units of the page, so widths do not shrink in step
    // with the size: smaller again until the text fits or the size is the least.
    double fattore = 1;
    for (int passo = 0; passo < 8 && misura.x > larghezza && fattore > riduzioneMinima; ++passo) {
        fattore = std::max(riduzioneMinima, fattore * std::min(0.95, double(larghezza) / misura.x));
        wxFont ridotto = prima;
        ridotto.SetFractionalPointSize(prima.GetFractionalPointSize() * fattore);
        dc.SetFont(ridotto);
        misura = dc.GetTextExtent(testo);
    }
    return misura;
}
} // namespace

double crvDisegnoStampa::LarghezzaVera(const wxDC& dc, const wxString& testo) {
    if (testo.empty() || !dc.GetFont().IsOk())
        return 0;
    // The widths of a small size are rounded to whole units of each context its own
    // way: measured large on one memory context, scaled back to the page's points.
    // Kept to the end of the program, never destroyed after the toolkit is.
    static wxMemoryDC& campione = *new wxMemoryDC(*new wxBitmap(16, 16));
    const double punti = dc.GetFont().GetFractionalPointSize();
    wxFont grande = dc.GetFont();
    grande.SetFractionalPointSize(100);
    campione.SetFont(grande);
    const double ppi = campione.GetPPI().x > 0 ? campione.GetPPI().x : 96;
    return campione.GetTextExtent(testo).x * 72 / ppi * punti * Ingrandimento(dc) / 100;
}

bool crvDisegnoStampa::EntraNumero(const wxDC& dc, const wxString& testo, int larghezza) {
    return LarghezzaVera(dc, testo) * RIDUZIONE_NUMERI <= larghezza;
}

void crvDisegnoStampa::NumeroIn(wxDC& dc, const wxString& testo, int x, int y, int larghezza,
                                Allineamento allineamento) {
    const wxFont prima = dc.GetFont();
    const int w = larghezza > 0 ? Riduci(dc, prima, testo, larghezza, RIDUZIONE_NUMERI).x
                                : dc.GetTextExtent(testo).x;
    auto da = [&](int larghezzaDisegnata) {
        if (allineamento == A_DESTRA)
            return x + larghezza - larghezzaDisegnata;
        if (allineamento == CENTRATO)
            return x + (larghezza - larghezzaDisegnata) / 2;
        return x;
    };
    if (larghezza <= 0 || w <= larghezza || testo.length() < 2) {
        dc.DrawText(testo, da(w), y);
        dc.SetFont(prima);
        return;
    }
    // A context that rounds every glyph's advance to its own whole units draws the
    // number wider than its room even at the least size, over its neighbour, though its
    // true width fits (EntraNumero): its glyphs go where the true widths put them, the
    // last one's rounding taken from the spacing, so the number ends within the room.
    const double ultimo = LarghezzaVera(dc, testo.Left(testo.length() - 1));
    const int coda = dc.GetTextExtent(wxString(testo.Last())).x;
    const double stretto = ultimo + coda > larghezza && ultimo > 0
                               ? std::max(0.0, double(larghezza - coda)) / ultimo
                               : 1.0;
    const int x0 = da(int(std::lround(ultimo * stretto)) + coda);
    for (size_t k = 0; k < testo.length(); ++k)
        dc.DrawText(wxString(testo[k]),
                    x0 + int(std::lround(LarghezzaVera(dc, testo.Left(k)) * stretto)), y);
    dc.SetFont(prima);
}

bool crvDisegnoStampa::Entra(wxDC& dc, const wxString& testo, int larghezza,
                             double riduzioneMinima) {
    if (dc.GetTextExtent(testo).x <= larghezza)
        return true;
    if (larghezza <= 0)
        return false;
    const wxFont prima = dc.GetFont();
    const bool entra = Riduci(dc, prima, testo, larghezza, riduzioneMinima).x <= larghezza;
    dc.SetFont(prima);
    return entra;
}

void crvDisegnoStampa::TestoIn(wxDC& dc, const wxString& testo, int x, int y, int larghezza,
                               Allineamento allineamento, double riduzioneMinima) {
    if (testo.empty())
        return;
    wxSize misura = dc.GetTextExtent(testo);
    wxString visibile = testo;
    const wxFont prima = dc.GetFont();
    if (misura.x > larghezza && larghezza > 0) {
        // The blanks closing a text show nothing: it is made smaller, and cut, for what
        // shows, so one too wide only by them is whole without them.
        visibile = wxString(testo).Trim();
        Riduci(dc, prima, visibile, larghezza, riduzioneMinima);
        // The no-fit mark of a number shows as many of its marks as the room takes.
        if (dc.GetTextExtent(visibile).x > larghezza)
            visibile = testo == NON_ENTRA ? Taglia(dc, testo, larghezza)
                                          : ConSeguito(dc, testo, larghezza);
        misura = dc.GetTextExtent(visibile);
    }
    int x0 = x;
    if (allineamento == A_DESTRA)
        x0 = x + larghezza - misura.x;
    else if (allineamento == CENTRATO)
        x0 = x + (larghezza - misura.x) / 2;
    dc.DrawText(visibile, x0, y);
    dc.SetFont(prima);
}

namespace {
// The lines of a wrapped text from y, passo apart (a fraction of a unit rounds), the
// blank that closes a line being no part of what shows.
void DisegnaRighe(wxDC& dc, const wxArrayString& righe, int x, int y, double passo) {
    for (size_t n = 0; n < righe.size(); ++n) {
        wxString riga = righe[n];
        riga.Trim();
        if (!riga.empty())
            dc.DrawText(riga, x, y + int(std::lround(passo * double(n))));
    }
}
} // namespace

wxString crvDisegnoStampa::ConSeguito(const wxDC& dc, const wxString& testo, int larghezza) {
    const wxString segno(SEGUE);
    // The widest head first, then off its end until the mark fits too.
    wxString riga = Taglia(dc, wxString(testo).Trim(), larghezza);
    riga.Trim();
    while (!riga.empty() && dc.GetTextExtent(riga + segno).x > larghezza) {
        riga.RemoveLast();
        riga.Trim();
    }
    // A room narrower than the mark itself takes what of the text it holds, if any:
    // nothing is drawn past its edge.
    if (dc.GetTextExtent(segno).x > larghezza)
        return Taglia(dc, wxString(testo).Trim(), larghezza);
    return riga + segno;
}

bool crvDisegnoStampa::Tronca(const wxDC& dc, wxArrayString& righe, size_t stanno,
                              int larghezza) {
    if (righe.size() <= stanno)
        return false;
    bool taglia = false;
    for (size_t k = stanno; k < righe.size() && !taglia; ++k)
        taglia = !wxString(righe[k]).Trim().empty();
    righe.erase(righe.begin() + stanno, righe.end());
    if (taglia && !righe.empty())
        righe.Last() = ConSeguito(dc, righe.Last(), larghezza);
    return taglia;
}

int crvDisegnoStampa::ACapo(wxDC& dc, const wxString& testo, int x, int y, int larghezza,
                            int passo) {
    const wxArrayString righe = crvTestoACapo::Dividi(testo, larghezza, crvMisuratoreDC(dc));
    DisegnaRighe(dc, righe, x, y, passo);
    return int(righe.size());
}

int crvDisegnoStampa::LineeACapo(const wxDC& dc, const wxString& testo, int larghezza) {
    return int(crvTestoACapo::Dividi(testo, larghezza, crvMisuratoreDC(dc)).size());
}

int crvDisegnoStampa::RigheIn(wxDC& dc, const wxString& testo, int x, int y, int larghezza,
                              int passo, int massimo) {
    return RigheIn(dc, wxArrayString(1, &testo), x, y, larghezza, passo, massimo);
}

int crvDisegnoStampa::RigheIn(wxDC& dc, const wxArrayString& testi, int x, int y, int larghezza,
                              int passo, int massimo) {
    const wxFont prima = dc.GetFont();
    auto dividi = [&] {
        wxArrayString righe;
        for (const wxString& t : testi)
            for (const wxString& r : crvTestoACapo::Dividi(t, larghezza, crvMisuratoreDC(dc)))
                righe.Add(r);
        return righe;
    };
    wxArrayString righe = dividi();
    // The room ends where a line after the last would start.
    const int spazio = std::max(1, massimo) * passo;
    double fattore = 1;
    auto entrano = [&] {
        return righe.empty() ||
               double(righe.size() - 1) * passo * fattore + dc.GetCharHeight() <= spazio;
    };
    while (!entrano() && fattore > RIDUZIONE_MINIMA) {
        fattore = std::max(RIDUZIONE_MINIMA, fattore - 0.05);
        wxFont ridotto = prima;
        ridotto.SetFractionalPointSize(prima.GetFractionalPointSize() * fattore);
        dc.SetFont(ridotto);
        righe = dividi();
    }
    if (!entrano()) {
        // At the least size: the lines whose foot the room holds, as they are placed.
        const int alto = dc.GetCharHeight();
        size_t stanno = 1;
        while (stanno < righe.size() &&
               std::lround(passo * fattore * double(stanno)) + alto <= spazio)
            ++stanno;
        Tronca(dc, righe, stanno, larghezza);
    }
    DisegnaRighe(dc, righe, x, y, passo * fattore);
    dc.SetFont(prima);
    return int(righe.size());
}

void crvDisegnoStampa::TestoCentrato(wxDC& dc, const wxString& testo, int x0, int larghezza,
                                     int y) {
    dc.DrawText(testo, x0 + (larghezza - dc.GetTextExtent(testo).x) / 2, y);
}

namespace {
// testo wrapped at larghezza in the largest copy of prima, down to RIDUZIONE_MINIMA of
// its size, whose lines altezza holds (the least size when none does), that copy left
// selected; the lines without their closing blank, and the height of one. At the least
// size only the lines altezza holds are kept, the last ending in the mark of a cut.
wxArrayString RigheNelRiquadro(wxDC& dc, const wxFont& prima, const wxString& testo,
                               int larghezza, int altezza, int& altezzaRiga,
                               bool* tagliato = nullptr) {
    wxArrayString righe =
        crvDisegnoStampa::RigheRidotte(dc, prima, testo, larghezza, [&](const wxArrayString& r) {
            return int(r.size()) * dc.GetCharHeight() <= altezza;
        });
    altezzaRiga = dc.GetCharHeight();
    for (wxString& r : righe)
        r.Trim();
    // At the least size the lines the box holds, one even when it holds none whole.
    const size_t stanno = size_t(std::max(1, altezza / std::max(1, altezzaRiga)));
    const bool taglia = crvDisegnoStampa::Tronca(dc, righe, stanno, larghezza);
    if (tagliato)
        *tagliato = taglia;
    return righe;
}
} // namespace

wxArrayString crvDisegnoStampa::RigheRidotte(
    wxDC& dc, const wxFont& prima, const wxString& testo, int larghezza,
    const std::function<bool(const wxArrayString&)>& bastano) {
    // Smaller by steps: a word's place on the lines changes by whole words, so the
    // largest size that holds the text is found without measuring every fraction.
    for (double fattore = 1;; fattore = std::max(RIDUZIONE_MINIMA, fattore - 0.05)) {
        wxFont ridotto = prima;
        ridotto.SetFractionalPointSize(prima.GetFractionalPointSize() * fattore);
        dc.SetFont(ridotto);
        wxArrayString righe = crvTestoACapo::Dividi(testo, larghezza, crvMisuratoreDC(dc));
        if (bastano(righe) || fattore <= RIDUZIONE_MINIMA)
            return righe;
    }
}

void crvDisegnoStampa::TestoCentratoNelRiquadro(wxDC& dc, const wxString& testo,
                                                const wxRect& riquadro) {
    const wxSize misura = dc.GetTextExtent(testo);
    if (misura.x <= riquadro.width) {
        dc.DrawText(testo, riquadro.x + (riquadro.width - misura.x) / 2,
                    riquadro.y + (riquadro.height - misura.y) / 2);
        return;
    }
    // One unit clear of each edge: smaller on one line if it fits so, else wrapped
    // in the largest size whose lines the box holds (never under RIDUZIONE_MINIMA).
    const int larghezza = std::max(1, riquadro.width - 2);
    if (Entra(dc, testo, larghezza, RIDUZIONE_MINIMA)) {
        TestoIn(dc, testo, riquadro.x + 1, riquadro.y + (riquadro.height - misura.y) / 2,
                larghezza, CENTRATO, RIDUZIONE_MINIMA);
        return;
    }
    const wxFont prima = dc.GetFont();
    int altezza = 0;
    const wxArrayString righe = RigheNelRiquadro(dc, prima, testo, larghezza, riquadro.height, altezza);
    const int y0 = riquadro.y + (riquadro.height - int(righe.size()) * altezza) / 2;
    for (size_t k = 0; k < righe.size(); ++k)
        dc.DrawText(righe[k], riquadro.x + (riquadro.width - dc.GetTextExtent(righe[k]).x) / 2,
                    y0 + altezza * int(k));
    dc.SetFont(prima);
}

void crvDisegnoStampa::TestoNelRiquadro(wxDC& dc, const wxString& testo, const wxRect& riquadro) {
    if (testo.empty())
        return;
    if (Entra(dc, testo, riquadro.width, RIDUZIONE_MINIMA)) {
        TestoIn(dc, testo, riquadro.x, riquadro.y, riquadro.width, A_SINISTRA, RIDUZIONE_MINIMA);
        return;
    }
    const wxFont prima = dc.GetFont();
    int altezza = 0;
    const wxArrayString righe =
        RigheNelRiquadro(dc, prima, testo, riquadro.width, riquadro.height, altezza);
    for (size_t k = 0; k < righe.size(); ++k)
        dc.DrawText(righe[k], riquadro.x, riquadro.y + altezza * int(k));
    dc.SetFont(prima);
}

bool crvDisegnoStampa::EntraNelRiquadro(wxDC& dc, const wxString& testo, const wxRect& riquadro) {
    if (testo.empty() || Entra(dc, testo, riquadro.width, RIDUZIONE_MINIMA))
        return true;
    const wxFont prima = dc.GetFont();
    int altezza = 0;
    bool tagliato = false;
    RigheNelRiquadro(dc, prima, testo, riquadro.width, riquadro.height, altezza, &tagliato);
    dc.SetFont(prima);
    return !tagliato;
}

int crvDisegnoStampa::YCentrata(const wxDC& dc, const wxString& testo, int y0, int altezza) {
    return y0 + (altezza - dc.GetTextExtent(testo).y) / 2;
}

void crvDisegnoStampa::Righe(wxDC& dc, const wxArrayString& righe, int x, int y, int passo) {
    for (size_t k = 0; k < righe.size(); ++k)
        dc.DrawText(righe[k], x, y + passo * int(k));
}

void crvDisegnoStampa::RiquadroConTitolo(wxDC& dc, const wxRect& riquadro, double raggio,
                                         const wxRect& varco, const wxString& titolo,
                                         const wxPoint& posTitolo) {
    const wxPen penna = dc.GetPen();
    const wxBrush pennello = dc.GetBrush();
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRoundedRectangle(riquadro, raggio);
    dc.SetPen(wxPen(*wxWHITE, 1));
    // The opening reaches past the caption's end, so the edge never crosses it.
    wxRect apertura = varco;
    const int fine = posTitolo.x + dc.GetTextExtent(titolo).x + 3;
    if (fine > apertura.GetRight())
        apertura.SetRight(fine);
    dc.DrawRectangle(apertura);
    dc.DrawText(titolo, posTitolo);
    dc.SetPen(penna);
    dc.SetBrush(pennello);
}

void crvDisegnoStampa::NumeroDocumento(wxDC& dc, const wxString& didascalia,
                                       const wxString& numero, int x, int y, int xMinimo) {
    const int destra = 556;
    auto inizio = [&](const wxString& t) {
        return std::max(xMinimo, std::min(x, destra - dc.GetTextExtent(t).x));
    };
    // A cut number reads as another document's; the caption still says what the paper is.
    const wxString testo = didascalia + numero;
    const int da = inizio(testo);
    if (EntraNumero(dc, testo, destra - da))
        NumeroIn(dc, testo, da, y, destra - da, A_SINISTRA);
    else
        TestoIn(dc, didascalia + NON_ENTRA, inizio(didascalia + NON_ENTRA), y,
                destra - inizio(didascalia + NON_ENTRA), A_SINISTRA, RIDUZIONE_NUMERI);
}

void crvDisegnoStampa::PiedeLista(wxDC& dc, int pagina, int pagine, const wxPoint& dove) {
    dc.DrawText(crvPianoLista::TestoPagina(pagina, pagine), dove);
}

void crvDisegnoStampa::RiquadroPagina(wxDC& dc, int pagina, int pagine, bool grassetto,
                                      const wxPoint& riquadro) {
    const wxPen penna = dc.GetPen();
    const wxBrush pennello = dc.GetBrush();
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRoundedRectangle(riquadro.x, riquadro.y, 60, 25, 5);
    dc.SetPen(penna);
    dc.SetBrush(pennello);
    FontGrassetto(dc, grassetto);
    TestoIn(dc, crvPianoLista::TestoPagina(pagina, pagine, "pag. "), riquadro.x + 12,
            riquadro.y + 6, 44);
}

double crvDisegnoStampa::Numero(const wxString& testo) {
    return crvNumeri::LeggiReale(testo);
}

void crvDisegnoStampa::TotaliSaldati(wxDC& dc, double totale, double saldato, int xSinistra,
                                     int xTotale, int xSaldato, int y, int passo) {
    FontGrassetto(dc, true);
    TestoADestra(dc, "Totale   " + crvNumeri::Formatta2f(totale), xTotale, y, xTotale - xSinistra);
    TestoADestra(dc, "Saldato   " + crvNumeri::Formatta2f(saldato), xSaldato, y,
                 xSaldato - xTotale - 3);
    TestoADestra(dc, "Da saldare   " + crvNumeri::Formatta2f(totale - saldato), xSaldato,
                 y + passo, xSaldato - xSinistra);
}

wxString crvDisegnoStampa::Importo(const wxString& testo, int decimali) {
    wxASSERT(decimali == 2 || decimali == 4);
    return decimali == 4 ? crvNumeri::Formatta4f(Numero(testo))
                         : crvNumeri::Formatta2f(Numero(testo));
}

wxString crvDisegnoStampa::Quantita(const wxString& testo) {
    return crvNumeri::FormattaQuantita(Numero(testo));
}

wxString crvDisegnoStampa::Importo(const crvNumero& numero, int decimali) {
    wxASSERT(decimali == 2 || decimali == 4);
    return decimali == 4 ? crvNumeri::Formatta4f(numero.Valore())
                         : crvNumeri::Formatta2f(numero.Valore());
}

wxString crvDisegnoStampa::Cifra(const crvNumero& numero) {
    return numero.Vuoto()
               ? wxString()
               : crvDisegnoCellaNumerica::Testo(numero.Testo(), crvDisegnoCellaNumerica::INTERO);
}
