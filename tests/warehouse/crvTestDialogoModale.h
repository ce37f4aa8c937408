#pragma once
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <functional>

// Stands in for the user of a modal dialog of class D: when the program runs one, the
// modal loop is skipped and `azione` acts on the dialog instead (typing, pressing its
// buttons); ShowModal returns what `azione` returns. Every other box goes on to
// crvTestDialoghi.
template <class D> class crvTestDialogoModale : public wxModalDialogHook {
public:
    explicit crvTestDialogoModale(std::function<int(D*)> azione) : m_azione(std::move(azione)) {
        Register();
    }
    ~crvTestDialogoModale() override { Unregister(); }
    int Volte() const { return m_volte; }

protected:
    int Enter(wxDialog* dialogo) override {
        D* d = dynamic_cast<D*>(dialogo);
        if (!d)
            return wxID_NONE;
        ++m_volte;
        return m_azione(d);
    }
    void Exit(wxDialog*) override {}

private:
    std::function<int(D*)> m_azione;
    int m_volte = 0;
};
