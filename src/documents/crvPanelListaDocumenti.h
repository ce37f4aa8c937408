#pragma once
#include "common/crvModi.h"
#include "common/crvPanelLista.h"
#include "documents/crvIstruzione.h"
#include <utility>
#include <vector>

class vardoTestoData;
class wxBitmapButton;
class wxCheckBox;
class wxTextCtrl;

// What the lists of documents add to the list base: date filters, check boxes that
// reload, a row of totals under the grid that the user shows and hides, the delete of
// a document with everything that belongs to it in one transaction, and the print of
// the selected document through an editor built hidden for it.
class crvPanelListaDocumenti : public crvPanelLista {
public:
    crvPanelListaDocumenti(crvFramePrincipale* frame, crvDatabase* db, int modo,
                           const wxString& chiaveGriglia);

    // The stored date (year-month-day) of a column as the lists show it, in SQL: what
    // ConvertiDataDaIso gives for it (day/month/year, each piece as stored; empty when
    // it is not three numeric pieces).
    static wxString DataMostrata(const wxString& colonna);

    wxBitmapButton* PulsanteMostraTotali() const { return m_mostra; }
    wxBitmapButton* PulsanteNascondiTotali() const { return m_nascondi; }
    wxStaticText* Totale(size_t i) const { return i < m_totali.size() ? m_totali[i] : nullptr; }
    bool TotaliVisibili() const;

protected:
    vardoTestoData* AggiungiFiltroData(int id, const wxString& etichetta);

    // The list of a customer document (quote, FVS invoice...): the grid columns
    // "Numero", "Anno", "Cliente", "Data", "Totale euro", and the search fields
    // "Numero", "Anno", "Cliente", "Data inizio", "Data fine", "Cod. prodotto",
    // "Desc. prodotto" with these ids.
    struct IdRicerca {
        int numero, anno, cliente, dataInizio, dataFine, codiceProdotto, descrizioneProdotto;
    };
    void AggiungiColonneDocumento();
    // The date fields go to m_dataInizio and m_dataFine; in MODO_LISTA_CLIENTE the
    // "Cliente" field cannot be typed into.
    void AggiungiRicercaDocumento(const IdRicerca& id);
    // The clauses of those fields on `tabella` (numero, anno, data, id_cliente) and its
    // rows table `righe` (codice, descrizione, `chiave` naming the document): every
    // text matches anywhere, only a complete date bounds, a document with several
    // matching rows is listed once; in MODO_LISTA_CLIENTE only idCliente's documents.
    void ComponiRicercaDocumento(crvComposizioneQuery& q, const wxString& tabella,
                                 const wxString& righe, const wxString& chiave,
                                 const wxString& idCliente);
    // A bold, centred label under the grid (the sum of the listed totals).
    wxStaticText* AggiungiPiede(const wxString& testo);
    // Two check boxes on one row of the search block, the first in the captions'
    // column and the second in the fields', both ticked; each click reloads.
    std::pair<wxCheckBox*, wxCheckBox*> AggiungiCaselle(int id1, const wxString& etichetta1,
                                                        int id2, const wxString& etichetta2);
    // The totals row: its two buttons (ids) and one bold label per text. Call before
    // Completa(), and CompletaTotali() after it.
    void AggiungiTotali(int idMostra, int idNascondi, const std::vector<wxString>& iniziali);
    void CompletaTotali();
    void ImpostaTotale(size_t i, const wxString& testo);
    void MostraTotali();
    void NascondiTotali();
    // Lays the totals' bar out again, and the list too where its height changed.
    void DisponiTotali();

    // Asks `domanda` ("Richiesta conferma", Yes/No); on Yes runs every statement with
    // the document's id in one transaction (the header, its rows, its instalments...),
    // shows the failing statement's words and SQLite's message (a busy file's reason in
    // words) and leaves everything in place when one fails; then reloads. No stock is given back.
    void EliminaDocumento(const wxString& domanda, long long id,
                          const std::vector<crvIstruzione>& istruzioni);

    // Builds the document's editor hidden, as a child of the main window outside the
    // panel chain, prints it and destroys it.
    template <class E, class... A> void StampaConEditoreNascosto(A&&... argomenti) {
        E* editor = new E(m_framePrincipale, std::forward<A>(argomenti)...);
        editor->StampaDocumento();
        editor->Destroy();
    }

    vardoTestoData* m_dataInizio = nullptr;
    vardoTestoData* m_dataFine = nullptr;

private:
    IdRicerca m_idRicerca{};
    wxBoxSizer* m_sizerTotali = nullptr;
    wxBitmapButton* m_mostra = nullptr;
    wxBitmapButton* m_nascondi = nullptr;
    std::vector<wxStaticText*> m_totali;
};
