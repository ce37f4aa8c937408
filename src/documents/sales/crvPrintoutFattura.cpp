#include "documents/sales/crvPrintoutFattura.h"
#include "common/crvDisegnoStampa.h"
#include "documents/crvClienteStampa.h"
#include "common/crvMisuratoreDC.h"
#include "common/crvTestoACapo.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include <wx/dc.h>

namespace {
const wxColour ROSSO(255, 0, 0);

// A row's text as lines, for the plan and the drawing alike (the wrap measures each
// word once per plan).
wxArrayString Linee(const wxDC& dc, const wxString& testo, int larghezza) {
    return crvTestoACapo::Dividi(testo, larghezza, crvMisuratoreDC(dc));
}

wxString Euro(const wxString& testo, const char* formato) {
    return crvDisegnoStampa::Importo(testo, wxString::FromUTF8(formato));
}
} // namespace

crvPrintoutFattura::crvPrintoutFattura(const wxString& titolo, const crvDatiStampaFattura& dati,
                                       crvDatabase* db)
    : crvPrintoutBase(titolo), m_dati(dati), m_db(db) {}

wxFont crvPrintoutFattura::FontIniziale() const {
    return wxFont(wxFontInfo(12).Family(wxFONTFAMILY_ROMAN).Bold());
}

void crvPrintoutFattura::CaricaCliente() {
    // Read once per print job; without a customer the labels print alone.
    if (m_clienteLetto)
        return;
    m_clienteLetto = true;
    m_datiCliente = crvClienteStampa::Leggi(*m_db, m_dati.idCliente);
}

int crvPrintoutFattura::Pianifica(wxDC& dc) {
    CaricaCliente();
    // Measured in the rows' own font and widths, as they are drawn.
    crvDisegnoStampa::Font(dc, PUNTI_RIGHE, false);
    std::vector<int> linee;
    linee.reserve(m_dati.righe.size());
    for (const RigaFattura& r : m_dati.righe) {
        size_t c = Linee(dc, r.codice, LARGHEZZA_CODICE).size();
        size_t d = Linee(dc, r.descrizione, LARGHEZZA_DESCRIZIONE).size();
        linee.push_back(static_cast<int>(std::max(c, d)));
    }
    int coda =
        static_cast<int>(SpezzaTesto(dc, m_dati.testoAggiuntivo, LARGHEZZA_DESCRIZIONE).size());
    m_piano = crvPianoRigheDocumento(linee, coda, crvPianoRigheDocumento::Geometria());
    return m_piano.NumeroPagine();
}

void crvPrintoutFattura::DisegnaPagina(wxDC& dc, int pagina) {
    StampaIntestazione(dc);
    StampaCliente(dc);
    StampaData(dc);
    StampaTabella(dc);
    StampaRighe(dc, pagina);
    StampaTotali(dc, pagina);
    StampaPiede(dc, pagina);
}

crvPrintoutFattura::Titolo crvPrintoutFattura::TitoloStampa() const {
    if (m_dati.notaCredito)
        return {"Nota di credito N.", 360, "NOTA DI CREDITO", wxRect(536, 105, 20, 6)};
    return {"Fattura N.", 420, "FATTURA", wxRect(466, 105, 90, 6)};
}

void crvPrintoutFattura::StampaIntestazione(wxDC& dc) {
    Intestazione().Disegna(dc);
    const Titolo titolo = TitoloStampa();
    crvDisegnoStampa::Font(dc, 13, true);
    dc.SetTextForeground(*wxBLACK);
    crvDisegnoStampa::NumeroDocumento(dc, titolo.prefissoNumero + m_dati.numero + "/" + m_dati.anno,
                                      titolo.xNumero, 45, crvIntestazione::DESTRA + 5);
    dc.SetPen(wxPen(ROSSO, 1));
    dc.SetBrush(wxBrush(ROSSO));
    dc.DrawRoundedRectangle(20, 105, 365, 6, 3);
    dc.DrawRoundedRectangle(titolo.barraDestra, 3);
    crvDisegnoStampa::Font(dc, 13, true, true);
    dc.SetTextForeground(ROSSO);
    // Clear of the band at its right.
    crvDisegnoStampa::TestoIn(dc, titolo.testo, 389, 97, titolo.barraDestra.x - 392);
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxWHITE_BRUSH);
}

void crvPrintoutFattura::StampaCliente(wxDC& dc) {
    crvDisegnoStampa::Font(dc, 7, true);
    crvDisegnoStampa::RiquadroConTitolo(dc, wxRect(30, 125, 300, 80), 10, wxRect(45, 120, 42, 10),
                                        "Cliente", wxPoint(49, 117));
    dc.DrawText("Rag. soc.", 40, 128);
    dc.DrawText("Indirizzo", 40, 152);
    dc.DrawText("Citta'", 40, 165);
    dc.DrawText("C.A.P.", 40, 178);
    dc.DrawText("Prov.", 180, 178);
    dc.DrawText("P.IVA", 40, 191);
    dc.DrawText("C.F.", 180, 191);
    if (m_datiCliente.size() < 8)
        return;
    // Two lines of name above the address; each value within its room of the box.
    crvDisegnoStampa::RigheIn(dc, m_datiCliente[1], 80, 128, 240, 12, 2);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[2], 80, 152, 245);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[3], 80, 165, 245);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[4], 80, 178, 96);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[5], 205, 178, 120);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[7], 80, 191, 96);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[6], 205, 191, 120);
}

void crvPrintoutFattura::StampaData(wxDC& dc) {
    dc.DrawRoundedRectangle(350, 140, 160, 40, 9);
    crvDisegnoStampa::Font(dc, 11, true);
    crvDisegnoStampa::TestoIn(dc, "Data     " + m_dati.data, 375, 152, 130);
}

void crvPrintoutFattura::StampaTabella(wxDC& dc) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(20, 225, 536, 380);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawLine(20, 238, 556, 238);
    for (int x : {80, 300, 330, 360, 390, 420, 485})
        dc.DrawLine(x, 225, x, 605);
    crvDisegnoStampa::Font(dc, 7, true);
    struct {
        int x, larghezza;
        const char* titolo;
    } colonne[] = {{20, 60, "Codice"},        {80, 220, "Descrizione"}, {300, 30, "Q.ta"},
                   {330, 30, "IVA"},          {360, 30, "Sconto"},      {390, 30, "Sconto2"},
                   {420, 65, "Prezzo unit."}, {485, 71, "Importo"}};
    for (auto& c : colonne)
        crvDisegnoStampa::TestoCentratoNelRiquadro(dc, c.titolo, wxRect(c.x, 225, c.larghezza, 13));
}

void crvPrintoutFattura::StampaRighe(wxDC& dc, int pagina) {
    crvDisegnoStampa::Font(dc, PUNTI_RIGHE, false);
    for (int i = m_piano.PrimaRiga(pagina); i <= m_piano.UltimaRiga(pagina); ++i) {
        const RigaFattura& r = m_dati.righe[i];
        int y = m_piano.YRiga(i);
        wxArrayString codice = Linee(dc, r.codice, LARGHEZZA_CODICE);
        for (size_t k = 0; k < codice.size(); ++k) {
            int x = 20 + static_cast<int>((60 - dc.GetTextExtent(codice[k]).x) * 0.5);
            dc.DrawText(codice[k], x, y + 10 * static_cast<int>(k));
        }
        crvDisegnoStampa::Righe(dc, Linee(dc, r.descrizione, LARGHEZZA_DESCRIZIONE), 85, y, 10);
        // Each value within its column, clear of the lines.
        crvDisegnoStampa::TestoADestra(dc, r.quantita, 325, y, 23);
        crvDisegnoStampa::TestoADestra(dc, r.iva_perc + "%", 355, y, 23);
        crvDisegnoStampa::TestoADestra(dc, Euro(r.prezzo_unitario, "€ %.4f"), 480, y, 58);
        crvDisegnoStampa::TestoADestra(dc, r.sconto + "%", 385, y, 23);
        crvDisegnoStampa::TestoADestra(dc, r.sconto2 + "%", 415, y, 23);
        crvDisegnoStampa::TestoADestra(dc, Euro(r.totale, "€ %.4f"), 551, y, 64);
    }
    if (m_piano.UltimaPagina(pagina))
        crvDisegnoStampa::Righe(dc, SpezzaTesto(dc, m_dati.testoAggiuntivo, LARGHEZZA_DESCRIZIONE),
                                85, m_piano.YCoda(), 10);
}

void crvPrintoutFattura::StampaTotali(wxDC& dc, int pagina) {
    crvDisegnoStampa::Font(dc, 7, false);
    dc.DrawRoundedRectangle(20, 620, 60, 25, 5);
    int y = crvDisegnoStampa::YCentrata(dc, m_dati.colli, 620, 25);
    crvDisegnoStampa::TestoADestra(dc, m_dati.colli, 75, y, 50 - dc.GetTextExtent("Colli ").x);
    dc.DrawText("Colli", 25, y);
    if (!m_piano.UltimaPagina(pagina))
        return;
    dc.DrawRectangle(485, 605, 71, 52);
    for (int yy : {618, 631, 644})
        dc.DrawLine(485, yy, 556, yy);
    struct {
        int y;
        const char* etichetta;
        const wxString* importo;
        bool grassetto;
    } bande[] = {{605, "Imponibile", &m_dati.imponibile, false},
                 {618, "Spese di spedizione", &m_dati.speseSpedizione, false},
                 {631, "IVA", &m_dati.iva, false},
                 {644, "TOTALE", &m_dati.totale, true}};
    for (auto& b : bande) {
        crvDisegnoStampa::Font(dc, 7, b.grassetto);
        crvDisegnoStampa::TestoADestra(dc, b.etichetta, 480,
                                       crvDisegnoStampa::YCentrata(dc, b.etichetta, b.y, 13));
        wxString importo = Euro(*b.importo, "€ %.2f");
        crvDisegnoStampa::Font(dc, 8, b.grassetto);
        crvDisegnoStampa::TestoADestra(dc, importo, 551,
                                       crvDisegnoStampa::YCentrata(dc, importo, b.y, 13), 64);
    }
}

void crvPrintoutFattura::StampaPiede(wxDC& dc, int pagina) {
    bool ultima = m_piano.UltimaPagina(pagina);
    crvDisegnoStampa::FontGrassetto(dc, ultima);
    crvDisegnoStampa::RiquadroConTitolo(dc, wxRect(20, 670, 330, 80), 10, wxRect(38, 665, 125, 10),
                                        "Modalita' di pagamento", wxPoint(45, 663));
    crvDisegnoStampa::FontGrassetto(dc, false);
    crvDisegnoStampa::RigheIn(dc, m_dati.modalitaPagamento, 30, 680, 310, 12, 6);
    crvDisegnoStampa::FontGrassetto(dc, true);
    crvDisegnoStampa::RiquadroConTitolo(dc, wxRect(400, 690, 150, 60), 10, wxRect(418, 685, 70, 10),
                                        "Riferimento", wxPoint(425, 683));
    crvDisegnoStampa::FontGrassetto(dc, false);
    crvDisegnoStampa::RigheIn(dc, m_dati.riferimento, 410, 700, 130, 12, 4);
    dc.DrawRoundedRectangle(20, 760, 190, 35, 6);
    dc.DrawRoundedRectangle(215, 760, 190, 35, 6);
    dc.DrawLine(28, 790, 202, 790);
    dc.DrawLine(223, 790, 397, 790);
    crvDisegnoStampa::FontGrassetto(dc, true);
    dc.DrawText("Conducente", 28, 763);
    dc.DrawText("Destinatario", 223, 763);
    crvDisegnoStampa::RiquadroPagina(dc, pagina, m_piano.NumeroPagine());
}
