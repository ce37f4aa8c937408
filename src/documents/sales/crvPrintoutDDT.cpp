#include "documents/sales/crvPrintoutDDT.h"
#include "app/crvApp.h"
#include "common/crvDisegnoStampa.h"
#include "common/crvIntestazione.h"
#include "documents/crvClienteStampa.h"
#include <wx/config.h>
#include <wx/dc.h>

namespace {
const wxColour ROSSO(255, 0, 0);

struct RiquadroTrasporto {
    int x, y, larghezza;
    const char* didascalia;
    int xDidascalia;
    int fineValore;
};
} // namespace

crvPrintoutDDT::crvPrintoutDDT(const wxString& titolo, const crvDatiStampaDDT& dati,
                               crvDatabase* db)
    : crvPrintoutBase(titolo), m_dati(dati), m_db(db) {}

wxFont crvPrintoutDDT::FontIniziale() const {
    return wxFont(wxFontInfo(12).Family(wxFONTFAMILY_ROMAN).Bold());
}

wxString crvPrintoutDDT::Condizioni(const wxString& foro) {
    wxString competenza = foro.empty()
                              ? wxString("Per qualsiasi controversia e' competente il Foro del "
                                         "venditore.")
                              : "Per qualsiasi controversia e' competente il Foro di " + foro + ".";
    return "La merce viaggia a rischio e pericolo del committente anche se venduta franco "
           "destino e non viene assicurata se non su espresso ordine: nell'eventualita' di "
           "avarie ed ammanchi, il destinatario deve fare subito la contestazione al corriere; "
           "i reclami sulla qualita' vanno invece notificati entro 8 giorni alla casa venditrice. "
           "Tutti i pagamenti devono essere effettuati a noi direttamente; decliniamo qualsiasi "
           "responsabilita' per quelli effettuati diversamente. " +
           competenza +
           " In caso di mancato pagamento alla scadenza concordata, vi saranno addebitate le spese "
           "bancarie e l'interesse di mora del 1.5% mensile.";
}

void crvPrintoutDDT::CaricaCliente() {
    // Read once per print job; without a customer the labels print alone.
    if (m_clienteLetto)
        return;
    m_clienteLetto = true;
    m_datiCliente = crvClienteStampa::Leggi(*m_db, m_dati.idCliente);
}

int crvPrintoutDDT::Pianifica(wxDC& dc) {
    CaricaCliente();
    const wxConfigBase* config = wxGetApp().GetConfig();
    m_condizioni = Condizioni(config ? config->Read("condizioni/foro", wxString()) : wxString());
    // Measured in the rows' own font and at the widths they are drawn with.
    crvDisegnoStampa::Font(dc, PUNTI_RIGHE, false);
    std::vector<int> linee;
    linee.reserve(m_dati.righe.size());
    for (const RigaDDT& r : m_dati.righe) {
        size_t c = SpezzaTesto(dc, r.codice, LARGHEZZA_CODICE).size();
        size_t d = SpezzaTesto(dc, r.descrizione, LARGHEZZA_DESCRIZIONE).size();
        linee.push_back(static_cast<int>(std::max(c, d)));
    }
    int coda =
        static_cast<int>(SpezzaTesto(dc, m_dati.testoAggiuntivo, LARGHEZZA_DESCRIZIONE).size());
    crvPianoRigheDocumento::Geometria g;
    g.inizio = 240;
    g.passoLinea = 12;
    g.distanzaRighe = 20;
    g.limiteRighe = 580;
    g.limiteCoda = 592; // the table ends at 605
    m_piano = crvPianoRigheDocumento(linee, coda, g);
    return m_piano.NumeroPagine();
}

void crvPrintoutDDT::DisegnaPagina(wxDC& dc, int pagina) {
    DisegnaIntestazione(dc);
    DisegnaCliente(dc);
    DisegnaData(dc);
    DisegnaTabellaRighe(dc);
    DisegnaRighe(dc, pagina);
    DisegnaPiede(dc, pagina);
}

void crvPrintoutDDT::DisegnaIntestazione(wxDC& dc) {
    Intestazione().Disegna(dc);
    crvDisegnoStampa::Font(dc, 13, true);
    dc.SetTextForeground(*wxBLACK);
    crvDisegnoStampa::NumeroDocumento(dc, "D.D.T. N." + m_dati.numero + "/" + m_dati.anno, 420, 30,
                                      crvIntestazione::DESTRA + 5);
    dc.SetPen(wxPen(ROSSO, 1));
    dc.SetBrush(wxBrush(ROSSO));
    dc.DrawRoundedRectangle(20, 105, 365, 6, 3);
    dc.DrawRoundedRectangle(446, 105, 110, 6, 3);
    crvDisegnoStampa::Font(dc, 13, true, true);
    dc.SetTextForeground(ROSSO);
    crvDisegnoStampa::TestoIn(dc, "D.D.T.", 389, 97, 54);
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxWHITE_BRUSH);
}

void crvPrintoutDDT::DisegnaCliente(wxDC& dc) {
    crvDisegnoStampa::Font(dc, 8, true);
    crvDisegnoStampa::RiquadroConTitolo(dc, wxRect(30, 125, 500, 80), 10, wxRect(45, 120, 42, 10),
                                        "Cliente", wxPoint(49, 117));
    crvDisegnoStampa::FontGrassetto(dc, false);
    dc.DrawText("Rag. soc.", 40, 135);
    dc.DrawText("Indirizzo", 40, 148);
    dc.DrawText("Citta'", 40, 161);
    dc.DrawText("C.A.P.", 40, 174);
    dc.DrawText("Prov.", 180, 174);
    dc.DrawText("P.IVA", 40, 187);
    dc.DrawText("C.F.", 180, 187);
    if (m_datiCliente.size() < 8)
        return;
    crvDisegnoStampa::FontGrassetto(dc, true);
    // Each value within its room of the box.
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[1], 90, 135, 435);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[2], 90, 148, 435);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[3], 90, 161, 435);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[4], 90, 174, 86);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[5], 210, 174, 315);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[7], 90, 187, 86);
    crvDisegnoStampa::TestoIn(dc, m_datiCliente[6], 210, 187, 315);
}

void crvPrintoutDDT::DisegnaData(wxDC& dc) {
    dc.DrawRoundedRectangle(405, 62, 130, 28, 9);
    crvDisegnoStampa::Font(dc, 11, true);
    crvDisegnoStampa::TestoIn(dc, "Data     " + m_dati.data, 415, 70, 115);
}

void crvPrintoutDDT::DisegnaTabellaRighe(wxDC& dc) {
    dc.DrawRectangle(20, 225, 460, 380);
    dc.DrawLine(20, 238, 480, 238);
    for (int x : {100, 420, 450})
        dc.DrawLine(x, 225, x, 605);
    crvDisegnoStampa::Font(dc, 8, true);
    struct {
        int x, larghezza;
        const char* titolo;
    } colonne[] = {
        {20, 80, "Codice"}, {100, 320, "Descrizione"}, {420, 30, "U.M."}, {450, 30, "Q.ta"}};
    for (auto& c : colonne)
        crvDisegnoStampa::TestoCentratoNelRiquadro(dc, c.titolo, wxRect(c.x, 225, c.larghezza, 13));
}

void crvPrintoutDDT::DisegnaRighe(wxDC& dc, int pagina) {
    crvDisegnoStampa::Font(dc, PUNTI_RIGHE, false);
    for (int i = m_piano.PrimaRiga(pagina); i <= m_piano.UltimaRiga(pagina); ++i) {
        const RigaDDT& r = m_dati.righe[i];
        int y = m_piano.YRiga(i);
        wxArrayString codice = SpezzaTesto(dc, r.codice, LARGHEZZA_CODICE);
        for (size_t k = 0; k < codice.size(); ++k) {
            int x = 20 + static_cast<int>((80 - dc.GetTextExtent(codice[k]).x) * 0.5);
            dc.DrawText(codice[k], x, y + 12 * static_cast<int>(k));
        }
        crvDisegnoStampa::Righe(dc, SpezzaTesto(dc, r.descrizione, LARGHEZZA_DESCRIZIONE), 105, y,
                                12);
        crvDisegnoStampa::TestoADestra(dc, r.unita_misura, 445, y, 23);
        crvDisegnoStampa::TestoADestra(dc, r.quantita, 475, y, 23);
    }
    if (m_piano.UltimaPagina(pagina))
        crvDisegnoStampa::Righe(dc, SpezzaTesto(dc, m_dati.testoAggiuntivo, LARGHEZZA_DESCRIZIONE),
                                105, m_piano.YCoda(), 12);
}

void crvPrintoutDDT::DisegnaPiede(wxDC& dc, int pagina) {
    crvDisegnoStampa::Font(dc, 8, false);
    const RiquadroTrasporto riquadri[] = {{20, 615, 170, "Trasporto a mezzo", 25, 185},
                                          {200, 615, 170, "Aspetto esteriore dei beni", 205, 365},
                                          {380, 615, 170, "Causale trasporto", 385, 545},
                                          {20, 650, 170, "Porto", 25, 185},
                                          {200, 650, 220, "Data e ora inizio trasporto", 205, 415},
                                          {430, 650, 50, "Colli", 435, 470}};
    const wxString valori[] = {m_dati.trasportoMezzo,
                               m_dati.aspettoEsteriore,
                               m_dati.causaleTrasporto,
                               m_dati.porto,
                               m_dati.dataInizioTrasporto + "   " + m_dati.oraInizioTrasporto,
                               m_dati.colli};
    for (size_t i = 0; i < 6; ++i) {
        const RiquadroTrasporto& q = riquadri[i];
        dc.DrawRoundedRectangle(q.x, q.y, q.larghezza, 25, 5);
        // The packages count keeps the normal weight of its caption.
        crvDisegnoStampa::FontGrassetto(dc, i != 5);
        // The value keeps right of its caption.
        const int libero = q.fineValore - q.xDidascalia - 4 - [&] {
            crvDisegnoStampa::FontGrassetto(dc, false);
            const int w = dc.GetTextExtent(q.didascalia).x;
            crvDisegnoStampa::FontGrassetto(dc, i != 5);
            return w;
        }();
        crvDisegnoStampa::TestoADestra(dc, valori[i], q.fineValore,
                                       crvDisegnoStampa::YCentrata(dc, valori[i], q.y, 25), libero);
        crvDisegnoStampa::FontGrassetto(dc, false);
        dc.DrawText(q.didascalia, q.xDidascalia,
                    crvDisegnoStampa::YCentrata(dc, q.didascalia, q.y, 25));
    }
    dc.DrawRoundedRectangle(490, 650, 60, 25, 5);
    crvDisegnoStampa::TestoIn(dc, wxString::Format("pag. %d/%d", pagina, m_piano.NumeroPagine()),
                              502, 656, 44);

    crvDisegnoStampa::FontGrassetto(dc, true);
    crvDisegnoStampa::RiquadroConTitolo(dc, wxRect(20, 685, 530, 40), 10, wxRect(35, 680, 42, 10),
                                        "Vettore", wxPoint(39, 677));
    crvDisegnoStampa::RiquadroConTitolo(dc, wxRect(20, 735, 530, 40), 10, wxRect(35, 730, 70, 10),
                                        "Destinatario", wxPoint(39, 727));
    crvDisegnoStampa::FontGrassetto(dc, false);
    for (int y : {690, 740}) {
        dc.DrawText("Ditta/Residenza/Domicilio", 30, y);
        dc.DrawLine(30, y + 30, 280, y + 30);
        dc.DrawText("Data e ora del ritiro", 290, y);
        dc.DrawLine(290, y + 30, 380, y + 30);
        dc.DrawText(y == 690 ? "Firma vettore" : "Firma destinatario", 390, y);
        dc.DrawLine(390, y + 30, 540, y + 30);
    }

    crvDisegnoStampa::Font(dc, 6, true);
    dc.DrawText("CONDIZIONI GENERALI DI VENDITA", 20, 790);
    crvDisegnoStampa::FontGrassetto(dc, false);
    // As many lines as end on the page.
    crvDisegnoStampa::RigheIn(dc, m_condizioni, 20, 799, 530, 9, 5);
}
