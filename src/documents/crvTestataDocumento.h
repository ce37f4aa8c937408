#pragma once
#include <wx/string.h>

// The header fields every document editor hands to its save, as the editor base
// fills them (crvPanelOperazioniDocumento::RiempiTestata): texts as typed or shown.
// A document's own header derives from it and adds its party, its date and its own
// fields; a document that stores no shipping cost or totals leaves them unread.
struct crvTestataDocumento {
    wxString numero;
    wxString anno;
    wxString testoAggiuntivo;
    wxString speseSpedizione;
    wxString imponibile;
    wxString totale;
    wxString modalitaPagamento;
    wxString riferimento;
};
