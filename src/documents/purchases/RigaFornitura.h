#pragma once
#include "documents/crvRigaDocumento.h"

// One supply row: the common document row with the purchase price before its one
// discount, the third list price, markup and margin. Unlike a sale row, the list
// prices, the average cost and the total are the row's own stored values.
struct RigaFornitura : crvRigaDocumento {
    crvNumero prezzo_base;
    crvNumero prezzo_listino3;
    crvNumero ricarico;
    crvNumero margine;
};

// The supply editor's rows and the rows removed since it opened.
typedef crvInsiemeRighe<RigaFornitura> arrayRigheForniture;
