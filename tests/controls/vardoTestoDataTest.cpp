/*
 * Checks a date field in two roles: as a reader that splits day/month/year text and turns it into
 * ISO form, and as an input that refuses wrong characters while the user types. The refusing
 * happens when the owner calls ControllaDigitazione from its text-change handler, as the fixture
 * does; a field without that call takes any text. A refused change rings the bell and puts back
 * the text and caret remembered at the last key press, so the tests watch the bell, the text, the
 * caret and the number of change events together.
 */
#include "controls/crvConversioni.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoTestoData.h"
#include "support/crvTestFinestra.h"
#include "support/crvTestEventi.h"
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/panel.h>

namespace {
// An owner that checks the typing from its text-change handler, as the editors do.
class vardoTestoDataTest : public crvTestFinestra {
protected:
    void SetUp() override {
        crvTestFinestra::SetUp();
        m_data = new vardoTestoData(m_pannello, wxID_ANY, "");
        // Putting the old text back raises wxEVT_TEXT again, so this handler is entered a second
        // time from within the check. A refused key therefore adds 2 to m_cambiamenti and an
        // accepted one adds 1.
        m_data->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
            ++m_cambiamenti;
            m_data->ControllaDigitazione();
        });
    }
    // Types into the checked field and returns how many bells that typing rang, leaving out the
    // earlier ones.
    unsigned long Digita(const wxString& testo) {
        unsigned long prima = vardoCampanello::Suonati();
        crvTest::Digita(m_data, testo);
        return vardoCampanello::Suonati() - prima;
    }

    vardoTestoData* m_data = nullptr;
    int m_cambiamenti = 0;
};
} // namespace

TEST_F(vardoTestoDataTest, EsempiDelCampoEDellaConversione) {
    // An empty iso marks text that is not a valid date, though its pieces can still be read. A day
    // or month from 1 to 9 gains a leading zero, while the year stays as written: 5/3/24 gives
    // 24-03-05, with no century added. Missing pieces read as 0 for day and month and 0000 for the
    // year.
    struct {
        const char* testo;
        const char *giorno, *mese, *anno, *iso;
    } casi[] = {
        {"5/3/2024", "05", "03", "2024", "2024-03-05"},
        {"05/03/2024", "05", "03", "2024", "2024-03-05"},
        {"31/02/2024", "31", "02", "2024", ""},
        // Only days that exist on the calendar.
        {"29/02/2024", "29", "02", "2024", "2024-02-29"},
        {"29/02/2026", "29", "02", "2026", ""},
        {"29/02/1900", "29", "02", "1900", ""},
        {"29/02/2000", "29", "02", "2000", "2000-02-29"},
        {"31/04/2026", "31", "04", "2026", ""},
        {"30/04/2026", "30", "04", "2026", "2026-04-30"},
        {"31/12/2026", "31", "12", "2026", "2026-12-31"},
        {"00/13/2026", "00", "13", "2026", ""},
        {"5/3/24", "05", "03", "24", "24-03-05"},
        {"5/3/", "05", "03", "0000", ""},
        {"5/3", "05", "0", "0000", ""},
        {"", "0", "0", "0000", ""},
        {"2024-03-05", "0", "0", "0000", ""},
        {"0/3/2024", "0", "03", "2024", ""},
        {"00/3/2024", "00", "03", "2024", ""},
        {"5/13/2024", "05", "13", "2024", ""},
        {"015/3/2024", "015", "03", "2024", "2024-03-015"},
        {"5/3/+2024", "05", "03", "+2024", "+2024-03-05"},
        {"-5/3/2024", "0-5", "03", "2024", ""},
        {"+/3/2024", "+", "03", "2024", ""},
        {"5/3/-", "05", "03", "-", ""},
        // Beyond the worked table.
        {"99/12/2024", "99", "12", "2024", ""},
        {"5/3/0024", "05", "03", "0024", "0024-03-05"},
        {"+5/3/2024", "05", "03", "2024", "2024-03-05"},
        {"5/3/2024/", "05", "03", "0000", ""},
        {"5/x/2024", "05", "0", "0000", ""},
        {"99999999999999999999/3/2024", "99999999999999999999", "03", "2024", ""},
        {"5/3/0", "05", "03", "0", ""},
    };
    // Unchecked, as the main window's hidden converter: it takes any text.
    vardoTestoData* campo = new vardoTestoData(m_finestra, wxID_ANY, "");
    for (const auto& c : casi) {
        campo->SetValue(c.testo);
        // The readings below mean something only if the field holds the text exactly as given, so
        // a mismatch ends the test.
        ASSERT_EQ(campo->GetValue(), c.testo);
        EXPECT_EQ(campo->LeggiGiorno(), c.giorno) << c.testo;
        EXPECT_EQ(campo->LeggiMese(), c.mese) << c.testo;
        EXPECT_EQ(campo->LeggiAnno(), c.anno) << c.testo;
        EXPECT_EQ(campo->LeggiDataIso(), c.iso) << c.testo;
        // The expected validity is taken from the table: true when the iso text has at least one
        // character.
        EXPECT_EQ(campo->VerificaData(), *c.iso != 0) << c.testo;
        // The free function and the field must agree on each case, so a change to the rules of one
        // has to be made in the other too.
        EXPECT_EQ(ConvertiDataInIso(c.testo), c.iso) << c.testo;
    }
}

TEST_F(vardoTestoDataTest, UnaDataDigitataPassaSenzaCampanello) {
    EXPECT_EQ(Digita("12/03/2024"), 0u);
    EXPECT_EQ(m_data->GetValue(), "12/03/2024");
    EXPECT_EQ(m_data->LeggiDataIso(), "2024-03-12");
    // The date has ten characters, each raising one change; a restore along the way would have
    // raised the count.
    EXPECT_EQ(m_cambiamenti, 10);
}

TEST_F(vardoTestoDataTest, UnaLetteraVieneTolta) {
    crvTest::Digita(m_data, "12/03/2024");
    // Position 4 is between the 0 and the 3 of the month, so the caret is tested in the middle of
    // the text and not at its end.
    m_data->SetInsertionPoint(4);
    m_cambiamenti = 0;
    EXPECT_EQ(Digita("x"), 1u);
    EXPECT_EQ(m_data->GetValue(), "12/03/2024");
    EXPECT_EQ(m_data->GetInsertionPoint(), 4) << "caret back where it was before the key";
    EXPECT_EQ(m_cambiamenti, 2) << "the restore raises one more text change";
    // Typing goes on at the caret.
    crvTest::PremiTasto(m_data, WXK_DELETE);
    // Delete has removed the 3 after the caret, so the 4 takes its place and the month becomes 04.
    EXPECT_EQ(Digita("4"), 0u);
    EXPECT_EQ(m_data->GetValue(), "12/04/2024");
}

TEST_F(vardoTestoDataTest, BarreFuoriPostoVengonoTolte) {
    struct {
        const char* prima;
        const char* tasto;
        const char* dopo;
    } casi[] = {
        {"12/03/2024", "/", "12/03/2024"}, // a third '/'
        {"", "/", ""},                     // empty day piece
        {"12/", "/", "12/"},               // empty month piece
        {"12/03/20", "a", "12/03/20"},
        {"1", " ", "1"},
    };
    for (const auto& c : casi) {
        // ChangeValue raises no text event, so emptying the field runs no check. The starting text
        // is then typed key by key, which keeps the remembered text up to date.
        m_data->ChangeValue("");
        crvTest::Digita(m_data, c.prima);
        EXPECT_EQ(Digita(c.tasto), 1u) << c.prima << " + " << c.tasto;
        EXPECT_EQ(m_data->GetValue(), c.dopo) << c.prima << " + " << c.tasto;
    }
}

TEST_F(vardoTestoDataTest, SegniAmmessiMentreSiDigita) {
    EXPECT_EQ(Digita("+5/3/2024"), 0u);
    EXPECT_TRUE(m_data->VerificaData());
    EXPECT_EQ(m_data->LeggiDataIso(), "2024-03-05");
    m_data->ChangeValue("");
    // The check on typing is looser than VerificaData, since a half-written date has to pass. A
    // lone sign is let through as a day, yet the finished text is not a date.
    EXPECT_EQ(Digita("+/-3/2024"), 0u);
    EXPECT_FALSE(m_data->VerificaData());
    EXPECT_EQ(m_data->LeggiDataIso(), "");
}

TEST_F(vardoTestoDataTest, IncollareTornaAllUltimoTasto) {
    crvTest::Digita(m_data, "12");
    EXPECT_EQ(m_data->GetInsertionPoint(), 2);
    unsigned long prima = vardoCampanello::Suonati();
    // This paste comes without a key press. The remembered text was taken when the 2 was pressed,
    // before it went in, so the field falls back to "1" and not to "12".
    crvTest::Incolla(m_data, "x");
    EXPECT_EQ(vardoCampanello::Suonati() - prima, 1u);
    EXPECT_EQ(m_data->GetValue(), "1") << "the text of the last key press";
    EXPECT_EQ(m_data->GetInsertionPoint(), 1);
}

// A date is selected with Ctrl+A and typed over; cut and paste move it whole, and a
// pasted text that cannot become a date goes back to the text of that key press.
TEST_F(vardoTestoDataTest, UnaDataSiSelezionaESiRiscrive) {
    m_data->ChangeValue("16/12/2026");
    m_data->SetInsertionPointEnd();
    unsigned long prima = vardoCampanello::Suonati();
    for (int codice : {'A', 'C', 'Z'})
        EXPECT_TRUE(crvTest::PremiTasto(m_data, codice, wxMOD_CONTROL)) << char(codice);
    EXPECT_EQ(m_data->GetValue(), "16/12/2026");
    // Copy and undo have left the selection of Ctrl+A in place, so the first digit replaces the
    // old date and the rest follows it.
    EXPECT_EQ(Digita("01/02/2026"), 0u);
    EXPECT_EQ(m_data->GetValue(), "01/02/2026");
    EXPECT_EQ(m_data->LeggiDataIso(), "2026-02-01");

    crvTest::PremiTasto(m_data, 'A', wxMOD_CONTROL);
    // Cutting leaves the field empty, which the check accepts; pasting the whole date back passes
    // as well, and up to here no bell has rung.
    crvTest::PremiTasto(m_data, 'X', wxMOD_CONTROL);
    EXPECT_EQ(m_data->GetValue(), "");
    crvTest::PremiTasto(m_data, 'V', wxMOD_CONTROL);
    EXPECT_EQ(m_data->GetValue(), "01/02/2026");
    EXPECT_EQ(vardoCampanello::Suonati(), prima);

    if (wxTheClipboard->Open()) {
        // The clipboard takes ownership of the data object, so it is not deleted here.
        wxTheClipboard->SetData(new wxTextDataObject("domani"));
        wxTheClipboard->Close();
    }
    m_data->SetInsertionPointEnd();
    // Ctrl+V is itself a key press, so the text is remembered just before the paste. The refused
    // word therefore costs nothing and the full date returns, unlike a paste made without a key.
    crvTest::PremiTasto(m_data, 'V', wxMOD_CONTROL);
    EXPECT_EQ(m_data->GetValue(), "01/02/2026");
    EXPECT_EQ(vardoCampanello::Suonati(), prima + 1);
}

TEST_F(vardoTestoDataTest, LaFotografiaIniziaVuota) {
    vardoTestoData* campo = new vardoTestoData(m_finestra, wxID_ANY, "5/3/2024");
    campo->Bind(wxEVT_TEXT, [campo](wxCommandEvent&) { campo->ControllaDigitazione(); });
    EXPECT_EQ(campo->LeggiDataIso(), "2024-03-05");
    // The text given to the constructor is not remembered, so a refused paste before the first key
    // clears the field, even though it held a valid date.
    crvTest::Incolla(campo, "x");
    EXPECT_EQ(campo->GetValue(), "") << "no key pressed yet: the snapshot is empty";
}

TEST_F(vardoTestoDataTest, IlRipristinoFinisce) {
    // A text set without an event, then edited by a key: the snapshot itself breaks
    // the rules, and putting it back must not loop.
    m_data->ChangeValue("ab");
    m_data->SetInsertionPointEnd();
    m_cambiamenti = 0;
    EXPECT_EQ(Digita("c"), 1u);
    EXPECT_EQ(m_data->GetValue(), "ab");
    // One change is the typed "abc", the other the return to "ab". That second change runs the
    // check on a text that is itself wrong, and it must end there, without another restore or
    // bell.
    EXPECT_EQ(m_cambiamenti, 2);
}

TEST_F(vardoTestoDataTest, SenzaControlloPrendeQualsiasiTesto) {
    vardoTestoData* campo = new vardoTestoData(m_finestra, wxID_ANY, "");
    unsigned long prima = vardoCampanello::Suonati();
    // No handler calls ControllaDigitazione for this field, so the letters stay and the bell is
    // silent; the text still gives no ISO date.
    crvTest::Digita(campo, "ieri");
    EXPECT_EQ(campo->GetValue(), "ieri");
    EXPECT_EQ(vardoCampanello::Suonati(), prima);
    EXPECT_EQ(campo->LeggiDataIso(), "");
}
