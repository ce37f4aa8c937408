#pragma once
#include "common/crvCampoCella.h"
#include "documents/crvInsiemeRighe.h"
#include "documents/crvRigaPagamento.h"
#include "documents/crvTabellaRigheDocumento.h"
#include <wx/grid.h>
#include <functional>
#include <memory>

// The payments grid of a document editor: one row per instalment ("Data",
// "Modalita'", "Importo", "Importo saldato", "Data saldo"), the refill, the edit of
// a cell, the Tab key at the end of the last row, and the new, cash and remove
// commands. The grid draws the instalments as they hold them, the amounts with two
// decimals and a point; a cell typed into writes its own field only, so that an
// instalment whose mode or date is typed keeps its amounts with every digit.
class crvGrigliaPagamentiDocumento {
public:
    crvGrigliaPagamentiDocumento(wxGrid* griglia, crvInsiemeRighe<crvRigaPagamento>& pagamenti);

    std::function<void()> SegnaModifica;
    std::function<void()> TotaliCambiati;
    bool modificabile = true;

    void CreaColonne();
    void Aggiorna();
    // A cell of the instalment was written: a value typed again as it stood changes
    // nothing.
    void CellaCambiata(int riga, int colonna);
    // Key-down on the grid; true when consumed.
    bool Tasto(int codice);
    // A new instalment dated `data`, amounts 0; cursor on it.
    void NuovoPagamento(const wxString& data);
    // A cash instalment for what is left: totale − saldato, dated and settled `data`.
    void PagamentoContanti(const wxString& data, double totale, double saldato);
    void EliminaPagamentoCorrente();

    // The date a new instalment takes (the document's date field at that moment).
    std::function<wxString()> DataDocumento;

private:
    wxString TestoCella(size_t riga, int colonna) const;
    // False when the instalment holds the same value as before.
    bool ScriviCella(size_t riga, int colonna, const wxString& testo);
    void Accoda(const crvRigaPagamento& p);

    wxGrid* m_griglia;
    crvInsiemeRighe<crvRigaPagamento>& m_pagamenti;
    // The grid's table (the grid owns it) and how it reaches the instalments.
    crvTabellaRigheDocumento* m_tabella = nullptr;
    std::shared_ptr<const crvTabellaRigheDocumento::Modello> m_modelloTabella;
    crvCellaScritta m_scritta;
};
