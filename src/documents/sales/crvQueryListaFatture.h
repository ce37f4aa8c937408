#pragma once
#include "common/crvComposizioneQuery.h"
#include <wx/string.h>

// The search fields of the invoice list, as typed.
struct crvFiltriFatture {
    wxString numero, anno, cliente;
    wxString dataInizioIso, dataFineIso; // empty: no bound
    wxString codiceProdotto, descrizioneProdotto;
    bool saldato = true;
    bool daSaldare = true;
    // The list of one customer: only its invoices, the Cliente text plays no part.
    bool perCliente = false;
    wxString idCliente;
};

// The statement of the invoice list. Its first seven columns are the grid's
// (number, year, customer, date as shown, taxable amount, total, settled amount),
// then the invoice id and the credit-note mark. Every filter text goes in as a
// parameter and matches anywhere in its column ('%' and '_' keep their wildcard
// meaning, as they always had in this list). A credit note's amounts are shown
// negative whatever sign its rows gave them, so that it counts against the invoices
// once in every sum of the cells.
class crvQueryListaFatture {
public:
    enum Colonna {
        NUMERO,
        ANNO,
        CLIENTE,
        DATA,
        IMPONIBILE,
        TOTALE,
        SALDATO,
        ID,
        NOTA_CREDITO,
        COLONNE_GRIGLIA = 7
    };
    static wxString Select();
    // A stored amount of `fatture` as the list shows it (an SQL expression), to the
    // cent: a credit note's with a minus, its size unchanged; nothing settled stays 0,
    // never -0.
    static wxString Importo(const wxString& colonna);
    // The condition that marks a credit note.
    static wxString NotaCredito();
    static wxString Ordine() { return " ORDER BY anno DESC,numero DESC"; }
    static void Componi(const crvFiltriFatture& filtri, crvComposizioneQuery& query);
    // The same clauses for another family of customer documents with the invoices'
    // columns: its header table, its rows table and the rows' column naming the
    // document ("vendite", "righe_vendite", "id_vendita"), and the settled amount and
    // total as its cells show them, which the boxes compare (empty: each to the cent).
    static void Componi(const crvFiltriFatture& filtri, crvComposizioneQuery& query,
                        const wxString& documenti, const wxString& righe,
                        const wxString& colonnaRighe, const wxString& saldatoMostrato = {},
                        const wxString& totaleMostrato = {});

    explicit crvQueryListaFatture(const crvFiltriFatture& filtri);
    wxString Testo() const { return m_query.Testo(); }
    const crvDatabase::Parametri& Parametri() const { return m_query.Parametri(); }

private:
    crvComposizioneQuery m_query;
};
