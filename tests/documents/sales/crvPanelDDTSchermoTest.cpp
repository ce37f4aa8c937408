/*
 * Checks, on a real window, how the delivery-note screen shares its height between the list and
 * the grid of notes to invoice. The checks sit in a test whose DISABLED_ prefix keeps GoogleTest
 * from running it by default. The two plain tests at the end pass its full name and a screen size
 * to crvTest::InUnoSchermo. The path goes from the main panel to the invoice list, then to the
 * notes, where one note is added and its row must be visible.
 */
#include "app/crvFramePrincipale.h"
#include "app/crvPanelPrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "db/crvDatabase.h"
#include "documents/sales/crvPanelDDT.h"
#include "documents/sales/crvPanelFatture.h"
#include "support/crvTestEventi.h"
#include "support/crvTestSchermo.h"
#include <wx/anybutton.h>
#include <cstdlib>

namespace {
const int AGGIUNGI_ALLA_FATTURA = 11;
const int DDT_DELLE_FATTURE = 17;

class crvPanelDDTSchermoFiglio : public crvTestSchermoFiglio {};

// An ASSERT in a helper returns from the helper alone, so after a missing button the calling test
// carries on; hence the separate ASSERTs on each panel that a press should have opened.
void Premi(wxWindow* panel, int id) {
    wxAnyButton* b = dynamic_cast<wxAnyButton*>(panel->FindWindow(id));
    ASSERT_TRUE(b) << id;
    crvTest::PremiPulsante(b);
    crvTest::Attendi();
}
} // namespace

// Forty notes to invoice: from the invoice list's "DDT" the list of notes and the
// "Crea fattura da" grid share the column's height, and a note added to the invoice is
// seen there before "Crea".
TEST_F(crvPanelDDTSchermoFiglio, DISABLED_LeDueGriglieSiDividonoLaColonna) {
    ASSERT_TRUE(m_db->Esegui("INSERT INTO clienti (id, ragione_sociale) VALUES (1, 'Rossi')"));
    for (int n = 1; n <= 40; ++n)
        ASSERT_TRUE(m_db->Esegui("INSERT INTO ddt (numero, anno, id_cliente, data, totale_ic, "
                                 "fatturato) VALUES (?, 2026, 1, '02/03/2026', 12.2, 'No')",
                                 {n}));
    crvFramePrincipale* f = Apri();
    Premi(f->m_panelPrincipale, crvPanelPrincipale::ID_FATTURE);
    ASSERT_TRUE(f->m_panelFatture);
    Premi(f->m_panelFatture, DDT_DELLE_FATTURE);
    crvPanelDDT* l = f->m_panelDDT;
    ASSERT_TRUE(l);
    ASSERT_EQ(f->PanelMostrato(), l);
    vardoGrigliaSelezione* lista = l->Griglia();
    vardoGrigliaSelezione* daFatturare = l->GrigliaDaFatturare();
    ASSERT_TRUE(daFatturare);
    ASSERT_EQ(lista->GetNumberRows(), 40);
    // One pixel of tolerance, since an odd height cannot be halved evenly.
    EXPECT_NEAR(lista->GetSize().y, daFatturare->GetSize().y, 1)
        << "the list takes " << lista->GetSize().y << " px, the invoice's notes "
        << daFatturare->GetSize().y;
    // The grid window holds the cells without the column labels, so this asks for room for three
    // real rows.
    EXPECT_GE(daFatturare->GetGridWindow()->GetClientSize().y,
              3 * daFatturare->GetDefaultRowSize());
    // Both whole in the window.
    const wxRect area(f->ClientToScreen(wxPoint(0, 0)), f->GetClientSize());
    EXPECT_TRUE(area.Contains(daFatturare->GetScreenRect()))
        << daFatturare->GetScreenRect().y << "+" << daFatturare->GetSize().y << " in " << area.y
        << "+" << area.height;

    // Row 2 is neither the first nor the last, so a match below shows that the selected note was
    // the one added.
    crvTest::SelezionaRiga(lista, 2);
    Premi(l, AGGIUNGI_ALLA_FATTURA);
    ASSERT_EQ(daFatturare->GetNumberRows(), 1);
    EXPECT_EQ(daFatturare->GetCellValue(0, 0), lista->GetCellValue(2, 0));
    // Drawn in the grid's window, where the user looks for it.
    EXPECT_LE(daFatturare->CellToRect(0, 0).GetBottom(),
              daFatturare->GetGridWindow()->GetClientSize().y);
    crvTest::Fotografa("delivery notes to invoice " +
                       wxString(std::getenv("CORVANE_TEST_SCHERMO")));
    Chiudi(f);
}

TEST(crvPanelDDTSchermo, A1366x768LeDueGriglieSiDividonoLaColonna) {
    crvTest::InUnoSchermo("crvPanelDDTSchermoFiglio.DISABLED_LeDueGriglieSiDividonoLaColonna",
                          "1366x768");
}

TEST(crvPanelDDTSchermo, A1100x1000LeDueGriglieSiDividonoLaColonna) {
    crvTest::InUnoSchermo("crvPanelDDTSchermoFiglio.DISABLED_LeDueGriglieSiDividonoLaColonna",
                          "1100x1000");
}
