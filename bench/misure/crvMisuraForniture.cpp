// The supply screens on a file written with --forniture 100000 --righe-forniture
// 1000000 (the first supply has 500 rows): the supply list opened with every year and
// one keystroke in Fornitore, the editor loading the 500-row supply, and saving a new
// supply of 500 (and 50) rows of different products with their stock and average
// costs. Each against the same statements on a bare sqlite3 connection.
#include "crvMisura.h"
#include "crvStrumentiMisura.h"
#include "app/crvFramePrincipale.h"
#include "controls/vardoTestoData.h"
#include "db/crvAperturaDb.h"
#include "db/crvDatabase.h"
#include "documents/purchases/crvPanelForniture.h"
#include "documents/purchases/crvPanelOperazioniForniture.h"
#include "documents/purchases/crvQueryListaForniture.h"
#include "documents/purchases/crvSalvataggioFornitura.h"
#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <array>
#include <map>

namespace {
// The list's own statement, date shown as day/month/year by SQL as the list does.
wxString Select() {
    // Neither OR group narrows the list: the first holds for any row whose amounts are not NULL,
    // the second for scaricato -1, 0 or 1. They stay so that SQLite evaluates them as it does for
    // the list. The text ends inside the WHERE clause, so callers can append " AND ..." before
    // their ORDER BY.
    return crvQueryListaForniture::Select() +
           " WHERE (fornitori.id = forniture.id_fornitore) AND "
           "((forniture.importo_saldato = -1) OR (forniture.importo_saldato != "
           "forniture.totale_ic) OR (forniture.importo_saldato = forniture.totale_ic)) AND "
           "((forniture.scaricato = -1) OR (forniture.scaricato = 0) OR (forniture.scaricato = "
           "1))";
}

// Stops the measure when supply 1 does not have exactly 500 rows, since times taken on another
// file could not be compared. The count starts at 0, so a read that leaves it alone fails too.
void ControllaFile(crvDatabase& db) {
    long long righe = 0;
    db.LeggiIntero("SELECT count(*) FROM righe_forniture WHERE id_fornitura=1", {}, righe);
    if (righe != 500)
        crvFallisciMisura("forniture: the file has no 500-row supply (--forniture)");
}

// ---- the list ----

void ListaConIlProgramma(const wxString& file) {
    crvFramePrincipale* f = Finestra(file);
    ControllaFile(*f->m_db);
    f->ApriPanelFornitureDaPrincipale();
    // Every year: the generated supplies lie before this one.
    f->m_panelForniture->m_testoDataInizio->SetValue("");
    // The panel pointer is used only between the open and close calls. The text is appended after
    // the start date is emptied, so the keystroke filters the supplies of every year.
    f->m_panelForniture->CampoFiltro(crvPanelForniture::ID_FORNITORE)->AppendText("1");
    f->ChiudiPanelFornitureDaPrincipale();
    Eventi();
}

// The list's three statements: from 1 January as it opens, every year, and "1" in
// Fornitore.
void ListaNuda(const wxString& file) {
    Nudo n(file);
    // Dates are compared as text, which follows the calendar because they are written
    // year-month-day: in 2031 the bound value would be "2031-01-01".
    wxString anno = Select() + " AND (forniture.data >= ?) ORDER BY forniture.data DESC,"
                               "ragione_sociale";
    LeggiNudoTesti(n, anno,
                   {wxString::Format("%d-01-01", wxDateTime::Now().GetYear()).utf8_str().data()});
    wxString tutte = Select() + " ORDER BY forniture.data DESC,ragione_sociale";
    // The wildcards are joined in SQL around the bound text, so "1" becomes '%1%' and matches
    // anywhere in the name. With a leading wildcard SQLite cannot seek in an index and must test
    // each candidate name.
    wxString nome = Select() + " AND (fornitori.ragione_sociale LIKE '%' || ? || '%') "
                               "ORDER BY forniture.data DESC,ragione_sociale";
    sqlite3_stmt* a = n.Prepara(tutte.utf8_str().data());
    n.Leggi(a);
    sqlite3_finalize(a);
    sqlite3_stmt* b = n.Prepara(nome.utf8_str().data());
    // SQLITE_STATIC makes SQLite keep the pointer without copying the text, which is fine for a
    // literal.
    sqlite3_bind_text(b, 1, "1", -1, SQLITE_STATIC);
    n.Leggi(b);
    sqlite3_finalize(b);
}

// ---- loading the 500-row supply ----

// Supply 1 has 500 rows, the last one about ten: what the editor costs beyond its rows.
void ApriConIlProgramma(const wxString& file, const char* id) {
    crvFramePrincipale* f = Finestra(file);
    auto* e = new crvPanelOperazioniForniture(f, MODO_MODIFICA, f->m_db, id);
    // Only supply 1 has a known size, so only its row count is checked; any other id is loaded
    // without a check.
    if (wxString(id) == "1" && e->GetRighe().GetCount() != 500)
        crvFallisciMisura("forniture: the supply did not load whole");
    e->Destroy();
    Eventi();
}

void ApriNudo(const wxString& file, const char* id) {
    Nudo n(file);
    // The fewest rows the read must return: all 500 for supply 1, at least one for any other.
    const long long riga = wxString(id) == "1" ? 500 : 1;
    sqlite3_stmt* t = n.Prepara(
        "SELECT forniture.numero,forniture.anno,forniture.id_fornitore,fornitori.ragione_sociale,"
        "forniture.data,forniture.testo_aggiuntivo,forniture.spese_spedizione,forniture."
        "modalita_pagamento,forniture.totale_colli,forniture.scaricato FROM forniture,fornitori "
        "WHERE (forniture.id = ?) AND (forniture.id_fornitore = fornitori.id);");
    // The id is bound as text, and SQLite converts it when comparing it with an integer column, so
    // "1" finds 1. The caller's string must stay alive until the last of the three statements is
    // finalized.
    sqlite3_bind_text(t, 1, id, -1, SQLITE_STATIC);
    n.Leggi(t);
    sqlite3_finalize(t);
    sqlite3_stmt* r = n.Prepara("SELECT * FROM righe_forniture WHERE (righe_forniture.id_fornitura "
                                "= ?);");
    sqlite3_bind_text(r, 1, id, -1, SQLITE_STATIC);
    if (n.Leggi(r) < riga)
        crvFallisciMisura("forniture (nudo): rows missing");
    sqlite3_finalize(r);
    // The number of payments is not checked, as a supply may have none.
    sqlite3_stmt* p = n.Prepara("SELECT * FROM pagamenti_forniture WHERE "
                                "(pagamenti_forniture.id_fornitura = ?);");
    sqlite3_bind_text(p, 1, id, -1, SQLITE_STATIC);
    n.Leggi(p);
    sqlite3_finalize(p);
}

// The last supply of the file, of about ten rows.
std::string UltimaFornitura(const wxString& file) {
    // Looked up once per file and then kept, so later calls open no connection for it. An empty
    // string means not yet looked up.
    static std::map<wxString, std::string> ultime;
    std::string& id = ultime[file];
    if (id.empty()) {
        Nudo n(file);
        sqlite3_stmt* st = n.Prepara("SELECT max(id) FROM forniture");
        // max() gives one row even on an empty table, with NULL in it, which reads as 0; the id
        // would then be "0".
        if (sqlite3_step(st) == SQLITE_ROW)
            id = std::to_string(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
    }
    return id;
}

// ---- saving ----

// A copy of the file for the saves, which grow it.
wxString Copia(const wxString& file) {
    // One copy per source file, made on the first call and shared by the program's saves and the
    // bare ones, of 500 and of 50 rows alike. Each save therefore works on a file already grown by
    // those before it.
    static std::map<wxString, wxString> copie;
    auto it = copie.find(file);
    if (it != copie.end())
        return it->second;
    wxFileName nome(file);
    // The copy lies beside the source: "/dati/prova.db" gives "/dati/forniture-salva-prova.db". A
    // copy left there by an earlier run is overwritten.
    wxString copia = nome.GetPathWithSep() + "forniture-salva-" + nome.GetFullName();
    if (!wxCopyFile(file, copia, true))
        crvFallisciMisura("forniture: cannot copy " + file);
    return copie[file] = copia;
}

// Builds rows from the products with the highest ids, one row per product, so a file with fewer
// than quante products gives fewer rows. Quantity 3, VAT 22 and total 30 are fixed and must match
// the literals in SalvaNudo's INSERT, or the two sides would write different data.
arrayRigheForniture Righe(crvDatabase& db, int quante) {
    arrayRigheForniture righe;
    db.Esegui("SELECT codice,descrizione,lotto,costo_acquisto,prezzo_listino FROM magazzino ORDER "
              "BY id DESC LIMIT ?",
              {quante}, [&](const crvRigaDb& r) {
                  RigaFornitura f;
                  f.codice = r.TestoEsatto(0);
                  f.descrizione = r.TestoEsatto(1);
                  f.lotto = r.TestoEsatto(2);
                  f.quantita = 3.0;
                  f.prezzo_base = f.prezzo_unitario = r.Importo(3);
                  f.totale = 30.0;
                  f.prezzo_listino = f.prezzo_listino2 = f.prezzo_listino3 = r.Importo(4);
                  f.iva_perc = 22.0;
                  f.colli = 1.0;
                  f.sconto = 0.0;
                  f.margine = f.ricarico = 0.0;
                  f.stato = RIGA_NUOVA;
                  righe.Add(f);
                  return true;
              });
    return righe;
}

void SalvaConIlProgramma(const wxString& file, int quante) {
    crvDatabase& db = *Finestra(Copia(file))->m_db;
    // The products are read once for each row count, so later calls save the same ones again
    // without repeating the query.
    static std::map<int, arrayRigheForniture> righe;
    if (!righe.count(quante))
        righe[quante] = Righe(db, quante);
    // A copy is handed to Salva, so nothing it does to its array can reach the rows kept for the
    // next call.
    arrayRigheForniture daSalvare = righe[quante];
    crvTestataFornitura t;
    t.numero = "1";
    t.anno = "2030";
    t.idParte = "1";
    t.dataIso = "2030-01-01";
    t.speseSpedizione = t.imponibile = t.totale = t.importoSaldato = 0;
    t.colli = "0";
    long long id = -1;
    if (!crvSalvataggioFornitura::Salva(db, true, id, t, daSalvare, {}))
        crvFallisciMisura("forniture: the save failed");
}

// The same writes: the header, then per row its insert, the product's stock and cost
// read and its update; the average costs read before any write.
void SalvaNudo(const wxString& file, int quante) {
    Nudo n(Copia(file));
    // These strings are bound below with SQLITE_STATIC, so the vector must not change once the
    // first bind is made.
    std::vector<std::array<std::string, 5>> righe;
    sqlite3_stmt* q = n.Prepara("SELECT codice,descrizione,lotto,costo_acquisto,prezzo_listino "
                                "FROM magazzino ORDER BY id DESC LIMIT ?");
    sqlite3_bind_int(q, 1, quante);
    while (sqlite3_step(q) == SQLITE_ROW) {
        std::array<std::string, 5> r;
        for (int c = 0; c < 5; ++c) {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(q, c));
            // A NULL column becomes an empty string; for lotto, the ?3='' and ?9='' tests below
            // turn it back into a match on NULL.
            r[c] = t ? t : "";
        }
        righe.push_back(r);
    }
    sqlite3_finalize(q);
    // Takes the write lock at once and puts all the writes in one transaction; without it SQLite
    // would commit after every statement.
    n.Exec("BEGIN IMMEDIATE");
    n.Exec("INSERT INTO forniture VALUES(NULL,1,2030,1,'2030-01-01','',0,0,0,'',0,0,1);");
    // Read before the rows are inserted, because each insert replaces the last rowid.
    long long id = sqlite3_last_insert_rowid(n.db);
    sqlite3_stmt* leggi = n.Prepara("SELECT quantita_posseduta,costo_medio FROM magazzino WHERE "
                                    "codice=?1 AND descrizione=?2 AND "
                                    "(lotto=?3 OR (lotto IS NULL AND ?3=''))");
    sqlite3_stmt* ins = n.Prepara("INSERT INTO righe_forniture VALUES(NULL,?,?,?,3,?,22,'','','',0,"
                                  "0,0,1,?,?,?,'',30,?,0,0,?,0,?);");
    // A plain ? takes the number after the highest used so far: the six values are 1 to 6, codice
    // 7 and descrizione 8. The explicit ?9 lets lotto be bound once and used twice.
    sqlite3_stmt* mag = n.Prepara(
        "UPDATE magazzino SET quantita_posseduta=?,prezzo_listino=?,prezzo_listino2=?,"
        "prezzo_listino3=?,costo_acquisto=?,costo_medio=?,margine=0,ricarico=0,a_magazzino='1',"
        "codice_barre='',iva_perc=22,ultima_modifica=datetime('now') WHERE codice=? AND "
        "descrizione=? AND (lotto=?9 OR (lotto IS NULL AND ?9=''))");
    // Stock and average cost of each product before the supply, in the order of righe; a product
    // not found counts as 0 and 0.
    std::vector<std::pair<double, double>> prima;
    for (auto& r : righe) {
        for (int c = 0; c < 3; ++c)
            sqlite3_bind_text(leggi, c + 1, r[c].c_str(), -1, SQLITE_STATIC);
        std::pair<double, double> p(0, 0);
        if (sqlite3_step(leggi) == SQLITE_ROW)
            p = {sqlite3_column_double(leggi, 0), sqlite3_column_double(leggi, 1)};
        sqlite3_reset(leggi);
        prima.push_back(p);
    }
    for (size_t i = 0; i < righe.size(); ++i) {
        auto& r = righe[i];
        double prezzo = std::atof(r[3].c_str()), listino = std::atof(r[4].c_str());
        // The average weighted by quantity: 7 pieces at 2.00 plus 3 bought at 4.00 give (14 + 12)
        // / 10 = 2.60. With no stock it is the purchase price itself.
        double medio = (prima[i].first * prima[i].second + 3 * prezzo) / (prima[i].first + 3);
        sqlite3_bind_int64(ins, 1, id);
        sqlite3_bind_text(ins, 2, r[0].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(ins, 3, r[1].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_double(ins, 4, prezzo);
        sqlite3_bind_text(ins, 5, r[2].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_double(ins, 6, listino);
        sqlite3_bind_double(ins, 7, listino);
        sqlite3_bind_double(ins, 8, medio);
        sqlite3_bind_double(ins, 9, listino);
        sqlite3_bind_double(ins, 10, prezzo);
        if (sqlite3_step(ins) != SQLITE_DONE)
            crvFallisciMisura("forniture (nudo): row insert");
        // A statement must be reset before it can be bound and run again; the prepared plan is
        // kept, so each row skips the parsing.
        sqlite3_reset(ins);
        for (int c = 0; c < 3; ++c)
            sqlite3_bind_text(leggi, c + 1, r[c].c_str(), -1, SQLITE_STATIC);
        // The stock is read again here instead of being taken from prima, so it includes updates
        // made by earlier rows: two rows of one product would go from 7 to 10 and then 13.
        double giacenza = 0;
        if (sqlite3_step(leggi) == SQLITE_ROW)
            giacenza = sqlite3_column_double(leggi, 0);
        sqlite3_reset(leggi);
        // In the order of the UPDATE's first six parameters: stock, three list prices, purchase
        // cost, average cost.
        const double valori[] = {giacenza + 3, listino, listino, listino, prezzo, medio};
        for (int c = 0; c < 6; ++c)
            sqlite3_bind_double(mag, c + 1, valori[c]);
        for (int c = 0; c < 3; ++c)
            sqlite3_bind_text(mag, c + 7, r[c].c_str(), -1, SQLITE_STATIC);
        if (sqlite3_step(mag) != SQLITE_DONE)
            crvFallisciMisura("forniture (nudo): stock update");
        sqlite3_reset(mag);
    }
    sqlite3_finalize(leggi);
    sqlite3_finalize(ins);
    sqlite3_finalize(mag);
    n.Exec("COMMIT");
}

// These namespace-scope objects are built during static initialization. Each gives a name, a
// description, the program's side and the bare side, both called with the file's path.
crvRegistraMisura lista({"lista_forniture",
                         "supply list opened with every year + one keystroke in Fornitore",
                         ListaConIlProgramma, ListaNuda});
crvRegistraMisura apri({"apri_fornitura_500", "editor loading a 500-row supply",
                        [](const wxString& f) { ApriConIlProgramma(f, "1"); },
                        [](const wxString& f) { ApriNudo(f, "1"); }});
// The string returned by UltimaFornitura lives until the end of the full expression, so its
// c_str() stays valid for the whole call.
crvRegistraMisura
    apri10({"apri_fornitura_10", "editor loading a supply of about ten rows",
            [](const wxString& f) { ApriConIlProgramma(f, UltimaFornitura(f).c_str()); },
            [](const wxString& f) { ApriNudo(f, UltimaFornitura(f).c_str()); }});
crvRegistraMisura salva({"salva_fornitura_500",
                         "saving a new 500-row supply with stock and average costs",
                         [](const wxString& f) { SalvaConIlProgramma(f, 500); },
                         [](const wxString& f) { SalvaNudo(f, 500); }});
// Saves a tenth of the rows of the measure above, so comparing the two separates the cost per row
// from the fixed cost of a save.
crvRegistraMisura salva50({"salva_fornitura_50",
                           "saving a new 50-row supply with stock and average costs",
                           [](const wxString& f) { SalvaConIlProgramma(f, 50); },
                           [](const wxString& f) { SalvaNudo(f, 50); }});
} // namespace
