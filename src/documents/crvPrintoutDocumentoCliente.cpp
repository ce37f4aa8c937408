/*
 * Prints a customer or supplier document in two passes. Pianifica reads the party, wraps its
 * values into a box that may grow and push the table down, wraps the rows and the added text, and
 * passes the line counts to crvPianoRigheDocumento, which splits them into pages. DisegnaPagina
 * then draws one page from those stored lines and positions, so it depends on a plan made before
 * it. Both passes must use the same fonts, widths and texts, or a row would not fill the room it
 * was given.
 */
#include "documents/crvPrintoutDocumentoCliente.h"
#include "common/crvDisegnoStampa.h"
#include "controls/crvNumeri.h"
#include "documents/crvClienteStampa.h"
#include "db/crvDatabase.h"
#include <wx/dc.h>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
const wxColour ROSSO(255, 0, 0);

// Room of a value right-aligned at xDestra in the table: up to the column line left
// of it, two units clear of it.
int Colonna(const std::vector<int>& linee, int xDestra) {
    // 20 is the table's left edge, used when no column line stands left of xDestra. With the
    // default lines and xDestra 480 the nearest is 420, which leaves 480 - 420 - 2 = 58 units.
    int sinistra = 20;
    for (int x : linee)
        if (x < xDestra)
            sinistra = std::max(sinistra, x);
    return xDestra - sinistra - 2;
}

// prima in the least size a text is made smaller to, selected.
void FontMinimo(wxDC& dc, const wxFont& prima) {
    // The context is left in the small font, so the caller has to set prima back when it is done.
    wxFont ridotto = prima;
    ridotto.SetFractionalPointSize(prima.GetFractionalPointSize() *
                                   crvDisegnoStampa::RIDUZIONE_MINIMA);
    dc.SetFont(ridotto);
}
} // namespace

// Appends where each of righe lies in testo: the wrap's lines are its pieces in order,
// blanks between them may be left out, and the last may end on one blank more.
void crvPrintoutDocumentoCliente::Tratti(const wxString& testo, const wxArrayString& righe,
                                         std::vector<Tratto>& tratti) {
    // For "ab cd" wrapped into "ab" and "cd" this appends {0, 2} and {3, 2}; wrapped into "ab "
    // and "cd" it appends {0, 3} and {3, 2}.
    size_t da = 0;
    for (const wxString& riga : righe) {
        // A blank is skipped only while the line does not match at this place, so a line that
        // itself begins with blanks keeps them. The length test comes first because da may already
        // stand past the end of the text.
        while (da < testo.length() && testo[da] == ' ' && testo.compare(da, riga.length(), riga))
            ++da;
        tratti.push_back({static_cast<int>(da), static_cast<int>(riga.length())});
        da += riga.length();
    }
}

wxString crvPrintoutDocumentoCliente::Linea(const wxString& testo, const Tratto& tratto) {
    wxString linea = testo.Mid(tratto.inizio, tratto.lunghezza);
    // Mid gives fewer characters when the piece runs past the end of the text; the blank missing
    // there is put back, so the line is the one the wrap gave. In "ab cd" the piece {3, 3} becomes
    // "cd" and one blank.
    linea.append(tratto.lunghezza - linea.length(), ' ');
    return linea;
}

void crvStileStampaDocumentoCliente::ParteSuUnaRiga() {
    puntiCliente = 8;
    // PianificaParte takes the line step from the second and third values alone, so the distances
    // between these must stay even.
    const int y[5] = {135, 148, 161, 174, 187};
    std::copy(y, y + 5, yCliente);
    xValori = 90;
    xValoriDestra = 210;
    ragioneSocialeACapo = false;
}

void crvStileStampaDocumentoCliente::Fornitore(const wxString& testoErrore, bool etichettaCF) {
    // This flag makes CaricaCliente read a supplier instead of a customer, and erroreFornitore is
    // handed to that read; the caption and the label switch only change what the box shows.
    fornitore = true;
    titoloParte = "Fornitore";
    erroreFornitore = testoErrore;
    etichettaCodiceFiscale = etichettaCF;
}

crvPrintoutDocumentoCliente::crvPrintoutDocumentoCliente(
    const wxString& titolo, crvDatiStampaDocumentoCliente dati, crvDatabase* db,
    const crvStileStampaDocumentoCliente& stile)
    : crvPrintoutBase(titolo), m_dati(std::move(dati)), m_db(db), m_stile(stile) {}

wxFont crvPrintoutDocumentoCliente::FontIniziale() const {
    return wxFont(wxFontInfo(12).Family(wxFONTFAMILY_ROMAN).Bold());
}

crvPrintoutDocumentoCliente::Titolo crvPrintoutDocumentoCliente::TitoloStampa() const {
    return {m_stile.prefissoNumero, m_stile.xNumero, m_stile.titolo, m_stile.barraDestra};
}

wxString crvPrintoutDocumentoCliente::TestoCodice(const crvRigaDocumento& riga) const {
    return riga.codice;
}

wxArrayString crvPrintoutDocumentoCliente::RigheCodice(const wxDC& dc, const crvRigaDocumento&,
                                                       const wxString& testo) const {
    // Measured in the font the context holds, which Pianifica has set to the rows' own. The
    // default width of 50 is less than the 56 units StampaRighe draws in (60 - 4), so a line
    // measured slightly wider on the page still fits.
    return SpezzaTesto(dc, testo, m_stile.larghezzaCodice);
}

void crvPrintoutDocumentoCliente::CaricaCliente() {
    // Read once per print job; without a customer the labels print alone.
    if (m_clienteLetto)
        return;
    // Set before the read, so a read that gives nothing is not tried again by a later plan. m_db
    // must point to an open database when the first plan runs.
    m_clienteLetto = true;
    m_datiCliente = m_stile.fornitore ? crvClienteStampa::LeggiFornitore(*m_db, m_dati.idCliente,
                                                                         m_stile.erroreFornitore)
                                      : crvClienteStampa::Leggi(*m_db, m_dati.idCliente);
}

// Finds a size at which the party box stays within its largest growth, cuts the values if even the
// least size is not enough, and then turns line counts into y positions. Heights are counted in
// units of full size throughout and multiplied by fattore only when compared with the limit or
// placed on the page.
void crvPrintoutDocumentoCliente::PianificaParte(wxDC& dc) {
    const int* y = m_stile.yCliente;
    const int x = m_stile.xValori, x2 = m_stile.xValoriDestra;
    // The values end 5 units inside the box, which starts at x 30: 30 + 300 - 5 = 325 by default.
    const int destra = 30 + m_stile.larghezzaParte - 5;
    const int passo = y[2] - y[1];
    // The table below uses indices up to 7. With fewer fields no value is laid out, but the five
    // lines are still planned, so the labels print alone.
    const bool dati = m_datiCliente.size() >= 8;
    // Each label's values, the room each may take (up to the box's edge or to the
    // label beside it) and the lines its place holds before the next label.
    struct Valori {
        // sinistra and destra are indices into m_datiCliente, -1 where a label has no second
        // value; posti counts the lines that fit before the next label, and passo is the distance
        // between them.
        int sinistra, larghezza, destra, larghezzaDestra, posti, passo;
    };
    const bool aCapo = m_stile.ragioneSocialeACapo;
    // With the default positions the name has (152 - 128) / 12 = 2 places, so only its third line
    // pushes the other labels down. The postal code and the VAT number stop at 176, four units
    // before the labels drawn at 180.
    const Valori valori[5] = {
        {1, aCapo ? destra - 5 - x : destra - x, -1, 0, aCapo ? std::max(1, (y[1] - y[0]) / 12) : 1,
         aCapo ? 12 : passo},
        {2, destra - x, -1, 0, 1, passo},
        {3, destra - x, -1, 0, 1, passo},
        {4, 176 - x, 5, destra - x2, 1, passo},
        {7, 176 - x, 6, destra - x2, 1, passo}};
    // From the first label's line to below the last, at full size and not grown.
    const int proprio = y[4] - y[0] + passo;
    // By default proprio is 191 - 128 + 13 = 76, so the lines may take 76 + 110 = 186 units on the
    // page.
    const int massimo = proprio + CRESCITA_MASSIMA_PARTE;
    // The values wrapped in fattore of the size: one that fits its room on one line
    // made smaller (a code, a VAT number) keeps to it, never under 70 % in all; a
    // longer one wraps. Gives the units of full size the lines take beyond their places.
    auto disponi = [&](double fattore) {
        // Only the font follows fattore; the widths stay as they are, so a smaller size puts more
        // text on a line and can also lower the number of lines.
        crvDisegnoStampa::Font(dc, m_stile.puntiCliente * fattore, true);
        auto righe = [&](int indice, int larghezza) {
            if (!dati || indice < 0)
                return wxArrayString();
            const wxString& testo = m_datiCliente[indice];
            // The font is already reduced by fattore, so the further reduction allowed is divided
            // by it: at 0.8 a value may go to 0.7 / 0.8 = 0.875 of that, which is 0.7 of full
            // size.
            if (crvDisegnoStampa::Entra(dc, testo, larghezza,
                                        crvDisegnoStampa::RIDUZIONE_MINIMA / fattore))
                return wxArrayString(1, &testo);
            return SpezzaTesto(dc, testo, larghezza);
        };
        // Each try starts from empty lines, so nothing of a larger size tried before, or of an
        // earlier plan, stays in them.
        m_parte.assign(5, LineaParte());
        int oltre = 0;
        for (int i = 0; i < 5; ++i) {
            const Valori& v = valori[i];
            LineaParte& l = m_parte[i];
            l.sinistra = righe(v.sinistra, v.larghezza);
            l.destra = righe(v.destra, v.larghezzaDestra);
            l.larghezza = v.larghezza;
            l.larghezzaDestra = v.larghezzaDestra;
            // Two values beside each other share their lines, so the taller one decides. An
            // address of 3 lines with one place and a step of 13 adds (3 - 1) * 13 = 26.
            const int linee = static_cast<int>(std::max(l.sinistra.size(), l.destra.size()));
            oltre += std::max(0, linee - v.posti) * v.passo;
        }
        return oltre;
    };
    auto altezza = [&](double fattore, int oltre) { return fattore * (proprio + oltre); };
    // Made smaller together while the box would grow past its most.
    double fattore = 1;
    int oltre = disponi(fattore);
    // With 130 units beyond the places, full size needs 206 against a limit of 186; if the wrap
    // stays the same, 0.95 needs 195.7 and 0.9 needs 185.4, where the loop ends. The lower bound
    // on fattore ends it in the other cases.
    while (altezza(fattore, oltre) > massimo && fattore > crvDisegnoStampa::RIDUZIONE_MINIMA) {
        fattore = std::max(crvDisegnoStampa::RIDUZIONE_MINIMA, fattore - 0.05);
        oltre = disponi(fattore);
    }
    if (altezza(fattore, oltre) > massimo) {
        // Even so too long (a value no editor lets one type): every label keeps its own
        // place, the room left goes to the values in their order, and a value cut short
        // is marked on its last line.
        double resto = massimo / fattore - proprio;
        oltre = 0;
        for (int i = 0; i < 5; ++i) {
            const Valori& v = valori[i];
            LineaParte& l = m_parte[i];
            const int linee = static_cast<int>(std::max(l.sinistra.size(), l.destra.size()));
            const int servono = std::max(0, linee - v.posti);
            // Rounded down to whole lines. A name that needs 18 more lines of 12 units gets 15 of
            // them, 180 units, and the 9.7 left hold no line of 13 for the values after it.
            const int date = std::min(servono, static_cast<int>(resto / v.passo));
            resto -= date * v.passo;
            oltre += date * v.passo;
            // The places a label has of its own are kept even when no room is left over, so no
            // value loses its first line.
            const size_t tenute = static_cast<size_t>(v.posti + date);
            auto accorcia = [&](wxArrayString& righe, bool& seguito) {
                if (righe.size() <= tenute)
                    return;
                righe.RemoveAt(tenute, righe.size() - tenute);
                // StampaCliente reads this to put the mark on the last line that was kept.
                seguito = true;
            };
            accorcia(l.sinistra, l.seguitoSinistra);
            accorcia(l.destra, l.seguitoDestra);
        }
    }
    // The labels' own lines count only when there is one for each of the five; a list of another
    // length is ignored and the labels stand on their values' lines.
    const bool etichetteProprie = m_stile.yEtichette.size() == 5;
    int prima = 0;
    for (int i = 0; i < 5; ++i) {
        const Valori& v = valori[i];
        LineaParte& l = m_parte[i];
        // prima holds only what the values above have taken beyond their places, so a value moves
        // the labels under it but not its own. After a name of 3 lines the second label stands at
        // 128 + (152 - 128 + 12) = 164 at full size.
        l.y = y[0] + static_cast<int>(std::lround(fattore * (y[i] - y[0] + prima)));
        l.yEtichetta =
            etichetteProprie
                ? y[0] + static_cast<int>(std::lround(fattore * (m_stile.yEtichette[i] - y[0] + prima)))
                : l.y;
        l.passo = v.passo * fattore;
        // Counted again from the lines as they now are, since a cut value has fewer than it was
        // wrapped into; the sum then agrees with oltre.
        const int linee = static_cast<int>(std::max(l.sinistra.size(), l.destra.size()));
        prima += std::max(0, linee - v.posti) * v.passo;
    }
    // At full size, 26 units beyond the places make the box grow by 26, and the table moves down
    // by 26 - 10 = 16.
    m_fattoreParte = fattore;
    // A hair over a whole unit is rounding, not a unit more.
    m_crescitaParte =
        std::max(0, static_cast<int>(std::ceil(altezza(fattore, oltre) - 1e-6)) - proprio);
    // The box may take 10 of the 20 units above the table before the table moves.
    m_spostamentoTabella = std::max(0, m_crescitaParte - 10);
}

int crvPrintoutDocumentoCliente::Pianifica(wxDC& dc) {
    // The party is planned before the rows because m_spostamentoTabella decides where the first
    // row starts.
    CaricaCliente();
    PianificaParte(dc);
    // Measured in the rows' own font and widths, as they are drawn.
    crvDisegnoStampa::Font(dc, m_stile.puntiRighe, false);
    const size_t n = m_dati.righe.size();
    // m_linee holds indices into this list, so both are rebuilt together whenever a plan runs
    // again.
    m_tratti.clear();
    m_tratti.reserve(4 * n);
    m_linee.assign(n, LineeRiga());
    std::vector<int> linee(n);
    for (size_t i = 0; i < n; ++i) {
        const crvRigaDocumento& r = m_dati.righe[i];
        const wxString codice = TestoCodice(r);
        const wxArrayString righeCodice = RigheCodice(dc, r, codice);
        const wxArrayString righeDescrizione =
            SpezzaTesto(dc, r.descrizione, m_stile.larghezzaDescrizione);
        LineeRiga& l = m_linee[i];
        // Taken before Tratti appends, so it is the index of the first of the nCodice pieces; the
        // description's pieces follow them in the same list.
        l.codice = m_tratti.size();
        l.nCodice = static_cast<int>(righeCodice.size());
        Tratti(codice, righeCodice, m_tratti);
        l.descrizione = m_tratti.size();
        l.nDescrizione = static_cast<int>(righeDescrizione.size());
        Tratti(r.descrizione, righeDescrizione, m_tratti);
        // The tallest of the three sets the row's height: a code of 1 line beside a description of
        // 3 takes 3. An override of LineeValori that changes the font must set it back, since the
        // next row is wrapped in whatever font the context holds.
        linee[i] = std::max({l.nCodice, l.nDescrizione, LineeValori(dc, r)});
    }
    // No added text takes no room: it must not push a page of its own.
    m_coda = m_dati.testoAggiuntivo.empty()
                 ? wxArrayString()
                 : SpezzaTesto(dc, m_dati.testoAggiuntivo, m_stile.larghezzaDescrizione);
    crvPianoRigheDocumento::Geometria g;
    g.passoLinea = m_stile.passoLinea;
    g.distanzaRighe = m_stile.distanzaRighe;
    g.limiteRighe = m_stile.limiteRighe;
    g.limiteCoda = m_stile.limiteCoda;
    // Only the start moves, the lower limits stay: a shift of 16 puts the first row at 256, and
    // the largest, 110 - 10 = 100, at 340. The party box is drawn on each page, so the same start
    // holds for all of them.
    g.inizio += m_spostamentoTabella;
    m_piano = crvPianoRigheDocumento(linee, static_cast<int>(m_coda.size()), g);
    return m_piano.NumeroPagine();
}

void crvPrintoutDocumentoCliente::DisegnaPagina(wxDC& dc, int pagina) {
    // The first four steps take no page number: the party box and the table's head stand alike on
    // each page, which the plan's single geometry relies on.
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
    const Titolo titolo = TitoloStampa();
    Intestazione().Disegna(dc);
    crvDisegnoStampa::Font(dc, 13, true);
    dc.SetTextForeground(*wxBLACK);
    crvDisegnoStampa::NumeroDocumento(dc, titolo.prefissoNumero, m_dati.numero + "/" + m_dati.anno,
                                      titolo.xNumero, m_stile.yNumero,
                                      crvIntestazione::DESTRA + 5);
    dc.SetPen(wxPen(ROSSO, 1));
    dc.SetBrush(wxBrush(ROSSO));
    dc.DrawRoundedRectangle(20, 105, 365, 6, 3);
    crvDisegnoStampa::Font(dc, 13, true, true);
    dc.SetTextForeground(ROSSO);
    // Clear of the band at its right.
    crvDisegnoStampa::TestoIn(dc, titolo.testo, 389, 97, titolo.barraDestra.x - 392);
    dc.DrawRoundedRectangle(titolo.barraDestra, 3);
    // Back from red only after the band, which still uses the red pen and brush. The date box sets
    // a pen but no brush, and the party's labels take the current text colour, so red left here
    // could carry over into them.
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxWHITE_BRUSH);
}

void crvPrintoutDocumentoCliente::StampaCliente(wxDC& dc) {
    // The caption is drawn at full size whatever the plan did to the values; only the height of
    // the box follows the growth.
    crvDisegnoStampa::Font(dc, m_stile.puntiCliente, m_stile.titoloParteGrassetto);
    crvDisegnoStampa::RiquadroConTitolo(
        dc, wxRect(30, 125, m_stile.larghezzaParte, 80 + m_crescitaParte), 10,
        wxRect(m_stile.xVarcoParte, 120, m_stile.larghezzaVarcoParte, 10), m_stile.titoloParte,
        wxPoint(49, 117));
    // Without a plan there are no lines to place, and the box stays with its caption alone.
    if (m_parte.size() < 5)
        return;
    // The caption keeps its size; the labels and values take the plan's.
    crvDisegnoStampa::Font(dc, m_stile.puntiCliente * m_fattoreParte, m_stile.etichetteGrassetto);
    const LineaParte* l = m_parte.data();
    dc.DrawText("Rag. soc.", 40, l[0].yEtichetta);
    dc.DrawText("Indirizzo", 40, l[1].yEtichetta);
    dc.DrawText("Citta'", 40, l[2].yEtichetta);
    dc.DrawText("C.A.P.", 40, l[3].yEtichetta);
    dc.DrawText("Prov.", 180, l[3].yEtichetta);
    dc.DrawText("P.IVA", 40, l[4].yEtichetta);
    if (m_stile.etichettaCodiceFiscale)
        dc.DrawText("C.F.", 180, l[4].yEtichetta);
    // The values in the lines the plan wrapped them into, each within its room (made
    // smaller where the plan found it fits so).
    crvDisegnoStampa::FontGrassetto(dc, true);
    // The same limit the plan gave to Entra, so a value it kept on one line may be made small
    // enough here to fit, and none goes under the least size overall.
    const double riduzione = crvDisegnoStampa::RIDUZIONE_MINIMA / m_fattoreParte;
    auto valore = [&](const wxArrayString& righe, bool seguito, int x, int larghezza,
                      const LineaParte& linea) {
        for (size_t k = 0; k < righe.size(); ++k) {
            wxString riga = righe[k];
            // A wrapped line may end in a blank, which would count in its width and could make the
            // text smaller than it needs to be.
            riga.Trim();
            if (seguito && k + 1 == righe.size())
                riga = crvDisegnoStampa::ConSeguito(dc, riga, larghezza);
            // Each line is rounded from its own multiple of the step, so the rounding does not add
            // up: a step of 11.4 puts the lines at 0, 11, 23 and 34.
            crvDisegnoStampa::TestoIn(
                dc, riga, x, linea.y + static_cast<int>(std::lround(linea.passo * double(k))),
                larghezza, crvDisegnoStampa::A_SINISTRA, riduzione);
        }
    };
    // A label without a second value has an empty destra, for which nothing is drawn.
    for (const LineaParte& linea : m_parte) {
        valore(linea.sinistra, linea.seguitoSinistra, m_stile.xValori, linea.larghezza, linea);
        valore(linea.destra, linea.seguitoDestra, m_stile.xValoriDestra, linea.larghezzaDestra,
               linea);
    }
}

void crvPrintoutDocumentoCliente::StampaData(wxDC& dc) {
    const wxRect& riquadro = m_stile.riquadroData;
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.DrawRoundedRectangle(riquadro, 9);
    crvDisegnoStampa::Font(dc, 11, true);
    const wxPoint& testo = m_stile.testoData;
    // The text may reach 5 units inside the right edge of the box: 350 + 160 - 5 - 375 = 130 by
    // default.
    crvDisegnoStampa::TestoIn(dc, "Data     " + m_dati.data, testo.x, testo.y,
                              riquadro.x + riquadro.width - 5 - testo.x);
}

void crvPrintoutDocumentoCliente::StampaTitoliColonne(wxDC& dc) {
    const int destra = 20 + m_stile.larghezzaTabella;
    // Lower when the party box grew: its bottom stays at 605, above the totals.
    const int alto = 225 + m_spostamentoTabella;
    // The frame is drawn as an outline only. White is set again right after it, because the
    // packages and signature boxes set a pen but no brush of their own.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(20, alto, m_stile.larghezzaTabella, 605 - alto);
    dc.SetBrush(*wxWHITE_BRUSH);
    // The line under the headings stays 2 units above the first row at whatever shift, 225 + 13 =
    // 238 against 240, since both move by m_spostamentoTabella.
    dc.DrawLine(20, alto + 13, destra, alto + 13);
    for (int x : m_stile.lineeVerticali)
        dc.DrawLine(x, alto, x, 605);
    crvDisegnoStampa::Font(dc, m_stile.puntiTitoliColonne, true);
    for (const auto& c : m_stile.colonne)
        crvDisegnoStampa::TestoCentratoNelRiquadro(dc, c.testo, wxRect(c.x, alto, c.larghezza, 13));
}

void crvPrintoutDocumentoCliente::StampaRighe(wxDC& dc, int pagina) {
    crvDisegnoStampa::Font(dc, m_stile.puntiRighe, false);
    const int passo = m_stile.passoLinea;
    // Each line kept within its column, should the page measure it wider than the plan.
    auto linea = [&](const wxString& testo, int x, int y, int larghezza,
                     crvDisegnoStampa::Allineamento allineamento) {
        crvDisegnoStampa::TestoIn(dc, testo, x, y, larghezza, allineamento);
    };
    // The plan gives UltimaRiga -1 for a page that holds only added text, and the loop then draws
    // no row.
    for (int i = m_piano.PrimaRiga(pagina); i <= m_piano.UltimaRiga(pagina); ++i) {
        const crvRigaDocumento& r = m_dati.righe[i];
        const LineeRiga& l = m_linee[i];
        const int y = m_piano.YRiga(i);
        // The code centred two units clear of the column's edges.
        const wxString codice = TestoCodice(r);
        // The stored pieces are places in this text, so TestoCodice must return for a row what it
        // returned while planning.
        for (int k = 0; k < l.nCodice; ++k)
            linea(Linea(codice, m_tratti[l.codice + k]), 22, y + passo * k,
                  m_stile.colonnaCodice - 4, crvDisegnoStampa::CENTRATO);
        for (int k = 0; k < l.nDescrizione; ++k)
            linea(Linea(r.descrizione, m_tratti[l.descrizione + k]), m_stile.xDescrizione,
                  y + passo * k, m_stile.larghezzaDescrizione, crvDisegnoStampa::A_SINISTRA);
        // An override may use as many lines from y down as its LineeValori counted. It must leave
        // the rows' font selected, since the rows after it and the added text are drawn without
        // setting it again.
        StampaValori(dc, r, y);
    }
    // The added text's lines the plan gave this page.
    const size_t prima = static_cast<size_t>(m_piano.PrimaLineaCoda(pagina));
    for (int k = 0; k < m_piano.LineeCoda(pagina) && prima + size_t(k) < m_coda.size(); ++k)
        linea(m_coda[prima + size_t(k)], m_stile.xDescrizione, m_piano.YCoda(pagina) + passo * k,
              m_stile.larghezzaDescrizione, crvDisegnoStampa::A_SINISTRA);
}

void crvPrintoutDocumentoCliente::ValoreADestra(wxDC& dc, const wxString& testo, int xDestra,
                                                int y) const {
    crvDisegnoStampa::TestoADestra(dc, testo, xDestra, y,
                                   Colonna(m_stile.lineeVerticali, xDestra));
}

wxArrayString crvPrintoutDocumentoCliente::RigheNellaColonna(wxDC& dc, const wxString& testo,
                                                             int xDestra) const {
    const int larghezza = Colonna(m_stile.lineeVerticali, xDestra);
    if (crvDisegnoStampa::Entra(dc, testo, larghezza, crvDisegnoStampa::RIDUZIONE_MINIMA))
        return wxArrayString(1, &testo);
    // Wrapped in the least size, as it is drawn: a word that fits so stays whole.
    const wxFont prima = dc.GetFont();
    FontMinimo(dc, prima);
    wxArrayString righe = SpezzaTesto(dc, testo, larghezza);
    // The caller goes on measuring in the font it had before, as Pianifica does with the next row.
    dc.SetFont(prima);
    // These lines are aligned at the right, where a blank left at the end would push the visible
    // text away from the edge.
    for (wxString& r : righe)
        r.Trim();
    return righe;
}

void crvPrintoutDocumentoCliente::TestoADestraNellaColonna(wxDC& dc, const wxArrayString& righe,
                                                           int xDestra, int y) const {
    const int larghezza = Colonna(m_stile.lineeVerticali, xDestra);
    // A single line is made smaller only as far as it needs, so a short text keeps the rows' full
    // size.
    if (righe.size() == 1) {
        crvDisegnoStampa::TestoIn(dc, righe[0], xDestra - larghezza, y, larghezza,
                                  crvDisegnoStampa::A_DESTRA, crvDisegnoStampa::RIDUZIONE_MINIMA);
        return;
    }
    // More lines are the wrap in the least size (RigheNellaColonna), drawn in it.
    const wxFont prima = dc.GetFont();
    FontMinimo(dc, prima);
    // The font is already the least size, so TestoIn is given 1 and makes the lines no smaller. By
    // default they stand 12 units apart.
    for (size_t k = 0; k < righe.size(); ++k)
        crvDisegnoStampa::TestoIn(dc, righe[k], xDestra - larghezza,
                                  y + m_stile.passoLinea * static_cast<int>(k), larghezza,
                                  crvDisegnoStampa::A_DESTRA, 1);
    dc.SetFont(prima);
}

int crvPrintoutDocumentoCliente::LineeValori(wxDC&, const crvRigaDocumento&) {
    // The values here are single lines drawn by ValoreADestra. A document that wraps one of them
    // replaces this together with StampaValori, so that the plan leaves the room the drawing
    // takes.
    return 1;
}

wxString crvPrintoutDocumentoCliente::Euro(const crvNumero& numero, int decimali) const {
    return m_stile.valuta + crvDisegnoStampa::Importo(numero, decimali);
}

namespace {
// A discount as its column prints it; one the file does not hold prints as one of 0, never
// a bare "%".
wxString Sconto(const crvNumero& sconto) {
    return crvDisegnoStampa::Cifra(sconto.Vuoto() ? crvNumero(0.0) : sconto) + "%";
}
} // namespace

void crvPrintoutDocumentoCliente::StampaValori(wxDC& dc, const crvRigaDocumento& r, int y) {
    // The right edges of quantity, VAT and total are fixed here, 5 units inside the default lines
    // at 330 and 360 and the table's edge at 556. A style that moves those columns needs its own
    // StampaValori.
    ValoreADestra(dc, crvDisegnoStampa::Cifra(r.quantita), 325, y);
    ValoreADestra(dc, crvDisegnoStampa::Cifra(r.iva_perc) + "%", 355, y);
    ValoreADestra(dc, Euro(r.prezzo_unitario, 4), m_stile.destraPrezzo, y);
    // An edge of 0 means that the style has no such column, and the value is left out.
    if (m_stile.destraSconto > 0)
        ValoreADestra(dc, Sconto(r.sconto), m_stile.destraSconto, y);
    if (m_stile.destraSconto2 > 0)
        ValoreADestra(dc, Sconto(r.sconto2), m_stile.destraSconto2, y);
    ValoreADestra(dc, Euro(r.totale, 4), 551, y);
}

void crvPrintoutDocumentoCliente::StampaTotali(wxDC& dc, int pagina) {
    // Drawn before the page test below, so the packages box also appears on pages that show no
    // totals.
    if (m_stile.colli) {
        crvDisegnoStampa::Font(dc, m_stile.puntiRighe, false);
        dc.SetPen(wxPen(*wxBLACK, 1));
        dc.DrawRoundedRectangle(20, 620, 60, 25, 5);
        int y = crvDisegnoStampa::YCentrata(dc, "Colli", 620, 25);
        // The number ends at 75 and gets what the label, which starts at 25, leaves of the 50
        // units between them.
        crvDisegnoStampa::TestoADestra(dc, m_dati.colli, 75, y,
                                       50 - dc.GetTextExtent("Colli ").x);
        dc.DrawText("Colli", 25, y);
    }
    if (!m_stile.totaliOgniPagina && !m_piano.UltimaPagina(pagina))
        return;
    const int x = m_stile.xTotali, destra = x + m_stile.larghezzaTotali;
    struct Banda {
        wxString etichetta;
        double importo;
        bool grassetto;
    };
    // The amounts are printed as m_dati holds them; nothing is added up here, so leaving out the
    // VAT band does not change the total shown.
    std::vector<Banda> bande = {{"Imponibile", m_dati.imponibile, false},
                                {"Spese di spedizione", m_dati.speseSpedizione, false}};
    if (m_stile.ivaNeiTotali)
        bande.push_back({"IVA", m_dati.iva, false});
    bande.push_back({m_stile.etichettaTotale, m_dati.totale, true});
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxWHITE_BRUSH);
    // Each band is 13 units high: four end at 605 + 52 = 657, above the payment box, which starts
    // at 670.
    dc.DrawRectangle(x, 605, m_stile.larghezzaTotali, 13 * static_cast<int>(bande.size()));
    for (size_t i = 1; i < bande.size(); ++i)
        dc.DrawLine(x, 605 + 13 * static_cast<int>(i), destra, 605 + 13 * static_cast<int>(i));
    for (size_t i = 0; i < bande.size(); ++i) {
        const Banda& b = bande[i];
        const int y = 605 + 13 * static_cast<int>(i);
        // Set before YCentrata, which measures the text in the current font. The amount has a size
        // of its own, so it gets its own font and its own y.
        crvDisegnoStampa::Font(dc, m_stile.puntiEtichette, b.grassetto);
        crvDisegnoStampa::TestoADestra(dc, b.etichetta, m_stile.destraEtichette,
                                       crvDisegnoStampa::YCentrata(dc, b.etichetta, y, 13));
        const wxString importo = m_stile.valuta + crvNumeri::Formatta2f(b.importo);
        crvDisegnoStampa::Font(dc, m_stile.puntiValori, b.grassetto);
        // The amount keeps 5 units from the right edge and 3 from the left: with a width of 71 it
        // has 63, from 488 to 551.
        crvDisegnoStampa::TestoADestra(dc, importo, destra - 5,
                                       crvDisegnoStampa::YCentrata(dc, importo, y, 13),
                                       m_stile.larghezzaTotali - 8);
    }
}

void crvPrintoutDocumentoCliente::StampaPiede(wxDC& dc, int pagina) {
    bool ultima = m_piano.UltimaPagina(pagina);
    if (m_stile.piedeComeTotali)
        crvDisegnoStampa::Font(dc, ultima ? m_stile.puntiValori : m_stile.puntiRighe, ultima);
    else
        crvDisegnoStampa::Font(dc, m_stile.puntiPiede, true);
    crvDisegnoStampa::RiquadroConTitolo(dc, wxRect(20, 670, 330, 80), 10, m_stile.varcoPagamento,
                                        "Modalita' di pagamento", m_stile.titoloPagamento);
    crvDisegnoStampa::FontGrassetto(dc, false);
    crvDisegnoStampa::RigheIn(dc, m_dati.modalitaPagamento, 30, 680, 310, 12, 6);
    crvDisegnoStampa::FontGrassetto(dc, true);
    // The reference box gives way to the signatures unless the style asks for both. With
    // riferimento off it is still drawn, with its caption and no text.
    if (!m_stile.firme || m_stile.riferimentoConFirme) {
        crvDisegnoStampa::RiquadroConTitolo(dc, wxRect(400, 690, 150, 60), 10,
                                            wxRect(418, 685, 70, 10), "Riferimento",
                                            wxPoint(425, 683));
        if (m_stile.riferimento) {
            crvDisegnoStampa::FontGrassetto(dc, false);
            crvDisegnoStampa::RigheIn(dc, m_dati.riferimento, 410, 700, 130, 12, 4);
            crvDisegnoStampa::FontGrassetto(dc, true);
        }
    }
    // The signature boxes start at 760, below the payment and reference boxes, which both end at
    // 750, so they can stand together with either.
    if (m_stile.firme) {
        dc.SetPen(wxPen(*wxBLACK, 1));
        dc.DrawRoundedRectangle(20, 760, 190, 35, 6);
        dc.DrawRoundedRectangle(215, 760, 190, 35, 6);
        dc.DrawText("Conducente", 28, 763);
        dc.DrawText("Destinatario", 223, 763);
        dc.DrawLine(28, 790, 202, 790);
        dc.DrawLine(223, 790, 397, 790);
    }
    crvDisegnoStampa::RiquadroPagina(dc, pagina, m_piano.NumeroPagine(),
                                     m_stile.numeroPaginaGrassetto);
}
