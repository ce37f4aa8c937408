#include "documents/crvTestDocumentoPdf.h"
#include "documents/sales/crvPrintoutOrdiniCliente.h"

namespace {
class crvPrintoutOrdiniClientePdfTest : public crvTestDocumentoPdf {};
} // namespace

// A thousand rows of the longest texts come out of the print path with every word in
// its place, each row on the page the plan gives it.
TEST_F(crvPrintoutOrdiniClientePdfTest, LongestDataPrintsCleanOnEveryPage) {
    ProvaDocumentoLungo<crvPrintoutOrdiniCliente>("ORDINE", "Ordine N.", "TOTALE");
}
