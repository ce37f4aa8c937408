#pragma once
#include <sqlite3.h>

// Functions of the program's own that its statements may call, registered on every
// connection it opens. They let a statement that copies rows store exactly what
// reading each row and writing it back would store:
//   crv_testo(x)    the text as the program reads it (UTF-8, Latin-1 for older bytes),
//                   as UTF-8; NULL gives ''.
//   crv_centesimi(x) the amount taken to the cent as every amount shown is
//                   (ArrotondaDueDecimali); a text by its leading number, a comma as the
//                   point, as a cell's text reads; NULL stays NULL. A sum of amounts sums
//                   these, so that it is the sum of the amounts its rows show.
bool crvRegistraFunzioniSql(sqlite3* db);
