#pragma once
#include "common/crvPrintoutBase.h"
#include "documents/crvDatiStampaDocumentoCliente.h"
#include "documents/crvPianoRigheDocumento.h"
#include <vector>

class crvDatabase;

// Where the printout of a quote or a customer order puts what differs between them.
struct crvStileStampaDocumentoCliente {
    struct Intestazione {
        int x, larghezza;
        wxString testo;
    };
    // The letterhead with the number and the red title (a form without it starts with
    // the customer box).
    bool intestazione = true;
    wxString prefissoNumero; // "Preventivo N."
    int xNumero = 390;
    wxString titolo; // "PREVENTIVO", in red
    wxRect barraDestra;
    // Customer box: font size, y of the five label lines, x of the values.
    double puntiCliente = 7;
    int yCliente[5] = {128, 152, 165, 178, 191};
    int xValori = 80, xValoriDestra = 205;
    bool ragioneSocialeACapo = true;
    // Table: the vertical lines, the headings, the right edges of the row values
    // (0: not printed), line step and gap between rows.
    std::vector<int> lineeVerticali;
    std::vector<Intestazione> colonne;
    int destraPrezzo = 480, destraSconto = 385, destraSconto2 = 415;
    int passoLinea = 12, distanzaRighe = 20;
    // A row's last line starts at most here.
    int limiteRighe = 580;
    // Totals box: left edge and width, labels' right edge, the last label, the values'
    // font size, whether every page shows it.
    int xTotali = 485, larghezzaTotali = 71, destraEtichette = 480;
    wxString etichettaTotale = "TOTALE NETTO";
    double puntiValori = 7;
    bool totaliOgniPagina = true;
    // Whether the reference box holds the document's reference.
    bool riferimento = true;
    // The payment-terms box in the values' font on the last page (8 pt, caption bold)
    // and in the rows' font on the others (7 pt, caption regular); else 7 pt, caption
    // bold, on every page.
    bool piedeComeTotali = false;
    // The party box: its caption and the opening in its top edge; a supplier
    // document reads `fornitori` (its VAT number in the place of the tax code's
    // neighbour, the tax code place left empty).
    wxString titoloParte = "Cliente";
    int larghezzaVarcoParte = 42;
    bool fornitore = false;
    // The packages box left of the totals on every page, and the carrier's and
    // recipient's signature boxes in place of the reference box.
    bool colli = false;
    bool firme = false;
};

// The printout of a customer document: letterhead with the document's number and red
// title, the customer's registry data, the date, the rows table, the totals, payment
// terms, reference and page box. It prints what the editor holds and reads the
// customer once per job.
class crvPrintoutDocumentoCliente : public crvPrintoutBase {
public:
    crvPrintoutDocumentoCliente(const wxString& titolo, const crvDatiStampaDocumentoCliente& dati,
                                crvDatabase* db, const crvStileStampaDocumentoCliente& stile);

    const crvPianoRigheDocumento& Piano() const { return m_piano; }

    // The rows' wrap widths and font size, shared by the plan and the drawing.
    static constexpr int LARGHEZZA_CODICE = 50;
    static constexpr int LARGHEZZA_DESCRIZIONE = 210;
    static constexpr double PUNTI_RIGHE = 7;

protected:
    int Pianifica(wxDC& dc) override;
    void DisegnaPagina(wxDC& dc, int pagina) override;
    wxFont FontIniziale() const override;

private:
    void StampaIntestazione(wxDC& dc);
    void StampaCliente(wxDC& dc);
    void StampaData(wxDC& dc);
    void StampaTitoliColonne(wxDC& dc);
    void StampaRighe(wxDC& dc, int pagina);
    void StampaTotali(wxDC& dc, int pagina);
    void StampaPiede(wxDC& dc, int pagina);
    void CaricaCliente();

    crvDatiStampaDocumentoCliente m_dati;
    crvDatabase* m_db;
    crvStileStampaDocumentoCliente m_stile;
    wxArrayString m_datiCliente;
    bool m_clienteLetto = false;
    crvPianoRigheDocumento m_piano;
};
