#include "documents/sales/crvPrintoutListaFatture.h"
#include "common/crvDisegnoStampa.h"
#include <wx/dc.h>
#include <wx/grid.h>

namespace {
enum {
    COL_NUMERO = 0,
    COL_ANNO = 1,
    COL_CLIENTE = 2,
    COL_DATA = 3,
    COL_TOTALE = 5,
    COL_SALDATO = 6
};
const int Y_PRIMA_RIGA = 50;
const int PASSO = 11;
} // namespace

crvPrintoutListaFatture::crvPrintoutListaFatture(const wxString& titolo, wxGrid* griglia)
    : crvPrintoutBase(titolo), m_griglia(griglia) {}

crvPrintoutListaFatture::crvPrintoutListaFatture(const wxString& titolo, wxGrid* griglia,
                                                 const wxString& parte)
    : crvPrintoutBase(titolo), m_griglia(griglia), m_parte(parte) {}

int crvPrintoutListaFatture::Pianifica(wxDC&) {
    // The totals are those of the whole list, whatever pages are printed.
    m_sommaTotale = m_sommaSaldato = 0;
    int righe = m_griglia->GetNumberRows();
    for (int r = 0; r < righe; ++r) {
        m_sommaTotale += crvDisegnoStampa::Numero(m_griglia->GetCellValue(r, COL_TOTALE));
        m_sommaSaldato += crvDisegnoStampa::Numero(m_griglia->GetCellValue(r, COL_SALDATO));
    }
    // An empty line and two lines of totals follow the last row; 68 lines fit above
    // the page number.
    m_piano = crvPianoLista(righe, RIGHE_PER_PAGINA, 3, 68);
    return m_piano.NumeroPagine();
}

void crvPrintoutListaFatture::DisegnaPagina(wxDC& dc, int pagina) {
    StampaIntestazione(dc);
    int y = StampaRighe(dc, pagina);
    StampaPiede(dc, pagina, y);
}

void crvPrintoutListaFatture::StampaIntestazione(wxDC& dc) {
    crvDisegnoStampa::Font(dc, 6, true);
    struct {
        wxString titolo;
        int x, larghezza;
    } titoli[] = {{"Numero", 20, 40}, {"Anno", 60, 40},     {m_parte, 100, 230},
                  {"Data", 330, 70},  {"Importo", 400, 60}, {"Saldato", 460, 60}};
    for (auto& t : titoli)
        crvDisegnoStampa::TestoCentratoNelRiquadro(dc, t.titolo, wxRect(t.x, 30, t.larghezza, 15));
}

int crvPrintoutListaFatture::StampaRighe(wxDC& dc, int pagina) {
    crvDisegnoStampa::Font(dc, 5, false);
    int y = Y_PRIMA_RIGA;
    int prima = m_piano.PrimaRiga(pagina);
    for (int i = 0; i < m_piano.RigheDellaPagina(pagina); ++i, y += PASSO) {
        int r = prima + i;
        if (r >= m_griglia->GetNumberRows())
            break;
        // Each cell within its column's heading box.
        crvDisegnoStampa::TestoADestra(dc, m_griglia->GetCellValue(r, COL_NUMERO), 55, y, 34);
        crvDisegnoStampa::TestoADestra(dc, m_griglia->GetCellValue(r, COL_ANNO), 95, y, 34);
        crvDisegnoStampa::TestoIn(dc, m_griglia->GetCellValue(r, COL_CLIENTE), 105, y, 224);
        crvDisegnoStampa::TestoADestra(dc, m_griglia->GetCellValue(r, COL_DATA), 395, y, 64);
        crvDisegnoStampa::TestoADestra(
            dc, crvDisegnoStampa::Importo(m_griglia->GetCellValue(r, COL_TOTALE), "%.2f"), 455, y,
            54);
        crvDisegnoStampa::TestoADestra(
            dc, crvDisegnoStampa::Importo(m_griglia->GetCellValue(r, COL_SALDATO), "%.2f"), 520, y,
            59);
    }
    return y;
}

void crvPrintoutListaFatture::StampaPiede(wxDC& dc, int pagina, int yRiga) {
    crvDisegnoStampa::PiedeLista(dc, pagina, m_piano.NumeroPagine());
    if (!m_piano.UltimaPagina(pagina))
        return;
    crvDisegnoStampa::TotaliSaldati(dc, m_sommaTotale, m_sommaSaldato, 330, 455, 515,
                                    yRiga + PASSO, PASSO);
}
