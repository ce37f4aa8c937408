#pragma once
#include <wx/string.h>

class crvDatabase;

// True when the file already holds what the upgrade statement `sql` makes: an
// "ALTER TABLE t ADD c ..." whose table has the column c declared as the statement
// declares it, or a "CREATE TABLE t(...)" whose table is there with the columns the
// statement gives it. Earlier versions ran a step's statements one by one, without a
// transaction, so a file may stand at a version with part of its next step done.
// False for any other statement, for a table or column declared otherwise, and when
// the file cannot be read: the statement then runs, and its failure stops the chain.
bool crvIstruzioneGiaFatta(crvDatabase& db, const wxString& sql);
