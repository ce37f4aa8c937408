#pragma once
#include "common/crvPrintoutBase.h"
#include "documents/crvDatiStampaDocumentoCliente.h"
#include "documents/crvPianoRigheDocumento.h"
#include <vector>

class crvDatabase;

// Where the printout of a customer or supplier document puts what differs between
// them. The defaults are the quote's page.
struct crvStileStampaDocumentoCliente {
    struct Intestazione {
        int x, larghezza;
        wxString testo;
    };
    // The letterhead with the number and the red title (a form without it starts with
    // the customer box).
    bool intestazione = true;
    wxString prefissoNumero; // "Preventivo N."
    int xNumero = 390, yNumero = 45;
    wxString titolo; // "PREVENTIVO", in red
    wxRect barraDestra;
    // Customer box: its width, font size, y of the five label lines, x of the values,
    // whether the caption and the labels are bold (the values always are). A value
    // wraps at its room and a longer one pushes the labels under it down.
    // ParteSuUnaRiga: one line's place for the name, in 8 points, each 13 below the last.
    void ParteSuUnaRiga();
    int larghezzaParte = 300;
    double puntiCliente = 7;
    int yCliente[5] = {128, 152, 165, 178, 191};
    int xValori = 80, xValoriDestra = 205;
    bool ragioneSocialeACapo = true;
    bool titoloParteGrassetto = true, etichetteGrassetto = false;
    // The labels' own lines, for a box whose labels do not stand on their values' lines
    // (empty: each label on its value's line, yCliente). A label moves down with its
    // value's line when a value above it grows.
    std::vector<int> yEtichette;
    // The date box and where its text starts.
    wxRect riquadroData = wxRect(350, 140, 160, 40);
    wxPoint testoData = wxPoint(375, 152);
    // Table: its width, the vertical lines, the headings and their size, the right
    // edges of the row values (0: not printed), line step and gap between rows.
    int larghezzaTabella = 536;
    std::vector<int> lineeVerticali = {80, 300, 330, 360, 390, 420, 485};
    std::vector<Intestazione> colonne = {
        {20, 60, "Codice"},        {80, 220, "Descrizione"}, {300, 30, "Q.ta"},
        {330, 30, "IVA"},          {360, 30, "Sconto"},      {390, 30, "Sconto2"},
        {420, 65, "Prezzo unit."}, {485, 71, "Importo"}};
    double puntiTitoliColonne = 7;
    int destraPrezzo = 480, destraSconto = 385, destraSconto2 = 415;
    int passoLinea = 12, distanzaRighe = 20;
    // A row's last line starts at most here, the last page's text at most at limiteCoda.
    int limiteRighe = 580, limiteCoda = 594;
    // The rows' font, the code centred in its column from x 20 and wrapped at its
    // width, the description from xDescrizione.
    double puntiRighe = 7;
    int colonnaCodice = 60, larghezzaCodice = 50;
    int xDescrizione = 85, larghezzaDescrizione = 210;
    // Written before every amount ("€ ").
    wxString valuta;
    // Totals box: left edge and width, labels' right edge and size, the last label, the
    // values' font size, whether it has a VAT band, whether every page shows it.
    int xTotali = 485, larghezzaTotali = 71, destraEtichette = 480;
    double puntiEtichette = 7;
    wxString etichettaTotale = "TOTALE NETTO";
    double puntiValori = 7;
    bool ivaNeiTotali = true;
    bool totaliOgniPagina = true;
    // Whether the reference box holds the document's reference.
    bool riferimento = true;
    // The payment-terms box in the values' font on the last page (caption bold) and in
    // the rows' font on the others (caption regular); else in puntiPiede, caption bold,
    // on every page. The caption's opening and place.
    bool piedeComeTotali = false;
    // The page number in bold, or in the footer's regular weight.
    bool numeroPaginaGrassetto = true;
    double puntiPiede = 7;
    wxRect varcoPagamento = wxRect(38, 665, 125, 10);
    wxPoint titoloPagamento = wxPoint(45, 663);
    // The party box: its caption and the opening in its top edge; a supplier
    // document reads `fornitori` (its VAT number in the place of the tax code's
    // neighbour, the tax code place left empty). Fornitore: the caption "Fornitore",
    // the words of the box when the supplier cannot be read, and whether the "C.F."
    // label still stands beside the empty place.
    void Fornitore(const wxString& testoErrore, bool etichettaCF);
    wxString titoloParte = "Cliente";
    int xVarcoParte = 45, larghezzaVarcoParte = 42;
    bool fornitore = false;
    wxString erroreFornitore;
    bool etichettaCodiceFiscale = true;
    // The packages box left of the totals on every page, and the carrier's and
    // recipient's signature boxes in place of the reference box (or below it, with
    // riferimentoConFirme).
    bool colli = false;
    bool firme = false;
    bool riferimentoConFirme = false;
};

// The printout of a customer or supplier document: letterhead with the document's
// number and red title, the party's registry data, the date, the rows table, the
// totals, payment terms, reference and page box. It prints what the editor holds and
// reads the party once per job. A document whose page differs in more than the style
// replaces the step that differs (the rows' values, the totals, the footer).
class crvPrintoutDocumentoCliente : public crvPrintoutBase {
public:
    crvPrintoutDocumentoCliente(const wxString& titolo, crvDatiStampaDocumentoCliente dati,
                                crvDatabase* db, const crvStileStampaDocumentoCliente& stile);

    const crvPianoRigheDocumento& Piano() const { return m_piano; }

    // The most the party box grows below its 80 units, the table moving down with it:
    // every style keeps the table's heading and at least twelve one-line rows a page.
    static constexpr int CRESCITA_MASSIMA_PARTE = 110;

protected:
    // The number line of the heading ("Fattura N." and the number) and the red title
    // with the band at its right.
    struct Titolo {
        wxString prefissoNumero;
        int xNumero;
        wxString testo;
        wxRect barraDestra;
    };
    virtual Titolo TitoloStampa() const;
    // What the code column shows of a row, and its lines in the rows' font: the code
    // wrapped at its width. The lines are pieces of the text, in order (the blanks
    // between them may be left out). Each is centred in the column, made smaller if
    // wider than it.
    virtual wxString TestoCodice(const crvRigaDocumento& riga) const;
    virtual wxArrayString RigheCodice(const wxDC& dc, const crvRigaDocumento& riga,
                                      const wxString& testo) const;

    int Pianifica(wxDC& dc) override;
    void DisegnaPagina(wxDC& dc, int pagina) override;
    wxFont FontIniziale() const override;

    // The lines a row's values take, measured by the plan in the rows' font: the row is
    // as tall as its code, its description or these.
    virtual int LineeValori(wxDC& dc, const crvRigaDocumento& riga);
    virtual void StampaValori(wxDC& dc, const crvRigaDocumento& riga, int y);
    virtual void StampaTotali(wxDC& dc, int pagina);
    virtual void StampaPiede(wxDC& dc, int pagina);

    // A number right-aligned at xDestra in the table, within its column (up to the
    // vertical line left of it, two units clear): whole, or the mark that it does not
    // fit (crvDisegnoStampa::TestoADestra).
    void ValoreADestra(wxDC& dc, const wxString& testo, int xDestra, int y) const;
    // A text there: on one line made smaller down to 70 % if it fits so, else wrapped at
    // the column's width in that least size. RigheNellaColonna gives its lines (for the
    // plan), and TestoADestraNellaColonna draws them, each right-aligned, passoLinea apart.
    wxArrayString RigheNellaColonna(wxDC& dc, const wxString& testo, int xDestra) const;
    void TestoADestraNellaColonna(wxDC& dc, const wxArrayString& righe, int xDestra, int y) const;
    // An amount as the page writes it: the currency, then the number with two decimals
    // taken to the cent, or with four (a row's price and total).
    wxString Euro(const crvNumero& numero, int decimali) const;

    const crvDatiStampaDocumentoCliente& DatiStampa() const { return m_dati; }
    const crvStileStampaDocumentoCliente& Stile() const { return m_stile; }

private:
    void StampaIntestazione(wxDC& dc);
    void StampaCliente(wxDC& dc);
    void StampaData(wxDC& dc);
    void StampaTitoliColonne(wxDC& dc);
    void StampaRighe(wxDC& dc, int pagina);
    void CaricaCliente();
    void PianificaParte(wxDC& dc);

    crvDatiStampaDocumentoCliente m_dati;
    crvDatabase* m_db;
    crvStileStampaDocumentoCliente m_stile;
    wxArrayString m_datiCliente;
    bool m_clienteLetto = false;
    crvPianoRigheDocumento m_piano;
    // The party box as the plan laid it out: each label's line with its values wrapped
    // at their room, a value of more lines than its place pushing the labels under it
    // down. The box grows by crescitaParte, the table moves down by spostamentoTabella.
    // Grown to its most, the box's lines are drawn in fattoreParte of their size
    // (down to 70 %), each line passo below the one before; a value cut short there
    // ends its last line with the mark that it goes on.
    struct LineaParte {
        int y = 0, yEtichetta = 0, larghezza = 0, larghezzaDestra = 0;
        double passo = 0;
        wxArrayString sinistra, destra;
        bool seguitoSinistra = false, seguitoDestra = false;
    };
    std::vector<LineaParte> m_parte;
    double m_fattoreParte = 1;
    int m_crescitaParte = 0, m_spostamentoTabella = 0;
    // The lines the plan wrapped, drawn as they are: the printer's context may measure
    // otherwise while it plans than while it draws, and a row must take the room the
    // plan gave it. Kept as places in their texts, row after row: a plan of a thousand
    // rows keeps no thousands of texts.
    struct Tratto {
        int inizio, lunghezza;
    };
    struct LineeRiga {
        size_t codice = 0, descrizione = 0; // first line's index in m_tratti
        int nCodice = 0, nDescrizione = 0;
    };
    std::vector<Tratto> m_tratti;
    std::vector<LineeRiga> m_linee;
    wxArrayString m_coda;
    static void Tratti(const wxString& testo, const wxArrayString& righe,
                       std::vector<Tratto>& tratti);
    static wxString Linea(const wxString& testo, const Tratto& tratto);
};
