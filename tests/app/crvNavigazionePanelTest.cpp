// The chain of panels with the program's own lists and editors, through the real
// main window and the buttons of the panels.
#include "app/crvPanelPrincipale.h"
#include "app/crvTestFrame.h"
#include "documents/sales/crvPanelFatture.h"
#include "documents/sales/crvPanelOperazioniFatture.h"
#include "registries/crvPanelClienti.h"
#include "registries/crvPanelFornitori.h"
#include "registries/crvPanelOperazioniClienti.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvPanelStampaEtichette.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "controls/vardoGrigliaSelezione.h"
#include <wx/anybutton.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

namespace {
// Fixture over the real main window and a database seeded with three customers. Tests press a
// panel's button or call the frame's open and close methods, then check what is on show.
class crvNavigazionePanelTest : public crvTestFrame {
protected:
    void SetUp() override {
        crvTestFrame::SetUp();
        frame->Show();
        // "ROSSI SPA" and "ROSSETTI SNC" contain "ross" and "BIANCHI SRL" does not. The row counts
        // 2, 3 and 4 in the first test rest on this, so a change here must be carried there.
        ASSERT_TRUE(Db().EseguiScript(
            "INSERT INTO clienti(ragione_sociale,citta) VALUES('ROSSI SPA','ROMA'),"
            "('BIANCHI SRL','MILANO'),('ROSSETTI SNC','TORINO');"));
    }
    // The lookup starts from the given panel because ids repeat: 16 is pressed on two different
    // customer lists. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Premi(wxWindow* panel, int id) {
        auto* b = dynamic_cast<wxAnyButton*>(panel->FindWindow(id));
        ASSERT_NE(b, nullptr) << "button " << id;
        EXPECT_TRUE(crvTest::PremiPulsante(b));
    }
    void VerificaMostrato(wxWindow* atteso) {
        ASSERT_EQ(frame->GetSizer()->GetItemCount(), 1u);
        // The size_t cast picks the overload by index; a bare 0 could also be a null window or
        // sizer pointer.
        EXPECT_EQ(frame->GetSizer()->GetItem(size_t(0))->GetWindow(), atteso);
        EXPECT_EQ(frame->PanelMostrato(), atteso);
        EXPECT_TRUE(atteso->IsShown());
    }
    int Righe(crvPanelLista* lista) { return lista->Griglia()->GetNumberRows(); }
};
} // namespace

// Builds a chain five panels deep and closes it from the top down. The local pointers matter,
// since m_panelClienti changes its target while two customer lists are open.
TEST_F(crvNavigazionePanelTest, HomeCustomersTheirInvoicesAndASecondCustomerList) {
    crvPanelPrincipale* home = frame->m_panelPrincipale;
    Premi(home->ColonnaPulsanti(), crvPanelPrincipale::ID_CLIENTI);
    crvPanelClienti* clienti = frame->m_panelClienti;
    ASSERT_NE(clienti, nullptr);
    EXPECT_EQ(clienti->Modo(), MODO_LISTA);
    VerificaMostrato(clienti);
    crvTest::Digita(clienti->CampoFiltro(1), "ross");
    ASSERT_EQ(Righe(clienti), 2);

    // an editor left without saving makes the list reload, with its search kept
    frame->ApriPanelOperazioniClientiDaClienti(MODO_NUOVO, -1);
    ASSERT_NE(frame->m_panelOperazioniClienti, nullptr);
    VerificaMostrato(frame->m_panelOperazioniClienti);
    // Written straight to the database while the list is hidden, so only a reload on closing the
    // editor can raise the count from 2 to 3. The name matches "ross", or the kept search would
    // hide it.
    ASSERT_TRUE(Db().Esegui("INSERT INTO clienti(ragione_sociale) VALUES('ROSSINI')"));
    frame->ChiudiPanelOperazioniClientiDaClienti();
    EXPECT_EQ(frame->m_panelOperazioniClienti, nullptr);
    VerificaMostrato(clienti);
    EXPECT_EQ(Righe(clienti), 3);
    EXPECT_EQ(clienti->TestoFiltro(1), "ross");

    // one customer's invoices, a new invoice, and a customer chooser above it: two
    // customer lists in one chain
    clienti->Griglia()->SetGridCursor(0, 0);
    Premi(clienti, 18);
    crvPanelFatture* fatture = frame->m_panelFatture;
    ASSERT_NE(fatture, nullptr);
    EXPECT_EQ(fatture->Modo(), MODO_LISTA_CLIENTE);
    VerificaMostrato(fatture);
    // The customer's fields come from the current row of the first list, which is hidden by now
    // but still alive; the cursor was put on row 0 above.
    frame->ApriPanelOperazioniFattureDaFatture(MODO_NUOVO, "-1", false, clienti->TestoCorrente(0),
                                               clienti->TestoCorrente(1), "", "");
    crvPanelOperazioniFatture* editor = frame->m_panelOperazioniFatture;
    ASSERT_NE(editor, nullptr);
    frame->ApriPanelClientiDaOperazioniFatture();
    crvPanelClienti* scelta = frame->m_panelClienti;
    ASSERT_NE(scelta, clienti);
    EXPECT_EQ(scelta->Modo(), MODO_SCELTA_FATTURE);
    VerificaMostrato(scelta);
    EXPECT_EQ(Righe(scelta), 4); // a new list: its search is empty
    // Home, customers, invoices, editor and chooser.
    EXPECT_EQ(frame->NumeroPanelAperti(), 5u);

    // the chooser's close button: back to the editor, the member names the first list
    wxWeakRef<wxWindow> rifScelta(scelta);
    // The weak reference is taken before this press because the panel is deleted later, when
    // pending events run; it turns null at that point.
    Premi(scelta, 16);
    EXPECT_EQ(frame->m_panelClienti, clienti);
    VerificaMostrato(editor);
    crvTest::SvuotaEventi();
    EXPECT_FALSE(rifScelta);

    // an invoice saved meanwhile shows once the editor has closed
    ASSERT_TRUE(Db().Esegui("INSERT INTO fatture(id_cliente,numero,anno,data,importo_saldato) "
                            "VALUES(?,77,strftime('%Y','now'),date('now'),-1)",
                            {clienti->TestoCorrente(0)}))
        << Db().UltimoErrore();
    // Counted after the insert but before the editor closes: the hidden list still has its old
    // rows, so the reload must add exactly one.
    const int fattureprima = Righe(fatture);
    frame->ChiudiPanelOperazioniFattureDaFatture();
    EXPECT_EQ(frame->m_panelOperazioniFatture, nullptr);
    VerificaMostrato(fatture);
    EXPECT_EQ(Righe(fatture), fattureprima + 1); // reloaded

    // the invoice list's close button goes back to the first customer list as it was
    Premi(fatture, 23);
    EXPECT_EQ(frame->m_panelFatture, nullptr);
    VerificaMostrato(clienti);
    EXPECT_EQ(clienti->TestoFiltro(1), "ross");
    EXPECT_EQ(Righe(clienti), 3);

    // Same id as the chooser's button, but this list was opened from home and so returns there.
    Premi(clienti, 16);
    EXPECT_EQ(frame->m_panelClienti, nullptr);
    VerificaMostrato(home);
    EXPECT_EQ(frame->NumeroPanelAperti(), 1u);
    crvTest::SvuotaEventi();
    VerificaMostrato(home);
}

// One row per home button that is wired to its list.
TEST_F(crvNavigazionePanelTest, EveryHomeButtonOpensItsListAndItsCloseComesBack) {
    using F = crvFramePrincipale;
    // The member is read through a function each time, since its value changes with every opening
    // and closing.
    struct Caso {
        int pulsante;
        std::function<wxWindow*(F*)> membro;
        void (F::*chiudi)();
    } casi[] = {
        {crvPanelPrincipale::ID_CLIENTI, [](F* f) -> wxWindow* { return f->m_panelClienti; },
         &F::ChiudiPanelClientiDaPrincipale},
        {crvPanelPrincipale::ID_FORNITORI, [](F* f) -> wxWindow* { return f->m_panelFornitori; },
         &F::ChiudiPanelFornitoriDaPrincipale},
        {crvPanelPrincipale::ID_FATTURE, [](F* f) -> wxWindow* { return f->m_panelFatture; },
         &F::ChiudiPanelFattureDaPrincipale},
        {crvPanelPrincipale::ID_MAGAZZINO, [](F* f) -> wxWindow* { return f->m_panelMagazzino; },
         &F::ChiudiPanelMagazzinoDaPrincipale},
        {crvPanelPrincipale::ID_STAMPA_ETICHETTE,
         [](F* f) -> wxWindow* { return f->m_panelStampaEtichette; },
         &F::ChiudiPanelStampaEtichetteDaPrincipale},
    };
    crvPanelPrincipale* home = frame->m_panelPrincipale;
    for (const Caso& c : casi) {
        // The second round shows that a list can be opened again after its first panel has been
        // destroyed.
        for (int volta = 0; volta < 2; ++volta) {
            Premi(home->ColonnaPulsanti(), c.pulsante);
            wxWindow* lista = c.membro(frame);
            ASSERT_NE(lista, nullptr) << c.pulsante;
            VerificaMostrato(lista);
            EXPECT_FALSE(home->IsShown());
            wxWeakRef<wxWindow> rif(lista);
            (frame->*c.chiudi)();
            // The member is cleared at once, while the panel itself lasts until the events are
            // drained below.
            EXPECT_EQ(c.membro(frame), nullptr) << c.pulsante;
            VerificaMostrato(home);
            crvTest::SvuotaEventi();
            EXPECT_FALSE(rif) << c.pulsante;
            EXPECT_EQ(frame->m_panelPrincipale, home);
        }
    }
}
