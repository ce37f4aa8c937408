#pragma once
#include "documents/crvRigaDocumento.h"

// One row of a receipt: the document row with the receipt's three discounts (only
// the first applies; the row's own `sconto` is not used). `totale` is never stored.
struct RigaScontrino : crvRigaDocumento {
    crvNumero sconto1;
    crvNumero sconto3;
    // Written by an editing action; a new receipt stores only such rows.
    bool compilata = false;
};

// The receipt editor's rows and the rows removed since it opened.
typedef crvInsiemeRighe<RigaScontrino> arrayRigheScontrini;
