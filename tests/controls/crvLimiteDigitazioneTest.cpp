// The one length limit of the fields, through the screens that use it: what the user
// types or pastes is held to the limit with the bell; a stored value longer than the
// limit is shown whole and written back as it is unless the user edits it.
#include "controls/crvLimiteDigitazione.h"
#include "accounts/crvDialogAppuntamento.h"
#include "common/crvModi.h"
#include "common/crvPanelOperazioniAnagrafica.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "documents/sales/crvTestFatture.h"
#include "registries/crvPanelClienti.h"
#include "registries/crvPanelOperazioniClienti.h"
#include "registries/crvTestAnagrafiche.h"
#include "app/crvTracciatoProva.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvDialogSeriali.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvPanelOperazioniMagazzino.h"
#include "warehouse/crvTestMagazzino.h"
#include <wx/clipbrd.h>
#include <wx/ffile.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {
const int CLIENTI_MODIFICA = 12, EDITOR_CF = 6, EDITOR_OK = 18, EDITOR_ANNULLA = 19;
const wxString CF_IMPORTATO = "RSSMRA80A01H501U   ABC 1234"; // the file's 27 characters

// Rings counted around one action.
struct Campanello {
    unsigned long prima = vardoCampanello::Suonati();
    unsigned long Suonati() const { return vardoCampanello::Suonati() - prima; }
};
} // namespace

class crvLimiteDigitazioneClientiTest : public crvTestAnagrafiche {
protected:
    // The fixed-width import, as the menu command runs it.
    void Importa(const wxString& riga) {
        const wxString percorso = Percorso("clienti.txt");
        wxFFile f(percorso, "wb");
        f.Write(riga + "\r\n", wxConvUTF8);
        f.Close();
        crvTestDialoghi::Get().RispondiPercorso(percorso);
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        wxCommandEvent ev(wxEVT_MENU, 2);
        m_frame->ImportaClienti(ev);
    }
    // From the home panel: the customer list, the first row, "Modifica".
    crvPanelOperazioniAnagrafica* Modifica() {
        m_frame->ApriPanelClientiDaPrincipale();
        crvTest::SelezionaRiga(m_frame->m_panelClienti->Griglia(), 0);
        Premi(m_frame->m_panelClienti, CLIENTI_MODIFICA);
        return m_frame->m_panelOperazioniClienti;
    }
    void Ok(wxWindow* e) {
        Premi(e, EDITOR_OK);
        crvTest::SvuotaEventi();
        ASSERT_EQ(m_frame->m_panelOperazioniClienti, nullptr);
        Premi(m_frame->m_panelClienti, 16);
        crvTest::SvuotaEventi();
    }
    wxString Cf() { return Testo("SELECT cf FROM clienti"); }
};

// An imported customer's C.F. is longer than the field's 20: "Modifica" shows it
// whole and OK keeps it.
TEST_F(crvLimiteDigitazioneClientiTest, AnImportedCfSurvivesModifyAndOk) {
    Importa(crvProvaTracciato::Testata("ROSSI MARIO", CF_IMPORTATO, "01234567890"));
    ASSERT_EQ(Cf().length(), 27u);
    const wxString stored = Cf();
    crvPanelOperazioniAnagrafica* e = Modifica();
    ASSERT_TRUE(e);
    EXPECT_EQ(Campo(e, EDITOR_CF)->GetValue(), stored);
    EXPECT_FALSE(m_frame->m_modificato);
    Ok(e);
    EXPECT_EQ(Cf(), stored);
}

// Over the limit the user may shorten the value but not lengthen it: typed keys and
// pasted text are refused with the bell; what the user shortened is stored.
TEST_F(crvLimiteDigitazioneClientiTest, ALongerValueCanBeShortenedNotLengthened) {
    const wxString lungo = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0"; // 27
    InserisciCliente(1, "Rossi");
    ASSERT_TRUE(Db().Esegui("UPDATE clienti SET cf = ?", {lungo}));
    crvPanelOperazioniAnagrafica* e = Modifica();
    ASSERT_TRUE(e);
    wxTextCtrl* cf = Campo(e, EDITOR_CF);
    ASSERT_EQ(cf->GetValue(), lungo);

    cf->SetInsertionPointEnd();
    Campanello tasto;
    crvTest::Digita(cf, "x");
    EXPECT_EQ(tasto.Suonati(), 1u);
    EXPECT_EQ(cf->GetValue(), lungo);
    Campanello incolla;
    crvTest::Incolla(cf, "yz");
    EXPECT_EQ(incolla.Suonati(), 1u);
    EXPECT_EQ(cf->GetValue(), lungo);

    Campanello cancella;
    crvTest::PremiTasto(cf, WXK_BACK);
    EXPECT_EQ(cancella.Suonati(), 0u);
    EXPECT_EQ(cf->GetValue(), lungo.Left(26));
    EXPECT_TRUE(m_frame->m_modificato);
    // Typed over a selection, as over a paste: the text does not grow.
    cf->SetSelection(0, 3);
    Campanello sopra;
    crvTest::Digita(cf, "z");
    EXPECT_EQ(sopra.Suonati(), 0u);
    EXPECT_EQ(cf->GetValue(), "z" + lungo.Mid(3, 23));
    cf->SetSelection(0, 1);
    crvTest::Digita(cf, "yx");
    EXPECT_EQ(cf->GetValue(), "y" + lungo.Mid(3, 23));
    Ok(e);
    EXPECT_EQ(Cf(), "y" + lungo.Mid(3, 23));
}

// Within the limit a paste keeps what fits, wherever the caret is, by menu, keyboard
// or middle button, and the bell rings once for what was left out.
TEST_F(crvLimiteDigitazioneClientiTest, APasteKeepsWhatFits) {
    InserisciCliente(1, "Rossi");
    crvPanelOperazioniAnagrafica* e = Modifica();
    ASSERT_TRUE(e);
    wxTextCtrl* cf = Campo(e, EDITOR_CF);
    const struct {
        const char* prima;
        long da, a; // the caret, or the selection pasted over
        const char* incollato;
        int come; // 0 menu, 1 Ctrl+V, 2 middle button
        const char* dopo;
        unsigned long suonati;
    } casi[] = {
        {"", 0, 0, "12345678901234567890XYZ", 0, "12345678901234567890", 1},
        {"ab", 1, 1, "123456789012345678901", 0, "a123456789012345678b", 1},
        {"ab", 2, 2, "123456789012345678", 1, "ab123456789012345678", 0},
        {"abcdefghij", 10, 10, "12345678901", 2, "abcdefghij1234567890", 1},
        {"abcdefghijklmnopqrst", 0, 0, "Z", 0, "abcdefghijklmnopqrst", 1},
        {"abcdefghijklmnopqrst", 0, 2, "123", 0, "12cdefghijklmnopqrst", 1},
        {"abcdefghijklmnopqrst", 5, 8, "12", 1, "abcde12ijklmnopqrst", 0},
    };
    for (const auto& c : casi) {
        cf->SetValue(c.prima);
        if (c.da == c.a)
            cf->SetInsertionPoint(c.da);
        else
            cf->SetSelection(c.da, c.a);
        Campanello campanello;
        if (c.come == 0) {
            crvTest::Incolla(cf, c.incollato);
        } else if (c.come == 1) {
            if (wxTheClipboard->Open()) {
                wxTheClipboard->SetData(new wxTextDataObject(c.incollato));
                wxTheClipboard->Close();
            }
            crvTest::PremiTasto(cf, 'V', wxMOD_CONTROL);
        } else {
            crvTest::IncollaConTastoCentrale(cf, c.incollato);
        }
        EXPECT_EQ(cf->GetValue(), c.dopo) << c.incollato;
        EXPECT_EQ(campanello.Suonati(), c.suonati) << c.incollato;
    }
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e, EDITOR_ANNULLA);
}

// A stored text longer than its field in a document is shown whole and saved as it is.
class crvLimiteDigitazioneDocumentiTest : public crvTestFatture {};

TEST_F(crvLimiteDigitazioneDocumentiTest, LongerStoredTextsOfAnInvoiceStay) {
    long long c = Cliente("Rossi");
    long long id = FatturaSalvata(3, 2015, c, {Riga("", "Libera", "1", "5")});
    const wxString modalita(L'm', 230), testo(L't', 300); // fields of 200 and 250
    ASSERT_TRUE(Db().Esegui("UPDATE fatture SET modalita_pagamento = ?, testo_aggiuntivo = ?",
                            {modalita, testo}));
    crvPanelOperazioniFatture* e = ApriFattura(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_testoModalitaPagamento->GetValue(), modalita);
    EXPECT_EQ(e->m_testoAggiuntivo->GetValue(), testo);
    EXPECT_FALSE(m_frame->m_modificato);
    Premi(e, 36); // OK
    ASSERT_EQ(Editore(), nullptr);
    EXPECT_EQ(Valore("SELECT modalita_pagamento FROM fatture"), modalita);
    EXPECT_EQ(Valore("SELECT testo_aggiuntivo FROM fatture"), testo);
}

class crvLimiteDigitazioneMagazzinoTest : public crvTestPanelMagazzino {};

// The product editor: a stored barcode longer than its 20 stays through Modifica and
// OK; a decimal field at its limit refuses the comma key's point with the bell.
TEST_F(crvLimiteDigitazioneMagazzinoTest, TheProductEditorKeepsALongerBarcode) {
    const wxString barre = "800123456789012345678901"; // 24
    long long rossi = Fornitore("Rossi srl");
    long long p = Prodotto({{"id_fornitore", rossi},
                            {"codice_barre", barre},
                            {"codice", "CH"},
                            {"descrizione", "Chianti"}});
    crvPanelMagazzino* lista = ApriLista();
    crvTest::SelezionaRiga(lista->Griglia(), 0);
    Premi(crvPanelMagazzino::ID_MODIFICA);
    crvPanelOperazioniMagazzino* e = m_frame->m_panelOperazioniMagazzino;
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Campo(crvPanelOperazioniMagazzino::ID_CODICE_BARRE)->GetValue(), barre);

    wxTextCtrl* costo = e->Campo(crvPanelOperazioniMagazzino::ID_COSTO_ACQUISTO);
    costo->SelectAll();
    Campanello campanello;
    crvTest::Digita(costo, "1234567890");
    EXPECT_EQ(campanello.Suonati(), 0u);
    crvTest::PremiTasto(costo, WXK_NUMPAD_DECIMAL, wxMOD_NONE, ',');
    crvTest::Digita(costo, "1");
    EXPECT_EQ(costo->GetValue(), "1234567890");
    EXPECT_EQ(campanello.Suonati(), 2u);

    Premi(crvPanelOperazioniMagazzino::ID_OK);
    crvTest::SvuotaEventi();
    ASSERT_EQ(m_frame->m_panelOperazioniMagazzino, nullptr);
    EXPECT_EQ(Campo(p, "codice_barre"), barre);
    EXPECT_EQ(Numero(p, "costo_acquisto"), 1234567890);
}

// The serial dialog and the appointment dialog take the same limit.
TEST_F(crvLimiteDigitazioneMagazzinoTest, TheSerialDialogShowsALongerSerialWhole) {
    const wxString lungo(L'7', 25);
    crvDialogSeriali* d = new crvDialogSeriali(m_frame, lungo, "");
    EXPECT_EQ(d->GetPrimoSeriale(), lungo);
    EXPECT_FALSE(m_frame->m_modificato);
    d->CampoPrimo()->SetInsertionPointEnd();
    Campanello campanello;
    crvTest::Digita(d->CampoPrimo(), "8");
    EXPECT_EQ(d->GetPrimoSeriale(), lungo);
    crvTest::Incolla(d->CampoUltimo(), wxString(L'9', 30));
    EXPECT_EQ(d->GetUltimoSeriale(), wxString(L'9', 20));
    EXPECT_EQ(campanello.Suonati(), 2u);
    d->Destroy();
    crvTest::SvuotaEventi();
}

class crvLimiteDigitazioneAppuntamentoTest : public crvTestAnagrafiche {};

TEST_F(crvLimiteDigitazioneAppuntamentoTest, TheCustomerOfAnAppointmentTakesFifty) {
    wxArrayString nomi, id;
    nomi.Add("Primo");
    id.Add("1");
    crvDialogAppuntamento* d = new crvDialogAppuntamento(nullptr, nomi, id);
    Campanello campanello;
    crvTest::Incolla(d->TestoCliente(), wxString(L'y', 60));
    EXPECT_EQ(d->TestoCliente()->GetValue(), wxString(L'y', 50));
    EXPECT_EQ(campanello.Suonati(), 1u);
    d->Destroy();
    crvTest::SvuotaEventi();
}

// The limit comes before every handler of the field and of its owner: one that takes
// the change or the key and passes nothing on still cannot let a longer text in, and a
// decimal field's limit counts what its own filter keeps.
TEST(crvLimiteDigitazioneOrdineTest, AheadOfEveryHandlerOfTheOwner) {
    wxFrame* finestra = new wxFrame(nullptr, wxID_ANY, "prova");
    wxTextCtrl* testo = new wxTextCtrl(finestra, wxID_ANY, "");
    vardoTestoNumericoVirgola* numero = new vardoTestoNumericoVirgola(finestra, wxID_ANY, "");
    crvLimiteDigitazione::Applica(testo, 5);
    crvLimiteDigitazione::Applica(numero, 6);
    int visti = 0;
    // The owner's handlers, bound after the limit (so run before any handler bound
    // earlier) and passing nothing on.
    testo->Bind(wxEVT_TEXT, [&visti](wxCommandEvent&) { ++visti; });
    testo->Bind(wxEVT_CHAR, [](wxKeyEvent& e) { e.Skip(); });
    numero->Bind(wxEVT_TEXT, [](wxCommandEvent&) {});
    finestra->Show();

    Campanello campanello;
    crvTest::Incolla(testo, "abcdefgh");
    EXPECT_EQ(testo->GetValue(), "abcde");
    EXPECT_EQ(campanello.Suonati(), 1u);
    EXPECT_GT(visti, 0);
    crvTest::Digita(testo, "x");
    EXPECT_EQ(testo->GetValue(), "abcde");

    // "1.234,56" reads as 1234.56 (seven characters), held to six.
    crvTest::Incolla(numero, "1.234,56");
    EXPECT_EQ(numero->GetValue(), "1234.5");
    finestra->Destroy();
    crvTest::SvuotaEventi();
}
