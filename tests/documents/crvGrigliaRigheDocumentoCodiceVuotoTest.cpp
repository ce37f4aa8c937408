// An emptied code or barcode cell in the rows grid of every editor built on the shared
// one: nothing is looked up, the row keeps its other cells and the save stores them.
#include "documents/purchases/crvPanelOperazioniOrdiniFornitori.h"
#include "documents/purchases/crvPanelOperazioniUscite.h"
#include "documents/purchases/crvTestUscite.h"
#include "documents/sales/crvPanelOperazioniDDT.h"
#include "documents/sales/crvPanelOperazioniFVS.h"
#include "documents/sales/crvPanelOperazioniOrdiniCliente.h"
#include "documents/sales/crvPanelOperazioniPreventivi.h"
#include "documents/sales/crvPanelOperazioniVendite.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/grid.h>
#include <algorithm>
#include <functional>
#include <vector>

namespace {
typedef crvFramePrincipale F;

// One kind of document as the test drives it: where to insert its header, how to open it and how
// to read back its row. Entries are filled by position, so a new field needs its value at the same
// place in each entry of TIPI.
struct Tipo {
    const char* nome;
    const char* tabella;
    // The header column that takes the other party's id: the customer's in sales documents, the
    // supplier's in purchases.
    const char* colonnaParte;
    bool fornitore;
    // True where the header's date is inserted as day/month/year, false where it goes in as
    // year-month-day.
    bool dataDigitata;
    // The rows' table, its column naming the document, and what a stored row is read
    // as: code|description|quantity|price, then the batch and the barcode where the
    // table keeps them.
    const char* tabellaRighe;
    const char* colonnaDocumento;
    bool lotto;
    bool codiceBarre;
    // The price a row found by code takes (list price 5, average cost 3.5, purchase
    // cost 2.5), as stored.
    const char* prezzo;
    // Opens the stored document with that id for editing; the id goes in as text.
    std::function<void(F*, const wxString& id)> apri;
    // Reads the frame's pointer at the moment of the call, so the same function gives the open
    // editor and, after the save, shows that it is gone.
    std::function<crvPanelOperazioniDocumento*(F*)> editore;
};

const Tipo TIPI[] = {
    {"fattura", "fatture", "id_cliente", false, false, "righe_fatture", "id_fattura", true, true,
     "5.0",
     [](F* f, const wxString& id) {
         f->ApriPanelOperazioniFattureDaFatture(MODO_MODIFICA, id, true, "", "", "", "");
     },
     [](F* f) -> crvPanelOperazioniDocumento* { return f->m_panelOperazioniFatture; }},
    {"FVS", "fvs", "id_cliente", false, false, "righe_fvs", "id_fattura", true, true, "5.0",
     [](F* f, const wxString& id) {
         f->ApriPanelOperazioniFVSDaFVS(MODO_MODIFICA, id, true, "", "", "", "");
     },
     [](F* f) -> crvPanelOperazioniDocumento* { return f->m_panelOperazioniFVS; }},
    {"DDT", "ddt", "id_cliente", false, true, "righe_ddt", "id_ddt", true, true, "5.0",
     [](F* f, const wxString& id) {
         f->ApriPanelOperazioniDDTDaDDT(MODO_MODIFICA, id, true, "", "");
     },
     [](F* f) -> crvPanelOperazioniDocumento* { return f->m_panelOperazioniDDT; }},
    {"vendita", "vendite", "id_cliente", false, false, "righe_vendite", "id_vendita", true, true,
     "5.0",
     [](F* f, const wxString& id) {
         f->ApriPanelOperazioniVenditeDaVendite(MODO_MODIFICA, id, true, "", "", "", "");
     },
     [](F* f) -> crvPanelOperazioniDocumento* { return f->m_panelOperazioniVendite; }},
    {"preventivo", "preventivi", "id_cliente", false, false, "righe_preventivi", "id_preventivo",
     true, false, "5.0",
     [](F* f, const wxString& id) {
         f->ApriPanelOperazioniPreventiviDaPreventivi(MODO_MODIFICA, id, true, "", "");
     },
     [](F* f) -> crvPanelOperazioniDocumento* { return f->m_panelOperazioniPreventivi; }},
    {"ordine cliente", "ordini_cliente", "id_cliente", false, false, "righe_ordini_cliente",
     "id_ordine", false, true, "5.0",
     [](F* f, const wxString& id) {
         f->ApriPanelOperazioniOrdiniClienteDaOrdiniCliente(MODO_MODIFICA, id, true, "", "");
     },
     [](F* f) -> crvPanelOperazioniDocumento* { return f->m_panelOperazioniOrdiniCliente; }},
    {"uscita", "uscite", "id_fornitore", true, false, "righe_uscite", "id_uscita", true, true,
     "3.5",
     [](F* f, const wxString& id) {
         f->ApriPanelOperazioniUsciteDaUscite(MODO_MODIFICA, id, true, "", "");
     },
     [](F* f) -> crvPanelOperazioniDocumento* { return f->m_panelOperazioniUscite; }},
    {"ordine fornitore", "ordini_fornitori", "id_fornitore", true, false, "righe_ordini_fornitori",
     "id_ordine", false, false, "2.5",
     [](F* f, const wxString& id) {
         f->ApriPanelOperazioniOrdiniFornitoriDaOrdiniFornitori(MODO_MODIFICA, id, true, "", "");
     },
     [](F* f) -> crvPanelOperazioniDocumento* { return f->m_panelOperazioniOrdiniFornitori; }},
};

// The whole label must match, so "Codice" does not stop at "Codice barre". Without such a column
// the result is -1, which callers must check before using it as a column.
int ColonnaDi(wxGrid* g, const wxString& etichetta) {
    for (int c = 0; c < g->GetNumberCols(); ++c)
        if (g->GetColLabelValue(c) == etichetta)
            return c;
    return -1;
}

// Every cell of a grid row but the one in `tranne`.
std::vector<std::string> Celle(wxGrid* g, int riga, const std::vector<int>& tranne) {
    // Each cell is kept as label=value, so a failed comparison names the column that changed. A -1
    // in `tranne` equals no column and leaves nothing out, which lets callers pass the barcode
    // column of a kind without one.
    std::vector<std::string> celle;
    for (int c = 0; c < g->GetNumberCols(); ++c)
        if (std::find(tranne.begin(), tranne.end(), c) == tranne.end())
            celle.push_back(
                (g->GetColLabelValue(c) + "=" + g->GetCellValue(riga, c)).utf8_string());
    return celle;
}

} // namespace

class crvGrigliaRigheDocumentoCodiceVuotoTest : public crvTestUscite {};

// In the file a product without code and without barcode, which a lookup by the empty
// text would find. A row filled from another product by its code: emptying its code,
// then its barcode, leaves every other cell as it was, batch included, and the save
// stores the row so.
TEST_F(crvGrigliaRigheDocumentoCodiceVuotoTest, LaCellaSvuotataNonCercaIlProdotto) {
    const long long cliente = Cliente("Rossi");
    const long long senzaCodice = Prodotto("", "Senza codice", "", 50, 99);
    // The barcode must be empty as well, or a lookup by an emptied barcode cell would have nothing
    // to find and the test would pass without proving anything.
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET codice_barre='' WHERE id=?", {senzaCodice}));
    Prodotto("A1", "Prodotto A", "L7", 10, 5);

    // The kinds share one database and the two products; each turn adds its own document and reads
    // only the rows of that id.
    for (const Tipo& t : TIPI) {
        SCOPED_TRACE(t.nome);
        const wxString data = wxDateTime::Now().Format(t.dataDigitata ? "%d/%m/%Y" : "%Y-%m-%d");
        // Purchases use supplier 1, sales the customer created above. The header has no rows, so
        // the one added below is row 0.
        ASSERT_TRUE(Db().Esegui(wxString("INSERT INTO ") + t.tabella + "(numero,anno," +
                                    t.colonnaParte + ",data) VALUES(5,2024,?,?)",
                                {t.fornitore ? 1LL : cliente, data}))
            << Db().UltimoErrore();
        const long long id = Db().UltimoId();
        // The result is not checked: a table that refuses this update does not stop the test.
        Db().Esegui(wxString("UPDATE ") + t.tabella + " SET id_agente=0 WHERE id=?", {id});
        t.apri(m_frame, wxString::Format("%lld", id));
        crvTest::SvuotaEventi();
        crvPanelOperazioniDocumento* e = t.editore(m_frame);
        ASSERT_TRUE(e);
        wxGrid* g = e->m_grigliaRighe;
        crvTest::MostraScheda(g);
        Premi(e->m_pulsanteNuovaRiga);
        const int codice = ColonnaDi(g, "Codice"), barre = ColonnaDi(g, "Codice barre");
        const int descrizione = ColonnaDi(g, "Descrizione"), quantita = ColonnaDi(g, "Quantita'");
        ASSERT_GE(codice, 0);
        // The lookup by code fills the row; the description checked next proves that it did,
        // otherwise the comparisons below would be between empty cells.
        crvTest::DigitaInCella(g, 0, codice, "A1");
        ASSERT_EQ(g->GetCellValue(0, descrizione), "Prodotto A");
        // A value typed by hand, not taken from the product: it has to survive both emptied cells
        // and reach the file as 3.0.
        crvTest::DigitaInCella(g, 0, quantita, "3");

        // Forgets the boxes shown so far, so the counts below cover only the emptying and the
        // save.
        crvTestDialoghi::Get().Azzera();
        // Taken after the quantity is typed, so it holds the totals computed from it. Code and
        // barcode are left out because the test empties them itself.
        const std::vector<std::string> prima = Celle(g, 0, {codice, barre});
        crvTest::SvuotaInCella(g, 0, codice);
        EXPECT_EQ(g->GetCellValue(0, codice), "");
        EXPECT_EQ(Celle(g, 0, {codice, barre}), prima);
        // Kinds without a barcode column have only the code to empty.
        if (barre >= 0) {
            // Emptying the code leaves the barcode that the lookup brought in.
            EXPECT_EQ(g->GetCellValue(0, barre), "BA1");
            crvTest::SvuotaInCella(g, 0, barre);
            EXPECT_EQ(g->GetCellValue(0, barre), "");
            EXPECT_EQ(g->GetCellValue(0, codice), "");
            EXPECT_EQ(Celle(g, 0, {codice, barre}), prima);
        }
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);

        Premi(e->m_pulsanteSalva);
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
        // The save closes the editor, so `e` and `g` must not be used from here on.
        EXPECT_EQ(t.editore(m_frame), nullptr);
        // In SQLite a NULL joined with || makes the whole text NULL; ifnull lets an emptied cell
        // stored as NULL or as '' read the same.
        wxString letto = "ifnull(codice,'')||'|'||descrizione||'|'||quantita||'|'||prezzo_unitario";
        // It starts with a bar because the code is empty. An invoice ends up as "|Prodotto
        // A|3.0|5.0|L7|", a supplier order as "|Prodotto A|3.0|2.5".
        wxString atteso = wxString("|Prodotto A|3.0|") + t.prezzo;
        if (t.lotto) {
            letto += "||'|'||ifnull(lotto,'')";
            atteso += "|L7";
        }
        if (t.codiceBarre) {
            letto += "||'|'||ifnull(codice_barre,'')";
            // Nothing follows the bar: the barcode was emptied too.
            atteso += "|";
        }
        const wxString dove = wxString(" FROM ") + t.tabellaRighe + " WHERE " + t.colonnaDocumento +
                              wxString::Format("=%lld", id);
        // Exactly one row, so the values read next can only be those of the row edited above.
        EXPECT_EQ(Valore("SELECT count(*)" + dove), "1");
        EXPECT_EQ(Valore("SELECT " + letto + dove).utf8_string(), atteso.utf8_string());
    }
}
