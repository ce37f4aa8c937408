#pragma once

class crvDatabase;

// Sets the stock quantity of every product to zero, after a confirmation.
class crvAzzeramentoMagazzino {
public:
    // True when the quantities were reset.
    static bool Esegui(crvDatabase* db);
};
