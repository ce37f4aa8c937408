// The customer list: its first fill on opening and the reload after one keystroke in
// "Rag. sociale", as the panel runs them (its statement, one query into the grid's
// table), against the same statement on a bare connection reading every column.
// The connection is the program's one, already open when the list opens.
#include "crvMisura.h"
#include "common/crvTabellaQuery.h"
#include "db/crvDatabase.h"
#include "registries/crvQueryClienti.h"
#include <sqlite3.h>
#include <map>
#include <memory>

namespace {
const wxString NESSUN_FILTRO[6];
const wxString UN_TASTO[6] = {"", "1", "", "", "", ""};

void Programma(const wxString& file, const wxString (&filtri)[6]) {
    crvTabellaQuery tabella;
    for (const char* c : {"Cod.", "Rag. sociale", "Indirizzo", "Citta'", "C.A.P.", "Prov."})
        tabella.AggiungiColonna(c);
    crvComposizioneQuery q = crvQueryClienti::Componi(filtri);
    if (!tabella.Carica(crvConnessioneMisura(file), q.Testo(), q.Parametri()) ||
        tabella.Righe() == 0)
        crvFallisciMisura("lista clienti: no customers in " + file);
}

void Nudo(const wxString& file, const char* sql, const char* valore) {
    sqlite3* db = crvConnessioneNudaMisura(file);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        crvFallisciMisura(wxString("lista clienti (nudo): ") + sqlite3_errmsg(db));
    if (valore)
        sqlite3_bind_text(st, 1, valore, -1, SQLITE_STATIC);
    long righe = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            (void)sqlite3_column_text(st, c);
        ++righe;
    }
    sqlite3_finalize(st);
    if (righe == 0)
        crvFallisciMisura("lista clienti (nudo): no customers in " + file);
}

const char* const TUTTI =
    "SELECT id,ragione_sociale,indirizzo,citta,cap,prov,campo_aggiuntivo_testo4,"
    "campo_aggiuntivo_testo2,campo_aggiuntivo_testo3,campo_aggiuntivo_testo1,"
    "campo_aggiuntivo_data1,email FROM clienti ORDER BY ragione_sociale,id";
const char* const FILTRATI =
    "SELECT id,ragione_sociale,indirizzo,citta,cap,prov,campo_aggiuntivo_testo4,"
    "campo_aggiuntivo_testo2,campo_aggiuntivo_testo3,campo_aggiuntivo_testo1,"
    "campo_aggiuntivo_data1,email FROM clienti WHERE (clienti.ragione_sociale LIKE '%' || ? "
    "|| '%' ESCAPE '\\') ORDER BY ragione_sociale,id";

crvRegistraMisura apertura({"lista_clienti",
                            "customer list opened: every customer into the grid's table",
                            [](const wxString& f) { Programma(f, NESSUN_FILTRO); },
                            [](const wxString& f) { Nudo(f, TUTTI, nullptr); }});

crvRegistraMisura tasto({"lista_clienti_tasto", "customer list after typing \"1\" in Rag. sociale",
                         [](const wxString& f) { Programma(f, UN_TASTO); },
                         [](const wxString& f) { Nudo(f, FILTRATI, "1"); }});
} // namespace
