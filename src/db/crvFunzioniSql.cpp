#include "db/crvFunzioniSql.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "db/crvRigaDb.h"
#include <string>

namespace {
void Testo(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const char* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int n = t ? sqlite3_value_bytes(argv[0]) : 0;
    int i = 0;
    while (i < n && static_cast<unsigned char>(t[i]) < 0x80)
        ++i;
    if (i == n) { // plain ASCII (or nothing) reads as it is
        sqlite3_result_text(ctx, t ? t : "", n, SQLITE_TRANSIENT);
        return;
    }
    const std::string utf8 = crvDecodificaTesto(t, n).utf8_string();
    sqlite3_result_text(ctx, utf8.data(), int(utf8.length()), SQLITE_TRANSIENT);
}

void Centesimi(sqlite3_context* ctx, int, sqlite3_value** argv) {
    double valore = 0;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        valore = sqlite3_value_double(argv[0]);
        break;
    default: {
        const char* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        const int n = t ? sqlite3_value_bytes(argv[0]) : 0;
        valore = crvNumeri::LeggiReale(crvDecodificaTesto(t, n));
        break;
    }
    }
    sqlite3_result_double(ctx, ArrotondaDueDecimali(valore));
}
} // namespace

bool crvRegistraFunzioniSql(sqlite3* db) {
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    return sqlite3_create_function_v2(db, "crv_testo", 1, flags, nullptr, Testo, nullptr, nullptr,
                                      nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(db, "crv_centesimi", 1, flags, nullptr, Centesimi, nullptr,
                                      nullptr, nullptr) == SQLITE_OK;
}
