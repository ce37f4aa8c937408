#pragma once
#include <sqlite3.h>

// Functions of the program's own that its statements may call, registered on every
// connection it opens. They let a statement read a stored value as the program reads it
// everywhere else, and copy rows storing exactly what reading each row and writing it
// back would store:
//   crv_testo(x)    the text as the program reads it (UTF-8, Latin-1 for older bytes),
//                   as UTF-8; NULL gives ''.
//   crv_numero(x)   a stored number as the program reads one (crvRigaDb::Reale): a
//                   number as stored, a text as the number it shows with a comma or a
//                   point as its decimal mark (an older file's "12,50" is 12.5, where
//                   SQLite's own CAST and arithmetic take 12), always as a real; NULL
//                   stays NULL.
//   crv_centesimi(x) the amount crv_numero reads, taken to the cent as every amount
//                   shown is (ImportoAlCentesimo); NULL stays NULL. A sum of amounts sums
//                   these, so that it is the sum of the amounts its rows show.
//   crv_centesimi(x, negativo) the same, with a minus when `negativo` is true, whatever
//                   sign the stored amount has (a credit note's); no cents stay 0.
// The statements spell them through crvSqlImporto.
bool crvRegistraFunzioniSql(sqlite3* db);
