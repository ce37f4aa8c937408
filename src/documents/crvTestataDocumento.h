#pragma once
#include "db/crvValore.h"
#include <wx/string.h>

// The header fields every document editor hands to its save, as the editor base
// fills them (crvPanelOperazioniDocumento::RiempiTestata): the texts as typed, the
// amounts as numbers, those the file held to their last digit, so that no amount is
// read back out of a text it was drawn as.
// A document's own header derives from it and adds its party, its date and its own
// fields; a document that stores no shipping cost or totals leaves them unread.
struct crvTestataDocumento {
    wxString numero;
    wxString anno;
    wxString testoAggiuntivo;
    // As bound: what an older file held where it held no shipping (NULL, '') while
    // nobody typed one.
    crvValore speseSpedizione = 0.0;
    double imponibile = 0;
    double totale = 0;
    wxString modalitaPagamento;
    wxString riferimento;
};
