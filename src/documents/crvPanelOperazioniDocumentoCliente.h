#pragma once
#include "documents/crvDatiStampaDocumentoCliente.h"
#include "documents/crvGrigliaRigheDocumento.h"
#include "registries/crvDestinatarioCliente.h"
#include <wx/panel.h>
#include <memory>
#include <vector>

class crvDatabase;
class crvFramePrincipale;
class crvModelloRighe;
class crvRicercaMagazzino;
class vardoTestoData;
class wxBitmapButton;
class wxBoxSizer;
class wxGrid;
class wxGridEvent;
class wxStaticText;
class wxTextCtrl;

// What a customer document without stock or payments (quote, customer order) is
// made of, as its own editor describes it to the shared editor below.
struct crvDescrizioneDocumentoCliente {
    wxString classe;         // "crvPanelOperazioniPreventivi", for the internal-error box
    wxString titolo;         // "Operazioni preventivi", kept for an unknown mode
    wxString titoloNuovo;    // "Nuovo preventivo"
    wxString titoloModifica; // "Modifica preventivo"
    wxString titoloVisualizza;
    wxString didascaliaNumero; // "Preventivo numero"
    wxString tabella;          // "preventivi": numbering
    wxString chiaveRighe;      // grid keys of the stored column widths
    wxString chiaveMagazzino;
    std::vector<crvColonnaRiga> colonne;
    int lunghezzaTestoAggiuntivo = 250;
    // VAT of a row the new-row button or the Tab key makes; whether a typed
    // quantity is compared with the stock.
    wxString ivaNuovaRiga = "22";
    bool controllaGiacenza = true;
    wxString erroreProssimoNumero; // "Errore durante la ricerca del prossimo numero preventivo: "
    wxString erroreVerificaNumero;
    wxString numeroUsato; // "Attenzione,\n il numero del preventivo e' gia utilizzato,..."
    // The party is a supplier (chosen in the supplier list): captions, the chooser's
    // picture and the missing-party box name the supplier.
    bool fornitore = false;
    // Control ids.
    struct Identificativi {
        int numero, anno, data, testoAggiuntivo, spese, modalita;
        int filtri, grigliaMagazzino, grigliaRighe;
        int ok, annulla, stampa, sceltaCliente, nuovaRiga, eliminaRiga;
    } id;
};

// The editor shared by the quote and the customer order: number and year, the
// customer, date, additional text, shipping cost, payment terms, the rows with the
// warehouse search, the totals, and print, OK and cancel. The document's own
// editor adds its fields, loads its header and rows, and writes them.
//
// A derived editor, in its constructor: Costruisci(rows model); then, in the
// modes that load, its own loading inside Costruisci through CaricaDocumento().
class crvPanelOperazioniDocumentoCliente : public wxPanel, public crvDestinatarioCliente {
public:
    ~crvPanelOperazioniDocumentoCliente() override;

    // The customer chosen in the customer list.
    void ImpostaCliente(const wxString& codice, const wxString& nome) override;
    // Prints the document through the print dialog.
    virtual void StampaDocumento() = 0;

    // What the printout reads.
    wxString GetNumero() const;
    wxString GetAnno() const;
    wxString GetIdCliente() const;
    wxString GetNomeCliente() const;
    wxString GetData() const;
    wxString GetImponibile() const;
    wxString GetSpeseSpedizione() const;
    wxString GetTestoAggiuntivo() const;
    wxString GetIva() const;
    wxString GetTotale() const;
    wxString GetModalitaPagamento() const;
    crvDatiStampaDocumentoCliente DatiStampa() const;

    int GetModo() const { return m_modo; }
    wxString GetIdDocumento() const { return m_idDocumento; }
    crvDatabase* GetDb() const { return m_db; }

    // Controls reached by the tests as a user reaches them.
    wxStaticText* m_titolo = nullptr;
    wxTextCtrl* m_testoNumero = nullptr;
    wxTextCtrl* m_testoAnno = nullptr;
    wxStaticText* m_etichettaIdCliente = nullptr;
    wxBitmapButton* m_pulsanteSceltaCliente = nullptr;
    wxStaticText* m_etichettaNomeCliente = nullptr;
    vardoTestoData* m_testoData = nullptr;
    wxTextCtrl* m_testoAggiuntivo = nullptr;
    wxTextCtrl* m_testoSpeseSpedizione = nullptr;
    wxTextCtrl* m_testoModalitaPagamento = nullptr;
    wxStaticText* m_etichettaImponibile = nullptr;
    wxStaticText* m_etichettaIva = nullptr;
    wxStaticText* m_etichettaTotale = nullptr;
    wxGrid* m_grigliaRighe = nullptr;
    wxBitmapButton* m_pulsanteNuovaRiga = nullptr;
    wxBitmapButton* m_pulsanteEliminaRiga = nullptr;
    crvRicercaMagazzino* m_magazzino = nullptr;
    wxBitmapButton* m_pulsanteStampa = nullptr;
    wxBitmapButton* m_pulsanteSalva = nullptr;
    wxBitmapButton* m_pulsanteAnnulla = nullptr;

protected:
    crvPanelOperazioniDocumentoCliente(crvFramePrincipale* frame, int modo, crvDatabase* db,
                                       const wxString& idDocumento,
                                       const crvDescrizioneDocumentoCliente& descrizione,
                                       bool visibile);

    // Builds the screen and fills it by mode; idCliente/nomeCliente preset a new
    // document's customer.
    void Costruisci(crvModelloRighe& righe, bool clienteModificabile, wxString idCliente,
                    wxString nomeCliente);

    // Page 1 below the customer, date and additional text rows: the document places
    // the shipping, payment-terms and its own fields, and the total labels when they
    // stand on the page.
    virtual void CostruisciGenerale(wxWindow* pagina, wxBoxSizer* sizer) = 0;
    // Between the notebook and the buttons row (the order's totals row).
    virtual void CostruisciPiede(wxBoxSizer* sizer) {}
    // Loads header and rows (modify and view modes).
    virtual void CaricaDocumento() = 0;
    // Fields of the document's own that view mode locks.
    virtual void SolaLetturaDocumento() {}
    // After the three totals are written (the quote's packages).
    virtual void DopoTotali() {}
    // After a cell of the rows grid was changed and its row taken over.
    virtual void DopoCella(int riga, int colonna) {}
    // A product chosen in the warehouse search, before it becomes a row.
    virtual void PreparaProdotto(crvRigaDocumento& prodotto) {}
    // Writes the document in one transaction; numero and anno as they are stored.
    // False when a statement failed (its box has been shown).
    virtual bool ScriviDocumento(const wxString& numero, const wxString& anno) = 0;
    // The main window's operations of this editor.
    virtual void Chiudi() = 0;
    virtual void ApriSceltaCliente() = 0;
    // The rows as the printout reads them.
    virtual std::vector<crvRigaDocumento> RigheStampa() const = 0;
    virtual wxString RiferimentoStampa() const { return wxString(); }

    // Helpers for the derived editors.
    wxStaticText* Didascalia(wxWindow* genitore, const wxString& testo) const;
    static wxStaticText* Grassetto(wxWindow* genitore, const wxString& testo, int punti = 0);
    static wxBoxSizer* Riga(std::initializer_list<wxWindow*> finestre);
    static void ColoraCampo(wxTextCtrl* campo, unsigned long lunghezza = 0);
    // A row of totals under the pages: each caption followed by its bold value label,
    // made here and starting at "0.00".
    void AggiungiRigaTotali(wxBoxSizer* principale,
                            std::initializer_list<std::pair<const char*, wxStaticText**>> totali);
    void SegnaModificaFlag();
    // The warehouse "Codice" filter takes a code typed in the rows grid, and the text
    // filters are emptied when the rows grid loses the focus. Call after Costruisci.
    void FiltriSeguonoIlCodice();
    void CalcolaTotali();
    // The loaded number and year, which the duplicate check compares with.
    void ImpostaCaricati(const wxString& numero, const wxString& anno);
    crvGrigliaRigheDocumento& GrigliaRighe() { return *m_righeGriglia; }
    crvModelloRighe& Righe() { return *m_righe; }
    const crvModelloRighe& Righe() const { return *m_righe; }

    crvFramePrincipale* m_framePrincipale;
    crvDatabase* m_db;
    wxString m_idDocumento;
    const int m_modo;
    const crvDescrizioneDocumentoCliente m_descrizione;
    wxString m_numeroProposto;
    wxString m_numeroCaricato;
    wxString m_annoCaricato;
    bool m_modificatoIniziale;

private:
    void CostruisciDettaglio(wxWindow* pagina);
    void ProponiNumero();
    void SolaLettura();
    void AggiornaPulsanteElimina();

    void SalvaDocumento(wxCommandEvent&);
    void AnnullaModifiche(wxCommandEvent&);
    void ScegliCliente(wxCommandEvent&);
    void AggiungiRiga(wxCommandEvent&);
    void EliminaRiga(wxCommandEvent&);
    void OnStampa(wxCommandEvent&);
    void GestisciTastoRighe(wxKeyEvent& event);
    void AggiornaRigaDaCella(wxGridEvent& event);

    void PerditaFuocoRighe(wxFocusEvent& event);

    crvModelloRighe* m_righe = nullptr;
    std::unique_ptr<crvGrigliaRigheDocumento> m_righeGriglia;
    bool m_costruito = false;
    bool m_filtriDalCodice = false;
};
