/*
 * Checks the supplier list as a chooser opened on top of a waiting editor. The frame opens it in
 * the mode of one kind of editor, a row is picked or the panel is left, and control returns to the
 * editor, which records what it was handed. The chooser can also open the supplier editor above
 * itself and must still be the same panel when that closes.
 */
#include "registries/crvPanelFornitori.h"
#include "common/crvModi.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvPanelOperazioniFornitori.h"
#include "registries/crvTestAnagrafiche.h"
#include "registries/crvTestEditoreInAttesa.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"

namespace {
enum { CODICE, RAGIONE };
const int NUOVO = 2, MODIFICA = 3, ELIMINA = 4, VISUALIZZA = 5, AGGIORNA = 6, ESCI = 7, SCEGLI = 8;
// OK in the supplier editor, a separate panel with its own numbering.
const int EDITORE_OK = 14;
} // namespace

class crvPanelFornitoriTest : public crvTestAnagrafiche {
protected:
    crvPanelFornitori* Lista() { return m_frame->m_panelFornitori; }
};

// Each of the four editors that choose a supplier gets the chooser in its own mode,
// titled "Scelta fornitore" with "Seleziona", and the chosen row back; Esci goes back
// without handing anything over.
TEST_F(crvPanelFornitoriTest, EveryChooserModeHandsTheRowToItsEditor) {
    // Codes 4 and 9 differ from the row positions 0 and 1, so handing over a position in place of
    // the code would show.
    InserisciFornitore(4, "D'Amico & C.", "0541");
    InserisciFornitore(9, "Zeta");
    const struct {
        void (crvFramePrincipale::*apri)();
        int modo;
    } scelte[] = {
        {&crvFramePrincipale::ApriPanelFornitoriDaOperazioniMagazzino, MODO_SCELTA_MAGAZZINO},
        {&crvFramePrincipale::ApriPanelFornitoriDaOperazioniForniture, MODO_SCELTA_FORNITURE},
        {&crvFramePrincipale::ApriPanelFornitoriDaOperazioniOrdiniFornitori,
         MODO_SCELTA_ORDINI_FORNITORI},
        {&crvFramePrincipale::ApriPanelFornitoriDaOperazioniUscite, MODO_SCELTA_USCITE}};
    crvTestEditoreInAttesa* editore = ApriEditoreInAttesa();
    for (const auto& s : scelte) {
        (m_frame->*s.apri)();
        ASSERT_TRUE(Lista()) << s.modo;
        EXPECT_EQ(Lista()->Modo(), s.modo);
        EXPECT_EQ(Lista()->Titolo(), "Scelta fornitore");
        for (int id : {AGGIORNA, NUOVO, MODIFICA, ELIMINA, VISUALIZZA, SCEGLI, ESCI})
            EXPECT_TRUE(Abilitato(Lista(), id)) << s.modo << " " << id;
        // The first opening is left with Esci and the second picks a row. Only the second may add
        // to `ricevuti`, so four modes give four entries, not eight.
        Premi(Lista(), ESCI);
        crvTest::SvuotaEventi();
        EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)editore) << s.modo;

        (m_frame->*s.apri)();
        EXPECT_EQ(Lista()->Griglia()->GetCellValue(0, 2), "0541");
        // D'Amico sorts before Zeta and is on row 0.
        Lista()->Griglia()->SetGridCursor(0, 0);
        Premi(Lista(), SCEGLI);
        crvTest::SvuotaEventi();
        EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)editore) << s.modo;
        // The frame's slot is empty once the chooser has closed, so the next round cannot be
        // looking at an old panel.
        EXPECT_FALSE(Lista());
    }
    EXPECT_EQ(editore->ricevuti, std::vector<wxString>(4, "4|D'Amico & C."));
}

// New works from the chooser too: the editor returns to the chooser, still in its
// mode, reloaded, and the new supplier can be chosen at once.
TEST_F(crvPanelFornitoriTest, EditorOpenedFromTheChooserReturnsToIt) {
    InserisciFornitore(1, "Alfa");
    crvTestEditoreInAttesa* editore = ApriEditoreInAttesa();
    m_frame->ApriPanelFornitoriDaOperazioniUscite();
    crvPanelFornitori* scelta = Lista();
    Premi(scelta, NUOVO);
    ASSERT_TRUE(m_frame->m_panelOperazioniFornitori);
    Scrivi(m_frame->m_panelOperazioniFornitori, 1, "Beta");
    Premi(m_frame->m_panelOperazioniFornitori, EDITORE_OK);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)scelta);
    EXPECT_EQ(scelta->Modo(), MODO_SCELTA_USCITE);
    // Stops here if the reload did not bring in the new supplier, since the cursor is about to be
    // put on row 1.
    ASSERT_EQ(scelta->Griglia()->GetNumberRows(), 2);
    scelta->Griglia()->SetGridCursor(1, 0);
    Premi(scelta, SCEGLI);
    crvTest::SvuotaEventi();
    EXPECT_EQ(editore->ricevuti, (std::vector<wxString>{"2|Beta"}));
    EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)editore);
}
