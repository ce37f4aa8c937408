#pragma once
#include "common/crvPrintoutBase.h"
#include "documents/crvPianoRigheDocumento.h"
#include "documents/sales/crvDatiStampaNotaVendita.h"

class crvDatabase;
class crvPanelOperazioniNoteVendita;

// The printed sales note: customer, date, the rows table with serial numbers and the
// additional text, totals, payment terms, signatures and the page box. No letterhead
// and no number. A note too long for one sheet continues on the next, the totals on
// the last page only.
class crvPrintoutNotaVendita : public crvPrintoutBase {
public:
    crvPrintoutNotaVendita(const wchar_t* titolo, const crvPanelOperazioniNoteVendita* editor,
                           crvDatabase* db);
    crvPrintoutNotaVendita(const wchar_t* titolo, const crvDatiStampaNotaVendita& dati,
                           crvDatabase* db);

    // What the editor shows now.
    static crvDatiStampaNotaVendita Dati(const crvPanelOperazioniNoteVendita& editor);

    static constexpr int LARGHEZZA_SERIALI = 90;
    static constexpr int LARGHEZZA_DESCRIZIONE = 200;
    static constexpr double PUNTI = 8;

protected:
    int Pianifica(wxDC& dc) override;
    void DisegnaPagina(wxDC& dc, int pagina) override;
    wxFont FontIniziale() const override;

private:
    void LeggiCliente();
    void DisegnaCliente(wxDC& dc);
    void DisegnaData(wxDC& dc);
    void DisegnaIntestazioneRighe(wxDC& dc);
    void DisegnaRighe(wxDC& dc, int pagina);
    void DisegnaTotali(wxDC& dc);
    void DisegnaPiede(wxDC& dc, int pagina);

    crvDatiStampaNotaVendita m_dati;
    crvDatabase* m_db;
    wxArrayString m_datiCliente;
    bool m_clienteLetto = false;
    crvPianoRigheDocumento m_piano;
};
