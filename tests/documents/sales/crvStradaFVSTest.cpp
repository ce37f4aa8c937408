// The road of one FVS invoice through the real panels: the switching operation, the
// FVS list, new FVS, customer chosen from the customer list, rows by code and from
// the warehouse search, save, print, reopen, change, save.
#include "documents/sales/crvTestFVS.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/sales/crvPanelOperazioniFVS.h"
#include "documents/sales/crvPrintoutFVS.h"
#include "registries/crvPanelClienti.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestStampa.h"
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/stattext.h>

namespace {
enum { CODICE = 1, QTA = 4, PREZZO = 6 };
const int OK = 20, STAMPA = 22, SCELTA_CLIENTE = 23, NUOVA_RIGA = 26, SCEGLI = 17, NUOVA = 7,
          MODIFICA = 8;
} // namespace

TEST_F(crvTestFVS, LaStradaDiUnaFVS) {
    Cliente("Bianchi");
    long long rossi = Cliente("Rossi Forniture");
    long long vite = Prodotto("V10", "Vite 10", "L1", 100, 2.5);
    long long kit = Prodotto("KIT", "Kit montaggio", "", 5, 40);
    long long a = Prodotto("CA", "Componente A", "", 50);
    long long b = Prodotto("CB", "Componente B", "", 50);
    Componente(kit, a, 2.0);
    Componente(kit, b, crvValore());

    crvPanelFVS* lista = ApriListaFVS();
    ASSERT_TRUE(lista);
    Premi(lista, NUOVA);
    crvPanelOperazioniFVS* e = m_frame->m_panelOperazioniFVS;
    ASSERT_TRUE(e);

    Premi(e, SCELTA_CLIENTE);
    crvPanelClienti* scelta = m_frame->m_panelClienti;
    ASSERT_TRUE(scelta);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(scelta));
    crvTest::SelezionaRiga(scelta->Griglia(), 1); // Rossi Forniture
    Premi(scelta, SCEGLI);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(e));
    EXPECT_EQ(e->m_etichettaIdCliente->GetLabel(), wxString::Format("%lld", rossi));
    EXPECT_EQ(e->m_etichettaNomeCliente->GetLabel(), "Rossi Forniture");

    Premi(e, NUOVA_RIGA);
    crvTest::CambiaCella(e->m_grigliaRighe, 0, CODICE, "V10");
    crvTest::CambiaCella(e->m_grigliaRighe, 0, QTA, "4");
    crvRicercaMagazzino* m = e->m_magazzino;
    // The code typed in the row narrows the search; going to the search's filters
    // takes the focus out of the rows, which empties them before the user types.
    EXPECT_EQ(m->m_testoFiltroCodice->GetValue(), "V10");
    wxWindow* celle = e->m_grigliaRighe->GetGridWindow();
    wxFocusEvent uscita(wxEVT_KILL_FOCUS, celle->GetId());
    uscita.SetEventObject(celle);
    celle->GetEventHandler()->ProcessEvent(uscita);
    EXPECT_EQ(m->m_testoFiltroCodice->GetValue(), "");
    crvTest::Digita(m->m_testoFiltroCodice, "KIT");
    ASSERT_EQ(m->Griglia()->GetNumberRows(), 1);
    crvTest::DoppioClickCella(m->Griglia(), 0, 1);
    ASSERT_EQ(e->m_grigliaRighe->GetNumberRows(), 2);
    crvTest::CambiaCella(e->m_grigliaRighe, 1, QTA, "3");
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "130.00");
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "158.60");

    Premi(e, OK);
    EXPECT_EQ(m_frame->m_panelOperazioniFVS, nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(lista));
    ASSERT_EQ(lista->Griglia()->GetNumberRows(), 1);
    EXPECT_EQ(lista->Griglia()->GetCellValue(0, 2), "Rossi Forniture");
    EXPECT_EQ(lista->m_piede->GetLabel(), "Totale    158.60");
    EXPECT_EQ(Giacenza(vite), 96);
    // The kit moves its components, each by the row's quantity times its own.
    EXPECT_EQ(Giacenza(kit), 5);
    EXPECT_EQ(Giacenza(a), 44);
    EXPECT_EQ(Giacenza(b), 47);

    // Reopen, print (the dialog answered), look at the page, change, save again.
    crvTest::SelezionaRiga(lista->Griglia(), 0);
    Premi(lista, MODIFICA);
    e = m_frame->m_panelOperazioniFVS;
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_grigliaRighe->GetNumberRows(), 2);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, STAMPA);
    crvPrintoutFVS printout("Printout FVS", e->DatiStampa(), &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata pagina = stampa.Pagina(1);
    EXPECT_TRUE(pagina.Contiene("Rossi Forniture"));
    EXPECT_TRUE(pagina.TrovaInizio("Kit montaggio"));
    EXPECT_TRUE(pagina.Contiene("158.60"));
    EXPECT_TRUE(pagina.Contiene("pag. 1/1"));
    EXPECT_TRUE(stampa.SalvaPng(1, Percorso("strada_fvs.png")));
    EXPECT_TRUE(wxFileName::FileExists(Percorso("strada_fvs.png")));

    crvTest::CambiaCella(e->m_grigliaRighe, 0, QTA, "1"); // 4 -> 1: three back
    crvTest::CambiaCella(e->m_grigliaRighe, 1, QTA, "2"); // 3 -> 2: one kit back
    crvTest::CambiaCella(e->m_grigliaRighe, 1, PREZZO, "35");
    Premi(e, OK);
    EXPECT_EQ(m_frame->m_panelOperazioniFVS, nullptr);
    EXPECT_EQ(Giacenza(vite), 99);
    EXPECT_EQ(Giacenza(a), 46);
    EXPECT_EQ(Giacenza(b), 48);
    EXPECT_EQ(Valore("SELECT printf('%.2f',totale_ie) FROM fvs"), "72.50");
    EXPECT_EQ(Conta("righe_fvs"), 2);
    EXPECT_EQ(Conta("fatture"), 0);
}
