#pragma once
#include "documents/crvPrintoutDocumentoCliente.h"
#include "documents/sales/crvDatiStampaDDT.h"
#include <map>

// The printed delivery note: letterhead and title, customer, date, the rows table
// (code, description, unit, quantity) with the note's extra text on the last page,
// the transport boxes with the page box, the carrier's and recipient's boxes and the
// general sales conditions on every page. No prices are printed. It prints what the
// editor holds (crvPanelOperazioniDDT::DatiStampa) and reads the customer once a job.
class crvPrintoutDDT : public crvPrintoutDocumentoCliente {
public:
    crvPrintoutDDT(const wxString& titolo, const crvDatiStampaDDT& dati, crvDatabase* db);

    // Wrap widths and font size of the rows.
    static constexpr int LARGHEZZA_CODICE = 70;
    // From x 105 to the unit column's line at 420, clear of it.
    static constexpr int LARGHEZZA_DESCRIZIONE = 312;
    static constexpr double PUNTI_RIGHE = 8;

    static crvStileStampaDocumentoCliente Stile();

    // The general sales conditions, naming the court of the configured city
    // (configuration key condizioni/foro).
    static wxString Condizioni(const wxString& foro);

protected:
    int Pianifica(wxDC& dc) override;
    int LineeValori(wxDC& dc, const crvRigaDocumento& riga) override;
    void StampaValori(wxDC& dc, const crvRigaDocumento& riga, int y) override;
    void StampaTotali(wxDC& dc, int pagina) override;
    void StampaPiede(wxDC& dc, int pagina) override;

private:
    crvTrasportoDDT m_trasporto;
    wxString m_condizioni;
    // Each unit of measure's lines in its column, as the plan wrapped them.
    std::map<wxString, wxArrayString> m_righeUnita;
};
