/*
 * Checks the operator list in its two chooser modes, in its plain form and with a mode it does not
 * know. The panel is built directly with the wanted mode, then its title, its "Seleziona" button
 * and the boxes it raised are examined. Each visit ends on the main screen before the next panel
 * is built.
 */
#include "registries/crvPanelOperatori.h"
#include "app/crvPanelPrincipale.h"
#include "common/crvModi.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestDialoghi.h"

namespace {
const int SELEZIONA = 10, ESCI = 9;
} // namespace

class crvPanelOperatoriTest : public crvTestAnagrafiche {
protected:
    // Goes through the frame's general opener so that the mode can be chosen freely, including one
    // the panel must reject.
    crvPanelOperatori* Apri(int modo) {
        return m_frame->Apri(m_frame->m_panelOperatori, m_frame->m_db, modo);
    }
};

// The two chooser modes are the list titled "Scelta operatore" with "Seleziona";
// nobody waits for an operator, so "Seleziona" changes nothing and "Esci" goes home.
TEST_F(crvPanelOperatoriTest, TheChooserModesHaveTheirTitleAndSelect) {
    ASSERT_TRUE(Db().Esegui("INSERT INTO operatori (id, nominativo) VALUES (1, 'Rossi')"));
    for (int modo : {int(crvPanelOperatori::MODO_SCELTA_OPERATORE_1),
                     int(crvPanelOperatori::MODO_SCELTA_OPERATORE_2)}) {
        // Forgets the boxes of the previous round, so the count of zero below speaks of this
        // opening alone.
        crvTestDialoghi::Get().Azzera();
        crvPanelOperatori* l = Apri(modo);
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u) << modo;
        EXPECT_EQ(l->Titolo(), "Scelta operatore");
        EXPECT_EQ(l->Griglia()->GetNumberRows(), 1);
        ASSERT_TRUE(l->FindWindow(SELEZIONA)) << modo;
        Premi(l, SELEZIONA);
        crvTest::SvuotaEventi();
        EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(l));
        EXPECT_EQ(Intero("SELECT COUNT(*) FROM operatori"), 1);
        Premi(l, ESCI);
        crvTest::SvuotaEventi();
        EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(m_frame->m_panelPrincipale));
    }

    // The list itself has no "Seleziona"; any other mode is reported and built as the list.
    m_frame->ApriPanelOperatoriDaPrincipale();
    EXPECT_EQ(m_frame->m_panelOperatori->Titolo(), "Operatori");
    EXPECT_FALSE(m_frame->m_panelOperatori->FindWindow(SELEZIONA));
    Premi(m_frame->m_panelOperatori, ESCI);
    crvTest::SvuotaEventi();
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    // 19 is not a mode of this panel. The box appears while the panel is being opened, so its
    // answer had to be lined up before this call.
    crvPanelOperatori* l = Apri(19);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "ERRORE INTERNO\ncrvPanelOperatori e' stato chiamato con parametri inesistenti\n"
              "Contattare il fornitore per risolvere il problema");
    EXPECT_EQ(l->Titolo(), "Operatori");
    EXPECT_FALSE(l->FindWindow(SELEZIONA));
}
