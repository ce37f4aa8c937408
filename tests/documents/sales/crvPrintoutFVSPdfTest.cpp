#include "documents/crvTestDocumentoPdf.h"
#include "documents/sales/crvPrintoutFVS.h"

namespace {
class crvPrintoutFVSPdfTest : public crvTestDocumentoPdf {};
} // namespace

// A thousand rows of the longest texts come out of the print path with every word in
// its place, each row on the page the plan gives it.
TEST_F(crvPrintoutFVSPdfTest, LongestDataPrintsCleanOnEveryPage) {
    ProvaDocumentoLungo<crvPrintoutFVS>("", "", "TOTALE");
}
