/*
 * Runs the quote and customer-order screens inside one main window that works on the test
 * database. Both kinds of document follow the same path: list from the home panel, then a new
 * document or a stored one found by its id. Button presses and cell edits are followed by a run of
 * the pending events, so the window is up to date when a helper returns. The two storing helpers
 * write straight to the tables with SQL, without the editors or their save code, so a list that is
 * already open must be reloaded to show the result.
 */
#include "documents/sales/crvTestPreventivi.h"
#include "app/crvPanelPrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "support/crvTestEventi.h"
#include <wx/anybutton.h>
#include <wx/bmpbuttn.h>

namespace {
// Gives the default for an empty value only: "0" counts as filled in, so a VAT of "0" is stored as
// "0" and not as "22".
wxString O(const wxString& valore, const char* predefinito) {
    return valore.empty() ? wxString(predefinito) : valore;
}
} // namespace

void crvTestPreventivi::SetUp() {
    crvTestDocumenti::SetUp();
    m_frame = new crvFramePrincipale();
    // Ownership leaves the fixture before the window is shown; m_dbFinestra keeps the address for
    // as long as the window lives.
    m_dbFinestra = m_db.release();
    m_frame->m_db = m_dbFinestra;
    m_frame->Show();
}

void crvTestPreventivi::TearDown() {
    if (m_frame)
        m_frame->Destroy();
    // Destroy puts off the deletion of a frame, and running the events carries it out while the
    // base fixture is still standing.
    crvTest::SvuotaEventi();
    m_frame = nullptr;
    m_dbFinestra = nullptr;
    crvTestDocumenti::TearDown();
}

void crvTestPreventivi::Premi(wxAnyButton* pulsante) {
    // Also catches the null that the overload by id passes on when the window is not found or is
    // not a button.
    ASSERT_TRUE(pulsante);
    EXPECT_TRUE(crvTest::PremiPulsante(pulsante)) << "disabled button";
    crvTest::SvuotaEventi();
}

void crvTestPreventivi::Premi(wxWindow* panel, int id) {
    Premi(wxDynamicCast(panel->FindWindow(id), wxAnyButton));
}

void crvTestPreventivi::Cambia(wxGrid* griglia, int r, int c, const wxString& v) {
    // The edit goes through the grid helper and the events are run at once, so handlers that
    // recalculate on a change have finished before the test looks at other cells.
    crvTest::CambiaCella(griglia, r, c, v);
    crvTest::SvuotaEventi();
}

crvPanelPreventivi* crvTestPreventivi::ApriListaPreventivi() {
    Premi(m_frame->m_panelPrincipale, crvPanelPrincipale::ID_PREVENTIVI);
    return ListaPreventivi();
}

crvPanelOperazioniPreventivi* crvTestPreventivi::NuovoPreventivo() {
    if (!ListaPreventivi())
        ApriListaPreventivi();
    Premi(ListaPreventivi(), 9);
    return Preventivo();
}

crvPanelOperazioniPreventivi* crvTestPreventivi::ApriPreventivo(long long id, int modo) {
    if (!ListaPreventivi())
        ApriListaPreventivi();
    // A list opened earlier in the test does not know of quotes inserted by SQL since then, so it
    // is reloaded before the search.
    ListaPreventivi()->Aggiorna();
    wxString testo = wxString::Format("%lld", id);
    for (int r = 0; r < ListaPreventivi()->Griglia()->GetNumberRows(); ++r) {
        crvTest::SelezionaRiga(ListaPreventivi()->Griglia(), r);
        if (ListaPreventivi()->IdSelezionato() == testo) {
            // Any mode other than MODO_MODIFICA presses button 12.
            Premi(ListaPreventivi(), modo == MODO_MODIFICA ? 10 : 12);
            return Preventivo();
        }
    }
    ADD_FAILURE() << "quote " << id << " not in the list";
    return nullptr;
}

crvPanelOrdiniCliente* crvTestPreventivi::ApriListaOrdini() {
    Premi(m_frame->m_panelPrincipale, crvPanelPrincipale::ID_ORDINI_CLIENTE);
    return ListaOrdini();
}

crvPanelOperazioniOrdiniCliente* crvTestPreventivi::NuovoOrdine() {
    if (!ListaOrdini())
        ApriListaOrdini();
    Premi(ListaOrdini(), 10);
    return Ordine();
}

crvPanelOperazioniOrdiniCliente* crvTestPreventivi::ApriOrdine(long long id, int modo) {
    if (!ListaOrdini())
        ApriListaOrdini();
    // Same reason as for the quotes: the order may have been inserted after the list was filled.
    ListaOrdini()->Aggiorna();
    wxString testo = wxString::Format("%lld", id);
    for (int r = 0; r < ListaOrdini()->Griglia()->GetNumberRows(); ++r) {
        crvTest::SelezionaRiga(ListaOrdini()->Griglia(), r);
        if (ListaOrdini()->IdSelezionato() == testo) {
            Premi(ListaOrdini(), modo == MODO_MODIFICA ? 11 : 13);
            return Ordine();
        }
    }
    ADD_FAILURE() << "order " << id << " not in the list";
    return nullptr;
}

long long crvTestPreventivi::PreventivoSalvato(long numero, long anno, long long cliente,
                                               const std::vector<RigaProva>& righe,
                                               const wxString& data) {
    // No column list is given, so the values depend on the order and number of the table's
    // columns; a change to the schema has to be followed here. The amounts are fixed and do not
    // come from the rows.
    EXPECT_TRUE(
        Db().Esegui("INSERT INTO preventivi VALUES(NULL,?,?,?,?,'Nota',5,0,0,'Bonifico',"
                    "0,'Rif','Altra','Via','Citta','1','XX')",
                    {static_cast<long long>(numero), static_cast<long long>(anno), cliente, data}))
        << Db().UltimoErrore();
    // Read before the rows go in, because their inserts produce ids of their own.
    long long id = Db().UltimoId();
    // A row with just its first four fields is stored with VAT 22, one package and both discounts
    // 0; the lot has no default and stays empty.
    for (const RigaProva& r : righe)
        EXPECT_TRUE(Db().Esegui("INSERT INTO righe_preventivi "
                                "VALUES(NULL,?,?,?,?,?,?,'S1','S9','pz',1.5,0.5,1,?,?,?,?)",
                                {id, r.codice, r.descrizione, r.quantita, r.prezzo, O(r.iva, "22"),
                                 O(r.colli, "1"), r.lotto, O(r.sconto, "0"), O(r.sconto2, "0")}))
            << Db().UltimoErrore();
    return id;
}

long long crvTestPreventivi::OrdineSalvato(long numero, long anno, long long cliente,
                                           const wxString& stato,
                                           const std::vector<RigaProva>& righe,
                                           const wxString& data) {
    EXPECT_TRUE(Db().Esegui(
        "INSERT INTO ordini_cliente VALUES(NULL,?,?,?,?,'Nota','Bonifico',?,"
        "'2024-04-01')",
        {static_cast<long long>(numero), static_cast<long long>(anno), cliente, data, stato}))
        << Db().UltimoErrore();
    long long id = Db().UltimoId();
    // The default VAT is 20 here, against 22 for quotes. Discounts, lot and packages set in a
    // RigaProva are not stored for an order.
    for (const RigaProva& r : righe)
        EXPECT_TRUE(
            Db().Esegui("INSERT INTO righe_ordini_cliente VALUES(NULL,?,?,?,?,'lunedi',?,"
                        "?,'B1')",
                        {id, r.codice, r.descrizione, r.quantita, r.prezzo, O(r.iva, "20")}))
            << Db().UltimoErrore();
    return id;
}
