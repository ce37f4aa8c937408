#pragma once
#include <vector>

class crvDatabase;

// A database file as the program wrote it at version 4.0, the oldest one the chain
// upgrades: the twelve tables that existed before the first step added anything,
// with the columns they had then, and the version row. No other rows.
class crvFileVersione40 {
public:
    // The creation statements of the twelve tables.
    static const std::vector<const char*>& Tabelle();
    // Creates the version table at "4.0" and the twelve tables; false on failure.
    static bool Crea(crvDatabase& db);
};
