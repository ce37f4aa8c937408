#include "documents/crvTestDocumentoPdf.h"
#include "documents/purchases/crvPrintoutOrdiniFornitori.h"

namespace {
class crvPrintoutOrdiniFornitoriPdfTest : public crvTestDocumentoPdf {};
} // namespace

// A thousand rows of the longest texts come out of the print path with every word in
// its place, each row on the page the plan gives it.
TEST_F(crvPrintoutOrdiniFornitoriPdfTest, LongestDataPrintsCleanOnEveryPage) {
    ProvaDocumentoLungo<crvPrintoutOrdiniFornitori>("ORDINE", "Ordine N.", "TOTALE");
}
