/*
 * Drives the editor of outgoing documents through the real frame: the tests press buttons, type
 * into grid cells and then check widgets, row data, database tables, stock and the printed page.
 * The helpers go through the frame's current panels, so the list is opened first, a button on it
 * creates the editor, and Salva or a confirmed Annulla makes the frame's editor pointer null
 * again. Replies to message boxes are queued before the action that raises them. Documents,
 * products and stock are prepared through the helpers of the base fixture.
 */
#include "documents/purchases/crvTestUscite.h"
#include "accounts/crvPanelScadenziario.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/purchases/crvPanelOperazioniOrdiniFornitori.h"
#include "documents/purchases/crvPanelOperazioniUscite.h"
#include "documents/purchases/crvPrintoutUscita.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestStampa.h"
#include <algorithm>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
// Column positions in the row grid, in display order. The eleven names run from 0 to 10 and must
// stay in step with the grid, whose column count the first test checks.
enum { BARRE, CODICE, DESCR, UM, QTA, IVA, PREZZO, SC1, SC2, TOT, IVATO };
enum { P_DATA, P_MODALITA, P_IMPORTO, P_SALDATO, P_DATA_SALDO };
// Window ids of buttons on the list panel, passed to Premi; they have to match the ids that panel
// gives them.
const int NUOVO = 14, MODIFICA = 15, STAMPA = 19, SCADENZIARIO = 21;
// Read from the clock because a new document takes today's date, and the number it proposes is
// checked against one saved in the same year.
long AnnoCorrente() {
    return wxDateTime::Now().GetYear();
}
} // namespace

class crvPanelOperazioniUsciteTest : public crvTestUscite {
protected:
    // Null while no editor is open, which the tests use to tell that a save or cancel has closed
    // it.
    crvPanelOperazioniUscite* Editore() { return m_frame->m_panelOperazioniUscite; }
    // Dereferences the editor, so this, C and Cella may be called only while one is open.
    wxGrid* Righe() { return Editore()->m_grigliaRighe; }
    wxString C(int r, int c) { return Righe()->GetCellValue(r, c); }
    void Cella(int r, int c, const wxString& v) { Cambia(Righe(), r, c, v); }
    // Opens the list only if it is not there yet, so a test can call this again after a save has
    // returned to the list.
    crvPanelOperazioniUscite* Nuova() {
        if (!ListaUscite())
            ApriListaUscite();
        Premi(ListaUscite(), NUOVO);
        return Editore();
    }
    // Finds a document by walking the list: it selects one row after another and compares the
    // selected id, then presses Modifica on the match. When nothing matches it records a failure
    // and returns null, so the caller must check the pointer before using it.
    crvPanelOperazioniUscite* Apri(long long id) {
        if (!ListaUscite())
            ApriListaUscite();
        // Emptying the start date lets documents older than that filter appear, such as the one
        // from 2024 used below.
        ListaUscite()->m_testoDataInizio->SetValue("");
        for (int r = 0; r < ListaUscite()->Griglia()->GetNumberRows(); ++r) {
            crvTest::SelezionaRiga(ListaUscite()->Griglia(), r);
            if (ListaUscite()->IdSelezionato() == wxString::Format("%lld", id)) {
                Premi(ListaUscite(), MODIFICA);
                return Editore();
            }
        }
        ADD_FAILURE() << "document " << id << " not in the list";
        return nullptr;
    }
};

// Follows one document from creation to print, save, schedule and reprint. The steps build on each
// other: the amounts typed early on are the ones expected on the page, in the tables and in the
// stock.
TEST_F(crvPanelOperazioniUsciteTest, DallaHomeAllaStampaConPagamentiEGiacenze) {
    long long f = Fornitore("Bianchi");
    // With number 41 taken in the current year, the new document must propose 42.
    UscitaSalvata(41, AnnoCorrente(), f, {});
    long long vite = Prodotto("VT10", "Vite 10", "L1", 3, 8); // average cost 5, VAT 22
    crvPanelOperazioniUscite* e = Nuova();
    ASSERT_TRUE(e);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(e));
    EXPECT_EQ(e->m_titolo->GetLabel(), "Nuova uscita");
    EXPECT_EQ(e->m_testoNumero->GetValue(), "42");
    EXPECT_EQ(e->m_testoData->GetValue(), wxDateTime::Now().Format("%d/%m/%Y"));
    EXPECT_EQ(e->m_testoSpeseSpedizione->GetValue(), "0.00");
    EXPECT_EQ(e->m_etichettaNomeParte->GetLabel(), "Fornitore ancora non selezionato");
    // A new document counts as modified before anything is typed, unlike one loaded from the
    // database.
    EXPECT_TRUE(m_frame->m_modificato);
    ASSERT_EQ(Righe()->GetNumberCols(), 11);
    EXPECT_EQ(Righe()->GetColLabelValue(SC2), "Sconto2");
    // The warehouse grid fills only once a filter is typed.
    EXPECT_EQ(e->m_magazzino->Griglia()->GetNumberRows(), 0);

    ScegliFornitore(e->m_pulsanteSceltaParte, "Bianchi");
    EXPECT_EQ(e->m_etichettaCodiceParte->GetLabel(), wxString::Format("%lld", f));

    Premi(e->m_pulsanteNuovaRiga);
    EXPECT_EQ(C(0, IVA), "22");
    // Typing the code looks the product up and fills description and price; the price is the
    // average cost, 5, and not the last argument given to Prodotto.
    Cella(0, CODICE, "VT10");
    EXPECT_EQ(C(0, DESCR), "Vite 10");
    EXPECT_EQ(C(0, PREZZO), "5.0000");
    // More than the stock: a warning, the quantity stays.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    // The stock is 3 and the row asks for 4. The reply is queued before this edit because the
    // warning opens while the edit is being handled.
    Cella(0, QTA, "4");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "ATTENZIONE\nLa quantita' inserita e' maggiore di quella posseduta");
    // The lot has no column among those of the grid, so it is read from the row data, where the
    // product lookup put it.
    EXPECT_EQ(e->GetRighe()[0].lotto, "L1");
    Cella(0, SC1, "10");
    Cella(0, SC2, "5");
    // The discounts apply one after the other: 4 x 5 = 20, less 10% is 18, less 5% is 17.10.
    // Adding them up to 15% would give 17.00. VAT at 22% then brings 17.10 to 20.862.
    EXPECT_EQ(C(0, TOT), "17.1000");
    EXPECT_EQ(C(0, IVATO), "20.8620");
    e->m_testoSpeseSpedizione->SetValue("10");
    // Shipping enters the total but neither the taxable amount nor the VAT: 17.10 + 3.76 + 10.00 =
    // 30.86.
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "17.10");
    EXPECT_EQ(e->m_etichettaIva->GetLabel(), "3.76");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "30.86");
    // Nobody typed this: a row added with the button counts as one package, and the field shows
    // the sum over the rows.
    EXPECT_EQ(e->m_testoColli->GetValue(), "1");

    // An instalment dated as the document, half of it settled.
    Premi(e->m_pulsanteNuovoPagamento);
    ASSERT_EQ(e->m_grigliaPagamenti->GetNumberRows(), 1);
    EXPECT_EQ(e->m_grigliaPagamenti->GetCellValue(0, P_DATA), e->m_testoData->GetValue());
    Cambia(e->m_grigliaPagamenti, 0, P_MODALITA, "Bonifico");
    Cambia(e->m_grigliaPagamenti, 0, P_IMPORTO, "30.86");
    Cambia(e->m_grigliaPagamenti, 0, P_SALDATO, "15");
    EXPECT_EQ(e->m_etichettaImportoSaldato->GetLabel(), "15.00");
    e->m_testoRiferimento->SetValue("DDT 7 del fornitore");
    Clicca(e->m_checkScaricato);

    crvDatiStampaDocumentoCliente dati = e->DatiStampa();
    // The package count is set on the print data separately, from the editor's current value,
    // before the printout is built from it.
    dati.colli = e->GetColli();
    crvPrintoutUscita printout("Printout Uscita", dati, m_dbFinestra);
    crvTestStampa stampa(printout);
    crvPaginaStampata p = stampa.Pagina(1);
    // The year comes from the editor's own field, so the expected heading holds in whatever year
    // the test runs.
    EXPECT_TRUE(p.Contiene("Uscita N.42/" + e->m_testoAnno->GetValue())) << p.Elenco();
    EXPECT_TRUE(p.Contiene("USCITA") && p.Contiene("Fornitore") && p.Contiene("Bianchi") &&
                p.Contiene("Torino"));
    EXPECT_TRUE(p.TrovaInizio("Vite 10") && p.Contiene("5.0000") && p.Contiene("17.1000") &&
                p.Contiene("10%") && p.Contiene("5%"));
    EXPECT_TRUE(p.Contiene("Colli") && p.Contiene("Conducente") && p.Contiene("Destinatario"));
    EXPECT_TRUE(p.Contiene("30.86") && p.Contiene("10.00") && p.Contiene("pag. 1/1"));
    // The reference was typed above but must stay off the page, and the print data must not bring
    // in the customer's caption in place of the supplier's.
    EXPECT_FALSE(p.Contiene("Riferimento") || p.Contiene("Cliente"));

    Premi(e->m_pulsanteSalva);
    // Saving has closed the editor, so e must not be used from here on; later steps go through the
    // list.
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(ListaUscite()));
    // Joining the columns checks the record in one comparison. In SQL a NULL in one of them would
    // make the whole result NULL. Real columns read back as 10.0 and integer ones as 1, which is
    // why the expected text mixes both forms.
    EXPECT_EQ(Valore("SELECT numero||' '||id_fornitore||' '||spese_spedizione||' '||totale_ie||' '||"
                     "totale_ic||' '||importo_saldato||' '||totale_colli||' '||scaricato||' '||"
                     "riferimento FROM uscite WHERE numero=42"),
              wxString::Format("42 %lld 10.0 17.1 30.86 15.0 1 1 DDT 7 del fornitore", f));
    EXPECT_EQ(Valore("SELECT codice||' '||quantita||' '||sconto||' '||sconto2||' '||lotto FROM "
                     "righe_uscite"),
              "VT10 4.0 10.0 5.0 L1");
    EXPECT_EQ(Valore("SELECT modalita||' '||importo||' '||importo_saldato FROM pagamenti_uscite"),
              "Bonifico 30.86 15.0");
    // 3 in stock less 4 sent out: the warning does not block the save, and the stock may go below
    // zero.
    EXPECT_EQ(Giacenza(vite), -1);
    EXPECT_EQ(Colonna(ListaUscite()->Griglia()), "42 41");

    // The document's open instalment is in the schedule of outgoing documents.
    Premi(ListaUscite(), SCADENZIARIO);
    ASSERT_TRUE(m_frame->m_panelScadenziario);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(m_frame->m_panelScadenziario));
    // Leaving the schedule must lead back to the list it was opened from, not to the home panel.
    Premi(m_frame->m_panelScadenziario, crvPanelScadenziario::ID_ESCI);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(ListaUscite()));

    // Printed from the list through an editor that is never shown.
    crvTest::SelezionaRiga(ListaUscite()->Griglia(), 0);
    // Printing from the list raises its dialogs during the button press, so both replies have to
    // be waiting before it.
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(ListaUscite(), STAMPA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Stampa");
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(ListaUscite()));
}

// Loads a saved document, checks that loading alone changes nothing, then edits the quantity of a
// kit. Selling a kit moves the stock of its components and leaves the kit's own stock alone.
TEST_F(crvPanelOperazioniUsciteTest, CaricataModificataERigaDiKit) {
    long long f = Fornitore("Bianchi");
    long long kit = Prodotto("KIT", "Kit", "", 50, 10);
    long long vite = Prodotto("V", "Vite", "", 100);
    Componente(kit, vite, 4.0);
    RigaUscita r = RigaU("KIT", "Kit", "2", "10");
    r.sconto = 10;
    r.sconto2 = 50;
    long long id = UscitaSalvata(1, 2024, f, {r});
    // Two kits of four screws take 8 from 100.
    ASSERT_EQ(Giacenza(vite), 92);
    // Written straight to the table to give the document an instalment; the date is stored year
    // first, and the editor must show it day first.
    ASSERT_TRUE(Db().Esegui("INSERT INTO pagamenti_uscite VALUES(NULL,?,'2024-03-07','RB',9,0,'')",
                            {id}));
    crvPanelOperazioniUscite* e = Apri(id);
    ASSERT_TRUE(e);
    // Filling the fields while loading must not mark the document as modified, or Annulla below
    // would ask for confirmation.
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_EQ(e->m_titolo->GetLabel(), "Modifica uscita");
    EXPECT_EQ(e->m_testoData->GetValue(), "07/03/2024");
    // 2 x 10 = 20, less 10% is 18, less 50% is 9.
    EXPECT_EQ(e->GetRighe()[0].totale.Valore(), 9.0000);
    ASSERT_EQ(e->m_grigliaPagamenti->GetNumberRows(), 1);
    EXPECT_EQ(e->m_grigliaPagamenti->GetCellValue(0, P_DATA), "07/03/2024");
    EXPECT_TRUE(e->m_checkScaricato->GetValue());
    // Annulla on an unchanged document closes without asking.
    Premi(e->m_pulsanteAnnulla);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);

    e = Apri(id);
    Cella(0, QTA, "5"); // 2 -> 5 kits: 3 more, four screws each
    Premi(e->m_pulsanteSalva);
    ASSERT_EQ(Editore(), nullptr);
    // Saving again applies the difference and not the full quantity a second time: 92 - 3 x 4 =
    // 80, the same as 100 - 5 x 4. Taking 20 from 92 would leave 72.
    EXPECT_EQ(Giacenza(vite), 80);
    EXPECT_EQ(Giacenza(kit), 50);
    // The instalment loaded with the document is neither lost nor duplicated by the second save.
    EXPECT_EQ(Conta("pagamenti_uscite"), 1);
}

// Makes the save fail on the instalment and checks that database and editor are both as they were
// before it, so that the user can try again without retyping.
TEST_F(crvPanelOperazioniUsciteTest, UnErroreNelSalvataggioLasciaApertoENonScriveNulla) {
    long long f = Fornitore("Bianchi");
    long long a = Prodotto("A", "Prodotto A", "", 100);
    // The trigger rejects any insert into the instalments. ABORT undoes just the failing
    // statement, so empty document and row tables afterwards show that the save itself rolled back
    // what it had written before.
    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER guasto BEFORE INSERT ON pagamenti_uscite "
                            "BEGIN SELECT RAISE(ABORT,'guasto di prova'); END"));
    crvPanelOperazioniUscite* e = Nuova();
    // Sets the supplier directly, without going through the choice dialog that the first test
    // covers.
    e->ImpostaFornitore(wxString::Format("%lld", f), "Bianchi");
    Premi(e->m_pulsanteNuovaRiga);
    Cella(0, CODICE, "A");
    Cella(0, QTA, "5");
    Premi(e->m_pulsanteNuovoPagamento);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(Editore(), e);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    // Only the ending is compared: it is the database's own message, which must reach the user
    // whatever text precedes it.
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.EndsWith("guasto di prova"));
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(Conta("uscite"), 0);
    EXPECT_EQ(Conta("righe_uscite"), 0);
    EXPECT_EQ(Giacenza(a), 100);
    EXPECT_EQ(C(0, QTA), "5");
    // Once the fault is gone the same editor saves.
    ASSERT_TRUE(Db().Esegui("DROP TRIGGER guasto"));
    // Nothing is entered again, so this save works from the data the failed one left in the
    // editor.
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(Editore(), nullptr);
    // 100 - 5 = 95, taken once although Salva was pressed twice. The Scaricato box is not touched
    // in this test and the stock still falls.
    EXPECT_EQ(Giacenza(a), 95);
}

// Puts text that is not a plain number into numeric fields and cells, saves, and checks that what
// reaches the tables is a number and that SQL inside the text is never run.
TEST_F(crvPanelOperazioniUsciteTest, NeiCampiENelleCelleNumericheEntranoSoloNumeri) {
    long long f = Fornitore("Bianchi");
    // Ten thousand digits are far beyond what a double can hold, so this covers overflow; the
    // stored quantity is expected to be 0.
    wxString lungo(L'7', 10000);
    struct {
        // A leading number is kept and the rest dropped, so "12abc" gives 12; text that does not
        // start with a number gives 0.
        wxString testo;
        const char* quantita; // what the stored quantity reads
    } casi[] = {
        {"12abc", "12.0"},
        {"3'); DELETE FROM righe_uscite; --", "3.0"},
        {"'; DROP TABLE uscite; --", "0.0"},
        {lungo, "0.0"},
    };
    int n = 0;
    for (auto& c : casi) {
        SCOPED_TRACE(c.testo.Left(20));
        crvPanelOperazioniUscite* e = Nuova();
        ASSERT_TRUE(e);
        e->ImpostaFornitore(wxString::Format("%lld", f), "Bianchi");
        // Gives the four documents the distinct numbers 100 to 103.
        e->m_testoNumero->SetValue(wxString::Format("%d", 100 + n++));
        for (wxTextCtrl* campo : {e->m_testoSpeseSpedizione, e->m_testoColli}) {
            // Emptied first so that the pasted text is not mixed with the default value.
            campo->SetValue("");
            crvTest::Incolla(campo, c.testo);
            crvTest::SvuotaEventi();
            EXPECT_FALSE(campo->GetValue().Contains("'")) << campo->GetValue().Left(20);
        }
        Premi(e->m_pulsanteNuovaRiga);
        Cella(0, DESCR, "riga");
        for (int col : {PREZZO, SC1, QTA})
            Cella(0, col, c.testo);
        Premi(e->m_pulsanteNuovoPagamento);
        Cambia(e->m_grigliaPagamenti, 0, P_SALDATO, c.testo);
        Premi(e->m_pulsanteSalva);
        ASSERT_EQ(Editore(), nullptr) << crvTestDialoghi::Get().Ultimo().testo;
        // The document just saved has the highest id, which ties the checks below to this pass of
        // the loop.
        wxString id = Valore("SELECT max(id) FROM uscite");
        EXPECT_EQ(Valore("SELECT quantita FROM righe_uscite WHERE id_uscita=" + id), c.quantita);
        for (const wxString& q :
             {"spese_spedizione AS x FROM uscite WHERE id=" + id,
              "totale_colli AS x FROM uscite WHERE id=" + id,
              "importo_saldato AS x FROM uscite WHERE id=" + id,
              "prezzo_unitario AS x FROM righe_uscite WHERE id_uscita=" + id,
              "sconto AS x FROM righe_uscite WHERE id_uscita=" + id,
              "importo_saldato AS x FROM pagamenti_uscite WHERE id_uscita=" + id}) {
            // SQLite can keep text even in a column declared numeric, so the type of the stored
            // value is asked for instead of trusting the column. The alias x lets one outer query
            // serve the six columns.
            wxString v = Valore("SELECT typeof(x) FROM (SELECT " + q + ")");
            EXPECT_TRUE(v == "real" || v == "integer") << q << ": " << v;
        }
    }
    // One document for each case, so neither the DELETE nor the DROP in the texts was carried out.
    // The supplier count includes one that this test does not create.
    EXPECT_EQ(Conta("uscite"), 4);
    EXPECT_EQ(Conta("fornitori"), 2);
}

// The supplier button of the outgoing document and of the supplier order shows the
// picture of the supplier choice, not the customer's.
TEST_F(crvPanelOperazioniUsciteTest, IlPulsanteDelFornitoreHaLaSuaImmagine) {
    // Copies the RGB bytes, three per pixel, into a string so that pictures compare with ==. The
    // length is passed explicitly because the data may contain zero bytes, which would otherwise
    // end the string early.
    auto Pixel = [](const wxBitmap& b) {
        wxImage i = b.ConvertToImage();
        return std::string(reinterpret_cast<const char*>(i.GetData()),
                           size_t(i.GetWidth()) * i.GetHeight() * 3);
    };
    // The expected pictures come from buttons built here by number, 27 for the supplier and 23 for
    // the customer, so the test needs no image files of its own.
    wxBitmapButton* fornitore = CreaPulsanteImmagine(m_frame, wxID_ANY, 27);
    wxBitmapButton* cliente = CreaPulsanteImmagine(m_frame, wxID_ANY, 23);
    const std::string atteso = Pixel(fornitore->GetBitmapLabel());
    const std::string premuto = Pixel(fornitore->GetBitmapPressed());
    // If the two pictures were equal, the comparisons below would pass with either of them and
    // prove nothing.
    ASSERT_NE(atteso, Pixel(cliente->GetBitmapLabel()));
    // The sample buttons are children of the frame and are removed before the panels are opened;
    // their pixels have already been copied.
    fornitore->Destroy();
    cliente->Destroy();

    wxBitmapButton* uscita = Nuova()->m_pulsanteSceltaParte;
    EXPECT_EQ(Pixel(uscita->GetBitmapLabel()), atteso);
    EXPECT_EQ(Pixel(uscita->GetBitmapPressed()), premuto);
    // A new document is already modified, so Annulla asks for confirmation and needs a reply
    // waiting.
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(Editore()->m_pulsanteAnnulla);
    crvTest::SvuotaEventi();
    Premi(ListaUscite(), 24); // Esci
    crvTest::SvuotaEventi();

    Premi(ApriListaOrdini(), 4); // Nuovo
    wxBitmapButton* ordine = m_frame->m_panelOperazioniOrdiniFornitori->m_pulsanteSceltaParte;
    EXPECT_EQ(Pixel(ordine->GetBitmapLabel()), atteso);
    EXPECT_EQ(Pixel(ordine->GetBitmapPressed()), premuto);
}

// The row Tab adds after the last cell comes at 20%, the new-row button's at 22%; a
// code or barcode finds its product whatever the case of its letters, and '%' and
// '_' in it are letters of the code, not patterns.
TEST_F(crvPanelOperazioniUsciteTest, RigaDaTabAl20ECodiciSenzaBadareAlleMaiuscole) {
    // The barcode cases below rely on these products having the letter B followed by the code as
    // their barcode.
    Prodotto("VT10", "Vite 10", "", 3, 8);
    Prodotto("V%_1", "Vite percento", "", 3, 8);
    crvPanelOperazioniUscite* e = Nuova();
    ASSERT_TRUE(e);
    Premi(e->m_pulsanteNuovaRiga);
    EXPECT_EQ(C(0, IVA), "22");
    EXPECT_EQ(e->GetRighe()[0].colli.Valore(), 1);
    // Tab adds a row only from the last cell, so the cursor is placed there first; it must then
    // land on the first cell of the new row.
    Righe()->SetGridCursor(0, IVATO);
    crvTest::PremiTasto(Righe(), WXK_TAB);
    crvTest::SvuotaEventi();
    ASSERT_EQ(Righe()->GetNumberRows(), 2);
    EXPECT_EQ(C(1, IVA), "20");
    EXPECT_EQ(e->GetRighe()[1].iva_perc.Valore(), 20);
    // A row added with Tab also counts no packages, while the button's row counts one.
    EXPECT_EQ(e->GetRighe()[1].colli.Valore(), 0);
    EXPECT_EQ(Righe()->GetGridCursorRow(), 1);
    EXPECT_EQ(Righe()->GetGridCursorCol(), 0);

    struct {
        int colonna;
        const char* testo;
        const char* trovato;
    } casi[] = {{CODICE, "vt10", "Vite 10"},       {BARRE, "bvt10", "Vite 10"},
                {CODICE, "v%_1", "Vite percento"}, {BARRE, "bv%_1", "Vite percento"},
                {CODICE, "V%", nullptr},           {CODICE, "VT_0", nullptr},
                {BARRE, "BV%", nullptr},           {CODICE, "vt1", nullptr}};
    // Writing "a mano" first clears the previous case's result, so an old match cannot pass for a
    // new one. As patterns, "V%" would match both products and "VT_0" would match VT10; "vt1"
    // shows that the beginning of a code is not enough.
    for (const auto& c : casi) {
        Cella(1, DESCR, "a mano");
        Cella(1, c.colonna, c.testo);
        EXPECT_EQ(C(1, DESCR), c.trovato ? c.trovato : "a mano") << c.testo;
    }
    // The row found takes the product's average cost.
    Cella(1, CODICE, "vt10");
    EXPECT_EQ(C(1, PREZZO), "5.0000");
    // The row takes the code as the product spells it, not as it was typed.
    EXPECT_EQ(e->GetRighe()[1].codice, "VT10");
}

// An emptied barcode cell is a barcode like any other: it finds the product whose
// barcode is empty, and with none the row keeps what it holds.
TEST_F(crvPanelOperazioniUsciteTest, UnCodiceBarreSvuotatoNonCercaNulla) {
    Prodotto("VT10", "Vite 10", "", 3, 8);
    crvPanelOperazioniUscite* e = Nuova();
    ASSERT_TRUE(e);
    Premi(e->m_pulsanteNuovaRiga);
    Cella(0, BARRE, "bvt10");
    ASSERT_EQ(C(0, DESCR), "Vite 10");
    // Clearing the cell leaves in place what the earlier lookup filled in.
    Cella(0, BARRE, "");
    EXPECT_EQ(C(0, DESCR), "Vite 10") << "no product without a barcode: nothing changes";
    EXPECT_EQ(C(0, CODICE), "VT10");

    Prodotto("SF", "Sfuso", "", 3, 8);
    // SF now has exactly the value an emptied cell holds, so a lookup on empty text would replace
    // Vite 10 with Sfuso.
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET codice_barre='' WHERE codice='SF'"));
    // Fills the row from VT10 again, so that the second clearing starts from a known state.
    Cella(0, BARRE, "bvt10");
    ASSERT_EQ(C(0, DESCR), "Vite 10");
    Cella(0, BARRE, "");
    // A product without a barcode is in the file now: the emptied cell still looks nothing up.
    EXPECT_EQ(C(0, DESCR), "Vite 10");
    EXPECT_EQ(C(0, CODICE), "VT10");
    EXPECT_EQ(C(0, BARRE), "");
    // The row data is checked as well as the cells, because saving and printing depend on more
    // than what the grid displays.
    EXPECT_EQ(e->GetRighe()[0].codice, "VT10");
    EXPECT_EQ(e->GetRighe()[0].descrizione, "Vite 10");
}

// The Generale page, top to bottom as laid out: each row below the one before it,
// "Scaricato" between the number and the supplier, and every caption level with the
// field it names.
TEST_F(crvPanelOperazioniUsciteTest, LaPaginaGeneraleHaLeSueRigheInOrdine) {
    crvPanelOperazioniUscite* e = Nuova();
    ASSERT_TRUE(e);
    // Positions are read below, so the sizers of the frame and then of the page must have run
    // first.
    m_frame->Layout();
    wxWindow* pagina = e->m_checkScaricato->GetParent();
    pagina->Layout();
    // Finds a caption by its text and checks that it is a static text. It uses EXPECT because the
    // ASSERT macros cannot be used in a function that returns a value; a null result is stopped by
    // the ASSERT_TRUE in the loop.
    auto didascalia = [&](const char* testo) {
        wxWindow* w = wxWindow::FindWindowByLabel(testo, pagina);
        EXPECT_TRUE(w && dynamic_cast<wxStaticText*>(w)) << testo;
        return w;
    };
    struct Riga {
        const char* nome;
        wxWindow* sinistra; // the caption (or the control alone on its row)
        wxWindow* campo;    // what it names, on the same row; null when alone
    };
    // The order of this array is the expected order on the page, so a row moved in the layout must
    // be moved here too.
    const Riga righe[] = {
        {"title", e->m_titolo, nullptr},
        {"number", didascalia("Uscita numero"), e->m_testoNumero},
        {"Scaricato", e->m_checkScaricato, nullptr},
        {"supplier code", didascalia("Cod. fornitore"), e->m_etichettaCodiceParte},
        {"supplier name", didascalia("Rag. sociale / Nome"), e->m_etichettaNomeParte},
        {"date", didascalia("Data"), e->m_testoData},
        {"additional text", didascalia("Testo aggiuntivo"), e->m_testoAggiuntivo},
        {"shipping", didascalia("Spese di spedizione"), e->m_testoSpeseSpedizione},
        {"packages", didascalia("Colli"), e->m_testoColli},
        {"payment terms", didascalia("Modalita' pagamento"), e->m_testoModalitaPagamento},
        {"reference", didascalia("Riferimento"), e->m_testoRiferimento},
    };
    // Starts above the page so that a title at the very top, at 0, passes.
    int fondoPrecedente = -1;
    for (const Riga& r : righe) {
        ASSERT_TRUE(r.sinistra) << r.nome;
        const wxRect a = r.sinistra->GetRect();
        EXPECT_GE(a.GetTop(), fondoPrecedente) << r.nome << " is not below the row before it";
        int fondo = a.GetBottom();
        if (r.campo) {
            const wxRect b = r.campo->GetRect();
            EXPECT_LT(a.GetRight(), b.GetLeft()) << r.nome;
            // The two vertical spans have to overlap, not coincide: a caption from 10 to 25 is
            // level with a field from 8 to 30.
            EXPECT_TRUE(b.GetTop() <= a.GetBottom() && a.GetTop() <= b.GetBottom())
                << r.nome << ": the caption is not beside its field";
            // The taller of the two sets the limit for the next row: with bottoms at 25 and 30, it
            // must start at 30 or lower.
            fondo = std::max(fondo, b.GetBottom());
        }
        fondoPrecedente = fondo;
    }
    // The shipping cost and the packages share one two-column grid.
    EXPECT_EQ(didascalia("Spese di spedizione")->GetPosition().x,
              didascalia("Colli")->GetPosition().x);
    EXPECT_EQ(e->m_testoSpeseSpedizione->GetPosition().x, e->m_testoColli->GetPosition().x);
}
