// The supplier orders on a file written with --ordini-fornitori 100000
// --righe-ordini-fornitori 1000000 (the first has 500 rows, the second 50): the list
// opened from the home panel (it shows every order) with one keystroke in Fornitore;
// the editor loading the 500-row and the 50-row order (its warehouse tab included);
// saving a new order of 500 and of 50 rows. Each against the same statements on a
// bare sqlite3 connection.
#include "crvMisura.h"
#include "crvStrumentiMisura.h"
#include "app/crvFramePrincipale.h"
#include "db/crvDatabase.h"
#include "documents/purchases/crvPanelOperazioniOrdiniFornitori.h"
#include "documents/purchases/crvPanelOrdiniFornitori.h"
#include "documents/purchases/crvSalvataggioOrdineFornitore.h"
#include <wx/textctrl.h>
#include <map>

namespace {
// Position handed to CampoFiltro. It has to pick the field that ListaNuda filters with its LIKE on
// ragione_sociale, or the two sides would time different queries.
const int CAMPO_FORNITORE = 2;

// ---- the list ----

void ListaConIlProgramma(const wxString& file) {
    crvFramePrincipale* f = Finestra(file);
    DocumentoConRighe(*f->m_db, "righe_ordini_fornitori", "id_ordine", 1, 500);
    f->ApriPanelOrdiniFornitoriDaPrincipale();
    // AppendText raises the text event that a typed character raises, which ChangeValue would not
    // do, so the panel reacts as it does to a user's key.
    f->m_panelOrdiniFornitori->CampoFiltro(CAMPO_FORNITORE)->AppendText("1");
    f->ChiudiPanelOrdiniFornitoriDaPrincipale();
    Eventi();
}

// Runs two reads because the program side causes two: the list as it opens, with no filter, then
// the list narrowed by the "1" typed in the supplier field.
void ListaNuda(const wxString& file) {
    Nudo n(file);
    const wxString select = "SELECT fornitori.ragione_sociale,ordini_fornitori.numero,"
                            "ordini_fornitori.anno,ordini_fornitori.data,ordini_fornitori.id "
                            "FROM ordini_fornitori,fornitori WHERE (fornitori.id = "
                            "ordini_fornitori.id_fornitore)";
    // Kept apart from the select so that the extra AND condition can go in before it; SQL accepts
    // no condition after ORDER BY.
    const wxString ordine = " ORDER BY data DESC,ragione_sociale";
    LeggiNudoTesti(n, select + ordine, {});
    // With "1" bound the pattern becomes '%1%', a match anywhere in the name. The leading wildcard
    // keeps SQLite from narrowing the search through an index on that column.
    LeggiNudoTesti(n, select + " AND (fornitori.ragione_sociale LIKE '%' || ? || '%')" + ordine,
                   {"1"});
}

// ---- loading ----

void ApriConIlProgramma(const wxString& file, long long id, size_t righe) {
    crvFramePrincipale* f = Finestra(file);
    DocumentoConRighe(*f->m_db, "righe_ordini_fornitori", "id_ordine", id, long(righe));
    // The rows are counted right after the constructor returns, so the whole load has to happen
    // inside it.
    auto* e = new crvPanelOperazioniOrdiniFornitori(f, MODO_MODIFICA, f->m_db,
                                                    wxString::Format("%lld", id), true, "", "");
    // An exact match is required: order 2 must give 50 rows. A partial load would otherwise pass
    // as a fast one.
    if (e->GetRighe().GetCount() != righe)
        crvFallisciMisura("ordini fornitori: the order did not load whole");
    // A wxWidgets window is disposed of with Destroy, not delete; e must not be used after this.
    e->Destroy();
    Eventi();
}

void ApriNudo(const wxString& file, long long id, long righe) {
    Nudo n(file);
    // The inner join returns the header only if the order's supplier exists in fornitori.
    LeggiNudoPerId(n,
                   "SELECT ordini_fornitori.numero,ordini_fornitori.anno,"
                   "ordini_fornitori.id_fornitore,fornitori.ragione_sociale,ordini_fornitori.data,"
                   "ordini_fornitori.testo_aggiuntivo,ordini_fornitori.modalita_pagamento FROM "
                   "ordini_fornitori,fornitori WHERE (ordini_fornitori.id = ?) AND "
                   "(ordini_fornitori.id_fornitore = fornitori.id);",
                   id, 1);
    LeggiNudoPerId(n,
                   "SELECT id,codice,descrizione,quantita,data_consegna,prezzo_unitario,iva_perc "
                   "FROM righe_ordini_fornitori WHERE (righe_ordini_fornitori.id_ordine = ?);",
                   id, righe);
    // This read takes no order id, so it costs the same for the 500-row and the 50-row order and
    // weighs more in the smaller one.
    LeggiNudoTesti(n, MAGAZZINO_EDITORE, {});
}

// ---- saving ----

void SalvaConIlProgramma(const wxString& file, int quante) {
    // Saving writes, so it goes to the path CopiaMisura returns; SalvaNudo asks for its copy with
    // the same label.
    crvDatabase& db = *Finestra(CopiaMisura(file, "ordini-salva"))->m_db;
    // Keyed by row count: the 500 and the 50 rows are each built on the first call for that size
    // and reused by later calls.
    static std::map<int, arrayRigheOrdiniFornitori> righe;
    if (!righe.count(quante))
        righe[quante] = RigheProdotti<RigaOrdineFornitore>(db, quante);
    crvTestataOrdineFornitore t;
    t.numero = "1";
    t.anno = "2030";
    t.idFornitore = "1";
    t.dataIso = "2030-01-01";
    // Set again on each call, so that no id from an earlier save reaches Salva.
    wxString id = "-1";
    if (!crvSalvataggioOrdineFornitore::Salva(db, t, id, righe[quante]))
        crvFallisciMisura("ordini fornitori: the save failed");
}

void SalvaNudo(const wxString& file, int quante) {
    // The header values repeat those SalvaConIlProgramma puts in t: number 1, year 2030, supplier
    // 1. Neither INSERT names its columns, so a column added to either table makes its statement
    // fail until a value is added here. The nullptr stands where the outgoing documents pass their
    // stock update: an order moves no stock.
    SalvaDocumentoNudo(CopiaMisura(file, "ordini-salva"),
                       "INSERT INTO ordini_fornitori VALUES(NULL,1,2030,1,'2030-01-01','','');",
                       "INSERT INTO righe_ordini_fornitori VALUES(NULL,:id,:codice,:descrizione,2,"
                       "'',:prezzo,22);",
                       nullptr, quante);
}

crvRegistraMisura lista({"lista_ordini_fornitori",
                         "supplier order list opened + one keystroke in Fornitore",
                         ListaConIlProgramma, ListaNuda});
crvRegistraMisura apri({"apri_ordine_fornitore_500",
                        "editor loading a 500-row supplier order (warehouse tab included)",
                        [](const wxString& f) { ApriConIlProgramma(f, 1, 500); },
                        [](const wxString& f) { ApriNudo(f, 1, 500); }});
// Id and row count go together and must agree in both lambdas: order 2 with 50 rows, order 1 with
// 500.
crvRegistraMisura apri50({"apri_ordine_fornitore_50",
                          "editor loading a 50-row supplier order (warehouse tab included)",
                          [](const wxString& f) { ApriConIlProgramma(f, 2, 50); },
                          [](const wxString& f) { ApriNudo(f, 2, 50); }});
crvRegistraMisura salva({"salva_ordine_fornitore_500", "saving a new 500-row supplier order",
                         [](const wxString& f) { SalvaConIlProgramma(f, 500); },
                         [](const wxString& f) { SalvaNudo(f, 500); }});
crvRegistraMisura salva50({"salva_ordine_fornitore_50", "saving a new 50-row supplier order",
                           [](const wxString& f) { SalvaConIlProgramma(f, 50); },
                           [](const wxString& f) { SalvaNudo(f, 50); }});
} // namespace
