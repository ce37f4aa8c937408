#pragma once
#include "common/crvTabellaQuery.h"

// The rows of a report screen read a block at a time (see crvTabellaQuery), with the
// first column, a stored date, shown in the typed form.
class crvTabellaResocontoABlocchi : public crvTabellaQuery {
public:
    wxString GetValue(int riga, int colonna) override;
    bool IsEmptyCell(int riga, int colonna) override;
};
