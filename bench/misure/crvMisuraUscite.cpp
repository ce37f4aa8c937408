// The outgoing documents to suppliers on a file written with --uscite 100000
// --righe-uscite 1000000 (the first has 500 rows, the second 50): the list opened
// from the home panel, shown for every year, with one keystroke in Fornitore; the
// editor loading the 500-row and the 50-row document; saving a new document of 500
// and of 50 rows with its stock moves. Each against the same statements on a bare
// sqlite3 connection.
#include "crvMisura.h"
#include "crvStrumentiMisura.h"
#include "app/crvFramePrincipale.h"
#include "controls/vardoTestoData.h"
#include "db/crvDatabase.h"
#include "documents/crvPanelListaDocumenti.h"
#include "documents/purchases/crvPanelOperazioniUscite.h"
#include "documents/purchases/crvPanelUscite.h"
#include "documents/purchases/crvSalvataggioUscita.h"
#include <wx/datetime.h>
#include <wx/textctrl.h>
#include <map>

namespace {
// Position handed to CampoFiltro; the field it picks must be the supplier name, which the last
// query of ListaNuda filters.
const int CAMPO_FORNITORE = 2;

// ---- the list ----

void ListaConIlProgramma(const wxString& file) {
    crvFramePrincipale* f = Finestra(file);
    DocumentoConRighe(*f->m_db, "righe_uscite", "id_uscita", 1, 500);
    f->ApriPanelUsciteDaPrincipale();
    // Every year: the generated documents lie before this one.
    f->m_panelUscite->m_testoDataInizio->SetValue("");
    // Typed after the start date is cleared, so this reload searches all years. In the reverse
    // order the key would search the current year only, and the reads would no longer match those
    // of ListaNuda.
    f->m_panelUscite->CampoFiltro(CAMPO_FORNITORE)->AppendText("1");
    f->ChiudiPanelUsciteDaPrincipale();
    Eventi();
}

// The list's three statements: from 1 January as it opens, every year, and "1" in
// Fornitore; with both paid and both unloaded boxes ticked.
void ListaNuda(const wxString& file) {
    Nudo n(file);
    // The date expression is taken from the list panel's own DataMostrata, so the bare query does
    // the same work on the date as the program's.
    const wxString select =
        "SELECT uscite.numero,uscite.anno,fornitori.ragione_sociale," +
        crvPanelListaDocumenti::DataMostrata("uscite.data") +
        ",uscite.totale_ie,uscite.totale_ic,uscite.importo_saldato,uscite.id FROM "
        "uscite,fornitori WHERE (fornitori.id = uscite.id_fornitore)";
    // The three payment tests together accept any row whose amounts are not null: 0 paid of 100
    // passes the second, 100 of 100 the third. They narrow nothing but still have to be evaluated.
    // The string ends with ORDER BY, so it must be appended last, after any other condition.
    const wxString caselle =
        " AND ((uscite.importo_saldato = -1) OR (uscite.importo_saldato != uscite.totale_ic) OR "
        "(uscite.importo_saldato = uscite.totale_ic)) AND ((uscite.scaricato = -1) OR "
        "(uscite.scaricato = 0) OR (uscite.scaricato = 1)) ORDER BY anno DESC,numero DESC";
    // Built from today's year, so a run in 2030 compares with "2030-01-01"; ISO dates sort
    // correctly as text. The std::string copies the characters before the temporary buffer of
    // utf8_str is gone, which a plain pointer would not do.
    std::string inizio =
        wxString::Format("%d-01-01", wxDateTime::Now().GetYear()).utf8_str().data();
    LeggiNudoTesti(n, select + " AND (uscite.data >= ?)" + caselle, {inizio});
    LeggiNudoTesti(n, select + caselle, {});
    // No date condition here, because the start date is already empty when the program side types
    // its "1".
    LeggiNudoTesti(n, select + " AND (fornitori.ragione_sociale LIKE '%' || ? || '%')" + caselle,
                   {"1"});
}

// ---- loading ----

void ApriConIlProgramma(const wxString& file, long long id, size_t righe) {
    crvFramePrincipale* f = Finestra(file);
    DocumentoConRighe(*f->m_db, "righe_uscite", "id_uscita", id, long(righe));
    // The constructor does the loading: the row count is checked as soon as it returns.
    auto* e = new crvPanelOperazioniUscite(f, MODO_MODIFICA, f->m_db, wxString::Format("%lld", id),
                                           true, "", "");
    // Stops the measurement when the editor holds more or fewer rows than asked for, since its
    // time would then not compare with ApriNudo.
    if (e->GetRighe().GetCount() != righe)
        crvFallisciMisura("uscite: the document did not load whole");
    e->Destroy();
    Eventi();
}

// Three reads for one document: its header joined with the supplier, its rows, then its payments.
void ApriNudo(const wxString& file, long long id, long righe) {
    Nudo n(file);
    LeggiNudoPerId(
        n,
        "SELECT uscite.numero,uscite.anno,uscite.id_fornitore,fornitori.ragione_sociale,"
        "uscite.data,uscite.testo_aggiuntivo,uscite.spese_spedizione,uscite.modalita_pagamento,"
        "uscite.totale_colli,uscite.riferimento,uscite.scaricato FROM uscite,fornitori WHERE "
        "(uscite.id = ?) AND (uscite.id_fornitore = fornitori.id);",
        id, 1);
    LeggiNudoPerId(n,
                   "SELECT id,codice,descrizione,quantita,prezzo_unitario,iva_perc,"
                   "seriale_inizio,seriale_fine,unita_misura,peso_lordo,tara,peso_netto,colli,"
                   "lotto,sconto,sconto2,codice_barre FROM righe_uscite WHERE "
                   "(righe_uscite.id_uscita = ?);",
                   id, righe);
    // No expected count is passed, unlike the two reads above, since the number of payments is not
    // part of the document's described shape.
    LeggiNudoPerId(n, "SELECT * FROM pagamenti_uscite WHERE (pagamenti_uscite.id_uscita = ?);", id);
}

// ---- saving ----

void SalvaConIlProgramma(const wxString& file, int quante) {
    crvDatabase& db = *Finestra(CopiaMisura(file, "uscite-salva"))->m_db;
    // One set of rows for each size, built on the first call with that count and reused
    // afterwards, so later saves do not include building them.
    static std::map<int, arrayRigheUscite> righe;
    if (!righe.count(quante))
        righe[quante] = RigheProdotti<RigaUscita>(db, quante);
    crvTestataUscita t;
    t.numero = "1";
    t.anno = "2030";
    t.idFornitore = "1";
    t.dataIso = "2030-01-01";
    // The totals are plain zeros, not sums of the rows; the bare header INSERT writes zeros too.
    t.speseSpedizione = t.imponibile = t.totale = t.importoSaldato = 0;
    t.colli = "0";
    // A fresh "-1" on each call keeps every run the save of a new document, whatever an earlier
    // one left in id.
    wxString id = "-1";
    if (!crvSalvataggioUscita::Salva(db, t, id, righe[quante], {}))
        crvFallisciMisura("uscite: the save failed");
}

// Passes three statements: the header, one row, and the stock move of that row. The quantity 2
// appears in both the row and the update and must stay equal: a product with 10 pieces goes down
// to 8. The update finds its product by code, description and lot together, and a null lot would
// match nothing. Both INSERTs depend on the number of columns in their tables, as they name none.
void SalvaNudo(const wxString& file, int quante) {
    SalvaDocumentoNudo(
        CopiaMisura(file, "uscite-salva"),
        "INSERT INTO uscite VALUES(NULL,1,2030,1,'2030-01-01','',0,0,0,'',0,'','','','','','','',"
        "'','','','','','',0,'',0,0);",
        "INSERT INTO righe_uscite VALUES(NULL,:id,:codice,:descrizione,2,:prezzo,22,'','','',0,0,"
        "0,1,:lotto,0,0,'');",
        "UPDATE magazzino SET quantita_posseduta=quantita_posseduta-2,"
        "ultima_modifica=datetime('now') WHERE codice=:codice AND descrizione=:descrizione AND "
        "lotto=:lotto",
        quante);
}

crvRegistraMisura lista({"lista_uscite",
                         "outgoing list opened, shown for every year + one keystroke in Fornitore",
                         ListaConIlProgramma, ListaNuda});
// The lambdas fix document 1 and its 500 rows, so that one pair of functions serves both sizes;
// the id and the count must change together.
crvRegistraMisura apri({"apri_uscita_500", "editor loading a 500-row outgoing document",
                        [](const wxString& f) { ApriConIlProgramma(f, 1, 500); },
                        [](const wxString& f) { ApriNudo(f, 1, 500); }});
crvRegistraMisura apri50({"apri_uscita_50", "editor loading a 50-row outgoing document",
                          [](const wxString& f) { ApriConIlProgramma(f, 2, 50); },
                          [](const wxString& f) { ApriNudo(f, 2, 50); }});
crvRegistraMisura salva({"salva_uscita_500",
                         "saving a new 500-row outgoing document with its stock moves",
                         [](const wxString& f) { SalvaConIlProgramma(f, 500); },
                         [](const wxString& f) { SalvaNudo(f, 500); }});
// Same work as the 500-row save with a tenth of the rows, so comparing the two shows how much of
// the time is fixed and how much grows with the rows.
crvRegistraMisura salva50({"salva_uscita_50",
                           "saving a new 50-row outgoing document with its stock moves",
                           [](const wxString& f) { SalvaConIlProgramma(f, 50); },
                           [](const wxString& f) { SalvaNudo(f, 50); }});
} // namespace
