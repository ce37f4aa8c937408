/*
 * Opens and closes a list twice to check that its first columns, and no others, load and save
 * their widths in the configuration. The first opening records the toolkit's own widths, and the
 * second is compared with them and with the seeded values.
 */
#include "common/crvTestLarghezzeLista.h"
#include "app/crvApp.h"
#include "common/crvLarghezzeColonne.h"
#include "support/crvTestAmbiente.h"
#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/grid.h>
#include <vector>

void VerificaLarghezzeMemorizzate(const std::function<wxGrid*()>& apri,
                                  const std::function<void()>& chiudi, const wxString& chiave,
                                  int memorizzate) {
    wxConfigBase* config = wxGetApp().GetConfig();
    ASSERT_TRUE(config);
    wxGrid* g = apri();
    ASSERT_TRUE(g);
    const int colonne = g->GetNumberCols();
    ASSERT_GT(colonne, memorizzate);
    std::vector<int> toolkit;
    for (int c = memorizzate; c < colonne; ++c)
        toolkit.push_back(g->GetColSize(c));
    chiudi();
    crvTest::SvuotaEventi();
    // Seeded after the first close, which may itself store widths. Columns beyond `memorizzate`
    // get a value too: it must be ignored on opening and still be there, as 150 + c, after the
    // last close.
    for (int c = 0; c < colonne; ++c)
        config->Write(crvLarghezzeColonne::Chiave(chiave, c), long(150 + c));

    g = apri();
    ASSERT_TRUE(g);
    for (int c = 0; c < colonne; ++c) {
        int attesa = c < memorizzate ? 150 + c : toolkit[c - memorizzate];
        EXPECT_EQ(g->GetColSize(c), attesa) << "column " << c;
        g->SetColSize(c, 60 + c);
    }
    chiudi();
    crvTest::SvuotaEventi();
    for (int c = 0; c < colonne; ++c)
        EXPECT_EQ(config->ReadLong(crvLarghezzeColonne::Chiave(chiave, c), 0),
                  c < memorizzate ? 60 + c : 150 + c)
            << "column " << c;
}
