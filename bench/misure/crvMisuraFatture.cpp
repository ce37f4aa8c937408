// The invoice screens on a generated file (100k invoices, 1M rows): opening the
// invoice list with one filter keystroke, opening a 500-row invoice in its editor,
// saving a 500-row invoice with its stock moves (and a 50-row one, to see the cost
// grow with the rows), and planning the pages of a 1000-row printout. Each against
// the same statements on a bare sqlite3 connection.
//
// The list and the editor are real panels in a main window, so these need a display
// (esegui.sh runs under xvfb); the toolkit is started as the program starts it.
#include "crvMisura.h"
#include "crvStrumentiMisura.h"
#include "app/crvApp.h"
#include "app/crvFramePrincipale.h"
#include "controls/crvNumeri.h"
#include "db/crvAperturaDb.h"
#include "db/crvDatabase.h"
#include "documents/sales/crvPanelFatture.h"
#include "documents/sales/crvPanelOperazioniFatture.h"
#include "documents/sales/crvPrintoutFattura.h"
#include "documents/sales/crvSalvataggioFattura.h"
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include <sqlite3.h>
#include <map>
#include <memory>

namespace {
// Also the selector in FileConFattura: a request equal to it gets the large invoice, and any other
// value gets the small one, so asking for 200 rows would return the 50-row invoice. The literal
// 500 in the registrations below has to match it.
const int RIGHE_GRANDE = 500;

// ---- the invoice list ----

void ListaConIlProgramma(const wxString& file) {
    crvFramePrincipale* f = Finestra(file);
    f->ApriPanelFattureDaPrincipale();
    // The start date stays as the panel sets it on opening, which is why both statements in
    // ListaNuda carry the date condition.
    f->m_panelFatture->CampoFiltro(2)->AppendText("1"); // one keystroke in Cliente
    f->ChiudiPanelFattureDaPrincipale();
    Eventi();
}

void ListaNuda(const wxString& file) {
    Nudo n(file);
    // Taken together, the three tests on importo_saldato accept any invoice whose two amounts are
    // not null: two values are either equal or different. They select nothing, but SQLite still
    // evaluates them on each row, so they belong to the cost being compared.
    const char* select =
        "SELECT fatture.numero,fatture.anno,clienti.ragione_sociale,fatture.data,"
        "fatture.totale_ie,fatture.totale_ic,fatture.importo_saldato,fatture.id,"
        "fatture.nota_credito,fatture.contratto,fatture.importo_contratto_anno1,"
        "fatture.importo_contratto_anno2,clienti.campo_aggiuntivo_testo4,clienti.citta FROM "
        "fatture,clienti WHERE (clienti.id = fatture.id_cliente) AND ((fatture.importo_saldato = "
        "-1) OR (fatture.importo_saldato != fatture.totale_ic) OR (fatture.importo_saldato = "
        "fatture.totale_ic))";
    wxString dallAnno =
        wxString(select) + " AND (fatture.data >= ?) ORDER BY anno DESC,numero DESC";
    wxString cliente = wxString(select) + " AND (clienti.ragione_sociale LIKE '%' || ? || '%') AND "
                                          "(fatture.data >= ?) ORDER BY anno DESC,numero DESC";
    wxString inizio = wxString::Format("%d-01-01", wxDateTime::Now().GetYear());
    sqlite3_stmt* b = n.Prepara(dallAnno.utf8_str().data());
    // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the utf8_str() buffer
    // is a temporary that dies at the end of this statement, before Leggi runs. The literal "1"
    // below outlives the query, so SQLITE_STATIC is enough there.
    sqlite3_bind_text(b, 1, inizio.utf8_str().data(), -1, SQLITE_TRANSIENT);
    n.Leggi(b);
    sqlite3_finalize(b);
    sqlite3_stmt* c = n.Prepara(cliente.utf8_str().data());
    sqlite3_bind_text(c, 1, "1", -1, SQLITE_STATIC);
    // The date is the second parameter here, and the first in the statement above, because the
    // customer condition comes before it.
    sqlite3_bind_text(c, 2, inizio.utf8_str().data(), -1, SQLITE_TRANSIENT);
    n.Leggi(c);
    sqlite3_finalize(c);
}

// One keystroke in Cliente on a list already open, showing every year: "1" (a third
// of the invoices match), then back to empty without a reload.
void FiltroConIlProgramma(const wxString& file) {
    crvFramePrincipale* f = Finestra(file);
    // The list is left open on return, so the first call pays for opening it and the following
    // ones time the keystroke alone. Clearing the start date belongs in this branch, as it holds
    // for as long as the panel lives.
    if (!f->m_panelFatture) {
        // Every year: the generated invoices may all lie before this one.
        f->ApriPanelFattureDaPrincipale();
        f->m_panelFatture->m_testoDataInizio->SetValue("");
    }
    wxTextCtrl* cliente = f->m_panelFatture->CampoFiltro(2);
    cliente->AppendText("1");
    // ChangeValue sends no text event, unlike AppendText, so the filter does not run again.
    // Without this step the next call would append to the old text and search for "11" instead of
    // "1".
    cliente->ChangeValue("");
}

// No date condition, to match the list above with its start date cleared.
void FiltroNudo(const wxString& file) {
    Nudo n(file);
    wxString sql =
        "SELECT fatture.numero,fatture.anno,clienti.ragione_sociale,fatture.data,"
        "fatture.totale_ie,fatture.totale_ic,fatture.importo_saldato,fatture.id,"
        "fatture.nota_credito,fatture.contratto,fatture.importo_contratto_anno1,"
        "fatture.importo_contratto_anno2,clienti.campo_aggiuntivo_testo4,clienti.citta FROM "
        "fatture,clienti WHERE (clienti.id = fatture.id_cliente) AND ((fatture.importo_saldato = "
        "-1) OR (fatture.importo_saldato != fatture.totale_ic) OR (fatture.importo_saldato = "
        "fatture.totale_ic)) AND (clienti.ragione_sociale LIKE '%' || ? || '%') ORDER BY anno "
        "DESC,numero DESC";
    sqlite3_stmt* c = n.Prepara(sql.utf8_str().data());
    sqlite3_bind_text(c, 1, "1", -1, SQLITE_STATIC);
    n.Leggi(c);
    sqlite3_finalize(c);
}

// ---- a 500-row invoice ----

// A copy of the file with two invoices of existing products, one of 500 rows and one
// of 50, made once (opened as the program opens a file, so its indexes are there).
struct Copia {
    wxString file;
    // Database ids of the 500-row and the 50-row invoice, as the save returned them.
    long long grande = 0, piccola = 0;
};
// Returns the path of the copy and puts the id of the requested invoice in `id`. The result is
// cached by source path for the whole run, so the first call bears the copying and the two saves.
// Loads and saves share this one copy: the save measurements add invoices to it, while the two ids
// kept here go on naming the same documents.
wxString FileConFattura(const wxString& file, long long& id, int righeFattura = RIGHE_GRANDE) {
    static std::map<wxString, Copia> fatti;
    auto it = fatti.find(file);
    if (it != fatti.end()) {
        id = righeFattura == RIGHE_GRANDE ? it->second.grande : it->second.piccola;
        return it->second.file;
    }
    wxFileName nome(file);
    // The copy sits beside the source: "dir/a.crv" gives "dir/fattura500-a.crv". One left by an
    // earlier run is overwritten, so the ids come from a fresh file.
    wxString copia = nome.GetPathWithSep() + "fattura500-" + nome.GetFullName();
    if (!wxCopyFile(file, copia, true))
        crvFallisciMisura("fatture: cannot copy " + file);
    crvDatabase db;
    wxString versione;
    if (!crvAperturaDb(db).Apri(copia, false, versione))
        crvFallisciMisura("fatture: cannot open " + copia);
    Copia c;
    c.file = copia;
    for (int quante : {RIGHE_GRANDE, 50}) {
        arrayRigheFatture righe;
        // One row per product, in id order, so the 50-row invoice holds the first 50 products of
        // the 500-row one. A warehouse with fewer products than asked gives a shorter invoice,
        // which the row counts in ApriConIlProgramma and ApriNudo then reject.
        db.Esegui(
            "SELECT codice,descrizione,lotto,prezzo_listino FROM magazzino ORDER BY id LIMIT ?",
            {quante}, [&](const crvRigaDb& r) {
                RigaFattura f;
                f.codice = r.TestoEsatto(0);
                f.descrizione = r.TestoEsatto(1);
                f.lotto = r.TestoEsatto(2);
                f.quantita = 1.0;
                f.prezzo_unitario = r.Importo(3);
                f.iva_perc = 22.0;
                f.stato = RIGA_NUOVA;
                righe.Add(f);
                return true;
            });
        crvTestataFattura t;
        t.numero = "99999";
        t.anno = "2025";
        t.idCliente = "1";
        t.dataIso = "2025-12-31";
        t.idAgente = "0";
        wxString nuovo = "-1";
        if (!crvSalvataggioFattura::Salva(db, t, nuovo, righe, {}, false))
            crvFallisciMisura("fatture: cannot store the invoice");
        (quante == RIGHE_GRANDE ? c.grande : c.piccola) = crvNumeri::LeggiIntero(nuovo);
        t.numero = "99998";
    }
    // Cached only once both invoices are stored, so an entry found in the map has both ids.
    fatti[file] = c;
    id = righeFattura == RIGHE_GRANDE ? c.grande : c.piccola;
    return copia;
}

void ApriConIlProgramma(const wxString& file, int quante) {
    long long id = 0;
    wxString copia = FileConFattura(file, id, quante);
    crvFramePrincipale* f = Finestra(copia);
    auto* e = new crvPanelOperazioniFatture(f, MODO_MODIFICA, f->m_db, wxString::Format("%lld", id),
                                            true, "", "", "", "");
    // Exact equality is asked for, so missing rows and surplus ones both stop the measurement.
    if (e->GetRighe().GetCount() != size_t(quante))
        crvFallisciMisura("fatture: the invoice did not load whole");
    e->Destroy();
    Eventi();
}

void ApriNudo(const wxString& file, int quante) {
    long long id = 0;
    // FileConFattura fills `id` while `n` is being constructed, so the queries below may bind it.
    Nudo n(FileConFattura(file, id, quante));
    sqlite3_stmt* t = n.Prepara(
        "SELECT fatture.numero,fatture.anno,fatture.id_cliente,clienti.ragione_sociale,"
        "fatture.data,fatture.testo_aggiuntivo,fatture.spese_spedizione,"
        "fatture.modalita_pagamento,fatture.totale_colli,fatture.data_pagamento,"
        "fatture.riferimento,fatture.id_agente,agenti.ragione_sociale,fatture.nota_credito,"
        "fatture.ritenuta FROM fatture,clienti,agenti WHERE (fatture.id = ?) AND "
        "(fatture.id_cliente = clienti.id) AND (fatture.id_agente = agenti.id);");
    sqlite3_bind_int64(t, 1, id);
    n.Leggi(t);
    sqlite3_finalize(t);
    // The rows, keeping the first one's product for its price information.
    std::string codice, descrizione;
    long lette = 0;
    sqlite3_stmt* r =
        n.Prepara("SELECT * FROM righe_fatture WHERE (righe_fatture.id_fattura = ?);");
    sqlite3_bind_int64(r, 1, id);
    while (sqlite3_step(r) == SQLITE_ROW) {
        // Each column is read as text, so SQLite has to decode the whole row, as a load that uses
        // all the fields would require.
        for (int c = 0; c < sqlite3_column_count(r); ++c)
            sqlite3_column_text(r, c);
        if (lette++ == 0) {
            auto Testo = [r](int c) {
                // sqlite3_column_text gives a null pointer for an SQL NULL, and a std::string must
                // not be built from one; such a field becomes empty text.
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(r, c));
                return std::string(t ? t : "");
            };
            // Columns 2 and 3 of SELECT * are code and description, after the row's id and the
            // invoice's id; the insert in SalvaNudo shows the same order. A column placed before
            // them would shift these indexes.
            codice = Testo(2);
            descrizione = Testo(3);
        }
    }
    if (lette < quante)
        crvFallisciMisura("fatture (nudo): rows missing");
    sqlite3_finalize(r);
    sqlite3_stmt* p =
        n.Prepara("SELECT * FROM pagamenti_fatture WHERE (pagamenti_fatture.id_fattura = ?);");
    sqlite3_bind_int64(p, 1, id);
    n.Leggi(p);
    sqlite3_finalize(p);
    // The price information of the row shown (the copy's invoices are customer 1's).
    InfoPrezziNuda(n, "fatture", "righe_fatture", "id_fattura", 1, codice, descrizione);
}

// ---- saving ----

void SalvaConIlProgramma(const wxString& file, int quante) {
    long long id = 0;
    // The id is not used here: the call is made for the path of the copy, so the new invoices
    // never reach the generated file.
    wxString copia = FileConFattura(file, id);
    crvDatabase& db = *Finestra(copia)->m_db;
    static std::map<int, arrayRigheFatture> righe;
    // Products are chosen once per size and reused, which keeps that query out of the later
    // timings.
    if (!righe.count(quante))
        righe[quante] = RigheProdotti<RigaFattura>(db, quante);
    crvTestataFattura t;
    t.numero = "1";
    t.anno = "2030";
    t.idCliente = "1";
    t.dataIso = "2030-01-01";
    t.imponibile = t.totale = t.importoSaldato = 0;
    t.idAgente = "0";
    wxString nuovo = "-1";
    if (!crvSalvataggioFattura::Salva(db, t, nuovo, righe[quante], {}, false))
        crvFallisciMisura("fatture: the save failed");
}

// Writes to the same copy as the program's save. The values are positional, so their number and
// order must follow the table definitions. Each row sells 2 pieces and the update takes 2 from the
// product with the same code, description and lot.
void SalvaNudo(const wxString& file, int quante) {
    long long id = 0;
    SalvaDocumentoNudo(
        FileConFattura(file, id),
        "INSERT INTO fatture VALUES(NULL,1,2030,1,'2030-01-01','',0,0,0,'',0,'','','','','','','',"
        "'','','','','','',0,'',0,0,0,'','',0,0,0);",
        "INSERT INTO righe_fatture VALUES(NULL,:id,:codice,:descrizione,2,:prezzo,22,'','','',0,0,"
        "0,1,:lotto,0,0,'',0);",
        "UPDATE magazzino SET quantita_posseduta=quantita_posseduta-2,"
        "ultima_modifica=datetime('now') WHERE codice=:codice AND descrizione=:descrizione AND "
        "lotto=:lotto",
        quante);
}

// ---- page plan of a 1000-row printout ----

crvDatiStampaFattura DatiMille() {
    // All 1000 codes differ, but the descriptions repeat every 120 rows because 20 divides 120:
    // rows 10 and 130 both read "10x10". A text measurement cached by description would therefore
    // meet 120 different strings, not 1000.
    crvDatiStampaFattura d;
    d.numero = "1";
    d.anno = "2025";
    d.idCliente = "1";
    for (int i = 0; i < 1000; ++i) {
        RigaFattura r;
        r.codice = wxString::Format("P%06d", i);
        r.descrizione =
            wxString::Format("Guarnizione alluminio %dx%d per raccordo filettato", i % 20, i % 120);
        r.quantita = 1.0;
        // With quantity 1 the row total equals the unit price, so one value serves both.
        r.prezzo_unitario = r.totale = 12.5;
        d.righe.push_back(r);
    }
    d.testoAggiuntivo = "Merce resa franco magazzino";
    return d;
}

void PianoConIlProgramma(const wxString& file) {
    Finestra(file);
    // The data and the connection are static: the first call prepares them, and later ones go
    // straight to building the printout and planning its pages.
    static crvDatiStampaFattura dati = DatiMille();
    static crvDatabase db;
    if (!db.IsAperto() && !db.Apri(file))
        crvFallisciMisura("fatture: " + db.UltimoErrore());
    crvPrintoutFattura printout("Printout Fattura", dati, &db);
    // A plausibility check on the plan: 40 pages for 1000 rows is 25 rows a page, so a lower count
    // would mean fuller pages than that, or rows left out.
    if (printout.NumeroPagine() < 40)
        crvFallisciMisura("fatture: too few pages for 1000 rows");
}

// The floor: measuring each code and description once in the rows' font.
void PianoNudo(const wxString& file) {
    // Called for its effect, the window itself not being needed: bitmaps, fonts and device
    // contexts require a running toolkit.
    Finestra(file);
    static crvDatiStampaFattura dati = DatiMille();
    // A memory DC needs a bitmap selected before it can measure text. Declared first, the bitmap
    // is also destroyed after the DC that uses it.
    wxBitmap foglio(570, 850);
    wxMemoryDC dc(foglio);
    dc.SetFont(wxFont(wxFontInfo(7).Family(wxFONTFAMILY_ROMAN)));
    // Adding up the widths gives the measurements a result that can be checked: a sum of zero
    // means that no text was measured.
    long somma = 0;
    for (const crvRigaDocumento& r : dati.righe)
        somma += dc.GetTextExtent(r.codice).x + dc.GetTextExtent(r.descrizione).x;
    if (somma <= 0)
        crvFallisciMisura("fatture (nudo): nothing measured");
}

crvRegistraMisura lista({"lista_fatture",
                         "invoice list opened from the home panel (from 1 January) + one keystroke",
                         ListaConIlProgramma, ListaNuda});
crvRegistraMisura filtro({"filtro_fatture", "one keystroke in Cliente on the open invoice list",
                          FiltroConIlProgramma, FiltroNudo});
// crvMisuraEditori.cpp looks up "apri_fattura_500" and "apri_fattura_50" by name for its
// cost-per-row table. If either is renamed here alone, the invoice line drops out of that table
// without an error.
crvRegistraMisura apri({"apri_fattura_500",
                        "editor opening a 500-row invoice (the price information of the row shown)",
                        [](const wxString& f) { ApriConIlProgramma(f, 500); },
                        [](const wxString& f) { ApriNudo(f, 500); }});
// Paired with the 500-row load: the difference between the two, divided by 450, is the cost of one
// row. Both must therefore do the same work apart from the number of rows.
crvRegistraMisura apri50({"apri_fattura_50",
                          "editor opening a 50-row invoice (the price information of the row shown)",
                          [](const wxString& f) { ApriConIlProgramma(f, 50); },
                          [](const wxString& f) { ApriNudo(f, 50); }});
crvRegistraMisura salva({"salva_fattura_500", "saving a new 500-row invoice with its stock moves",
                         [](const wxString& f) { SalvaConIlProgramma(f, 500); },
                         [](const wxString& f) { SalvaNudo(f, 500); }});
// Same header and same steps as the 500-row save, so the difference between the two comes from the
// rows and their stock updates.
crvRegistraMisura salva50({"salva_fattura_50", "saving a new 50-row invoice with its stock moves",
                           [](const wxString& f) { SalvaConIlProgramma(f, 50); },
                           [](const wxString& f) { SalvaNudo(f, 50); }});
// Neither side prints: the program's plans the pages and the bare one measures the texts.
crvRegistraMisura piano({"piano_stampa_1000", "page plan of a 1000-row invoice printout",
                         PianoConIlProgramma, PianoNudo});
} // namespace
