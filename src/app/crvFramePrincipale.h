#pragma once
#include "common/crvModi.h"
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/string.h>
#include <functional>
#include <utility>
#include <vector>

class crvDatabase;
class crvPanelPrincipale;
class crvPanelMagazzino;
class crvPanelOperazioniMagazzino;
class crvPanelCaricoScarico;
class vardoTestoData;

class crvFramePrincipale : public wxFrame {
public:
    crvFramePrincipale();
    ~crvFramePrincipale() override;

    // Navigation. The live panels form one chain from the home panel to the shown one;
    // only the top of the chain is in m_sizer, the others wait hidden with their state.
    // Every ApriPanel<X>Da<Y> / ChiudiPanel<X>Da<Y> is one line on Apri and Chiudi:
    //
    //   void crvFramePrincipale::ApriPanelFattureDaClienti(wxString id, wxString nome) {
    //       Apri(m_panelFatture, m_db, id, MODO_LISTA_CLIENTE, nome);
    //   }
    //   void crvFramePrincipale::ChiudiPanelFattureDaClienti() { Chiudi(m_panelFatture); }
    //   // closing an editor reloads the list it returns to:
    //   void crvFramePrincipale::ChiudiPanelOperazioniFattureDaFatture() {
    //       Chiudi(m_panelOperazioniFatture, &crvPanelFatture::Aggiorna);
    //   }
    //
    // Declare the pointer (= nullptr) and the operations in your area's section below
    // and define them in crvFramePrincipale<Area>.cpp, which includes the panel headers.

    // Hides the shown panel, builds P(this, args...) on top of it and keeps it in
    // `slot`. When the slot already names a live panel lower in the chain (the same
    // list opened twice in one chain), that panel gets the slot back when this one
    // closes.
    template <class P, class... A> P* Apri(P*& slot, A&&... args) {
        NascondiPanelMostrato();
        P* p = new P(this, std::forward<A>(args)...);
        slot = p;
        MostraPanelSopra(p, &slot);
        return p;
    }
    // Closes the panel held in `slot`, which must be the shown one; it is destroyed
    // once the handler that asked for the close has returned. The panel beneath is
    // shown again as it was left.
    template <class P> void Chiudi(P*& slot) { ChiudiSlot(slot, {}); }
    // As above, then reloads the panel shown again (after it is back in the sizer,
    // before the layout) when it is of class Q.
    template <class P, class Q> void Chiudi(P*& slot, void (Q::*ricarica)()) {
        ChiudiSlot(slot, [ricarica](wxWindow* sotto) {
            if (Q* q = dynamic_cast<Q*>(sotto))
                (q->*ricarica)();
        });
    }

    // Takes the screen's working area (all of it but the desktop's panels) and asks the
    // desktop to maximize the window, before the window is first shown; the panels lay
    // themselves out in whatever room that gives.
    void AdattaAlloSchermo();

    wxWindow* PanelMostrato() const { return m_pila.empty() ? nullptr : m_pila.back().panel; }
    size_t NumeroPanelAperti() const { return m_pila.size(); }

    // Each subsystem keeps its panel pointers and its switching operations
    // (ApriPanel<X>Da<Y> / ChiudiPanel<X>Da<Y>) in its own section below; the
    // definitions live in crvFramePrincipale<Area>.cpp files.

    // --- start-up, database, menu commands ---
    // Menu command identifiers. Only the first two have a menu item.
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
    // Date converter for code that turns a typed date into its stored form; a hidden,
    // disabled child in no sizer.
    vardoTestoData* m_testoDataConversione = nullptr;

    // Menu command 0: starts the updater, then closes the window.
    void AvviaAggiornamento(wxCommandEvent& event);
    void LanciaAggiornamento(wxFrame* chiamante, bool savelog, bool restart, const wxString& xrc,
                             wxString res, wxString xml, wxString uri);
    // Menu command 2 (no menu item): customers from a fixed-width file.
    void ImportaClienti(wxCommandEvent& event);
    // Menu command 5 (no menu item): every stock quantity to zero.
    void AzzeraQuantitaMagazzino(wxCommandEvent& event);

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
    crvPanelMagazzino* m_panelMagazzino = nullptr;
    crvPanelOperazioniMagazzino* m_panelOperazioniMagazzino = nullptr;
    crvPanelCaricoScarico* m_panelCaricoScarico = nullptr;
    void ApriPanelMagazzinoDaPrincipale();
    void ChiudiPanelMagazzinoDaPrincipale();
    void ApriPanelOperazioniMagazzinoDaMagazzino(int modo, long id);
    void ChiudiPanelOperazioniMagazzinoDaMagazzino();
    void ApriPanelCaricoScaricoDaMagazzino(long idProdotto);
    void ChiudiPanelCaricoScaricoDaMagazzino();

    // --- invoices ---
    class crvPanelFatture* m_panelFatture = nullptr;
    class crvPanelOperazioniFatture* m_panelOperazioniFatture = nullptr;
    void ApriPanelFattureDaPrincipale();
    void ChiudiPanelFattureDaPrincipale();
    void ApriPanelFattureDaClienti(wxString idCliente, wxString ragioneSociale);
    void ChiudiPanelFattureDaClienti();
    void ApriPanelOperazioniFattureDaFatture(int modo, wxString idFattura, bool clienteModificabile,
                                             wxString idCliente, wxString nomeCliente,
                                             wxString idAgente, wxString nomeAgente);
    void ChiudiPanelOperazioniFattureDaFatture();
    // The invoice editor's agent chooser (the agents' list as a chooser), and the invoice
    // list's payment schedule and delivery-note screen that builds an invoice from the
    // notes picked in it.
    void ApriPanelAgentiDaOperazioniFatture();
    void ApriPanelScadenziarioDaFatture();
    void ApriPanelDDTDaFatture();

    // --- FVS invoices ---
    class crvPanelFVS* m_panelFVS = nullptr;
    class crvPanelOperazioniFVS* m_panelOperazioniFVS = nullptr;
    void ApriPanelFVSDaPrincipale();
    void ChiudiPanelFVSDaPrincipale();
    void ApriPanelOperazioniFVSDaFVS(int modo, wxString idFVS, bool clienteModificabile,
                                     wxString idCliente, wxString nomeCliente, wxString idAgente,
                                     wxString nomeAgente);
    void ChiudiPanelOperazioniFVSDaFVS();

    // --- delivery notes ---
    class crvPanelDDT* m_panelDDT = nullptr;
    class crvPanelOperazioniDDT* m_panelOperazioniDDT = nullptr;
    void ApriPanelDDTDaPrincipale();
    void ChiudiPanelDDTDaPrincipale();
    // ApriPanelDDTDaFatture is declared with the invoices; both open the list that
    // builds an invoice, and closing it reloads the list beneath.
    void ChiudiPanelDDTDaFatture();
    void ApriPanelDDTDaFVS();
    void ChiudiPanelDDTDaFVS();
    void ApriPanelOperazioniDDTDaDDT(int modo, wxString idDDT, bool clienteModificabile,
                                     wxString idCliente, wxString nomeCliente);
    void ChiudiPanelOperazioniDDTDaDDT();

    // --- pro-forma sales ---
    class crvPanelVendite* m_panelVendite = nullptr;
    void ApriPanelVenditeDaPrincipale();
    void ChiudiPanelVenditeDaPrincipale();
    class crvPanelOperazioniVendite* m_panelOperazioniVendite = nullptr;
    void ApriPanelOperazioniVenditeDaVendite(int modo, wxString idVendita,
                                             bool clienteModificabile, wxString idCliente,
                                             wxString nomeCliente, wxString idAgente,
                                             wxString nomeAgente);
    void ChiudiPanelOperazioniVenditeDaVendite();

    // --- sales notes ---
    class crvPanelNoteVendita* m_panelNoteVendita = nullptr;
    class crvPanelOperazioniNoteVendita* m_panelOperazioniNoteVendita = nullptr;
    void ApriPanelNoteVenditaDaPrincipale();
    void ChiudiPanelNoteVenditaDaPrincipale();
    void ApriPanelNoteVenditaDaClienti(wxString idCliente, wxString ragioneSociale);
    void ChiudiPanelNoteVenditaDaClienti();
    void ApriPanelOperazioniNoteVenditaDaNoteVendita(int modo, wxString idNota,
                                                     bool clienteModificabile, wxString idCliente,
                                                     wxString nomeCliente);
    void ChiudiPanelOperazioniNoteVenditaDaNoteVendita();

    // --- receipts ---
    class crvPanelScontrini* m_panelScontrini = nullptr;
    class crvPanelOperazioniScontrini* m_panelOperazioniScontrini = nullptr;
    void ApriPanelScontriniDaPrincipale();
    void ChiudiPanelScontriniDaPrincipale();
    void ApriPanelOperazioniScontriniDaScontrini(int modo, wxString idScontrino);
    void ChiudiPanelOperazioniScontriniDaScontrini(int modo);

    // --- quotes ---
    class crvPanelPreventivi* m_panelPreventivi = nullptr;
    class crvPanelOperazioniPreventivi* m_panelOperazioniPreventivi = nullptr;
    void ApriPanelPreventiviDaPrincipale();
    void ChiudiPanelPreventiviDaPrincipale();
    void ApriPanelOperazioniPreventiviDaPreventivi(int modo, const wxString& idPreventivo,
                                                   bool clienteModificabile,
                                                   const wxString& idCliente,
                                                   const wxString& nomeCliente);
    void ChiudiPanelOperazioniPreventiviDaPreventivi();

    // --- customer orders ---
    class crvPanelOrdiniCliente* m_panelOrdiniCliente = nullptr;
    class crvPanelOperazioniOrdiniCliente* m_panelOperazioniOrdiniCliente = nullptr;
    void ApriPanelOrdiniClienteDaPrincipale();
    void ChiudiPanelOrdiniClienteDaPrincipale();
    void ApriPanelOperazioniOrdiniClienteDaOrdiniCliente(int modo, const wxString& idOrdine,
                                                         bool clienteModificabile,
                                                         const wxString& idCliente,
                                                         const wxString& nomeCliente);
    void ChiudiPanelOperazioniOrdiniClienteDaOrdiniCliente();

    // --- supplies ---

    // --- outgoing supplier documents ---
    class crvPanelUscite* m_panelUscite = nullptr;
    class crvPanelOperazioniUscite* m_panelOperazioniUscite = nullptr;
    void ApriPanelUsciteDaPrincipale();
    void ChiudiPanelUsciteDaPrincipale();
    void ApriPanelOperazioniUsciteDaUscite(int modo, const wxString& id, bool fornitoreModificabile,
                                           const wxString& codiceFornitore,
                                           const wxString& ragioneSociale);
    void ChiudiPanelOperazioniUsciteDaUscite();

    // --- supplier orders ---
    class crvPanelOrdiniFornitori* m_panelOrdiniFornitori = nullptr;
    class crvPanelOperazioniOrdiniFornitori* m_panelOperazioniOrdiniFornitori = nullptr;
    void ApriPanelOrdiniFornitoriDaPrincipale();
    void ChiudiPanelOrdiniFornitoriDaPrincipale();
    void ApriPanelOperazioniOrdiniFornitoriDaOrdiniFornitori(int modo, const wxString& idOrdine,
                                                             bool fornitoreModificabile,
                                                             const wxString& idFornitore,
                                                             const wxString& nomeFornitore);
    void ChiudiPanelOperazioniOrdiniFornitoriDaOrdiniFornitori();

    // --- agents, collaborators, operators, commissions ---
    class crvPanelAgenti* m_panelAgenti = nullptr;
    class crvPanelOperazioniAgenti* m_panelOperazioniAgenti = nullptr;
    class crvPanelProvvigioniAgenti* m_panelProvvigioniAgenti = nullptr;
    class crvPanelCollaboratori* m_panelCollaboratori = nullptr;
    class crvPanelOperazioniCollaboratori* m_panelOperazioniCollaboratori = nullptr;
    class crvPanelOperatori* m_panelOperatori = nullptr;
    void ApriPanelAgentiDaPrincipale();
    void ChiudiPanelAgentiDaPrincipale();
    void ChiudiPanelAgentiDaOperazioniFatture();
    void ApriPanelOperazioniAgentiDaAgenti(int modo, long id);
    void ChiudiPanelOperazioniAgentiDaAgenti();
    void ApriPanelProvvigioniAgentiDaAgenti(wxString idAgente, wxString ragioneSociale);
    void ChiudiPanelProvvigioniAgentiDaAgenti();
    void ApriPanelCollaboratoriDaPrincipale();
    void ChiudiPanelCollaboratoriDaPrincipale();
    void ApriPanelOperazioniCollaboratoriDaCollaboratori(int modo, long id);
    void ChiudiPanelOperazioniCollaboratoriDaCollaboratori();
    void ApriPanelOperatoriDaPrincipale();
    void ChiudiPanelOperatoriDaPrincipale();

    // --- warehouse tools ---
    class crvPanelStampaEtichette* m_panelStampaEtichette = nullptr;
    void ApriPanelStampaEtichetteDaPrincipale();
    void ChiudiPanelStampaEtichetteDaPrincipale();
    class crvPanelProdottiDaOrdinare* m_panelProdottiDaOrdinare = nullptr;
    class crvPanelVisualizzaListaMagazzino* m_panelVisualizzaListaMagazzino = nullptr;
    class crvPanelSerialiMagazzino* m_panelSerialiMagazzino = nullptr;
    class crvPanelSceltaDipendenzaMagazzino* m_panelSceltaDipendenzaMagazzino = nullptr;
    void ApriPanelProdottiDaOrdinareDaMagazzino();
    void ChiudiPanelProdottiDaOrdinareDaMagazzino();
    void ApriPanelVisualizzaListaMagazzinoDaMagazzino();
    void ChiudiPanelVisualizzaListaMagazzinoDaMagazzino();
    void ApriPanelSerialiMagazzinoDaMagazzino(wxString idProdotto);
    void ChiudiPanelSerialiMagazzinoDaMagazzino();
    // Closing the chooser has the product editor reload its components.
    void ApriPanelSceltaDipendenzaMagazzinoDaOperazioniMagazzino(wxString idProdotto);
    void ChiudiPanelSceltaDipendenzaMagazzinoDaOperazioniMagazzino();

    // --- supplies ---
    class crvPanelForniture* m_panelForniture = nullptr;
    class crvPanelOperazioniForniture* m_panelOperazioniForniture = nullptr;
    void ApriPanelFornitureDaPrincipale();
    void ChiudiPanelFornitureDaPrincipale();
    void ApriPanelOperazioniFornitureDaForniture(int modo, wxString idFornitura);
    void ChiudiPanelOperazioniFornitureDaForniture();

    // --- statements, payment schedule, appointments ---
    class crvPanelEstrattoConto* m_panelEstrattoConto = nullptr;
    void ApriPanelEstrattoContoDaClienti(wxString idCliente, wxString nomeCliente);
    void ChiudiPanelEstrattoContoDaClienti();
    // The payment schedule of each document family; ApriPanelScadenziarioDaFatture is
    // declared with the invoices.
    class crvPanelScadenziario* m_panelScadenziario = nullptr;
    void ChiudiPanelScadenziarioDaFatture();
    void ApriPanelScadenziarioDaVendite();
    void ChiudiPanelScadenziarioDaVendite();
    void ApriPanelScadenziarioDaForniture();
    void ChiudiPanelScadenziarioDaForniture();
    void ApriPanelScadenziarioDaUscite();
    void ChiudiPanelScadenziarioDaUscite();
    class crvPanelAppuntamenti* m_panelAppuntamenti = nullptr;
    void ApriPanelAppuntamentiDaPrincipale();
    void ChiudiPanelAppuntamentiDaPrincipale();

    // The one database connection, owned; closed by the destructor.
    crvDatabase* m_db = nullptr;
    bool m_modificato = false;
    crvPanelPrincipale* m_panelPrincipale = nullptr;

private:
    struct crvVocePila {
        wxWindow* panel;
        const void* slot; // address of the member that names the panel
    };
    void NascondiPanelMostrato();
    void MostraPanelSopra(wxWindow* nuovo, const void* slot);
    // Takes the top panel off the chain and returns the panel that last held `slot`
    // beneath it (or null); false when `slot` does not name the shown panel.
    bool TogliPanelSopra(wxWindow* panel, const void* slot, wxWindow*& precedente);
    void MostraPanelSotto(const std::function<void(wxWindow*)>& ricarica);
    template <class P> void ChiudiSlot(P*& slot, const std::function<void(wxWindow*)>& ricarica) {
        wxWindow* precedente = nullptr;
        if (!TogliPanelSopra(slot, &slot, precedente))
            return;
        slot = static_cast<P*>(precedente);
        MostraPanelSotto(ricarica);
    }

    wxBoxSizer* m_sizer = nullptr;
    std::vector<crvVocePila> m_pila;
};
