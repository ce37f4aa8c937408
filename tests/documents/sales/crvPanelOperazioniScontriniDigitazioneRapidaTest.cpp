// A receipt typed by a quick cashier, through the X server: the keys of one burst reach
// the program before it has turned its event loop once. The rows grid has a key handler
// of its own, in front of the cell editors. The suite's name puts it with the other
// tests that hold the X server's keyboard, which run alone.
#include "documents/sales/crvTestScontrini.h"
#include "support/crvTestEventi.h"
#include "support/crvTestTastiX.h"
#include <wx/grid.h>
#include <wx/stattext.h>
#include <string>
#include <vector>

namespace {
enum { C_DESCRIZIONE = 2, C_QUANTITA = 4, C_PREZZO = 5, C_SCONTO = 6, C_TOTALE = 7 };

class vardoDigitazioneRapidaScontrinoTest : public crvTestScontrini {
protected:
    wxGrid* Righe() { return Cassa()->m_grigliaRighe; }

    wxTextCtrl* CampoDellEditore(int riga, int colonna) {
        wxGridCellEditor* editor = Righe()->GetCellEditor(riga, colonna);
        wxTextCtrl* campo = dynamic_cast<wxTextCtrl*>(editor->GetControl());
        editor->DecRef();
        return campo;
    }

    // Types into the cell as a cashier does: its first key opens the editor, in a burst
    // with the comma and the digit after it; the rest of the number and the key that
    // leaves the cell come in the next burst.
    void DigitaNumero(int riga, int colonna, const std::string& numero,
                      const std::string& esce, const char* atteso) {
        SCOPED_TRACE(numero);
        Righe()->SetGridCursor(riga, colonna);
        Righe()->GetGridWindow()->SetFocus();
        crvTest::GiroDelCiclo();
        const size_t virgola = numero.find(',');
        const size_t taglio = virgola == std::string::npos ? numero.size() : virgola + 2;
        crvTest::Raffica(wxString::FromUTF8(numero.substr(0, taglio)));
        crvTest::GiroDelCiclo();
        crvTest::Raffica(wxString::FromUTF8(numero.substr(taglio)));
        crvTest::GiroDelCiclo();
        ASSERT_TRUE(Righe()->IsCellEditControlShown());
        wxTextCtrl* campo = CampoDellEditore(riga, colonna);
        ASSERT_TRUE(campo);
        EXPECT_EQ(crvTest::TestoQuando(campo, atteso).ToStdString(), atteso);
        crvTest::Raffica(wxString::FromUTF8(esce));
        crvTest::GiroDelCiclo();
        EXPECT_FALSE(Righe()->IsCellEditControlShown());
    }
};
} // namespace

// Price, discount, quantity, a total of three decimals and the amount paid, each typed in
// bursts: the rows read as typed, the register charges what the receipt shows and
// stores, and the change is worked out from the amount as typed.
TEST_F(vardoDigitazioneRapidaScontrinoTest, LoScontrinoDigitatoInFrettaSiAddebitaComeMostrato) {
    ASSERT_TRUE(NuovoScontrino());
    crvTest::TastieraX tastiera(m_frame);
    ASSERT_TRUE(tastiera.Presa());

    crvTest::DigitaInCella(Righe(), 0, C_DESCRIZIONE, "Dado");
    DigitaNumero(0, C_PREZZO, "4,76", "\t", "4.76");
    DigitaNumero(0, C_SCONTO, "12,5", "\r", "12.5");
    DigitaNumero(0, C_QUANTITA, "2", "\t", "2");
    EXPECT_EQ(Cassa()->GetRighe()[0].prezzo_unitario.Valore(), 4.76);
    EXPECT_EQ(Cassa()->GetRighe()[0].sconto1.Valore(), 12.5);
    // 2 x 4.76 less 12.5 % is 8.33.
    EXPECT_EQ(Righe()->GetCellValue(0, C_TOTALE), "8.33");

    Premi(Cassa()->m_bottoneNuovaRiga);
    ASSERT_EQ(Righe()->GetNumberRows(), 2);
    crvTest::DigitaInCella(Righe(), 1, C_DESCRIZIONE, "Cavo");
    DigitaNumero(1, C_QUANTITA, "12,50", "\t", "12.50");
    DigitaNumero(1, C_TOTALE, "21,196", "\r", "21.196");
    EXPECT_EQ(Cassa()->GetRighe()[1].quantita.Valore(), 12.5);
    EXPECT_EQ(Cassa()->GetRighe()[1].totale.Valore(), 21.2);
    // The price that gives the typed total back: 21.20 / 12.5.
    EXPECT_EQ(Cassa()->GetRighe()[1].prezzo_unitario.Valore(), 1.696);
    EXPECT_EQ(Cassa()->m_valoreTotale->GetLabel(), "29.53");

    wxTextCtrl* pagato = Cassa()->m_campoImportoPagato;
    pagato->SetFocus();
    crvTest::GiroDelCiclo();
    ASSERT_TRUE(pagato->HasFocus());
    crvTest::Raffica("50,7");
    crvTest::GiroDelCiclo();
    crvTest::Raffica("5");
    EXPECT_EQ(crvTest::TestoQuando(pagato, "50.75").ToStdString(), "50.75");
    EXPECT_EQ(Cassa()->m_etichettaResto->GetLabel(), wxString::FromUTF8("Resto\n€ 21.22"));

    Inviati();
    Premi(Cassa()->m_bottoneStampaScontrino);
    ASSERT_FALSE(Cassa());
    // Neither row is charged as a quantity times a unit price in cents: 4.76 less 12.5 %
    // is 4.165, which the register would take as 4.17 (2 x 4.17 is 8.34); 12,5 is not
    // whole.
    EXPECT_EQ(Inviati(), "KR833R1Dado\r\nKR2120R1Cavo\r\n");
    EXPECT_EQ(Valore("SELECT printf('%.2f', totale) FROM scontrini"), "29.53");
    EXPECT_EQ(Valore("SELECT group_concat(quantita||'|'||prezzo_unitario||'|'||sconto1, ';') FROM "
                     "(SELECT * FROM righe_scontrini ORDER BY id)"),
              "2.0|4.76|12.5;12.5|1.696|0.0");
}
