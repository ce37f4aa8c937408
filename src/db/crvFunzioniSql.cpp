/*
 * Callbacks that SQLite runs while evaluating a statement, so that SQL gets text, numbers and
 * amounts as the program's own readers give them. Each takes its input from the arguments and
 * leaves its answer in the context, with no state kept between calls. A connection knows them only
 * once crvRegistraFunzioniSql has run on it.
 */
#include "db/crvFunzioniSql.h"
#include "controls/crvConversioni.h"
#include "db/crvRigaDb.h"
#include <cmath>
#include <string>

namespace {
void Testo(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const char* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    // Asked after sqlite3_value_text, whose conversion to UTF-8 settles the byte count.
    const int n = t ? sqlite3_value_bytes(argv[0]) : 0;
    int i = 0;
    // Without the cast, a signed char above 0x7F would be negative and pass as ASCII.
    while (i < n && static_cast<unsigned char>(t[i]) < 0x80)
        ++i;
    if (i == n) { // plain ASCII (or nothing) reads as it is
        sqlite3_result_text(ctx, t ? t : "", n, SQLITE_TRANSIENT);
        return;
    }
    const std::string utf8 = crvDecodificaTesto(t, n).utf8_string();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since `utf8` is gone on return.
    sqlite3_result_text(ctx, utf8.data(), int(utf8.length()), SQLITE_TRANSIENT);
}

// Always a real: arithmetic on it never divides whole numbers.
void NumeroLetto(sqlite3_context* ctx, int, sqlite3_value** argv) {
    double valore = 0;
    if (crvLeggiNumero(argv[0], valore))
        sqlite3_result_double(ctx, valore);
    else
        sqlite3_result_null(ctx);
}

void Centesimi(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    double valore = 0;
    if (!crvLeggiNumero(argv[0], valore)) {
        sqlite3_result_null(ctx);
        return;
    }
    // An amount already at the cent, as most stored ones are, costs no more than a
    // multiplication here (ImportoAlCentesimo).
    double centesimi = ImportoAlCentesimo(valore);
    // Both 5 and -5 become -5; zero is left out so that it never turns into -0.0. A NULL flag
    // reads as 0 and keeps the sign.
    if (argc > 1 && sqlite3_value_int(argv[1]) != 0 && centesimi != 0)
        centesimi = -std::fabs(centesimi);
    sqlite3_result_double(ctx, centesimi);
}
} // namespace

bool crvRegistraFunzioniSql(sqlite3* db) {
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // SQLite tells functions apart by argument count too, hence two entries for crv_centesimi. The
    // first failure stops the chain, leaving the earlier ones registered.
    return sqlite3_create_function_v2(db, "crv_testo", 1, flags, nullptr, Testo, nullptr, nullptr,
                                      nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(db, "crv_numero", 1, flags, nullptr, NumeroLetto, nullptr,
                                      nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(db, "crv_centesimi", 1, flags, nullptr, Centesimi, nullptr,
                                      nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(db, "crv_centesimi", 2, flags, nullptr, Centesimi, nullptr,
                                      nullptr, nullptr) == SQLITE_OK;
}
