#include "db/crvIstruzioneGiaFatta.h"
#include "db/crvDatabase.h"
#include <vector>

namespace {

// A column as the file declares it.
struct Colonna {
    wxString nome, tipo, predefinito;
    bool senzaPredefinito = true; // none at all, which is not a default of ''
    long long nonNullo = 0, chiave = 0;
    bool operator==(const Colonna& c) const {
        return nome.IsSameAs(c.nome, false) && tipo.IsSameAs(c.tipo, false) &&
               predefinito == c.predefinito && senzaPredefinito == c.senzaPredefinito &&
               nonNullo == c.nonNullo && chiave == c.chiave;
    }
};

bool Colonne(crvDatabase& db, const wxString& tabella, std::vector<Colonna>& colonne) {
    colonne.clear();
    return db.Esegui("SELECT name,type,\"notnull\",dflt_value,pk FROM "
                     "pragma_table_info(?,'main') ORDER BY cid",
                     {tabella}, [&](const crvRigaDb& r) {
                         colonne.push_back(Colonna{r.TestoEsatto(0), r.TestoEsatto(1),
                                                   r.TestoEsatto(3), r.IsNull(3), r.Intero(2),
                                                   r.Intero(4)});
                         return true;
                     });
}

// The next word of `sql` from `i` (letters, digits, '_'), skipping blanks.
wxString Parola(const wxString& sql, size_t& i) {
    while (i < sql.length() && wxIsspace(sql[i]))
        ++i;
    const size_t inizio = i;
    while (i < sql.length() && (wxIsalnum(sql[i]) || sql[i] == '_'))
        ++i;
    return sql.Mid(inizio, i - inizio);
}

const Colonna* Trova(const std::vector<Colonna>& colonne, const wxString& nome) {
    for (const Colonna& c : colonne)
        if (c.nome.IsSameAs(nome, false))
            return &c;
    return nullptr;
}

} // namespace

bool crvIstruzioneGiaFatta(crvDatabase& db, const wxString& sql) {
    // One statement only: what a script of several would leave is not told by one table.
    wxString testo = sql;
    testo.Trim().Trim(false);
    while (testo.EndsWith(";"))
        testo.RemoveLast().Trim();
    if (testo.Contains(";"))
        return false;

    size_t i = 0;
    const wxString verbo = Parola(testo, i).Upper();
    if (Parola(testo, i).Upper() != "TABLE")
        return false;
    const wxString tabella = Parola(testo, i);
    wxString colonna;
    if (verbo == "ALTER") {
        if (Parola(testo, i).Upper() != "ADD")
            return false;
        colonna = Parola(testo, i);
        if (colonna.Upper() == "COLUMN")
            colonna = Parola(testo, i);
        if (colonna.empty())
            return false;
    } else if (verbo != "CREATE") {
        return false;
    }
    if (tabella.empty())
        return false;

    std::vector<Colonna> nelFile;
    if (!Colonne(db, tabella, nelFile) || nelFile.empty())
        return false;
    const Colonna* trovata = colonna.empty() ? nullptr : Trova(nelFile, colonna);
    if (!colonna.empty() && !trovata)
        return false;

    // What the statement makes, made where nothing else is: SQLite reads its declaration
    // as it read the one in the file.
    crvDatabase prova;
    if (!prova.Apri(":memory:"))
        return false;
    if (!colonna.empty()) {
        const wxString altra = colonna.IsSameAs("prima", false) ? "seconda" : "prima";
        if (!prova.EseguiScript("CREATE TABLE \"" + tabella + "\"(" + altra + ")"))
            return false;
    }
    std::vector<Colonna> attese;
    if (!prova.EseguiScript(testo) || !Colonne(prova, tabella, attese))
        return false;
    if (colonna.empty())
        return attese == nelFile;
    const Colonna* attesa = Trova(attese, colonna);
    return attesa && *attesa == *trovata;
}
