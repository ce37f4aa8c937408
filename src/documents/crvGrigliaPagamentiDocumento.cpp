#include "documents/crvGrigliaPagamentiDocumento.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include <wx/msgdlg.h>

namespace {
enum { COL_DATA, COL_MODALITA, COL_IMPORTO, COL_SALDATO, COL_DATA_SALDO, COLONNE };
}

crvGrigliaPagamentiDocumento::crvGrigliaPagamentiDocumento(
    wxGrid* griglia, crvInsiemeRighe<crvRigaPagamento>& pagamenti)
    : m_griglia(griglia), m_pagamenti(pagamenti) {}

void crvGrigliaPagamentiDocumento::CreaColonne() {
    m_griglia->CreateGrid(0, COLONNE, wxGrid::wxGridSelectCells);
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
    if (m_griglia->GetNumberRows() > 0)
        m_griglia->DeleteRows(0, m_griglia->GetNumberRows());
    if (m_pagamenti.IsEmpty())
        return;
    m_griglia->AppendRows(static_cast<int>(m_pagamenti.GetCount()));
    for (size_t i = 0; i < m_pagamenti.GetCount(); ++i) {
        const crvRigaPagamento& p = m_pagamenti[i];
        int r = static_cast<int>(i);
        m_griglia->SetCellValue(r, COL_DATA, p.data);
        m_griglia->SetCellValue(r, COL_MODALITA, p.modalita);
        m_griglia->SetCellValue(r, COL_IMPORTO,
                                crvNumeri::Formatta2f(crvNumeri::LeggiReale(p.importo)));
        m_griglia->SetCellValue(r, COL_SALDATO,
                                crvNumeri::Formatta2f(crvNumeri::LeggiReale(p.importo_saldato)));
        m_griglia->SetCellValue(r, COL_DATA_SALDO, p.data_saldo);
    }
}

void crvGrigliaPagamentiDocumento::VaiA(int riga, bool fuoco) {
    if (riga < 0 || riga >= m_griglia->GetNumberRows())
        return;
    m_griglia->SetGridCursor(riga, 0);
    if (fuoco)
        m_griglia->SetFocus();
    m_griglia->MakeCellVisible(riga, 0);
}

void crvGrigliaPagamentiDocumento::Accoda(const crvRigaPagamento& p) {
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
    p.importo = p.importo_saldato = "0";
    p.stato = RIGA_NUOVA;
    Accoda(p);
    VaiA(m_griglia->GetNumberRows() - 1, true);
}

void crvGrigliaPagamentiDocumento::PagamentoContanti(const wxString& data, const wxString& totale,
                                                     const wxString& saldato) {
    if (!modificabile)
        return;
    if (SegnaModifica)
        SegnaModifica();
    crvRigaPagamento p;
    p.data = p.data_saldo = data;
    p.modalita = "Contanti";
    p.importo = p.importo_saldato =
        crvNumeri::Formatta2f(crvNumeri::LeggiReale(totale) - crvNumeri::LeggiReale(saldato));
    p.stato = RIGA_NUOVA;
    Accoda(p);
    if (TotaliCambiati)
        TotaliCambiati();
    VaiA(m_griglia->GetNumberRows() - 1, true);
}

void crvGrigliaPagamentiDocumento::EliminaPagamentoCorrente() {
    if (!modificabile)
        return;
    if (SegnaModifica)
        SegnaModifica();
    if (wxMessageBox("Sicuro di voler eliminare il pagamento selezionato?", "Conferma eliminazione",
                     wxYES_NO) != wxYES)
        return;
    if (m_griglia->GetNumberRows() == 0 || !m_pagamenti.Elimina(m_griglia->GetGridCursorRow()))
        return;
    Aggiorna();
    if (TotaliCambiati)
        TotaliCambiati();
}

void crvGrigliaPagamentiDocumento::CellaCambiata(int riga) {
    if (!m_pagamenti.IsIndice(riga))
        return;
    if (SegnaModifica)
        SegnaModifica();
    if (m_griglia->GetCellValue(riga, COL_IMPORTO).empty())
        m_griglia->SetCellValue(riga, COL_IMPORTO, "0");
    // A typed amount goes in to the cent: the instalment holds, sums and stores what
    // its cell shows. One already in cents keeps the text as typed.
    for (int c : {COL_IMPORTO, COL_SALDATO}) {
        const wxString testo = m_griglia->GetCellValue(riga, c);
        if (testo.empty())
            continue;
        const double centesimi = ImportoAlCentesimo(testo);
        if (centesimi != crvNumeri::LeggiReale(testo))
            m_griglia->SetCellValue(riga, c, crvNumeri::FormattaG(centesimi));
    }
    crvRigaPagamento& p = m_pagamenti[riga];
    p.data = m_griglia->GetCellValue(riga, COL_DATA);
    p.modalita = m_griglia->GetCellValue(riga, COL_MODALITA);
    p.importo = m_griglia->GetCellValue(riga, COL_IMPORTO);
    p.importo_saldato = m_griglia->GetCellValue(riga, COL_SALDATO);
    p.data_saldo = m_griglia->GetCellValue(riga, COL_DATA_SALDO);
    p.stato = crvInsiemeRighe<crvRigaPagamento>::StatoDopoModifica(p.stato);
    if (TotaliCambiati)
        TotaliCambiati();
}

bool crvGrigliaPagamentiDocumento::Tasto(int codice) {
    if (codice != WXK_TAB || m_griglia->GetGridCursorCol() != COL_DATA_SALDO)
        return false;
    // The date typed goes into its instalment before one is appended after it.
    if (m_griglia->IsCellEditControlEnabled())
        m_griglia->DisableCellEditControl();
    int riga = m_griglia->GetGridCursorRow();
    if (riga == m_griglia->GetNumberRows() - 1) {
        if (!modificabile)
            return true;
        if (SegnaModifica)
            SegnaModifica();
        crvRigaPagamento p;
        p.data = DataDocumento ? DataDocumento() : wxString();
        p.importo = p.importo_saldato = "0";
        p.stato = RIGA_NUOVA;
        Accoda(p);
        VaiA(m_griglia->GetNumberRows() - 1, false);
    } else {
        VaiA(riga + 1, false);
    }
    return true;
}
