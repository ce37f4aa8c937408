// The FVS screens on a file written with --fvs 100000 --righe-fvs 1000000 (the first
// FVS has 500 rows, the second 50): the list opened from the home panel, shown for
// every year, with one keystroke in Cliente; the editor loading the 500-row and the
// 50-row FVS; saving a new FVS of 500 and of 50 rows with its stock moves. Each
// against the same statements on a bare sqlite3 connection.
#include "crvMisura.h"
#include "crvStrumentiMisura.h"
#include "app/crvFramePrincipale.h"
#include "controls/vardoTestoData.h"
#include "db/crvDatabase.h"
#include "documents/crvPanelListaDocumenti.h"
#include "documents/sales/crvPanelFVS.h"
#include "documents/sales/crvPanelOperazioniFVS.h"
#include "documents/sales/crvSalvataggioFVS.h"
#include <wx/datetime.h>
#include <wx/textctrl.h>
#include <map>

namespace {
// Position of the Cliente box among the list's filters, as CampoFiltro counts them. If the filters
// are reordered this must follow, or the keystroke lands in another column.
const int CAMPO_CLIENTE = 2;

// ---- the list ----

void ListaConIlProgramma(const wxString& file) {
    crvFramePrincipale* f = Finestra(file);
    DocumentoConRighe(*f->m_db, "righe_fvs", "id_fattura", 1, 500);
    f->ApriPanelFVSDaPrincipale();
    // Every year: the generated FVS lie before this one.
    f->m_panelFVS->m_testoDataInizio->SetValue("");
    // Typed after the start date is cleared, so the filter covers every year. ListaNuda keeps the
    // same sequence: dated, undated, then filtered with no date condition.
    f->m_panelFVS->CampoFiltro(CAMPO_CLIENTE)->AppendText("1");
    f->ChiudiPanelFVSDaPrincipale();
    Eventi();
}

// The list's three statements: from 1 January as it opens, every year, and "1" in
// Cliente.
void ListaNuda(const wxString& file) {
    Nudo n(file);
    // The date column's expression comes from crvPanelListaDocumenti itself, so the bare query
    // follows a change in how the lists show dates. The other columns are written out here and
    // have to be kept in step by hand.
    wxString select = "SELECT fvs.numero,fvs.anno,clienti.ragione_sociale," +
                      crvPanelListaDocumenti::DataMostrata("fvs.data") +
                      ",fvs.totale_ic,fvs.id FROM fvs,clienti WHERE  (clienti.id = fvs.id_cliente)";
    const wxString ordine = " ORDER BY anno DESC,numero DESC";
    // Dates are stored as ISO text, so comparing them as strings orders them as dates:
    // '2029-12-31' sorts before '2030-01-01'.
    std::string inizio =
        wxString::Format("%d-01-01", wxDateTime::Now().GetYear()).utf8_str().data();
    LeggiNudoTesti(n, select + " AND  (fvs.data >= ?)" + ordine, {inizio});
    LeggiNudoTesti(n, select + ordine, {});
    // The bound "1" becomes the pattern '%1%', a match anywhere in the name. With a leading
    // wildcard no index on the name can narrow the search, so the joined rows are tested one by
    // one.
    LeggiNudoTesti(n, select + " AND  (clienti.ragione_sociale LIKE '%' || ? || '%')" + ordine,
                   {"1"});
}

// ---- loading ----

void ApriConIlProgramma(const wxString& file, long long id, size_t righe) {
    crvFramePrincipale* f = Finestra(file);
    DocumentoConRighe(*f->m_db, "righe_fvs", "id_fattura", id, long(righe));
    auto* e = new crvPanelOperazioniFVS(f, MODO_MODIFICA, f->m_db, wxString::Format("%lld", id),
                                        true, "", "", "", "");
    // The count is read before Destroy, while the editor still owns its rows. A partial load has
    // to fail here, or it would pass for a fast one.
    if (e->GetRighe().GetCount() != righe)
        crvFallisciMisura("fvs: the FVS did not load whole");
    e->Destroy();
    Eventi();
}

// The header query joins customer and agent with inner joins, so it yields its row only if the FVS
// points at an existing record in both tables.
void ApriNudo(const wxString& file, long long id, long righe) {
    Nudo n(file);
    LeggiNudoPerId(
        n,
        "SELECT fvs.numero,fvs.anno,fvs.id_cliente,clienti.ragione_sociale,fvs.data,"
        "fvs.testo_aggiuntivo,fvs.spese_spedizione,fvs.data_pagamento,fvs.riferimento,"
        "fvs.id_agente,agenti.ragione_sociale,fvs.modalita_pagamento FROM fvs,clienti,agenti "
        "WHERE (fvs.id = ?) AND (fvs.id_cliente = clienti.id) AND (fvs.id_agente = agenti.id);",
        id, 1);
    LeggiNudoPerId(n, "SELECT * FROM righe_fvs WHERE (righe_fvs.id_fattura = ?);", id, righe);
    // Third part of the load: the statement behind the warehouse tab, whose cost does not depend
    // on how many rows the FVS has.
    LeggiNudoTesti(n, MAGAZZINO_EDITORE, {});
}

// ---- saving ----

void SalvaConIlProgramma(const wxString& file, int quante) {
    crvDatabase& db = *Finestra(CopiaMisura(file, "fvs-salva"))->m_db;
    // Rows are built on the first call for each size and kept, so later calls spend their time in
    // Salva rather than in choosing products.
    static std::map<int, arrayRigheFVS> righe;
    if (!righe.count(quante))
        righe[quante] = RigheProdotti<RigaFVS>(db, quante);
    crvTestataFattura t;
    t.numero = "1";
    t.anno = "2030";
    t.idCliente = "1";
    t.dataIso = "2030-01-01";
    t.speseSpedizione = t.imponibile = t.totale = 0;
    t.idAgente = "0";
    // "-1" stands for a document not yet stored, the same value the editors receive with
    // MODO_NUOVO.
    wxString id = "-1";
    if (!crvSalvataggioFVS::Salva(db, t, id, righe[quante]))
        crvFallisciMisura("fvs: the save failed");
}

// The inserts name no columns, so each must give one value per table column, in table order; a
// column added to the schema needs a value here too. The 2 in the row insert and the 2 taken from
// stock are the same quantity and must change together. Stock is matched on code, description and
// lot.
void SalvaNudo(const wxString& file, int quante) {
    SalvaDocumentoNudo(
        CopiaMisura(file, "fvs-salva"),
        "INSERT INTO fvs VALUES(NULL,1,2030,1,'2030-01-01','',0,0,0,'','','','','','','',0,'');",
        "INSERT INTO righe_fvs VALUES(NULL,:id,:codice,:descrizione,2,:prezzo,22,'','','',0,0,0,1,"
        ":lotto,0,0,'',0);",
        "UPDATE magazzino SET quantita_posseduta=quantita_posseduta-2,"
        "ultima_modifica=datetime('now') WHERE codice=:codice AND descrizione=:descrizione AND "
        "lotto=:lotto",
        quante);
}

crvRegistraMisura lista({"lista_fvs",
                         "FVS list opened, shown for every year + one keystroke in Cliente",
                         ListaConIlProgramma, ListaNuda});
// The id and the row count go together: document 1 is asked for 500 rows here and document 2 for
// 50 below. Both sides of a measurement must get the same pair.
crvRegistraMisura apri({"apri_fvs_500", "editor loading a 500-row FVS (warehouse tab included)",
                        [](const wxString& f) { ApriConIlProgramma(f, 1, 500); },
                        [](const wxString& f) { ApriNudo(f, 1, 500); }});
crvRegistraMisura apri50({"apri_fvs_50", "editor loading a 50-row FVS (warehouse tab included)",
                          [](const wxString& f) { ApriConIlProgramma(f, 2, 50); },
                          [](const wxString& f) { ApriNudo(f, 2, 50); }});
crvRegistraMisura salva({"salva_fvs_500", "saving a new 500-row FVS with its stock moves",
                         [](const wxString& f) { SalvaConIlProgramma(f, 500); },
                         [](const wxString& f) { SalvaNudo(f, 500); }});
crvRegistraMisura salva50({"salva_fvs_50", "saving a new 50-row FVS with its stock moves",
                           [](const wxString& f) { SalvaConIlProgramma(f, 50); },
                           [](const wxString& f) { SalvaNudo(f, 50); }});
} // namespace
