#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "documents/crvGrigliaRigheDocumento.h"
#include "documents/crvModelloRighe.h"
#include "documents/crvTabellaRigheDocumento.h"
#include "documents/purchases/crvGrigliaRigheFornitura.h"
#include "documents/sales/RigaDDT.h"
#include "support/crvTestDatabase.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestFinestra.h"
#include <gtest/gtest.h>
#include <memory>

namespace {
// Every field a column can show, one column each, and a column that shows none.
const std::vector<crvColonnaRiga> COLONNE = {
    {CAMPO_CODICE, "Codice"},          {CAMPO_CODICE_BARRE, "Codice barre"},
    {CAMPO_DESCRIZIONE, "Descrizione"}, {CAMPO_UNITA_MISURA, "U.M."},
    {CAMPO_QUANTITA, "Quantita'"},     {CAMPO_IVA, "Iva%"},
    {CAMPO_PREZZO, "Prezzo"},          {CAMPO_SCONTO, "Sconto %"},
    {CAMPO_SCONTO2, "Sconto2 %"},      {CAMPO_TOTALE, "Totale"},
    {CAMPO_TOTALE_IVATO, "Totale ivato"}, {CAMPO_DATA_CONSEGNA, "Consegna"},
    {CAMPO_NESSUNO, "Note"}};
enum { C_CODICE, C_BARRE, C_DESCRIZIONE, C_UM, C_QUANTITA, C_IVA, C_PREZZO, C_SCONTO,
       C_SCONTO2, C_TOTALE, C_IVATO, C_CONSEGNA, C_NESSUNO };

RigaDDT Riga(const wxString& codice, const wxString& quantita, const wxString& prezzo,
             const wxString& totale, const wxString& iva = "22") {
    RigaDDT r;
    r.codice = codice;
    r.codice_barre = "800" + codice;
    r.descrizione = "Articolo " + codice;
    r.unita_misura = "PZ";
    r.quantita = crvNumero::Digitato(quantita);
    r.iva_perc = crvNumero::Digitato(iva);
    r.prezzo_unitario = crvNumero::Digitato(prezzo);
    r.sconto = 10;
    r.sconto2 = crvNumero();
    r.totale = crvNumero::Digitato(totale);
    r.data_consegna = "2026-12-24";
    r.stato = RIGA_INVARIATA;
    return r;
}

// A rows grid on records of type R in a window, over a real database file; the
// controller goes before the window, as in an editor.
template <class R> class crvGrigliaSuRecord : public crvTestFinestra {
protected:
    void SetUp() override {
        crvTestFinestra::SetUp();
        m_db = crvTest::CreaDatabase(Percorso("prova.crv"));
        ASSERT_TRUE(m_db);
        m_griglia = new wxGrid(m_pannello, wxID_ANY, wxDefaultPosition, wxSize(580, 380));
        m_finestra->Show(); // its cells are typed into as the user does, in sight
    }
    void TearDown() override {
        m_controllo.reset();
        crvTestFinestra::TearDown();
    }
    wxString C(int r, int c) { return m_griglia->GetCellValue(r, c); }

    std::unique_ptr<crvDatabase> m_db;
    crvInsiemeRighe<R> m_righe;
    crvModelloInsiemeRighe<R> m_modello{m_righe};
    wxGrid* m_griglia = nullptr;
    std::unique_ptr<crvGrigliaRigheDocumento> m_controllo;
};

class crvGrigliaRigheDocumentoTest : public crvGrigliaSuRecord<RigaDDT> {
protected:
    void SetUp() override {
        crvGrigliaSuRecord::SetUp();
        m_controllo = std::make_unique<crvGrigliaRigheDocumento>(m_griglia, m_db.get(),
                                                                m_modello, COLONNE);
        m_controllo->controllaGiacenza = false;
        m_controllo->CreaColonne();
        // An edit reaches the grid's controller as the editor sends it.
        m_griglia->Bind(wxEVT_GRID_CELL_CHANGED, [this](wxGridEvent& e) {
            m_controllo->CellaCambiata(e.GetRow(), e.GetCol());
        });
        m_righe.Add(Riga("A1", "2.000", "1.5", "0.33333333"));
        m_righe.Add(Riga("B2", "3", "12.345678", "37.037034", "10"));
        m_righe.Add(Riga("C3", "1", "0", "0"));
    }
};

TEST_F(crvGrigliaRigheDocumentoTest, IlRiempimentoMostraIRecordComeSalvati) {
    m_controllo->Aggiorna();
    ASSERT_EQ(m_griglia->GetNumberRows(), 3);
    ASSERT_EQ(m_griglia->GetNumberCols(), static_cast<int>(COLONNE.size()));
    struct Caso {
        int riga, colonna;
        const char* atteso;
    };
    // Texts as stored, numbers with their digits (the column draws them); price and totals
    // with four decimals; the VAT-inclusive total from the total as its cell reads
    // (0.3333 * 1.22 = 0.40663, not 0.40667).
    const Caso casi[] = {
        {0, C_CODICE, "A1"},     {0, C_BARRE, "800A1"},    {0, C_DESCRIZIONE, "Articolo A1"},
        {0, C_UM, "PZ"},         {0, C_QUANTITA, "2"},     {0, C_IVA, "22"},
        {0, C_PREZZO, "1.5000"}, {0, C_SCONTO, "10"},      {0, C_SCONTO2, ""},
        {0, C_TOTALE, "0.3333"}, {0, C_IVATO, "0.4066"},   {0, C_CONSEGNA, "2026-12-24"},
        {0, C_NESSUNO, ""},      {1, C_PREZZO, "12.3457"}, {1, C_TOTALE, "37.0370"},
        {1, C_IVATO, "40.7407"}, {1, C_IVA, "10"},         {2, C_TOTALE, "0.0000"},
        {2, C_IVATO, "0.0000"},  {2, C_CODICE, "C3"}};
    for (const Caso& c : casi)
        EXPECT_EQ(C(c.riga, c.colonna), c.atteso) << c.riga << "," << c.colonna;
    // Out of the grid reads empty.
    EXPECT_EQ(m_griglia->GetTable()->GetValue(3, 0), "");
    EXPECT_EQ(m_griglia->GetTable()->GetValue(0, static_cast<int>(COLONNE.size())), "");
}

TEST_F(crvGrigliaRigheDocumentoTest, EtichetteEFormatiDelleColonne) {
    m_controllo->Aggiorna();
    for (size_t c = 0; c < COLONNE.size(); ++c)
        EXPECT_EQ(m_griglia->GetColLabelValue(static_cast<int>(c)), COLONNE[c].etichetta);
    struct Caso {
        int colonna;
        int decimali; // the renderer's, or TESTO: plain text
    };
    const int TESTO = -100, INTERO = crvDisegnoCellaNumerica::INTERO;
    // The quantity has two decimals that are no amount.
    const Caso casi[] = {{C_QUANTITA, crvDisegnoCellaNumerica::QUANTITA},
                         {C_PREZZO, 4},
                         {C_TOTALE, 4},
                         {C_IVATO, 4},
                         {C_IVA, INTERO},
                         {C_SCONTO, INTERO},
                         {C_SCONTO2, INTERO},
                         {C_DESCRIZIONE, TESTO},
                         {C_CODICE, TESTO}};
    for (const Caso& c : casi) {
        wxGridCellRenderer* r = m_griglia->GetCellRenderer(1, c.colonna);
        auto* numero = dynamic_cast<crvDisegnoCellaNumerica*>(r);
        if (c.decimali != TESTO) {
            ASSERT_NE(numero, nullptr) << c.colonna;
            EXPECT_EQ(numero->GetPrecision(), c.decimali) << c.colonna;
        } else {
            EXPECT_EQ(numero, nullptr) << c.colonna;
        }
        r->DecRef();
    }
    // A format set after the columns (the sale's costs show two decimals) holds.
    crvDisegnoCellaNumerica::ImpostaColonna(m_griglia, C_PREZZO, 2);
    auto* r = dynamic_cast<crvDisegnoCellaNumerica*>(m_griglia->GetCellRenderer(0, C_PREZZO));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetPrecision(), 2);
    r->DecRef();
}

TEST_F(crvGrigliaRigheDocumentoTest, UnaCellaScrittaVaNelSuoCampoDelRecord) {
    m_controllo->Aggiorna();
    // Written by the code: that field of that record only, and the cell reads it.
    m_griglia->SetCellValue(1, C_DESCRIZIONE, "Scritta dal codice");
    EXPECT_EQ(m_righe[1].descrizione, "Scritta dal codice");
    EXPECT_EQ(C(1, C_DESCRIZIONE), "Scritta dal codice");
    EXPECT_EQ(C(0, C_DESCRIZIONE), "Articolo A1");
    EXPECT_EQ(m_righe[1].codice, "B2");
    EXPECT_EQ(m_righe[1].prezzo_unitario.Valore(), 12.345678);
    // A number goes in read once, a comma as the point; the cell draws it as every
    // number of its column.
    m_griglia->SetCellValue(1, C_PREZZO, "5,5");
    EXPECT_EQ(m_righe[1].prezzo_unitario.Valore(), 5.5);
    EXPECT_EQ(C(1, C_PREZZO), "5.5000");
    EXPECT_EQ(m_righe[1].totale.Valore(), 37.037034);
    // The VAT-inclusive total has no field: it stays drawn from the total.
    m_griglia->SetCellValue(1, C_IVATO, "99");
    EXPECT_EQ(C(1, C_IVATO), "40.7407");
    EXPECT_EQ(m_righe[1].totale.Valore(), 37.037034);
    m_controllo->Aggiorna();
    EXPECT_EQ(C(1, C_DESCRIZIONE), "Scritta dal codice");
}

TEST_F(crvGrigliaRigheDocumentoTest, LaCellaDigitataCambiaIlSuoCampoEQuelliCalcolati) {
    m_controllo->Aggiorna();
    // The price typed in row 0: the record takes it and the totals computed from it;
    // the quantity nobody typed keeps its number.
    ASSERT_TRUE(crvTest::CambiaCella(m_griglia, 0, C_PREZZO, "5,5"));
    EXPECT_EQ(C(0, C_PREZZO), "5.5000");
    EXPECT_EQ(C(0, C_TOTALE), "9.9000");
    EXPECT_EQ(C(0, C_IVATO), "12.0780");
    EXPECT_EQ(C(0, C_QUANTITA), "2");
    EXPECT_EQ(m_righe[0].quantita.Valore(), 2.000);
    EXPECT_EQ(m_righe[0].prezzo_unitario.Valore(), 5.5);
    EXPECT_EQ(m_righe[0].totale.Valore(), 9.9);
    EXPECT_EQ(m_righe[0].stato, RIGA_MODIFICATA);
    // The other rows read their records.
    EXPECT_EQ(C(1, C_QUANTITA), "3");
    EXPECT_EQ(C(1, C_PREZZO), "12.3457");
    EXPECT_EQ(m_righe[1].stato, RIGA_INVARIATA);
    // The VAT-inclusive total typed: the total and the price follow from it.
    ASSERT_TRUE(crvTest::CambiaCella(m_griglia, 2, C_IVATO, "12,20"));
    EXPECT_EQ(m_righe[2].totale.Valore(), 10);
    // Its discount of 10 % taken back out.
    EXPECT_NEAR(m_righe[2].prezzo_unitario.Valore(), 100.0 / 9, 1e-12);
    EXPECT_EQ(C(2, C_IVATO), "12.2000");
}

// A number typed again as the row holds it, in whatever form, changes nothing: the
// row's total, which an earlier version left apart from its quantity and price, stays,
// and the row stays unchanged for the save. Another number computes as ever.
TEST_F(crvGrigliaRigheDocumentoTest, UnNumeroDigitatoComeEraNonCambiaNulla) {
    m_controllo->Aggiorna();
    for (const char* testo : {"2", "2,0", "2.000"}) {
        SCOPED_TRACE(testo);
        crvTest::DigitaInCella(m_griglia, 0, C_QUANTITA, testo);
        EXPECT_EQ(m_righe[0].totale.Valore(), 0.33333333);
        EXPECT_EQ(m_righe[0].prezzo_unitario.Valore(), 1.5);
        EXPECT_EQ(m_righe[0].stato, RIGA_INVARIATA);
    }
    crvTest::DigitaInCella(m_griglia, 0, C_QUANTITA, "3");
    EXPECT_EQ(m_righe[0].quantita.Valore(), 3);
    EXPECT_EQ(m_righe[0].totale.Valore(), 4.05);
    EXPECT_EQ(m_righe[0].stato, RIGA_MODIFICATA);
}

TEST_F(crvGrigliaRigheDocumentoTest, RigheAggiunteERimosse) {
    m_controllo->Aggiorna();
    m_controllo->NuovaRiga();
    ASSERT_EQ(m_griglia->GetNumberRows(), 4);
    ASSERT_EQ(m_righe.GetCount(), 4u);
    EXPECT_EQ(m_griglia->GetGridCursorRow(), 3);
    EXPECT_EQ(C(3, C_QUANTITA), "1");
    EXPECT_EQ(C(3, C_IVA), "22");
    EXPECT_EQ(C(3, C_PREZZO), "0.0000");
    EXPECT_EQ(C(3, C_CODICE), "");
    EXPECT_EQ(C(2, C_CODICE), "C3");

    // The cursor on row 0, removed after the question: the rows below move up.
    m_griglia->SetGridCursor(0, 0);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    m_controllo->EliminaRigaCorrente();
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Sicuro di voler eliminare la riga selezionata?");
    ASSERT_EQ(m_griglia->GetNumberRows(), 3);
    EXPECT_EQ(C(0, C_CODICE), "B2");
    EXPECT_EQ(C(0, C_PREZZO), "12.3457");
    EXPECT_EQ(C(1, C_CODICE), "C3");
    EXPECT_EQ(C(2, C_QUANTITA), "1");

    // Every row removed: an empty grid, then the records back.
    while (m_righe.GetCount() > 0)
        m_righe.Elimina(0);
    m_controllo->Aggiorna();
    EXPECT_EQ(m_griglia->GetNumberRows(), 0);
    m_righe.Add(Riga("D4", "7", "1", "7"));
    m_controllo->Aggiorna();
    ASSERT_EQ(m_griglia->GetNumberRows(), 1);
    EXPECT_EQ(C(0, C_CODICE), "D4");
}

TEST_F(crvGrigliaRigheDocumentoTest, RigheDellaGrigliaComeInUnaGrigliaDiTesti) {
    m_controllo->Aggiorna();
    m_griglia->SetCellValue(2, C_DESCRIZIONE, "Scritta");
    // Rows the grid appends or inserts are empty; written cells move with their row.
    m_griglia->AppendRows(1);
    m_griglia->InsertRows(1, 1);
    ASSERT_EQ(m_griglia->GetNumberRows(), 5);
    const char* codici[] = {"A1", "", "B2", "C3", ""};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(C(r, C_CODICE), codici[r]) << r;
    EXPECT_EQ(C(3, C_DESCRIZIONE), "Scritta");
    m_griglia->SetCellValue(4, C_CODICE, "Nuova");
    m_griglia->DeleteRows(0, 2);
    ASSERT_EQ(m_griglia->GetNumberRows(), 3);
    EXPECT_EQ(C(0, C_CODICE), "B2");
    EXPECT_EQ(C(1, C_DESCRIZIONE), "Scritta");
    EXPECT_EQ(C(2, C_CODICE), "Nuova");
    // Cleared: the rows stay, every cell empty.
    m_griglia->ClearGrid();
    ASSERT_EQ(m_griglia->GetNumberRows(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < static_cast<int>(COLONNE.size()); ++c)
            EXPECT_EQ(C(r, c), "") << r << "," << c;
}

TEST_F(crvGrigliaRigheDocumentoTest, SenzaIlControlloLeCelleSonoVuote) {
    m_controllo->Aggiorna();
    // The editor's grid controller may go before its grid: nothing is read or written.
    m_controllo.reset();
    m_griglia->SetCellValue(0, C_CODICE, "Scritta");
    EXPECT_EQ(C(0, C_CODICE), "");
    EXPECT_EQ(C(1, C_CODICE), "");
    EXPECT_EQ(m_righe[0].codice, "A1");
    m_griglia->Refresh();
    m_griglia->Update();
}

// Every way a typed code or barcode is matched finds its product through an index
// of the product table, whatever the case of the letters typed.
TEST_F(crvGrigliaRigheDocumentoTest, LaRicercaPerCodiceUsaUnIndice) {
    ASSERT_TRUE(m_db->Esegui("INSERT INTO magazzino(id_fornitore,codice_barre,codice,descrizione) "
                             "VALUES(1,'BX9','Xy9','Vite')"));
    struct {
        bool esatto, maiuscole;
        const char* modo;
    } modi[] = {{false, false, "LIKE"}, {true, false, "="}, {true, true, "= NOCASE"}};
    for (const auto& m : modi) {
        m_controllo->codiceEsatto = m.esatto;
        m_controllo->maiuscoleLibere = m.maiuscole;
        for (bool barre : {false, true}) {
            const crvIstruzione ricerca =
                m_controllo->IstruzioneProdotto(barre, barre ? "bx9" : "xy9");
            const wxString& sql = ricerca.sql;
            const wxString indice = barre ? "USING INDEX idx_magazzino_codice_barre"
                                          : "USING INDEX idx_magazzino_codice";
            const bool nocase = !m.esatto || m.maiuscole;
            wxString piano;
            ASSERT_TRUE(m_db->Esegui("EXPLAIN QUERY PLAN " + sql, ricerca.parametri,
                                     [&](const crvRigaDb& r) {
                                         piano += r.TestoEsatto(3) + " ";
                                         return true;
                                     }))
                << m_db->UltimoErrore();
            EXPECT_TRUE(piano.Contains(indice)) << m.modo << " " << barre << ": " << piano;
            EXPECT_EQ(piano.Contains("_nocase"), nocase) << m.modo << " " << barre << ": " << piano;
            EXPECT_FALSE(piano.Contains("SCAN")) << m.modo << " " << barre << ": " << piano;
            int trovati = 0;
            ASSERT_TRUE(m_db->Esegui(sql, ricerca.parametri, [&](const crvRigaDb&) {
                ++trovati;
                return true;
            }));
            EXPECT_EQ(trovati, m.maiuscole || !m.esatto ? 1 : 0) << m.modo << " " << barre;
        }
    }
}

// A stock read that fails is reported: after an edit with its statement, unless the
// kind gives SQLite's message alone; the check of the Tab key never names it.
TEST_F(crvGrigliaRigheDocumentoTest, LaGiacenzaIlleggibileSiSegnala) {
    m_controllo->controllaGiacenza = true;
    m_controllo->Aggiorna();
    ASSERT_TRUE(m_db->Esegui("DROP TABLE magazzino"));
    const wxString inizio = "Errore durante la lettura del magazzino: ";
    const wxString sql = "SELECT magazzino.quantita_posseduta FROM magazzino WHERE "
                         "(magazzino.codice = ?) AND (magazzino.descrizione = ?) AND "
                         "(magazzino.lotto = ? OR (magazzino.lotto IS NULL AND ? = ''));";
    for (bool istruzione : {true, false}) {
        m_controllo->istruzioneNellErrore = istruzione;
        // A key typed after the Tab: the edit checks the stock again.
        m_controllo->Tasto('5');
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        ASSERT_TRUE(crvTest::CambiaCella(m_griglia, 0, C_QUANTITA, istruzione ? "4" : "5"));
        ASSERT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  inizio + (istruzione ? sql + " - " : wxString()) + "no such table: magazzino");

        const size_t prima = crvTestDialoghi::Get().Numero();
        m_griglia->SetGridCursor(1, C_QUANTITA);
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        EXPECT_FALSE(m_controllo->Tasto(WXK_TAB));
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), prima + 1);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, inizio + "no such table: magazzino");
    }
}

class crvGrigliaRigheFornituraTabellaTest : public crvGrigliaSuRecord<RigaFornitura> {
protected:
    void SetUp() override {
        crvGrigliaSuRecord::SetUp();
        m_controllo = std::make_unique<crvGrigliaRigheFornitura>(m_griglia, m_db.get(), m_righe,
                                                                m_modello);
        m_controllo->CreaColonne();
        RigaFornitura r;
        r.codice = "F1";
        r.descrizione = "Vite";
        r.quantita = 4;
        r.iva_perc = 22;
        r.prezzo_base = 2.5;
        r.sconto = 10;
        r.prezzo_unitario = 2.25;
        r.totale = 9;
        r.costo_medio = 2.123456;
        r.prezzo_listino = 3.10;
        r.prezzo_listino2 = 3.2;
        r.prezzo_listino3 = crvNumero();
        r.margine = 27.4;
        r.ricarico = 37.77777;
        m_righe.Add(r);
    }
    typedef crvColonneFornitura F;
};

TEST_F(crvGrigliaRigheFornituraTabellaTest, LeColonneDellaFornituraDaiSuoiRecord) {
    m_controllo->Aggiorna();
    ASSERT_EQ(m_griglia->GetNumberRows(), 1);
    struct Caso {
        int colonna;
        const char* atteso;
    };
    // Its own number columns with four decimals, margin and markup as percentages with
    // "%g", the list prices with their digits; the shared ones as the shared grid shows
    // them.
    const Caso casi[] = {{F::COL_CODICE, "F1"},        {F::COL_VUOTA, ""},
                         {F::COL_DESCRIZIONE, "Vite"}, {F::COL_QUANTITA, "4"},
                         {F::COL_IVA, "22"},           {F::COL_PREZZO_BASE, "2.5000"},
                         {F::COL_SCONTO, "10.0000"},   {F::COL_PREZZO_UNITARIO, "2.2500"},
                         {F::COL_TOTALE, "9.0000"},    {F::COL_COSTO_MEDIO, "2.1235"},
                         {F::COL_LISTINO, "3.1"},      {F::COL_LISTINO2, "3.2"},
                         {F::COL_LISTINO3, ""},        {F::COL_MARGINE, "27.4"},
                         {F::COL_RICARICO, "37.7778"}};
    for (const Caso& c : casi)
        EXPECT_EQ(C(0, c.colonna), c.atteso) << c.colonna;
    EXPECT_EQ(m_griglia->GetColLabelValue(F::COL_VUOTA), "");
    EXPECT_EQ(m_griglia->GetColLabelValue(F::COL_LISTINO3), "Prezzo listino 3");

    // A cell of its own written goes into its own field, a number read once.
    m_griglia->SetCellValue(0, F::COL_LISTINO2, "9,99");
    EXPECT_EQ(m_righe[0].prezzo_listino2.Valore(), 9.99);
    EXPECT_EQ(C(0, F::COL_LISTINO2), "9.99");
    EXPECT_EQ(m_righe[0].prezzo_listino.Valore(), 3.10);
    EXPECT_EQ(m_righe[0].ricarico.Valore(), 37.77777);
}
} // namespace
