// The road of one pro-forma sale through the real panels: the home panel's
// "Prefattura", the list, a new sale, the customer from the customer list, rows by
// code and from the warehouse search, a cost of its own, a cash payment, save, print
// (the page read back from the PDF and looked at as a picture), "Crea fattura", and
// the invoice in the invoice list with the sale's rows and totals.
#include "documents/sales/crvTestVendite.h"
#include "app/crvPanelPrincipale.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/sales/crvPrintoutVendita.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include <wx/bmpbuttn.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/stattext.h>

namespace {
// Column indexes shared by the sale's row grid, its cost grid and the invoice's row grid. The
// final comparison depends on the two row grids having the same layout.
enum { CODICE = 1, DESCRIZIONE = 2, QTA = 4, PREZZO = 6, TOTALE = 9 };
const int OK = 32, STAMPA = 34;
} // namespace

class crvStradaVenditaTest : public crvTestVendite {};

// One long scenario in which each step needs the state left by the one before. The editor pointer
// is valid only while the editor is open, so it is fetched again after the sale is saved and
// reopened.
TEST_F(crvStradaVenditaTest, DallaPrefatturaAllaFatturaNellaLista) {
    const int anno = wxDateTime::Now().GetYear();
    // This customer is there so that the choice is a real one: Rossi Forniture is at index 1 of
    // the customer list, not at 0.
    Cliente("Bianchi");
    long long rossi = Cliente("Rossi Forniture");
    long long vite = Prodotto("V10", "Vite 10", "L1", 100, 5);
    long long kit = Prodotto("KIT", "Kit montaggio", "", 5, 40);
    long long a = Prodotto("CA", "Componente A", "", 50);
    long long b = Prodotto("CB", "Componente B", "", 50);
    Componente(kit, a, 2.0);
    // An empty quantity counts as one per kit, so three kits take 3 of this component and 6 of the
    // other.
    Componente(kit, b, crvValore());

    crvPanelVendite* lista = ApriListaVendite();
    ASSERT_TRUE(lista);
    Premi(lista, crvPanelVendite::ID_NUOVO);
    crvPanelOperazioniVendite* e = EditoreVendita();
    ASSERT_TRUE(e);
    ScegliCliente(e, 1);
    EXPECT_EQ(e->m_etichettaCodiceCliente->GetLabel(), wxString::Format("%lld", rossi));
    EXPECT_EQ(e->m_etichettaNomeCliente->GetLabel(), "Rossi Forniture");
    e->m_testoAggiuntivo->SetValue("Consegna al magazzino");
    e->m_testoModalitaPagamento->SetValue("Contanti");

    Premi(e->m_pulsanteNuovaRiga);
    crvTest::CambiaCella(e->m_grigliaRighe, 0, CODICE, "V10");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, QTA, "4");
    crvRicercaMagazzino* m = e->m_magazzino;
    // The filter must leave a single match, because the double click below takes row 0 of the
    // search and adds it to the sale as a second row.
    crvTest::Digita(m->m_testoFiltroCodice, "KIT");
    ASSERT_EQ(m->Griglia()->GetNumberRows(), 1);
    crvTest::DoppioClickCella(m->Griglia(), 0, 1);
    ASSERT_EQ(e->m_grigliaRighe->GetNumberRows(), 2);
    crvTest::CambiaCella(e->m_grigliaRighe, 1, QTA, "3");
    // Two cost rows came with the products; one more of the user's own.
    ASSERT_EQ(e->m_grigliaSpese->GetNumberRows(), 2);
    Premi(e->m_pulsanteNuovaSpesa);
    // The two costs that came with the products hold indexes 0 and 1, so the new one is at 2. Its
    // quantity is never typed, and the total below counts the 8 once.
    crvTest::CambiaCella(e->m_grigliaSpese, 2, DESCRIZIONE, "Trasporto");
    crvTest::CambiaCella(e->m_grigliaSpese, 2, PREZZO, "8");
    // 4 x 5 + 3 x 40 = 140, and 140 x 1.22 = 170.80 with VAT. The costs do not enter the
    // customer's total.
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "140.00");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "170.80");
    // Costs 3.5 (V10) + 21 (KIT) + 8, with VAT.
    EXPECT_EQ(e->m_etichettaSpese->GetLabel(), "39.65");
    // Total less costs, both with VAT: 170.80 - 39.65 = 131.15.
    EXPECT_EQ(e->m_etichettaRicavi->GetLabel(), "131.15");
    // The cash button settles the whole total in one step, VAT included.
    Premi(e->m_pulsanteContanti);
    EXPECT_EQ(e->m_etichettaSaldato->GetLabel(), "170.80");

    Premi(e, OK);
    EXPECT_EQ(EditoreVendita(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(lista));
    ASSERT_EQ(lista->Griglia()->GetNumberRows(), 1);
    EXPECT_EQ(lista->Griglia()->GetCellValue(0, crvPanelVendite::CLIENTE), "Rossi Forniture");
    // Stock moves only at this save: 100 - 4 screws, while the kit stays at 5 and its components
    // go down to 50 - 6 and 50 - 3.
    EXPECT_EQ(Giacenza(vite), 96);
    EXPECT_EQ(Giacenza(kit), 5);
    EXPECT_EQ(Giacenza(a), 44);
    EXPECT_EQ(Giacenza(b), 47);
    // Rounding in SQL to two decimals keeps the comparison free of floating point digits.
    EXPECT_EQ(Valore("SELECT printf('%.2f %.2f',totale_ic,ricavi) FROM vendite"),
              "170.80 131.15");

    // Printed from the list (the dialog answered), then from the editor on paper.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(lista, crvPanelVendite::ID_STAMPA);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(lista));
    Premi(lista, crvPanelVendite::ID_MODIFICA);
    e = EditoreVendita();
    ASSERT_TRUE(e);
    // Each print opens its own dialog, so the answer is set again before the button is pressed.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, STAMPA);
    // Built from the reopened editor's own data, so the page shows what was read back from the
    // database.
    crvPrintoutVendita printout("Printout Prefattura", e->DatiStampa(), &Db());
    const wxString pdf = Percorso("strada_vendita.pdf");
    std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    // Has to stop the test when it fails, since the next line takes the first page without
    // checking.
    ASSERT_EQ(pagine.size(), 1u);
    const crvPaginaPdf& p = pagine[0];
    EXPECT_TRUE(p.Contiene(wxString::Format("DDT N.1/%d", anno))) << p.Testo();
    EXPECT_TRUE(p.Contiene("Rossi Forniture"));
    EXPECT_TRUE(p.Contiene("Kit montaggio"));
    EXPECT_TRUE(p.Contiene("Consegna al magazzino"));
    // The euro sign is outside ASCII, so the literal is decoded explicitly as UTF-8 and does not
    // depend on the current locale.
    EXPECT_TRUE(p.Contiene(wxString::FromUTF8("€ 170.80")));
    EXPECT_TRUE(p.Contiene("pag. 1/1"));
    // An empty text means that the check found nothing to report on the pages.
    EXPECT_EQ(crvTestPdf::Difetti(printout, pagine), "");
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("strada_vendita.png")));
    EXPECT_TRUE(wxFileName::FileExists(Percorso("strada_vendita.png")));

    // The invoice, made once.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e->m_pulsanteCreaFattura);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString::Format("Creata la fattura 1/%d", anno));
    // Pressing the button again asks before making another invoice. The answer No must leave the
    // count at one.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(e->m_pulsanteCreaFattura);
    EXPECT_EQ(Conta("fatture"), 1);
    // The cells are copied now because the editor closes before the invoice opens. They are kept
    // as displayed text, row by row, in the column order used again for the invoice.
    std::vector<wxString> righe;
    for (int r = 0; r < e->m_grigliaRighe->GetNumberRows(); ++r)
        for (int c : {CODICE, DESCRIZIONE, QTA, PREZZO, TOTALE})
            righe.push_back(e->m_grigliaRighe->GetCellValue(r, c));
    Premi(e, OK);
    ASSERT_EQ(EditoreVendita(), nullptr);
    // The invoice list is opened from the home panel, so the sales list has to be left first.
    Premi(lista, crvPanelVendite::ID_ESCI);
    ASSERT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(m_frame->m_panelPrincipale));

    crvPanelFatture* fatture = ApriLista();
    ASSERT_TRUE(fatture);
    ASSERT_EQ(fatture->Griglia()->GetNumberRows(), 1);
    EXPECT_EQ(fatture->Griglia()->GetCellValue(0, 2), "Rossi Forniture");
    EXPECT_EQ(crvNumeri::Formatta2f(fatture->SommaTotale()), "170.80");
    EXPECT_EQ(crvNumeri::Formatta2f(fatture->SommaImponibile()), "140.00");
    // The id comes from the list's own selection; the test selects no row itself.
    long long idFattura = crvNumeri::LeggiIntero(fatture->IdSelezionato());
    crvPanelOperazioniFatture* f = ApriFattura(idFattura, MODO_VISUALIZZA);
    ASSERT_TRUE(f);
    // The loop below reads exactly two rows, so a different count must stop the test here.
    ASSERT_EQ(f->m_grigliaRighe->GetNumberRows(), 2);
    std::vector<wxString> righeFattura;
    for (int r = 0; r < 2; ++r)
        for (int c : {CODICE, DESCRIZIONE, QTA, PREZZO, TOTALE})
            righeFattura.push_back(f->m_grigliaRighe->GetCellValue(r, c));
    // Compares ten texts, five columns for each of two rows, so a difference in formatting fails
    // as well as a difference in value.
    EXPECT_EQ(righeFattura, righe);
    EXPECT_EQ(f->m_grigliaRighe->GetCellValue(0, CODICE), "V10");
    EXPECT_EQ(f->m_grigliaRighe->GetCellValue(1, DESCRIZIONE), "Kit montaggio");
        EXPECT_EQ(f->m_etichettaImponibile->GetLabel(), "140.00");
    EXPECT_EQ(f->m_etichettaTotale->GetLabel(), "170.80");
    // The invoice moved no stock of its own.
    EXPECT_EQ(Giacenza(vite), 96);
    EXPECT_EQ(Giacenza(a), 44);
}
