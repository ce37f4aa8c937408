#pragma once
#include <wx/string.h>

// The header values every document editor shows in the same fields, as its save
// reads them: texts as typed or shown, the date in its stored form (year-month-day).
// A field the document leaves out is empty. A document's own header derives from it.
struct crvTestataDocumento {
    wxString numero, anno, idParte, dataIso, testoAggiuntivo;
    wxString speseSpedizione, imponibile, totale, importoSaldato, modalitaPagamento;
};
