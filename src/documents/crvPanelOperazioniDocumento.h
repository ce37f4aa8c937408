#pragma once
// The editor every document editor derives from: one screen with the number and
// year, the party (customer or supplier) and its chooser, date and additional text,
// the rows grid with the warehouse search and the price information, an optional
// payments page, the totals, view mode, the column widths, the save checks, print,
// OK and cancel.
//
// How to add a kind of document:
//  1. Its row type (a crvRigaDocumento with its own fields) and row set, and its
//     save class that writes header and rows through crvSalvataggioDocumento with
//     the document's stock policy (crvPoliticaMagazzino).
//  2. Derive its editor from crvPanelOperazioniDocumento. Fill a
//     crvDescrizioneDocumento: class name, titles, number caption, numbering table,
//     the party (crvParteDocumento::Cliente() or ::Fornitore()), the rows grid's
//     columns, the keys of the stored column widths and the control ids. An id of -1
//     leaves a part out (shipping, payment terms, the payments page, the price
//     information when `infoPrezzi` has no table).
//  3. Its constructor calls Costruisci(rows model, ...) and then does what only it
//     does on a new document (a preset field of its own).
//  4. Override what is its own: CostruisciGenerale (its fields on page 1; the totals
//     labels there if they stand on the page, else the base puts them under the
//     pages), CaricaDocumento (header and rows; CaricaPagamenti for instalments),
//     ScriviDocumento (fills its header and calls its save class), Chiudi and
//     ApriSceltaParte (its main-window operations), RigheStampa/StampaDocumento.
//     Optional: CostruisciDopoNumero, SolaLetturaDocumento, PrimaDiSalvare,
//     VerificaTestata, VerificaDocumento, DopoTotali, DopoCella, PreparaProdotto,
//     DopoParte. Rows whose cells compute otherwise (the supply's costs and list
//     prices) come from a controller derived from crvGrigliaRigheDocumento, which
//     CreaGrigliaRighe returns.
//     A document whose screen is not the pages Generale and Dettaglio (the
//     receipt) lays it out in CostruisciSchermo from the base's members, and may
//     override ProponiNumero, VerificaNumero and CalcolaTotali; the parts it does
//     not make stay null and the base leaves them alone.
//  5. Where its tests or other panels know a control by an older name (the
//     customer label of one editor is m_etichettaCodiceCliente, of another
//     m_etichettaIdCliente), a reference member keeps that name:
//         wxStaticText*& m_etichettaIdFornitore = m_etichettaCodiceParte;
//  6. In the main window: its Apri/Chiudi operations (crvFramePrincipale.h); its
//     list prints through StampaConEditoreNascosto, which builds it hidden.
#include "documents/crvDatiStampaDocumentoCliente.h"
#include "documents/crvGrigliaRigheDocumento.h"
#include "documents/crvInfoPrezzi.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/crvRigaPagamento.h"
#include "documents/crvTestataDocumento.h"
#include "registries/crvDestinatarioCliente.h"
#include "registries/crvDestinatarioFornitore.h"
#include <wx/panel.h>
#include <memory>
#include <vector>

class crvDatabase;
class crvFramePrincipale;
class crvGrigliaPagamentiDocumento;
class crvModelloRighe;
class vardoTestoData;
class wxBitmapButton;
class wxBoxSizer;
class wxGrid;
class wxGridEvent;
class wxNotebook;
class wxStaticText;
class wxTextCtrl;

// Who the document is made out to, as its screen names it.
struct crvParteDocumento {
    bool fornitore = false;
    wxString didascaliaCodice;  // "Cod. cliente"
    wxString didascaliaNome;    // "Rag. sociale / Nome"
    wxString nonSelezionato;    // the name shown while none is chosen
    wxString titoloMancante;    // the box shown when saving without one
    wxString testoMancante;

    static crvParteDocumento Cliente();
    static crvParteDocumento Fornitore();
};

// What a document is made of, as its own editor describes it to the base.
struct crvDescrizioneDocumento {
    wxString classe;         // "crvPanelOperazioniPreventivi", for the internal-error box
    wxString titolo;         // "Operazioni preventivi", kept for an unknown mode
    wxString titoloNuovo;    // "Nuovo preventivo"
    wxString titoloModifica; // "Modifica preventivo"
    wxString titoloVisualizza;
    wxString didascaliaNumero; // "Preventivo numero"
    wxString tabella;          // "preventivi": numbering
    crvParteDocumento parte = crvParteDocumento::Cliente();
    // Grid keys of the stored column widths (payments only with the payments page).
    wxString chiaveRighe;
    wxString chiaveMagazzino;
    wxString chiavePagamenti;
    std::vector<crvColonnaRiga> colonne;
    int lunghezzaTestoAggiuntivo = 250;
    // The picture of the print button (the receipt's "Stampa scontrino" has its own).
    int immagineStampa = 22;
    // Whether typing and a new document set the main window's unsaved-changes flag,
    // so that closing asks first. False: only a failed save sets it (closing then
    // asks before what was typed is lost).
    bool segnaModifiche = true;
    // The picture of the choose-party button.
    int immagineSceltaParte = 23;
    // The rows grid's VAT rules (crvGrigliaRigheDocumento) and whether a product
    // chosen in the warehouse search brings its own rate.
    wxString ivaPredefinita = "22";
    wxString ivaNuovaRiga = "22";
    bool ivaDalProdotto = false;
    bool controllaGiacenza = true;
    // Whether the rows grid rounds the values it computes to four decimals.
    crvAritmeticaRighe::Arrotondamento arrotondamento = crvAritmeticaRighe::NON_ARROTONDATO;
    // Whether the warehouse search shows its check boxes before any filter is typed.
    bool caselleSenzaFiltri = false;
    // The warehouse search's filters and columns.
    crvFormaRicerca ricerca;
    // The VAT of each row rounded to cents before it is summed (crvTotaliDocumento);
    // false sums it unrounded.
    bool ivaArrotondataPerRiga = false;
    // The price information under the rows: the documents whose last price it shows,
    // e.g. ("fatture", "righe_fatture", "id_fattura"); no table, no information.
    struct InfoPrezzi {
        wxString tabella, tabellaRighe, colonna;
    } infoPrezzi;
    wxString erroreProssimoNumero; // "Errore durante la ricerca del prossimo numero preventivo: "
    wxString erroreVerificaNumero;
    wxString numeroUsato; // "Attenzione,\n il numero del preventivo e' gia utilizzato,..."
    // Control ids; -1 leaves the control (and its part) out.
    struct Identificativi {
        int numero, anno, data, testoAggiuntivo, spese, modalita;
        int filtri, grigliaMagazzino, grigliaRighe;
        int ok, annulla, stampa, sceltaParte, nuovaRiga, eliminaRiga;
        // The payments page.
        int grigliaPagamenti = -1, nuovoPagamento = -1, eliminaPagamento = -1,
            pagatoContanti = -1;
    } id;
};

// The shared editor; see the top of this file for how a document uses it.
class crvPanelOperazioniDocumento : public wxPanel,
                                    public crvDestinatarioCliente,
                                    public crvDestinatarioFornitore {
public:
    ~crvPanelOperazioniDocumento() override;

    // The customer or supplier chosen in its list.
    void ImpostaCliente(const wxString& codice, const wxString& nome) override;
    void ImpostaFornitore(const wxString& codice, const wxString& nome) override;
    // Prints the document through the print dialog.
    virtual void StampaDocumento() = 0;

    // What the printout reads.
    wxString GetNumero() const;
    wxString GetAnno() const;
    wxString GetIdParte() const;
    wxString GetNomeParte() const;
    wxString GetIdCliente() const { return GetIdParte(); }
    wxString GetNomeCliente() const { return GetNomeParte(); }
    wxString GetData() const;
    wxString GetImponibile() const;
    wxString GetSpeseSpedizione() const;
    wxString GetTestoAggiuntivo() const;
    wxString GetIva() const;
    wxString GetTotale() const;
    wxString GetModalitaPagamento() const;
    crvDatiStampaDocumentoCliente DatiStampa() const;
    // What the save writes of the shared fields; numero and anno as they are stored.
    crvTestataDocumento Testata(const wxString& numero, const wxString& anno) const;

    int GetModo() const { return m_modo; }
    wxString GetIdDocumento() const { return m_idDocumento; }
    crvDatabase* GetDb() const { return m_db; }
    const crvInsiemeRighe<crvRigaPagamento>& GetPagamenti() const { return m_pagamenti; }

    // Controls reached by the tests as a user reaches them. Those of a part the
    // document leaves out stay null.
    wxStaticText* m_titolo = nullptr;
    wxTextCtrl* m_testoNumero = nullptr;
    wxTextCtrl* m_testoAnno = nullptr;
    wxStaticText* m_etichettaCodiceParte = nullptr;
    wxBitmapButton* m_pulsanteSceltaParte = nullptr;
    wxStaticText* m_etichettaNomeParte = nullptr;
    vardoTestoData* m_testoData = nullptr;
    wxTextCtrl* m_testoAggiuntivo = nullptr;
    wxTextCtrl* m_testoSpeseSpedizione = nullptr;
    wxTextCtrl* m_testoModalitaPagamento = nullptr;
    wxStaticText* m_etichettaImponibile = nullptr;
    wxStaticText* m_etichettaIva = nullptr;
    wxStaticText* m_etichettaTotale = nullptr;
    wxStaticText* m_etichettaImportoSaldato = nullptr;
    wxGrid* m_grigliaRighe = nullptr;
    wxBitmapButton* m_pulsanteNuovaRiga = nullptr;
    wxBitmapButton* m_pulsanteEliminaRiga = nullptr;
    wxStaticText* m_etichettaUltimoPrezzo = nullptr;
    wxStaticText* m_etichettaListino1 = nullptr;
    wxStaticText* m_etichettaListino2 = nullptr;
    wxStaticText* m_etichettaAcquisto = nullptr;
    wxStaticText* m_etichettaCostoMedio = nullptr;
    crvRicercaMagazzino* m_magazzino = nullptr;
    wxGrid* m_grigliaPagamenti = nullptr;
    wxBitmapButton* m_pulsanteNuovoPagamento = nullptr;
    wxBitmapButton* m_pulsanteEliminaPagamento = nullptr;
    wxBitmapButton* m_pulsantePagatoContanti = nullptr;
    wxBitmapButton* m_pulsanteStampa = nullptr;
    wxBitmapButton* m_pulsanteSalva = nullptr;
    wxBitmapButton* m_pulsanteAnnulla = nullptr;

protected:
    // `visibile` false builds the editor hidden, only to print.
    crvPanelOperazioniDocumento(crvFramePrincipale* frame, int modo, crvDatabase* db,
                                const wxString& idDocumento,
                                const crvDescrizioneDocumento& descrizione, bool visibile);

    // Builds the screen and fills it by mode; idParte/nomeParte preset a new
    // document's customer or supplier.
    void Costruisci(crvModelloRighe& righe, bool parteModificabile, wxString idParte,
                    wxString nomeParte);

    // A screen of the document's own in place of the pages Generale and Dettaglio:
    // it is added to `principale` above the buttons, made of the base's members
    // (the rows grid, number and date at least) with their events bound by the
    // document. False (the default) builds the pages.
    virtual bool CostruisciSchermo(wxBoxSizer* principale, bool parteModificabile) {
        return false;
    }
    // Pages of the document's own after Generale, Dettaglio and Pagamenti, and
    // buttons of its own at the end of the button row (each followed by a stretch).
    virtual void CostruisciAltrePagine(wxNotebook* schede) {}
    virtual void CostruisciAltriPulsanti(wxBoxSizer* pulsanti) {}
    // Page 1 between the number row and the party (the invoice's check boxes).
    virtual void CostruisciDopoNumero(wxWindow* pagina, wxBoxSizer* sizer) {}
    // Page 1 below the party, date and additional text rows: the document places
    // the shipping, payment-terms and its own fields, and the total labels when they
    // stand on the page (else the base puts them in a row under the pages).
    virtual void CostruisciGenerale(wxWindow* pagina, wxBoxSizer* sizer) = 0;
    // Loads header and rows (modify and view modes).
    virtual void CaricaDocumento() = 0;
    // Fields of the document's own that view mode locks.
    virtual void SolaLetturaDocumento() {}
    // First thing the OK button does, in every mode (an emptied field takes its 0).
    virtual void PrimaDiSalvare() {}
    // The date check of the save: false refuses the date (its box has been shown).
    // By default a date that is not on the calendar is refused.
    virtual bool VerificaData();
    // The document's own checks that come before the party's (number and year typed);
    // false refuses the save, after the base's checks have shown their boxes too.
    virtual bool VerificaTestata() { return true; }
    // The document's own checks, after the base's and before anything is written;
    // false stops the save (its box has been shown).
    virtual bool VerificaDocumento() { return true; }
    // After the totals are written (the quote's packages).
    virtual void DopoTotali() {}
    // After a cell of the rows grid was changed and its row taken over.
    virtual void DopoCella(int riga, int colonna) {}
    // The controller of the rows grid; a document whose rows compute otherwise
    // returns its own (its columns are those of the description).
    virtual std::unique_ptr<crvGrigliaRigheDocumento> CreaGrigliaRighe(wxGrid* griglia);
    // A product chosen in the warehouse search, before it becomes a row.
    virtual void PreparaProdotto(crvRigaDocumento& prodotto) {}
    // After the customer or supplier changed.
    virtual void DopoParte() {}
    // Writes the document in one transaction; numero and anno as they are stored.
    // False when a statement failed (its box has been shown).
    virtual bool ScriviDocumento(const wxString& numero, const wxString& anno) = 0;
    // The main window's operations of this editor: closing (the main window
    // destroys the editor once the handler that asked has returned) and opening the
    // customer or supplier list as a chooser.
    virtual void Chiudi() = 0;
    virtual void ApriSceltaParte() = 0;
    // The rows as the printout reads them.
    virtual std::vector<crvRigaDocumento> RigheStampa() const = 0;
    virtual wxString RiferimentoStampa() const { return wxString(); }

    // Helpers for the derived editors.
    wxStaticText* Didascalia(wxWindow* genitore, const wxString& testo) const;
    static wxStaticText* Grassetto(wxWindow* genitore, const wxString& testo, int punti = 0);
    static wxBoxSizer* Riga(std::initializer_list<wxWindow*> finestre);
    static void ColoraCampo(wxTextCtrl* campo, unsigned long lunghezza = 0);
    // Binds the text-changed event of each field to the unsaved-changes flag.
    void SegnaSuTesto(std::initializer_list<wxTextCtrl*> campi);
    void SegnaModificaFlag();
    virtual void CalcolaTotali();
    // The number a new document proposes (by year in the numbering table).
    virtual void ProponiNumero();
    // The number check of the save: false stops it (its box has been shown).
    virtual bool VerificaNumero(const wxString& numero, const wxString& anno);
    // Enables the remove-row button by the rows there are.
    void AggiornaPulsanti();
    // The OK button: the checks, then ScriviDocumento, then closing.
    void SalvaDocumento(wxCommandEvent&);
    // The loaded number and year, which the duplicate check compares with.
    void ImpostaCaricati(const wxString& numero, const wxString& anno);
    // The loaded party.
    void ImpostaParte(const wxString& codice, const wxString& nome);
    // Loads the instalments of the document from `tabella` by `colonna` = its id.
    void CaricaPagamenti(const wxString& tabella, const wxString& colonna);
    crvGrigliaRigheDocumento& GrigliaRighe() { return *m_righeGriglia; }
    crvModelloRighe& Righe() { return *m_righe; }
    const crvModelloRighe& Righe() const { return *m_righe; }
    bool IsModoValido() const;

    crvFramePrincipale* m_framePrincipale;
    crvDatabase* m_db;
    wxString m_idDocumento;
    const int m_modo;
    const crvDescrizioneDocumento m_descrizione;
    wxString m_numeroProposto;
    wxString m_numeroCaricato;
    wxString m_annoCaricato;
    bool m_modificatoIniziale;
    crvInsiemeRighe<crvRigaPagamento> m_pagamenti;

private:
    void CostruisciTestata(wxWindow* pagina, bool parteModificabile);
    void CostruisciDettaglio(wxWindow* pagina);
    void CostruisciPagamenti(wxWindow* pagina);
    void CostruisciTotali(wxBoxSizer* sizer);
    void SolaLettura();
    bool HaInfoPrezzi() const { return !m_descrizione.infoPrezzi.tabella.empty(); }
    void CalcolaInfoPrezzi(size_t da, size_t a);
    void MostraInfoPrezzi(int riga);

    void AnnullaModifiche(wxCommandEvent&);
    void GestisciTastoRighe(wxKeyEvent& event);
    void GestisciTastoPagamenti(wxKeyEvent& event);
    void AggiornaRigaDaCella(wxGridEvent& event);
    void OnSelezioneCella(wxGridEvent& event);

    crvModelloRighe* m_righe = nullptr;
    std::unique_ptr<crvGrigliaRigheDocumento> m_righeGriglia;
    std::unique_ptr<crvGrigliaPagamentiDocumento> m_pagamentiGriglia;
    std::unique_ptr<crvInfoPrezzi> m_infoPrezzi;
    bool m_costruito = false;
};
