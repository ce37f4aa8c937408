// The rows of invoices, FVS, outgoing documents, quotes and sales are read and written
// by column name: a rows table with a column of its own after those the program knows
// (as a file another tool touched may have) still takes a new row and an edited one.
#include "documents/crvTestGeneriDocumento.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "support/crvTestEventi.h"
#include <wx/grid.h>

namespace {
class crvColonneRigaTest : public crvTestGeneriDocumento {
protected:
    double Reale(const wxString& sql) {
        double v = -1;
        EXPECT_TRUE(Db().LeggiReale(sql, {}, v)) << sql;
        return v;
    }
};

struct TabellaRighe {
    const char* genere;
    const char* tabella;
};
const TabellaRighe TABELLE[] = {
    {"fattura", "righe_fatture"},       {"FVS", "righe_fvs"},         {"uscita", "righe_uscite"},
    {"preventivo", "righe_preventivi"}, {"vendita", "righe_vendite"},
};
} // namespace

TEST_F(crvColonneRigaTest, UnaColonnaInPiuNonFermaIlSalvataggioDelleRighe) {
    for (const TabellaRighe& t : TABELLE) {
        const crvGenereDocumento& g = GenereDocumento(t.genere);
        SCOPED_TRACE(g.nome);
        const wxString tabella = t.tabella;
        ASSERT_TRUE(Db().Esegui("ALTER TABLE " + tabella + " ADD COLUMN nota_esterna TEXT"));

        crvPanelOperazioniDocumento* e = Nuovo(g);
        ASSERT_TRUE(e);
        Righe(g, e, {{"3", "22", "2,5", "", "", ""}});
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        EXPECT_EQ(Reale("SELECT COUNT(*) FROM " + tabella), 1);
        EXPECT_EQ(Reale("SELECT quantita FROM " + tabella), 3);
        EXPECT_EQ(Reale("SELECT prezzo_unitario FROM " + tabella), 2.5);

        e = Modifica(g);
        ASSERT_TRUE(e);
        wxGrid* griglia = e->m_grigliaRighe;
        ASSERT_EQ(griglia->GetNumberRows(), 1);
        crvTest::DigitaInCellaETab(griglia, 0, crvTest::CercaColonna(griglia, "Quantita'"), "4");
        crvTest::SvuotaEventi();
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        EXPECT_EQ(Reale("SELECT COUNT(*) FROM " + tabella), 1);
        EXPECT_EQ(Reale("SELECT quantita FROM " + tabella), 4);
        EXPECT_EQ(Reale("SELECT prezzo_unitario FROM " + tabella), 2.5);
    }
}
