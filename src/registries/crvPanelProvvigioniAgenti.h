#pragma once
#include "common/crvCampoCella.h"
#include "documents/crvSalvataggioDocumento.h"
#include "documents/crvTabellaRigheDocumento.h"
#include "registries/crvRigaProvvigione.h"
#include <wx/panel.h>
#include <map>
#include <memory>
#include <vector>

class crvDatabase;
class crvFramePrincipale;
class vardoTestoData;
class wxGrid;
class wxGridEvent;
class wxStaticText;
class wxTextCtrl;

// The commissions of one agent: one row per invoice of the agent (imported when the
// panel opens, shown in red) and the rows added by hand. Amounts are edited in the
// grid and written by OK; new rows and deletions go to the database at once.
class crvPanelProvvigioniAgenti : public wxPanel {
public:
    enum { NUMERO_COLONNE = 10 };

    crvPanelProvvigioniAgenti(crvFramePrincipale* frame, crvDatabase* db, const wxString& idAgente,
                              const wxString& nomeAgente);
    ~crvPanelProvvigioniAgenti() override;

    // Reloads the agent's rows through the search fields; edits not yet saved stay.
    void Aggiorna();
    // Gives every invoice of the agent without a commission row its row.
    void ImportaFatture();
    void CalcolaTotale();

    wxGrid* Griglia() const { return m_griglia; }
    wxString Titolo() const;
    wxString Totale() const;
    // Rows with a greater id are the ones that arrived with this opening.
    long long UltimoId() const { return m_ultimoId; }

private:
    void OnAggiorna(wxCommandEvent&);
    void OnFiltro(wxCommandEvent&);
    // Refuses, with the bell, a date typed into its cell that is not a complete
    // calendar date; an emptied cell is let through.
    void ControllaData(wxGridEvent& event);
    void RicalcolaRiga(wxGridEvent& event);
    void AggiungiRiga(wxCommandEvent&);
    void Salva(wxCommandEvent&);
    void Elimina(wxCommandEvent&);
    void Chiudi(wxCommandEvent&);
    void Stampa(wxCommandEvent&);

    long long IdRiga(int riga) const;
    wxString TestoCella(size_t riga, int colonna) const;
    // Keeps the row so a reload does not lose its edits before OK.
    void RicordaModifica(int riga);
    bool ScriviModifiche(wxString& errore);
    // `testo` followed by SQLite's message, or the file-in-use reason in words.
    wxString TestoErrore(crvSalvataggioDocumento::Azione azione, const wxString& testo) const;

    crvFramePrincipale* m_framePrincipale;
    crvDatabase* m_db;
    wxString m_idAgente;
    long long m_ultimoId = 0;
    const bool m_modificatoIniziale;

    wxStaticText* m_titolo = nullptr;
    wxStaticText* m_etichettaTotale = nullptr;
    wxGrid* m_griglia = nullptr;
    wxTextCtrl* m_testoCodice = nullptr;
    wxTextCtrl* m_testoDescrizione = nullptr;
    wxTextCtrl* m_testoCliente = nullptr;
    vardoTestoData* m_testoDataInizio = nullptr;
    vardoTestoData* m_testoDataFine = nullptr;
    wxWindow* m_pulsanteElimina = nullptr;

    // The rows shown, as the file holds them or as typed: the grid draws its cells from
    // them and writes a typed cell into them.
    std::vector<crvRigaProvvigione> m_righe;
    std::shared_ptr<crvTabellaRigheDocumento::Modello> m_modello;
    crvTabellaRigheDocumento* m_tabella = nullptr;
    // Edited rows by id.
    std::map<long long, crvRigaProvvigione> m_modifiche;
    // The cell last typed into, and whether its number changed.
    crvCellaScritta m_scritta;

    wxDECLARE_EVENT_TABLE();
};
