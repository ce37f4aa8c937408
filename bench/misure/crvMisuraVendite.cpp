// The pro-forma sale screens on a file written with --vendite 100000 --righe-vendite
// 1000000 (the first sale has 500 rows and is customer 1's): the list opened from the
// home panel, shown for every year, with one keystroke in Cliente; the editor loading
// the 500-row and the 50-row sale (the price information of the row shown included,
// the warehouse grid empty as it opens); saving a new 500-row sale with its cost
// rows, instalment and stock moves; "Crea fattura" from the 500 rows of the first
// sale. Each against the same statements on a bare sqlite3 connection.
#include "crvMisura.h"
#include "crvStrumentiMisura.h"
#include "app/crvFramePrincipale.h"
#include "controls/vardoTestoData.h"
#include "db/crvDatabase.h"
#include "documents/crvPanelListaDocumenti.h"
#include "documents/sales/crvFatturaDaVendita.h"
#include "documents/sales/crvPanelOperazioniVendite.h"
#include "documents/sales/crvPanelVendite.h"
#include "documents/sales/crvSalvataggioVendita.h"
#include <wx/datetime.h>
#include <wx/textctrl.h>
#include <map>
#include <string>

namespace {
// Three places rely on this number: the rows expected in sale 1, the products drawn for a new
// sale, and the count checked after the invoice editor loads. The generated file has to hold at
// least this many products and exactly this many rows in sale 1.
const int RIGHE = 500;
const long long VENDITA = 1;

// ---- the list ----

void ListaConIlProgramma(const wxString& file) {
    // The steps follow a user's session: the list has to be open before its date and filter fields
    // exist to be changed, and it is closed again so that the next run starts from the home panel.
    crvFramePrincipale* f = Finestra(file);
    DocumentoConRighe(*f->m_db, "righe_vendite", "id_vendita", VENDITA, RIGHE);
    f->ApriPanelVenditeDaPrincipale();
    // Every year: the generated sales lie before this one.
    f->m_panelVendite->m_testoDataInizio->SetValue("");
    // AppendText raises a text event just as typing does, so the filter reacts as it would to a
    // single key.
    f->m_panelVendite->CampoFiltro(crvPanelVendite::ID_CLIENTE)->AppendText("1");
    f->ChiudiPanelVenditeDaPrincipale();
    Eventi();
}

// The list's three statements: from 1 January as it opens, every year, and "1" in
// Cliente.
void ListaNuda(const wxString& file) {
    Nudo n(file);
    // The join with clienti is part of all three statements, because the customer's name is both
    // shown and filtered on.
    const wxString select =
        "SELECT vendite.numero,vendite.anno,clienti.ragione_sociale," +
        crvPanelListaDocumenti::DataMostrata("vendite.data") +
        ",vendite.totale_ie,vendite.totale_ic,vendite.importo_saldato,vendite.ricavi,vendite.id,"
        "clienti.campo_aggiuntivo_testo4,clienti.citta FROM vendite,clienti WHERE  (clienti.id = "
        "vendite.id_cliente)";
    // The three alternatives together accept every sale whose two amounts are not NULL: -1 passes
    // the first, 40 settled out of 100 the second, 100 out of 100 the third. The condition
    // therefore costs evaluation time without narrowing the result.
    const wxString pagato = " AND  ((vendite.importo_saldato = -1) OR (vendite.importo_saldato != "
                            "vendite.totale_ic) OR (vendite.importo_saldato = vendite.totale_ic))";
    const wxString ordine = " ORDER BY anno DESC,numero DESC";
    // The converted text lives in a temporary that ends with this statement, so it is copied into
    // a std::string. In 2030 it reads "2030-01-01"; ISO dates sort as text in calendar order,
    // which makes the >= comparison on vendite.data work.
    std::string inizio =
        wxString::Format("%d-01-01", wxDateTime::Now().GetYear()).utf8_str().data();
    LeggiNudoTesti(n, select + " AND  (vendite.data >= ?)" + pagato + ordine, {inizio});
    LeggiNudoTesti(n, select + pagato + ordine, {});
    // The bound "1" becomes the pattern %1%, matching any name with a 1 in it. A pattern that
    // starts with a wildcard cannot use an index range, so each candidate name has to be compared.
    LeggiNudoTesti(n,
                   select + " AND  (clienti.ragione_sociale LIKE '%' || ? || '%')" + pagato +
                       ordine,
                   {"1"});
}

// ---- loading ----

// The generated files' second sale has 50 rows.
const long long VENDITA_50 = 2;

// The constructor does the loading, so building the panel in edit mode is the whole measured
// action. The row count is checked afterwards, so that a partial load is not reported as a fast
// one.
void ApriConIlProgramma(const wxString& file, long long vendita, int righe) {
    crvFramePrincipale* f = Finestra(file);
    DocumentoConRighe(*f->m_db, "righe_vendite", "id_vendita", vendita, righe);
    auto* e = new crvPanelOperazioniVendite(f, MODO_MODIFICA, f->m_db,
                                            wxString::Format("%lld", vendita), true, "", "", "",
                                            "");
    if (e->GetRighe().GetCount() != size_t(righe))
        crvFallisciMisura("vendite: the sale did not load whole");
    e->Destroy();
    Eventi();
}

// Reads in turn the header, the rows, the instalments, the cost rows and the price information.
// The last step needs values kept from the first two: the customer's id and the first row's code
// and description.
void ApriNudo(const wxString& file, long long vendita, int righe) {
    Nudo n(file);
    // These are inner joins: a sale whose customer or agent has no matching record gives no header
    // row, and cliente then stays 0.
    sqlite3_stmt* t = n.Prepara(
        "SELECT vendite.numero,vendite.anno,vendite.id_cliente,clienti.ragione_sociale,"
        "vendite.data,vendite.testo_aggiuntivo,vendite.spese_spedizione,"
        "vendite.modalita_pagamento,vendite.totale_colli,vendite.data_pagamento,"
        "vendite.riferimento,vendite.id_agente,agenti.ragione_sociale FROM vendite,clienti,"
        "agenti WHERE (vendite.id = ?) AND (vendite.id_cliente = clienti.id) AND "
        "(vendite.id_agente = agenti.id);");
    sqlite3_bind_int64(t, 1, vendita);
    long long cliente = 0;
    if (sqlite3_step(t) == SQLITE_ROW) {
        // Stepping alone does not hand over the values. Asking for each column as text makes
        // SQLite decode and convert them, work that a program filling its fields has to pay for as
        // well.
        for (int c = 0; c < sqlite3_column_count(t); ++c)
            sqlite3_column_text(t, c);
        // Column 2, counting from 0, is vendite.id_cliente. It has to be taken before the
        // statement is finalized, when the row's values are released.
        cliente = sqlite3_column_int64(t, 2);
    }
    sqlite3_finalize(t);
    // The rows, keeping the first one's product for its price information.
    std::string codice, descrizione;
    long lette = 0;
    sqlite3_stmt* r =
        n.Prepara("SELECT * FROM righe_vendite WHERE (righe_vendite.id_vendita = ?);");
    sqlite3_bind_int64(r, 1, vendita);
    while (sqlite3_step(r) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(r); ++c)
            sqlite3_column_text(r, c);
        // A NULL column gives a null pointer, from which a std::string must not be built, so it
        // becomes empty text. The text is copied because SQLite's pointer is no longer valid after
        // the next step.
        auto Testo = [r](int c) {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(r, c));
            return std::string(t ? t : "");
        };
        // The post-increment counts every row, while the test holds for the first one only. In the
        // table's column order, 0 is the row's id, 1 the sale's id, 2 the code and 3 the
        // description.
        if (lette++ == 0) {
            codice = Testo(2);
            descrizione = Testo(3);
        }
    }
    sqlite3_finalize(r);
    // Only a shortfall fails here, whereas the program's side demands the exact count.
    if (lette < righe)
        crvFallisciMisura("vendite (nudo): rows missing");
    LeggiNudoPerId(n, "SELECT * FROM pagamenti_vendite WHERE (pagamenti_vendite.id_vendita = ?);",
                   vendita);
    LeggiNudoPerId(n,
                   "SELECT * FROM righe_spese_vendite WHERE (righe_spese_vendite.id_vendita = ?);",
                   vendita);
    // The price information of the row shown.
    InfoPrezziNuda(n, "vendite", "righe_vendite", "id_vendita", cliente, codice, descrizione);
    // The warehouse grid stays empty until a filter is typed.
}

// ---- saving ----

// The copy both writing measurements grow.
wxString Copia(const wxString& file) {
    return CopiaMisura(file, "vendite-scrive");
}

// Each call adds one more sale to the copy, which therefore grows from run to run. The rows are
// prepared once per file; the instalment and the header are built anew each time.
void SalvaConIlProgramma(const wxString& file) {
    crvDatabase& db = *Finestra(Copia(file))->m_db;
    // Keyed by the source file, this keeps the sale rows and cost rows between calls, so only the
    // first call for a file pays for reading the products.
    static std::map<wxString, std::pair<arrayRigheVendite, arrayRigheVendite>> righe;
    if (!righe.count(file)) {
        // Each product brings its cost row: one piece at its list price.
        arrayRigheVendite vendita = RigheProdotti<RigaVendita>(db, RIGHE), costi;
        // The loop works on a copy of each row, so setting the cost quantity to 1 leaves the sale
        // row's own quantity as it was.
        for (const RigaVendita& r : vendita.Righe()) {
            RigaVendita c = r;
            c.quantita = 1.0;
            costi.Add(c);
        }
        righe[file] = {vendita, costi};
    }
    arrayRighePagamentiVendite pagamenti;
    RigaPagamentoVendita p;
    p.data = "31/01/2030";
    p.modalita = "Bonifico";
    p.importo = 100.0;
    p.importo_saldato = 0.0;
    p.stato = RIGA_NUOVA;
    pagamenti.Add(p);
    crvTestataVendita t;
    t.numero = "1";
    t.anno = "2030";
    t.idCliente = "1";
    t.dataIso = "2030-01-01";
    // The header's amounts are plain zeros, not sums over the rows, so no time goes into computing
    // totals here.
    t.speseSpedizione = t.imponibile = t.totale = t.importoSaldato = t.ricavi = 0;
    t.colli = "0";
    t.idAgente = "0";
    // "-1" stands for a sale not yet stored, the same id the editor receives when it opens on a
    // new sale. It is a named variable because Salva is handed the id as an object of its own.
    wxString id = "-1";
    if (!crvSalvataggioVendita::Salva(db, t, id, righe[file].first, righe[file].second, pagamenti,
                                      false))
        crvFallisciMisura("vendite: the save failed");
}

// Header, then per product its row and stock update and its cost row, then the
// instalment, in one transaction.
void SalvaNudo(const wxString& file) {
    Nudo n(Copia(file));
    // The products are read before the transaction begins, so the write lock is not held during
    // that query. Each entry holds code, description, lot and price, in that order, as the
    // bindings below show.
    const std::vector<std::vector<std::string>> prodotti = ProdottiNudi(n, RIGHE);
    // IMMEDIATE takes the write lock at once instead of at the first write. With 500 products the
    // transaction covers 1 + 500 × 3 + 1 = 1502 statements and one commit; outside it, each
    // statement would commit by itself.
    n.Exec("BEGIN IMMEDIATE");
    n.Exec("INSERT INTO vendite VALUES(NULL,1,2030,1,'2030-01-01','',0,0,0,'',0,'','','','','',"
           "'','','','','','','','',0,'',0,0);");
    // This has to be read straight after the header's insert, because every row inserted later
    // replaces the connection's last rowid.
    const long long id = sqlite3_last_insert_rowid(n.db);
    // The three statements number their parameters alike: ?1 sale, ?2 code, ?3 description, ?4
    // price, ?5 lot. One loop can then bind them all. The sale row has a fixed quantity of 2, the
    // cost row 1.
    sqlite3_stmt* riga = n.Prepara("INSERT INTO righe_vendite VALUES(NULL,?1,?2,?3,2,?4,22,'','',"
                                   "'',0,0,0,1,?5,0,0,'');");
    sqlite3_stmt* costo = n.Prepara("INSERT INTO righe_spese_vendite VALUES(NULL,?1,?2,?3,1,?4,22,"
                                    "'','','',0,0,0,1,?5,0,0,'');");
    // The stock falls by the same 2 pieces the sale row records, so 10 in stock become 8. A
    // product without a lot is bound as '' and also matches a stock record whose lot is NULL,
    // which a plain equality would miss.
    sqlite3_stmt* magazzino = n.Prepara(
        "UPDATE magazzino SET quantita_posseduta=quantita_posseduta-2,"
        "ultima_modifica=datetime('now') WHERE codice=?2 AND descrizione=?3 AND "
        "(lotto=?5 OR (lotto IS NULL AND ?5=''))");
    for (const auto& p : prodotti)
        for (sqlite3_stmt* st : {riga, magazzino, costo}) {
            // The lookup returns 0 for a parameter the statement does not name. The stock update
            // uses neither ?1 nor ?4, so both of these bindings are skipped for it.
            if (sqlite3_bind_parameter_index(st, "?1"))
                sqlite3_bind_int64(st, 1, id);
            if (sqlite3_bind_parameter_index(st, "?4"))
                sqlite3_bind_double(st, 4, std::atof(p[3].c_str()));
            // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text. That holds
            // only because prodotti is constant and outlives the three statements.
            sqlite3_bind_text(st, 2, p[0].c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 3, p[1].c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 5, p[2].c_str(), -1, SQLITE_STATIC);
            if (sqlite3_step(st) != SQLITE_DONE)
                crvFallisciMisura(wxString("vendite (nudo): ") + sqlite3_errmsg(n.db));
            // A statement that has been stepped accepts new bindings only after a reset, so
            // without this the second product could not be bound.
            sqlite3_reset(st);
        }
    for (sqlite3_stmt* st : {riga, costo, magazzino})
        sqlite3_finalize(st);
    // The same instalment as the program saves: 31/01/2030 in ISO form, Bonifico, 100 due and
    // nothing settled.
    sqlite3_stmt* rata = n.Prepara("INSERT INTO pagamenti_vendite VALUES(NULL,?,'2030-01-31',"
                                   "'Bonifico',100,0,'');");
    sqlite3_bind_int64(rata, 1, id);
    if (sqlite3_step(rata) != SQLITE_DONE)
        crvFallisciMisura(wxString("vendite (nudo): ") + sqlite3_errmsg(n.db));
    sqlite3_finalize(rata);
    n.Exec("COMMIT");
}

// ---- "Crea fattura" ----

// The first sale as its editor shows it, loaded once (hidden) on the copy.
crvPanelOperazioniVendite* EditoreVendita(const wxString& file) {
    // Looking up an unknown file inserts a null pointer, which is how the first call is
    // recognised. Since e refers to the map's own entry, assigning it fills the cache. The editor
    // is a child of the frame and is not destroyed here, so later calls can go on using it.
    static std::map<wxString, crvPanelOperazioniVendite*> editori;
    crvPanelOperazioniVendite*& e = editori[file];
    if (!e) {
        crvFramePrincipale* f = Finestra(Copia(file));
        e = new crvPanelOperazioniVendite(f, MODO_MODIFICA, f->m_db,
                                          wxString::Format("%lld", VENDITA), true, "", "", "", "",
                                          false);
        if (e->GetRighe().GetCount() != size_t(RIGHE))
            crvFallisciMisura("vendite: the sale did not load whole");
    }
    return e;
}

// Header, id and rows come from the cached editor, so after the first call the sale's loading is
// not part of the work. Every call makes a further invoice from the same sale.
void FatturaConIlProgramma(const wxString& file) {
    crvPanelOperazioniVendite* e = EditoreVendita(file);
    crvFatturaDaVendita::Risultato r;
    if (!crvFatturaDaVendita::Crea(*Finestra(Copia(file))->m_db, e->Testata(), e->GetIdVendita(),
                                   e->GetRighe(), r, false))
        crvFallisciMisura("vendite: the invoice was not made");
}

// The next number, the invoice's header and rows, the sale's mark, in one transaction.
void FatturaNuda(const wxString& file) {
    Nudo n(Copia(file));
    // The rows are read once per file, matching the program's side, where the editor already holds
    // them. An empty list means not read yet, so a sale without rows would be queried again at
    // each call.
    static std::map<wxString, std::vector<std::vector<std::string>>> lette;
    std::vector<std::vector<std::string>>& righe = lette[file];
    if (righe.empty()) {
        sqlite3_stmt* q = n.Prepara("SELECT codice,descrizione,quantita,prezzo_unitario,lotto "
                                    "FROM righe_vendite WHERE id_vendita = ?");
        sqlite3_bind_int64(q, 1, VENDITA);
        righe = n.Testi(q);
    }
    const int anno = wxDateTime::Now().GetYear();
    // The write lock is taken before the highest number is read, so no other connection can insert
    // an invoice with that number between the query and the insert.
    n.Exec("BEGIN IMMEDIATE");
    sqlite3_stmt* numero = n.Prepara("SELECT max(numero) FROM fatture WHERE (fatture.anno = ?);");
    sqlite3_bind_int(numero, 1, anno);
    // max() over no invoices still returns one row, holding NULL, which reads as 0 and gives
    // number 1. If the highest is 41, the next is 42. The fallback of 1 applies only when the step
    // yields no row.
    long prossimo = sqlite3_step(numero) == SQLITE_ROW ? sqlite3_column_int(numero, 0) + 1 : 1;
    sqlite3_finalize(numero);
    sqlite3_stmt* testata = n.Prepara(
        "INSERT INTO fatture VALUES(NULL,?,?,1,date('now'),'',0,0,0,'',0,'','','','','','','','',"
        "'','','','','',0,'',0,0,0,'','',0,0,0);");
    sqlite3_bind_int64(testata, 1, prossimo);
    sqlite3_bind_int(testata, 2, anno);
    if (sqlite3_step(testata) != SQLITE_DONE)
        crvFallisciMisura(wxString("vendite (nudo): ") + sqlite3_errmsg(n.db));
    sqlite3_finalize(testata);
    // Kept before the invoice rows are inserted, since each of them changes the last rowid.
    const long long id = sqlite3_last_insert_rowid(n.db);
    sqlite3_stmt* riga = n.Prepara("INSERT INTO righe_fatture VALUES(NULL,?,?,?,?,?,22,'','','',0,"
                                   "0,0,1,?,0,0,'',0);");
    // Unnumbered parameters count from the left: invoice id, code, description, quantity, price,
    // lot. The texts are bound without copying, which works because the cached rows are static and
    // stay unchanged while the statement is in use.
    for (const auto& r : righe) {
        sqlite3_bind_int64(riga, 1, id);
        sqlite3_bind_text(riga, 2, r[0].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(riga, 3, r[1].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_double(riga, 4, std::atof(r[2].c_str()));
        sqlite3_bind_double(riga, 5, std::atof(r[3].c_str()));
        sqlite3_bind_text(riga, 6, r[4].c_str(), -1, SQLITE_STATIC);
        if (sqlite3_step(riga) != SQLITE_DONE)
            crvFallisciMisura(wxString("vendite (nudo): ") + sqlite3_errmsg(n.db));
        sqlite3_reset(riga);
    }
    sqlite3_finalize(riga);
    // The mark belongs to the same transaction as the invoice, so either both are stored or
    // neither is. Its text is fixed and does not follow the number just assigned.
    sqlite3_stmt* segno =
        n.Prepara("UPDATE vendite SET campo_aggiuntivo_testo1=? WHERE (vendite.id = ?);");
    sqlite3_bind_text(segno, 1, "Fattura 1/2030", -1, SQLITE_STATIC);
    sqlite3_bind_int64(segno, 2, VENDITA);
    if (sqlite3_step(segno) != SQLITE_DONE)
        crvFallisciMisura(wxString("vendite (nudo): ") + sqlite3_errmsg(n.db));
    sqlite3_finalize(segno);
    n.Exec("COMMIT");
}

// These objects are constructed in the order written, each from a key, a description, the
// program's function and the bare one. Both functions take only the file, so anything else they
// need has to be fixed beforehand.
crvRegistraMisura lista({"lista_vendite",
                         "sale list opened, shown for every year + one keystroke in Cliente",
                         ListaConIlProgramma, ListaNuda});
// The lambdas fix the sale and its row count, which lets one pair of functions serve both the
// 500-row and the 50-row measurement.
crvRegistraMisura apri({"apri_vendita_500",
                        "editor loading a 500-row sale (the price information of the row shown)",
                        [](const wxString& f) { ApriConIlProgramma(f, VENDITA, RIGHE); },
                        [](const wxString& f) { ApriNudo(f, VENDITA, RIGHE); }});
crvRegistraMisura apri50({"apri_vendita_50",
                          "editor loading a 50-row sale (the price information of the row shown)",
                          [](const wxString& f) { ApriConIlProgramma(f, VENDITA_50, 50); },
                          [](const wxString& f) { ApriNudo(f, VENDITA_50, 50); }});
// What a load cannot go below: the editor's own window, with no sale to read.
crvRegistraMisura nuova(MisuraRegistrata(
    "nuova_vendita", "sale editor opened on a new sale (the load's floor)",
    [](crvFramePrincipale* f) {
        (new crvPanelOperazioniVendite(f, MODO_NUOVO, f->m_db, "-1", true, "", "", "", ""))
            ->Destroy();
    }));
crvRegistraMisura salva({"salva_vendita_500",
                         "saving a new 500-row sale with 500 cost rows, an instalment and its "
                         "stock moves",
                         SalvaConIlProgramma, SalvaNudo});
// This shares its copy with the saving measurement. That one only adds new sales, so the rows of
// sale 1 stay as generated and the row count check still holds.
crvRegistraMisura fattura({"fattura_da_vendita_500", "\"Crea fattura\" from a 500-row sale",
                           FatturaConIlProgramma, FatturaNuda});
} // namespace
