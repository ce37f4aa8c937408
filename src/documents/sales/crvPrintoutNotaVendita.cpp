#include "documents/sales/crvPrintoutNotaVendita.h"
#include "common/crvDisegnoStampa.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvClienteStampa.h"
#include "documents/sales/crvPanelOperazioniNoteVendita.h"
#include <wx/dc.h>
#include <algorithm>

namespace {
wxString Seriali(const RigaNotaVendita& r) {
    return r.seriale_inizio + " " + r.seriale_fine;
}
wxString Importo(const wxString& testo) {
    return crvNumeri::Formatta2f(crvNumeri::LeggiReale(testo));
}
crvPianoRigheDocumento::Geometria GeometriaNota() {
    crvPianoRigheDocumento::Geometria g;
    g.inizio = 240;
    g.passoLinea = 12;
    g.distanzaRighe = 20;
    // An 8-point line is about ten units high: it must end above the frame at 605.
    g.limiteRighe = 594;
    g.limiteCoda = 594;
    return g;
}
} // namespace

crvPrintoutNotaVendita::crvPrintoutNotaVendita(const wchar_t* titolo,
                                               const crvPanelOperazioniNoteVendita* editor,
                                               crvDatabase* db)
    : crvPrintoutNotaVendita(titolo, Dati(*editor), db) {}

crvPrintoutNotaVendita::crvPrintoutNotaVendita(const wchar_t* titolo,
                                               const crvDatiStampaNotaVendita& dati,
                                               crvDatabase* db)
    : crvPrintoutBase(titolo ? wxString(titolo) : wxString()), m_dati(dati), m_db(db) {}

crvDatiStampaNotaVendita crvPrintoutNotaVendita::Dati(const crvPanelOperazioniNoteVendita& e) {
    crvDatiStampaNotaVendita d;
    d.idCliente = e.GetIdCliente();
    d.data = e.GetData();
    d.righe = e.GetRighe().Righe();
    d.testoAggiuntivo = e.GetTestoAggiuntivo();
    d.imponibile = e.GetImponibile();
    d.speseSpedizione = e.GetSpeseSpedizione();
    d.totale = e.GetTotale();
    d.modalitaPagamento = e.GetModalitaPagamento();
    return d;
}

wxFont crvPrintoutNotaVendita::FontIniziale() const {
    return wxFont(wxFontInfo(PUNTI).Family(wxFONTFAMILY_SWISS));
}

void crvPrintoutNotaVendita::LeggiCliente() {
    // Read once per print job; without a customer the labels print alone.
    if (m_clienteLetto)
        return;
    m_clienteLetto = true;
    m_datiCliente = crvClienteStampa::Leggi(*m_db, m_dati.idCliente);
}

int crvPrintoutNotaVendita::Pianifica(wxDC& dc) {
    LeggiCliente();
    crvDisegnoStampa::Font(dc, PUNTI, false);
    std::vector<int> linee;
    linee.reserve(m_dati.righe.size());
    for (const RigaNotaVendita& r : m_dati.righe) {
        size_t s = SpezzaTesto(dc, Seriali(r), LARGHEZZA_SERIALI).size();
        size_t d = SpezzaTesto(dc, r.descrizione, LARGHEZZA_DESCRIZIONE).size();
        linee.push_back(static_cast<int>(std::max<size_t>(std::max(s, d), 1)));
    }
    int coda = m_dati.testoAggiuntivo.empty()
                   ? 0
                   : static_cast<int>(
                         SpezzaTesto(dc, m_dati.testoAggiuntivo, LARGHEZZA_DESCRIZIONE).size());
    m_piano = crvPianoRigheDocumento(linee, coda, GeometriaNota());
    return m_piano.NumeroPagine();
}

void crvPrintoutNotaVendita::DisegnaPagina(wxDC& dc, int pagina) {
    DisegnaCliente(dc);
    DisegnaData(dc);
    DisegnaIntestazioneRighe(dc);
    DisegnaRighe(dc, pagina);
    if (m_piano.UltimaPagina(pagina))
        DisegnaTotali(dc);
    DisegnaPiede(dc, pagina);
}

void crvPrintoutNotaVendita::DisegnaCliente(wxDC& dc) {
    crvDisegnoStampa::Font(dc, PUNTI, false);
    crvDisegnoStampa::RiquadroConTitolo(dc, wxRect(30, 125, 300, 80), 10, wxRect(48, 120, 39, 10),
                                        "Cliente", wxPoint(49, 117));
    dc.DrawText("Rag. soc.", 40, 135);
    dc.DrawText("Indirizzo", 40, 148);
    dc.DrawText("Citta'", 40, 161);
    dc.DrawText("C.A.P.", 40, 174);
    dc.DrawText("Prov.", 180, 174);
    dc.DrawText("P.IVA", 40, 187);
    dc.DrawText("C.F.", 180, 187);
    crvDisegnoStampa::FontGrassetto(dc, true);
    if (m_datiCliente.size() < 8)
        return;
    dc.DrawText(m_datiCliente[1], 90, 135);
    dc.DrawText(m_datiCliente[2], 90, 148);
    dc.DrawText(m_datiCliente[3], 90, 161);
    dc.DrawText(m_datiCliente[4], 90, 174);
    dc.DrawText(m_datiCliente[5], 210, 174);
    dc.DrawText(m_datiCliente[7], 90, 187);
    dc.DrawText(m_datiCliente[6], 210, 187);
}

void crvPrintoutNotaVendita::DisegnaData(wxDC& dc) {
    dc.DrawRoundedRectangle(350, 140, 160, 40, 9);
    crvDisegnoStampa::Font(dc, 11, true);
    dc.DrawText("Data     " + m_dati.data, 375, 152);
}

void crvPrintoutNotaVendita::DisegnaIntestazioneRighe(wxDC& dc) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(20, 225, 536, 380);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawLine(20, 238, 556, 238);
    for (int x : {120, 330, 365, 460})
        dc.DrawLine(x, 225, x, 605);
    crvDisegnoStampa::Font(dc, PUNTI, true);
    struct {
        int x, larghezza;
        const char* titolo;
    } colonne[] = {{20, 100, "Seriale"},
                   {120, 210, "Descrizione"},
                   {330, 30, "Q.ta"},
                   {365, 95, "Prezzo unit. euro"},
                   {460, 96, "Importo euro"}};
    for (auto& c : colonne)
        crvDisegnoStampa::TestoCentratoNelRiquadro(dc, c.titolo, wxRect(c.x, 225, c.larghezza, 13));
}

void crvPrintoutNotaVendita::DisegnaRighe(wxDC& dc, int pagina) {
    crvDisegnoStampa::Font(dc, PUNTI, false);
    for (int i = m_piano.PrimaRiga(pagina); i <= m_piano.UltimaRiga(pagina); ++i) {
        const RigaNotaVendita& r = m_dati.righe[i];
        int y = m_piano.YRiga(i);
        wxArrayString seriali = SpezzaTesto(dc, Seriali(r), LARGHEZZA_SERIALI);
        for (size_t k = 0; k < seriali.size(); ++k) {
            int x = static_cast<int>((100 - dc.GetTextExtent(seriali[k]).x) * 0.5) + 20;
            dc.DrawText(seriali[k], x, y + 12 * static_cast<int>(k));
        }
        crvDisegnoStampa::Righe(dc, SpezzaTesto(dc, r.descrizione, LARGHEZZA_DESCRIZIONE), 125, y,
                                12);
        crvDisegnoStampa::TestoADestra(dc, r.quantita, 350, y);
        crvDisegnoStampa::TestoADestra(dc, Importo(r.prezzo_unitario), 455, y);
        crvDisegnoStampa::TestoADestra(dc, Importo(r.totale), 551, y);
    }
    if (m_piano.UltimaPagina(pagina) && !m_dati.testoAggiuntivo.empty())
        crvDisegnoStampa::Righe(dc, SpezzaTesto(dc, m_dati.testoAggiuntivo, LARGHEZZA_DESCRIZIONE),
                                125, m_piano.YCoda(), 12);
}

void crvPrintoutNotaVendita::DisegnaTotali(wxDC& dc) {
    dc.DrawRectangle(460, 605, 96, 39);
    dc.DrawLine(460, 618, 556, 618);
    dc.DrawLine(460, 631, 556, 631);
    struct {
        int y;
        const char* etichetta;
        const wxString* importo;
        bool grassetto;
    } celle[] = {{605, "Imponibile", &m_dati.imponibile, false},
                 {618, "Spese di spedizione", &m_dati.speseSpedizione, false},
                 {631, "TOTALE", &m_dati.totale, true}};
    for (auto& c : celle) {
        crvDisegnoStampa::Font(dc, PUNTI, c.grassetto);
        crvDisegnoStampa::TestoADestra(dc, c.etichetta, 455,
                                       crvDisegnoStampa::YCentrata(dc, c.etichetta, c.y, 13));
        wxString importo = Importo(*c.importo);
        crvDisegnoStampa::TestoADestra(dc, importo, 551,
                                       crvDisegnoStampa::YCentrata(dc, importo, c.y, 13));
    }
}

void crvPrintoutNotaVendita::DisegnaPiede(wxDC& dc, int pagina) {
    crvDisegnoStampa::Font(dc, PUNTI, true);
    crvDisegnoStampa::RiquadroConTitolo(dc, wxRect(20, 670, 330, 80), 10, wxRect(38, 665, 112, 10),
                                        "Modalita' di pagamento", wxPoint(40, 663));
    crvDisegnoStampa::FontGrassetto(dc, false);
    dc.DrawText(m_dati.modalitaPagamento, 30, 680);
    dc.DrawRoundedRectangle(20, 760, 190, 35, 6);
    dc.DrawRoundedRectangle(215, 760, 190, 35, 6);
    crvDisegnoStampa::FontGrassetto(dc, true);
    dc.DrawText("Conducente", 28, 763);
    dc.DrawText("Destinatario", 223, 763);
    dc.DrawLine(28, 790, 202, 790);
    dc.DrawLine(223, 790, 397, 790);
    crvDisegnoStampa::RiquadroPagina(dc, pagina, m_piano.NumeroPagine());
}
