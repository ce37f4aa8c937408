#pragma once
#include <wx/string.h>

class crvDatabase;

// True when the file already holds what the upgrade statement `sql` does:
//  - "ALTER TABLE t ADD c ...": t has the column c declared as the statement declares it;
//  - "CREATE TABLE t(...)": t is there as the statement makes it (crvTabellaComeCreata);
//  - "DROP TABLE t" / "DROP INDEX i": the file has no such table or index;
//  - "DELETE FROM t ...": t is not there, or holds no row the statement would delete;
//  - "INSERT INTO t ...": t holds every row the statement would insert, with its values.
// Earlier versions ran a step's statements one by one, without a transaction, so a file
// may stand at a version with part of its next step done. False for any other
// statement, for a table or column declared otherwise, and when the file cannot be
// read: the statement then runs, and its failure stops the chain.
bool crvIstruzioneGiaFatta(crvDatabase& db, const wxString& sql);

// True when the file has the table that the "CREATE TABLE" statement `creazione` makes,
// as it makes it: the same columns, types, defaults, constraints and collations, read
// from the table's text as SQLite keeps it (letter case, blanks and quotes aside).
bool crvTabellaComeCreata(crvDatabase& db, const wxString& creazione);

// Whether the file has a table (or, with `indice`, an index) named `nome`, into
// `presente`; false when the file cannot be read.
bool crvOggettoNelFile(crvDatabase& db, const wxString& nome, bool indice, bool& presente);
