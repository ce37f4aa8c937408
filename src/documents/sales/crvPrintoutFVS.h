#pragma once
#include "documents/crvPrintoutDocumentoCliente.h"

// The printed FVS invoice: no heading above the customer box; the customer, the date,
// the rows table (18 one-line rows a page), the totals on the last page, payment
// terms, reference and page box. Every text is in the printing context's own default
// typeface. It prints what the editor holds and reads the customer once per job.
class crvPrintoutFVS : public crvPrintoutDocumentoCliente {
public:
    crvPrintoutFVS(const wxString& titolo, const crvDatiStampaDocumentoCliente& dati,
                   crvDatabase* db);

    static crvStileStampaDocumentoCliente Stile();

protected:
    wxFont FontIniziale() const override;
};
