#pragma once
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/string.h>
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
    // Menu command identifiers. Only the first two have a menu item; the owners of
    // the other commands bind their handlers to these identifiers.
    enum {
        ID_MENU_AGGIORNAMENTO = 0,
        ID_MENU_ESCI = 1,
        ID_MENU_IMPORTA_CLIENTI = 2,
        ID_MENU_VUOTO3 = 3,
        ID_MENU_VUOTO4 = 4,
        ID_MENU_AZZERA_MAGAZZINO = 5,
    };

    // Opens the database file into m_db (see crvAperturaDb). `creaSeManca`: a missing
    // file becomes a new database, as when the user typed a new name; a remembered path
    // whose file is gone is reported instead. True when the file is open and current.
    bool ApriDatabase(const wxString& path, bool creaSeManca = true);
    void LeggiVersioneDb(const wxString& versione) { m_versioneDb = versione; }
    crvDatabase* GetDb() const { return m_db; }

    void Esci(wxCommandEvent& event);
    void ConfermaChiusura(wxCloseEvent& event);
    void MenuVuoto3(wxCommandEvent& event) {}
    void MenuVuoto4(wxCommandEvent& event) {}

    // Schema version of the open file; empty while none is open.
    wxString m_versioneDb;

    // --- customers and suppliers ---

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
