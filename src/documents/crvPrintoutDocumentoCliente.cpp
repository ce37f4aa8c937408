#include "documents/crvPrintoutDocumentoCliente.h"
#include "common/crvDisegnoStampa.h"
#include "documents/crvClienteStampa.h"
#include "controls/crvNumeri.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include <wx/dc.h>
#include <algorithm>

namespace {
const wxColour ROSSO(255, 0, 0);

// Room of a value right-aligned at xDestra in the table: up to the column line left
// of it, two units clear of it.
int Colonna(const std::vector<int>& linee, int xDestra) {
    int sinistra = 20;
    for (int x : linee)
        if (x < xDestra)
            sinistra = std::max(sinistra, x);
    return xDestra - sinistra - 2;
}
} // namespace

crvPrintoutDocumentoCliente::crvPrintoutDocumentoCliente(
    const wxString& titolo, const crvDatiStampaDocumentoCliente& dati, crvDatabase* db,
    const crvStileStampaDocumentoCliente& stile)
    : crvPrintoutBase(titolo), m_dati(dati), m_db(db), m_stile(stile) {}

wxFont crvPrintoutDocumentoCliente::FontIniziale() const {
    return wxFont(wxFontInfo(12).Family(wxFONTFAMILY_ROMAN).Bold());
}

void crvPrintoutDocumentoCliente::CaricaCliente() {
    // Read once per print job; without a customer the labels print alone.
    if (m_clienteLetto)
        return;
    m_clienteLetto = true;
    m_datiCliente = m_stile.fornitore ? crvClienteStampa::LeggiFornitore(*m_db, m_dati.idCliente)
                                      : crvClienteStampa::Leggi(*m_db, m_dati.idCliente);
}

int crvPrintoutDocumentoCliente::Pianifica(wxDC& dc) {
    CaricaCliente();
    // Measured in the rows' own font and widths, as they are drawn.
    crvDisegnoStampa::Font(dc, PUNTI_RIGHE, false);
    std::vector<int> linee;
    linee.reserve(m_dati.righe.size());
    for (const crvRigaDocumento& r : m_dati.righe) {
        size_t c = SpezzaTesto(dc, r.codice, LARGHEZZA_CODICE).size();
        size_t d = SpezzaTesto(dc, r.descrizione, LARGHEZZA_DESCRIZIONE).size();
        linee.push_back(static_cast<int>(std::max(c, d)));
    }
    int coda =
        static_cast<int>(SpezzaTesto(dc, m_dati.testoAggiuntivo, LARGHEZZA_DESCRIZIONE).size());
    crvPianoRigheDocumento::Geometria g;
    g.passoLinea = m_stile.passoLinea;
    g.distanzaRighe = m_stile.distanzaRighe;
    g.limiteRighe = m_stile.limiteRighe;
    g.limiteCoda = 594;
    m_piano = crvPianoRigheDocumento(linee, coda, g);
    return m_piano.NumeroPagine();
}

void crvPrintoutDocumentoCliente::DisegnaPagina(wxDC& dc, int pagina) {
    StampaIntestazione(dc);
    StampaCliente(dc);
    StampaData(dc);
    StampaTitoliColonne(dc);
    StampaRighe(dc, pagina);
    StampaTotali(dc, pagina);
    StampaPiede(dc, pagina);
}

void crvPrintoutDocumentoCliente::StampaIntestazione(wxDC& dc) {
    if (!m_stile.intestazione)
        return;
    Intestazione().Disegna(dc);
    crvDisegnoStampa::Font(dc, 13, true);
    dc.SetTextForeground(*wxBLACK);
    crvDisegnoStampa::NumeroDocumento(
        dc, m_stile.prefissoNumero + m_dati.numero + "/" + m_dati.anno, m_stile.xNumero, 45,
        crvIntestazione::DESTRA + 5);
    dc.SetPen(wxPen(ROSSO, 1));
    dc.SetBrush(wxBrush(ROSSO));
    dc.DrawRoundedRectangle(20, 105, 365, 6, 3);
    crvDisegnoStampa::Font(dc, 13, true, true);
    dc.SetTextForeground(ROSSO);
    // Clear of the band at its right.
    crvDisegnoStampa::TestoIn(dc, m_stile.titolo, 389, 97, m_stile.barraDestra.x - 392);
    dc.DrawRoundedRectangle(m_stile.barraDestra, 3);
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxWHITE_BRUSH);
}

void crvPrintoutDocumentoCliente::StampaCliente(wxDC& dc) {
    const int* y = m_stile.yCliente;
    crvDisegnoStampa::Font(dc, m_stile.puntiCliente, true);
    crvDisegnoStampa::RiquadroConTitolo(dc, wxRect(30, 125, 300, 80), 10,
                                        wxRect(45, 120, m_stile.larghezzaVarcoParte, 10),
                                        m_stile.titoloParte, wxPoint(49, 117));
    crvDisegnoStampa::FontGrassetto(dc, false);
    dc.DrawText("Rag. soc.", 40, y[0]);
    dc.DrawText("Indirizzo", 40, y[1]);
    dc.DrawText("Citta'", 40, y[2]);
    dc.DrawText("C.A.P.", 40, y[3]);
    dc.DrawText("Prov.", 180, y[3]);
    dc.DrawText("P.IVA", 40, y[4]);
    dc.DrawText("C.F.", 180, y[4]);
    if (m_datiCliente.size() < 8)
        return;
    crvDisegnoStampa::FontGrassetto(dc, true);
    // Each value within its room of the box: up to its right edge, or to the label
    // of the value beside it.
    const int x = m_stile.xValori, x2 = m_stile.xValoriDestra, destra = 325;
    if (m_stile.ragioneSocialeACapo)
        crvDisegnoStampa::RigheIn(dc, m_datiCliente[1], x, y[0], 240, 12,
                                  std::max(1, (y[1] - y[0]) / 12));
    else
        crvDisegnoStampa::TestoIn(dc, m_datiCliente[1], x, y[0], destra - x);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[2], x, y[1], destra - x);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[3], x, y[2], destra - x);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[4], x, y[3], 176 - x);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[5], x2, y[3], destra - x2);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[7], x, y[4], 176 - x);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[6], x2, y[4], destra - x2);
}

void crvPrintoutDocumentoCliente::StampaData(wxDC& dc) {
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.DrawRoundedRectangle(350, 140, 160, 40, 9);
    crvDisegnoStampa::Font(dc, 11, true);
    crvDisegnoStampa::TestoIn(dc, "Data     " + m_dati.data, 375, 152, 130);
}

void crvPrintoutDocumentoCliente::StampaTitoliColonne(wxDC& dc) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(20, 225, 536, 380);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawLine(20, 238, 556, 238);
    for (int x : m_stile.lineeVerticali)
        dc.DrawLine(x, 225, x, 605);
    crvDisegnoStampa::Font(dc, 7, true);
    for (const auto& c : m_stile.colonne)
        crvDisegnoStampa::TestoCentratoNelRiquadro(dc, c.testo, wxRect(c.x, 225, c.larghezza, 13));
}

void crvPrintoutDocumentoCliente::StampaRighe(wxDC& dc, int pagina) {
    crvDisegnoStampa::Font(dc, PUNTI_RIGHE, false);
    const int passo = m_stile.passoLinea;
    for (int i = m_piano.PrimaRiga(pagina); i <= m_piano.UltimaRiga(pagina); ++i) {
        const crvRigaDocumento& r = m_dati.righe[i];
        int y = m_piano.YRiga(i);
        wxArrayString codice = SpezzaTesto(dc, r.codice, LARGHEZZA_CODICE);
        for (size_t k = 0; k < codice.size(); ++k) {
            int x = 20 + static_cast<int>((60 - dc.GetTextExtent(codice[k]).x) * 0.5);
            dc.DrawText(codice[k], x, y + passo * static_cast<int>(k));
        }
        crvDisegnoStampa::Righe(dc, SpezzaTesto(dc, r.descrizione, LARGHEZZA_DESCRIZIONE), 85, y,
                                passo);
        const std::vector<int>& linee = m_stile.lineeVerticali;
        auto destra = [&](const wxString& testo, int xDestra) {
            crvDisegnoStampa::TestoADestra(dc, testo, xDestra, y, Colonna(linee, xDestra));
        };
        destra(r.quantita, 325);
        destra(r.iva_perc + "%", 355);
        destra(crvDisegnoStampa::Importo(r.prezzo_unitario, "%.4f"), m_stile.destraPrezzo);
        if (m_stile.destraSconto > 0)
            destra(r.sconto + "%", m_stile.destraSconto);
        if (m_stile.destraSconto2 > 0)
            destra(r.sconto2 + "%", m_stile.destraSconto2);
        destra(crvDisegnoStampa::Importo(r.totale, "%.4f"), 551);
    }
    if (m_piano.UltimaPagina(pagina))
        crvDisegnoStampa::Righe(dc, SpezzaTesto(dc, m_dati.testoAggiuntivo, LARGHEZZA_DESCRIZIONE),
                                85, m_piano.YCoda(), passo);
}

void crvPrintoutDocumentoCliente::StampaTotali(wxDC& dc, int pagina) {
    if (m_stile.colli) {
        dc.SetPen(wxPen(*wxBLACK, 1));
        dc.DrawRoundedRectangle(20, 620, 60, 25, 5);
        int y = crvDisegnoStampa::YCentrata(dc, "Colli", 620, 25);
        crvDisegnoStampa::TestoADestra(dc, m_dati.colli, 75, y,
                                       50 - dc.GetTextExtent("Colli ").x);
        dc.DrawText("Colli", 25, y);
    }
    if (!m_stile.totaliOgniPagina && !m_piano.UltimaPagina(pagina))
        return;
    const int x = m_stile.xTotali, destra = x + m_stile.larghezzaTotali;
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(x, 605, m_stile.larghezzaTotali, 52);
    for (int y : {618, 631, 644})
        dc.DrawLine(x, y, destra, y);
    struct {
        int y;
        wxString etichetta;
        const wxString* importo;
        bool grassetto;
    } bande[] = {{605, "Imponibile", &m_dati.imponibile, false},
                 {618, "Spese di spedizione", &m_dati.speseSpedizione, false},
                 {631, "IVA", &m_dati.iva, false},
                 {644, m_stile.etichettaTotale, &m_dati.totale, true}};
    for (auto& b : bande) {
        crvDisegnoStampa::Font(dc, 7, b.grassetto);
        crvDisegnoStampa::TestoADestra(dc, b.etichetta, m_stile.destraEtichette,
                                       crvDisegnoStampa::YCentrata(dc, b.etichetta, b.y, 13));
        wxString importo = crvDisegnoStampa::Importo(*b.importo, "%.2f");
        crvDisegnoStampa::Font(dc, m_stile.puntiValori, b.grassetto);
        crvDisegnoStampa::TestoADestra(dc, importo, destra - 5,
                                       crvDisegnoStampa::YCentrata(dc, importo, b.y, 13),
                                       m_stile.larghezzaTotali - 8);
    }
}

void crvPrintoutDocumentoCliente::StampaPiede(wxDC& dc, int pagina) {
    bool ultima = m_piano.UltimaPagina(pagina);
    if (m_stile.piedeComeTotali)
        crvDisegnoStampa::Font(dc, ultima ? m_stile.puntiValori : PUNTI_RIGHE, ultima);
    else
        crvDisegnoStampa::Font(dc, 7, true);
    crvDisegnoStampa::RiquadroConTitolo(dc, wxRect(20, 670, 330, 80), 10, wxRect(38, 665, 125, 10),
                                        "Modalita' di pagamento", wxPoint(45, 663));
    crvDisegnoStampa::FontGrassetto(dc, false);
    crvDisegnoStampa::RigheIn(dc, m_dati.modalitaPagamento, 30, 680, 310, 12, 6);
    crvDisegnoStampa::FontGrassetto(dc, true);
    if (m_stile.firme) {
        dc.SetPen(wxPen(*wxBLACK, 1));
        dc.DrawRoundedRectangle(20, 760, 190, 35, 6);
        dc.DrawRoundedRectangle(215, 760, 190, 35, 6);
        dc.DrawText("Conducente", 28, 763);
        dc.DrawText("Destinatario", 223, 763);
        dc.DrawLine(28, 790, 202, 790);
        dc.DrawLine(223, 790, 397, 790);
    } else {
        crvDisegnoStampa::RiquadroConTitolo(dc, wxRect(400, 690, 150, 60), 10,
                                            wxRect(418, 685, 70, 10), "Riferimento",
                                            wxPoint(425, 683));
    }
    if (m_stile.riferimento && !m_stile.firme) {
        crvDisegnoStampa::FontGrassetto(dc, false);
        crvDisegnoStampa::RigheIn(dc, m_dati.riferimento, 410, 700, 130, 12, 4);
    }
    crvDisegnoStampa::FontGrassetto(dc, true);
    crvDisegnoStampa::RiquadroPagina(dc, pagina, m_piano.NumeroPagine());
}
