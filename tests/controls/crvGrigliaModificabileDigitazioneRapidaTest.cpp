// A number typed into a grid's cell, then Tab and the next cell's number, by a clerk on
// a loaded machine: through the X server, the keys of a cell, the Tabs that leave it
// and the first keys of the next cell reach the program together, before it has turned
// its event loop. Every grid of the program, each read back from outside (the file, the
// queue the labels print from). The suites' names put them with the other tests that
// hold the X server's keyboard, which run alone.
#include "documents/purchases/crvTestForniture.h"
#include "documents/sales/crvTestScontrini.h"
#include "registries/crvCalcoloProvvigioni.h"
#include "registries/crvPanelProvvigioniAgenti.h"
#include "registries/crvTestAgenti.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestTastiX.h"
#include "warehouse/crvPanelStampaEtichette.h"
#include "warehouse/crvTestStrumentiMagazzino.h"
#include "controls/crvNumeri.h"
#include "controls/vardoTestoData.h"
#include <wx/arrstr.h>
#include <wx/stattext.h>
#include <wx/grid.h>
#include <functional>
#include <string>
#include <vector>

namespace {
// How the keys come: in the bursts marked by '|', each key alone with a turn of the
// loop after it, or all of them at once.
enum Ritmo { A_RAFFICHE, UNO_A_UNO, TUTTO_INSIEME };
const Ritmo RITMI[] = {A_RAFFICHE, UNO_A_UNO, TUTTO_INSIEME};

const char* Nome(Ritmo r) {
    return r == A_RAFFICHE ? "in bursts" : r == UNO_A_UNO ? "one by one" : "all at once";
}

void Digita(const std::string& tasti, Ritmo ritmo) {
    std::vector<std::string> raffiche(1);
    for (char c : tasti) {
        if (c == '|') {
            if (ritmo == A_RAFFICHE)
                raffiche.emplace_back();
            continue;
        }
        raffiche.back() += c;
        if (ritmo == UNO_A_UNO)
            raffiche.emplace_back();
    }
    for (const std::string& r : raffiche) {
        if (r.empty())
            continue;
        crvTest::Raffica(wxString::FromUTF8(r));
        crvTest::GiroDelCiclo();
    }
}

// Turns the loop until `fatto` holds, ten seconds at most; whether it held.
bool Quando(const std::function<bool()>& fatto) {
    const wxLongLong limite = wxGetLocalTimeMillis() + 10000;
    while (!fatto() && wxGetLocalTimeMillis() < limite)
        crvTest::GiroDelCiclo();
    return fatto();
}

// Puts the cursor on a cell of a grid whose window has the keys, no editor open.
void Su(wxGrid* griglia, int riga, int colonna) {
    if (griglia->IsCellEditControlEnabled())
        griglia->DisableCellEditControl();
    griglia->SetGridCursor(riga, colonna);
    griglia->MakeCellVisible(riga, colonna);
    griglia->GetGridWindow()->SetFocus();
    crvTest::GiroDelCiclo();
}

// The numbers typed after the Tabs, Italian style: the bursts split them where a
// loaded machine did ("1.2" with the Tabs, the rest after).
struct NumeroDigitato {
    const char* primi; // in the burst of the Tabs
    const char* resto;
    double valore;
};
const NumeroDigitato NUMERI[] = {
    {"1.2", "34,56", 1234.56},
    {"1.4", "50,00", 1450},
    {"4", ",76", 4.76},
};

// Runs `prova` for every number in every rhythm, the case named in what fails; a fatal
// failure ends the case, not the others.
void OgniCaso(const std::function<void(Ritmo, const NumeroDigitato&)>& prova) {
    for (Ritmo ritmo : RITMI)
        for (const NumeroDigitato& n : NUMERI) {
            SCOPED_TRACE(std::string(n.primi) + n.resto + ", " + Nome(ritmo));
            prova(ritmo, n);
        }
}

std::string Sequenza(const char* prima, const NumeroDigitato& n, const char* dopo) {
    return std::string(prima) + n.primi + "|" + n.resto + dopo;
}

// The numbers of a text of values joined by '|', as the program reads them.
std::vector<double> Numeri(const wxString& testo) {
    std::vector<double> v;
    for (const wxString& parte : wxSplit(testo, '|', 0))
        v.push_back(crvNumeri::LeggiReale(parte));
    return v;
}
} // namespace

// The supply's rows: quantity 3, Tab over the VAT, the price. Saved, the file holds what
// was typed.
class vardoDigitazioneRapidaGrigliaFornituraTest : public crvTestForniture {};

TEST_F(vardoDigitazioneRapidaGrigliaFornituraTest, LaQuantitaEIlPrezzoSiSalvanoComeDigitati) {
    typedef crvPanelOperazioniForniture F;
    crvTest::TastieraX tastiera(m_frame);
    ASSERT_TRUE(tastiera.Presa());
    int numero = 0;
    OgniCaso([&](Ritmo ritmo, const NumeroDigitato& n) {
        F* e = NuovaFornitura();
        ASSERT_TRUE(e);
        Intestazione(e, wxString::Format("%d", ++numero));
        Premi(e, F::ID_NUOVA_RIGA);
        wxGrid* g = e->m_grigliaRighe;
        ASSERT_EQ(g->GetNumberRows(), 1);
        crvTest::CambiaCella(g, 0, F::COL_DESCRIZIONE, "Cavo");
        Su(g, 0, F::COL_QUANTITA);
        Digita(Sequenza("3\t\t", n, "\t"), ritmo);
        ASSERT_TRUE(Quando([&] {
            return !g->IsCellEditControlShown() && g->GetGridCursorCol() == F::COL_SCONTO;
        })) << g->GetGridCursorCol();
        Premi(e, F::ID_SALVA);
        ASSERT_FALSE(Editore()) << "the supply was not saved";
        EXPECT_EQ(Numeri(Valore(wxString::Format(
                      "SELECT quantita || '|' || prezzo_unitario FROM righe_forniture WHERE "
                      "id_fornitura = (SELECT id FROM forniture WHERE numero = '%d')",
                      numero))),
                  (std::vector<double>{3, n.valore}));
    });
}

// The invoice's rows and its instalments, saved and read back from the file.
class vardoDigitazioneRapidaGrigliaFatturaTest : public crvTestFatture {
protected:
    enum { QTA = 4, PREZZO = 6, SC1 = 7, NUOVA_RIGA = 42, NUOVO_PAGAMENTO = 44, OK = 36 };
    enum { P_DATA, P_MODALITA, P_IMPORTO, P_SALDATO, P_DATA_SALDO };
};

TEST_F(vardoDigitazioneRapidaGrigliaFatturaTest, RigheERateSiSalvanoComeDigitate) {
    const long long cliente = Cliente("Rossi");
    crvTest::TastieraX tastiera(m_frame);
    ASSERT_TRUE(tastiera.Presa());
    OgniCaso([&](Ritmo ritmo, const NumeroDigitato& n) {
        Db().Esegui("DELETE FROM fatture", {});
        crvPanelOperazioniFatture* e = NuovaFattura();
        ASSERT_TRUE(e);
        e->ImpostaCliente(wxString::Format("%lld", cliente), "Rossi");
        Premi(e, NUOVA_RIGA);
        wxGrid* righe = e->m_grigliaRighe;
        ASSERT_EQ(righe->GetNumberRows(), 1);
        Su(righe, 0, QTA);
        // The price, Tab, and the discount's first digit together.
        Digita(Sequenza("3\t\t", n, "\t1|2,5\t"), ritmo);
        ASSERT_TRUE(Quando([&] { return !righe->IsCellEditControlShown(); }));

        Premi(e, NUOVO_PAGAMENTO);
        wxGrid* rate = e->m_grigliaPagamenti;
        ASSERT_EQ(rate->GetNumberRows(), 1);
        crvTest::MostraScheda(rate);
        Su(rate, 0, P_IMPORTO);
        Digita(Sequenza("100\t", n, "\t05/0|2/2027\r"), ritmo);
        ASSERT_TRUE(Quando([&] { return !rate->IsCellEditControlShown(); }));
        EXPECT_EQ(rate->GetNumberRows(), 1);

        Premi(e, OK);
        ASSERT_FALSE(Editore()) << "the invoice was not saved";
        EXPECT_EQ(Numeri(Valore("SELECT quantita || '|' || prezzo_unitario || '|' || sconto "
                                "FROM righe_fatture")),
                  (std::vector<double>{3, n.valore, 12.5}));
        EXPECT_EQ(Numeri(Valore("SELECT importo || '|' || importo_saldato FROM "
                                "pagamenti_fatture")),
                  (std::vector<double>{100, n.valore}));
        EXPECT_EQ(Valore("SELECT data_saldo FROM pagamenti_fatture"), wxString("2027-02-05"));
        Db().Esegui("DELETE FROM righe_fatture", {});
        Db().Esegui("DELETE FROM pagamenti_fatture", {});
    });
}

// At the till: a price, Tab and a discount. The register is charged what was meant.
class vardoDigitazioneRapidaGrigliaScontrinoTest : public crvTestScontrini {
protected:
    enum { C_DESCRIZIONE = 2, C_QUANTITA = 4 };
};

TEST_F(vardoDigitazioneRapidaGrigliaScontrinoTest, PrezzoEScontoSiAddebitanoComeDigitati) {
    crvTest::TastieraX tastiera(m_frame);
    ASSERT_TRUE(tastiera.Presa());
    for (Ritmo ritmo : RITMI) {
        SCOPED_TRACE(Nome(ritmo));
        Db().Esegui("DELETE FROM scontrini", {});
        ASSERT_TRUE(NuovoScontrino());
        wxGrid* g = Cassa()->m_grigliaRighe;
        crvTest::DigitaInCella(g, 0, C_DESCRIZIONE, "Dado");
        crvTest::SvuotaEventi();
        Su(g, 0, C_QUANTITA);
        Digita("2\t4,7|6\t1|2,5\r", ritmo);
        ASSERT_TRUE(Quando([&] { return !g->IsCellEditControlShown(); }));
        EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "8.33");
        Inviati();
        Premi(Cassa()->m_bottoneStampaScontrino);
        ASSERT_FALSE(Cassa());
        // 2 x 4.76 less 12.5 %.
        EXPECT_EQ(Inviati(), "KR833R1Dado\r\n");
        EXPECT_EQ(Valore("SELECT quantita || '|' || prezzo_unitario || '|' || sconto1 FROM "
                         "righe_scontrini WHERE id_scontrino = (SELECT max(id) FROM scontrini)"),
                  "2.0|4.76|12.5");
        crvTest::SvuotaEventi();
    }
}

// The agents' commissions: technical costs, Tab, discounts. OK writes them.
class vardoDigitazioneRapidaGrigliaProvvigioniTest : public crvTestAgenti {};

TEST_F(vardoDigitazioneRapidaGrigliaProvvigioniTest, SpeseEScontiSiSalvanoComeDigitati) {
    typedef crvCalcoloProvvigioni C;
    InserisciAgente(5, "Rossi", 10);
    InserisciCliente(1, "D'Amico");
    InserisciFattura(1, 1, 2026, 1, 5, "2026-01-10", 5000);
    crvTest::TastieraX tastiera(m_frame);
    ASSERT_TRUE(tastiera.Presa());
    OgniCaso([&](Ritmo ritmo, const NumeroDigitato& n) {
        m_frame->ApriPanelAgentiDaPrincipale();
        m_frame->ApriPanelProvvigioniAgentiDaAgenti("5", "Rossi");
        crvPanelProvvigioniAgenti* p = m_frame->m_panelProvvigioniAgenti;
        ASSERT_TRUE(p);
        wxGrid* g = p->Griglia();
        ASSERT_EQ(g->GetNumberRows(), 1);
        Su(g, 0, C::SPESE);
        Digita(Sequenza("1,5\t", n, "\t"), ritmo);
        ASSERT_TRUE(Quando([&] { return !g->IsCellEditControlShown(); }));
        Premi(p, 2);
        crvTest::SvuotaEventi();
        const std::vector<wxString> salvate =
            Righe("SELECT spese_tecniche || '|' || sconti_omaggi FROM provvigioni_agenti");
        ASSERT_EQ(salvate.size(), 1u);
        EXPECT_EQ(Numeri(salvate[0]), (std::vector<double>{1.5, n.valore}));
    });
}

// The price-label queue: a description, Tab, the price the labels print.
class vardoDigitazioneRapidaGrigliaEtichetteTest : public crvTestStrumentiMagazzino {
protected:
    typedef crvPanelStampaEtichette P;
};

TEST_F(vardoDigitazioneRapidaGrigliaEtichetteTest, IlPrezzoDellEtichettaRestaComeDigitato) {
    P* p = ApriStampaEtichette();
    ASSERT_TRUE(p);
    wxGrid* g = p->GrigliaEtichette();
    crvTest::TastieraX tastiera(m_frame);
    ASSERT_TRUE(tastiera.Presa());
    int riga = 0;
    OgniCaso([&](Ritmo ritmo, const NumeroDigitato& n) {
        // "Nuova riga" leaves the keys with the new row's first cell, as in the
        // documents' grids.
        p->FindWindow(P::ID_NUOVA_RIGA)->SetFocus();
        crvTest::GiroDelCiclo();
        PremiIn(p, P::ID_NUOVA_RIGA);
        crvTest::SvuotaEventi();
        ASSERT_EQ(g->GetNumberRows(), riga + 1);
        Digita(Sequenza("\t\tvite\t", n, "\t"), ritmo);
        ASSERT_TRUE(Quando([&] { return !g->IsCellEditControlShown(); }));
        EXPECT_EQ(g->GetCellValue(riga, P::COL_DESCRIZIONE), "vite");
        EXPECT_EQ(crvNumeri::LeggiReale(g->GetCellValue(riga, P::COL_PREZZO)), n.valore);
        // Tab out of the price went on to a new row.
        ++riga;
        EXPECT_EQ(g->GetNumberRows(), riga + 1);
        g->DeleteRows(riga, 1);
    });
}

// The instalments: Tab out of a row's last cell makes a new instalment and leaves the
// keys with its first cell; "Nuova riga", clicked then, makes another, and what is typed
// goes into it. Tab at the end of the second row makes a new, empty instalment, never a
// copy of that row.
TEST_F(vardoDigitazioneRapidaGrigliaFatturaTest, RateNuovaRigaETabAllaFineDellaRiga) {
    crvTest::TastieraX tastiera(m_frame);
    ASSERT_TRUE(tastiera.Presa());
    for (Ritmo ritmo : RITMI) {
        SCOPED_TRACE(Nome(ritmo));
        crvPanelOperazioniFatture* e = NuovaFattura();
        ASSERT_TRUE(e);
        const wxString oggi = e->m_testoData->GetValue();
        Premi(e, NUOVO_PAGAMENTO);
        wxGrid* rate = e->m_grigliaPagamenti;
        crvTest::MostraScheda(rate);
        ASSERT_EQ(rate->GetNumberRows(), 1);
        const auto riga = [&](int r) {
            wxString t;
            for (int c = P_DATA; c <= P_DATA_SALDO; ++c)
                t += (c ? "|" : "") + rate->GetCellValue(r, c);
            return t;
        };
        Su(rate, 0, P_DATA_SALDO);
        Digita("05/0|2/2027\t", ritmo);
        ASSERT_TRUE(Quando([&] { return rate->GetNumberRows() == 2; }));
        EXPECT_EQ(riga(0), oggi + "||0.00|0.00|05/02/2027");
        EXPECT_EQ(rate->GetGridCursorRow(), 1);
        EXPECT_EQ(rate->GetGridCursorCol(), P_DATA);

        // The button takes the focus as a click gives it.
        e->m_pulsanteNuovoPagamento->SetFocus();
        crvTest::GiroDelCiclo();
        Premi(e, NUOVO_PAGAMENTO);
        ASSERT_EQ(rate->GetNumberRows(), 3);
        Digita("06/03/2027\tbonifico\t1|2,5\t1|2,5\t07/0|3/2027\r", ritmo);
        ASSERT_TRUE(Quando([&] { return !rate->IsCellEditControlShown(); }));
        EXPECT_EQ(riga(2), "06/03/2027|bonifico|12.50|12.50|07/03/2027");
        EXPECT_EQ(riga(1), oggi + "||0.00|0.00|");

        // The second row typed whole, then Tab at its end: it is not the last, the
        // cursor goes on to the third.
        Su(rate, 1, P_MODALITA);
        Digita("rid\t3|0\t\t\t", ritmo);
        ASSERT_TRUE(Quando([&] { return rate->GetGridCursorRow() == 2; }));
        EXPECT_EQ(rate->GetNumberRows(), 3);
        EXPECT_EQ(riga(1), oggi + "|rid|30.00|0.00|");
        // Tab at the end of the last row appends one empty instalment.
        Su(rate, 2, P_DATA_SALDO);
        Digita("\t", ritmo);
        ASSERT_TRUE(Quando([&] { return rate->GetNumberRows() == 4; }));
        crvTest::SvuotaEventi();
        EXPECT_EQ(rate->GetNumberRows(), 4);
        EXPECT_EQ(riga(3), oggi + "||0.00|0.00|");
        EXPECT_EQ(riga(2), "06/03/2027|bonifico|12.50|12.50|07/03/2027");
        crvTestDialoghi::Get().Rispondi(wxID_YES);
        Premi(e, 37);
        ASSERT_FALSE(Editore());
    }
}

// F1 at the till while a cell's editor is open asks the next row's quantity, as from the
// grid, with what was typed in the cell kept; after F1, "2,5" and a scan, the scanned
// row takes 2.5 and the empty row made after it starts at 1.
TEST_F(vardoDigitazioneRapidaGrigliaScontrinoTest, F1ConLEditoreApertoEDopoUnaLettura) {
    enum { C_CODICE_BARRE = 0, C_PREZZO = 5 };
    Prodotto("P1", "Penna", "", 10, 10);
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET codice_barre = '8001'", {}));
    ASSERT_TRUE(NuovoScontrino());
    wxGrid* g = Cassa()->m_grigliaRighe;
    // A first product scanned: its row, and the empty row after it.
    ASSERT_TRUE(crvTest::CambiaCella(g, 0, C_CODICE_BARRE, "8001"));
    crvTest::SvuotaEventi();
    ASSERT_EQ(g->GetNumberRows(), 2);
    crvTest::TastieraX tastiera(m_frame);
    ASSERT_TRUE(tastiera.Presa());
    Su(g, 0, C_PREZZO);
    Digita("3,5", A_RAFFICHE);
    ASSERT_TRUE(g->IsCellEditControlShown());
    wxGridCellEditor* editor = g->GetCellEditor(0, C_PREZZO);
    wxWindow* campo = editor->GetWindow();
    editor->DecRef();
    ASSERT_TRUE(campo);
    // F1 in the editor's field; the box is answered as Enter in it with "2,5" would.
    crvTestDialoghi::Get().AllaComparsa(
        [&](const crvBoxMostrato&) { Cassa()->ImpostaQuantitaProssimaRiga("2,5"); });
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    const size_t prima = crvTestDialoghi::Get().Numero();
    wxKeyEvent f1(wxEVT_KEY_DOWN);
    f1.m_keyCode = WXK_F1;
    f1.SetEventObject(campo);
    campo->GetEventHandler()->ProcessEvent(f1);
    crvTestDialoghi::Get().AllaComparsa(nullptr);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), prima + 1);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Quantita prossima riga");
    ASSERT_TRUE(Quando([&] { return !g->IsCellEditControlShown(); }));
    EXPECT_EQ(Cassa()->GetRighe()[0].prezzo_unitario.Valore(), 3.5);

    // The next product scanned into the empty row takes 2.5; the row after it, 1.
    ASSERT_TRUE(crvTest::CambiaCella(g, 1, C_CODICE_BARRE, "8001"));
    crvTest::SvuotaEventi();
    EXPECT_EQ(Cassa()->GetRighe()[1].quantita.Valore(), 2.5);
    ASSERT_EQ(g->GetNumberRows(), 3);
    EXPECT_EQ(Cassa()->GetRighe()[2].quantita.Valore(), 1);
    EXPECT_EQ(crvNumeri::LeggiReale(g->GetCellValue(2, C_QUANTITA)), 1);
    EXPECT_EQ(Cassa()->QuantitaProssimaRiga(), "");
}
