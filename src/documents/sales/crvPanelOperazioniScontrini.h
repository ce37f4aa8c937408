#pragma once
#include "common/crvCampoCella.h"
#include "documents/crvModelloRighe.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "documents/crvTabellaRigheDocumento.h"
#include "documents/sales/RigaScontrino.h"
#include <functional>
#include <memory>

class crvCassa;
class crvRigaDb;
class crvTabellaQuery;
class vardoGrigliaSelezione;
class wxCheckBox;

// The cash desk: the editor of one receipt, on the shared document editor with a
// screen of its own (one page, no party, no year). Products are scanned or typed
// into the rows grid or taken from the warehouse search below it; the total and the
// change follow every change. "Stampa scontrino" (or F4 in the amount paid) saves
// and sends the rows to the cash register: the save's checks first, then the
// register's port, then the number's check and the write under the file's lock, then
// the rows, and the commit only once the register took them all. A receipt refused on
// the way, or that the register did not take whole, is not stored. OK only saves.
// Every editor sends the register its opening command when it is built, except one
// that is only viewed.
class crvPanelOperazioniScontrini : public crvPanelOperazioniDocumento {
public:
    // `ristampa`: built hidden by the receipt list only to send a stored receipt to
    // the register again (in MODO_VISUALIZZA).
    crvPanelOperazioniScontrini(crvFramePrincipale* frame, int modo, crvDatabase* db,
                                const wxString& id, bool ristampa = false);
    ~crvPanelOperazioniScontrini() override;

    const arrayRigheScontrini& GetRighe() const { return m_righe; }
    wxString GetId() const { return m_idDocumento; }
    wxString QuantitaProssimaRiga() const { return m_quantitaProssimaRiga.Testo(); }
    // The quantity F1 gives the next row, read once as a number ("0,5" is 0.5).
    void ImpostaQuantitaProssimaRiga(const wxString& q) {
        m_quantitaProssimaRiga = crvNumero::Digitato(q);
    }

    // Row operations.
    void AggiungiRiga();
    void SostituisciRiga(unsigned indice, const RigaScontrino& riga);
    void EliminaRigheVuote();
    void AggiornaGrigliaRighe();
    void CalcolaTotali() override;
    // Sends every row to the cash register (the receipt list's re-send).
    void StampaScontrino();
    void CercaMagazzino();
    // The print button: closes the receipt (sends and saves).
    void StampaDocumento() override;

    // Controls reached by the tests as a user reaches them, by this editor's names.
    wxTextCtrl*& m_campoNumero = m_testoNumero;
    vardoTestoData*& m_campoData = m_testoData;
    wxTextCtrl* m_campoImportoPagato = nullptr;
    // The total and the change in large characters; the base's total label is the
    // one under the page.
    wxStaticText* m_etichettaTotale = nullptr;
    wxStaticText* m_etichettaResto = nullptr;
    wxStaticText*& m_valoreTotale = crvPanelOperazioniDocumento::m_etichettaTotale;
    vardoGrigliaSelezione* m_grigliaMagazzino = nullptr;
    wxTextCtrl* m_filtroCodiceBarre = nullptr;
    wxTextCtrl* m_filtroCodice = nullptr;
    wxTextCtrl* m_filtroDescrizione = nullptr;
    wxTextCtrl* m_filtroFornitore = nullptr;
    wxCheckBox* m_prodottiAListino = nullptr;
    wxCheckBox* m_prodottiNonAListino = nullptr;
    wxBitmapButton*& m_bottoneOk = m_pulsanteSalva;
    wxBitmapButton*& m_bottoneAnnulla = m_pulsanteAnnulla;
    wxBitmapButton*& m_bottoneStampaScontrino = m_pulsanteStampa;
    wxBitmapButton*& m_bottoneNuovaRiga = m_pulsanteNuovaRiga;
    wxBitmapButton*& m_bottoneEliminaRiga = m_pulsanteEliminaRiga;

    enum {
        ID_NUMERO = 0,
        ID_DATA = 1,
        ID_IMPORTO_PAGATO = 2,
        ID_FILTRO_CODICE_BARRE = 3,
        ID_FILTRO_CODICE = 4,
        ID_FILTRO_DESCRIZIONE = 5,
        ID_FILTRO_FORNITORE = 6,
        ID_A_LISTINO = 7,
        ID_NON_A_LISTINO = 8,
        ID_GRIGLIA_MAGAZZINO = 9,
        ID_GRIGLIA_RIGHE = 10,
        ID_OK = 11,
        ID_ANNULLA = 12,
        ID_STAMPA_SCONTRINO = 13,
        ID_NUOVA_RIGA = 14,
        ID_ELIMINA_RIGA = 15,
    };

protected:
    bool CostruisciSchermo(wxBoxSizer* principale, bool parteModificabile) override;
    void CostruisciGenerale(wxWindow*, wxBoxSizer*) override {}
    void CaricaDocumento() override;
    void SolaLetturaDocumento() override;
    void PrimaDiSalvare() override;
    void ProponiNumero() override;
    bool VerificaNumero(const wxString& numero, const wxString& anno) override;
    bool VerificaDocumento() override;
    bool ScriviDocumento(const wxString& numero, const wxString& anno) override;
    void SalvataggioInterrotto() override;
    void Chiudi() override;
    void ApriSceltaParte() override {}
    std::vector<crvRigaDocumento> RigheStampa() const override { return {}; }

private:
    void ControllaGiacenza(int r, const wxString& testoErrore, bool conIstruzione);
    // False when nothing was put in the row.
    bool CaricaProdottoInRiga(const crvRigaDb& prodotto);
    void CopiaRigaPrecedente(int r);
    // The text of a rows grid cell, from the receipt's row.
    wxString TestoCella(size_t riga, int colonna) const;
    // A cell typed into: its own field of the receipt's row only; false when the row
    // holds the same value as before.
    bool ScriviCella(size_t riga, int colonna, const wxString& testo);
    void AccodaRigaVuota();
    // The quantity F1 gave for the next row, or `altrimenti` when none waits: the row that
    // takes it is that next row, so the one made after it starts without it.
    crvNumero PrendiQuantitaProssimaRiga(const crvNumero& altrimenti);
    // F1: the next row's quantity, asked in its dialog.
    void ChiediQuantitaProssimaRiga();
    // F4 in the rows grid or in a cell being typed into.
    void VaiAllImportoPagato();
    bool Visualizza() const;
    // The rows the receipt stores and the register charges.
    std::vector<RigaScontrino> RigheDaInviare() const;

    // Handlers.
    void AggiungiProdottoDaMagazzino(wxGridEvent&);
    void AggiornaRigaDaCella(wxGridEvent& event);
    void ChiudiScontrino();
    void EliminaRiga();
    void GestisciTastoRighe(wxKeyEvent& event);
    void GestisciTastoImportoPagato(wxKeyEvent& event);

    bool m_ristampa;
    // Set while "Stampa scontrino" runs the save: the write then prints.
    bool m_inviaAllaCassa = false;
    // The register's port, open from the save's last check until the rows are sent;
    // a save that stops closes it before its box, so that it is never held while a
    // box waits.
    std::unique_ptr<crvCassa> m_cassa;
    arrayRigheScontrini m_righe;
    crvTabellaRigheDocumento* m_tabellaRighe = nullptr;
    // Held by the grid's table as a weak_ptr: the grid may outlive this editor.
    std::shared_ptr<const crvTabellaRigheDocumento::Modello> m_modelloTabella;
    crvModelloInsiemeRighe<RigaScontrino> m_modelloRighe;
    crvNumero m_quantitaProssimaRiga;
    crvCellaScritta m_cellaScritta;
    bool m_aggiornamentoGriglia = false;
    bool m_giacenzaVerificata = false;
    bool m_guardiaCursore = false;
    bool m_rigaSuccessivaPresente = false;
    int m_rigaRicerca = 0;
    crvTabellaQuery* m_tabellaMagazzino = nullptr;
};
