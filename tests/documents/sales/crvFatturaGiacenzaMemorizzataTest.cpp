// A stored invoice's rows edited on a file whose stocks an earlier version left as
// texts with thousands marks or a comma, REALs of seventeen digits, NULL or '': the
// stock moves by what the user changed, read as the program reads every stored number,
// and a stock nothing moved stays as the file holds it.
#include "documents/sales/crvTestFatture.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <optional>
#include <wx/grid.h>

namespace {
enum { BARRE, CODICE, DESCR, UM, QTA, IVA, PREZZO };
const int OK = 36;
} // namespace

class crvFatturaGiacenzaMemorizzataTest : public crvTestFatture {};

TEST_F(crvFatturaGiacenzaMemorizzataTest, LaGiacenzaSiMuoveSoloPerQuelloCheCambia) {
    typedef void (*Ritocco)(wxGrid*);
    const struct {
        const char* nome;
        Ritocco ritocca;
        bool rinomina;
        std::optional<double> quantita;
    } ritocchi[] = {
        {"renamed", [](wxGrid* g) { crvTest::DigitaInCellaETab(g, 0, DESCR, "Dopo"); }, true,
         std::nullopt},
        {"another quantity", [](wxGrid* g) { crvTest::DigitaInCella(g, 0, QTA, "5"); }, false,
         5.0},
        {"its price", [](wxGrid* g) { crvTest::DigitaInCella(g, 0, PREZZO, "7"); }, false,
         std::nullopt},
    };
    const long long cliente = Cliente("Rossi");
    for (const GiacenzaVecchia& c : GiacenzeVecchie())
        for (const auto& ritocco : ritocchi) {
            SCOPED_TRACE(wxString::Format("%s, stock %s", ritocco.nome, c.sql).utf8_string());
            for (const char* tabella : {"fatture", "righe_fatture", "magazzino"})
                ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + tabella));
            const long long prima = Prodotto("A", "Prima", "", 0, 2);
            const long long dopo = Prodotto("A", "Dopo", "", 0, 2);
            const long long id = FatturaSalvata(1, 2026, cliente, {Riga("A", "Prima", "3", "2")});
            ImpostaGiacenza(prima, c.sql);
            ImpostaGiacenza(dopo, c.sql);
            const auto primaComeEra = GiacenzaDaFuori(prima), dopoComeEra = GiacenzaDaFuori(dopo);

            crvPanelOperazioniFatture* e = ApriFattura(id, MODO_MODIFICA);
            ASSERT_TRUE(e);
            // More than the stock the file holds is warned of, and goes in all the same.
            const bool avviso = ritocco.quantita && *ritocco.quantita > c.letta;
            crvTestDialoghi::Get().Azzera();
            if (avviso)
                crvTestDialoghi::Get().Rispondi(wxID_OK);
            ritocco.ritocca(e->m_grigliaRighe);
            ASSERT_EQ(crvTestDialoghi::Get().Numero(), avviso ? 1u : 0u);
            if (avviso) {
                EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                          "ATTENZIONE\nLa quantita' inserita e' maggiore di quella posseduta");
            }
            Premi(e, OK);
            ASSERT_EQ(Editore(), nullptr);

            if (ritocco.rinomina) {
                EXPECT_EQ(GiacenzaDaFuori(prima).letta, c.letta + 3);
                EXPECT_EQ(GiacenzaDaFuori(dopo).letta, c.letta - 3);
            } else if (ritocco.quantita) {
                EXPECT_EQ(GiacenzaDaFuori(prima).letta, c.letta + (3 - *ritocco.quantita));
                EXPECT_EQ(GiacenzaDaFuori(dopo), dopoComeEra);
            } else {
                EXPECT_EQ(GiacenzaDaFuori(prima), primaComeEra);
                EXPECT_EQ(GiacenzaDaFuori(dopo), dopoComeEra);
            }
        }
}
