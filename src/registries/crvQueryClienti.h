#pragma once
#include "common/crvComposizioneQuery.h"

// The customer list's statement for the texts of its search fields.
class crvQueryClienti {
public:
    enum { CODICE, RAGIONE_SOCIALE, CITTA, PI, CF, CATEGORIA, FILTRI };
    // Columns of the result past the six the grid shows.
    enum { COLONNA_TESTO2 = 7, COLONNA_TESTO3 = 8 };

    static const char* const SELECT;
    static const char* const ORDINE;

    // filtri in screen order: Codice, Rag. sociale, Citta', P.IVA, C.F., Categoria.
    static crvComposizioneQuery Componi(const wxString (&filtri)[FILTRI]);
};
