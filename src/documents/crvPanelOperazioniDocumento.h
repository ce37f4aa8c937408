#pragma once
#include "documents/crvColonneRiga.h"
// The editor every document editor derives from: one screen with the number and
// year, the party (customer or supplier) and its chooser, date and additional text,
// the rows grid with the warehouse search and the price information, an optional
// payments page, the totals, view mode, the column widths, the save checks, print,
// OK and cancel.
//
// How to add a kind of document (the outgoing document, "uscite", shows every step):
//  1. Its tables: header, rows and, with a payments page, instalments, in the schema
//     (crvSchema.cpp, with the indexes its list, rows and schedule read by), and an
//     upgrade step to the next version that makes them in an older file, as
//     "8.21->8.22 Aggiunta tabella uscite" does (a crvPassiAggiornamento* file, the
//     chain in crvCatenaAggiornamenti.cpp), with the schema's VERSIONE moved on.
//  2. Its row type (a crvRigaDocumento with its own fields) and row set, and its
//     save class that writes header and rows through crvSalvataggioDocumento with
//     the document's stock policy (crvPoliticaMagazzino).
//  3. Give it a column in the table of kinds (crvTipiDocumento.cpp): every choice in
//     which kinds differ (payments page, VAT rates of the rows, code lookup, stock
//     check, rounding, the totals its header stores, the warehouse search's shape and
//     behaviour) is made there, with no default. Derive its editor from
//     crvPanelOperazioniDocumento and fill a crvDescrizioneDocumento, built on its
//     kind: class name, titles, number caption, numbering table, the party
//     (crvParteDocumento::Cliente() or ::Fornitore()), the rows grid's columns, the
//     keys of the stored column widths and the control ids. An id of -1 leaves a
//     part out (shipping, payment terms, the price information when `infoPrezzi`
//     has no table).
//  4. Its constructor calls Costruisci(rows model, ...) and then does what only it
//     does on a new document (a preset field of its own).
//  5. Override what is its own: CostruisciGenerale (its fields on page 1; the totals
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
//     The shared pieces, so that no editor writes them again: in the description
//     Nomi, Tabella, TestiNumero, ColonneConSconti/ColonneOrdine and the
//     main-window operations `chiudi` and `sceltaParte` (then Chiudi,
//     ApriSceltaParte and RigheStampa need no override); on page 1
//     AggiungiSpeseEModalita, AggiungiRiferimento, AggiungiAgente, CampoData;
//     loading through CaricaTestataDocumento, CaricaRigheDocumento or
//     LeggiDocumento; its header type derives from crvTestataDocumento and is
//     filled by RiempiTestataCliente/RiempiTestataFornitore (or RiempiTestata);
//     printing through Stampa<its printout>(name, RiempiStampa... data).
//  6. Where its tests or other panels know a control by an older name (the
//     customer label of one editor is m_etichettaCodiceCliente, of another
//     m_etichettaIdCliente), a reference member keeps that name:
//         wxStaticText*& m_etichettaIdFornitore = m_etichettaCodiceParte;
//  7. In the main window: its Apri/Chiudi operations (crvFramePrincipale.h) and its
//     home button (crvPanelPrincipale); its list prints through
//     StampaConEditoreNascosto, which builds it hidden.
//  8. Its party's chooser: a mode of its own (MODO_SCELTA_..., crvModi.h) that the
//     editor's chooser opens with (ApriSceltaClienti/ApriSceltaFornitori); the
//     customer or supplier list knows it in its two switches, the one that makes it a
//     chooser (IsModoSceltaCliente/IsModoSceltaFornitore) and the one that closes it
//     back to the editor (Ritorna); with an agent chooser, the agents' list likewise.
//  9. Its header's party and agent columns in crvRiferimentiDocumenti.cpp, so that
//     a customer, supplier or agent it refers to is not deleted.
// 10. With instalments, its payment schedule: a family in crvQueryScadenziario.cpp,
//     the schedule's closing switch (crvPanelScadenziario::ChiudiScadenziario) and
//     the main window's operations that open it from its list.
#include "common/crvTitolo.h"
#include "db/crvValore.h"
#include "documents/crvDatiStampaDocumentoCliente.h"
#include "documents/crvGrigliaRigheDocumento.h"
#include "documents/crvInfoPrezzi.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/crvRigaPagamento.h"
#include "documents/crvTestataDocumento.h"
#include "documents/crvTipiDocumento.h"
#include "registries/crvDestinatarioCliente.h"
#include "registries/crvDestinatarioFornitore.h"
#include <wx/panel.h>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class crvDatabase;
class crvFramePrincipale;
class crvGrigliaPagamentiDocumento;
class crvModelloRighe;
class crvRigaDb;
class vardoTestoData;
class wxBitmapButton;
class wxBoxSizer;
class wxGrid;
class wxGridEvent;
class wxNotebook;
class wxGridSizer;
class wxStaticText;
class wxPrintout;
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
    // A description is of one kind, whose column of the table makes every choice in
    // which kinds differ.
    explicit crvDescrizioneDocumento(crvTipiDocumento::Documento documento);
    crvTipiDocumento::Tipo tipo;
    wxString classe;         // "crvPanelOperazioniPreventivi", for the internal-error box
    // Whether a mode other than the three shows that box; the receipt editor is
    // built without one. Either way nothing can be saved in such a mode.
    bool boxModoSconosciuto = true;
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
    // The class name, the four titles (`operazioni`, then `nuovo` ("Nuovo" or
    // "Nuova"), "Modifica" and "Visualizza" followed by the document's name) and
    // the number's caption.
    void Nomi(const wxString& nomeClasse, const wxString& operazioni, const wxString& nuovo,
              const wxString& nome, const wxString& numero);
    // The numbering table, and the stored column widths under "operazioni_" and its
    // name: the rows grid's, then with "_tab_magazzino" the warehouse search's and
    // with "_tab_pagamenti" the payments page's.
    void Tabella(const wxString& nome);
    // The number's boxes: the failed proposal (of the next number `prossimo`), the
    // failed check (of the number `verifica`) and the taken number (`delNumero`, e.g.
    // "della fattura").
    void TestiNumero(const wxString& prossimo, const wxString& verifica, const wxString& delNumero);
    // The columns of a rows grid with the two discounts (codice barre first, or an
    // empty column without a heading) and of an order's rows, with the delivery date
    // where the kind's rows have one.
    static std::vector<crvColonnaRiga> ColonneConSconti(bool codiceBarre);
    static std::vector<crvColonnaRiga> ColonneOrdine(const crvTipiDocumento::Tipo& tipo,
                                                     bool codiceBarre);
    // What every order (a customer's or a supplier's) is named and shows:
    // "Ordine numero", its rows with the delivery date, 200 characters of text.
    static crvDescrizioneDocumento Ordine(crvTipiDocumento::Documento documento,
                                          const wxString& nomeClasse, const wxString& tabella,
                                          bool codiceBarre);
    // The picture of the print button (the receipt's "Stampa scontrino" has its own).
    int immagineStampa = 22;
    // Whether typing and a new document set the main window's unsaved-changes flag,
    // so that closing asks first. False: only a failed save sets it (closing then
    // asks before what was typed is lost).
    bool segnaModifiche = true;
    // The picture of the choose-party button.
    int immagineSceltaParte = 23;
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
        // The payments page, where the kind has one: its grid, and the commands of
        // its instalments.
        int grigliaPagamenti = -1, nuovoPagamento = -1, eliminaPagamento = -1,
            pagatoContanti = -1;
    } id;
    // The main window's operations that close this editor and open the party's list
    // as its chooser (Chiudi and ApriSceltaParte).
    void (crvFramePrincipale::*chiudi)() = nullptr;
    void (crvFramePrincipale::*sceltaParte)() = nullptr;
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
    // The amounts as the totals hold them (each to the cent), drawn by the page.
    double GetImponibile() const;
    // The shipping cost taken to the cent (2.51 for a typed 2,505); 0 when the field is
    // empty.
    double GetSpeseSpedizione() const;
    wxString GetTestoAggiuntivo() const;
    double GetIva() const;
    double GetTotale() const;
    wxString GetModalitaPagamento() const;
    wxString GetRiferimento() const;
    wxString GetColli() const;
    // The agent chosen in the agent list (a document with an agent).
    void ImpostaAgente(const wxString& codice, const wxString& nome);
    crvDatiStampaDocumentoCliente DatiStampa() const;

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
    // The reference, where the document places it (AggiungiRiferimento).
    wxTextCtrl* m_testoRiferimento = nullptr;
    // The packages, where the document has them (CampoColli).
    wxTextCtrl* m_testoColli = nullptr;
    // The agent, where the document has one (AggiungiAgente).
    wxStaticText* m_etichettaCodiceAgente = nullptr;
    wxStaticText* m_etichettaNomeAgente = nullptr;
    wxBitmapButton* m_pulsanteSceltaAgente = nullptr;
    wxBitmapButton* m_pulsanteNessunAgente = nullptr;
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
    // The cell editors still open (rows, payments) put their text into their cells, as
    // Enter would, before a save, a printout or a total reads the rows.
    void ConfermaCelleAperte();
    // The date check of the save: false refuses the date (its box has been shown).
    // By default a date that is not on the calendar is refused, and so is a text that
    // is not one in a date field of the document's own or in an instalment written.
    virtual bool VerificaData();
    // The document's own checks that come before the party's (number and year typed);
    // false refuses the save, after the base's checks have shown their boxes too. They
    // run in view mode too where the kind's OK checks a viewed document.
    virtual bool VerificaTestata() { return true; }
    // The document's own checks, after the base's and before anything is written;
    // false stops the save (its box has been shown).
    virtual bool VerificaDocumento() { return true; }
    // The save stopped after VerificaDocumento passed: called before its box, so that
    // what that check took for the save is let go while the box waits.
    virtual void SalvataggioInterrotto() {}
    // After the totals are written, with them (the quote's packages).
    virtual void DopoTotali(const crvTotaliDocumento& totali) {}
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
    // Once the document is committed and the file's lock let go, before the editor
    // closes: what a stored document still does outside the file.
    virtual void DopoSalvataggio() {}
    // The main window's operations of this editor: closing (the main window
    // destroys the editor once the handler that asked has returned) and opening the
    // customer or supplier list as a chooser. By default those the description names.
    virtual void Chiudi();
    virtual void ApriSceltaParte();
    // The rows as the printout reads them; by default every row of the grid.
    virtual std::vector<crvRigaDocumento> RigheStampa() const;
    virtual wxString RiferimentoStampa() const { return GetRiferimento(); }

    // Helpers for the derived editors.
    wxStaticText* Didascalia(wxWindow* genitore, const wxString& testo) const;
    static wxStaticText* Grassetto(wxWindow* genitore, const wxString& testo, int punti = 0);
    static wxBoxSizer* Riga(std::initializer_list<wxWindow*> finestre);
    static void ColoraCampo(wxTextCtrl* campo, unsigned long lunghezza = 0);
    // Binds the text-changed event of each field to the unsaved-changes flag.
    void SegnaSuTesto(std::initializer_list<wxTextCtrl*> campi);
    void SegnaModificaFlag();
    virtual void CalcolaTotali();
    // The rows, the instalments and the shipping as the document's kind sums them; for
    // a stored document whose rows and shipping are still those it was opened with, the
    // totals it was saved with.
    crvTotaliDocumento Totali() const;
    // Whether the rows (each one's total and VAT rate) and the shipping of a stored
    // document are those it was opened with: what it was saved with still stands.
    bool VociComeAperte() const;
    // What the save stores as the taxable amount (with the shipping where the kind's
    // holds it), the total, the shipping and the settled amount: the values the file
    // held, to the last digit, while the document shows them (a shipping typed again as
    // it showed keeps its value too; the settled amount while no instalment changed);
    // else the amounts shown.
    double ImponibileDaSalvare() const;
    double TotaleDaSalvare() const;
    crvValore SpeseDaSalvare() const;
    double SaldatoDaSalvare() const;
    // The number a new document proposes (by year in the numbering table).
    virtual void ProponiNumero();
    // The number check of the save: false stops it (its box has been shown).
    virtual bool VerificaNumero(const wxString& numero, const wxString& anno);
    // Enables the remove-row button by the rows there are.
    void AggiornaPulsanti();
    // The OK button: the checks (an emptied number or year of a stored document is
    // refused), then, inside the file's write lock, the number again and the party and
    // agent chosen, then ScriviDocumento, then closing. The kinds' table says what
    // differs.
    void SalvaDocumento(wxCommandEvent&);
    // The loaded number and year, which the duplicate check compares with.
    void ImpostaCaricati(const wxString& numero, const wxString& anno);
    // The loaded party.
    void ImpostaParte(const wxString& codice, const wxString& nome);
    // Loads the instalments of the document from `tabella` by `colonna` = its id.
    void CaricaPagamenti(const wxString& tabella, const wxString& colonna);
    // The document's reference field, 50 characters, as a row of page 1.
    void AggiungiRiferimento(wxWindow* pagina, wxBoxSizer* sizer, int id);
    // Prints the printout P of `dati` through the print dialog.
    template <class P, class D> void Stampa(const wxString& nome, const D& dati) {
        P stampa(nome, dati, m_db);
        StampaPrintout(stampa);
    }
    void StampaPrintout(wxPrintout& stampa);
    // The header texts every printout reads, into a document's print data.
    template <class D> void RiempiStampa(D& d) const {
        d.numero = GetNumero();
        d.anno = GetAnno();
        d.idCliente = GetIdParte();
        d.data = GetData();
        d.testoAggiuntivo = GetTestoAggiuntivo();
    }
    // With the amounts, the payment terms and the reference.
    template <class D> void RiempiStampaImporti(D& d) const {
        RiempiStampa(d);
        d.imponibile = GetImponibile();
        d.speseSpedizione = GetSpeseSpedizione();
        d.iva = GetIva();
        d.totale = GetTotale();
        d.modalitaPagamento = GetModalitaPagamento();
        d.riferimento = RiferimentoStampa();
    }
    // The shipping cost and the given caption and control pairs in `griglia`, added
    // to `sizer`, then the payment-terms row: how each document's own part of page 1
    // begins.
    void AggiungiSpeseEModalita(wxWindow* pagina, wxBoxSizer* sizer, wxGridSizer* griglia,
                                std::initializer_list<std::pair<wxString, wxWindow*>> altri = {});
    // The packages field, 10 digits.
    wxTextCtrl* CampoColli(wxWindow* pagina, int id);
    // The sum of the rows' packages.
    wxString SommaColli() const;
    // A date field of the document's own, checked as it is typed; the save refuses a
    // text in it that is not a day (it may be left empty).
    vardoTestoData* CampoData(wxWindow* pagina, int id);
    // The agent's rows of page 1: its code with the chooser and the no-agent button,
    // and its name. The chooser marks the change and calls `scegli` (if any).
    void AggiungiAgente(wxWindow* pagina, wxBoxSizer* sizer, int idScelta, int idNessuno,
                        const std::function<void()>& scegli);
    // A new document's agent: without one, "0" and "Agente non selezionato".
    void ProponiAgente(wxString codice, wxString nome);
    // The header fields every document stores, as typed or shown, with the number
    // and year as they are written.
    void RiempiTestata(crvTestataDocumento& t, const wxString& numero, const wxString& anno) const;
    // With the customer's or supplier's code and the date as stored, for the headers
    // that call them idCliente or idFornitore, and dataIso.
    template <class T>
    void RiempiTestataCliente(T& t, const wxString& numero, const wxString& anno) const {
        RiempiTestata(t, numero, anno);
        t.idCliente = GetIdParte();
        t.dataIso = GetDataIso();
    }
    template <class T>
    void RiempiTestataFornitore(T& t, const wxString& numero, const wxString& anno) const {
        RiempiTestata(t, numero, anno);
        t.idFornitore = GetIdParte();
        t.dataIso = GetDataIso();
    }
    // The date as stored: year-month-day, or empty when it is not a date.
    wxString GetDataIso() const;
    // The shipping cost to the cent; 0 without the field or with it empty.
    double Spese() const;
    // An empty shipping field shows `zero`, as OK and the commands that count the shipping
    // fill it; the shipping stays what it was (one the file does not hold stays so).
    void SpeseVuoteAZero(const wxString& zero);
    // A cost typed into the shipping field goes in to the cent once the user leaves
    // the field: it then shows what the totals count and the save stores.
    void SpeseAlCentesimoUscendo();
    // A query with the document's id as its one parameter; on a failure the read
    // error of `tabella` is shown and false returned.
    bool LeggiDocumento(const wxString& tabella, const wxString& sql,
                        const std::function<bool(const crvRigaDb&)>& riga);
    // Reads the header from `tabella` by the document's id, with its customer or
    // supplier (and its agent, where the document has one). The first six columns
    // are number, year, the party's code and name, the date (stored as
    // year-month-day unless `dataIso` is false: then as typed) and the additional
    // text; `colonne` follow from column 6 (a name without a table is the
    // document's) and `resto` reads them.
    void CaricaTestataDocumento(const wxString& tabella, std::initializer_list<const char*> colonne,
                                const std::function<void(const crvRigaDb&)>& resto,
                                bool dataIso = true);
    // The rows of the document from `tabella` by `colonnaDocumento`, read by `seleziona`
    // (its one parameter the document's id); `leggi` appends each to the editor's rows.
    // Each row's total is computed as the rows grid computes it.
    void LeggiRigheDocumento(const wxString& tabella, const wxString& colonnaDocumento,
                             const wxString& seleziona,
                             const std::function<crvRigaDocumento&(const crvRigaDb&)>& leggi);
    // Before a load of the rows of `tabella` by `colonna` = the document's id: room for
    // them all, so that the rows read are not copied as the storage grows. A failed
    // count leaves the load as it is.
    void RiservaRighe(const wxString& tabella, const wxString& colonna);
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
    // After the load: the totals and the shipping the header holds, where the kind
    // stores them, the shipping drawn to the cent.
    void CaricaTotali();
    crvTotaliDocumento TotaliCalcolati() const;
    // The totals the document was saved with, each while what it comes from in
    // `calcolati` (the totals computed now) is as the document was opened with: the
    // taxable amount and total while the rows and shipping are, the settled amount
    // while the instalments are; the others empty.
    crvTotaliDocumento::Salvati SalvatiInVigore(const crvTotaliDocumento& calcolati) const;
    void SolaLettura();
    bool HaInfoPrezzi() const { return !m_descrizione.infoPrezzi.tabella.empty(); }
    // Reads row i's price information now, for the customer shown, into the row.
    void CalcolaInfoPrezzi(size_t i);
    // Shows row `riga`'s price information, read first if it is not yet.
    void MostraInfoPrezzi(int riga);

    // The checks of the fields: the document's own first, then the party and the
    // date; every failed one has shown its box.
    bool VerificaCampi();
    // Inside the file's write lock: the chosen party and agent still exist. False
    // (the lock let go, the box shown) when one is gone.
    bool VerificaParti();

    void AnnullaModifiche(wxCommandEvent&);
    void GestisciTastoRighe(wxKeyEvent& event);
    void GestisciTastoPagamenti(wxKeyEvent& event);
    void AggiornaRigaDaCella(wxGridEvent& event);
    void OnSelezioneCella(wxGridEvent& event);

    crvModelloRighe* m_righe = nullptr;
    std::unique_ptr<crvGrigliaRigheDocumento> m_righeGriglia;
    std::unique_ptr<crvGrigliaPagamentiDocumento> m_pagamentiGriglia;
    std::unique_ptr<crvInfoPrezzi> m_infoPrezzi;
    // The price information read so far, by product (crvInfoPrezzi::Chiave::Testo),
    // for the customer `m_clientePrezzi`. A row is read only when it is shown: the
    // values depend on nothing else than customer and product, so rows removed,
    // appended or moved need no bookkeeping, and another customer empties it.
    std::map<std::string, crvInfoPrezzi::Prezzi> m_prezziLetti;
    wxString m_clientePrezzi;
    bool m_costruito = false;
    // The totals the opened document was saved with, and the rows, shipping and
    // instalments they stand for (the totals computed from them at the opening).
    struct TotaliAperti {
        crvTotaliDocumento::Salvati salvati;
        crvTotaliDocumento voci;
    };
    std::optional<TotaliAperti> m_totaliAperti;
    // The shipping as a number, never read back from the text it is drawn as: the one
    // the file held, whole, until the user types into the field, then what was typed
    // (read once); none while the field is empty. m_testoSpese is the field's text it
    // stands for: another text there was typed.
    const std::optional<double>& SpeseInVigore() const;
    // The field drawn from the number (empty for none).
    void MostraSpese(const std::optional<double>& spese);
    mutable std::optional<double> m_spese;
    mutable wxString m_testoSpese;
    mutable bool m_speseDigitate = false;
    // The shipping the file holds for the document opened, as a number (none for NULL
    // or '') and as it holds it, which an OK with nothing typed writes back.
    std::optional<double> m_speseSalvate;
    std::optional<crvValore> m_speseNelFile;
    // The date fields of the document's own (CampoData), which the date check reads.
    std::vector<vardoTestoData*> m_dateFacoltative;
};
