#pragma once
#include "common/crvPrintoutBase.h"
#include "documents/crvPianoRigheDocumento.h"
#include "documents/sales/crvDatiStampaDDT.h"

class crvDatabase;

// The printed delivery note: letterhead and title, customer, date, the rows table
// (code, description, unit, quantity) with the note's extra text on the last page,
// the transport boxes with the page box, the carrier's and recipient's boxes and the
// general sales conditions on every page. No prices are printed. It prints what the
// editor holds (crvPanelOperazioniDDT::DatiStampa) and reads the customer once a job.
class crvPrintoutDDT : public crvPrintoutBase {
public:
    crvPrintoutDDT(const wxString& titolo, const crvDatiStampaDDT& dati, crvDatabase* db);

    const crvPianoRigheDocumento& Piano() const { return m_piano; }

    // Wrap widths and font size of the rows, shared by the plan and the drawing.
    static constexpr int LARGHEZZA_CODICE = 70;
    // From x 105 to the unit column's line at 420, clear of it.
    static constexpr int LARGHEZZA_DESCRIZIONE = 312;
    static constexpr double PUNTI_RIGHE = 8;

    // The general sales conditions, naming the court of the configured city
    // (configuration key condizioni/foro).
    static wxString Condizioni(const wxString& foro);

protected:
    int Pianifica(wxDC& dc) override;
    void DisegnaPagina(wxDC& dc, int pagina) override;
    wxFont FontIniziale() const override;

private:
    void DisegnaIntestazione(wxDC& dc);
    void DisegnaCliente(wxDC& dc);
    void DisegnaData(wxDC& dc);
    void DisegnaTabellaRighe(wxDC& dc);
    void DisegnaRighe(wxDC& dc, int pagina);
    void DisegnaPiede(wxDC& dc, int pagina);
    void CaricaCliente();

    crvDatiStampaDDT m_dati;
    crvDatabase* m_db;
    wxArrayString m_datiCliente;
    bool m_clienteLetto = false;
    wxString m_condizioni;
    crvPianoRigheDocumento m_piano;
};
