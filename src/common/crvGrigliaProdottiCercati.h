#pragma once

class crvTabellaQuery;
class wxGrid;

// The product search of the receipt and of the label screen: eight columns, "Codice
// barre", "Codice", "Descrizione", "Unita' misura", "Quantita'", "Prezzo d'acquisto",
// "Costo medio", "Prezzo listino", filled by a query of those columns of `magazzino`.
// The stock is drawn as the product list draws it, the costs and the list price as
// every amount cell draws one (an older file's "12,50" is 12.50).
class crvGrigliaProdottiCercati {
public:
    enum { COL_QUANTITA = 4, COL_ACQUISTO, COL_MEDIO, COL_LISTINO };
    // A new table with those columns, set on the grid, which owns it.
    static crvTabellaQuery* Imposta(wxGrid* griglia);
};
