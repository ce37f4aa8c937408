#pragma once
#include "common/crvPrintoutBase.h"
#include "documents/crvPianoRigheDocumento.h"
#include "documents/sales/crvDatiStampaFattura.h"

class crvDatabase;

// The printed invoice or credit note: letterhead and title, customer, date, the rows
// table, packages, totals on the last page, payment terms, reference, signatures
// and page box on every page. It prints what the editor holds
// (crvPanelOperazioniFatture::DatiStampa) and reads the customer once per job.
class crvPrintoutFattura : public crvPrintoutBase {
public:
    crvPrintoutFattura(const wxString& titolo, const crvDatiStampaFattura& dati, crvDatabase* db);

    const crvPianoRigheDocumento& Piano() const { return m_piano; }

    // The rows' wrap widths and font size, shared by the plan and the drawing.
    static constexpr int LARGHEZZA_CODICE = 50;
    static constexpr int LARGHEZZA_DESCRIZIONE = 210;
    static constexpr double PUNTI_RIGHE = 7;

protected:
    // The number line of the heading ("Fattura N." and the number) and the red title
    // with the band at its right; a document printed in the invoice's layout names
    // itself here.
    struct Titolo {
        wxString prefissoNumero;
        int xNumero;
        wxString testo;
        wxRect barraDestra;
    };
    virtual Titolo TitoloStampa() const;

    int Pianifica(wxDC& dc) override;
    void DisegnaPagina(wxDC& dc, int pagina) override;
    wxFont FontIniziale() const override;

private:
    void StampaIntestazione(wxDC& dc);
    void StampaCliente(wxDC& dc);
    void StampaData(wxDC& dc);
    void StampaTabella(wxDC& dc);
    void StampaRighe(wxDC& dc, int pagina);
    void StampaTotali(wxDC& dc, int pagina);
    void StampaPiede(wxDC& dc, int pagina);
    void CaricaCliente();

    crvDatiStampaFattura m_dati;
    crvDatabase* m_db;
    wxArrayString m_datiCliente;
    bool m_clienteLetto = false;
    crvPianoRigheDocumento m_piano;
};
