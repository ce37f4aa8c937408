#pragma once
#include "db/crvDatabase.h"
#include <wx/string.h>
#include <memory>

namespace crvTest {
// A new database file at `percorso` (which must not exist), built at the newest
// schema by the program's own opening code, returned open. Any box shown on the way
// fails the test; on failure the result is null.
std::unique_ptr<crvDatabase> CreaDatabase(const wxString& percorso);

// Opens an existing file the way the program does (upgrade and table pass included).
std::unique_ptr<crvDatabase> ApriDatabase(const wxString& percorso);

// The version a file holds, read without changing it (a failed read fails the test).
wxString VersioneDelFile(const wxString& percorso);
} // namespace crvTest
