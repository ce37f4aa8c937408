// "Crea fattura" in the sale editor: one transaction, the message only after it,
// and no second invoice of the same sale unless the user asks for it.
#include "documents/sales/crvTestVendite.h"
#include "controls/crvNumeri.h"
#include "documents/sales/crvFatturaDaVendita.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/stattext.h>

namespace {
// Column indexes in the editor's row grid, used where a test types into cells by hand.
enum { CODICE = 1, QTA = 4 };
// Control id passed to Premi to save the sale; the tests expect the editor to be gone right after
// it.
const int OK = 32;
} // namespace

// Fixture shared by the tests: product V10 with 100 in stock, customer Rossi, and one invoice
// already numbered 41 in the current year. The next invoice must therefore be 42, and a count of 1
// in fatture means that nothing was created.
class crvCreaFatturaVenditaTest : public crvTestVendite {
protected:
    void SetUp() override {
        crvTestVendite::SetUp();
        // The apostrophe in the description has to survive the copy from sale row to invoice row,
        // so a statement built by pasting the text in would break here.
        vite = Prodotto("V10", "l'olio", "", 100, 10);
        rossi = Cliente("Rossi");
        anno = wxDateTime::Now().GetYear();
        ASSERT_TRUE(Db().Esegui("INSERT INTO fatture(numero,anno) VALUES(41,?)", {anno}));
    }
    // The exact success message for an invoice of the current year, e.g. "Creata la fattura 42/"
    // followed by anno.
    wxString Creata(long numero) const { return wxString::Format("Creata la fattura %ld/%d", numero, anno); }
    long long vite = 0, rossi = 0;
    int anno = 0;
};

TEST_F(crvCreaFatturaVenditaTest, UnaFatturaConLeRigheESoloSeRichiestaUnaSeconda) {
    // The sale is dated last year, so the check on the invoice's anno shows that it takes the
    // current year, not the sale's. The second list is a cost row, which must not reach the
    // invoice.
    long long id = VenditaSalvata(5, anno - 1, rossi, {Riga("V10", "l'olio", "2", "10")},
                                  {Riga("V10", "l'olio", "1", "6")});
    // With the totals its rows give, as the editor stores them.
    ASSERT_TRUE(Db().Esegui("UPDATE vendite SET totale_ie = 20, totale_ic = 24.4"));
    crvPanelOperazioniVendite* e = ApriVendita(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    const size_t prima = crvTestDialoghi::Get().Numero();
    // The answer is given before the press because the dialog opens while the press is being
    // handled.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e->m_pulsanteCreaFattura);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), prima + 1);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, Creata(42));
    long long fattura = 0;
    ASSERT_TRUE(Db().LeggiIntero("SELECT id FROM fatture WHERE numero=42", {}, fattura));
    // The doubled %% leaves a single % for SQLite's printf once wxString::Format has run. The
    // expected totals are 2 x 10 = 20, and 24.40 with tax.
    EXPECT_EQ(Valore(wxString::Format("SELECT anno||' '||id_cliente||' '||printf('%%.2f %%.2f',"
                                      "totale_ie,totale_ic) FROM fatture WHERE id=%lld",
                                      fattura)),
              wxString::Format("%d %lld 20.00 24.40", anno, rossi));
    EXPECT_EQ(Valore(wxString::Format("SELECT group_concat(codice||' '||descrizione||' '||"
                                      "quantita||' '||prezzo_unitario,'|') FROM righe_fatture "
                                      "WHERE id_fattura=%lld",
                                      fattura)),
              "V10 l'olio 2.0 10.0");
    EXPECT_EQ(crvFatturaDaVendita::SegnoSalvato(Db(), wxString::Format("%lld", id)),
              wxString::Format("Fattura 42/%d", anno));
    // The sale, its stock and its costs stay as they were; the editor stays open.
    EXPECT_EQ(EditoreVendita(), e);
    // 100 less the 2 sold: invoicing takes nothing more from stock.
    EXPECT_EQ(Giacenza(vite), 98);
    EXPECT_EQ(Conta("righe_spese_vendite"), 1);

    // Pressed again: asked, and No makes nothing.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(e->m_pulsanteCreaFattura);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString::Format("La prefattura e' gia stata fatturata (Fattura 42/%d).\nCreare "
                               "un'altra fattura?",
                               anno));
    // Still the seeded 41 and the new 42.
    EXPECT_EQ(Conta("fatture"), 2);
    // Yes makes the next one, with its own rows.
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    // Two answers for one press, used in order: Yes to the question, then OK to the success
    // message.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e->m_pulsanteCreaFattura);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, Creata(43));
    EXPECT_EQ(Conta("righe_fatture"), 2);

    // The sale saved afterwards keeps the mark; reopened, it still asks.
    Premi(e, OK);
    ASSERT_EQ(EditoreVendita(), nullptr);
    // Reopened for viewing only, the button still works and reads the mark from the stored sale.
    // The mark names the latest invoice, 43, not the first.
    e = ApriVendita(id, MODO_VISUALIZZA);
    ASSERT_TRUE(e);
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(e->m_pulsanteCreaFattura);
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.Contains(
        wxString::Format("(Fattura 43/%d)", anno)));
    EXPECT_EQ(Conta("fatture"), 3);
}

TEST_F(crvCreaFatturaVenditaTest, UnErroreAMetaNonLasciaFatturaNeMessaggio) {
    // The trigger refuses only the row of quantity 3, the second one, so the failure comes after
    // the invoice and its first row are in. ABORT undoes just the failing statement; the earlier
    // inserts vanish only if the surrounding transaction is rolled back.
    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER guasto BEFORE INSERT ON righe_fatture WHEN "
                            "NEW.quantita = 3 BEGIN SELECT RAISE(ABORT,'guasto di prova'); END"));
    long long id = VenditaSalvata(5, anno, rossi,
                                  {Riga("V10", "l'olio", "1", "10"), Riga("V10", "l'olio", "3", "10")});
    crvPanelOperazioniVendite* e = ApriVendita(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    const size_t prima = crvTestDialoghi::Get().Numero();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e->m_pulsanteCreaFattura);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), prima + 1);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    // The text is matched letter by letter, spelling included, as the program shows it.
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante il salvataggio delal riga fattura ("));
    EXPECT_EQ(Conta("fatture"), 1);
    EXPECT_EQ(Conta("righe_fatture"), 0);
    EXPECT_EQ(crvFatturaDaVendita::SegnoSalvato(Db(), wxString::Format("%lld", id)), "");
    EXPECT_EQ(EditoreVendita(), e);
    // 100 - 1 - 3: the stored sale's own movement is untouched by the rollback.
    EXPECT_EQ(Giacenza(vite), 96);
    // A transaction left open here would swallow later writes.
    EXPECT_EQ(Db().ProfonditaTransazione(), 0);

    // Mended, the same press makes the invoice: it was never made before.
    ASSERT_TRUE(Db().Esegui("DROP TRIGGER guasto"));
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e->m_pulsanteCreaFattura);
    // Number 42 again, as the failed attempt used up no number.
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, Creata(42));
    EXPECT_EQ(Conta("righe_fatture"), 2);
}

TEST_F(crvCreaFatturaVenditaTest, UnaVenditaNuovaSenzaClienteEPoiConIlCliente) {
    crvPanelOperazioniVendite* e = NuovaVendita();
    ASSERT_TRUE(e);
    // An empty shipping cost is put back to "0" by the press even though the missing customer then
    // stops the invoice.
    e->m_testoSpeseSpedizione->SetValue("");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e->m_pulsanteCreaFattura);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore cliente");
    EXPECT_EQ(e->m_testoSpeseSpedizione->GetValue(), "0");
    EXPECT_EQ(Conta("fatture"), 1);

    ScegliCliente(e, 0);
    Premi(e->m_pulsanteNuovaRiga);
    crvTest::CambiaCella(e->m_grigliaRighe, 0, CODICE, "V10");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, QTA, "2");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e->m_pulsanteCreaFattura);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, Creata(42));
    // Not stored yet: asked again all the same, and the save keeps the mark.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    // The sale has no record in the file yet, so the question can only come from the mark held by
    // the open editor.
    Premi(e->m_pulsanteCreaFattura);
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "La prefattura e' gia stata fatturata"));
    Premi(e, OK);
    ASSERT_EQ(EditoreVendita(), nullptr);
    // Saving the new sale writes that mark into its record.
    EXPECT_EQ(Valore("SELECT campo_aggiuntivo_testo1 FROM vendite"),
              wxString::Format("Fattura 42/%d", anno));
    EXPECT_EQ(Conta("fatture"), 2);
    // Invoice and sale both carry the 2 pieces, yet stock drops once, from 100 to 98.
    EXPECT_EQ(Giacenza(vite), 98);
}
