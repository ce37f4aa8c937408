#pragma once
#include <wx/string.h>

// Fulfilment status of a customer order, stored as its text in
// ordini_cliente.stato_evasione and set by hand only.
enum StatoOrdine {
    ORDINE_DA_EVADERE,
    ORDINE_EVASO,
    ORDINE_PARZIALMENTE_EVASO,
    ORDINE_ANNULLATO,
    STATI_ORDINE
};

// "Da evadere", "Evaso", "Parzialmente evaso", "Annullato".
inline wxString TestoStatoOrdine(StatoOrdine stato) {
    static const char* testi[] = {"Da evadere", "Evaso", "Parzialmente evaso", "Annullato"};
    return stato >= 0 && stato < STATI_ORDINE ? wxString(testi[stato]) : wxString();
}
