#include "support/crvTestDialoghi.h"
#include "support/crvTestStampa.h"
#include "warehouse/crvCodice128.h"
#include "warehouse/crvPrintoutStampaPrezzi.h"
#include "warehouse/crvTestStrumentiMagazzino.h"
#include <wx/filename.h>
#include <algorithm>
#include <set>

namespace {
class crvPrintoutStampaPrezziTest : public crvTestStrumentiMagazzino {
protected:
    static std::vector<crvEtichettaPrezzo> Etichette(int n, const wxString& codice = "ABC") {
        std::vector<crvEtichettaPrezzo> e;
        for (int i = 0; i < n; ++i)
            e.push_back({codice, "C", wxString::Format("Etichetta %d", i), "1.5"});
        return e;
    }
};

// Offsets along the symbol of the dark modules, drawn as filled bars from y0 - 86 to
// y0 - 56, for the label whose symbol starts at x (a module one unit wide).
std::vector<int> BarreDa(const crvPaginaStampata& pagina, int x, int y0) {
    std::vector<int> offset;
    for (const crvRettangoloStampato& r : pagina.rettangoli)
        if (r.riquadro.y == y0 - 86 && r.riquadro.height == 30 && r.riquadro.x >= x &&
            r.riquadro.x < x + 364)
            for (int k = r.riquadro.x; k < r.riquadro.x + r.riquadro.width; ++k)
                offset.push_back(k - x);
    std::sort(offset.begin(), offset.end());
    return offset;
}

std::vector<int> ModuliScuri(const wxString& testo) {
    std::vector<int> k;
    const wxString moduli = crvCodice128::Moduli(testo);
    for (size_t i = 0; i < moduli.length(); ++i)
        if (moduli[i] == '1')
            k.push_back(int(i));
    return k;
}
} // namespace

TEST(crvPrintoutStampaPrezzi, ThirtyThreeLabelsAPage) {
    const int casi[][2] = {{0, 0}, {1, 1}, {33, 1}, {34, 2}, {66, 2}, {100, 4}};
    for (const auto& c : casi)
        EXPECT_EQ(crvPrintoutStampaPrezzi::PaginePer(c[0]), c[1]) << c[0] << " labels";
    // Row by row, left to right, three across and eleven down.
    EXPECT_EQ(crvPrintoutStampaPrezzi::Posizione(0), wxPoint(0, 106));
    EXPECT_EQ(crvPrintoutStampaPrezzi::Posizione(2), wxPoint(728, 106));
    EXPECT_EQ(crvPrintoutStampaPrezzi::Posizione(3), wxPoint(0, 256));
    EXPECT_EQ(crvPrintoutStampaPrezzi::Posizione(32), wxPoint(728, 1606));
}

TEST_F(crvPrintoutStampaPrezziTest, DrawsBarsBarcodeAndTwoDescriptionLines) {
    std::vector<crvEtichettaPrezzo> etichette = {
        {"8001234567890", "C1", "Vite", "1"},
        {"", "C2", "Senza codice a barre", "2"},
        {"X1", "C3",
         "Descrizione molto lunga che occupa tre righe intere sull'etichetta del foglio "
         "adesivo, una riga di troppo per la sua altezza",
         "3"},
    };
    crvPrintoutStampaPrezzi printout("Printout Stampa Prezzi", etichette, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata pagina = stampa.Pagina(1);
    ASSERT_TRUE(pagina.riuscita);

    // First label at (0, 106): the symbol from x 20, the barcode centred in the 364 units.
    EXPECT_EQ(BarreDa(pagina, 20, 106), ModuliScuri("8001234567890"));
    const crvTestoStampato* codice = pagina.Trova("8001234567890");
    ASSERT_TRUE(codice) << pagina.Elenco();
    EXPECT_EQ(codice->y, 106 - 52);
    EXPECT_DOUBLE_EQ(codice->punti, crvPrintoutStampaPrezzi::PUNTI_CODICE);
    EXPECT_FALSE(codice->grassetto);
    EXPECT_NEAR(codice->x, (364 - codice->larghezza) / 2, 1);
    const crvTestoStampato* vite = pagina.Trova("Vite ");
    ASSERT_TRUE(vite) << pagina.Elenco();
    EXPECT_EQ(vite->y, 106);
    EXPECT_DOUBLE_EQ(vite->punti, crvPrintoutStampaPrezzi::PUNTI_DESCRIZIONE);
    EXPECT_NEAR(vite->x, (364 - vite->larghezza) / 2, 1);

    // Second label at (364, 106): no bars without a barcode, the description as usual.
    EXPECT_TRUE(BarreDa(pagina, 364 + 20, 106).empty());
    const crvTestoStampato* senza = pagina.TrovaInizio("Senza codice");
    ASSERT_TRUE(senza);
    EXPECT_EQ(senza->y, 106);
    EXPECT_GE(senza->x, 364);

    // Third label at (728, 106): a description of three lines at full size takes its
    // two lines, 18 apart, whole, in a smaller type, no smaller than 70 %.
    EXPECT_EQ(BarreDa(pagina, 728 + 20, 106), ModuliScuri("X1"));
    const crvTestoStampato* prima = pagina.TrovaInizio("Descrizione molto");
    ASSERT_TRUE(prima) << pagina.Elenco();
    EXPECT_EQ(prima->y, 106);
    std::vector<const crvTestoStampato*> seconda = pagina.TestiA(124);
    ASSERT_EQ(seconda.size(), 1u) << pagina.Elenco();
    EXPECT_GE(seconda[0]->x, 728);
    EXPECT_TRUE(wxString(seconda[0]->testo).Trim().EndsWith("per la sua altezza")) << pagina.Elenco();
    EXPECT_TRUE(pagina.TestiA(142).empty()) << pagina.Elenco();
    for (const crvTestoStampato* riga : {prima, seconda[0]}) {
        EXPECT_LE(riga->larghezza, 344);
        EXPECT_LT(riga->punti, crvPrintoutStampaPrezzi::PUNTI_DESCRIZIONE);
        EXPECT_GE(riga->punti, crvPrintoutStampaPrezzi::PUNTI_DESCRIZIONE * 0.7 - 0.01);
    }

    EXPECT_TRUE(stampa.SalvaPng(1, Percorso("etichette.png")));
}

TEST_F(crvPrintoutStampaPrezziTest, EachPageShowsItsOwnLabelsInAnyOrder) {
    std::vector<crvEtichettaPrezzo> etichette;
    for (int i = 0; i < 100; ++i)
        etichette.push_back({wxString::Format("B%03d", i), "", wxString::Format("Art%03d", i), ""});
    crvPrintoutStampaPrezzi printout("Printout Stampa Prezzi", etichette, &Db());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 4);

    // Drawn last page first, then page 2 twice: each page shows the same labels.
    crvPaginaStampata quarta = stampa.Pagina(4);
    EXPECT_TRUE(quarta.Contiene("B099"));
    EXPECT_EQ(quarta.Trova("B099")->y, 106 - 52);
    EXPECT_LT(quarta.Trova("B099")->x, 364);
    EXPECT_EQ(quarta.testi.size(), 2u) << quarta.Elenco();

    crvPaginaStampata seconda = stampa.Pagina(2);
    crvPaginaStampata ancora = stampa.Pagina(2);
    EXPECT_EQ(seconda.Elenco(), ancora.Elenco());
    EXPECT_EQ(seconda.rettangoli.size(), ancora.rettangoli.size());
    EXPECT_TRUE(seconda.Contiene("B033"));
    EXPECT_TRUE(seconda.Contiene("B065"));
    EXPECT_FALSE(seconda.Contiene("B032"));
    EXPECT_FALSE(seconda.Contiene("B066"));
    // Last place of a full page: bottom right.
    EXPECT_EQ(seconda.Trova("Art065 ")->y, 1606);
    EXPECT_GE(seconda.Trova("Art065 ")->x, 728);
    EXPECT_EQ(stampa.Tutte().size(), 4u);
}

TEST_F(crvPrintoutStampaPrezziTest, CountsThePrintedLabelsOncePerPage) {
    // 5 labels of a product with 3 pieces: raised to 5, cut back to its stock.
    const long vite = InserisciProdotto({"111", "V", "Vite", 3, 0});
    // Two products share a barcode: both are raised per label.
    const long a = InserisciProdotto({"222", "A", "Dado A", 10, 1});
    const long b = InserisciProdotto({"222", "B", "Dado B", 10, 4});
    // A quote in the barcode names its own product.
    const long apice = InserisciProdotto({"O'K", "K", "Apice", 10, 0});
    // Not printed, but above its stock: cut back too.
    const long altro = InserisciProdotto({"999", "Z", "Altro", 2, 7});
    // An empty barcode names no product.
    const long vuoto = InserisciProdotto({"", "E", "Vuoto", 10, 0});

    std::vector<crvEtichettaPrezzo> etichette = Etichette(5, "111");
    for (const crvEtichettaPrezzo& e : Etichette(2, "222"))
        etichette.push_back(e);
    etichette.push_back({"O'K", "", "", ""});
    // The rest of page 1 without barcodes, then a page 2 that is never drawn.
    for (const crvEtichettaPrezzo& e : Etichette(25, ""))
        etichette.push_back(e);
    for (const crvEtichettaPrezzo& e : Etichette(33, "222"))
        etichette.push_back(e);

    crvPrintoutStampaPrezzi printout("Printout Stampa Prezzi", etichette, &Db());
    {
        crvTestStampa stampa(printout);
        ASSERT_EQ(stampa.NumeroPagine(), 2);
        stampa.Pagina(1);
        stampa.Pagina(1);
    }
    // Drawing counts nothing yet.
    EXPECT_EQ(Intero("SELECT etichette_stampate FROM magazzino WHERE id = ?", {vite}), 0);
    EXPECT_EQ(printout.PagineDisegnate(), std::set<int>({1}));
    ASSERT_TRUE(printout.RegistraEtichetteStampate());

    const auto conta = [&](long id) {
        return Intero("SELECT etichette_stampate FROM magazzino WHERE id = ?", {id});
    };
    EXPECT_EQ(conta(vite), 3);
    EXPECT_EQ(conta(a), 3);
    EXPECT_EQ(conta(b), 6);
    EXPECT_EQ(conta(apice), 1);
    EXPECT_EQ(conta(altro), 2);
    EXPECT_EQ(conta(vuoto), 0);
    // Registered once: a second call has nothing left.
    ASSERT_TRUE(printout.RegistraEtichetteStampate());
    EXPECT_EQ(conta(a), 3);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
}

TEST_F(crvPrintoutStampaPrezziTest, AFailedUpdateStoresNothing) {
    const long a = InserisciProdotto({"A", "A", "Primo", 10, 0});
    InserisciProdotto({"X", "X", "Bloccato", 10, 0});
    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER blocca BEFORE UPDATE ON magazzino "
                            "WHEN NEW.codice_barre = 'X' BEGIN SELECT RAISE(ABORT, 'bloccato'); "
                            "END;"));
    std::vector<crvEtichettaPrezzo> etichette = {{"A", "", "", ""}, {"X", "", "", ""}};
    crvPrintoutStampaPrezzi printout("Printout Stampa Prezzi", etichette, &Db());
    {
        crvTestStampa stampa(printout);
        stampa.Pagina(1);
    }
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    EXPECT_FALSE(printout.RegistraEtichetteStampate());
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante l'aggiornamento della tabella magazzino (UPDATE magazzino"));
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.EndsWith("bloccato"))
        << crvTestDialoghi::Get().Ultimo().testo;
    EXPECT_EQ(Intero("SELECT etichette_stampate FROM magazzino WHERE id = ?", {a}), 0);
}
