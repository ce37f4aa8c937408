// The road of one supply through the real panels: home panel, supply list, new
// supply, supplier chosen from the supplier list, rows by code and from the
// warehouse search, save, print, the shipping-cost document, reopen, change, save.
#include "documents/purchases/crvTestForniture.h"
#include "app/crvPanelPrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/purchases/crvPrintoutFornitura.h"
#include "registries/crvPanelFornitori.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestStampa.h"
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/stattext.h>

namespace {
typedef crvPanelOperazioniForniture E;
}

TEST_F(crvTestForniture, LaStradaDiUnaFornitura) {
    // This supplier joins the one the fixture already has, which is why it is picked from the
    // second line of the list below.
    ASSERT_TRUE(Db().Esegui("INSERT INTO fornitori(id,ragione_sociale,indirizzo,citta,cap,prov,pi) "
                            "VALUES(2,'Rossi Ferramenta','Via Po 3','Torino','10100','TO',"
                            "'IT777')"));
    // Stock and list price are the last two arguments: 10 screws at 20 and 4 nuts at 30.
    long long vite = Prodotto("V10", "Vite 10", "", 10, 20);
    long long dado = Prodotto("D5", "Dado 5", "", 4, 30);
    // The average cost and the purchase cost differ on purpose, so the averages checked later show
    // which of the two they start from.
    Db().Esegui("UPDATE magazzino SET costo_medio=5,costo_acquisto=6 WHERE id=?", {vite});
    Db().Esegui("UPDATE magazzino SET costo_medio=10,costo_acquisto=15 WHERE id=?", {dado});

    ApriLista();
    ASSERT_TRUE(Lista());
    Premi(Lista(), crvPanelForniture::ID_NUOVA);
    E* e = Editore();
    ASSERT_TRUE(e);
    crvTest::Digita(e->m_testoNumero, "12");
    // The supplier button brings the list forward in place of the editor. Choosing there shows the
    // same editor again, with the supplier's id and name filled in.
    Premi(e, E::ID_FORNITORE);
    crvPanelFornitori* scelta = m_frame->m_panelFornitori;
    ASSERT_TRUE(scelta);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(scelta));
    crvTest::SelezionaRiga(scelta->Griglia(), 1); // Rossi Ferramenta
    Premi(scelta, 8);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(e));
    EXPECT_EQ(e->m_etichettaIdFornitore->GetLabel(), "2");
    EXPECT_EQ(e->m_etichettaNomeFornitore->GetLabel(), "Rossi Ferramenta");

    // 10 screws at 7 by code; one nut from the warehouse tab, then 4 of them.
    RigaPerCodice(e, "V10", {{E::COL_QUANTITA, "10"}, {E::COL_PREZZO_UNITARIO, "7"}});
    // The average weighs the stock against the incoming row: (10 x 5 + 10 x 7) / 20 = 6. Starting
    // from the purchase cost would give 6.5.
    EXPECT_EQ(e->m_grigliaRighe->GetCellValue(0, E::COL_COSTO_MEDIO), "6.0000");
    crvTest::Digita(e->m_magazzino->m_testoFiltroCodice, "D5");
    ASSERT_EQ(e->m_magazzino->Griglia()->GetNumberRows(), 1);
    crvTest::DoppioClickCella(e->m_magazzino->Griglia(), 0, 1);
    ASSERT_EQ(e->m_grigliaRighe->GetNumberRows(), 2);
    crvTest::CambiaCella(e->m_grigliaRighe, 1, E::COL_QUANTITA, "4");
    // No price was typed for the nut, so its purchase cost of 15 is used: (4 x 10 + 4 x 15) / 8 =
    // 12.5.
    EXPECT_EQ(e->m_grigliaRighe->GetCellValue(1, E::COL_COSTO_MEDIO), "12.5000");
    e->m_testoSpese->SetValue("10");
    // 10 x 7 + 4 x 15 = 130, plus 10 of costs makes 140; with VAT at 22% that is 170.80.
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "140.00");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "170.80");

    // Print (the dialog answered) and look at the page.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, E::ID_STAMPA);
    // A second printout is built from the open editor, so the page is checked against data that
    // has not been saved yet.
    crvPrintoutFornitura printout("Printout Fornitura", e, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata pagina = stampa.Pagina(1);
    // The supply takes the current year, so the expected text has to be built from the clock.
    EXPECT_TRUE(pagina.Contiene(wxString::Format("Fornitura N.12/%d", wxDateTime::Now().GetYear())))
        << pagina.Elenco();
    EXPECT_TRUE(pagina.Contiene("FORNITURA"));
    EXPECT_TRUE(pagina.Contiene("Fornitore"));
    EXPECT_TRUE(pagina.Contiene("Rossi Ferramenta"));
    EXPECT_TRUE(pagina.Contiene("IT777"));
    EXPECT_TRUE(pagina.TrovaInizio("Vite 10"));
    EXPECT_TRUE(pagina.Contiene("7.0000"));
    EXPECT_TRUE(pagina.Contiene("70.0000"));
    EXPECT_TRUE(pagina.Contiene("170.80"));
    EXPECT_TRUE(pagina.Contiene("Conducente"));
    EXPECT_TRUE(pagina.Contiene("Colli"));
    EXPECT_TRUE(pagina.Contiene("pag. 1/1"));
    EXPECT_FALSE(pagina.Contiene("Riferimento"));
    EXPECT_TRUE(stampa.SalvaPng(1, Percorso("fornitura.png")));
    EXPECT_TRUE(wxFileName::FileExists(Percorso("fornitura.png")));

    Premi(e, E::ID_SALVA);
    // Saving closes the editor, so the pointer held so far is done with and is fetched again after
    // the reopening.
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(Lista()));
    ASSERT_EQ(Lista()->Griglia()->GetNumberRows(), 1);
    EXPECT_EQ(Lista()->Griglia()->GetCellValue(0, 0), "Rossi Ferramenta");
    // The supply adds to the stock: 10 + 10 screws here and 4 + 4 nuts below.
    EXPECT_EQ(Giacenza(vite), 20);
    EXPECT_EQ(Giacenza(dado), 8);
    EXPECT_EQ(Colonna("SELECT costo_medio FROM magazzino WHERE codice='V10'"), 6);
    EXPECT_EQ(Colonna("SELECT costo_medio FROM magazzino WHERE codice='D5'"), 12.5);
    // The nut's average cost moved from 10 to 12.5, but its list price must stay as it was.
    EXPECT_EQ(Colonna("SELECT prezzo_listino FROM magazzino WHERE codice='D5'"), 30);

    // Reopen, record the shipping costs, change a row, save again.
    crvTest::SelezionaRiga(Lista()->Griglia(), 0);
    Premi(Lista(), crvPanelForniture::ID_MODIFICA);
    e = Editore();
    ASSERT_TRUE(e);
    ASSERT_EQ(e->m_grigliaRighe->GetNumberRows(), 2);
    {
        // The stored supply prints as it was saved.
        crvPrintoutFornitura salvata("Printout Fornitura", e, &Db());
        crvTestStampa stampaSalvata(salvata);
        ASSERT_EQ(stampaSalvata.NumeroPagine(), 1);
        crvPaginaStampata p = stampaSalvata.Pagina(1);
        EXPECT_TRUE(p.Contiene("Rossi Ferramenta")) << p.Elenco();
        EXPECT_TRUE(p.TrovaInizio("Dado 5"));
        EXPECT_TRUE(p.Contiene("170.80"));
        EXPECT_TRUE(stampaSalvata.SalvaPng(1, Percorso("fornitura-salvata.png")));
    }
    // The button reports the new document in a box, so its answer has to be ready beforehand.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, E::ID_USCITA_SPESE);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString::Format("Creata l'uscita 1/%d", wxDateTime::Now().GetYear()));
    // The costs document carries the 10 of shipping with VAT: 10 x 1.22 = 12.20. Formatting to two
    // decimals keeps floating-point noise out of the comparison.
    EXPECT_EQ(Valore("SELECT printf('%.2f',totale_ic) FROM uscite"), "12.20");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, E::COL_QUANTITA, "4"); // 10 -> 4
    Premi(e, E::ID_SALVA);
    EXPECT_EQ(Editore(), nullptr);
    // Only the difference is taken back: 20 - 6 = 14. The nuts' row was not touched, so their
    // stock stays at 8.
    EXPECT_EQ(Giacenza(vite), 14);
    EXPECT_EQ(Giacenza(dado), 8);
    // The average is worked out again as if 4 screws had arrived from the start: 50 + 28 = 78 over
    // 14 pieces, about 5.57. The division is not exact, hence the tolerance.
    EXPECT_NEAR(Colonna("SELECT costo_medio FROM magazzino WHERE codice='V10'"),
                (10 * 5 + 4 * 7) / 14.0, 1e-9);
    // Saving again must change the two stored rows and the two products in place, not add copies
    // of them.
    EXPECT_EQ(Conta("righe_forniture"), 2);
    EXPECT_EQ(Conta("magazzino"), 2);
}

TEST_F(crvTestForniture, LaStampaDallaListaEIlProdottoNuovo) {
    // A supply of a product the warehouse does not know creates it.
    crvPanelOperazioniForniture* e = NuovaFornitura();
    Intestazione(e, "3");
    // The markup sets the list price: 2 raised by 50% is 3.
    RigaPerCodice(e, "NUOVO", {{E::COL_DESCRIZIONE, "Articolo nuovo"},
                               {E::COL_QUANTITA, "5"},
                               {E::COL_PREZZO_UNITARIO, "2"},
                               {E::COL_RICARICO, "50"}});
    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    // With no earlier stock to weigh, the average cost is simply the price paid, 2. The supplier
    // comes from the supply's header, and the category is left at -1.
    EXPECT_EQ(Valore("SELECT quantita_posseduta||'|'||costo_medio||'|'||prezzo_listino||'|'||"
                     "id_fornitore||'|'||a_magazzino||'|'||id_categoria FROM magazzino WHERE "
                     "codice='NUOVO'"),
              "5.0|2.0|3.0|1|1|-1");
    // Printed from the list through a hidden editor: the list stays as it was.
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    // Answers are used up in order: the cancel goes to the print dialog, and this OK to the
    // message saying that printing was cancelled.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(Lista(), crvPanelForniture::ID_STAMPA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Stampa annullata");
    // The list must still be the panel on show, with its single supply, after the cancelled print.
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(Lista()));
    EXPECT_EQ(Lista()->Griglia()->GetNumberRows(), 1);
}
