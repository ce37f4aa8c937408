#pragma once
// Base of every printout of the program.
//
// A printout draws on a fixed logical page (570 x 850 units unless the constructor
// says otherwise) that the base stretches over the printable area: device origin at
// the area's corner, user scale (width / 570, height / 850). x grows to the right, y downwards,
// and a text's position is its top-left corner.
//
// What a page shows depends only on its number. A derived printout:
//   - implements Pianifica(dc): called once per print job, before any page is drawn,
//     on the job's device context already scaled and reset like a page; it wraps
//     texts at the widths and with the fonts the drawing uses (SpezzaTesto), keeps
//     whatever it needs (rows of each page, sums over all the data, room for what the
//     last page adds) in members, and returns the page count (0: nothing to print).
//     It may run twice (a provisional plan for the print dialog, then the job's), so
//     it starts from empty members;
//   - implements DisegnaPagina(dc, pagina): draws page 1..NumeroPagine() from the
//     plan and the data only, never from what earlier pages left behind; before each
//     page the base resets the scale, font (FontIniziale), pen (black, 1), brush
//     (white), text colour (black) and transparent text background, so a page drawn
//     twice is the same page;
//   - uses Intestazione() for the letterhead: its five lines and its logo are read
//     once per job.
// The printer asks HasPage/GetPageInfo, which answer from the plan. Print through
// crvStampante::Stampa; in the tests, crvTestStampa (tests/support) draws the pages
// on a real context and lists the texts, boxes and pictures of each page.
//
//     class crvPrintoutListaX : public crvPrintoutBase {
//         int Pianifica(wxDC& dc) override {
//             m_piano = crvPianoLista(m_griglia->GetNumberRows(), 65, 3, 68);
//             return m_piano.NumeroPagine();
//         }
//         void DisegnaPagina(wxDC& dc, int pagina) override { ... }
//     };
#include "common/crvIntestazione.h"
#include <wx/arrstr.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/print.h>
#include <memory>

class crvPrintoutBase : public wxPrintout {
public:
    static const wxSize PAGINA_STANDARD; // 570 x 850
    static const wxSize PAGINA_QUADRATA; // 850 x 850
    static const wxSize PAGINA_DOPPIA;   // 1140 x 1700

    explicit crvPrintoutBase(const wxString& titolo, const wxSize& paginaLogica = PAGINA_STANDARD);
    ~crvPrintoutBase() override;

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int pagina) override;
    bool OnPrintPage(int pagina) override;

    // Page count of the plan. Before the job has a device context it is measured on
    // a stand-in context and computed again, once, when the job's context arrives.
    int NumeroPagine();
    const wxSize& PaginaLogica() const { return m_paginaLogica; }

    // Letterhead of this job: read from the configuration and decoded on first use.
    const crvIntestazione& Intestazione();

    // Scales dc so that the logical page fills its printable area (crvAreaStampabile):
    // the page's corner at the area's, separate x and y scale.
    void ImpostaScala(wxDC& dc) const;
    // The area, in device units, the last page or plan on a printer was fitted to,
    // where the page's corner lay on the paper, and the paper's size.
    const wxSize& AreaStampa() const { return m_areaStampa; }
    const wxPoint& OrigineStampa() const { return m_origineStampa; }
    const wxSize& CartaStampa() const { return m_cartaStampa; }

protected:
    virtual int Pianifica(wxDC& dc) = 0;
    virtual void DisegnaPagina(wxDC& dc, int pagina) = 0;
    // Font every page (and the plan) starts with.
    virtual wxFont FontIniziale() const;
    // A sheet of labels: its places are those of the sticker sheet, so the page is laid
    // over the whole paper from its corner instead of being fitted to the printable area.
    virtual bool FoglioDiEtichette() const { return false; }

    // Word wrap measured with dc's current font (crvTestoACapo).
    static wxArrayString SpezzaTesto(const wxDC& dc, const wxString& testo, int larghezza);

private:
    void PreparaContesto(wxDC& dc) const;
    void CalcolaPiano();

    wxSize m_paginaLogica;
    int m_numeroPagine = 0;
    bool m_pianoDefinitivo = false;
    bool m_pianoProvvisorio = false;
    std::unique_ptr<crvIntestazione> m_intestazione;
    mutable wxSize m_areaStampa;
    mutable wxPoint m_origineStampa;
    mutable wxSize m_cartaStampa;
};
