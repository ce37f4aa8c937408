#include "documents/crvTestDocumentoPdf.h"
#include "documents/purchases/crvPrintoutUscita.h"

namespace {
class crvPrintoutUscitaPdfTest : public crvTestDocumentoPdf {};
} // namespace

// A thousand rows of the longest texts come out of the print path with every word in
// its place, each row on the page the plan gives it.
TEST_F(crvPrintoutUscitaPdfTest, LongestDataPrintsCleanOnEveryPage) {
    ProvaDocumentoLungo<crvPrintoutUscita>("USCITA", "Uscita N.", "TOTALE");
}
