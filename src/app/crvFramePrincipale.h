#pragma once
#include <wx/frame.h>
#include <wx/sizer.h>
#include <vector>

class crvDatabase;
class crvPanelPrincipale;

class crvFramePrincipale : public wxFrame {
public:
    crvFramePrincipale();
    ~crvFramePrincipale() override;

    // Navigation: the live panels form one chain from the home panel to the shown one.
    // Apre hides the shown panel and puts `nuovo` on top.
    void MostraPanelSopra(wxWindow* nuovo);
    // Removes the top panel, destroys it once the running handler has returned, and
    // shows the one beneath. Returns the panel shown again.
    wxWindow* ChiudiPanelSopra();
    wxWindow* PanelMostrato() const { return m_pila.empty() ? nullptr : m_pila.back(); }
    const std::vector<wxWindow*>& PilaPanel() const { return m_pila; }

    // Opens a panel of class P built with (this, args...) and keeps it in `slot`.
    template <class P, class... A> P* Apri(P*& slot, A&&... args) {
        P* p = new P(this, std::forward<A>(args)...);
        slot = p;
        MostraPanelSopra(p);
        return p;
    }
    // Closes the top panel held in `slot`; the slot then points at the nearest live
    // panel of the same class further down the chain, or is null.
    template <class P> wxWindow* Chiudi(P*& slot) {
        wxWindow* sotto = ChiudiPanelSopra();
        slot = nullptr;
        for (auto it = m_pila.rbegin(); it != m_pila.rend(); ++it)
            if (P* p = dynamic_cast<P*>(*it)) {
                slot = p;
                break;
            }
        return sotto;
    }

    // Each subsystem keeps its panel pointers and its switching operations
    // (ApriPanel<X>Da<Y> / ChiudiPanel<X>Da<Y>) in its own section below; the
    // definitions live in crvFramePrincipale<Area>.cpp files.

    // --- start-up, database, menu commands ---


    // --- customers and suppliers ---
    class crvPanelClienti* m_panelClienti = nullptr;
    class crvPanelOperazioniClienti* m_panelOperazioniClienti = nullptr;
    class crvPanelFornitori* m_panelFornitori = nullptr;
    class crvPanelOperazioniFornitori* m_panelOperazioniFornitori = nullptr;
    void ApriPanelClientiDaPrincipale();
    void ChiudiPanelClientiDaPrincipale();
    void ApriPanelFornitoriDaPrincipale();
    void ChiudiPanelFornitoriDaPrincipale();
    void ApriPanelOperazioniClientiDaClienti(int modo, long id);
    void ChiudiPanelOperazioniClientiDaClienti();
    void ApriPanelOperazioniFornitoriDaFornitori(int modo, long id);
    void ChiudiPanelOperazioniFornitoriDaFornitori();
    // Choosers: the shown editor waits for the choice; it receives it through
    // crvDestinatarioCliente / crvDestinatarioFornitore, which it derives from.
    void ApriPanelClientiDaOperazioniFatture();
    void ApriPanelClientiDaOperazioniNoteVendita();
    void ApriPanelClientiDaOperazioniDDT();
    void ApriPanelClientiDaOperazioniOrdiniCliente();
    void ApriPanelClientiDaOperazioniPreventivi();
    void ApriPanelClientiDaOperazioniFVS();
    void ApriPanelClientiDaOperazioniVendite();
    void ChiudiPanelClientiDaOperazioniFatture();
    void ChiudiPanelClientiDaOperazioniNoteVendita();
    void ChiudiPanelClientiDaOperazioniDDT();
    void ChiudiPanelClientiDaOperazioniOrdiniCliente();
    void ChiudiPanelClientiDaOperazioniPreventivi();
    void ChiudiPanelClientiDaOperazioniFVS();
    void ChiudiPanelClientiDaOperazioniVendite();
    void ApriPanelFornitoriDaOperazioniMagazzino();
    void ApriPanelFornitoriDaOperazioniForniture();
    void ApriPanelFornitoriDaOperazioniOrdiniFornitori();
    void ApriPanelFornitoriDaOperazioniUscite();
    void ChiudiPanelFornitoriDaOperazioniMagazzino();
    void ChiudiPanelFornitoriDaOperazioniForniture();
    void ChiudiPanelFornitoriDaOperazioniOrdiniFornitori();
    void ChiudiPanelFornitoriDaOperazioniUscite();
    void ApriSceltaClienti(int modo);
    void ChiudiSceltaClienti();
    void ApriSceltaFornitori(int modo);
    void ChiudiSceltaFornitori();


    // --- products and stock ---


    // --- invoices ---


    // --- FVS invoices ---


    // --- delivery notes ---


    // --- pro-forma sales ---


    // --- sales notes ---


    // --- receipts ---


    // --- quotes ---


    // --- customer orders ---


    // --- supplies ---


    // --- outgoing supplier documents ---


    // --- supplier orders ---


    // --- agents, collaborators, operators, commissions ---


    // --- warehouse tools ---


    // --- statements, payment schedule, appointments ---


    // The one database connection, owned; closed by the destructor.
    crvDatabase* m_db = nullptr;
    bool m_modificato = false;
    crvPanelPrincipale* m_panelPrincipale = nullptr;

private:
    wxBoxSizer* m_sizer = nullptr;
    std::vector<wxWindow*> m_pila;
};
