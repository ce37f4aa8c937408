#include "common/crvAttesa.h"
#include "app/crvApp.h"
#include "documents/sales/crvCassa.h"
#include "documents/sales/crvComandiCassa.h"
#include "documents/sales/crvPortaSeriale.h"
#include "documents/sales/crvTestScontrini.h"
#include "support/crvTestAttesa.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/grid.h>

namespace {
const int LIMITE_PROVA_MS = 1500;
const wxString IN_ATTESA =
    wxString::FromUTF8("In attesa della cassa: la linea seriale non accetta dati\u2026");

// The register's line on a pseudo-terminal that can stop taking bytes; a register that
// does not answer is given up after a short time, as after 10 s in the program.
class crvCassaTest : public crvTestScontrini {
protected:
    void SetUp() override {
        crvTestScontrini::SetUp();
        crvAttesa::ImpostaLimite(LIMITE_PROVA_MS);
    }
    void TearDown() override {
        m_linea.Riprendi();
        crvAttesa::ImpostaLimite(0);
        crvTestScontrini::TearDown();
    }
    // The wait lasted the limit, not much more, and the window was drawn meanwhile
    // with a box naming the wait, the other windows closed to input.
    static void AttesaVisibile(const crvTestAttesa& osservatore) {
        EXPECT_GE(osservatore.Trascorsi(), LIMITE_PROVA_MS);
        EXPECT_LT(osservatore.Trascorsi(), LIMITE_PROVA_MS + 4000);
        EXPECT_GE(osservatore.Battiti(), 5);
        EXPECT_EQ(osservatore.Testi(), std::vector<wxString>({IN_ATTESA}));
        EXPECT_TRUE(osservatore.AltreFinestreBloccate());
        EXPECT_FALSE(crvTestAttesa::BoxAperto());
    }
};
} // namespace

TEST_F(crvCassaTest, UnaLineaFermaVieneAbbandonataDopoIlLimite) {
    EXPECT_EQ(crvAttesa::LIMITE_MS, 10000);
    ASSERT_TRUE(m_linea.Ferma());
    int avvisiPorta = 0, nonConsegnate = 0;
    {
        crvTestAttesa osservatore;
        EXPECT_FALSE(crvCassa::Trasmetti({"KXCL\n", "KR100R1Penna\r\n"},
                                         [&] { ++avvisiPorta; }, [&] { ++nonConsegnate; }));
        AttesaVisibile(osservatore);
    }
    EXPECT_EQ(avvisiPorta, 0);
    EXPECT_EQ(nonConsegnate, 1);
    // One wait for the whole transmission: nothing after the line that was not taken.
    EXPECT_TRUE(m_pause.empty());
    EXPECT_FALSE(crvPortaSeriale::IsAperta(crvComandiCassa::PORTA_CASSA));

    // The port was released: with the line going again the next transmission gets
    // through whole.
    ASSERT_TRUE(m_linea.Riprendi());
    EXPECT_TRUE(crvCassa::Trasmetti({"KXCL\n"}, [&] { ++avvisiPorta; }, [&] { ++nonConsegnate; }));
    EXPECT_EQ(Inviati(), "KXCL\n");
    EXPECT_EQ(nonConsegnate, 1);
}

// Closing a receipt with the register silent: the receipt is stored, the register box
// says it did not get the rows, and the window was drawn while the program waited.
TEST_F(crvCassaTest, ScontrinoSalvatoConLaCassaCheNonRisponde) {
    Prodotto("P1", "Penna", "", 10, 10);
    NuovoScontrino();
    ASSERT_TRUE(Cassa());
    ASSERT_TRUE(crvTest::CambiaCella(Cassa()->m_grigliaRighe, 0, 1, "P1"));
    EXPECT_EQ(Inviati(), "KXCL\n");
    ASSERT_TRUE(m_linea.Ferma());
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    {
        crvTestAttesa osservatore;
        Premi(Cassa()->m_bottoneStampaScontrino);
        AttesaVisibile(osservatore);
    }
    EXPECT_FALSE(Cassa());
    EXPECT_EQ(Conta("righe_scontrini"), 1);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore cassa");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith("Lo scontrino e' stato salvato"));

    // A receipt opened while the register is silent: its opening command is given up
    // the same way, and a box says so.
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    NuovoScontrino();
    ASSERT_TRUE(Cassa());
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore cassa");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "La cassa non ha ricevuto tutte le righe.\nControllare la cassa e, se serve, "
              "ripetere l'invio.");
    ASSERT_TRUE(m_linea.Riprendi());
    EXPECT_EQ(Inviati(), "");
}

// Every byte was taken, but the register went away before the port closed: what the
// line still held is not known to have arrived, so it is not reported as delivered.
TEST_F(crvCassaTest, UnaCassaCheRiagganciaPrimaDellaChiusuraNonHaRicevuto) {
    crvCassa::ImpostaPausa([this](int) { m_linea.Riaggancia(); });
    int avvisiPorta = 0, nonConsegnate = 0;
    EXPECT_FALSE(crvCassa::Trasmetti(
        {"KXCL\n"}, [&] { ++avvisiPorta; }, [&] { ++nonConsegnate; }));
    EXPECT_EQ(avvisiPorta, 0);
    EXPECT_EQ(nonConsegnate, 1);
    EXPECT_FALSE(crvPortaSeriale::IsAperta(crvComandiCassa::PORTA_CASSA));
}

// A register on a USB serial adapter: the key `cassa/dispositivo` names its line, which
// a receipt then reaches from its opening to its rows; the port index's own device gets
// nothing. Without the key the index names it; a key naming no device is a register
// that cannot be reached.
TEST_F(crvCassaTest, LaChiaveDiConfigurazioneNominaLaLineaDellaCassa) {
    crvPortaSeriale::ImpostaDispositivo(crvComandiCassa::PORTA_CASSA, "");
    EXPECT_EQ(crvCassa::Dispositivo(), "/dev/ttyS2");
    crvTerminaleProva adattatore;
    ASSERT_TRUE(adattatore.IsPronto());
    wxConfigBase* config = wxGetApp().GetConfig();
    config->Write("cassa/dispositivo", wxString::FromUTF8(adattatore.Percorso()));
    EXPECT_EQ(crvCassa::Dispositivo(), adattatore.Percorso());

    Prodotto("P1", "Penna", "", 10, 10);
    NuovoScontrino();
    ASSERT_TRUE(Cassa());
    EXPECT_EQ(adattatore.Leggi(), "KXCL\n");
    ASSERT_TRUE(crvTest::CambiaCella(Cassa()->m_grigliaRighe, 0, 1, "P1"));
    Premi(Cassa()->m_bottoneStampaScontrino);
    EXPECT_FALSE(Cassa());
    EXPECT_EQ(adattatore.Leggi(), "KR1220R1Penna\r\n");
    EXPECT_TRUE(crvTestDialoghi::Get().Mostrati().empty())
        << crvTestDialoghi::Get().Ultimo().testo;
    EXPECT_EQ(Conta("scontrini"), 1);

    // The key is read at every opening: one naming no device leaves the register out of
    // reach, and the editor says so.
    config->Write("cassa/dispositivo", Percorso("ttyUSB9"));
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    NuovoScontrino();
    ASSERT_TRUE(Cassa());
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Can not open comport");
    EXPECT_EQ(adattatore.Leggi(), "");
    EXPECT_EQ(Inviati(), "");
    config->DeleteEntry("cassa/dispositivo");
    EXPECT_EQ(crvCassa::Dispositivo(), "/dev/ttyS2");
}
