/*
 * Builds a product table without rows, gives it to the grid and sets how its numeric columns are
 * drawn. The labels stand in the order the COL_ numbers count from 0, so the fifth, "Quantita'",
 * is COL_QUANTITA, 4.
 */
#include "common/crvGrigliaProdottiCercati.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvDisegnoCellaNumerica.h"

crvTabellaQuery* crvGrigliaProdottiCercati::Imposta(wxGrid* griglia) {
    crvTabellaQuery* tabella = new crvTabellaQuery;
    for (const char* e : {"Codice barre", "Codice", "Descrizione", "Unita' misura", "Quantita'",
                          "Prezzo d'acquisto", "Costo medio", "Prezzo listino"})
        tabella->AggiungiColonna(e);
    griglia->SetTable(tabella, true, wxGrid::wxGridSelectCells);
    crvDisegnoCellaNumerica::ImpostaColonna(griglia, COL_QUANTITA,
                                            crvDisegnoCellaNumerica::QUANTITA);
    for (int c : {COL_ACQUISTO, COL_MEDIO, COL_LISTINO})
        crvDisegnoCellaNumerica::ImpostaColonna(griglia, c, 2);
    return tabella;
}
