/*
 * Shows a document's instalments in an editable grid and carries out the commands that add, change
 * or remove one. The grid's table reaches the records through two callbacks: TestoCella gives a
 * cell's text, and ScriviCella puts typed text into the record, with m_scritta noting whether the
 * value changed. CellaCambiata reads that note to decide whether the totals must be told. Adding
 * and removing end in Aggiorna, which keeps grid rows and record indices in step, so CreaColonne
 * has to run first.
 */
#include "documents/crvGrigliaPagamentiDocumento.h"
#include "controls/crvConversioni.h"
#include "controls/crvGrigliaModificabile.h"
#include "controls/crvDomandaSiNo.h"
#include "controls/crvNumeri.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "common/crvCampoCella.h"
#include <wx/msgdlg.h>

namespace {
// Both the grid's column order and the index into CAMPI: a column moved here must move there too.
enum { COL_DATA, COL_MODALITA, COL_IMPORTO, COL_SALDATO, COL_DATA_SALDO, COLONNE };

double AlCentesimo(double valore) {
    return ImportoAlCentesimo(valore);
}

// The field each column writes; a typed amount goes in to the cent, as the instalment
// holds, sums and stores what its cell shows.
typedef crvCampoCella<crvRigaPagamento> Campo;
const Campo CAMPI[COLONNE] = {&crvRigaPagamento::data, &crvRigaPagamento::modalita,
                              Campo(&crvRigaPagamento::importo, AlCentesimo),
                              Campo(&crvRigaPagamento::importo_saldato, AlCentesimo),
                              &crvRigaPagamento::data_saldo};
} // namespace

// The callbacks capture this, so the object must stay where it was built and outlive the table's
// use of them.
crvGrigliaPagamentiDocumento::crvGrigliaPagamentiDocumento(
    wxGrid* griglia, crvInsiemeRighe<crvRigaPagamento>& pagamenti)
    : m_griglia(griglia), m_pagamenti(pagamenti),
      m_modelloTabella(std::make_shared<const crvTabellaRigheDocumento::Modello>(
          crvTabellaRigheDocumento::Modello{
              [this](size_t riga, int colonna) { return TestoCella(riga, colonna); },
              [this](size_t riga, int colonna, const wxString& testo) {
                  // The note names the cell before the write and gets its outcome after it;
                  // CellaCambiata matches it by row and column.
                  m_scritta = {static_cast<long>(riga), colonna, testo, true};
                  m_scritta.cambiata = ScriviCella(riga, colonna, testo);
              }})) {}

void crvGrigliaPagamentiDocumento::CreaColonne() {
    m_tabella = new crvTabellaRigheDocumento(COLONNE, m_modelloTabella);
    // The table goes in before labels and column formats, which the grid stores through it. The
    // grid deletes it; m_tabella only borrows it.
    m_griglia->SetTable(m_tabella, true, wxGrid::wxGridSelectCells);
    m_griglia->SetColLabelValue(COL_DATA, "Data");
    m_griglia->SetColLabelValue(COL_MODALITA, "Modalita'");
    m_griglia->SetColLabelValue(COL_IMPORTO, "Importo");
    m_griglia->SetColLabelValue(COL_SALDATO, "Importo saldato");
    m_griglia->SetColLabelValue(COL_DATA_SALDO, "Data saldo");
    // Both amounts are numbers: typed as every decimal cell takes them ("60,39" is
    // 60.39), drawn with two decimals and a point.
    for (int c : {COL_IMPORTO, COL_SALDATO})
        crvDisegnoCellaNumerica::ImpostaColonna(m_griglia, c, 2);
}

void crvGrigliaPagamentiDocumento::Aggiorna() {
    // Holds back repainting until the new row count is in place.
    wxGridUpdateLocker blocco(m_griglia);
    m_tabella->Riempi(m_pagamenti.GetCount());
}

wxString crvGrigliaPagamentiDocumento::TestoCella(size_t riga, int colonna) const {
    // The grid may ask for a row the records no longer have; it gets an empty text.
    if (riga >= m_pagamenti.GetCount() || colonna < 0 || colonna >= COLONNE)
        return wxString();
    // An amount as the instalment shows it, to the cent; what it holds stays whole.
    if (const crvNumero* n = CAMPI[colonna].Numero(m_pagamenti[riga]))
        return crvNumeri::Formatta2f(n->Valore());
    return CAMPI[colonna].Testo(m_pagamenti[riga]);
}

bool crvGrigliaPagamentiDocumento::ScriviCella(size_t riga, int colonna, const wxString& testo) {
    if (riga >= m_pagamenti.GetCount() || colonna < 0 || colonna >= COLONNE)
        return false;
    return CAMPI[colonna].Scrivi(m_pagamenti[riga], testo);
}

void crvGrigliaPagamentiDocumento::Accoda(const crvRigaPagamento& p) {
    // The refill follows at once, because callers take the grid's last row as the new instalment.
    m_pagamenti.Add(p);
    Aggiorna();
}

void crvGrigliaPagamentiDocumento::NuovoPagamento(const wxString& data) {
    if (!modificabile)
        return;
    if (SegnaModifica)
        SegnaModifica();
    crvRigaPagamento p;
    p.data = data;
    // Amounts of 0 add nothing to the sums, so TotaliCambiati is not called here.
    p.importo = p.importo_saldato = 0.0;
    p.stato = RIGA_NUOVA;
    Accoda(p);
    crvGrigliaModificabile::VaiAllaRiga(*m_griglia, m_griglia->GetNumberRows() - 1, true);
}

void crvGrigliaPagamentiDocumento::PagamentoContanti(const wxString& data, double totale,
                                                     double saldato) {
    if (!modificabile)
        return;
    if (SegnaModifica)
        SegnaModifica();
    crvRigaPagamento p;
    p.data = p.data_saldo = data;
    p.modalita = "Contanti";
    // With totale 100 and saldato 39.61, both amounts become 60.39: the instalment is born fully
    // settled.
    p.importo = p.importo_saldato = ImportoAlCentesimo(totale - saldato);
    p.stato = RIGA_NUOVA;
    Accoda(p);
    if (TotaliCambiati)
        TotaliCambiati();
    crvGrigliaModificabile::VaiAllaRiga(*m_griglia, m_griglia->GetNumberRows() - 1, true);
}

void crvGrigliaPagamentiDocumento::EliminaPagamentoCorrente() {
    if (!modificabile)
        return;
    if (SegnaModifica)
        SegnaModifica();
    if (!crvDomandaSiNo::Si("Sicuro di voler eliminare il pagamento selezionato?",
                            "Conferma eliminazione"))
        return;
    // The cursor row is the record's index. If nothing is removed, neither the grid nor the totals
    // are touched.
    if (m_griglia->GetNumberRows() == 0 || !m_pagamenti.Elimina(m_griglia->GetGridCursorRow()))
        return;
    Aggiorna();
    if (TotaliCambiati)
        TotaliCambiati();
}

void crvGrigliaPagamentiDocumento::CellaCambiata(int riga, int colonna) {
    if (!m_pagamenti.IsIndice(riga))
        return;
    if (SegnaModifica)
        SegnaModifica();
    // The cell typed into has put its own field in, and marked the instalment changed
    // if it changed it; the others stay as held.
    const bool cambiata = m_scritta.Cambiata(riga, colonna);
    // The note serves one change only; cleared here, it cannot answer for a later one.
    m_scritta = crvCellaScritta();
    if (!cambiata)
        return;
    crvRigaPagamento& p = m_pagamenti[riga];
    // An emptied importo counts as 0; importo_saldato is left as typed.
    if (p.importo.Vuoto())
        p.importo = 0.0;
    // The record may now differ from the text typed (an empty amount turned to 0), so the cells
    // are drawn again from it.
    m_griglia->ForceRefresh();
    if (TotaliCambiati)
        TotaliCambiati();
}

bool crvGrigliaPagamentiDocumento::Tasto(int codice) {
    // Any other key or column is left to the grid's own handling.
    if (codice != WXK_TAB || m_griglia->GetGridCursorCol() != COL_DATA_SALDO)
        return false;
    // The date typed goes into its instalment before one is appended after it.
    if (m_griglia->IsCellEditControlEnabled())
        m_griglia->DisableCellEditControl();
    int riga = m_griglia->GetGridCursorRow();
    // With three rows, Tab on row 2 appends a fourth; on row 0 or 1 it just moves down.
    if (riga == m_griglia->GetNumberRows() - 1) {
        // In view mode Tab on the last row is consumed without adding anything.
        if (!modificabile)
            return true;
        if (SegnaModifica)
            SegnaModifica();
        crvRigaPagamento p;
        // The callback is optional; without it the new instalment has an empty date.
        p.data = DataDocumento ? DataDocumento() : wxString();
        p.importo = p.importo_saldato = 0.0;
        p.stato = RIGA_NUOVA;
        Accoda(p);
        crvGrigliaModificabile::VaiAllaRiga(*m_griglia, m_griglia->GetNumberRows() - 1, false);
    } else {
        crvGrigliaModificabile::VaiAllaRiga(*m_griglia, riga + 1, false);
    }
    return true;
}
