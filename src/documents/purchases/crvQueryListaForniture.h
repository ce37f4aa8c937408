#pragma once
#include "common/crvComposizioneQuery.h"
#include <wx/string.h>

// The search fields of the supply list, as typed.
struct crvFiltriForniture {
    wxString numero, anno, fornitore;
    wxString dataInizioIso, dataFineIso; // empty: no bound
    wxString codiceProdotto, descrizioneProdotto;
    bool saldato = true, daSaldare = true;
    bool scaricato = true, daScaricare = true;
};

// The statement of the supply list. Its first seven columns are the grid's (supplier,
// number, year, date as shown, taxable amount, total, settled amount), then the
// supply's id. Every filter text goes in as a parameter and matches anywhere in its
// column ('%' and '_' keep their wildcard meaning); newest first, then by supplier.
class crvQueryListaForniture {
public:
    enum Colonna { FORNITORE, NUMERO, ANNO, DATA, IMPONIBILE, TOTALE, SALDATO, ID };
    static wxString Select();
    static wxString Ordine() { return " ORDER BY forniture.data DESC,ragione_sociale"; }
    static void Componi(const crvFiltriForniture& filtri, crvComposizioneQuery& query);
};
