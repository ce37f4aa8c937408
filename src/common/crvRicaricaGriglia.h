#pragma once
#include <wx/grid.h>

// Tells the grid showing a virtual table that its rows were replaced by a reload:
// the old rows go, the new ones come, in one batch so the grid repaints once.
void crvNotificaRicarica(wxGridTableBase* tabella, int righePrima, int righeDopo);
