#include "controls/vardoCampanello.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "support/crvTestFinestra.h"
#include "support/crvTestEventi.h"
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

TEST_F(vardoTestoNumericoTest, TabellaDeiTasti) {
    struct {
        int codice;
        bool intero, virgola;
    } casi[] = {
        {'0', true, true},
        {'5', true, true},
        {'9', true, true},
        {WXK_NUMPAD0, true, true},
        {WXK_NUMPAD9, true, true},
        {WXK_BACK, true, true},
        {WXK_TAB, true, true},
        {WXK_DELETE, true, true},
        {WXK_CAPITAL, true, true},
        {WXK_LEFT, true, true},
        {WXK_RIGHT, true, true},
        {'.', false, true},
        {WXK_SEPARATOR, false, true},
        {WXK_NUMPAD_SEPARATOR, false, true},
        {WXK_NUMPAD_DECIMAL, false, true},
        {',', false, false},
        {'-', false, false},
        {WXK_SUBTRACT, false, false},
        {WXK_NUMPAD_SUBTRACT, false, false},
        {'=', false, false}, // '+' is Shift and this key
        {WXK_SPACE, false, false},
        {WXK_RETURN, false, false},
        {WXK_NUMPAD_ENTER, false, false},
        {WXK_ESCAPE, false, false},
        {WXK_HOME, false, false},
        {WXK_END, false, false},
        {WXK_UP, false, false},
        {WXK_DOWN, false, false},
        {WXK_PAGEUP, false, false},
        {WXK_PAGEDOWN, false, false},
        {WXK_INSERT, false, false},
        {WXK_NUMPAD_LEFT, false, false},
        {WXK_NUMPAD_HOME, false, false},
        {WXK_F1, false, false},
        {'A', false, false},
        {'E', false, false},
        {WXK_SHIFT, false, false},
        {WXK_CONTROL, false, false},
        {WXK_ALT, false, false},
        {WXK_NUMLOCK, false, false},
    };
    for (const auto& c : casi) {
        for (wxTextCtrl* campo :
             {static_cast<wxTextCtrl*>(m_intero), static_cast<wxTextCtrl*>(m_virgola)}) {
            bool atteso = campo == m_intero ? c.intero : c.virgola;
            bool passato = false;
            unsigned long campanelli =
                Campanelli([&] { passato = crvTest::PremiTasto(campo, c.codice); });
            EXPECT_EQ(passato, atteso)
                << "key " << c.codice << (campo == m_intero ? " integer" : " decimal");
            EXPECT_EQ(campanelli, atteso ? 0u : 1u) << "key " << c.codice;
        }
    }
}

TEST_F(vardoTestoNumericoTest, DigitareLasciaSoloLeCifre) {
    EXPECT_EQ(Campanelli([&] { crvTest::Digita(m_intero, "12a3"); }), 1u);
    EXPECT_EQ(m_intero->GetValue(), "123");

    EXPECT_EQ(Campanelli([&] { crvTest::Digita(m_virgola, "1,5"); }), 1u);
    EXPECT_EQ(m_virgola->GetValue(), "15");
    m_virgola->Clear();
    crvTest::Digita(m_virgola, "1.2.3");
    EXPECT_EQ(m_virgola->GetValue(), "1.2.3");

    m_intero->Clear();
    EXPECT_EQ(Campanelli([&] { crvTest::Digita(m_intero, "1.5"); }), 1u);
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
    EXPECT_EQ(m_virgola->GetValue(), "7,3") << "the keypad inserts the layout's decimal";
}

TEST_F(vardoTestoNumericoTest, ModificatoriSoliECombinazioni) {
    EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_intero, WXK_SHIFT); }), 1u);
    EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_intero, WXK_CONTROL); }), 1u);
    EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_intero, WXK_CAPITAL); }), 0u);
    // Only the key code is judged: a digit passes whatever is held.
    EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_intero, '4', wxMOD_SHIFT); }), 0u);
    EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_intero, '4', wxMOD_CONTROL); }), 0u);
    // Ctrl+V arrives with the letter's key code and pastes nothing.
    m_intero->ChangeValue("12");
    m_intero->SetInsertionPointEnd();
    EXPECT_EQ(Campanelli([&] { crvTest::PremiTasto(m_intero, 'V', wxMOD_CONTROL); }), 1u);
    EXPECT_EQ(m_intero->GetValue(), "12");
    // The context menu's paste is not filtered: owners convert what they find.
    EXPECT_EQ(Campanelli([&] { crvTest::Incolla(m_intero, "ab3"); }), 0u);
    EXPECT_EQ(m_intero->GetValue(), "12ab3");
}

TEST_F(vardoTestoNumericoTest, IlValoreInizialeNonVieneControllato) {
    vardoTestoNumericoIntero campo(m_finestra, wxID_ANY, "x-1");
    EXPECT_EQ(campo.GetValue(), "x-1");
    EXPECT_EQ(campo.GetWindowStyleFlag() & (wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB), 0);
}
