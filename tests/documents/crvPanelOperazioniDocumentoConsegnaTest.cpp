// A row's "Data consegna" is kept as typed: a free text goes in, but a complete date
// that is not on the calendar is refused with the editor's date box and nothing is
// stored. Every kind whose rows have that cell: the customer and the supplier order.
#include "documents/crvTestGeneriDocumento.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/grid.h>

namespace {
class crvPanelOperazioniDocumentoConsegnaTest : public crvTestGeneriDocumento {
protected:
    // The only row's delivery date typed, left with Enter: Tab out of the last cell
    // would add a row.
    static void Consegna(crvPanelOperazioniDocumento* e, const wxString& testo) {
        wxGrid* g = e->m_grigliaRighe;
        crvTest::DigitaInCella(g, 0, crvTest::CercaColonna(g, "Data consegna"), testo);
        crvTest::SvuotaEventi();
    }
    // OK pressed on a date not on the calendar: the date box, answered, and the editor
    // stays open.
    void Rifiutata(const crvGenereDocumento& g, crvPanelOperazioniDocumento* e) {
        const size_t prima = crvTestDialoghi::Get().Numero();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(e->m_pulsanteSalva);
        crvTest::SvuotaEventi();
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), prima + 1);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore data");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  "Bisogna inserire una data corretta per poter proseguire");
        EXPECT_EQ(g.editore(m_frame), e);
    }
};

struct Ordine {
    const char* genere;
    const char* testate;
    const char* righe;
};
const Ordine ORDINI[] = {{"ordine fornitore", "ordini_fornitori", "righe_ordini_fornitori"},
                         {"ordine cliente", "ordini_cliente", "righe_ordini_cliente"}};
} // namespace

TEST_F(crvPanelOperazioniDocumentoConsegnaTest, ADeliveryDateNotOnTheCalendarIsRefused) {
    for (const Ordine& o : ORDINI) {
        const crvGenereDocumento& g = GenereDocumento(o.genere);
        SCOPED_TRACE(g.nome);
        const wxString righe = wxString("SELECT data_consegna FROM ") + o.righe + " ORDER BY id";

        // A new order: nothing of it is stored until the date is one; a free text is.
        crvPanelOperazioniDocumento* e = Nuovo(g);
        ASSERT_TRUE(e);
        Righe(g, e, {{"2", "22", "3", "", "", ""}});
        Consegna(e, "31/02/2026");
        Rifiutata(g, e);
        EXPECT_EQ(PrimaColonna(wxString("SELECT count(*) FROM ") + o.testate),
                  std::vector<wxString>({"0"}));
        EXPECT_TRUE(PrimaColonna(righe).empty());
        Consegna(e, "fine mese");
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        EXPECT_EQ(PrimaColonna(righe), std::vector<wxString>({"fine mese"}));

        // A stored one: the row keeps what it held.
        e = Modifica(g);
        ASSERT_TRUE(e);
        Consegna(e, "29/02/2025");
        Rifiutata(g, e);
        EXPECT_EQ(PrimaColonna(righe), std::vector<wxString>({"fine mese"}));
        Consegna(e, "29/02/2028");
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        EXPECT_EQ(PrimaColonna(righe), std::vector<wxString>({"29/02/2028"}));

        // A row an earlier version stored with such a date and left as it was is not
        // written again, so it stops no save.
        ASSERT_TRUE(Db().Esegui(wxString("UPDATE ") + o.righe + " SET data_consegna='31/04/2020'"));
        e = Modifica(g);
        ASSERT_TRUE(e);
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        EXPECT_EQ(PrimaColonna(righe), std::vector<wxString>({"31/04/2020"}));
    }
}
