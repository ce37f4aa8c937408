/*
 * Checks that column widths are kept in the application's config by grid name and column index,
 * first through single reads and writes, then with a real wxGrid that is filled from the config,
 * resized, saved and compared with the config file parsed afresh.
 */
#include "app/crvApp.h"
#include "common/crvLarghezzeColonne.h"
#include "support/crvTestAmbiente.h"
#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/wfstream.h>

class crvLarghezzeColonneTest : public crvTestAmbiente {};

TEST_F(crvLarghezzeColonneTest, WidthsLiveUnderTheGridKey) {
    EXPECT_EQ(crvLarghezzeColonne::Chiave("clienti", 3), "dimensioni_colonne/clienti/3");
    EXPECT_EQ(crvLarghezzeColonne::Leggi("clienti", 0), 100);
    crvLarghezzeColonne::Scrivi("clienti", 2, 230);
    EXPECT_EQ(wxGetApp().GetConfig()->ReadLong("dimensioni_colonne/clienti/2", 0), 230);
    EXPECT_EQ(crvLarghezzeColonne::Leggi("clienti", 2), 230);
    EXPECT_EQ(crvLarghezzeColonne::Leggi("fornitori", 2), 100);
}

TEST_F(crvLarghezzeColonneTest, GridTakesAndGivesBackItsWidths) {
    // Only column 1 has a stored width, so columns 0 and 2 must come out at 100.
    wxGetApp().GetConfig()->Write("dimensioni_colonne/operazioni_fatture/1", 250L);
    auto* finestra = new wxFrame(nullptr, wxID_ANY, "griglia");
    auto* griglia = new wxGrid(finestra, wxID_ANY);
    griglia->CreateGrid(2, 3);
    crvLarghezzeColonne::Applica(*griglia, "operazioni_fatture");
    EXPECT_EQ(griglia->GetColSize(0), 100);
    EXPECT_EQ(griglia->GetColSize(1), 250);
    EXPECT_EQ(griglia->GetColSize(2), 100);

    griglia->SetColSize(2, 77);
    crvLarghezzeColonne::Salva(*griglia, "operazioni_fatture");
    // Destroy() only queues a frame for deletion; pending events must run before it and its child
    // grid go.
    finestra->Destroy();
    crvTest::SvuotaEventi();

    // Written to the file itself, as the next start will read it.
    wxFileInputStream file(PercorsoConfig());
    ASSERT_TRUE(file.IsOk());
    wxFileConfig riletto(file);
    // Column 0 had no entry before the save; a key left unwritten would read as 0 here.
    EXPECT_EQ(riletto.ReadLong("dimensioni_colonne/operazioni_fatture/0", 0), 100);
    EXPECT_EQ(riletto.ReadLong("dimensioni_colonne/operazioni_fatture/1", 0), 250);
    EXPECT_EQ(riletto.ReadLong("dimensioni_colonne/operazioni_fatture/2", 0), 77);
}
