#include "controls/vardoCampanello.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "support/crvTestFinestra.h"
#include "support/crvTestEventi.h"
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/panel.h>

namespace {
class vardoTestoNumericoTest : public crvTestFinestra {
protected:
    void SetUp() override {
        crvTestFinestra::SetUp();
        m_intero = new vardoTestoNumericoIntero(m_pannello, wxID_ANY, "");
        m_virgola = new vardoTestoNumericoVirgola(m_pannello, wxID_ANY, "");
    }
    // Bells rung by the action.
    template <class F> unsigned long Campanelli(F azione) {
        unsigned long prima = vardoCampanello::Suonati();
        azione();
        return vardoCampanello::Suonati() - prima;
    }

    vardoTestoNumericoIntero* m_intero = nullptr;
    vardoTestoNumericoVirgola* m_virgola = nullptr;
};
} // namespace

// How the decimal field takes a key: let through to the native field, turned into a
// point by the field itself, or refused with the bell.
enum Virgola { PASSA, PUNTO, NO };

TEST_F(vardoTestoNumericoTest, TabellaDeiTasti) {
    struct {
        int codice;
        bool intero;
        Virgola virgola;
    } casi[] = {
        {'0', true, PASSA},
        {'5', true, PASSA},
        {'9', true, PASSA},
        {WXK_NUMPAD0, true, PASSA},
        {WXK_NUMPAD9, true, PASSA},
        {WXK_BACK, true, PASSA},
        {WXK_TAB, true, PASSA},
        {WXK_DELETE, true, PASSA},
        {WXK_CAPITAL, true, PASSA},
        {WXK_LEFT, true, PASSA},
        {WXK_RIGHT, true, PASSA},
        {'.', false, PASSA},
        {',', false, PUNTO},
        {WXK_SEPARATOR, false, PUNTO},
        {WXK_NUMPAD_SEPARATOR, false, PUNTO},
        {WXK_NUMPAD_DECIMAL, false, PUNTO},
        {'-', false, NO},
        {WXK_SUBTRACT, false, NO},
        {WXK_NUMPAD_SUBTRACT, false, NO},
        {'=', false, NO}, // '+' is Shift and this key
        {WXK_SPACE, false, NO},
        {WXK_RETURN, false, NO},
        {WXK_NUMPAD_ENTER, false, NO},
        {WXK_ESCAPE, false, NO},
        {WXK_HOME, false, NO},
        {WXK_END, false, NO},
        {WXK_UP, false, NO},
        {WXK_DOWN, false, NO},
        {WXK_PAGEUP, false, NO},
        {WXK_PAGEDOWN, false, NO},
        {WXK_INSERT, false, NO},
        {WXK_NUMPAD_LEFT, false, NO},
        {WXK_NUMPAD_HOME, false, NO},
        {WXK_F1, false, NO},
        {'A', false, NO},
        {'E', false, NO},
        {WXK_SHIFT, false, NO},
        // Pressed first for the editing shortcuts.
        {WXK_CONTROL, true, PASSA},
        {WXK_ALT, false, NO},
        {WXK_NUMLOCK, false, NO},
    };
    for (const auto& c : casi) {
        m_intero->ChangeValue("");
        unsigned long campanelli = Campanelli([&] {
            EXPECT_EQ(crvTest::PremiTasto(m_intero, c.codice), c.intero) << "key " << c.codice;
        });
        EXPECT_EQ(campanelli, c.intero ? 0u : 1u) << "key " << c.codice << " integer";
        if (!c.intero) {
            EXPECT_EQ(m_intero->GetValue(), "") << "key " << c.codice << " integer";
        }

        m_virgola->ChangeValue("");
        campanelli = Campanelli([&] {
            EXPECT_EQ(crvTest::PremiTasto(m_virgola, c.codice, wxMOD_NONE, ','),
                      c.virgola == PASSA)
                << "key " << c.codice << " decimal";
        });
        EXPECT_EQ(campanelli, c.virgola == NO ? 1u : 0u) << "key " << c.codice << " decimal";
        if (c.virgola == PUNTO) {
            EXPECT_EQ(m_virgola->GetValue(), ".") << "key " << c.codice;
        } else if (c.virgola == NO) {
            EXPECT_EQ(m_virgola->GetValue(), "") << "key " << c.codice;
        }
    }
}

TEST_F(vardoTestoNumericoTest, DigitareLasciaSoloLeCifre) {
    EXPECT_EQ(Campanelli([&] { crvTest::Digita(m_intero, "12a3"); }), 1u);
    EXPECT_EQ(m_intero->GetValue(), "123");

    EXPECT_EQ(Campanelli([&] { crvTest::Digita(m_virgola, "0,50"); }), 0u);
    EXPECT_EQ(m_virgola->GetValue(), "0.50") << "the comma is the decimal point";
    EXPECT_EQ(m_virgola->GetInsertionPoint(), 4);
    m_virgola->Clear();
    EXPECT_EQ(Campanelli([&] { crvTest::Digita(m_virgola, "1.2.3"); }), 1u);
    EXPECT_EQ(m_virgola->GetValue(), "1.23") << "a second point is refused";
    // A comma typed over a selection replaces it, as any character does.
    m_virgola->ChangeValue("1234");
    m_virgola->SetSelection(1, 3);
    crvTest::Digita(m_virgola, ",");
    EXPECT_EQ(m_virgola->GetValue(), "1.4");
    EXPECT_EQ(m_virgola->GetInsertionPoint(), 2);

    m_intero->Clear();
    EXPECT_EQ(Campanelli([&] { crvTest::Digita(m_intero, "1.5"); }), 1u);
    EXPECT_EQ(Campanelli([&] { crvTest::Digita(m_intero, ","); }), 1u);
    EXPECT_EQ(m_intero->GetValue(), "15");
}

TEST_F(vardoTestoNumericoTest, NessunSegnoSiPuoDigitare) {
    for (wxTextCtrl* campo :
         {static_cast<wxTextCtrl*>(m_intero), static_cast<wxTextCtrl*>(m_virgola)}) {
        EXPECT_EQ(Campanelli([&] { crvTest::Digita(campo, "-5+"); }), 2u);
        crvTest::PremiTasto(campo, WXK_NUMPAD_SUBTRACT);
        crvTest::PremiTasto(campo, WXK_SUBTRACT);
        EXPECT_EQ(campo->GetValue(), "5");
    }
}

TEST_F(vardoTestoNumericoTest, TastiDiSpostamentoENonFannoNulla) {
    m_virgola->ChangeValue("123");
    m_virgola->SetInsertionPoint(1);
    for (int codice : {WXK_HOME, WXK_END, WXK_UP, WXK_DOWN, WXK_RETURN, WXK_ESCAPE}) {
        EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_virgola, codice); }), 1u) << codice;
        EXPECT_EQ(m_virgola->GetInsertionPoint(), 1) << codice;
        EXPECT_EQ(m_virgola->GetValue(), "123") << codice;
    }
    // Left, Right, Backspace and Delete edit as usual.
    crvTest::PremiTasto(m_virgola, WXK_RIGHT);
    EXPECT_EQ(m_virgola->GetInsertionPoint(), 2);
    crvTest::PremiTasto(m_virgola, WXK_BACK);
    EXPECT_EQ(m_virgola->GetValue(), "13");
    crvTest::PremiTasto(m_virgola, WXK_LEFT);
    crvTest::PremiTasto(m_virgola, WXK_DELETE);
    EXPECT_EQ(m_virgola->GetValue(), "3");
    crvTest::PremiTasto(m_virgola, WXK_NUMPAD7);
    crvTest::PremiTasto(m_virgola, WXK_NUMPAD_DECIMAL, wxMOD_NONE, ',');
    EXPECT_EQ(m_virgola->GetValue(), "7.3") << "the keypad's decimal key is a point, whatever "
                                               "the layout";
}

TEST_F(vardoTestoNumericoTest, ModificatoriSoliECombinazioni) {
    EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_intero, WXK_SHIFT); }), 1u);
    EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_intero, WXK_ALT); }), 1u);
    EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_intero, WXK_CONTROL); }), 0u);
    EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_intero, WXK_CAPITAL); }), 0u);
    // A digit passes whatever is held.
    EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_intero, '4', wxMOD_SHIFT); }), 0u);
    EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_intero, '4', wxMOD_CONTROL); }), 0u);
}

namespace {
void Appunti(const wxString& testo) {
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(testo));
        wxTheClipboard->Close();
    }
}
} // namespace

// The editing shortcuts reach the native field in both fields; the other Ctrl
// combinations of letters are refused.
TEST_F(vardoTestoNumericoTest, LeScorciatoieDiModificaPassano) {
    const struct {
        int codice;
        int modificatori;
        bool passa;
    } casi[] = {
        {'A', wxMOD_CONTROL, true},  {'C', wxMOD_CONTROL, true},
        {'X', wxMOD_CONTROL, true},  {'V', wxMOD_CONTROL, true},
        {'Z', wxMOD_CONTROL, true},  {'A', wxMOD_NONE, false},
        {'A', wxMOD_SHIFT, false},   {'B', wxMOD_CONTROL, false},
        {'Y', wxMOD_CONTROL, false}, {'A', wxMOD_CONTROL | wxMOD_ALT, false},
    };
    for (wxTextCtrl* campo :
         {static_cast<wxTextCtrl*>(m_intero), static_cast<wxTextCtrl*>(m_virgola)}) {
        for (const auto& c : casi) {
            campo->ChangeValue("12");
            campo->SetInsertionPointEnd();
            Appunti("3");
            bool passato = false;
            const unsigned long campanelli =
                Campanelli([&] { passato = crvTest::PremiTasto(campo, c.codice, c.modificatori); });
            EXPECT_EQ(passato, c.passa) << char(c.codice) << " " << c.modificatori;
            EXPECT_EQ(campanelli, c.passa ? 0u : 1u) << char(c.codice) << " " << c.modificatori;
            if (!c.passa) {
                EXPECT_EQ(campo->GetValue(), "12") << char(c.codice) << " " << c.modificatori;
            }
        }
    }
}

// A number is selected with Ctrl+A and typed over, not added to; cut, copy and paste
// move numbers between the fields, a pasted text keeping what the keys would take.
TEST_F(vardoTestoNumericoTest, UnNumeroSiSelezionaESiRiscrive) {
    const struct {
        bool decimale;
        const char* prima;
        const char* digitato;
        const char* dopo;
        unsigned long campanelli;
    } riscritti[] = {
        {true, "2.35", "4,90", "4.90", 0},
        {true, "1.234,56", "7", "7", 0},
        {true, "2.35", "1.5.", "1.5", 1},
        {false, "125", "40", "40", 0},
        {false, "125", "2,5", "25", 1},
    };
    for (const auto& c : riscritti) {
        wxTextCtrl* campo = c.decimale ? static_cast<wxTextCtrl*>(m_virgola) : m_intero;
        campo->ChangeValue(c.prima);
        campo->SetInsertionPointEnd();
        const unsigned long campanelli = Campanelli([&] {
            crvTest::PremiTasto(campo, 'A', wxMOD_CONTROL);
            crvTest::Digita(campo, c.digitato);
        });
        EXPECT_EQ(campo->GetValue(), c.dopo) << c.prima << " then " << c.digitato;
        EXPECT_EQ(campanelli, c.campanelli) << c.prima << " then " << c.digitato;
    }

    // Cut from the decimal field, pasted into the whole-number one: the point goes,
    // with the bell.
    m_virgola->ChangeValue("12.5");
    m_virgola->SetInsertionPointEnd();
    crvTest::PremiTasto(m_virgola, 'A', wxMOD_CONTROL);
    crvTest::PremiTasto(m_virgola, 'X', wxMOD_CONTROL);
    EXPECT_EQ(m_virgola->GetValue(), "");
    m_intero->ChangeValue("");
    EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_intero, 'V', wxMOD_CONTROL); }), 1u);
    EXPECT_EQ(m_intero->GetValue(), "125");
    // Copied back and pasted over a selection: the copy leaves the field as it was.
    m_intero->SetSelection(0, 2);
    crvTest::PremiTasto(m_intero, 'C', wxMOD_CONTROL);
    EXPECT_EQ(m_intero->GetValue(), "125");
    m_virgola->ChangeValue("0.5");
    m_virgola->SetSelection(0, 1);
    EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_virgola, 'V', wxMOD_CONTROL); }), 0u);
    EXPECT_EQ(m_virgola->GetValue(), "12.5");
    // A price copied from elsewhere, the Italian way with its currency.
    Appunti("1.234,56 EUR");
    m_virgola->ChangeValue("");
    EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_virgola, 'V', wxMOD_CONTROL); }), 1u);
    EXPECT_EQ(m_virgola->GetValue(), "1234.56");
}

// However the text arrives, it keeps what the keys would let through; the bell
// rings only when something was dropped.
TEST_F(vardoTestoNumericoTest, IlTestoIncollatoTieneSoloQuelloCheITastiAccettano) {
    struct {
        const char* incollato;
        const char *intero, *virgola;
        bool campanelloIntero, campanelloVirgola;
    } casi[] = {
        {"0,50", "050", "0.50", true, false},
        {"12.5", "125", "12.5", true, false},
        {"abc", "", "", true, true},
        {"-3", "3", "3", true, true},
        {"1 234,5\n", "12345", "1234.5", true, true},
        {"42", "42", "42", false, false},
        {"", "", "", false, false},
    };
    for (bool centrale : {false, true}) {
        for (const auto& c : casi) {
            for (wxTextCtrl* campo :
                 {static_cast<wxTextCtrl*>(m_intero), static_cast<wxTextCtrl*>(m_virgola)}) {
                bool intero = campo == m_intero;
                campo->ChangeValue("");
                unsigned long campanelli = Campanelli([&] {
                    if (centrale)
                        crvTest::IncollaConTastoCentrale(campo, c.incollato);
                    else
                        crvTest::Incolla(campo, c.incollato);
                });
                wxString atteso = intero ? c.intero : c.virgola;
                EXPECT_EQ(campo->GetValue(), atteso)
                    << c.incollato << (intero ? " integer" : " decimal") << " middle " << centrale;
                EXPECT_EQ(campanelli,
                          (intero ? c.campanelloIntero : c.campanelloVirgola) ? 1u : 0u)
                    << c.incollato << (intero ? " integer" : " decimal");
                EXPECT_EQ(campo->GetInsertionPoint(), long(atteso.length())) << c.incollato;
            }
        }
    }
    // Pasted into the middle, over a selection: the rest of the text stays as it was.
    m_virgola->ChangeValue("1299");
    m_virgola->SetSelection(2, 3);
    crvTest::Incolla(m_virgola, "x,5");
    EXPECT_EQ(m_virgola->GetValue(), "12.59");
    EXPECT_EQ(m_virgola->GetInsertionPoint(), 4);
}

// The owner's own values are not filtered, and the text it set is not filtered
// again when the user edits around it.
TEST_F(vardoTestoNumericoTest, IValoriDellOwnerRestanoComeSono) {
    for (bool conEvento : {false, true}) {
        if (conEvento)
            m_virgola->SetValue("-2.5");
        else
            m_virgola->ChangeValue("-2.5");
        EXPECT_EQ(m_virgola->GetValue(), "-2.5");
        m_virgola->SetInsertionPointEnd();
        EXPECT_EQ(Campanelli([&] { crvTest::Digita(m_virgola, "0"); }), 0u);
        EXPECT_EQ(m_virgola->GetValue(), "-2.50");
        crvTest::Incolla(m_virgola, "1");
        EXPECT_EQ(m_virgola->GetValue(), "-2.501");
    }
    // A field that cannot be edited takes no point from the comma key either.
    m_virgola->ChangeValue("3");
    m_virgola->SetEditable(false);
    crvTest::PremiTasto(m_virgola, ',');
    EXPECT_EQ(m_virgola->GetValue(), "3");
}

TEST_F(vardoTestoNumericoTest, IlValoreInizialeNonVieneControllato) {
    vardoTestoNumericoIntero campo(m_finestra, wxID_ANY, "x-1");
    EXPECT_EQ(campo.GetValue(), "x-1");
    EXPECT_EQ(campo.GetWindowStyleFlag() & (wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB), 0);
}

// Italian numbers: the points before a comma were thousands marks. The same text typed
// key by key, pasted at once, or typed after what the field held.
TEST_F(vardoTestoNumericoTest, IPuntiPrimaDellaVirgolaSonoMigliaia) {
    struct {
        const char* prima;  // already in the field, caret at its end
        const char* testo;
        const char* digitato;
        unsigned long campanelliDigitato;
        const char* incollato;
        unsigned long campanelliIncollato;
    } casi[] = {
        {"", "1.234,56", "1234.56", 0, "1234.56", 0},
        {"", "1.234.567,89", "1234567.89", 1, "1234567.89", 0},
        {"", "12,5", "12.5", 0, "12.5", 0},
        {"", "1.5", "1.5", 0, "1.5", 0},
        {"", "1.5.", "1.5", 1, "1.5", 1},
        {"", "1,5,7", "15.7", 0, "15.7", 0},
        {"", "1.234,5.6", "1234.56", 1, "1234.56", 1},
        {"1.234", ",56", "1234.56", 0, "1234.56", 0},
        {"12.5", ".", "12.5", 1, "12.5", 1},
        {"1.234", "5", "1.2345", 0, "1.2345", 0},
        {"-2.5", ",5", "-25.5", 0, "-25.5", 0},
    };
    for (const auto& c : casi) {
        for (bool incolla : {false, true}) {
            m_virgola->ChangeValue(c.prima);
            m_virgola->SetInsertionPointEnd();
            unsigned long campanelli = Campanelli([&] {
                if (incolla)
                    crvTest::Incolla(m_virgola, c.testo);
                else
                    crvTest::Digita(m_virgola, c.testo);
            });
            const wxString atteso = incolla ? c.incollato : c.digitato;
            EXPECT_EQ(m_virgola->GetValue(), atteso)
                << c.prima << " + " << c.testo << (incolla ? " pasted" : " typed");
            EXPECT_EQ(campanelli, incolla ? c.campanelliIncollato : c.campanelliDigitato)
                << c.prima << " + " << c.testo << (incolla ? " pasted" : " typed");
            EXPECT_EQ(m_virgola->GetInsertionPoint(), long(atteso.length())) << c.testo;
        }
    }
    // The keypad's decimal key counts as the comma; a point typed over the selection
    // that held the only point is no second point.
    m_virgola->ChangeValue("1.234");
    m_virgola->SetInsertionPointEnd();
    crvTest::PremiTasto(m_virgola, WXK_NUMPAD_DECIMAL, wxMOD_NONE, '.');
    EXPECT_EQ(m_virgola->GetValue(), "1234.");
    m_virgola->ChangeValue("12.5");
    m_virgola->SetSelection(2, 4);
    EXPECT_EQ(Campanelli([&] { crvTest::Digita(m_virgola, ".7"); }), 0u);
    EXPECT_EQ(m_virgola->GetValue(), "12.7");
    // A comma typed in the middle moves the caret back by the marks dropped before it.
    m_virgola->ChangeValue("1.234.56");
    m_virgola->SetInsertionPoint(7);
    crvTest::Digita(m_virgola, ",");
    EXPECT_EQ(m_virgola->GetValue(), "12345.6");
    EXPECT_EQ(m_virgola->GetInsertionPoint(), 6);
}
