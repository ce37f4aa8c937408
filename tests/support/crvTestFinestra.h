#pragma once
#include "support/crvTestAmbiente.h"
#include <wx/frame.h>
#include <wx/panel.h>

// A fixture with a top-level window and a panel to put the controls under test in;
// the window is destroyed after each test.
class crvTestFinestra : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        m_finestra = new wxFrame(nullptr, wxID_ANY, "prova", wxDefaultPosition, wxSize(600, 400));
        m_pannello = new wxPanel(m_finestra);
    }
    void TearDown() override {
        m_finestra->Destroy();
        crvTestAmbiente::TearDown();
    }

    wxFrame* m_finestra = nullptr;
    wxPanel* m_pannello = nullptr;
};
