/*
 * Checks the list of supplier orders as opened from the home panel: its sorting, its filters,
 * which buttons are enabled, and deletion. Orders are saved before the list is opened, since it is
 * then read from the grid as it stands. Typing in a filter refreshes the grid at once, and the
 * filters add up until they are emptied.
 */
#include "documents/purchases/crvTestUscite.h"
#include "app/crvPanelPrincipale.h"
#include "support/crvTestEventi.h"
#include "controls/vardoGrigliaSelezione.h"
#include "support/crvTestDialoghi.h"
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

namespace {
// The first four are filter positions for CampoFiltro, not grid columns: in the grid the supplier
// is column 0 and the number column 1. The rest are button ids.
const int NUMERO = 0, ANNO = 1, FORNITORE = 2, DATA = 3, MODIFICA = 5, ELIMINA = 6,
          VISUALIZZA = 7, STAMPA = 9, ESCI = 10;
}

class crvPanelOrdiniFornitoriTest : public crvTestUscite {
protected:
    bool Abilitato(int id) { return ListaOrdini()->FindWindow(id)->IsEnabled(); }
    wxString Numeri() { return Colonna(ListaOrdini()->Griglia(), 1); }
};

TEST_F(crvPanelOrdiniFornitoriTest, DallaHomeOrdinatiPerDataEFornitore) {
    long long b = Fornitore("Bianchi");
    long long a = Fornitore("Azzurri l'altro");
    OrdineSalvato(1, 2015, b, "2015-03-07", {});
    OrdineSalvato(2, 2016, b, "2016-01-02", {});
    OrdineSalvato(3, 2016, a, "2016-01-02", {});
    OrdineSalvato(4, 2016, a, "", {});
    OrdineSalvato(5, 2016, 999, "2016-05-05", {}); // supplier gone: not listed
    crvPanelOrdiniFornitori* l = ApriListaOrdini();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Titolo(), "Ordini fornitori");
    // Newest date first, then supplier name: 3 precedes 2 because Azzurri sorts before Bianchi on
    // the same day. The order without a date comes last.
    EXPECT_EQ(Numeri(), "3 2 1 4");
    EXPECT_EQ(Colonna(l->Griglia(), 0), "Azzurri l'altro Bianchi Bianchi Azzurri l'altro");
    EXPECT_EQ(l->Griglia()->GetCellValue(2, 3), "2015-03-07");
    l->CampoFiltro(ANNO)->SetValue("15");
    EXPECT_EQ(Numeri(), "1");
    l->CampoFiltro(ANNO)->SetValue("");
    // Matches part of the date as stored, so "01-0" finds 2016-01-02.
    l->CampoFiltro(DATA)->SetValue("01-0");
    EXPECT_EQ(Numeri(), "3 2");
    // The apostrophe must be searched for as an ordinary character.
    l->CampoFiltro(FORNITORE)->SetValue("l'altro");
    EXPECT_EQ(Numeri(), "3");
    l->CampoFiltro(NUMERO)->SetValue("9");
    EXPECT_EQ(Numeri(), "");
    EXPECT_FALSE(Abilitato(MODIFICA) || Abilitato(ELIMINA) || Abilitato(VISUALIZZA) ||
                 Abilitato(STAMPA));
    // Order 3 returns and is selected again, which enables the buttons.
    l->CampoFiltro(NUMERO)->SetValue("");
    EXPECT_TRUE(Abilitato(MODIFICA) && Abilitato(STAMPA));
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    Premi(l, ESCI);
    EXPECT_EQ(ListaOrdini(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(m_frame->m_panelPrincipale));
}

TEST_F(crvPanelOrdiniFornitoriTest, EliminaLOrdineConLeSueRighe) {
    long long f = Fornitore("Bianchi");
    RigaOrdineFornitore r;
    r.codice = "A";
    r.quantita = 1;
    r.stato = RIGA_NUOVA;
    long long id = OrdineSalvato(1, 2016, f, "2016-01-02", {r, r});
    OrdineSalvato(2, 2016, f, "2016-01-01", {r});
    crvPanelOrdiniFornitori* l = ApriListaOrdini();
    ASSERT_TRUE(l);
    // The newest order is selected on opening, so ELIMINA acts on the one with two rows.
    ASSERT_EQ(l->IdSelezionato(), wxString::Format("%lld", id));
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(l, ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sei sicuro di voler eliminare l'ordine selezionato?");
    EXPECT_EQ(Conta("righe_ordini_fornitori"), 3);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(l, ELIMINA);
    EXPECT_EQ(Numeri(), "2");
    // Of three rows, the two of the deleted order go and the other order keeps its own.
    EXPECT_EQ(Conta("righe_ordini_fornitori"), 1);
}
