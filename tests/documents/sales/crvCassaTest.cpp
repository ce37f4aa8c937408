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
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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
        // timed at the box alone: a loaded machine stretches what comes before the wait
        EXPECT_LT(osservatore.MostratoPer(IN_ATTESA), LIMITE_PROVA_MS + 4000);
        // the event loop ran through the wait, however seldom a loaded machine turns it
        EXPECT_GE(osservatore.UltimoBattito() - osservatore.PrimoBattito(), LIMITE_PROVA_MS / 2);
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

// Closing a receipt with the register silent: the receipt is not stored, the register
// box says it got none of the rows, and the window was drawn while the program waited.
TEST_F(crvCassaTest, ScontrinoNonSalvatoConLaCassaCheNonRisponde) {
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
    ASSERT_TRUE(Cassa());
    EXPECT_EQ(Conta("scontrini"), 0);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore cassa");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "La cassa ha smesso di rispondere durante l'invio dello scontrino: non ha ricevuto la "
        "sua riga."))
        << crvTestDialoghi::Get().Ultimo().testo;
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(Cassa()->m_bottoneAnnulla);
    ASSERT_FALSE(Cassa());

    // A receipt opened while the register is silent: its opening command is given up
    // the same way, and a box says so.
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    NuovoScontrino();
    ASSERT_TRUE(Cassa());
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore cassa");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "La cassa non ha ricevuto il comando di apertura.\nControllare la cassa prima di "
              "inviarle lo scontrino.");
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

// The register stops in the middle of a receipt of three rows (the line stops taking
// bytes, the register stops reading them until the line's buffer is full, or the line
// is closed): the receipt is not stored, its number stays free, the stock
// does not move, and the box says how many rows the register took, names a quantity
// line it took without its item, and says to void the receipt left open there. The
// editor keeps every row: once the register is back "Stampa scontrino" sends the
// receipt whole, once, under the number it was offered. A line that stops taking bytes
// is waited for, the window drawn, for the limit and no longer.
TEST_F(crvCassaTest, LaCassaCheSiFermaAMetaScontrinoNonLoFaSalvare) {
    const std::vector<std::string> linee = {"KR1220R1Penna\r\n", "KR2*\r\n", "KR1220R1Gomma\r\n",
                                            "KR3*\r\n", "KR1220R1Quaderno\r\n"};
    const wxString interrotta =
        wxString::FromUTF8("La cassa ha smesso di rispondere durante l'invio dello scontrino: ");
    const wxString resta = wxString::FromUTF8(
        "\nLo scontrino non è stato salvato e resta sullo schermo con tutte le sue righe.\n");
    const wxString annullare = wxString::FromUTF8(
        "Annullare sulla cassa lo scontrino rimasto aperto prima di inviarlo di nuovo con "
        "\"Stampa scontrino\".");
    enum Guasto { FERMA, PIENA, CHIUSA };
    const struct {
        const char* caso;
        Guasto guasto;
        size_t prese; // the lines the register takes before it stops
        wxString testo;
    } casi[] = {
        {"stops after two rows", FERMA, 3,
         interrotta + "ha ricevuto 2 righe su 3." + resta + annullare},
        {"closed after two rows", CHIUSA, 3,
         interrotta + "ha ricevuto 2 righe su 3." + resta + annullare},
        {"stops reading after two rows", PIENA, 3,
         interrotta + "ha ricevuto 2 righe su 3." + resta + annullare},
        {"stops after the quantity of the third", FERMA, 4,
         interrotta + "ha ricevuto 2 righe su 3." +
             wxString::FromUTF8("\nHa ricevuto anche la quantità 3 della riga 3 (Quaderno) "
                                "ma non il suo articolo: sulla cassa moltiplicherebbe per 3 il "
                                "prossimo articolo battuto.") +
             resta + annullare},
        {"stops reading after the quantity of the third", PIENA, 4,
         interrotta + "ha ricevuto 2 righe su 3." +
             wxString::FromUTF8("\nHa ricevuto anche la quantità 3 della riga 3 (Quaderno) "
                                "ma non il suo articolo: sulla cassa moltiplicherebbe per 3 il "
                                "prossimo articolo battuto.") +
             resta + annullare},
        {"closed after one row", CHIUSA, 1,
         interrotta + "ha ricevuto 1 riga su 3." + resta + annullare},
        {"stops before the first row", FERMA, 0,
         interrotta + "non ha ricevuto nessuna delle sue 3 righe." + resta +
             "Controllare la cassa prima di inviarlo di nuovo con \"Stampa scontrino\"."},
        {"closed once every line was written", CHIUSA, 5,
         wxString::FromUTF8("La linea della cassa si è interrotta alla fine dell'invio dello "
                            "scontrino: non è certo che la cassa ne abbia ricevuto l'ultima "
                            "riga.") +
             resta + annullare},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        Db().Esegui("DELETE FROM scontrini");
        Db().Esegui("DELETE FROM righe_scontrini");
        Db().Esegui("DELETE FROM magazzino");
        const long long prodotti[] = {Prodotto("P1", "Penna", "", 10, 10),
                                      Prodotto("P2", "Gomma", "", 10, 10),
                                      Prodotto("P3", "Quaderno", "", 10, 10)};
        // A line of its own for each case: a closed one does not come back.
        auto linea = std::make_unique<crvTerminaleProva>();
        ASSERT_TRUE(linea->IsPronto());
        crvPortaSeriale::ImpostaDispositivo(crvComandiCassa::PORTA_CASSA, linea->Percorso());
        NuovoScontrino();
        ASSERT_TRUE(Cassa());
        ASSERT_EQ(Cassa()->m_campoNumero->GetValue(), "1");
        wxGrid* righe = Cassa()->m_grigliaRighe;
        const char* codici[] = {"P1", "P2", "P3"};
        for (int r = 0; r < 3; ++r) {
            crvTest::DigitaInCella(righe, r, 1, codici[r]);
            if (r > 0)
                crvTest::DigitaInCella(righe, r, 4, wxString::Format("%d", r + 1));
        }
        ASSERT_EQ(righe->GetNumberRows(), 4);
        EXPECT_EQ(linea->Leggi(), "KXCL\n");

        std::string ricevuti;
        size_t pause = 0;
        // The test's own way onto the line, opened before the program holds it: what
        // it writes there and nobody reads fills the line's buffer.
        const int riempi = open(linea->Percorso().c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(riempi, 0);
        auto Guasta = [&] {
            ricevuti = linea->Leggi();
            if (c.guasto == FERMA) {
                ASSERT_TRUE(linea->Ferma());
            } else if (c.guasto == PIENA) {
                // Byte by byte at the end, as the program writes: the line takes a
                // byte after refusing a block. Until a moment after the last byte it
                // took it takes no more: the system moves what it holds on towards
                // the reader meanwhile.
                for (bool preso = true; preso; wxMilliSleep(50)) {
                    preso = false;
                    for (size_t blocco : {4096, 1})
                        while (write(riempi, std::string(blocco, 'x').data(), blocco) > 0)
                            preso = true;
                    ASSERT_EQ(errno, EAGAIN);
                }
            } else {
                linea->Riaggancia();
            }
        };
        if (c.prese == 0)
            Guasta();
        crvCassa::ImpostaPausa([&](int) {
            if (++pause == c.prese)
                Guasta();
        });
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        {
            crvTestAttesa osservatore;
            Premi(Cassa()->m_bottoneStampaScontrino);
            if (c.guasto != CHIUSA)
                AttesaVisibile(osservatore);
        }
        close(riempi);
        crvCassa::ImpostaPausa([this](int ms) { m_pause.push_back(ms); });
        std::string attese;
        for (size_t i = 0; i < c.prese; ++i)
            attese += linee[i];
        EXPECT_EQ(ricevuti, attese);
        ASSERT_TRUE(Cassa());
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore cassa");
        EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().stile & wxICON_EXCLAMATION);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, c.testo);
        EXPECT_FALSE(crvPortaSeriale::IsAperta(crvComandiCassa::PORTA_CASSA));
        EXPECT_EQ(Conta("scontrini"), 0);
        EXPECT_EQ(Conta("righe_scontrini"), 0);
        for (long long p : prodotti)
            EXPECT_DOUBLE_EQ(Giacenza(p), 10);
        EXPECT_TRUE(m_frame->m_modificato);
        ASSERT_EQ(Cassa()->GetRighe().GetCount(), 3u);
        EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "73.20");

        // The register is back: the whole receipt goes, and is stored once.
        if (c.guasto == FERMA) {
            ASSERT_TRUE(linea->Riprendi());
            linea->Leggi();
        } else if (c.guasto == PIENA) {
            // Read again: what filled the line goes, and nothing of the receipt's after it.
            std::string letti;
            for (int vuote = 0; vuote < 3;) {
                const std::string parte = linea->Leggi();
                letti += parte;
                vuote = parte.empty() ? vuote + 1 : 0;
                wxMilliSleep(20);
            }
            EXPECT_GT(letti.size(), 0u);
            EXPECT_EQ(letti.find_first_not_of('x'), std::string::npos);
        } else {
            linea = std::make_unique<crvTerminaleProva>();
            ASSERT_TRUE(linea->IsPronto());
            crvPortaSeriale::ImpostaDispositivo(crvComandiCassa::PORTA_CASSA, linea->Percorso());
        }
        crvTestDialoghi::Get().Azzera();
        Premi(Cassa()->m_bottoneStampaScontrino);
        ASSERT_FALSE(Cassa());
        EXPECT_TRUE(crvTestDialoghi::Get().Mostrati().empty())
            << crvTestDialoghi::Get().Ultimo().testo;
        std::string tutte;
        for (const std::string& l : linee)
            tutte += l;
        EXPECT_EQ(linea->Leggi(), tutte);
        EXPECT_EQ(Valore("SELECT numero||'|'||printf('%.2f', totale) FROM scontrini"), "1|73.20");
        EXPECT_EQ(Conta("righe_scontrini"), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(Giacenza(prodotti[i]), 10 - (i + 1));
        EXPECT_FALSE(m_frame->m_modificato);
        crvPortaSeriale::ImpostaDispositivo(crvComandiCassa::PORTA_CASSA, m_linea.Percorso());
    }
}

// The list's Stampa with the line closed in the middle of the receipt: nothing changes
// in the file, and the box says how many rows the register took and what to do there.
TEST_F(crvCassaTest, LaStampaDallaListaInterrottaDiceQuanteRigheSonoPassate) {
    ScontrinoSalvato(1, Oggi(), {{"P1", "Penna", "1", "2.5"}, {"Q1", "Quaderno", "2", "3"}});
    ApriListaScontrini();
    std::string ricevuti;
    size_t pause = 0;
    // The opening command, then the first row.
    crvCassa::ImpostaPausa([&](int) {
        if (++pause == 2) {
            ricevuti = Inviati();
            m_linea.Riaggancia();
        }
    });
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(ListaScontrini(), crvPanelScontrini::ID_STAMPA);
    crvCassa::ImpostaPausa(nullptr);
    EXPECT_EQ(ricevuti, "KXCL\nKR250R1Penna\r\n");
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore cassa");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString::FromUTF8("La cassa ha smesso di rispondere durante l'invio dello "
                                 "scontrino: ha ricevuto 1 riga su 2.\nAnnullare sulla cassa lo "
                                 "scontrino rimasto aperto prima di inviarlo di nuovo con "
                                 "\"Stampa\"."));
    EXPECT_EQ(m_frame->PanelMostrato(), ListaScontrini());
    EXPECT_EQ(Conta("scontrini"), 1);
    EXPECT_EQ(Conta("righe_scontrini"), 2);
    EXPECT_FALSE(crvPortaSeriale::IsAperta(crvComandiCassa::PORTA_CASSA));
}
