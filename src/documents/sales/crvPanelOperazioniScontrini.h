#pragma once
#include "documents/sales/RigaScontrino.h"
#include <wx/panel.h>

class crvDatabase;
class crvFramePrincipale;
class crvRigaDb;
class crvTabellaQuery;
class vardoGrigliaSelezione;
class vardoTestoData;
class wxBitmapButton;
class wxCheckBox;
class wxGrid;
class wxGridEvent;
class wxStaticText;
class wxTextCtrl;

// The cash desk: the editor of one receipt. Products are scanned or typed into the
// rows grid or taken from the warehouse search below it; the total and the change
// follow every change. "Stampa scontrino" (or F4 in the amount paid) sends the rows
// to the cash register and saves; OK only saves. Every editor sends the register
// its opening command when it is built, except one that is only viewed.
class crvPanelOperazioniScontrini : public wxPanel {
public:
    // `ristampa`: built hidden by the receipt list only to send a stored receipt to
    // the register again (in MODO_VISUALIZZA).
    crvPanelOperazioniScontrini(crvFramePrincipale* frame, int modo, crvDatabase* db,
                                const wxString& id, bool ristampa = false);
    ~crvPanelOperazioniScontrini() override;

    const arrayRigheScontrini& GetRighe() const { return m_righe; }
    int GetModo() const { return m_modo; }
    wxString GetId() const { return m_id; }
    wxString QuantitaProssimaRiga() const { return m_quantitaProssimaRiga; }
    void ImpostaQuantitaProssimaRiga(const wxString& q) { m_quantitaProssimaRiga = q; }

    // Row operations.
    void AggiungiRiga();
    void SostituisciRiga(unsigned indice, const RigaScontrino& riga);
    void EliminaRigheVuote();
    void AggiornaGrigliaRighe();
    void CalcolaTotali();
    // Sends every row to the cash register.
    void StampaScontrino();
    void CercaMagazzino();

    // Controls reached by the tests as a user reaches them.
    wxTextCtrl* m_campoNumero;
    vardoTestoData* m_campoData;
    wxTextCtrl* m_campoImportoPagato;
    wxStaticText* m_etichettaTotale;
    wxStaticText* m_etichettaResto;
    wxStaticText* m_valoreTotale;
    wxGrid* m_grigliaRighe;
    vardoGrigliaSelezione* m_grigliaMagazzino;
    wxTextCtrl* m_filtroCodiceBarre;
    wxTextCtrl* m_filtroCodice;
    wxTextCtrl* m_filtroDescrizione;
    wxTextCtrl* m_filtroFornitore;
    wxCheckBox* m_prodottiAListino;
    wxCheckBox* m_prodottiNonAListino;
    wxBitmapButton* m_bottoneOk;
    wxBitmapButton* m_bottoneAnnulla;
    wxBitmapButton* m_bottoneStampaScontrino;
    wxBitmapButton* m_bottoneNuovaRiga;
    wxBitmapButton* m_bottoneEliminaRiga;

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

private:
    void Costruisci();
    void ProponiNumero();
    void Carica();
    void RigaDaGriglia(int r, RigaScontrino& riga) const;
    void ControllaGiacenza(int r, const wxString& testoErrore, bool conIstruzione);
    void CaricaProdottoInRiga(const crvRigaDb& prodotto);
    void CopiaRigaPrecedente(int r);
    void AccodaRigaVuota();
    bool VerificaNumero();
    void Segna() const;
    bool Visualizza() const;

    // Handlers.
    void SegnaModifica(wxCommandEvent&);
    void ControllaData(wxCommandEvent&);
    void AggiornaTotali(wxCommandEvent&);
    void Cerca(wxCommandEvent&);
    void AggiungiProdottoDaMagazzino(wxGridEvent&);
    void AggiornaRigaDaCella(wxGridEvent& event);
    void SalvaDocumento(wxCommandEvent&);
    void AnnullaModifiche(wxCommandEvent&);
    void ChiudiScontrino(wxCommandEvent&);
    void NuovaRiga(wxCommandEvent&);
    void EliminaRiga(wxCommandEvent&);
    void GestisciTastoRighe(wxKeyEvent& event);
    void GestisciTastoImportoPagato(wxKeyEvent& event);

    crvFramePrincipale* m_frame;
    crvDatabase* m_db;
    wxString m_id;
    int m_modo;
    bool m_ristampa;
    arrayRigheScontrini m_righe;
    wxString m_numeroProposto;
    wxString m_numeroCaricato;
    bool m_modificatoAllApertura;
    wxString m_quantitaProssimaRiga;
    bool m_aggiornamentoGriglia = false;
    bool m_giacenzaVerificata = false;
    bool m_guardiaCursore = false;
    bool m_guardiaRicalcolo = false;
    bool m_rigaSuccessivaPresente = false;
    int m_rigaRicerca = 0;
    crvTabellaQuery* m_tabellaMagazzino;

    wxDECLARE_EVENT_TABLE();
};
