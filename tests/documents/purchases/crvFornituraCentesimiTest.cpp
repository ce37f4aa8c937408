// A supply whose taxable amount and VAT land on half a cent: the editor's totals, the
// printed page and the stored totals all take the half cent up, and so does its list.
#include "documents/purchases/crvTestForniture.h"
#include "controls/vardoGrigliaSelezione.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include <wx/grid.h>
#include <wx/stattext.h>
#include <algorithm>

TEST_F(crvTestForniture, IMezziCentesimiDiUnaFornituraVannoInSu) {
    typedef crvPanelOperazioniForniture E;
    Prodotto("V10", "Vite 10", "", 10, 5);
    Prodotto("D20", "Dado 20", "", 10, 5);
    E* e = NuovaFornitura();
    ASSERT_TRUE(e);
    Intestazione(e);
    // 2.25 + 67.875 = 70.125 taxable; the VAT is 2.25 at 22%, 0.495, a double just
    // below the half (0.49499999...).
    RigaPerCodice(e, "V10",
                  {{E::COL_QUANTITA, "1"}, {E::COL_IVA, "22"}, {E::COL_PREZZO_UNITARIO, "2.25"}});
    RigaPerCodice(e, "D20",
                  {{E::COL_QUANTITA, "1"}, {E::COL_IVA, "0"}, {E::COL_PREZZO_UNITARIO, "67.875"}});
    EXPECT_EQ(e->GetRighe()[1].totale.Valore(), 67.875);
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "70.13");
    EXPECT_EQ(e->m_etichettaIva->GetLabel(), "0.50");
    // The total is the sum of the two amounts shown.
    EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "70.63");

    const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
        [&] {
            Premi(e, E::ID_STAMPA);
            return true;
        },
        Percorso("fornitura.pdf"));
    ASSERT_EQ(pagine.size(), 1u);
    const crvPaginaPdf& pagina = pagine[0];
    EXPECT_TRUE(pagina.Contiene("67.8750")) << pagina.Testo();
    EXPECT_TRUE(pagina.Contiene("Imponibile 70.13")) << pagina.Testo();
    EXPECT_TRUE(pagina.Contiene("IVA 0.50")) << pagina.Testo();
    EXPECT_TRUE(pagina.Contiene("TOTALE 70.63")) << pagina.Testo();
    EXPECT_FALSE(pagina.Trova("70.12") || pagina.Trova("0.49")) << pagina.Testo();

    Premi(e, E::ID_SALVA);
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Valore("SELECT totale_ie||'|'||totale_ic FROM forniture"), "70.13|70.63");

    // The list of the same supply as an older file may hold it, its amounts not taken
    // to the cent: cells, totals and the printed list show the cent above.
    ASSERT_TRUE(Db().Esegui(
        "UPDATE forniture SET totale_ie = 70.125, totale_ic = 0.945, importo_saldato = 0.125"));
    crvPanelForniture* l = Lista();
    ASSERT_TRUE(l);
    Premi(l, crvPanelForniture::ID_AGGIORNA);
    ASSERT_EQ(l->Griglia()->GetNumberRows(), 1);
    std::vector<wxString> celle;
    for (int c = 0; c < l->Griglia()->GetNumberCols(); ++c)
        celle.push_back(crvTest::TestoDisegnato(l->Griglia(), 0, c, Cartella()));
    for (const char* importo : {"70.13", "0.95", "0.13"})
        EXPECT_NE(std::find(celle.begin(), celle.end(), importo), celle.end()) << importo;
    const std::vector<wxString> totali = {"Imponibile    70.13", "Totale    0.95",
                                          "Saldato    0.13", "Da saldare    0.82"};
    for (size_t i = 0; i < totali.size(); ++i)
        EXPECT_EQ(l->Totale(i)->GetLabel(), totali[i]);
    const std::vector<crvPaginaPdf> lista = crvTestPdf::StampaCon(
        [&] {
            Premi(l, crvPanelForniture::ID_STAMPA_LISTA);
            return true;
        },
        Percorso("forniture.pdf"));
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_TRUE(lista[0].Contiene("Totale 0.95")) << lista[0].Testo();
    EXPECT_TRUE(lista[0].Contiene("Saldato 0.13")) << lista[0].Testo();
    EXPECT_FALSE(lista[0].Trova("0.94") || lista[0].Trova("0.12")) << lista[0].Testo();
}
