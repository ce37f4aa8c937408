/*
 * Opens databases for tests through crvAperturaDb, which both public functions reach by way of
 * Apri. VersioneDelFile goes around it and uses crvDatabase directly, because the opening code may
 * upgrade the file whose version is being asked.
 */
#include "support/crvTestDatabase.h"
#include "db/crvAperturaDb.h"
#include "db/crvSchema.h"
#include <gtest/gtest.h>
#include <wx/filename.h>

namespace crvTest {
namespace {
std::unique_ptr<crvDatabase> Apri(const wxString& percorso, bool crea) {
    auto db = std::make_unique<crvDatabase>();
    crvAperturaDb apertura(*db);
    wxString versione;
    if (!apertura.Apri(percorso, crea, versione)) {
        ADD_FAILURE() << "cannot open " << percorso.utf8_str().data();
        return nullptr;
    }
    return db;
}
} // namespace

std::unique_ptr<crvDatabase> CreaDatabase(const wxString& percorso) {
    // Checked first, so that a leftover file is reported and not opened as if it were new.
    if (wxFileName::Exists(percorso)) {
        ADD_FAILURE() << percorso.utf8_str().data() << " already exists";
        return nullptr;
    }
    return Apri(percorso, true);
}

std::unique_ptr<crvDatabase> ApriDatabase(const wxString& percorso) {
    return Apri(percorso, false);
}
} // namespace crvTest

wxString crvTest::VersioneDelFile(const wxString& percorso) {
    crvDatabase db;
    wxString v;
    // EXPECT lets the function go on after a failure, so the caller then gets whatever v holds, at
    // first an empty string.
    EXPECT_TRUE(db.Apri(percorso, SQLITE_OPEN_READONLY)) << percorso;
    EXPECT_TRUE(db.LeggiTesto(crvSchema::LETTURA_VERSIONE, {}, v)) << db.UltimoErrore();
    return v;
}
