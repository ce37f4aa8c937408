#pragma once
#include "documents/crvRigaDocumento.h"
#include <wx/string.h>
#include <vector>

// What the printout of a customer or supplier document shows of its editor: the
// texts as they stand there, the amounts as its totals hold them (the page draws
// them), and the shown rows. A document whose printout shows more
// derives from this and adds its own fields. The rows hold what every printout
// prints of a row; a row type's own fields are not printed.
struct crvDatiStampaDocumentoCliente {
    wxString numero, anno;
    wxString idCliente; // "-1" while no party is chosen
    wxString data;      // as typed
    std::vector<crvRigaDocumento> righe;
    // Each to the cent, as the editor shows them; imponibile is the rows' sum, totale
    // adds shipping and VAT.
    double imponibile = 0, speseSpedizione = 0, iva = 0, totale = 0;
    wxString testoAggiuntivo, modalitaPagamento, riferimento;
    // The packages box (documents that print it).
    wxString colli;
};
