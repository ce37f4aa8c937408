/*
 * Checks which dialogs crvStampante::Stampa puts up, and what it returns, when printing is
 * cancelled, fails, has no pages or succeeds. Each test queues its answers in crvTestDialoghi
 * before the call, in the order the dialogs will appear, then passes a stub printout to Stampa and
 * reads back what was shown. When a message box follows the print dialog it is the last one
 * recorded, so Ultimo() gives it.
 */
#include "common/crvPrintoutBase.h"
#include "common/crvStampante.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDialoghi.h"

namespace {

class crvPrintoutPagine : public crvPrintoutBase {
public:
    explicit crvPrintoutPagine(int pagine) : crvPrintoutBase("Printout Prova"), m_pagine(pagine) {}
    int disegnate = 0;

protected:
    // The page count comes straight from the constructor, so a test can also ask for a printout of
    // zero pages.
    int Pianifica(wxDC&) override { return m_pagine; }
    void DisegnaPagina(wxDC&, int) override { ++disegnate; }

private:
    int m_pagine;
};

class crvStampanteTest : public crvTestAmbiente {};

// The message text, spelt with the accented letter. The qualified crvStampante::ERRORE in the
// tests is the returned result instead.
const wchar_t* const ERRORE =
    L"Errore durante la stampa\n Assicurarsi che la stampante \u00e8 impostata correttamente";

} // namespace

TEST_F(crvStampanteTest, CancelledDialogShowsStampaAnnullata) {
    crvTestDialoghi& dialoghi = crvTestDialoghi::Get();
    dialoghi.Rispondi(wxID_CANCEL); // the GTK print dialog
    dialoghi.Rispondi(wxID_OK);
    crvPrintoutPagine printout(2);
    EXPECT_EQ(crvStampante::Stampa(nullptr, printout), crvStampante::ANNULLATA);
    ASSERT_EQ(dialoghi.Numero(), 2u);
    EXPECT_EQ(dialoghi.Mostrati()[0].classe, "wxGtkPrintDialog");
    EXPECT_EQ(dialoghi.Ultimo().titolo, "Stampa");
    EXPECT_EQ(dialoghi.Ultimo().testo, "Stampa annullata");
    EXPECT_TRUE(dialoghi.Ultimo().stile & wxOK);
    EXPECT_FALSE(dialoghi.Ultimo().stile & (wxICON_EXCLAMATION | wxCANCEL | wxYES_NO));
    EXPECT_EQ(printout.disegnate, 0);
}

TEST_F(crvStampanteTest, PrinterErrorShowsErroreStampa) {
    struct Caso {
        crvStampante::Grafia grafia;
        wxString testo;
    } casi[] = {{crvStampante::CON_ACCENTO, ERRORE},
                {crvStampante::CON_APOSTROFO, "Errore durante la stampa\n Assicurarsi che la "
                                              "stampante e' impostata correttamente"}};
    for (const Caso& c : casi) {
        crvTestDialoghi& dialoghi = crvTestDialoghi::Get();
        // Both spellings run in one test: without this reset the second pass would count four
        // dialogs instead of two.
        dialoghi.Azzera();
        dialoghi.Rispondi(wxID_NO); // the GTK dialog failing: the toolkit's printer error
        dialoghi.Rispondi(wxID_OK);
        crvPrintoutPagine printout(1);
        EXPECT_EQ(crvStampante::Stampa(nullptr, printout, c.grafia), crvStampante::ERRORE);
        ASSERT_EQ(dialoghi.Numero(), 2u);
        EXPECT_EQ(dialoghi.Ultimo().titolo, "Errore stampa");
        EXPECT_EQ(dialoghi.Ultimo().testo, c.testo);
        // wxICON_MASK keeps every icon bit, so a different icon fails the check as well as a
        // missing one.
        EXPECT_EQ(dialoghi.Ultimo().stile & (wxOK | wxICON_MASK), wxOK | wxICON_EXCLAMATION);
    }
}

TEST_F(crvStampanteTest, PrintoutWithoutPagesIsAPrinterError) {
    crvTestDialoghi& dialoghi = crvTestDialoghi::Get();
    dialoghi.Rispondi(wxID_OK);
    crvPrintoutPagine printout(0);
    EXPECT_EQ(crvStampante::Stampa(nullptr, printout), crvStampante::ERRORE);
    ASSERT_EQ(dialoghi.Numero(), 1u); // no print dialog for nothing
    EXPECT_EQ(dialoghi.Ultimo().titolo, "Errore stampa");
    EXPECT_EQ(dialoghi.Ultimo().testo, ERRORE);
}

TEST_F(crvStampanteTest, ConfirmedDialogShowsNoBox) {
    crvTestDialoghi& dialoghi = crvTestDialoghi::Get();
    dialoghi.Rispondi(wxID_OK);
    crvPrintoutPagine printout(1);
    EXPECT_EQ(crvStampante::Stampa(nullptr, printout), crvStampante::STAMPATA);
    ASSERT_EQ(dialoghi.Numero(), 1u);
    EXPECT_EQ(dialoghi.Ultimo().classe, "wxGtkPrintDialog");
}
