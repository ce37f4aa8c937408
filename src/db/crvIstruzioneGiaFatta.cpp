#include "db/crvIstruzioneGiaFatta.h"
#include "db/crvDatabase.h"
#include <wx/wxcrt.h>
#include <vector>

namespace {

using Parti = std::vector<wxString>;

bool Parola(wxUniChar c) {
    return wxIsalnum(c) || c == '_' || c == '$';
}

// The text of a statement in the pieces SQLite reads it by, so that two texts that
// SQLite reads alike compare equal: blanks and comments dropped, words and names in
// capitals and without their quotes, literals as written.
// `dove`, when given, gets where each piece starts in `testo`, and one more place: where
// the last one ends.
Parti Scomponi(const wxString& testo, std::vector<size_t>* dove = nullptr) {
    Parti parti;
    std::vector<size_t> inizi, fini;
    const size_t n = testo.length();
    size_t i = 0;
    while (i < n) {
        const wxUniChar c = testo[i];
        if (!wxIsspace(c) && !(c == '-' && i + 1 < n && testo[i + 1] == '-') &&
            !(c == '/' && i + 1 < n && testo[i + 1] == '*'))
            inizi.push_back(i);
        if (wxIsspace(c)) {
            ++i;
        } else if (c == '-' && i + 1 < n && testo[i + 1] == '-') {
            while (i < n && testo[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && testo[i + 1] == '*') {
            const size_t fine = testo.find("*/", i + 2);
            i = fine == wxString::npos ? n : fine + 2;
        } else if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const wxUniChar chiusura = c == '[' ? wxUniChar(']') : c;
            wxString dentro;
            ++i;
            while (i < n) {
                if (testo[i] == chiusura) {
                    // a doubled quote stands for itself
                    if (chiusura != ']' && i + 1 < n && testo[i + 1] == chiusura) {
                        dentro += chiusura;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                dentro += testo[i++];
            }
            parti.push_back(c == '\'' ? "'" + dentro + "'" : dentro.Upper());
        } else if (Parola(c)) {
            const size_t inizio = i;
            while (i < n && Parola(testo[i]))
                ++i;
            parti.push_back(testo.Mid(inizio, i - inizio).Upper());
        } else {
            parti.push_back(wxString(c));
            ++i;
        }
        if (inizi.size() > fini.size())
            fini.push_back(i);
    }
    while (!parti.empty() && parti.back() == ";") {
        parti.pop_back();
        inizi.pop_back();
        fini.pop_back();
    }
    if (dove) {
        *dove = inizi;
        dove->push_back(fini.empty() ? 0 : fini.back());
    }
    return parti;
}

// A name as SQL reads it whatever it holds.
wxString Citato(const wxString& nome) {
    wxString citato = nome;
    citato.Replace("\"", "\"\"");
    return "\"" + citato + "\"";
}

// The definitions between a table's parentheses (columns and table constraints), each
// in its pieces, from the pieces of its "CREATE TABLE" text.
std::vector<Parti> Definizioni(const Parti& tabella) {
    std::vector<Parti> definizioni;
    int livello = 0;
    for (const wxString& p : tabella) {
        if (p == "(" && ++livello == 1) {
            definizioni.emplace_back();
            continue;
        }
        if (p == ")" && --livello == 0)
            break;
        if (livello == 1 && p == ",") {
            definizioni.emplace_back();
            continue;
        }
        if (livello >= 1)
            definizioni.back().push_back(p);
    }
    return definizioni;
}

// The table's text as the file keeps it; `trovata` false when it has no such table.
bool TestoTabella(crvDatabase& db, const wxString& tabella, wxString& testo, bool& trovata) {
    return db.LeggiTesto(
        "SELECT sql FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE", {tabella},
        testo, &trovata);
}

// The pieces of a "CREATE TABLE" text from the table's name on, which is what SQLite
// keeps of it ("CREATE table", "IF NOT EXISTS" and the like aside).
bool DallaTabella(const Parti& creazione, Parti& resto) {
    size_t i = 0;
    if (creazione.size() < 3 || creazione[i++] != "CREATE")
        return false;
    if (creazione[i] == "TEMP" || creazione[i] == "TEMPORARY")
        return false; // not a table of the file
    if (creazione[i++] != "TABLE")
        return false;
    if (i + 2 < creazione.size() && creazione[i] == "IF" && creazione[i + 1] == "NOT" &&
        creazione[i + 2] == "EXISTS")
        i += 3;
    resto.assign(creazione.begin() + i, creazione.end());
    return !resto.empty();
}

bool AggiuntaFatta(crvDatabase& db, const wxString& tabella, const Parti& colonna) {
    wxString testo;
    bool trovata = false;
    if (colonna.empty() || !TestoTabella(db, tabella, testo, trovata) || !trovata)
        return false;
    // SQLite keeps an added column's declaration in the table's text as it was written.
    for (const Parti& definizione : Definizioni(Scomponi(testo)))
        if (!definizione.empty() && definizione.front() == colonna.front())
            return definizione == colonna;
    return false;
}

bool CancellazioneFatta(crvDatabase& db, const wxString& tabella, const wxString& condizione) {
    bool presente = false;
    if (!crvOggettoNelFile(db, tabella, false, presente))
        return false;
    if (!presente)
        return true;
    long long uno = 0;
    bool resta = true;
    return db.LeggiIntero("SELECT 1 FROM " + Citato(tabella) + " " + condizione + " LIMIT 1", {},
                          uno, &resta) &&
           !resta;
}

bool InserimentoFatto(crvDatabase& db, const wxString& tabella, const wxString& colonne,
                      const wxString& righe) {
    bool presente = false;
    if (!crvOggettoNelFile(db, tabella, false, presente) || !presente)
        return false;
    long long uno = 0;
    bool piena = false, nuove = true;
    if (!db.LeggiIntero("SELECT 1 FROM " + Citato(tabella) + " LIMIT 1", {}, uno, &piena))
        return false;
    // An empty table holds nothing of what comes, which is then read only up to its
    // first row; otherwise every row that comes is looked for in the table.
    const wxString nonTenute = piena ? "SELECT 1 FROM (" + righe + " EXCEPT SELECT " + colonne +
                                           " FROM " + Citato(tabella) + ") LIMIT 1"
                                     : "SELECT 1 FROM (" + righe + ") LIMIT 1";
    return db.LeggiIntero(nonTenute, {}, uno, &nuove) && !nuove;
}

} // namespace

bool crvOggettoNelFile(crvDatabase& db, const wxString& nome, bool indice, bool& presente) {
    long long uno = 0;
    return db.LeggiIntero("SELECT 1 FROM sqlite_master WHERE type=? AND name=? COLLATE NOCASE",
                          {wxString(indice ? "index" : "table"), nome}, uno, &presente);
}

bool crvTabellaComeCreata(crvDatabase& db, const wxString& creazione) {
    Parti attesa;
    if (!DallaTabella(Scomponi(creazione), attesa))
        return false;
    wxString testo;
    bool trovata = false;
    Parti nelFile;
    return TestoTabella(db, attesa.front(), testo, trovata) && trovata &&
           DallaTabella(Scomponi(testo), nelFile) && nelFile == attesa;
}

bool crvIstruzioneGiaFatta(crvDatabase& db, const wxString& sql) {
    std::vector<size_t> dove;
    const Parti parti = Scomponi(sql, &dove);
    // One statement only: what a script of several would leave is not told by one table.
    for (const wxString& p : parti)
        if (p == ";")
            return false;
    auto e = [&](size_t i, const char* parola) { return i < parti.size() && parti[i] == parola; };
    auto nome = [&](size_t i) {
        return i < parti.size() && !parti[i].empty() && Parola(parti[i][0]) ? parti[i] : wxString();
    };
    // The statement's own text from its piece `i` on.
    auto resto = [&](size_t i) { return sql.Mid(dove[i], dove.back() - dove[i]); };

    if (e(0, "ALTER") && e(1, "TABLE") && !nome(2).empty() && e(3, "ADD")) {
        const size_t colonna = e(4, "COLUMN") ? 5 : 4;
        if (nome(colonna).empty())
            return false;
        return AggiuntaFatta(db, parti[2], Parti(parti.begin() + colonna, parti.end()));
    }
    if (e(0, "CREATE") && e(1, "TABLE"))
        return crvTabellaComeCreata(db, sql);
    if (e(0, "DROP") && (e(1, "TABLE") || e(1, "INDEX"))) {
        const size_t i = e(2, "IF") && e(3, "EXISTS") ? 4 : 2;
        bool presente = true;
        return !nome(i).empty() && i + 1 == parti.size() &&
               crvOggettoNelFile(db, parti[i], e(1, "INDEX"), presente) && !presente;
    }
    if (e(0, "DELETE") && e(1, "FROM") && !nome(2).empty() && (parti.size() == 3 || e(3, "WHERE")))
        return CancellazioneFatta(db, parti[2], parti.size() == 3 ? wxString() : resto(3));
    if (e(0, "INSERT") && e(1, "INTO") && !nome(2).empty()) {
        size_t i = 3;
        wxString colonne = "*";
        if (e(i, "(")) {
            const size_t inizio = i + 1;
            while (i < parti.size() && parti[i] != ")")
                ++i;
            if (i >= parti.size())
                return false;
            colonne = sql.Mid(dove[inizio], dove[i] - dove[inizio]);
            ++i;
        }
        if (!e(i, "VALUES") && !e(i, "SELECT"))
            return false;
        return InserimentoFatto(db, parti[2], colonne, resto(i));
    }
    return false;
}
