#include "common/crvLarghezzeColonne.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/sales/crvCassa.h"
#include "documents/sales/crvComandiCassa.h"
#include "documents/sales/crvDialogQuantitaRiga.h"
#include "documents/sales/crvPortaSeriale.h"
#include "documents/sales/crvTestScontrini.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/modalhook.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <functional>

namespace {
// Notes, for every box shown, whether the register's port was held at that moment:
// the program's slot still open, or the device not to be had by another program.
class crvPortaDuranteBox : public wxModalDialogHook {
public:
    explicit crvPortaDuranteBox(const std::string& dispositivo) : m_dispositivo(dispositivo) {
        Register();
    }
    ~crvPortaDuranteBox() override { Unregister(); }
    int box = 0;
    int tenuta = 0;

protected:
    int Enter(wxDialog*) override {
        ++box;
        if (crvPortaSeriale::IsAperta(crvComandiCassa::PORTA_CASSA) || !Libero())
            ++tenuta;
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    // Another program could take the device for exclusive use (the test keeps its
    // own side of the line open, so this open and close hang nothing up).
    bool Libero() const {
        const int fd = open(m_dispositivo.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool preso = flock(fd, LOCK_EX | LOCK_NB) == 0;
        close(fd);
        return preso;
    }
    std::string m_dispositivo;
};
} // namespace

class crvPanelOperazioniScontriniTest : public crvTestScontrini {
protected:
    wxGrid* Righe() { return Cassa()->m_grigliaRighe; }
    wxString Cella(int r, int c) { return Righe()->GetCellValue(r, c); }
    // The next row's quantity typed over the one the quantity dialog proposes, then Enter.
    // The cell's text removed in its editor (all selected, Backspace), then Enter.
    void SvuotaCella(int r, int c) { crvTest::SvuotaInCella(Righe(), r, c); }
    void QuantitaDalDialogo(const wxString& quantita) {
        crvDialogQuantitaRiga dialogo(nullptr, &Db(), Cassa());
        dialogo.m_campoQuantita->SelectAll();
        crvTest::Digita(dialogo.m_campoQuantita, quantita);
        wxCommandEvent invio(wxEVT_TEXT_ENTER, dialogo.m_campoQuantita->GetId());
        dialogo.m_campoQuantita->GetEventHandler()->ProcessEvent(invio);
    }
};

TEST_F(crvPanelOperazioniScontriniTest, NuovoScontrinoApreLaCassaEProponeIlNumeroDelGiorno) {
    for (long n : {1, 2, 7})
        ScontrinoSalvato(n, Oggi(), {});
    ScontrinoSalvato(9, wxDateTime::Now().Subtract(wxDateSpan::Day()).Format("%Y-%m-%d"), {});
    ApriListaScontrini();
    EXPECT_EQ(Inviati(), "");
    NuovoScontrino();
    ASSERT_TRUE(Cassa());
    EXPECT_EQ(Inviati(), "KXCL\n");
    EXPECT_EQ(m_pause, std::vector<int>{1000});
    EXPECT_EQ(Cassa()->m_campoNumero->GetValue(), "8");
    EXPECT_EQ(Cassa()->m_campoData->GetValue(), Oggi("%d/%m/%Y"));
    EXPECT_TRUE(m_frame->m_modificato);
    ASSERT_EQ(Righe()->GetNumberRows(), 1);
    EXPECT_EQ(Righe()->GetGridCursorRow(), 0);
    EXPECT_EQ(Cella(0, 4), "1");
    EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "0.00");
}

TEST_F(crvPanelOperazioniScontriniTest, CodiceABarreRiempieLaRigaEAccodaUnaRiga) {
    Prodotto("P1", "Penna", "", 10, 10);
    NuovoScontrino();
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 0, "bp1"));
    ASSERT_EQ(Righe()->GetNumberRows(), 2);
    EXPECT_EQ(Cella(0, 1), "P1");
    EXPECT_EQ(Cella(0, 2), "Penna");
    EXPECT_EQ(Cella(0, 3), "pz");
    EXPECT_EQ(crvNumeri::LeggiReale(Cella(0, 5)), 12.2); // list price with VAT
    EXPECT_EQ(Cassa()->GetRighe()[0].prezzo_unitario.Valore(), 12.2);
    EXPECT_EQ(Cassa()->GetRighe()[0].totale.Valore(), 12.2);
    EXPECT_TRUE(Cassa()->GetRighe()[0].compilata);
    EXPECT_EQ(Righe()->GetGridCursorRow(), 1);
    EXPECT_EQ(Cassa()->m_etichettaTotale->GetLabel(), wxString::FromUTF8("Totale\n€ 12.20"));

    // On a row that is not the last the product fills it and no row is added.
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 1, "P1"));
    EXPECT_EQ(Righe()->GetNumberRows(), 2);
    // A code that finds nothing leaves the row as it is.
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 1, 1, "NESSUNO"));
    EXPECT_EQ(Righe()->GetNumberRows(), 2);
    EXPECT_EQ(Cella(1, 2), "");

    // Quantity above the stock only warns; discount 10 gives 2 x 12.2 less 10%.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 4, "20"));
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Avviso");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "ATTENZIONE\nLa quantita' inserita e' maggiore di quella posseduta");
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 4, "2"));
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 6, "10"));
    EXPECT_EQ(Cassa()->GetRighe()[0].totale.Valore(), 21.96);
    // Typing the total sets the price that gives it back with the quantity and the
    // discount: 30 / (2 x 0.9), every digit kept.
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 7, "30"));
    EXPECT_EQ(Cassa()->GetRighe()[0].prezzo_unitario.Valore(), 30 / (2 * (1 - 10.0 / 100)));
    EXPECT_EQ(Cassa()->GetRighe()[0].totale.Valore(), 30);
    // The change follows the amount paid.
    Cassa()->m_campoImportoPagato->SetValue("40");
    crvTest::SvuotaEventi();
    EXPECT_EQ(Cassa()->m_etichettaResto->GetLabel(), wxString::FromUTF8("Resto\n€ 10.00"));
    Cassa()->m_campoImportoPagato->SetValue("10");
    EXPECT_EQ(Cassa()->m_etichettaResto->GetLabel(), wxString::FromUTF8("Resto\n€ -20.00"));
    Cassa()->m_campoImportoPagato->SetValue("");
    EXPECT_EQ(Cassa()->m_etichettaResto->GetLabel(), wxString::FromUTF8("Resto\n€ 0.00"));
}

TEST_F(crvPanelOperazioniScontriniTest, StampaScontrinoInviaLeRigheESalva) {
    long long p = Prodotto("P1", "Penna a sfera blu", "", 10, 10);
    long long k = Prodotto("K", "Kit", "", 4, 1);
    long long a = Prodotto("A", "Ricarica", "", 5, 1);
    Componente(k, a, 2);
    NuovoScontrino();
    Inviati();
    m_pause.clear();
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 0, "BP1"));
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 4, "3"));
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 1, 1, "K"));
    ASSERT_EQ(Righe()->GetNumberRows(), 3);
    Premi(Cassa()->m_bottoneStampaScontrino);
    EXPECT_FALSE(Cassa());
    // The empty row at the end is neither sent nor stored.
    EXPECT_EQ(Inviati(), "KR3*\r\nKR1220R1Penna a sfera b\r\nKR122R1Kit\r\n");
    EXPECT_EQ(m_pause, (std::vector<int>{1000, 1000, 1000}));
    EXPECT_EQ(Conta("righe_scontrini"), 2);
    EXPECT_EQ(Valore("SELECT numero||'|'||data||'|'||totale FROM scontrini"),
              "1|" + Oggi() + "|37.82");
    EXPECT_DOUBLE_EQ(Giacenza(p), 7);
    EXPECT_DOUBLE_EQ(Giacenza(k), 4);
    EXPECT_DOUBLE_EQ(Giacenza(a), 3);
    EXPECT_FALSE(m_frame->m_modificato);
    // The list is shown again, reloaded, the new receipt at the top.
    ASSERT_EQ(m_frame->PanelMostrato(), ListaScontrini());
    ASSERT_EQ(ListaScontrini()->Griglia()->GetNumberRows(), 1);
    EXPECT_EQ(ListaScontrini()->Somma(), 37.82);
}

// A rows table with a column of its own (as a file another tool touched may have) still
// takes a new receipt's row and an edited one.
TEST_F(crvPanelOperazioniScontriniTest, UnaColonnaInPiuNonFermaIlSalvataggioDelleRighe) {
    ASSERT_TRUE(Db().Esegui("ALTER TABLE righe_scontrini ADD COLUMN nota_esterna TEXT"));
    enum { C_DESCRIZIONE = 2, C_QUANTITA = 4, C_PREZZO = 5 };
    NuovoScontrino();
    ASSERT_TRUE(Cassa());
    crvTest::DigitaInCella(Righe(), 0, C_DESCRIZIONE, "Dado");
    crvTest::DigitaInCella(Righe(), 0, C_QUANTITA, "3");
    crvTest::DigitaInCella(Righe(), 0, C_PREZZO, "2,5");
    Inviati();
    Premi(Cassa()->m_bottoneStampaScontrino);
    ASSERT_FALSE(Cassa());
    EXPECT_EQ(Valore("SELECT descrizione||'|'||quantita||'|'||prezzo_unitario FROM "
                     "righe_scontrini"),
              "Dado|3.0|2.5");

    long long id = 0;
    ASSERT_TRUE(Db().LeggiIntero("SELECT id FROM scontrini", {}, id));
    ASSERT_TRUE(ApriScontrino(id, MODO_MODIFICA));
    ASSERT_EQ(Righe()->GetNumberRows(), 1);
    crvTest::DigitaInCellaETab(Righe(), 0, C_QUANTITA, "4");
    crvTest::SvuotaEventi();
    Premi(Cassa()->m_bottoneOk);
    ASSERT_FALSE(Cassa());
    EXPECT_EQ(Valore("SELECT descrizione||'|'||quantita||'|'||prezzo_unitario FROM "
                     "righe_scontrini"),
              "Dado|4.0|2.5");
}

// The quantity typed into a cell whose editor is still open when the receipt is closed
// (the mouse on a button; F4 from the cell, or the mouse, to the amount paid, then F4
// there) is the row's quantity: its amount, the receipt's total, the change, what is
// stored and what is charged.
TEST_F(crvPanelOperazioniScontriniTest, LaCellaAncoraApertaEntraNelloScontrino) {
    enum Modo { STAMPA, F4_NEL_PAGATO, CLICK_NEL_PAGATO, OK };
    for (Modo modo : {STAMPA, F4_NEL_PAGATO, CLICK_NEL_PAGATO, OK}) {
        SCOPED_TRACE(modo);
        Db().Esegui("DELETE FROM scontrini");
        Db().Esegui("DELETE FROM righe_scontrini");
        NuovoScontrino();
        ASSERT_TRUE(Cassa());
        crvTest::DigitaInCella(Righe(), 0, 2, "Chiodo");
        crvTest::DigitaInCella(Righe(), 0, 5, "2");
        Righe()->GoToCell(0, 4);
        Righe()->EnableCellEditControl();
        ASSERT_TRUE(Righe()->IsCellEditControlShown());
        wxGridCellEditor* editor = Righe()->GetCellEditor(0, 4);
        wxTextCtrl* campo = dynamic_cast<wxTextCtrl*>(editor->GetControl());
        editor->DecRef();
        ASSERT_TRUE(campo);
        campo->SelectAll();
        crvTest::Digita(campo, "4");
        EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "2.00");
        Inviati();
        if (modo == STAMPA) {
            Premi(Cassa()->m_bottoneStampaScontrino);
        } else if (modo == OK) {
            Premi(Cassa()->m_bottoneOk);
        } else {
            // The change is worked out on the quantity typed.
            if (modo == F4_NEL_PAGATO) {
                crvTest::PremiTasto(campo, WXK_F4);
            } else {
                wxFocusEvent fuoco(wxEVT_SET_FOCUS, Cassa()->m_campoImportoPagato->GetId());
                fuoco.SetEventObject(Cassa()->m_campoImportoPagato);
                Cassa()->m_campoImportoPagato->GetEventHandler()->ProcessEvent(fuoco);
            }
            ASSERT_TRUE(Cassa());
            EXPECT_FALSE(Righe()->IsCellEditControlEnabled());
            EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "8.00");
            crvTest::Digita(Cassa()->m_campoImportoPagato, "10");
            EXPECT_EQ(Cassa()->m_etichettaResto->GetLabel(), wxString::FromUTF8("Resto\n€ 2.00"));
            crvTest::PremiTasto(Cassa()->m_campoImportoPagato, WXK_F4);
        }
        ASSERT_FALSE(Cassa());
        EXPECT_EQ(Inviati(), modo == OK ? "" : "KR4*\r\nKR200R1Chiodo\r\n");
        EXPECT_EQ(Valore("SELECT printf('%.2f', totale) FROM scontrini"), "8.00");
        EXPECT_EQ(Valore("SELECT quantita FROM righe_scontrini"), "4.0");
    }
}

// A row with no code, no description and no price is empty, whatever total was typed
// in it at quantity 0: it goes neither to the register nor into the rows, and its total
// leaves the receipt's with it, on screen after a refused save and in what is stored.
TEST_F(crvPanelOperazioniScontriniTest, LaRigaVuotaTolta) {
    NuovoScontrino();
    crvTest::DigitaInCella(Righe(), 0, 2, "Dado");
    crvTest::DigitaInCella(Righe(), 0, 5, "2");
    Premi(Cassa()->m_bottoneNuovaRiga);
    crvTest::DigitaInCella(Righe(), 1, 4, "0");
    crvTest::DigitaInCella(Righe(), 1, 7, "5");
    ASSERT_EQ(Cassa()->GetRighe()[1].prezzo_unitario.Valore(), 0);
    EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "7.00");

    // Refused for its date: the empty row has gone from the screen and from the total.
    Cassa()->m_campoData->SetValue("");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Inviati();
    Premi(Cassa()->m_bottoneStampaScontrino);
    ASSERT_TRUE(Cassa());
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore data");
    EXPECT_EQ(Righe()->GetNumberRows(), 1);
    EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "2.00");
    EXPECT_EQ(Inviati(), "");

    Cassa()->m_campoData->SetValue(Oggi("%d/%m/%Y"));
    Premi(Cassa()->m_bottoneStampaScontrino);
    ASSERT_FALSE(Cassa());
    EXPECT_EQ(Inviati(), "KR200R1Dado\r\n");
    EXPECT_EQ(Valore("SELECT printf('%.2f', totale) FROM scontrini"), "2.00");
    EXPECT_EQ(Conta("righe_scontrini"), 1);
}

TEST_F(crvPanelOperazioniScontriniTest, SenzaCassaAvvisaENonSalva) {
    crvPortaSeriale::ImpostaDispositivo(2, Percorso("nessuna-porta").ToStdString());
    ApriListaScontrini();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    NuovoScontrino();
    ASSERT_TRUE(Cassa());
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Can not open comport");
    long long p = Prodotto("P1", "Penna", "", 10, 10);
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 1, "P1"));
    // F4 in the amount paid closes the receipt as the button does: the register
    // cannot be reached, so nothing is stored and the receipt stays on screen.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvTest::PremiTasto(Cassa()->m_campoImportoPagato, WXK_F4);
    crvTest::SvuotaEventi();
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 2u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Can not open comport");
    ASSERT_TRUE(Cassa());
    EXPECT_EQ(Conta("scontrini"), 0);
    EXPECT_DOUBLE_EQ(Giacenza(p), 10);
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(Cassa()->GetRighe().GetCount(), 1u);

    // The register is back: the same receipt goes out once and is stored once.
    crvPortaSeriale::ImpostaDispositivo(2, m_linea.Percorso());
    Premi(Cassa()->m_bottoneStampaScontrino);
    EXPECT_FALSE(Cassa());
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 2u);
    EXPECT_EQ(Inviati(), "KR1220R1Penna\r\n");
    EXPECT_EQ(Conta("scontrini"), 1);
    EXPECT_DOUBLE_EQ(Giacenza(p), 9);
}

TEST_F(crvPanelOperazioniScontriniTest, SenzaCassaOkSalvaSoltanto) {
    crvPortaSeriale::ImpostaDispositivo(2, Percorso("nessuna-porta").ToStdString());
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    NuovoScontrino();
    Prodotto("P1", "Penna", "", 10, 10);
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 1, "P1"));
    Premi(Cassa()->m_bottoneOk);
    EXPECT_FALSE(Cassa());
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(Conta("righe_scontrini"), 1);
}

// "Stampa scontrino" on a receipt whose save is refused: the register gets nothing,
// nothing is stored, the editor stays open, and the register's port is not held
// while the box waits (nor after it); once the cause is mended the same button
// prints the receipt exactly once.
TEST_F(crvPanelOperazioniScontriniTest, SalvataggioRifiutatoNonStampaEIlNuovoTentativoStampaUnaVolta) {
    crvSecondoProgramma altro(PercorsoDb());
    ASSERT_TRUE(altro.Avviato());
    const struct {
        const char* caso;
        bool modifica;
        std::function<void()> guasta;
        std::function<void()> ripara;
        const char* titolo;
        const char* fine; // how the box's text ends, when it is checked
    } casi[] = {
        {"impossible date", false,
         [this] { Cassa()->m_campoData->SetValue("31/02/2026"); },
         [this] { Cassa()->m_campoData->SetValue(Oggi("%d/%m/%Y")); },
         "Errore data", nullptr},
        {"number taken that day", false,
         [this] {
             ScontrinoSalvato(3, Oggi(), {});
             Cassa()->m_campoNumero->SetValue("3");
         },
         [this] { Cassa()->m_campoNumero->SetValue("4"); }, "Errore numero", nullptr},
        {"stored receipt without its number", true,
         [this] { Cassa()->m_campoNumero->SetValue(""); },
         [this] { Cassa()->m_campoNumero->SetValue("6"); }, "Errore DB",
         "Errore durante l'aggiornamento dello scontrino (UPDATE scontrini SET numero=?,"
         "data=?,totale=? WHERE (scontrini.id = ?);): numero mancante"},
        {"write fails", false,
         [this] {
             ASSERT_TRUE(Db().Esegui("CREATE TRIGGER guasto BEFORE INSERT ON righe_scontrini "
                                       "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
         },
         [this] { ASSERT_TRUE(Db().Esegui("DROP TRIGGER guasto")); },
         "Errore DB", "disco pieno"},
        // The port is open already when the save finds the file held past its wait.
        {"file held by another program", false,
         [&] { ASSERT_TRUE(altro.Esegui("BEGIN IMMEDIATE; UPDATE scontrini SET id = id;")); },
         [&] { ASSERT_TRUE(altro.Esegui("ROLLBACK;")); }, "Errore DB",
         "Errore durante l'avvio del salvataggio: il file \xC3\xA8 in uso da un altro "
         "programma; riprovare pi\xC3\xB9 tardi.\nNon \xC3\xA8 stato salvato nulla."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        Db().Esegui("DELETE FROM scontrini");
        Db().Esegui("DELETE FROM righe_scontrini");
        Db().Esegui("DELETE FROM magazzino");
        long long p = Prodotto("P1", "Penna", "", 10, 10);
        if (c.modifica) {
            ApriScontrino(ScontrinoSalvato(6, Oggi(), {{"P1", "Penna", "1", "12.2"}}),
                          MODO_MODIFICA);
            ASSERT_TRUE(Cassa());
            ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 4, "2"));
        } else {
            NuovoScontrino();
            ASSERT_TRUE(Cassa());
            ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 1, "P1"));
            ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 4, "2"));
        }
        Inviati();
        c.guasta();
        const long long scontrini = Conta("scontrini");
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        {
            crvPortaDuranteBox spia(m_linea.Percorso());
            Premi(Cassa()->m_bottoneStampaScontrino);
            EXPECT_EQ(spia.box, 1);
            EXPECT_EQ(spia.tenuta, 0) << "the register's port was held while the box waited";
        }
        ASSERT_TRUE(Cassa());
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, c.titolo);
        if (c.fine) {
            EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.EndsWith(wxString::FromUTF8(c.fine)))
                << crvTestDialoghi::Get().Ultimo().testo.utf8_str();
        }
        EXPECT_EQ(Inviati(), "");
        EXPECT_FALSE(crvPortaSeriale::IsAperta(crvComandiCassa::PORTA_CASSA));
        EXPECT_EQ(Conta("scontrini"), scontrini);
        EXPECT_DOUBLE_EQ(Giacenza(p), 10);
        EXPECT_TRUE(m_frame->m_modificato);

        c.ripara();
        Premi(Cassa()->m_bottoneStampaScontrino);
        EXPECT_FALSE(Cassa());
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(Inviati(), "KR2*\r\nKR1220R1Penna\r\n");
        EXPECT_EQ(Conta("righe_scontrini"), 1);
        EXPECT_DOUBLE_EQ(Giacenza(p), c.modifica ? 9 : 8);
        EXPECT_FALSE(m_frame->m_modificato);
    }
}

// The line drops after the first of two rows: the receipt is not stored, the box says
// so, and the editor keeps both rows.
TEST_F(crvPanelOperazioniScontriniTest, CassaCheCadeDuranteLInvioVieneSegnalata) {
    Prodotto("P1", "Penna", "", 10, 10);
    Prodotto("P2", "Gomma", "", 10, 10);
    NuovoScontrino();
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 1, "P1"));
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 1, 1, "P2"));
    Inviati();
    std::string ricevuti;
    crvCassa::ImpostaPausa([&](int) {
        if (ricevuti.empty()) {
            ricevuti = Inviati();
            m_linea.Riaggancia();
        }
    });
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(Cassa()->m_bottoneStampaScontrino);
    crvCassa::ImpostaPausa(nullptr);
    EXPECT_EQ(ricevuti, "KR1220R1Penna\r\n");
    ASSERT_TRUE(Cassa());
    EXPECT_EQ(Conta("scontrini"), 0);
    EXPECT_EQ(Conta("righe_scontrini"), 0);
    EXPECT_EQ(Cassa()->GetRighe().GetCount(), 2u);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore cassa");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "La cassa ha smesso di rispondere durante l'invio dello scontrino: ha ricevuto 1 riga "
        "su 2."));
}

TEST_F(crvPanelOperazioniScontriniTest, VisualizzaNonCambiaNullaENonInvia) {
    long long p = Prodotto("P1", "Penna", "", 10, 10);
    long long id = ScontrinoSalvato(4, "2024-03-05", {{"P1", "Penna", "2", "10"}});
    Db().Esegui("UPDATE righe_scontrini SET sconto1=10");
    ApriScontrino(id, MODO_VISUALIZZA);
    ASSERT_TRUE(Cassa());
    EXPECT_EQ(Inviati(), "");
    EXPECT_EQ(Cassa()->m_campoNumero->GetValue(), "4");
    EXPECT_EQ(Cassa()->m_campoData->GetValue(), "05/03/2024");
    EXPECT_EQ(Cassa()->GetRighe()[0].totale.Valore(), 18.00);
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_FALSE(Cassa()->m_campoNumero->IsEditable());
    EXPECT_FALSE(Righe()->IsEditable());
    EXPECT_FALSE(Cassa()->m_bottoneNuovaRiga->IsEnabled());
    EXPECT_FALSE(Cassa()->m_bottoneEliminaRiga->IsEnabled());
    // The warehouse search works but puts nothing on a viewed receipt.
    Cassa()->m_filtroCodice->SetValue("P");
    ASSERT_EQ(Cassa()->m_grigliaMagazzino->GetNumberRows(), 1);
    crvTest::DoppioClickCella(Cassa()->m_grigliaMagazzino, 0, 0);
    EXPECT_EQ(Cassa()->GetRighe().GetCount(), 1u);
    Premi(Cassa()->m_bottoneStampaScontrino);
    EXPECT_FALSE(Cassa());
    EXPECT_EQ(Inviati(), "");
    EXPECT_DOUBLE_EQ(Giacenza(p), 10);
}

TEST_F(crvPanelOperazioniScontriniTest, ModificaMuoveLaDifferenza) {
    long long p = Prodotto("P1", "Penna", "", 10, 10);
    long long id = ScontrinoSalvato(4, Oggi(), {{"P1", "Penna", "2", "10"}});
    ScontrinoSalvato(5, Oggi(), {});
    ApriScontrino(id, MODO_MODIFICA);
    ASSERT_TRUE(Cassa());
    EXPECT_FALSE(m_frame->m_modificato);
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 4, "5"));
    EXPECT_TRUE(m_frame->m_modificato);
    // Another receipt of the day has number 5: refused, nothing written.
    Cassa()->m_campoNumero->SetValue("5");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(Cassa()->m_bottoneOk);
    ASSERT_TRUE(Cassa());
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore numero");
    // An incomplete date is refused too.
    Cassa()->m_campoNumero->SetValue("4");
    Cassa()->m_campoData->SetValue("05/03/");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(Cassa()->m_bottoneOk);
    ASSERT_TRUE(Cassa());
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore data");
    EXPECT_DOUBLE_EQ(Giacenza(p), 10);
    Cassa()->m_campoData->SetValue(Oggi("%d/%m/%Y"));
    Premi(Cassa()->m_bottoneOk);
    EXPECT_FALSE(Cassa());
    EXPECT_EQ(Inviati(), "KXCL\n");
    EXPECT_DOUBLE_EQ(Giacenza(p), 7);
    EXPECT_EQ(Valore("SELECT quantita FROM righe_scontrini"), "5.0");
    EXPECT_FALSE(m_frame->m_modificato);
}

TEST_F(crvPanelOperazioniScontriniTest, AnnullaChiedeSoloConModifiche) {
    NuovoScontrino();
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(Cassa()->m_bottoneAnnulla);
    ASSERT_TRUE(Cassa());
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
    EXPECT_TRUE(m_frame->m_modificato);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(Cassa()->m_bottoneAnnulla);
    EXPECT_FALSE(Cassa());
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_EQ(Conta("scontrini"), 0);

    long long id = ScontrinoSalvato(1, Oggi(), {});
    ApriScontrino(id, MODO_MODIFICA);
    Premi(Cassa()->m_bottoneAnnulla); // nothing changed: no question
    EXPECT_FALSE(Cassa());
}

// The F1 box is as wide as its title in the title bar's bold, with room beside it for the
// close box: the bar shows "Quantita prossima riga" whole, not "Q... ga".
TEST_F(crvPanelOperazioniScontriniTest, IlTitoloDelDialogoF1SiLeggeIntero) {
    NuovoScontrino();
    crvDialogQuantitaRiga dialogo(nullptr, &Db(), Cassa());
    EXPECT_EQ(dialogo.GetTitle(), "Quantita prossima riga");
    wxFont grassetto = dialogo.GetFont();
    grassetto.MakeBold();
    int larghezza = 0, altezza = 0;
    dialogo.GetTextExtent(dialogo.GetTitle(), &larghezza, &altezza, nullptr, nullptr, &grassetto);
    EXPECT_GE(dialogo.GetSize().x, larghezza + 2 * altezza);
    // The field still fills the box.
    EXPECT_GT(dialogo.m_campoQuantita->GetSize().x, dialogo.GetClientSize().x / 2);
}

TEST_F(crvPanelOperazioniScontriniTest, TastiDellaGrigliaEQuantitaProssimaRiga) {
    Prodotto("P1", "Penna", "", 10, 10);
    NuovoScontrino();
    // F1 opens the quantity dialog.
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    crvTest::PremiTasto(Righe(), WXK_F1);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Quantita prossima riga");
    EXPECT_EQ(Cassa()->QuantitaProssimaRiga(), "");
    // Enter in its field hands the quantity over.
    {
        crvDialogQuantitaRiga dialogo(nullptr, &Db(), Cassa());
        EXPECT_EQ(dialogo.m_campoQuantita->GetValue(), "1");
        dialogo.m_campoQuantita->SetValue("3");
        wxCommandEvent invio(wxEVT_TEXT_ENTER, dialogo.m_campoQuantita->GetId());
        dialogo.m_campoQuantita->GetEventHandler()->ProcessEvent(invio);
    }
    EXPECT_EQ(Cassa()->QuantitaProssimaRiga(), "3");
    // A product found on the last row takes it; the row appended after it starts at 1.
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 1, "P1"));
    EXPECT_EQ(Cassa()->GetRighe()[0].quantita.Valore(), 3);
    ASSERT_EQ(Righe()->GetNumberRows(), 2);
    EXPECT_EQ(Cassa()->GetRighe()[1].quantita.Valore(), 1);
    EXPECT_EQ(Cassa()->QuantitaProssimaRiga(), "");

    // F2 copies the row above and appends an empty one.
    Righe()->SetGridCursor(1, 0);
    crvTest::PremiTasto(Righe(), WXK_F2);
    ASSERT_EQ(Righe()->GetNumberRows(), 3);
    EXPECT_EQ(Cassa()->GetRighe()[1].codice, "P1");
    EXPECT_TRUE(Cassa()->GetRighe()[1].compilata);
    EXPECT_EQ(Cassa()->GetRighe()[2].quantita.Valore(), 1);
    // F3 to the description of the last row, again to its price; at the price nothing.
    Righe()->SetGridCursor(0, 0);
    crvTest::PremiTasto(Righe(), WXK_F3);
    EXPECT_EQ(Righe()->GetGridCursorRow(), 2);
    EXPECT_EQ(Righe()->GetGridCursorCol(), 2);
    crvTest::PremiTasto(Righe(), WXK_F3);
    EXPECT_EQ(Righe()->GetGridCursorCol(), 5);
    crvTest::PremiTasto(Righe(), WXK_F3);
    EXPECT_EQ(Righe()->GetGridCursorCol(), 5);
    // Tab on the total: of another row to the next row, of the last row a new row.
    Righe()->SetGridCursor(0, 7);
    crvTest::PremiTasto(Righe(), WXK_TAB);
    EXPECT_EQ(Righe()->GetGridCursorRow(), 1);
    EXPECT_EQ(Righe()->GetGridCursorCol(), 0);
    Righe()->SetGridCursor(2, 7);
    crvTest::PremiTasto(Righe(), WXK_TAB);
    EXPECT_EQ(Righe()->GetNumberRows(), 4);
    EXPECT_EQ(Righe()->GetGridCursorRow(), 3);
    EXPECT_FALSE(Cassa()->GetRighe()[3].compilata);
    // Deleting a row asks; No keeps it.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(Cassa()->m_bottoneEliminaRiga);
    EXPECT_EQ(Righe()->GetNumberRows(), 4);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(Cassa()->m_bottoneEliminaRiga);
    EXPECT_EQ(Righe()->GetNumberRows(), 3);
}

TEST_F(crvPanelOperazioniScontriniTest, RicercaMagazzinoEDoppioClick) {
    Prodotto("A12", "Alfa", "", 5, 10);
    Prodotto("B12", "Beta", "", 5, 20);
    Prodotto("C3", "Gamma l'altra", "", 5, 30);
    long long fuori = Prodotto("F12", "Fuori listino", "", 5, 40);
    Db().Esegui("UPDATE magazzino SET a_magazzino='0' WHERE id=?", {fuori});
    Prodotto("S12", "Senza fornitore", "", 5, 40, 99);
    NuovoScontrino();
    EXPECT_EQ(Cassa()->m_grigliaMagazzino->GetNumberRows(), 0);
    Cassa()->m_filtroCodice->SetValue("12");
    EXPECT_EQ(Cassa()->m_grigliaMagazzino->GetNumberRows(), 2);
    Cassa()->m_prodottiNonAListino->SetValue(true);
    Cassa()->CercaMagazzino();
    EXPECT_EQ(Cassa()->m_grigliaMagazzino->GetNumberRows(), 3);
    Cassa()->m_filtroCodice->SetValue("");
    Cassa()->m_filtroDescrizione->SetValue("l'altra");
    ASSERT_EQ(Cassa()->m_grigliaMagazzino->GetNumberRows(), 1);
    Cassa()->m_filtroDescrizione->SetValue("");
    // No filter: every product with a supplier, by description.
    ASSERT_EQ(Cassa()->m_grigliaMagazzino->GetNumberRows(), 4);
    EXPECT_EQ(Cassa()->m_grigliaMagazzino->GetCellValue(0, 2), "Alfa");

    Cassa()->ImpostaQuantitaProssimaRiga("2");
    crvTest::DoppioClickCella(Cassa()->m_grigliaMagazzino, 0, 0);
    ASSERT_EQ(Cassa()->GetRighe().GetCount(), 2u);
    const RigaScontrino& r = Cassa()->GetRighe()[1];
    EXPECT_EQ(r.codice, "A12");
    EXPECT_EQ(r.quantita.Valore(), 2);
    EXPECT_EQ(r.prezzo_unitario.Valore(), 12.2);
    EXPECT_EQ(r.totale.Valore(), 24.4);
    EXPECT_TRUE(r.compilata);
    EXPECT_EQ(Cassa()->QuantitaProssimaRiga(), "");
    EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "24.40");
}

// No box, nothing loaded, nothing that saves or sends.
TEST_F(crvPanelOperazioniScontriniTest, ModoSconosciutoNonSalva) {
    crvTestDialoghi::Get().Azzera();
    m_frame->ApriPanelOperazioniScontriniDaScontrini(99, "-1");
    ASSERT_TRUE(Cassa());
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    EXPECT_EQ(Righe()->GetNumberRows(), 0);
    EXPECT_FALSE(Cassa()->m_bottoneOk->IsEnabled());
    EXPECT_FALSE(Cassa()->m_bottoneStampaScontrino->IsEnabled());
    Premi(Cassa()->m_bottoneAnnulla);
    EXPECT_FALSE(Cassa());
    EXPECT_EQ(Conta("scontrini"), 0);
}

TEST_F(crvPanelOperazioniScontriniTest, LarghezzeDelleColonneTornano) {
    crvLarghezzeColonne::Scrivi("operazioni_scontrini", 2, 0);
    crvLarghezzeColonne::Scrivi("operazioni_scontrini_tab_magazzino", 1, 77);
    NuovoScontrino();
    EXPECT_EQ(Righe()->GetColSize(2), 100);
    EXPECT_EQ(Righe()->GetColSize(0), 100);
    EXPECT_EQ(Cassa()->m_grigliaMagazzino->GetColSize(1), 77);
    Righe()->SetColSize(2, 240);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(Cassa()->m_bottoneAnnulla);
    crvTest::SvuotaEventi();
    EXPECT_EQ(crvLarghezzeColonne::Leggi("operazioni_scontrini", 2), 240);
    NuovoScontrino();
    EXPECT_EQ(Righe()->GetColSize(2), 240);
}

TEST_F(crvPanelOperazioniScontriniTest, DueProdottiUgualiLoScontrinoNeMuoveUnoSolo) {
    // Same code, description and batch: the stock rule takes the last one stored.
    long long primo = Prodotto("P1", "Penna", "L1", 10, 10);
    long long secondo = Prodotto("P1", "Penna", "L1", 5, 10);
    long long altro = Prodotto("P2", "Penna", "L1", 8, 10);
    NuovoScontrino();
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 1, "P1"));
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 4, "3"));
    Premi(Cassa()->m_bottoneStampaScontrino);
    ASSERT_FALSE(Cassa());
    EXPECT_DOUBLE_EQ(Giacenza(primo), 10);
    EXPECT_DOUBLE_EQ(Giacenza(secondo), 2);
    EXPECT_DOUBLE_EQ(Giacenza(altro), 8);
}

TEST_F(crvPanelOperazioniScontriniTest, LeCelleMostranoLaRigaComeLaTiene) {
    Prodotto("P1", "Penna", "", 10, 10);
    NuovoScontrino();
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 0, "bp1"));
    ASSERT_EQ(Righe()->GetNumberRows(), 2);
    EXPECT_EQ(Cella(0, 5), "12.20");
    EXPECT_EQ(Cella(0, 6), "0.00");
    // The price typed goes into the row, and the total it gives; the cells show them
    // as the row holds them, before and after a refill alike.
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 5, "7"));
    EXPECT_EQ(Cella(0, 5), "7.00");
    EXPECT_EQ(Cella(0, 7), "7.00");
    EXPECT_EQ(Cella(0, 1), "P1");
    EXPECT_EQ(Cassa()->GetRighe()[0].prezzo_unitario.Valore(), 7);
    EXPECT_EQ(Cassa()->GetRighe()[0].totale.Valore(), 7);
    // A new row refills the grid from the rows.
    Premi(Cassa()->m_bottoneNuovaRiga);
    ASSERT_EQ(Righe()->GetNumberRows(), 3);
    EXPECT_EQ(Cella(0, 5), "7.00");
    EXPECT_EQ(Cella(0, 7), "7.00");
    EXPECT_EQ(Cella(0, 2), "Penna");
    EXPECT_EQ(Cella(2, 4), "1");
}

// The register's port is opened before the file is locked for the receipt's number:
// another program (the sqlite3 shell, which waits for no lock) writes to the file
// then, and a number it stores meanwhile is still found taken, and that receipt
// reaches nobody. The rows go out with the receipt written but not committed: while
// the register prints, the other program sees no such receipt and cannot write.
TEST_F(crvPanelOperazioniScontriniTest,
       LaCassaSiApreSenzaTenereIlFileELoScontrinoValeDopoLaStampa) {
    long long p = Prodotto("P1", "Penna", "", 10, 10);
    NuovoScontrino();
    ASSERT_TRUE(Cassa());
    ASSERT_EQ(Cassa()->m_campoNumero->GetValue(), "1");
    ASSERT_TRUE(crvTest::CambiaCella(Righe(), 0, 1, "P1"));
    Inviati();
    m_pause.clear();
    crvSecondoProgramma altro(PercorsoDb());
    ASSERT_TRUE(altro.Avviato());

    struct Momento {
        bool scritto = false;
        std::string visti; // the receipts numbered 2 that the other program saw
    };
    std::vector<Momento> aperture, pause;
    auto Scrivi = [&](std::vector<Momento>& dove, const std::string& sql) {
        Momento m;
        m.scritto = altro.Esegui(sql);
        altro.Esegui("SELECT count(*) FROM scontrini WHERE numero=2;", &m.visti);
        dove.push_back(m);
    };
    crvCassa::ImpostaDopoApertura([&] {
        Scrivi(aperture,
               "INSERT INTO scontrini VALUES(NULL,1,'" + Oggi().ToStdString() + "',4.5);");
    });
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    {
        crvPortaDuranteBox spia(m_linea.Percorso());
        Premi(Cassa()->m_bottoneStampaScontrino);
        EXPECT_EQ(spia.box, 1);
        EXPECT_EQ(spia.tenuta, 0) << "the register's port was held while the box waited";
    }
    ASSERT_EQ(aperture.size(), 1u);
    EXPECT_TRUE(aperture[0].scritto) << "the file was locked while the port opened";
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore numero");
    EXPECT_EQ(Inviati(), "") << "a refused receipt reached the register";
    EXPECT_TRUE(m_pause.empty());
    EXPECT_FALSE(crvPortaSeriale::IsAperta(2));
    EXPECT_EQ(Conta("scontrini"), 1);
    EXPECT_EQ(Conta("righe_scontrini"), 0);
    EXPECT_DOUBLE_EQ(Giacenza(p), 10);
    ASSERT_TRUE(Cassa());

    // Number 2: the other program writes while the port opens (the receipt not stored
    // yet), and tries to while the row goes out (the receipt written, not committed).
    aperture.clear();
    crvCassa::ImpostaDopoApertura(
        [&] { Scrivi(aperture, "UPDATE scontrini SET totale=5 WHERE numero=1;"); });
    crvCassa::ImpostaPausa([&](int ms) {
        m_pause.push_back(ms);
        Scrivi(pause, "UPDATE scontrini SET totale=totale+1 WHERE numero=1;");
    });
    Cassa()->m_campoNumero->SetValue("2");
    Premi(Cassa()->m_bottoneStampaScontrino);
    crvCassa::ImpostaDopoApertura(nullptr);
    crvCassa::ImpostaPausa(nullptr);
    EXPECT_FALSE(Cassa());
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(Inviati(), "KR1220R1Penna\r\n");
    EXPECT_EQ(m_pause, std::vector<int>{1000});
    ASSERT_EQ(aperture.size(), 1u);
    EXPECT_TRUE(aperture[0].scritto) << "the file was locked while the port opened";
    EXPECT_EQ(aperture[0].visti, "0\n");
    ASSERT_EQ(pause.size(), 1u);
    EXPECT_FALSE(pause[0].scritto) << "the receipt was committed before the register took it";
    EXPECT_EQ(pause[0].visti, "0\n");
    EXPECT_FALSE(crvPortaSeriale::IsAperta(2));
    EXPECT_EQ(Valore("SELECT group_concat(numero||':'||totale) FROM (SELECT * FROM scontrini "
                     "ORDER BY numero)"),
              "1:5.0,2:12.2");
    EXPECT_EQ(Conta("righe_scontrini"), 1);
    EXPECT_DOUBLE_EQ(Giacenza(p), 9);
}

// The quantity typed in the cell and left with Tab is the one compared with the stock,
// once; Enter checks in the cell change. Tab out of a total typed on the last row
// takes the total in before the row it appends.
TEST_F(crvPanelOperazioniScontriniTest, LaQuantitaLasciataConTabSiConfrontaUnaVolta) {
    Prodotto("P1", "Penna", "", 10, 10);
    NuovoScontrino();
    crvTest::DigitaInCella(Righe(), 0, 0, "BP1");
    ASSERT_EQ(Righe()->GetNumberRows(), 2);
    enum { C_QUANTITA = 4, C_PREZZO = 5, C_TOTALE = 7 };
    struct Caso {
        const char* quantita;
        bool tab;
        bool avviso;
    };
    const Caso casi[] = {{"60", true, true},  {"5", true, false},  {"10", true, false},
                         {"11", true, true},  {"12", false, true}, {"4", false, false},
                         {"2", true, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quantita);
        if (c.avviso)
            crvTestDialoghi::Get().Rispondi(wxID_OK);
        const size_t prima = crvTestDialoghi::Get().Numero();
        if (c.tab) {
            crvTest::DigitaInCellaETab(Righe(), 0, C_QUANTITA, c.quantita);
            EXPECT_FALSE(Righe()->IsCellEditControlEnabled());
            EXPECT_EQ(Righe()->GetGridCursorCol(), C_PREZZO);
        } else {
            crvTest::DigitaInCella(Righe(), 0, C_QUANTITA, c.quantita);
        }
        ASSERT_EQ(crvTestDialoghi::Get().Numero() - prima, c.avviso ? 1u : 0u);
        if (c.avviso) {
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Avviso");
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                      "ATTENZIONE\nLa quantita' inserita e' maggiore di quella posseduta");
        }
        EXPECT_EQ(Cassa()->GetRighe()[0].quantita.Valore(), crvNumeri::LeggiReale(c.quantita));
        EXPECT_NEAR(Cassa()->GetRighe()[0].totale.Valore(),
                    crvNumeri::LeggiReale(c.quantita) * 12.2, 1e-9);
    }

    // A total typed on the last row, left with Tab: the price follows it, then a row is
    // appended.
    crvTest::DigitaInCella(Righe(), 1, 1, "P1");
    ASSERT_EQ(Righe()->GetNumberRows(), 3);
    crvTest::DigitaInCellaETab(Righe(), 2, C_TOTALE, "30");
    ASSERT_EQ(Righe()->GetNumberRows(), 4);
    EXPECT_EQ(Righe()->GetGridCursorRow(), 3);
    EXPECT_EQ(Righe()->GetGridCursorCol(), 0);
    EXPECT_EQ(Cassa()->GetRighe()[2].totale.Valore(), 30);
    EXPECT_EQ(Cassa()->GetRighe()[2].prezzo_unitario.Valore(), 30);
    EXPECT_EQ(Cella(2, C_TOTALE), "30.00");
}

// The register takes whole quantities only: a row of any other quantity goes as one
// line at the amount the receipt shows and stores for it, when the receipt is closed
// and when the list sends it again.
TEST_F(crvPanelOperazioniScontriniTest, RigaDiQuantitaNonInteraVaAllImportoDellaRiga) {
    Prodotto("C", "Cavo elettrico 3x1,5", "", 100, 1);
    Prodotto("P1", "Penna", "", 100, 10);
    NuovoScontrino();
    enum { C_CODICE = 1, C_QUANTITA = 4, C_PREZZO = 5, C_SCONTO = 6, C_TOTALE = 7 };
    struct Caso {
        const char* codice;
        const char* quantita;
        const char* prezzo; // typed over the product's, when given
        const char* sconto;
        const char* totale; // as the grid shows it
    } casi[] = {
        {"C", "1,5", "1,46", nullptr, "2.19"},
        {"P1", "3", nullptr, nullptr, "36.60"},
        {"C", "-1,5", "1,46", nullptr, "-2.19"},
        {"P1", "0,5", nullptr, "10", "5.49"},
    };
    int r = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quantita);
        crvTest::DigitaInCella(Righe(), r, C_CODICE, c.codice);
        if (c.prezzo)
            crvTest::DigitaInCellaETab(Righe(), r, C_PREZZO, c.prezzo);
        if (c.sconto)
            crvTest::DigitaInCellaETab(Righe(), r, C_SCONTO, c.sconto);
        crvTest::DigitaInCellaETab(Righe(), r, C_QUANTITA, c.quantita);
        // As the grid draws it.
        EXPECT_EQ(crvNumeri::Formatta2f(crvNumeri::LeggiReale(Cella(r, C_TOTALE))), c.totale);
        ++r;
    }
    EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "42.09");
    Inviati();
    m_pause.clear();
    Premi(Cassa()->m_bottoneStampaScontrino);
    EXPECT_FALSE(Cassa());
    const std::string righe = "KR219R1Cavo elettrico \r\n"
                              "KR3*\r\nKR1220R1Penna\r\n"
                              "KR-219R1Cavo elettrico \r\n"
                              "KR549R1Penna\r\n";
    EXPECT_EQ(Inviati(), righe);
    EXPECT_EQ(m_pause.size(), 5u);
    EXPECT_EQ(Valore("SELECT totale FROM scontrini"), "42.09");
    EXPECT_EQ(Valore("SELECT group_concat(quantita, ';') FROM (SELECT quantita FROM "
                     "righe_scontrini ORDER BY id)"),
              "1.5;3.0;-1.5;0.5");

    // The list sends the stored receipt again: the same amounts.
    ASSERT_EQ(m_frame->PanelMostrato(), ListaScontrini());
    ASSERT_EQ(ListaScontrini()->Griglia()->GetNumberRows(), 1);
    Premi(ListaScontrini(), crvPanelScontrini::ID_STAMPA);
    EXPECT_EQ(Inviati(), "KXCL\n" + righe);
}

// A product taken from the warehouse search at a price of more than two decimals
// (the list price with VAT) for a quantity that is not whole: the row's amount is
// rounded to cents as a typed row's, so the receipt stores the sum of what the grid
// shows and what the register charges, now and when the list sends it again.
TEST_F(crvPanelOperazioniScontriniTest, RigaDalMagazzinoConQuantitaNonInteraAlSuoImporto) {
    Prodotto("C", "Cavo elettrico 3x1,5", "", 100, 1.2);
    NuovoScontrino();
    crvTest::Digita(Cassa()->m_filtroCodice, "C");
    ASSERT_EQ(Cassa()->m_grigliaMagazzino->GetNumberRows(), 1);
    for (int volta = 0; volta < 2; ++volta) {
        QuantitaDalDialogo("1,5");
        crvTest::DoppioClickCella(Cassa()->m_grigliaMagazzino, 0, 0);
    }
    // The empty row the receipt started with, then the two picked.
    ASSERT_EQ(Righe()->GetNumberRows(), 3);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(Cassa()->GetRighe()[r].prezzo_unitario.Valore(), 1.464);
        EXPECT_EQ(Cassa()->GetRighe()[r].totale.Valore(), 2.2);
        EXPECT_EQ(Cella(r, 7), "2.20");
    }
    EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "4.40");

    Inviati();
    Premi(Cassa()->m_bottoneStampaScontrino);
    EXPECT_FALSE(Cassa());
    const std::string righe = "KR220R1Cavo elettrico \r\nKR220R1Cavo elettrico \r\n";
    EXPECT_EQ(Inviati(), righe);
    EXPECT_EQ(Valore("SELECT printf('%.2f', totale) FROM scontrini"), "4.40");
    ASSERT_EQ(m_frame->PanelMostrato(), ListaScontrini());
    ASSERT_EQ(ListaScontrini()->Griglia()->GetNumberRows(), 1);
    Premi(ListaScontrini(), crvPanelScontrini::ID_STAMPA);
    EXPECT_EQ(Inviati(), "KXCL\n" + righe);
}

// The quantity F1 gives is a number read once: the row a code fills holds 0.5 and draws
// it as the quantity column draws numbers, whichever way the row was made (by code, from
// the warehouse search, copied with F2); the row the program appends after it starts at 1.
TEST_F(crvPanelOperazioniScontriniTest, LaQuantitaDelDialogoELaStessaInOgniRiga) {
    Prodotto("P1", "Penna", "", 100, 10);
    NuovoScontrino();
    enum { C_CODICE = 1, C_QUANTITA = 4 };
    QuantitaDalDialogo("0,5");
    crvTest::DigitaInCellaETab(Righe(), 0, C_CODICE, "P1");
    ASSERT_EQ(Righe()->GetNumberRows(), 2);
    EXPECT_EQ(Cassa()->GetRighe()[0].quantita.Valore(), 0.5);
    EXPECT_EQ(crvTest::TestoDisegnato(Righe(), 0, C_QUANTITA, Cartella()), "0.50");
    EXPECT_EQ(Cassa()->GetRighe()[1].quantita.Valore(), 1);
    EXPECT_EQ(crvTest::TestoDisegnato(Righe(), 1, C_QUANTITA, Cartella()), "1.00");
    EXPECT_EQ(Cella(0, 7), "6.10");
    // From the warehouse search, and as a copy of the row above.
    crvTest::Digita(Cassa()->m_filtroCodice, "P1");
    ASSERT_EQ(Cassa()->m_grigliaMagazzino->GetNumberRows(), 1);
    QuantitaDalDialogo("1,5");
    crvTest::DoppioClickCella(Cassa()->m_grigliaMagazzino, 0, 0);
    ASSERT_EQ(Righe()->GetNumberRows(), 3);
    EXPECT_EQ(Cassa()->GetRighe()[2].quantita.Valore(), 1.5);
    QuantitaDalDialogo("2,25");
    Righe()->SetGridCursor(1, 0);
    crvTest::PremiTasto(Righe(), WXK_F2);
    EXPECT_EQ(Cassa()->GetRighe()[1].quantita.Valore(), 2.25);
    EXPECT_EQ(crvTest::TestoDisegnato(Righe(), 1, C_QUANTITA, Cartella()), "2.25");
    EXPECT_EQ(Cella(1, 7), "27.45");
}

// The quantity dialog hands its text over only with Enter, and each time it opens it
// proposes 1: closed with its close box it leaves what was waiting, the last quantity
// handed over wins, and an emptied field gives the next row 1 again.
TEST_F(crvPanelOperazioniScontriniTest, IlDialogoDellaQuantitaConsegnaSoloConInvio) {
    NuovoScontrino();
    auto NuovaRiga = [this] {
        Premi(Cassa()->m_bottoneNuovaRiga);
        return Cassa()->GetRighe()[Cassa()->GetRighe().GetCount() - 1].quantita.Valore();
    };
    {
        crvDialogQuantitaRiga dialogo(nullptr, &Db(), Cassa());
        dialogo.m_campoQuantita->SelectAll();
        crvTest::Digita(dialogo.m_campoQuantita, "3");
        dialogo.Close();
    }
    EXPECT_EQ(Cassa()->QuantitaProssimaRiga(), "");
    EXPECT_EQ(NuovaRiga(), 1);

    QuantitaDalDialogo("3");
    {
        crvDialogQuantitaRiga dialogo(nullptr, &Db(), Cassa());
        EXPECT_EQ(dialogo.m_campoQuantita->GetValue(), "1");
    }
    QuantitaDalDialogo("5");
    EXPECT_EQ(NuovaRiga(), 5);
    EXPECT_EQ(NuovaRiga(), 1);

    QuantitaDalDialogo("3");
    {
        crvDialogQuantitaRiga dialogo(nullptr, &Db(), Cassa());
        dialogo.m_campoQuantita->SelectAll();
        crvTest::PremiTasto(dialogo.m_campoQuantita, WXK_BACK);
        ASSERT_EQ(dialogo.m_campoQuantita->GetValue(), "");
        crvTest::PremiTasto(dialogo.m_campoQuantita, WXK_RETURN);
    }
    EXPECT_EQ(Cassa()->QuantitaProssimaRiga(), "");
    EXPECT_EQ(NuovaRiga(), 1);
}

// F2 copies the row above with the next-row quantity set through F1: the copy's
// amount is its own quantity's, on screen, in the stored total and at the register.
TEST_F(crvPanelOperazioniScontriniTest, LaCopiaConAltraQuantitaHaIlSuoImporto) {
    Prodotto("P1", "Penna", "", 100, 10);
    NuovoScontrino();
    crvTest::DigitaInCellaETab(Righe(), 0, 1, "P1");
    ASSERT_EQ(Righe()->GetNumberRows(), 2);
    const struct {
        const char* quantita; // typed in the quantity dialog
        const char* totale;   // the copy's, as the grid shows it
    } copie[] = {{"3", "36.60"}, {"0,5", "6.10"}};
    int r = 1;
    for (const auto& c : copie) {
        SCOPED_TRACE(c.quantita);
        QuantitaDalDialogo(c.quantita);
        Righe()->SetGridCursor(r, 0);
        crvTest::PremiTasto(Righe(), WXK_F2);
        ASSERT_EQ(Righe()->GetNumberRows(), r + 2);
        EXPECT_EQ(Cella(r, 7), c.totale);
        ++r;
    }
    EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "54.90");
    Inviati();
    Premi(Cassa()->m_bottoneStampaScontrino);
    EXPECT_FALSE(Cassa());
    EXPECT_EQ(Inviati(), "KR1220R1Penna\r\nKR3*\r\nKR1220R1Penna\r\nKR610R1Penna\r\n");
    EXPECT_EQ(Valore("SELECT printf('%.2f', totale) FROM scontrini"), "54.90");
}

// Rows made every way, typed through the cell editors: each one's amount is taken to
// the cent from the price it keeps (a typed total as typed, to the cent), and the
// register gets the quantity and the unit price only where that charges exactly the
// amount, any other row as one line at it. What was charged is what is stored, what the
// receipt shows when it is opened again and what the list's Stampa sends again.
TEST_F(crvPanelOperazioniScontriniTest, LaCassaAddebitaAlCentesimoQuantoLoScontrinoMemorizza) {
    Prodotto("P1", "Penna", "", 100, 10);     // 12.2 with VAT
    Prodotto("V", "Vite", "", 100, 1.2);      // 1.464
    Prodotto("T", "Tassello", "", 100, 3.33); // 4.0626
    NuovoScontrino();
    enum { C_CODICE = 1, C_DESCRIZIONE = 2, C_QUANTITA = 4, C_PREZZO = 5, C_SCONTO = 6 };
    enum { C_TOTALE = 7 };
    // By code, 3 x 12.2: the register's own multiplication gives the row's 36.60.
    crvTest::DigitaInCella(Righe(), 0, C_CODICE, "P1");
    crvTest::DigitaInCella(Righe(), 0, C_QUANTITA, "3");
    const struct {
        const char* descrizione;
        std::vector<std::pair<int, const char*>> celle; // typed in this order
    } digitate[] = {
        {"Dado", {{C_PREZZO, "4,76"}, {C_SCONTO, "10"}, {C_QUANTITA, "2"}}},
        {"Rondella", {{C_PREZZO, "1,464"}, {C_QUANTITA, "2"}}},
        {"Cavo", {{C_QUANTITA, "0,5"}, {C_TOTALE, "2,196"}}},
    };
    int r = 1;
    for (const auto& d : digitate) {
        SCOPED_TRACE(d.descrizione);
        if (r >= Righe()->GetNumberRows())
            Premi(Cassa()->m_bottoneNuovaRiga);
        ASSERT_EQ(Righe()->GetNumberRows(), r + 1);
        crvTest::DigitaInCella(Righe(), r, C_DESCRIZIONE, d.descrizione);
        for (const auto& cella : d.celle)
            crvTest::DigitaInCella(Righe(), r, cella.first, cella.second);
        ++r;
    }
    // From the warehouse search, with the next row's quantity.
    const struct {
        const char* codice;
        const char* quantita;
    } presi[] = {{"V", "2"}, {"T", "2,5"}};
    for (const auto& p : presi) {
        Cassa()->m_filtroCodice->SetValue("");
        crvTest::Digita(Cassa()->m_filtroCodice, p.codice);
        ASSERT_EQ(Cassa()->m_grigliaMagazzino->GetNumberRows(), 1);
        QuantitaDalDialogo(p.quantita);
        crvTest::DoppioClickCella(Cassa()->m_grigliaMagazzino, 0, 0);
    }
    // F2 copies of the row above: its quantity, then another set with F1.
    Premi(Cassa()->m_bottoneNuovaRiga);
    crvTest::PremiTasto(Righe(), WXK_F2);
    QuantitaDalDialogo("3");
    crvTest::PremiTasto(Righe(), WXK_F2);

    const char* importi[] = {"36.60", "8.57", "2.93", "2.20", "2.93", "10.16", "10.16", "12.19"};
    ASSERT_EQ(Righe()->GetNumberRows(), 9); // the empty row waiting at the end
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Cella(i, C_TOTALE), importi[i]) << i;
    EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "85.74");

    Inviati();
    Premi(Cassa()->m_bottoneStampaScontrino);
    ASSERT_FALSE(Cassa());
    const std::string righe = "KR3*\r\nKR1220R1Penna\r\n"
                              "KR857R1Dado\r\n"
                              "KR293R1Rondella\r\n"
                              "KR220R1Cavo\r\n"
                              "KR293R1Vite\r\n"
                              "KR1016R1Tassello\r\n"
                              "KR1016R1Tassello\r\n"
                              "KR1219R1Tassello\r\n";
    EXPECT_EQ(Inviati(), righe);
    EXPECT_EQ(Valore("SELECT printf('%.2f', totale) FROM scontrini"), "85.74");
    // The stored figures give each row its amount again, and keep the prices as taken.
    EXPECT_EQ(Valore("SELECT group_concat(printf('%.2f', quantita * prezzo_unitario - quantita * "
                     "prezzo_unitario / 100 * sconto1), ';') FROM (SELECT * FROM righe_scontrini "
                     "ORDER BY id)"),
              "36.60;8.57;2.93;2.20;2.93;10.16;10.16;12.19");
    EXPECT_EQ(Valore("SELECT group_concat(prezzo_unitario, ';') FROM (SELECT * FROM "
                     "righe_scontrini ORDER BY id)"),
              "12.2;4.76;1.464;4.4;1.464;4.0626;4.0626;4.0626");

    // The list sends the stored receipt again: the same lines.
    ASSERT_EQ(m_frame->PanelMostrato(), ListaScontrini());
    ASSERT_EQ(ListaScontrini()->Griglia()->GetNumberRows(), 1);
    Premi(ListaScontrini(), crvPanelScontrini::ID_STAMPA);
    EXPECT_EQ(Inviati(), "KXCL\n" + righe);
    // Opened again, the receipt shows what was charged.
    ApriScontrino(crvNumeri::LeggiIntero(Valore("SELECT id FROM scontrini")), MODO_VISUALIZZA);
    ASSERT_TRUE(Cassa());
    ASSERT_EQ(Righe()->GetNumberRows(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Cella(i, C_TOTALE), importi[i]) << i;
    EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "85.74");
}

// A price kept with more decimals than the grid's two (the list price with VAT of a
// product looked up by code) stays as kept while the other cells of its row are
// edited, in a new receipt and in a stored one opened again.
TEST_F(crvPanelOperazioniScontriniTest, IlPrezzoTenutoDallaRigaRestaQuandoLaRigaCambia) {
    Prodotto("V", "Vite", "", 100, 1.2);
    NuovoScontrino();
    // The row appended after the product draws the grid again from the rows.
    crvTest::DigitaInCella(Righe(), 0, 1, "V");
    ASSERT_EQ(Righe()->GetNumberRows(), 2);
    EXPECT_EQ(Cella(0, 5), "1.46");
    const struct {
        int colonna;
        const char* testo;
        const char* totale;
    } modifiche[] = {{4, "2", "2.93"}, {6, "10", "2.64"}};
    for (const auto& m : modifiche) {
        SCOPED_TRACE(m.testo);
        crvTest::DigitaInCella(Righe(), 0, m.colonna, m.testo);
        EXPECT_EQ(Cassa()->GetRighe()[0].prezzo_unitario.Valore(), 1.464);
        EXPECT_EQ(Cassa()->GetRighe()[0].totale.Valore(), crvNumeri::LeggiReale(m.totale));
    }
    Premi(Cassa()->m_bottoneOk);
    ASSERT_FALSE(Cassa());
    EXPECT_EQ(Valore("SELECT prezzo_unitario FROM righe_scontrini"), "1.464");

    ApriScontrino(crvNumeri::LeggiIntero(Valore("SELECT id FROM scontrini")), MODO_MODIFICA);
    ASSERT_TRUE(Cassa());
    crvTest::DigitaInCella(Righe(), 0, 4, "3");
    EXPECT_EQ(Cella(0, 7), "3.95");
    Premi(Cassa()->m_bottoneOk);
    ASSERT_FALSE(Cassa());
    EXPECT_EQ(Valore("SELECT prezzo_unitario||'|'||quantita||'|'||sconto1 FROM righe_scontrini"),
              "1.464|3.0|10.0");
    EXPECT_EQ(Valore("SELECT printf('%.2f', totale) FROM scontrini"), "3.95");
}

// Emptying the barcode or the code of a row looks nothing up, though the file holds a
// product with neither: the row keeps its other cells, and no row is added.
TEST_F(crvPanelOperazioniScontriniTest, IlCodiceSvuotatoNonCercaNulla) {
    Prodotto("P1", "Penna", "", 10, 10);
    ASSERT_TRUE(Db().Esegui("INSERT INTO magazzino(id_fornitore,codice_barre,codice,descrizione,"
                            "quantita_posseduta,unita_misura_standard,prezzo_listino,a_magazzino) "
                            "VALUES(1,'','','Senza codice',5,'kg',3,'1')"));
    NuovoScontrino();
    crvTest::DigitaInCella(Righe(), 0, 1, "P1");
    crvTest::DigitaInCella(Righe(), 0, 4, "2");
    ASSERT_EQ(Righe()->GetNumberRows(), 2);
    ASSERT_EQ(Cella(0, 7), "24.40");
    const struct {
        int colonna;
        const char* codiceBarre;
        const char* codice;
    } casi[] = {{0, "", "P1"}, {1, "", ""}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.colonna);
        SvuotaCella(0, c.colonna);
        EXPECT_EQ(Righe()->GetNumberRows(), 2);
        EXPECT_EQ(Cella(0, 0), c.codiceBarre);
        EXPECT_EQ(Cella(0, 1), c.codice);
        EXPECT_EQ(Cella(0, 2), "Penna");
        EXPECT_EQ(Cella(0, 3), "pz");
        EXPECT_EQ(Cella(0, 4), "2");
        const RigaScontrino& riga = Cassa()->GetRighe()[0];
        EXPECT_EQ(riga.codice_barre, c.codiceBarre);
        EXPECT_EQ(riga.codice, c.codice);
        EXPECT_EQ(riga.descrizione, "Penna");
        EXPECT_EQ(riga.prezzo_unitario.Valore(), 12.2);
        EXPECT_EQ(riga.totale.Valore(), 24.4);
        EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "24.40");
    }
    EXPECT_EQ(Cassa()->GetRighe()[1].descrizione, "");
}

// A code or barcode typed into a row finds the product whose code is that text, letters
// in either case; a '%' or '_' in it is a character of the code, not a wildcard that
// would fill the row with another product (the last of those it matched).
TEST_F(crvPanelOperazioniScontriniTest, IlCodiceDigitatoTrovaSoloQuelCodice) {
    Prodotto("P%", "Gomma", "", 10, 1);
    Prodotto("P_1", "Matita", "", 10, 2);
    Prodotto("PX1", "Penna", "", 10, 3);
    Prodotto("QX1", "Quaderno", "", 10, 4);
    const struct {
        int colonna;
        const char* digitato;
        const char* codice; // the row's code afterwards
        const char* descrizione;
    } casi[] = {
        {1, "p%", "P%", "Gomma"},         {1, "P_1", "P_1", "Matita"},
        {1, "p_1", "P_1", "Matita"},      {1, "px1", "PX1", "Penna"},
        {1, "%X1", "%X1", ""},            {1, "P_", "P_", ""},
        {0, "bp_1", "P_1", "Matita"},     {0, "bqx1", "QX1", "Quaderno"},
        {0, "B%", "", ""},                {0, "BP%", "P%", "Gomma"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.digitato);
        // Each code on the empty row of a new receipt.
        NuovoScontrino();
        ASSERT_TRUE(Cassa());
        crvTest::DigitaInCella(Righe(), 0, c.colonna, c.digitato);
        const bool trovato = *c.descrizione != 0;
        EXPECT_EQ(Righe()->GetNumberRows(), trovato ? 2 : 1);
        EXPECT_EQ(Cella(0, 1), c.codice);
        EXPECT_EQ(Cella(0, 2), c.descrizione);
        const RigaScontrino& riga = Cassa()->GetRighe()[0];
        EXPECT_EQ(riga.codice, c.codice);
        EXPECT_EQ(riga.descrizione, c.descrizione);
        if (trovato) {
            EXPECT_EQ(riga.codice_barre, wxString("B") + c.codice);
        }
        crvTestDialoghi::Get().Rispondi(wxID_YES);
        Premi(Cassa()->m_bottoneAnnulla);
        ASSERT_FALSE(Cassa());
    }
}

// A receipt without rows is neither sent nor stored and takes no number: a box says so
// and the editor stays open, by "Stampa scontrino" and by OK, and for a stored receipt
// whose rows were all removed. The list's Stampa sends no row of a stored receipt
// without any, and says why.
TEST_F(crvPanelOperazioniScontriniTest, UnoScontrinoSenzaRigheNonSiInviaNeSiSalva) {
    long long p = Prodotto("P1", "Penna", "", 10, 10);
    const wxString inviato = wxString::FromUTF8(
        "Lo scontrino non ha righe: non \xC3\xA8 stato inviato alla cassa n\xC3\xA9 salvato.");
    const wxString salvato =
        wxString::FromUTF8("Lo scontrino non ha righe: non \xC3\xA8 stato salvato.");
    NuovoScontrino();
    ASSERT_TRUE(Cassa());
    ASSERT_EQ(Cassa()->m_campoNumero->GetValue(), "1");
    Inviati();
    const struct {
        wxAnyButton* pulsante;
        const wxString& testo;
    } casi[] = {{Cassa()->m_bottoneStampaScontrino, inviato}, {Cassa()->m_bottoneOk, salvato}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo.utf8_str());
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(c.pulsante);
        ASSERT_TRUE(Cassa());
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Scontrino senza righe");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, c.testo);
        EXPECT_EQ(Inviati(), "");
        EXPECT_FALSE(crvPortaSeriale::IsAperta(crvComandiCassa::PORTA_CASSA));
        EXPECT_EQ(Conta("scontrini"), 0);
        EXPECT_TRUE(m_frame->m_modificato);
        // An empty row waits for the next product, the cursor on it.
        ASSERT_EQ(Righe()->GetNumberRows(), 1);
        EXPECT_EQ(Righe()->GetGridCursorRow(), 0);
        EXPECT_EQ(Righe()->GetGridCursorCol(), 0);
        EXPECT_EQ(Cassa()->GetRighe().GetCount(), 1u);
    }
    // With a row it goes, under the number it was offered.
    crvTest::DigitaInCella(Righe(), 0, 1, "P1");
    crvTestDialoghi::Get().Azzera();
    Premi(Cassa()->m_bottoneStampaScontrino);
    ASSERT_FALSE(Cassa());
    EXPECT_TRUE(crvTestDialoghi::Get().Mostrati().empty());
    EXPECT_EQ(Inviati(), "KR1220R1Penna\r\n");
    EXPECT_EQ(Valore("SELECT numero||'|'||totale FROM scontrini"), "1|12.2");
    EXPECT_DOUBLE_EQ(Giacenza(p), 9);

    // A stored receipt whose only row is removed is not saved without it.
    long long id = crvNumeri::LeggiIntero(Valore("SELECT id FROM scontrini"));
    ApriScontrino(id, MODO_MODIFICA);
    ASSERT_TRUE(Cassa());
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(Cassa()->m_bottoneEliminaRiga);
    ASSERT_EQ(Righe()->GetNumberRows(), 0);
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(Cassa()->m_bottoneOk);
    ASSERT_TRUE(Cassa());
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, salvato);
    EXPECT_EQ(Conta("righe_scontrini"), 1);
    EXPECT_EQ(Righe()->GetNumberRows(), 1);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(Cassa()->m_bottoneAnnulla);
    ASSERT_FALSE(Cassa());

    // A receipt stored without rows (by an earlier version) sent again from the list.
    Db().Esegui("DELETE FROM righe_scontrini");
    Premi(ListaScontrini(), crvPanelScontrini::ID_AGGIORNA);
    ASSERT_EQ(ListaScontrini()->Griglia()->GetNumberRows(), 1);
    Inviati();
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(ListaScontrini(), crvPanelScontrini::ID_STAMPA);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(
        crvTestDialoghi::Get().Ultimo().testo,
        wxString::FromUTF8("Lo scontrino non ha righe: non \xC3\xA8 stato inviato alla cassa."));
    EXPECT_EQ(Inviati(), "KXCL\n");
    EXPECT_EQ(Conta("scontrini"), 1);
}

// A total typed where there is nothing to divide it by (a quantity of 0, a discount of
// 100) leaves the row's price as it was; nothing shows or sums an infinite price.
TEST_F(crvPanelOperazioniScontriniTest, IlTotaleSenzaDivisoreLasciaIlPrezzo) {
    Prodotto("P1", "Penna", "", 10, 10);
    NuovoScontrino();
    crvTest::DigitaInCella(Righe(), 0, 1, "P1");
    ASSERT_EQ(Righe()->GetNumberRows(), 2);
    const struct {
        int colonna;
        const char* testo;
    } casi[] = {{4, "0"}, {6, "100"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        crvTest::DigitaInCella(Righe(), 0, 4, "1");
        crvTest::DigitaInCella(Righe(), 0, 6, "0");
        crvTest::DigitaInCella(Righe(), 0, c.colonna, c.testo);
        crvTest::DigitaInCella(Righe(), 0, 7, "5");
        EXPECT_EQ(Cassa()->GetRighe()[0].prezzo_unitario.Valore(), 12.2);
        EXPECT_EQ(Cella(0, 5), "12.20");
        EXPECT_EQ(Cassa()->GetRighe()[0].totale.Valore(), 5);
        EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "5.00");
    }
}
