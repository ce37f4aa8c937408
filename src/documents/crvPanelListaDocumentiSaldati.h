#pragma once
#include "documents/crvPanelListaDocumenti.h"

class crvComposizioneQuery;
class vardoTestoData;
class wxCheckBox;

// A list of documents bounded by dates with the "Saldato" and "Da saldare" boxes
// (invoices, pro-forma sales, outgoing documents, supplies): the filter state they
// share, the date and settlement clauses over the list's table, and the first load,
// which waits for the whole layout and then starts from 1 January of this year.
class crvPanelListaDocumentiSaldati : public crvPanelListaDocumenti {
public:
    // Reloads once the layout is complete, then DopoAggiorna.
    void Aggiorna() override;

    vardoTestoData*& m_testoDataInizio = m_dataInizio;
    vardoTestoData*& m_testoDataFine = m_dataFine;
    wxCheckBox* m_casellaSaldato = nullptr;
    wxCheckBox* m_casellaDaSaldare = nullptr;

    // The date bounds and the settlement clause on `tabella`: only a complete date
    // bounds the list; a document whose settled amount is -1 is always listed. The
    // boxes compare the settled amount and the total to the cent, as the cells draw
    // them: `saldatoMostrato` and `totaleMostrato`, SQL expressions of the amounts to
    // the cent, where the list shows them otherwise (empty: the table's importo_saldato
    // and totale_ic, each to the cent).
    static void ComponiDateESaldato(crvComposizioneQuery& q, const wxString& tabella,
                                    const wxString& inizioIso, const wxString& fineIso,
                                    bool saldato, bool daSaldare,
                                    const wxString& saldatoMostrato = {},
                                    const wxString& totaleMostrato = {});

protected:
    // `idCliente`: the customer of a list of one customer's documents.
    crvPanelListaDocumentiSaldati(crvFramePrincipale* frame, crvDatabase* db, int modo,
                                  const wxString& chiaveGriglia, const wxString& idCliente = "");

    // The "Saldato" and "Da saldare" boxes where the list places them.
    void AggiungiCaselleSaldato(int idSaldato, int idDaSaldare);
    // After the layout: the list loads for the first time, from 1 January.
    void PrimoCaricamento();
    // What the list adds to a reload (its totals).
    virtual void DopoAggiorna() {}
    // The clauses of ComponiDateESaldato with the list's own fields and boxes.
    void ComponiDateESaldato(crvComposizioneQuery& q, const wxString& tabella) const;
    // The search fields of a customer document list (AggiungiRicercaDocumento), and
    // their clauses on `documenti`, its rows table `righe` and the rows' column
    // `colonnaRighe` naming the document; the boxes compare the amounts as
    // ComponiDateESaldato says.
    void AggiungiRicercaCliente(const IdRicerca& id);
    void ComponiRicercaCliente(crvComposizioneQuery& q, const wxString& documenti,
                               const wxString& righe, const wxString& colonnaRighe,
                               const wxString& saldatoMostrato = {},
                               const wxString& totaleMostrato = {}) const;

    wxString m_idCliente;
    // A date field's complete date as stored (empty otherwise), and a box's tick.
    static wxString DataIso(const vardoTestoData* campo);
    static bool Spuntata(const wxCheckBox* casella);

private:
    IdRicerca m_ricerca{};
    bool m_completo = false;
};
