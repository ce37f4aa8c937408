#pragma once
#include "db/crvValore.h"
#include <wx/string.h>
#include <vector>

// A code or barcode typed to name a product, where '%' and '_' are patterns. The product
// whose code it is (ASCII letter case ignored) comes first: "VT_10" names VT_10, never
// VTX10 beside it. Only where no product has that code do the patterns match.
class crvCodiceCercato {
public:
    // The condition on the products' `colonna` ("codice" or "codice_barre"), for the
    // parameters of Parametri. The pattern matches the exact code too, so it alone picks
    // the rows through the column's index.
    static wxString Condizione(const wxString& colonna);
    static std::vector<crvValore> Parametri(const wxString& digitato);
};
