#pragma once

// The columns of a supply's rows grid, as its editor and the grid's controller name
// them.
struct crvColonneFornitura {
    enum {
        COL_CODICE_BARRE,
        COL_CODICE,
        COL_VUOTA,
        COL_DESCRIZIONE,
        COL_QUANTITA,
        COL_IVA,
        COL_PREZZO_BASE,
        COL_SCONTO,
        COL_PREZZO_UNITARIO,
        COL_TOTALE,
        COL_COSTO_MEDIO,
        COL_LISTINO,
        COL_LISTINO2,
        COL_LISTINO3,
        COL_MARGINE,
        COL_RICARICO,
        COLONNE_RIGHE
    };
};
