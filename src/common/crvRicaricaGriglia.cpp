/*
 * Brings a grid's row count in line with its table after a reload; a table not attached to a grid
 * is skipped.
 */
#include "common/crvRicaricaGriglia.h"

void crvNotificaRicarica(wxGridTableBase* tabella, int righePrima, int righeDopo) {
    wxGrid* griglia = tabella->GetView();
    if (!griglia)
        return;
    griglia->BeginBatch();
    if (righePrima > 0) {
        // righePrima must be the count the grid still holds, as all those rows are removed from
        // position 0.
        wxGridTableMessage tolte(tabella, wxGRIDTABLE_NOTIFY_ROWS_DELETED, 0, righePrima);
        griglia->ProcessTableMessage(tolte);
    }
    if (righeDopo > 0) {
        wxGridTableMessage aggiunte(tabella, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, righeDopo);
        griglia->ProcessTableMessage(aggiunte);
    }
    griglia->EndBatch();
}
