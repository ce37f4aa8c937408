// The instalments of every kind that keeps them, as an earlier version left them off
// the cent, edited in one cell of the payments grid and saved with OK: the cell typed
// into changes its own field, and the amounts nobody typed stay as stored.
#include "documents/crvTestGeneriDocumento.h"
#include "db/crvRigaDb.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/grid.h>

namespace {
struct Pagato {
    wxString data, modalita;
    double importo = 0, saldato = 0;
    wxString dataSaldo;
};

class crvGrigliaPagamentiDocumentoTest : public crvTestGeneriDocumento {
protected:
    // The kind's instalments as the file holds them, in order.
    std::vector<Pagato> Pagamenti(const crvGenereDocumento& g) {
        std::vector<Pagato> p;
        EXPECT_TRUE(Db().Esegui(wxString("SELECT data,modalita,importo,importo_saldato,data_saldo "
                                         "FROM ") +
                                    g.pagamenti + " ORDER BY id;",
                                {}, [&](const crvRigaDb& r) {
                                    p.push_back({r.TestoEsatto(0), r.TestoEsatto(1), r.Reale(2),
                                                 r.Reale(3), r.TestoEsatto(4)});
                                    return true;
                                }));
        return p;
    }
};

} // namespace

TEST_F(crvGrigliaPagamentiDocumentoTest, UnaRataModificataInUnaCellaTieneGliImportiSalvati) {
    int generi = 0;
    for (const crvGenereDocumento& g : GeneriDocumento()) {
        if (!*g.pagamenti)
            continue;
        SCOPED_TRACE(g.nome);
        ++generi;
        crvPanelOperazioniDocumento* e = Nuovo(g);
        ASSERT_TRUE(e);
        Righe(g, e, {{"1", "22", "10", "", "", ""}});
        Pagamento(e, "1", "1");
        Pagamento(e, "2", "2");
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        // As an earlier version stored them: off the cent, with no mode.
        const wxString tabella = g.pagamenti;
        ASSERT_TRUE(Db().Esegui("UPDATE " + tabella +
                                    " SET importo = ?, importo_saldato = ?, modalita = '' WHERE "
                                    "id = (SELECT MIN(id) FROM " +
                                    tabella + ");",
                                {0.945, 0.945}));
        ASSERT_TRUE(Db().Esegui("UPDATE " + tabella +
                                    " SET importo = ?, importo_saldato = ?, data = '2026-03-01' "
                                    "WHERE id = (SELECT MAX(id) FROM " +
                                    tabella + ");",
                                {6.385, 6.385}));
        const std::vector<Pagato> prima = Pagamenti(g);
        ASSERT_EQ(prima.size(), 2u);

        e = Modifica(g);
        ASSERT_TRUE(e);
        wxGrid* griglia = e->m_grigliaPagamenti;
        crvTest::MostraScheda(griglia);
        ASSERT_EQ(griglia->GetNumberRows(), 2);
        const int importo = crvTest::ColonnaDellaGriglia(griglia, "Importo");
        const int saldato = crvTest::ColonnaDellaGriglia(griglia, "Importo saldato");
        EXPECT_EQ(griglia->GetCellValue(0, importo), "0.95");
        // The mode typed and left with Enter; the date typed and left with Tab.
        crvTest::DigitaInCella(griglia, 0, crvTest::ColonnaDellaGriglia(griglia, "Modalita'"),
                               "Bonifico");
        crvTest::SvuotaEventi();
        crvTest::DigitaInCellaETab(griglia, 1, crvTest::ColonnaDellaGriglia(griglia, "Data"),
                                   "15/03/2026");
        crvTest::SvuotaEventi();
        // Drawn as before, to the cent.
        EXPECT_EQ(griglia->GetCellValue(0, importo), "0.95");
        EXPECT_EQ(griglia->GetCellValue(0, saldato), "0.95");
        EXPECT_EQ(griglia->GetCellValue(1, importo), "6.39");
        EXPECT_EQ(griglia->GetCellValue(0, 1), "Bonifico");
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);

        const std::vector<Pagato> dopo = Pagamenti(g);
        ASSERT_EQ(dopo.size(), 2u);
        EXPECT_EQ(dopo[0].modalita, "Bonifico");
        EXPECT_EQ(dopo[0].data, prima[0].data);
        EXPECT_EQ(dopo[0].importo, 0.945);
        EXPECT_EQ(dopo[0].saldato, 0.945);
        EXPECT_EQ(dopo[1].data, "2026-03-15");
        EXPECT_EQ(dopo[1].modalita, prima[1].modalita);
        EXPECT_EQ(dopo[1].importo, 6.385);
        EXPECT_EQ(dopo[1].saldato, 6.385);
        EXPECT_EQ(dopo[1].dataSaldo, prima[1].dataSaldo);

        // An amount typed goes in to the cent, the other one of its instalment as stored.
        e = Modifica(g);
        ASSERT_TRUE(e);
        griglia = e->m_grigliaPagamenti;
        crvTest::MostraScheda(griglia);
        crvTest::DigitaInCella(griglia, 0, importo, "2,505");
        crvTest::SvuotaEventi();
        EXPECT_EQ(griglia->GetCellValue(0, importo), "2.51");
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        const std::vector<Pagato> tipo = Pagamenti(g);
        ASSERT_EQ(tipo.size(), 2u);
        EXPECT_EQ(tipo[0].importo, 2.51);
        EXPECT_EQ(tipo[0].saldato, 0.945);
        EXPECT_EQ(tipo[1].importo, 6.385);
    }
    EXPECT_EQ(generi, 4);
}
