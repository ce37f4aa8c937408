/*
 * Opens five document lists in turn from the main panel and checks where the check boxes of their
 * search stand. A table gives for each list the button that opens it, the frame method that closes
 * it and a function that returns its boxes as rows of two. One loop then compares the boxes with
 * the first caption and field, which fix the two columns, and walks down the rows from the last
 * caption. Each list is closed before the next one opens.
 */
#include "app/crvPanelPrincipale.h"
#include "documents/purchases/crvPanelForniture.h"
#include "documents/purchases/crvTestUscite.h"
#include "documents/sales/crvPanelOrdiniCliente.h"
#include "documents/sales/crvPanelVendite.h"
#include "documents/sales/crvStatoOrdine.h"
#include "support/crvTestEventi.h"
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// The document lists whose search ends in rows of two check boxes: each row's first
// box stands in the captions' column, its second in the fields' column, below the
// last caption and field and in the order the lists give them.
class crvPanelListaDocumentiCaselleTest : public crvTestUscite {
protected:
    // Presses the main panel's button and lets the pending events run before asking the frame what
    // it shows. The result is null when that panel is not a crvPanelLista, which the caller
    // checks.
    crvPanelLista* Apri(int pulsante) {
        Premi(m_frame->m_panelPrincipale, pulsante);
        crvTest::SvuotaEventi();
        return dynamic_cast<crvPanelLista*>(m_frame->PanelMostrato());
    }
};

TEST_F(crvPanelListaDocumentiCaselleTest, LaPrimaCasellaSottoLeDidascalieLaSecondaSottoICampi) {
    struct Caso {
        const char* nome;
        int pulsante;
        // Each list closes through its own frame method, so the case holds a pointer to member,
        // called on m_frame at the end of the loop.
        void (crvFramePrincipale::*chiudi)();
        // The rows of boxes, top to bottom, as the list names them.
        std::function<std::vector<std::pair<wxCheckBox*, wxCheckBox*>>(crvPanelLista*)> righe;
    };
    // Four of the five lists share this pair, which belongs to their common base. The case
    // functions capture this lambda by reference, so it must be declared before the table and
    // outlive it.
    auto saldati = [](crvPanelLista* l) {
        auto* s = dynamic_cast<crvPanelListaDocumentiSaldati*>(l);
        return std::make_pair(s->m_casellaSaldato, s->m_casellaDaSaldare);
    };
    const Caso casi[] = {
        {"invoices", crvPanelPrincipale::ID_FATTURE,
         &crvFramePrincipale::ChiudiPanelFattureDaPrincipale,
         [&](crvPanelLista* l) {
             return std::vector<std::pair<wxCheckBox*, wxCheckBox*>>{saldati(l)};
         }},
        {"pro-forma sales", crvPanelPrincipale::ID_VENDITE,
         &crvFramePrincipale::ChiudiPanelVenditeDaPrincipale,
         [&](crvPanelLista* l) {
             return std::vector<std::pair<wxCheckBox*, wxCheckBox*>>{saldati(l)};
         }},
        {"outgoing documents", crvPanelPrincipale::ID_USCITE,
         &crvFramePrincipale::ChiudiPanelUsciteDaPrincipale,
         [&](crvPanelLista* l) {
             auto* u = dynamic_cast<crvPanelUscite*>(l);
             // The paid pair comes first because the order of this vector is the top-to-bottom
             // order the loop expects.
             return std::vector<std::pair<wxCheckBox*, wxCheckBox*>>{
                 saldati(l), {u->m_casellaScaricato, u->m_casellaDaScaricare}};
         }},
        {"supplies", crvPanelPrincipale::ID_FORNITURE,
         &crvFramePrincipale::ChiudiPanelFornitureDaPrincipale,
         [&](crvPanelLista* l) {
             auto* f = dynamic_cast<crvPanelForniture*>(l);
             return std::vector<std::pair<wxCheckBox*, wxCheckBox*>>{
                 saldati(l), {f->m_checkScaricato, f->m_checkDaScaricare}};
         }},
        {"customer orders", crvPanelPrincipale::ID_ORDINI_CLIENTE,
         &crvFramePrincipale::ChiudiPanelOrdiniClienteDaPrincipale,
         [](crvPanelLista* l) {
             auto* o = dynamic_cast<crvPanelOrdiniCliente*>(l);
             // Four states fill two rows, read left to right and then down, so ORDINE_EVASO stands
             // in the fields' column of the first row.
             return std::vector<std::pair<wxCheckBox*, wxCheckBox*>>{
                 {o->m_caselleStato[ORDINE_DA_EVADERE], o->m_caselleStato[ORDINE_EVASO]},
                 {o->m_caselleStato[ORDINE_PARZIALMENTE_EVASO],
                  o->m_caselleStato[ORDINE_ANNULLATO]}};
         }},
    };
    // A window tall enough for the search to stand one field to a row.
    m_frame->SetSize(1100, 1000);
    // The resize is handled before any list opens.
    crvTest::SvuotaEventi();
    for (const Caso& c : casi) {
        crvPanelLista* lista = Apri(c.pulsante);
        ASSERT_TRUE(lista) << c.nome;
        lista->Layout();
        // The positions checked below hold only for the layout with one field to a row, so a
        // compact search stops the test here.
        ASSERT_FALSE(lista->RicercaCompatta()) << c.nome;
        // The first and the last caption-field pair of the search.
        wxWindow* numero = wxWindow::FindWindowByLabel("Numero", lista);
        wxWindow* campoNumero = lista->CampoFiltro(0);
        wxWindow* ultima = wxWindow::FindWindowByLabel("Desc. prodotto", lista);
        ASSERT_TRUE(numero && campoNumero && ultima) << c.nome;
        numero->GetParent()->Layout();
        // The lowest edge taken so far. It starts at the bottom of the last caption, and each row
        // of boxes then moves it down.
        int sopra = ultima->GetRect().GetBottom();
        for (const auto& r : c.righe(lista)) {
            ASSERT_TRUE(r.first && r.second) << c.nome;
            const wxString chi =
                wxString(c.nome) + " " + r.first->GetLabel() + "/" + r.second->GetLabel();
            // Positions are relative to the parent, so comparing them with the caption's means
            // something only if both have the same one.
            EXPECT_EQ(r.first->GetParent(), numero->GetParent()) << chi;
            EXPECT_EQ(r.first->GetPosition().x, numero->GetPosition().x) << chi;
            EXPECT_EQ(r.second->GetPosition().x, campoNumero->GetPosition().x) << chi;
            EXPECT_GT(r.first->GetPosition().y, sopra) << chi << " is not below the row above";
            EXPECT_EQ(r.first->GetPosition().y, r.second->GetPosition().y) << chi;
            // The taller box of the row sets the limit, so the next row must clear both.
            sopra = std::max(r.first->GetRect().GetBottom(), r.second->GetRect().GetBottom());
        }
        (m_frame->*c.chiudi)();
        // Lets the events left by the close run before the next list opens.
        crvTest::SvuotaEventi();
    }
}
