#include "warehouse/crvPrintoutStampaPrezziDymo.h"
#include "common/crvAreaStampabile.h"
#include "warehouse/crvDescrizioneEtichetta.h"
#include "warehouse/crvDisegnoCodiceBarre.h"
#include <wx/dc.h>

crvPrintoutStampaPrezziDymo::crvPrintoutStampaPrezziDymo(const wxString& titolo,
                                                         const wxString& codiceBarre,
                                                         const wxString& descrizione,
                                                         const wxString& prezzo)
    : crvPrintoutBase(titolo), m_codiceBarre(codiceBarre), m_descrizione(descrizione),
      m_prezzo(prezzo) {}

void crvPrintoutStampaPrezziDymo::DisegnaPagina(wxDC& dc, int) {
    // Not fitted to the paper: the label keeps its size on any printer of the same
    // resolution, from the corner of the part of the paper the printer prints.
    const wxRect area = crvAreaStampabile::Area(dc);
    dc.SetDeviceOrigin(area.x, area.y);
    dc.SetLogicalOrigin(0, 0);
    dc.SetUserScale(SCALA, SCALA);
    // An empty barcode still gives start, check and stop. The symbol starts below its
    // quiet zone and is drawn narrower when it would not fit the printed length.
    const double lunghezza = area.height / SCALA;
    crvDisegnoCodiceBarre::Disegna(
        dc, 40, crvDisegnoCodiceBarre::ZONA_QUIETA, m_codiceBarre,
        crvDisegnoCodiceBarre::VERSO_IL_BASSO, 20,
        lunghezza > 0 ? crvDisegnoCodiceBarre::Modulo(m_codiceBarre, lunghezza) : 1);
    // Its one line, in the font the page is drawn with at this scale: a longer
    // description made smaller, down to 70 %, and cut, marked, only past that.
    const wxFont prima = dc.GetFont();
    m_rigaStampata = crvDescrizioneEtichetta::Righe(dc, m_descrizione, LARGHEZZA_DESCRIZIONE, 1)[0];
    dc.DrawRotatedText(m_rigaStampata, 35, 0, 270);
    dc.SetFont(prima);
}
