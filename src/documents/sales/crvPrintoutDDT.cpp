/*
 * Prints a goods document with no amounts for a customer: the base printout gets its geometry from
 * Stile() and lays out the rows, while the code here supplies the unit and quantity columns, the
 * transport boxes, the signature areas and the conditions of sale. Pianifica comes first, because
 * it composes the conditions and empties the cache of wrapped units. LineeValori fills that cache
 * while rows are measured and StampaValori reads it back, so a row prints the same lines that were
 * counted for it. The footer sits at fixed page coordinates and takes the page total from the
 * plan.
 */
#include "documents/sales/crvPrintoutDDT.h"
#include "app/crvApp.h"
#include "common/crvDisegnoStampa.h"
#include <wx/config.h>
#include <wx/dc.h>

namespace {
// One captioned box of the footer. The caption's start and the value's right end are page
// coordinates, not offsets in the box: a box from x 20 to 190 has its caption at 25 and its value
// ending at 185.
struct RiquadroTrasporto {
    int x, y, larghezza;
    const char* didascalia;
    int xDidascalia;
    int fineValore;
};
} // namespace

crvStileStampaDocumentoCliente crvPrintoutDDT::Stile() {
    crvStileStampaDocumentoCliente s;
    s.prefissoNumero = "D.D.T. N.";
    s.xNumero = 420;
    s.yNumero = 30;
    s.titolo = "D.D.T.";
    s.barraDestra = wxRect(446, 105, 110, 6);
    s.larghezzaParte = 500;
    s.ParteSuUnaRiga();
    s.riquadroData = wxRect(405, 62, 130, 28);
    s.testoData = wxPoint(415, 70);
    s.larghezzaTabella = 460;
    // These rules are the left edges of the last three columns below, and the last column ends at
    // 450 + 30 = 480. StampaValori repeats the geometry as right edges 445 and 475, 5 short of the
    // column ends, so moving a column means changing all of them.
    s.lineeVerticali = {100, 420, 450};
    s.colonne = {
        {20, 80, "Codice"}, {100, 320, "Descrizione"}, {420, 30, "U.M."}, {450, 30, "Q.ta"}};
    s.puntiTitoliColonne = 8;
    s.passoLinea = 12;
    s.distanzaRighe = 20;
    s.limiteRighe = 580;
    s.limiteCoda = 592; // the table ends at 605
    s.puntiRighe = PUNTI_RIGHE;
    s.colonnaCodice = 80;
    s.larghezzaCodice = LARGHEZZA_CODICE;
    s.xDescrizione = 105;
    s.larghezzaDescrizione = LARGHEZZA_DESCRIZIONE;
    return s;
}

crvPrintoutDDT::crvPrintoutDDT(const wxString& titolo, const crvDatiStampaDDT& dati,
                               crvDatabase* db)
    : crvPrintoutDocumentoCliente(titolo, dati, db, Stile()), m_trasporto(dati) {}

// The court's name goes into the sentence exactly as given; an empty one selects the wording with
// the seller's court.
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

// The cache is emptied before the base plans, since its lines were wrapped with the measures of an
// earlier dc or font. The court is read again at each plan; a missing configuration counts as an
// empty name.
int crvPrintoutDDT::Pianifica(wxDC& dc) {
    const wxConfigBase* config = wxGetApp().GetConfig();
    m_condizioni = Condizioni(config ? config->Read("condizioni/foro", wxString()) : wxString());
    m_righeUnita.clear();
    return crvPrintoutDocumentoCliente::Pianifica(dc);
}

// The height of a row's values is that of its unit of measure alone, wrapped to end at 445. The
// result is kept by unit text, so rows sharing a unit are measured once.
int crvPrintoutDDT::LineeValori(wxDC& dc, const crvRigaDocumento& r) {
    auto trovata = m_righeUnita.find(r.unita_misura);
    if (trovata == m_righeUnita.end())
        trovata = m_righeUnita.emplace(r.unita_misura, RigheNellaColonna(dc, r.unita_misura, 445)).first;
    return static_cast<int>(trovata->second.size());
}

void crvPrintoutDDT::StampaValori(wxDC& dc, const crvRigaDocumento& r, int y) {
    // The lines the plan made room for.
    const auto trovata = m_righeUnita.find(r.unita_misura);
    // A unit absent from the cache is wrapped here with the current font, without being added.
    TestoADestraNellaColonna(dc,
                             trovata != m_righeUnita.end() ? trovata->second
                                                           : RigheNellaColonna(dc, r.unita_misura, 445),
                             445, y);
    ValoreADestra(dc, crvDisegnoStampa::Cifra(r.quantita), 475, y);
}

void crvPrintoutDDT::StampaTotali(wxDC&, int) {
    // No amounts: the packages count is one of the transport boxes.
}

void crvPrintoutDDT::StampaPiede(wxDC& dc, int pagina) {
    crvDisegnoStampa::Font(dc, 8, false);
    // The order matches `valori` below, index by index. The packages box must stay at index 5,
    // which the loop treats apart.
    const RiquadroTrasporto riquadri[] = {{20, 615, 170, "Trasporto a mezzo", 25, 185},
                                          {200, 615, 170, "Aspetto esteriore dei beni", 205, 365},
                                          {380, 615, 170, "Causale trasporto", 385, 545},
                                          {20, 650, 170, "Porto", 25, 185},
                                          {200, 650, 220, "Data e ora inizio trasporto", 205, 415},
                                          {430, 650, 50, "Colli", 435, 470}};
    const crvTrasportoDDT& t = m_trasporto;
    const wxString valori[] = {t.trasportoMezzo,
                               t.aspettoEsteriore,
                               t.causaleTrasporto,
                               t.porto,
                               t.dataInizioTrasporto + "   " + t.oraInizioTrasporto,
                               DatiStampa().colli};
    // The 6 is the length of both arrays and has to follow them when a box is added.
    for (size_t i = 0; i < 6; ++i) {
        const RiquadroTrasporto& q = riquadri[i];
        dc.DrawRoundedRectangle(q.x, q.y, q.larghezza, 25, 5);
        // The packages count keeps the normal weight of its caption.
        crvDisegnoStampa::FontGrassetto(dc, i != 5);
        // The value keeps right of its caption.
        const int libero = q.fineValore - q.xDidascalia - 4 - [&] {
            // The caption is measured in the normal weight it is printed in, then the value's
            // weight returns for the measures that follow. In the first box, a caption 70 wide
            // leaves 185 - 25 - 4 - 70 = 86 for the value.
            crvDisegnoStampa::FontGrassetto(dc, false);
            const int w = dc.GetTextExtent(q.didascalia).x;
            crvDisegnoStampa::FontGrassetto(dc, i != 5);
            return w;
        }();
        const int y = crvDisegnoStampa::YCentrata(dc, valori[i], q.y, 25);
        // The packages are a number, shown whole or not at all; the other boxes hold
        // texts, on one line made smaller if they fit so, else wrapped in the box.
        if (i == 5)
            crvDisegnoStampa::TestoADestra(dc, valori[i], q.fineValore, y, libero);
        else if (crvDisegnoStampa::Entra(dc, valori[i], libero, crvDisegnoStampa::RIDUZIONE_MINIMA))
            crvDisegnoStampa::TestoIn(dc, valori[i], q.fineValore - libero, y, libero,
                                      crvDisegnoStampa::A_DESTRA,
                                      crvDisegnoStampa::RIDUZIONE_MINIMA);
        else
            crvDisegnoStampa::TestoNelRiquadro(dc, valori[i],
                                               wxRect(q.fineValore - libero, q.y + 1, libero, 23));
        crvDisegnoStampa::FontGrassetto(dc, false);
        dc.DrawText(q.didascalia, q.xDidascalia,
                    crvDisegnoStampa::YCentrata(dc, q.didascalia, q.y, 25));
    }
    // This box closes the second row at 550, the right edge of the frames below; its text may run
    // from 502 to 546.
    dc.DrawRoundedRectangle(490, 650, 60, 25, 5);
    crvDisegnoStampa::TestoIn(dc, wxString::Format("pag. %d/%d", pagina, Piano().NumeroPagine()),
                              502, 656, 44);

    crvDisegnoStampa::FontGrassetto(dc, true);
    crvDisegnoStampa::RiquadroConTitolo(dc, wxRect(20, 685, 530, 40), 10, wxRect(35, 680, 42, 10),
                                        "Vettore", wxPoint(39, 677));
    crvDisegnoStampa::RiquadroConTitolo(dc, wxRect(20, 735, 530, 40), 10, wxRect(35, 730, 70, 10),
                                        "Destinatario", wxPoint(39, 727));
    crvDisegnoStampa::FontGrassetto(dc, false);
    // Each y is 5 below the top of its frame, and the lines to fill in, at y + 30, are 5 above its
    // bottom: 690 and 720 within 685 to 725.
    for (int y : {690, 740}) {
        dc.DrawText("Ditta/Residenza/Domicilio", 30, y);
        dc.DrawLine(30, y + 30, 280, y + 30);
        dc.DrawText("Data e ora del ritiro", 290, y);
        dc.DrawLine(290, y + 30, 380, y + 30);
        dc.DrawText(y == 690 ? "Firma vettore" : "Firma destinatario", 390, y);
        dc.DrawLine(390, y + 30, 540, y + 30);
    }

    // The conditions printed under this heading are those composed by the last Pianifica.
    crvDisegnoStampa::Font(dc, 6, true);
    dc.DrawText("CONDIZIONI GENERALI DI VENDITA", 20, 790);
    crvDisegnoStampa::FontGrassetto(dc, false);
    // As many lines as end on the page.
    crvDisegnoStampa::RigheIn(dc, m_condizioni, 20, 799, 530, 9, 5);
}
