// The product list read whole, as its printouts read it: a reload with the opening
// filters, one keystroke in the description filter, and the list grouped by category,
// each counted and then every row read as the product list does it, against the same
// query stepped on a bare connection. (The screens, a block at a time, are measured
// against their floor in crvMisuraListeSchermo.cpp.)
#include "crvMisura.h"
#include "crvStrumentiMisura.h"
#include "db/crvDatabase.h"
#include "warehouse/crvAlberoCategorie.h"
#include "warehouse/crvElencoProdotti.h"
#include <sqlite3.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {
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
    if (!elenco->Carica(db, filtri) || elenco->Righe() == 0 || !elenco->Lettura().LeggiTutte())
        crvFallisciMisura("magazzino: no products listed in " + file);
}

// The grouped list joins the tree's order of each category, a temporary table the
// program writes on its connection at each reload: the bare side writes the same rows.
void GruppiNudi(const wxString& file, sqlite3* nudo) {
    static std::map<wxString, std::vector<std::pair<std::string, long long>>> letti;
    auto& gruppi = letti[file];
    if (gruppi.empty())
        crvConnessioneMisura(file).Esegui("SELECT id,gruppo FROM temp.crv_gruppi_categorie", {},
                                          [&gruppi](const crvRigaDb& r) {
                                              int n = 0;
                                              const char* id = r.ByteEsatti(0, n);
                                              gruppi.emplace_back(std::string(id, n), r.Intero(1));
                                              return true;
                                          });
    if (gruppi.empty())
        crvFallisciMisura("magazzino: the program wrote no category order");
    if (sqlite3_exec(nudo,
                     "CREATE TEMP TABLE IF NOT EXISTS crv_gruppi_categorie (id TEXT PRIMARY "
                     "KEY, gruppo INTEGER);DELETE FROM crv_gruppi_categorie",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        crvFallisciMisura(wxString("magazzino (nudo): ") + sqlite3_errmsg(nudo));
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(nudo, "INSERT INTO crv_gruppi_categorie VALUES (?, ?)", -1, &st, nullptr);
    for (const auto& g : gruppi) {
        sqlite3_bind_text(st, 1, g.first.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, g.second);
        if (sqlite3_step(st) != SQLITE_DONE)
            crvFallisciMisura(wxString("magazzino (nudo): ") + sqlite3_errmsg(nudo));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

// The same statement with its values, every column of every row read as text.
void SulNudo(const wxString& file, const crvFiltriMagazzino& filtri) {
    wxString sql;
    crvDatabase::Parametri parametri;
    crvElencoProdotti::ComponiQuery(filtri, sql, parametri);
    sqlite3* db = crvConnessioneNudaMisura(file);
    if (filtri.ordinaPerCategoria)
        GruppiNudi(file, db);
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
                         [](const wxString& f) { SulNudo(f, ListaIntera()); }});
crvRegistraMisura tasto({"magazzino_tasto",
                         "product list: reload after one keystroke in Descrizione",
                         [](const wxString& f) { ConIlProgramma(f, UnTasto()); },
                         [](const wxString& f) { SulNudo(f, UnTasto()); }});
crvRegistraMisura categorie(
    {"magazzino_categorie", "product list grouped by category (200 categories, tree order)",
     [](const wxString& f) { ConIlProgramma(CopiaConCategorie(f), PerCategoria()); },
     [](const wxString& f) { SulNudo(CopiaConCategorie(f), PerCategoria()); }});
} // namespace
