// The product list: a reload of the whole list, one keystroke in the description
// filter, and the list grouped by category, each as the product list does it (one
// query into the rows the grid's virtual table shows, nothing copied cell by cell)
// against the same query stepped on a bare connection.
#include "crvMisura.h"
#include "db/crvDatabase.h"
#include "warehouse/crvAlberoCategorie.h"
#include "warehouse/crvElencoProdotti.h"
#include <sqlite3.h>
#include <map>
#include <memory>

namespace {
// The generated file has no categories: grouping is measured on a copy of it with a
// tree of 20 top-level categories and 180 below them, the products spread over them.
wxString ConCategorie(const wxString& file) {
    static std::map<wxString, wxString> copie;
    auto it = copie.find(file);
    if (it != copie.end())
        return it->second;
    wxString copia = file + "-categorie.crv";
    sqlite3 *da = nullptr, *a = nullptr;
    if (sqlite3_open_v2(file.utf8_str().data(), &da, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_open_v2(copia.utf8_str().data(), &a, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        crvFallisciMisura("magazzino: cannot copy " + file);
    sqlite3_backup* b = sqlite3_backup_init(a, "main", da, "main");
    if (!b || sqlite3_backup_step(b, -1) != SQLITE_DONE)
        crvFallisciMisura("magazzino: cannot copy " + file);
    sqlite3_backup_finish(b);
    sqlite3_close(da);
    const char* script =
        "BEGIN;DELETE FROM categorie;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<200) "
        "INSERT INTO categorie SELECT i, CASE WHEN i<=20 THEN -1 ELSE 1+(i%20) END,"
        "'Categoria '||i,'','' FROM n;"
        "UPDATE magazzino SET id_categoria = CASE WHEN id%10=0 THEN -1 ELSE 1+(id%200) END;"
        "COMMIT;";
    if (sqlite3_exec(a, script, nullptr, nullptr, nullptr) != SQLITE_OK)
        crvFallisciMisura(wxString("magazzino: ") + sqlite3_errmsg(a));
    sqlite3_close(a);
    return copie[file] = copia;
}

void ConIlProgramma(const wxString& file, const crvFiltriMagazzino& filtri) {
    crvDatabase& db = crvConnessioneMisura(file);
    // The panel reads the tree once, when it is built; a reload does not.
    static std::map<wxString, std::unique_ptr<crvElencoProdotti>> elenchi;
    std::unique_ptr<crvElencoProdotti>& elenco = elenchi[file];
    if (!elenco) {
        std::vector<crvNodoCategoria> nodi;
        if (!crvAlberoCategorie::Leggi(db, nodi))
            crvFallisciMisura("magazzino: " + db.UltimoErrore());
        elenco.reset(new crvElencoProdotti);
        elenco->ImpostaCategorie(nodi);
    }
    if (!elenco->Carica(db, filtri) || elenco->Righe() == 0)
        crvFallisciMisura("magazzino: no products listed in " + file);
}

// The same statement with its values, every column of every row read as text.
void Nudo(const wxString& file, const crvFiltriMagazzino& filtri) {
    wxString sql;
    crvDatabase::Parametri parametri;
    crvElencoProdotti::ComponiQuery(filtri, sql, parametri);
    sqlite3* db = crvConnessioneNudaMisura(file);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.utf8_str().data(), -1, &st, nullptr) != SQLITE_OK)
        crvFallisciMisura(wxString("magazzino (nudo): ") + sqlite3_errmsg(db));
    for (size_t i = 0; i < parametri.size(); ++i)
        sqlite3_bind_text(st, static_cast<int>(i) + 1, parametri[i].GetTestoUtf8().c_str(), -1,
                          SQLITE_TRANSIENT);
    int colonne = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < colonne; ++c)
            (void)sqlite3_column_text(st, c);
    sqlite3_finalize(st);
}

crvFiltriMagazzino ListaIntera() {
    return crvFiltriMagazzino();
}

crvFiltriMagazzino UnTasto() {
    crvFiltriMagazzino f;
    f.descrizione = "v";
    return f;
}

crvFiltriMagazzino PerCategoria() {
    crvFiltriMagazzino f;
    f.ordinaPerCategoria = true;
    return f;
}

crvRegistraMisura lista({"magazzino_lista", "product list: full reload with the opening filters",
                         [](const wxString& f) { ConIlProgramma(f, ListaIntera()); },
                         [](const wxString& f) { Nudo(f, ListaIntera()); }});
crvRegistraMisura tasto({"magazzino_tasto",
                         "product list: reload after one keystroke in Descrizione",
                         [](const wxString& f) { ConIlProgramma(f, UnTasto()); },
                         [](const wxString& f) { Nudo(f, UnTasto()); }});
crvRegistraMisura categorie(
    {"magazzino_categorie", "product list grouped by category (200 categories, tree order)",
     [](const wxString& f) { ConIlProgramma(ConCategorie(f), PerCategoria()); },
     [](const wxString& f) { Nudo(ConCategorie(f), PerCategoria()); }});
} // namespace
