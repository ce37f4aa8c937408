#pragma once
#include <vector>

class crvDatabase;

// The oldest file format the upgrade chain takes, version 4.0: the twelve tables
// that existed before the first step added anything, with the columns they had
// then. Used to make such files for the tests and the benchmarks.
class crvSchemaVersione40 {
public:
    // The creation statements of the twelve tables.
    static const std::vector<const char*>& Tabelle();
    // Creates the version table at "4.0" and the twelve tables; false on failure.
    static bool Crea(crvDatabase& db);
};
