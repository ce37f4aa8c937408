#pragma once
#include <sqlite3.h>

// Functions of the program's own that its statements may call, registered on every
// connection it opens. They let a statement that copies rows store exactly what
// reading each row and writing it back would store:
//   crv_testo(x)    the text as the program reads it (UTF-8, Latin-1 for older bytes),
//                   as UTF-8; NULL gives ''.
//   crv_cifre15(x)  the number written with fifteen significant digits and read back,
//                   as a computed amount is stored.
bool crvRegistraFunzioniSql(sqlite3* db);
