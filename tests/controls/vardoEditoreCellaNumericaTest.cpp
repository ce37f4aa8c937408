/*
 * Types and pastes numbers in the Italian notation into grid cells and product fields, and checks
 * that they are held as plain text with a dot for the decimals. The first fixture builds a small
 * grid of its own, where the tests compare typing with pasting, count the bells rung for refused
 * keys and set the stored text against the drawn one. The last two tests repeat the entry in the
 * invoice and product editors, following the number on into the row objects, the totals and the
 * database. In each case the cell or row must exist before text is sent to it.
 */
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoEditoreCellaNumerica.h"
#include "documents/sales/crvTestFatture.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestEventi.h"
#include "support/crvTestFinestra.h"
#include "warehouse/crvPanelOperazioniMagazzino.h"
#include "warehouse/crvTestMagazzino.h"
#include <wx/grid.h>

namespace {
// Column positions in the test grid, which is created with exactly these three columns; a fourth
// one needs a wider CreateGrid call too.
enum { C_TESTO, C_DECIMALE, C_INTERO };

// A grid with a text, a decimal and a whole-number column, as the editors make them.
class vardoEditoreCellaNumericaTest : public crvTestFinestra {
protected:
    // The base SetUp comes first because it supplies m_pannello, the grid's parent. The two column
    // calls name columns by number, so they follow CreateGrid.
    void SetUp() override {
        crvTestFinestra::SetUp();
        // wxWANTS_CHARS asks for keys such as Return and Tab, which a panel would otherwise use to
        // move between its controls.
        m_griglia = new wxGrid(m_pannello, wxID_ANY, wxDefaultPosition, wxSize(580, 380),
                               wxWANTS_CHARS);
        vardoEditoreCellaNumerica::Installa(m_griglia);
        m_griglia->CreateGrid(2, 3);
        // The 2 is the number of decimals drawn, not stored: a cell holding 120 is drawn as 120.00
        // and still reads back as 120.
        crvDisegnoCellaNumerica::ImpostaColonna(m_griglia, C_DECIMALE, 2);
        crvDisegnoCellaNumerica::ImpostaColonnaIntera(m_griglia, C_INTERO);
        m_finestra->Show();
    }
    // The cell's own editor opened over it, as a double click opens it; null (with a
    // failure) when it is not a text field.
    wxTextCtrl* ApriEditore(int riga, int colonna) {
        // EnableCellEditControl works on the cell under the cursor, so the cursor has to be moved
        // there first.
        m_griglia->SetGridCursor(riga, colonna);
        m_griglia->EnableCellEditControl();
        EXPECT_TRUE(m_griglia->IsCellEditControlShown()) << riga << "," << colonna;
        // GetCellEditor hands over a counted reference, given back by DecRef below. The grid keeps
        // its own reference, so the text field outlives that call; it belongs to the editor and
        // callers must not destroy it.
        wxGridCellEditor* editor = m_griglia->GetCellEditor(riga, colonna);
        wxTextCtrl* campo = dynamic_cast<wxTextCtrl*>(editor->GetControl());
        editor->DecRef();
        // An ASSERT cannot stand in a function that returns a value, so a failure here is recorded
        // and the null goes back to the caller, which has to stop by itself.
        EXPECT_TRUE(campo) << riga << "," << colonna;
        return campo;
    }
    // Rings counted while the action runs, taken as a difference so that bells from earlier steps
    // do not matter.
    template <class F> unsigned long Campanelli(F azione) {
        unsigned long prima = vardoCampanello::Suonati();
        azione();
        return vardoCampanello::Suonati() - prima;
    }
    // A child window of m_pannello, destroyed along with it; the tests do not delete it.
    wxGrid* m_griglia = nullptr;
};
} // namespace

TEST_F(vardoEditoreCellaNumericaTest, LeCelleNumericheLeggonoINumeriItaliani) {
    // In "1.234,56" the dot marks thousands: it disappears and the comma becomes the decimal
    // point, without a bell. In "1.2.3" the second dot is refused with one bell, leaving 1.23, and
    // "12abc" rings once for each letter.
    struct {
        int colonna;
        const char* testo;
        const char* digitato;
        unsigned long campanelliDigitato;
        const char* incollato;
    } casi[] = {
        {C_DECIMALE, "1.234,56", "1234.56", 0, "1234.56"},
        {C_DECIMALE, "0,5", "0.5", 0, "0.5"},
        {C_DECIMALE, "1.2.3", "1.23", 1, "1.23"},
        {C_DECIMALE, "-7,25", "-7.25", 0, "-7.25"},
        {C_DECIMALE, "12abc", "12", 3, "12"},
        {C_INTERO, "22", "22", 0, "22"},
        {C_INTERO, "1,5", "15", 1, "15"},
        {C_INTERO, "-3", "-3", 0, "-3"},
        // The toolkit's own text editor still takes any text.
        {C_TESTO, "1.234,56", "1.234,56", 0, "1.234,56"},
    };
    for (const auto& c : casi) {
        for (bool incolla : {false, true}) {
            // The old content is a 9, a digit found in none of the expected texts, so anything
            // left of it would show in the comparison.
            m_griglia->SetCellValue(0, c.colonna, "9");
            wxString scritto;
            unsigned long campanelli = Campanelli([&] {
                scritto = crvTest::DigitaInCella(m_griglia, 0, c.colonna, c.testo, incolla);
            });
            const wxString atteso = incolla ? c.incollato : c.digitato;
            EXPECT_EQ(scritto, atteso) << c.testo << (incolla ? " pasted" : " typed");
            EXPECT_EQ(m_griglia->GetCellValue(0, c.colonna), atteso) << c.testo;
            // The table gives bell counts for typing alone; a paste is judged by its resulting
            // text.
            if (!incolla) {
                EXPECT_EQ(campanelli, c.campanelliDigitato) << c.testo;
            }
        }
    }
}

// The editor opened on a stored number and confirmed leaves it as stored, and the
// cell draws it as stored, under the program's language.
TEST_F(vardoEditoreCellaNumericaTest, LEditorConfermatoLasciaIlNumeroMemorizzato) {
    // The drawn text may differ from the stored one. 1234.5678 is drawn as 1234.57, yet opening
    // and confirming its editor must not cut the stored number to two decimals.
    struct {
        int colonna;
        const char* memorizzato;
        const char* disegnato;
    } casi[] = {
        {C_DECIMALE, "1348.56", "1348.56"}, {C_DECIMALE, "59.5", "59.50"},
        {C_DECIMALE, "120", "120.00"},      {C_DECIMALE, "0.5", "0.50"},
        {C_DECIMALE, "-7.25", "-7.25"},     {C_DECIMALE, "1234.5678", "1234.57"},
        {C_INTERO, "2026", "2026"},         {C_INTERO, "-3", "-3"},
        {C_INTERO, "0", "0"},
    };
    for (const auto& c : casi) {
        m_griglia->SetCellValue(0, c.colonna, c.memorizzato);
        int cambi = 0;
        // The counter is local to one pass of the loop and captured by reference, so the handler
        // must be unbound before the pass ends. Unbind matches the very object given to Bind,
        // which is why the lambda has a name.
        auto conta = [&](wxGridEvent& e) {
            ++cambi;
            e.Skip();
        };
        m_griglia->Bind(wxEVT_GRID_CELL_CHANGED, conta);
        wxTextCtrl* campo = ApriEditore(0, c.colonna);
        ASSERT_TRUE(campo) << c.memorizzato;
        EXPECT_EQ(campo->GetValue(), c.memorizzato) << "the editor shows the stored text";
        crvTest::PremiTasto(campo, WXK_RETURN);
        // Closes the editor if Return has left it open, so that the value is settled before the
        // checks.
        m_griglia->DisableCellEditControl();
        m_griglia->Unbind(wxEVT_GRID_CELL_CHANGED, conta);
        EXPECT_EQ(m_griglia->GetCellValue(0, c.colonna), c.memorizzato);
        EXPECT_EQ(cambi, 0) << c.memorizzato << ": confirmed unchanged, nothing changed";
        EXPECT_EQ(crvTest::TestoDisegnato(m_griglia, 0, c.colonna, Cartella()), c.disegnato);
    }
}

// The editor opened on a number: Ctrl+A selects it and what is typed replaces it; a
// comma in a whole-number cell is refused with the bell.
TEST_F(vardoEditoreCellaNumericaTest, NellEditorCtrlASelezionaIlNumero) {
    // For 22 followed by "2,5" the 2 replaces the selection, the comma rings once and is dropped,
    // and the 5 is added: 25.
    const struct {
        int colonna;
        const char* memorizzato;
        const char* digitato;
        const char* atteso;
        unsigned long campanelli;
    } casi[] = {
        {C_DECIMALE, "2.35", "4,90", "4.90", 0}, {C_DECIMALE, "2.35", "-1", "-1", 0},
        {C_INTERO, "22", "10", "10", 0},         {C_INTERO, "22", "2,5", "25", 1},
        {C_INTERO, "22", "2.5", "25", 1},
    };
    for (const auto& c : casi) {
        m_griglia->SetCellValue(0, c.colonna, c.memorizzato);
        wxTextCtrl* campo = ApriEditore(0, c.colonna);
        ASSERT_TRUE(campo) << c.memorizzato;
        // The caret where a click left it, nothing selected.
        campo->SetInsertionPointEnd();
        // With the caret at the end, a Ctrl+A that selected nothing would give 2210 for 22 then
        // 10, so the expected 10 also proves the selection.
        const unsigned long campanelli = Campanelli([&] {
            EXPECT_TRUE(crvTest::PremiTasto(campo, 'A', wxMOD_CONTROL));
            crvTest::Digita(campo, c.digitato);
        });
        crvTest::PremiTasto(campo, WXK_RETURN);
        if (m_griglia->IsCellEditControlEnabled())
            m_griglia->DisableCellEditControl();
        EXPECT_EQ(m_griglia->GetCellValue(0, c.colonna), c.atteso)
            << c.memorizzato << " then " << c.digitato;
        EXPECT_EQ(campanelli, c.campanelli) << c.memorizzato << " then " << c.digitato;
    }
}

TEST_F(vardoEditoreCellaNumericaTest, IlPrimoTastoSulLaGrigliaApreLEditor) {
    // The old text already has digits and a dot, so a key added to it instead of replacing it
    // could not leave a single dot.
    m_griglia->SetCellValue(1, C_DECIMALE, "5.00");
    m_griglia->SetGridCursor(1, C_DECIMALE);
    crvTest::PremiTasto(m_griglia, ',');
    ASSERT_TRUE(m_griglia->IsCellEditControlShown());
    wxGridCellEditor* editor = m_griglia->GetCellEditor(1, C_DECIMALE);
    wxTextCtrl* campo = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    editor->DecRef();
    ASSERT_TRUE(campo);
    EXPECT_EQ(campo->GetValue(), ".") << "the key replaced the cell's text, as a comma";
    // The editor has to be closed here, or the checks below that none is shown would find this
    // one.
    m_griglia->DisableCellEditControl();

    // A key a number cell does not take opens no editor and rings the bell.
    const struct {
        // The comma that opened the decimal cell above is refused in a whole-number cell, and so
        // is the dot.
        int colonna;
        int codice;
    } rifiutati[] = {{C_DECIMALE, 'A'}, {C_INTERO, 'A'}, {C_INTERO, ','}, {C_INTERO, '.'}};
    for (const auto& r : rifiutati) {
        m_griglia->SetCellValue(1, r.colonna, "22");
        m_griglia->SetGridCursor(1, r.colonna);
        EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_griglia, r.codice); }), 1u)
            << char(r.codice) << " in column " << r.colonna;
        EXPECT_FALSE(m_griglia->IsCellEditControlShown()) << char(r.codice);
        EXPECT_EQ(m_griglia->GetCellValue(1, r.colonna), "22") << char(r.codice);
    }
    // The text column's editor takes every key without a bell.
    m_griglia->SetGridCursor(1, C_TESTO);
    EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_griglia, ','); }), 0u);
    EXPECT_TRUE(m_griglia->IsCellEditControlShown());
    m_griglia->DisableCellEditControl();
}

namespace {
// Column positions in the invoice row grid, where QTA is 4, PREZZO 6 and TOT 9. They are written
// out here, so they must be kept in step with the editor's columns.
enum { BARRE, CODICE, DESCR, UM, QTA, IVA, PREZZO, SC1, SC2, TOT, IVATO };
// Ids handed to Premi. The test relies on the first giving an invoice row and the second a payment
// row.
const int NUOVA_RIGA = 42, NUOVO_PAGAMENTO = 44;
enum { P_DATA, P_MODALITA, P_IMPORTO };
// These add nothing to their bases: TEST_F names a suite after its fixture class, so the
// subclasses give the tests their own suites on the shared setup.
class crvNumeriItalianiFatturaTest : public crvTestFatture {};
class crvNumeriItalianiProdottoTest : public crvTestPanelMagazzino {};
} // namespace

// In the invoice editor, a price, a quantity and an instalment typed the Italian way
// are the numbers the user meant, in the rows, the totals and the file.
TEST_F(crvNumeriItalianiFatturaTest, PrezzoQuantitaERataDigitatiAllItaliana) {
    crvPanelOperazioniFatture* e = NuovaFattura();
    ASSERT_TRUE(e);
    Premi(e, NUOVA_RIGA);
    wxGrid* righe = e->m_grigliaRighe;
    crvTest::DigitaInCella(righe, 0, PREZZO, "1.234,56");
    EXPECT_EQ(e->GetRighe()[0].prezzo_unitario.Valore(), 1234.56);
    // The last argument makes this a paste, so one invoice row covers both ways of entry.
    crvTest::DigitaInCella(righe, 0, QTA, "2,5", true);
    EXPECT_EQ(e->GetRighe()[0].quantita.Valore(), 2.5);
    // 1234.56 times 2.5 is 3086.4: the row total is held with four decimals, the label below shows
    // two.
    EXPECT_EQ(righe->GetCellValue(0, TOT), "3086.4000");
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "3086.40");

    Premi(e, NUOVO_PAGAMENTO);
    wxGrid* pagamenti = e->m_grigliaPagamenti;
    ASSERT_EQ(pagamenti->GetNumberRows(), 1);
    crvTest::DigitaInCella(pagamenti, 0, P_IMPORTO, "3.086,40");
    EXPECT_EQ(pagamenti->GetCellValue(0, P_IMPORTO), "3086.40");
}

TEST_F(crvNumeriItalianiProdottoTest, IlPrezzoDigitatoAllItalianaSiSalvaIntero) {
    typedef crvPanelOperazioniMagazzino E;
    long long fornitore = Fornitore("Bianchi & C.");
    ApriLista();
    m_frame->ApriPanelOperazioniMagazzinoDaMagazzino(MODO_NUOVO, -1);
    E* editor = m_frame->m_panelOperazioniMagazzino;
    ASSERT_TRUE(editor);
    // Selecting the whole content first makes the typed text replace what the field holds instead
    // of joining it.
    editor->Campo(E::ID_DESCRIZIONE)->SelectAll();
    crvTest::Digita(editor->Campo(E::ID_DESCRIZIONE), "Barolo");
    // With a cost the typed price stands; over an empty one the save's rules make it 0.
    editor->Campo(E::ID_COSTO_MEDIO)->SelectAll();
    crvTest::Digita(editor->Campo(E::ID_COSTO_MEDIO), "1.000,00");
    EXPECT_EQ(editor->Campo(E::ID_COSTO_MEDIO)->GetValue(), "1000.00");
    editor->Campo(E::ID_LISTINO1)->SelectAll();
    crvTest::Digita(editor->Campo(E::ID_LISTINO1), "1.234,56");
    EXPECT_EQ(editor->Campo(E::ID_LISTINO1)->GetValue(), "1234.56");
    editor->Campo(E::ID_QUANTITA)->SelectAll();
    crvTest::Incolla(editor->Campo(E::ID_QUANTITA), "1.000,5");
    EXPECT_EQ(editor->Campo(E::ID_QUANTITA)->GetValue(), "1000.5");
    editor->ImpostaFornitore(wxString::Format("%lld", fornitore), "Bianchi & C.");
    Premi(E::ID_OK);
    long long id = 0;
    // The new product's id is not known beforehand, so the row is found by its description.
    // Without it the readings below mean nothing, hence the ASSERT.
    ASSERT_TRUE(m_db->LeggiIntero("SELECT id FROM magazzino WHERE descrizione = 'Barolo'", {}, id));
    EXPECT_EQ(Numero(id, "costo_medio"), 1000);
    // Read back from the saved row: a price cut at its thousands dot or at its comma would show
    // here even if the field looked right.
    EXPECT_EQ(Numero(id, "prezzo_listino"), 1234.56);
    EXPECT_EQ(Numero(id, "quantita_posseduta"), 1000.5);
}
