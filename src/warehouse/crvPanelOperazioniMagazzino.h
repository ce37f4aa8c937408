#pragma once
#include "registries/crvDestinatarioFornitore.h"
#include "warehouse/crvRegolePrezzo.h"
#include <wx/arrstr.h>
#include <wx/panel.h>
#include <wx/treectrl.h>
#include <map>
#include <optional>
#include <vector>

class crvDatabase;
class crvFramePrincipale;
class wxCheckBox;
class wxFlexGridSizer;
class wxScrolledWindow;
class wxGrid;
class wxGridEvent;
class wxStaticText;
class wxTextCtrl;

// The editor of one product: supplier, codes, costs, markup, margin, the three list
// prices, quantities, VAT, printed labels, price-list flag and category; beside the
// category tree it keeps the tree itself.
class crvPanelOperazioniMagazzino : public wxPanel, public crvDestinatarioFornitore {
public:
    // Field ids.
    enum {
        ID_CODICE_BARRE = 0,
        ID_CODICE = 2,
        ID_DESCRIZIONE = 6,
        ID_COSTO_ACQUISTO = 8,
        ID_COSTO_MEDIO = 9,
        ID_QUANTITA = 10,
        ID_QUANTITA_MINIMA = 11,
        ID_IVA = 16,
        ID_LISTINO1 = 17,
        ID_LISTINO2 = 18,
        ID_LISTINO3 = 19,
        ID_MARGINE = 28,
        ID_RICARICO = 29,
        ID_ETICHETTE = 32,
        ID_A_LISTINO = 33,
        ID_SCELTA_FORNITORE = 34,
        ID_OK = 35,
        ID_ANNULLA = 36,
        ID_NUOVA_CATEGORIA = 39,
        ID_MODIFICA_CATEGORIA = 40,
        ID_ELIMINA_CATEGORIA = 41,
        ID_ETICHETTA_DYMO = 42,
        ID_ALBERO = 44,
    };

    crvPanelOperazioniMagazzino(crvFramePrincipale* frame, crvDatabase* db, int modo,
                                long idProdotto);

    // The supplier chosen in the supplier list.
    void ImpostaFornitore(const wxString& idFornitore, const wxString& nomeFornitore) override;

    // Components: reloads the component rows of the product.
    void AggiornaDipendenze();
    // Opens the component chooser for this product; the chosen component is linked at
    // once and the list reloads on the way back.
    void ScegliDipendenza(wxCommandEvent& event);
    void EliminaDipendenza(wxCommandEvent& event);
    void ModificaQuantitaDipendenza(wxGridEvent& event);
    // Stores a typed component quantity for row `riga`, read as a number field reads it.
    void ImpostaQuantitaDipendenza(int riga, const wxString& testo);
    void ComponiCodiceBarre();

    wxTextCtrl* Campo(int id) const;
    wxCheckBox* CasellaListino() const { return m_aListino; }
    wxTreeCtrl* Albero() const { return m_alberoCategorie; }
    wxTreeItemId Radice() const { return m_itemRadice; }
    const std::vector<wxTreeItemId>& ItemCategorie() const { return m_itemCategorie; }
    const wxArrayString& IdCategorie() const { return m_idCategorie; }
    wxString TestoFornitore() const;
    long IdFornitore() const { return m_idFornitore; }
    long IdProdotto() const { return m_idProdotto; }
    int Modo() const { return m_modo; }
    wxString Titolo() const;
    // The component rows as read by AggiornaDipendenze: ids, and code, description,
    // quantity of each.
    const wxArrayString& IdDipendenze() const { return m_idDipendenze; }
    const std::vector<wxArrayString>& RigheDipendenze() const { return m_righeDipendenze; }
    void ImpostaRigaDipendenza(int riga) { m_rigaDipendenza = riga; }

    // The fields go two to a row where the form's area is too short for them one to a
    // row.
    bool Layout() override;

private:
    void SegnaModifica(wxCommandEvent& event);
    void SegnaModificaDescrizione(wxCommandEvent& event);
    void SceltaFornitore(wxCommandEvent& event);
    void Chiudi(wxCommandEvent& event);
    void StampaEtichettaDymo(wxCommandEvent& event);
    void Salva(wxCommandEvent& event);
    void RicalcolaDaCostoMedio(wxCommandEvent& event);
    void RicalcolaDaIva(wxCommandEvent& event);
    void RicalcolaDaPrezzoListino(wxCommandEvent& event);
    void RicalcolaDaMargine(wxCommandEvent& event);
    void RicalcolaDaRicarico(wxCommandEvent& event);
    void NuovaCategoria(wxCommandEvent& event);
    void ModificaCategoria(wxCommandEvent& event);
    void EliminaCategoria(wxCommandEvent& event);

    void CaricaProdotto();
    void AggiungiCategorieAlbero();
    // A number field's text changed: when the user typed it, the number it stands for
    // is read from it now, once.
    void Digitato(int id);
    // The number a number field stands for, 0 for an empty one.
    double Valore(int id) const;
    // A number drawn into a field as the field draws numbers ("%g" for markup and
    // margin); the field stands for it, every digit, until the user types into it.
    void Disegna(int id, double valore);
    // A text the editor writes into a field, standing for `numero`.
    void Scrivi(int id, const wxString& testo, std::optional<double> numero);
    // Markup or margin for the save: the stored one while the field stands for the one
    // kept for it at the load, else the one it stands for.
    double PercentualeDaSalvare(int id) const;
    // The fields the price rules read and write: their texts and the numbers they
    // stand for.
    struct StatoPrezzo {
        wxString testi[5];
        std::optional<double> numeri[5];
    };
    StatoPrezzo Stato() const;
    // What a rule reads for input `id`: for the field being edited what it reads now,
    // for the others (and, `comeEra`, for that one too) what they held when that edit
    // began.
    double Ingresso(int id, bool comeEra = false) const;
    // The fields the rules write back as they stood when the edit began, but `tranne`.
    void Ripristina(int tranne);
    // An empty markup or margin beside a cost and a list price takes the one that gives
    // that list price back.
    void RiempiPercentuali(const crvPercentualiPrezzo& tenute);
    // Runs the price rule of field `campo` when it changed to another value, unless
    // another rule is writing.
    template <class F> void Ricalcola(int campo, F regola);
    // The category id of the selected node; empty for the top node or no selection.
    wxString IdCategoriaSelezionata() const;
    // The box of a save without a supplier, or whose supplier no longer exists.
    void MostraFornitoreMancante();
    void Esci();

    crvFramePrincipale* m_framePrincipale;
    crvDatabase* m_db;
    long m_idProdotto;
    long m_idFornitore = -1;
    wxArrayString m_idDipendenze;
    std::vector<wxArrayString> m_righeDipendenze;
    bool m_modificatoIniziale;
    bool m_aggiornamentoInCorso = true;
    // What each number field stands for: the number the editor drew into it (markup
    // and margin at full precision, as loaded, crvRegolePrezzo::Tenute, or as a rule
    // computed them), or the one the user typed; none while it is empty. Rules and save
    // read these, never the texts drawn.
    std::optional<double> m_numeri[45];
    // The editor is writing a field: its text is no typing.
    bool m_scrittura = false;
    // Markup and margin as loaded: the number stored (or filled in for an empty one)
    // and the one kept for the rules.
    struct PercentualeCaricata {
        double memorizzata = 0, tenuta = 0;
        bool caricata = false;
    };
    PercentualeCaricata m_ricaricoCaricato, m_margineCaricato;
    // For each field, the texts the editor drew into it and the number each stands for:
    // one of them typed again is that number.
    std::map<wxString, double> m_disegnati[45];
    // The last list price typed or loaded: a rule that computes it back, but for the
    // double's rounding, writes it as it was given.
    struct ListinoDato {
        wxString testo;
        std::optional<double> numero;
    };
    ListinoDato m_listinoDato;
    // The rules' fields after the last rule or loading, and as they stood when the edit
    // of field `m_campoInCorso` began: each key typed into that field is computed from
    // these, so what the field reads at the end decides, not the way there.
    StatoPrezzo m_ultimo, m_base;
    int m_campoInCorso = -1;
    int m_modo;
    wxStaticText* m_titolo = nullptr;
    wxStaticText* m_nomeFornitore = nullptr;
    wxTextCtrl* m_campi[45] = {};
    wxCheckBox* m_aListino = nullptr;
    // The form's scrolled area and its grid of captions and fields.
    wxScrolledWindow* m_modulo = nullptr;
    wxFlexGridSizer* m_grigliaModulo = nullptr;
    wxGrid* m_grigliaDipendenze = nullptr;
    int m_rigaDipendenza = -1;
    wxTreeCtrl* m_alberoCategorie = nullptr;
    std::vector<wxTreeItemId> m_itemCategorie;
    wxArrayString m_idCategorie;
    wxTreeItemId m_itemRadice;
    wxWindow* m_pulsanteEliminaDipendenza = nullptr;

    wxDECLARE_EVENT_TABLE();
};
