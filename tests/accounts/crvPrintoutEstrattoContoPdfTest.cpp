#include "accounts/crvPanelEstrattoConto.h"
#include "accounts/crvPrintoutEstrattoConto.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"
#include <wx/grid.h>
#include <cmath>

namespace {
class crvPrintoutEstrattoContoPdfTest : public crvTestAnagrafiche {};
} // namespace

// A customer of 200 characters with sales of eight-digit totals, each with an
// instalment whose terms are 150 characters: every description whole in its column,
// each row as tall as its text, the totals of the screen apart under the last row.
TEST_F(crvPrintoutEstrattoContoPdfTest, DescriptionsWrapWholeInTheirColumn) {
    const wxString nome = crvTestDatiLunghi::Testo(200);
    InserisciCliente(1, nome);
    ASSERT_TRUE(Db().Esegui("BEGIN"));
    for (int i = 0; i < 60; ++i) {
        const wxString data = wxString::Format("2015-%02d-%02d", 1 + i / 28 % 12, 1 + i % 28);
        ASSERT_TRUE(Db().Esegui("INSERT INTO vendite (id, numero, anno, id_cliente, data, "
                                "totale_ic) VALUES (?, ?, 2015, 1, ?, ?)",
                                {i + 1, 1234567890 - i, data, 12345678.90}))
            << Db().UltimoErrore();
        ASSERT_TRUE(Db().Esegui("INSERT INTO pagamenti_vendite (id, id_vendita, data, modalita, "
                                "importo, importo_saldato, data_saldo) VALUES (NULL, ?, "
                                "'2015-01-01', ?, 12345678.90, 12345678.80, ?)",
                                {i + 1, crvTestDatiLunghi::Testo(150, i), data}))
            << Db().UltimoErrore();
    }
    ASSERT_TRUE(Db().Esegui("COMMIT"));
    m_frame->ApriPanelEstrattoContoDaClienti("1", nome);
    crvPanelEstrattoConto* p = m_frame->m_panelEstrattoConto;
    ASSERT_TRUE(p);
    Premi(p, crvPanelEstrattoConto::ID_AGGIORNA);
    const int righe = p->Griglia()->GetNumberRows();
    ASSERT_EQ(righe, 120);
    crvPrintoutEstrattoConto printout("Estratto conto ", p, p->Griglia());
    EXPECT_EQ(printout.GetTitle(), "Estratto conto ");
    const wxString pdf = Percorso("estratto.pdf");
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
    ASSERT_GT(pagine.size(), 1u);
    wxGrid* g = p->Griglia();
    auto colonna = [g](int c) { return [g, c](int r) { return g->GetCellValue(r, c); }; };
    crvTestDatiLunghi::VerificaColonne(printout, pagine, printout.Piano(),
                                       {{20, 90, colonna(crvPanelEstrattoConto::COL_DATA)},
                                        {90, 200, colonna(crvPanelEstrattoConto::COL_DESCRIZIONE)}});
    const crvPaginaPdf& ultima = pagine.back();
    for (const wxString& totale : {p->GetSaldoPrecedente(), p->GetDare(), p->GetAvere(),
                                   p->GetSaldo()})
        EXPECT_TRUE(ultima.Trova(totale.AfterLast(' '))) << totale << "\n" << ultima.Testo();
    EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("estratto.png"), 100));
}

// Sales above a thousand in every form an older file holds them (a number off the cent,
// a text with thousands points, a text with a comma) and instalments likewise: each
// printed row's "Dare" and "Avere" is the amount the panel shows for it, and the
// printed rows add up to the totals printed under them.
TEST_F(crvPrintoutEstrattoContoPdfTest, PrintedAmountsAreThePanelsNumbers) {
    InserisciCliente(1, "Rossi");
    const crvValore totali[] = {1234.565, "2.345,67", "1500,5", 9876543.21};
    const crvValore saldati[] = {"1.000,005", 1234.56, "0", 2000.125};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Db().Esegui("INSERT INTO vendite (id, numero, anno, id_cliente, data, "
                                "totale_ic) VALUES (?, ?, 2015, 1, ?, ?)",
                                {i + 1, i + 1, wxString::Format("2015-01-%02d", i + 1), totali[i]}))
            << Db().UltimoErrore();
        ASSERT_TRUE(Db().Esegui("INSERT INTO pagamenti_vendite (id, id_vendita, data, modalita, "
                                "importo, importo_saldato, data_saldo) VALUES (NULL, ?, "
                                "'2015-01-01', 'Bonifico', 100, ?, ?)",
                                {i + 1, saldati[i], wxString::Format("2015-02-%02d", i + 1)}))
            << Db().UltimoErrore();
    }
    m_frame->ApriPanelEstrattoContoDaClienti("1", "Rossi");
    crvPanelEstrattoConto* p = m_frame->m_panelEstrattoConto;
    ASSERT_TRUE(p);
    Premi(p, crvPanelEstrattoConto::ID_AGGIORNA);
    ASSERT_EQ(p->Griglia()->GetNumberRows(), 8);
    crvPrintoutEstrattoConto printout("Estratto conto ", p, p->Griglia());
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, Percorso("estratto.pdf"));
    ASSERT_EQ(pagine.size(), 1u);
    struct Lato {
        int colonna, xDa, xA;
        wxString totale;
    };
    for (const Lato& lato : {Lato{crvPanelEstrattoConto::COL_DARE, 280, 337, p->GetDare()},
                             Lato{crvPanelEstrattoConto::COL_AVERE, 340, 397, p->GetAvere()}}) {
        SCOPED_TRACE(lato.colonna);
        std::vector<wxString> attesi;
        long centesimi = 0;
        for (int r = 0; r < p->Griglia()->GetNumberRows(); ++r)
            if (const std::optional<double> importo = p->ImportoMostrato(r, lato.colonna)) {
                attesi.push_back(crvNumeri::Formatta2f(*importo));
                centesimi += std::lround(*importo * 100);
            }
        // The column's numbers: its heading and the words of the totals' labels aside.
        std::vector<wxString> stampati;
        double numero = 0;
        for (const crvParolaPdf& w :
             crvTestPdf::Colonna(printout, pagine[0], lato.xDa, lato.xA).parole)
            if (crvNumeri::LeggiRealeIntero(w.testo, numero))
                stampati.push_back(w.testo);
        EXPECT_EQ(stampati, attesi);
        EXPECT_EQ(crvNumeri::Formatta2f(centesimi / 100.0), lato.totale.AfterLast(' '));
    }
    // The panel's numbers are the file's amounts to the cent.
    for (const char* importo : {"1234.57", "2345.67", "1500.50", "9876543.21", "1000.01",
                                "1234.56", "2000.13"})
        EXPECT_TRUE(pagine[0].Trova(importo)) << importo << "\n" << pagine[0].Testo();
}
