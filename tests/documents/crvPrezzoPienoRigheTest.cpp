// A stored row whose unit price has more decimals than its cell draws (0.02075, drawn
// "0.0208", as an earlier version could leave it) keeps that price when another cell
// of the row is typed into: the amounts follow from the price kept, and OK stores it
// as it was.
#include "documents/crvTestGeneriDocumento.h"
#include "controls/crvNumeri.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <cstring>

namespace {
class crvPrezzoPienoRigheTest : public crvTestGeneriDocumento {};

// Each kind's rows table.
const char* TabellaRighe(const char* genere) {
    static const std::pair<const char*, const char*> tabelle[] = {
        {"fattura", "righe_fatture"},
        {"FVS", "righe_fvs"},
        {"DDT", "righe_ddt"},
        {"vendita", "righe_vendite"},
        {"preventivo", "righe_preventivi"},
        {"ordine cliente", "righe_ordini_cliente"},
        {"fornitura", "righe_forniture"},
        {"uscita", "righe_uscite"},
        {"ordine fornitore", "righe_ordini_fornitori"}};
    for (const auto& [nome, tabella] : tabelle)
        if (std::strcmp(nome, genere) == 0)
            return tabella;
    return nullptr;
}
} // namespace

TEST_F(crvPrezzoPienoRigheTest, UnPrezzoConPiuDecimaliResta) {
    for (const crvGenereDocumento& g : GeneriDocumento()) {
        // The sales note's rows are edited in a dialog, not in a grid.
        const char* tabella = TabellaRighe(g.nome);
        if (!tabella)
            continue;
        SCOPED_TRACE(g.nome);
        const bool fornitura = std::strcmp(tabella, "righe_forniture") == 0;
        crvPanelOperazioniDocumento* e = Nuovo(g);
        ASSERT_TRUE(e);
        Righe(g, e, {{"1", "22", "1", "", "", ""}});
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        // The row as an earlier version stored it; a supply's row with its base price,
        // total and average cost alike.
        const wxString sql = wxString("UPDATE ") + tabella + " SET prezzo_unitario = 0.02075";
        ASSERT_TRUE(Db().Esegui(sql + (fornitura ? ", prezzo_base = 0.02075, totale = 0.02075, "
                                             "costo_medio = 0.02075;"
                                           : ";"),
                                {}));

        e = Modifica(g);
        ASSERT_TRUE(e);
        wxGrid* griglia = e->m_grigliaRighe;
        ASSERT_EQ(griglia->GetNumberRows(), 1);
        const int prezzo = crvTest::ColonnaDellaGriglia(griglia, "Prezzo unitario");
        EXPECT_EQ(griglia->GetCellValue(0, prezzo), "0.0208");
        // 1000 pieces at 0.02075 are 20.75; at the drawn price they would be 20.80.
        crvTest::DigitaInCella(griglia, 0, crvTest::ColonnaDellaGriglia(griglia, "Quantita'"),
                               "1000");
        crvTest::SvuotaEventi();
        const int iva = crvTest::CercaColonna(griglia, "Iva%");
        if (iva >= 0) {
            crvTest::DigitaInCellaETab(griglia, 0, iva, "10");
            crvTest::SvuotaEventi();
        }
        EXPECT_EQ(griglia->GetCellValue(0, prezzo), "0.0208");
        const int totale = crvTest::CercaColonna(griglia, "Totale");
        if (totale >= 0) {
            EXPECT_EQ(crvNumeri::LeggiReale(griglia->GetCellValue(0, totale)), 20.75);
        }
        if (*g.tabella) {
            EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "20.75");
            EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "22.83");
        }
        // The average cost the edit computed is drawn as its column draws numbers; the
        // row keeps every digit of it.
        const int costo = crvTest::CercaColonna(griglia, "Costo medio");
        if (costo >= 0) {
            EXPECT_EQ(griglia->GetCellValue(0, costo), "0.0208");
        }
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);

        const wxString riga = wxString(" FROM ") + tabella;
        EXPECT_EQ(Valore("SELECT prezzo_unitario" + riga), "0.02075");
        EXPECT_EQ(Valore("SELECT quantita" + riga), "1000.0");
        if (fornitura) {
            EXPECT_EQ(Valore("SELECT prezzo_base || ' ' || totale || ' ' || costo_medio" + riga),
                      "0.02075 20.75 0.02075");
        }
        if (*g.tabella) {
            EXPECT_EQ(Valore(wxString("SELECT printf('%.2f %.2f', totale_ie, totale_ic) FROM ") +
                             g.tabella),
                      "20.75 22.83");
        }
        // The supply's product goes, so that no later kind's quantity is above its stock.
        ASSERT_TRUE(Db().Esegui("DELETE FROM magazzino;", {}));
    }
}
