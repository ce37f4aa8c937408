#pragma once
#include <wx/modalhook.h>
#include <wx/string.h>
#include <deque>

// Types the queued texts into the next text-entry dialogs before the box recorder
// answers them (it is called first, being registered later).
class crvTestNomeCategoria : public wxModalDialogHook {
public:
    crvTestNomeCategoria() { Register(); }
    ~crvTestNomeCategoria() override { Unregister(); }
    void Digita(const wxString& testo) { m_testi.push_back(testo); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    std::deque<wxString> m_testi;
};
