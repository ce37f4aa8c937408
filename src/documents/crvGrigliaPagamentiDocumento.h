#pragma once
#include "documents/crvInsiemeRighe.h"
#include "documents/crvRigaPagamento.h"
#include <wx/grid.h>
#include <functional>

// The payments grid of a document editor: one row per instalment ("Data",
// "Modalita'", "Importo", "Importo saldato", "Data saldo"), the refill, the edit of
// a cell, the Tab key at the end of the last row, and the new, cash and remove
// commands. The amounts are number cells, drawn with two decimals and a point; an
// edited cell keeps its text until the next refill, and the save reads only the
// number out of it.
class crvGrigliaPagamentiDocumento {
public:
    crvGrigliaPagamentiDocumento(wxGrid* griglia, crvInsiemeRighe<crvRigaPagamento>& pagamenti);

    std::function<void()> SegnaModifica;
    std::function<void()> TotaliCambiati;
    bool modificabile = true;

    void CreaColonne();
    void Aggiorna();
    void CellaCambiata(int riga);
    // Key-down on the grid; true when consumed.
    bool Tasto(int codice);
    // A new instalment dated `data`, amounts 0; cursor on it.
    void NuovoPagamento(const wxString& data);
    // A cash instalment for what is left: totale − saldato, dated and settled `data`.
    void PagamentoContanti(const wxString& data, const wxString& totale, const wxString& saldato);
    void EliminaPagamentoCorrente();

    // The date a new instalment takes (the document's date field at that moment).
    std::function<wxString()> DataDocumento;

private:
    void Accoda(const crvRigaPagamento& p);
    void VaiA(int riga, bool fuoco);

    wxGrid* m_griglia;
    crvInsiemeRighe<crvRigaPagamento>& m_pagamenti;
};
