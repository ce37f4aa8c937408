#pragma once
#include "documents/crvIstruzione.h"
#include "documents/crvRigaDocumento.h"
#include <vector>

class crvRigaDb;

// The columns of a rows table that holds the whole document row (invoices, FVS,
// outgoing documents, quotes, a sale's rows and costs), by name, each with the row's
// field it holds: the load selects them, the save inserts and updates them, so no
// statement depends on the order the columns stand in the table.
class crvColonneRiga {
public:
    // A column an insert writes with a value of its own, no field of the row.
    struct Fissa {
        const char* nome;
        crvValore valore;
    };
    // `colonnaDocumento` names the document's id; `barre`: the table keeps the barcode.
    crvColonneRiga(const wxString& tabella, const wxString& colonnaDocumento, bool barre,
                   std::vector<Fissa> fisse = {});

    const wxString& Tabella() const { return m_tabella; }
    const wxString& ColonnaDocumento() const { return m_colonnaDocumento; }
    // The rows of one document (its id the one parameter), in the order Leggi reads.
    wxString Seleziona() const;
    // A row of Seleziona into the record, the numbers as every stored number is read;
    // the record's state becomes RIGA_INVARIATA.
    void Leggi(const crvRigaDb& valori, crvRigaDocumento& riga) const;
    // The row's insert and update; an update without `conBarre` leaves the stored
    // barcode as it is. Numbers are bound as numbers, an empty one as 0.
    crvIstruzione Inserisci(const crvRigaDocumento& riga, long long idDocumento,
                            const wxString& prefissoErrore) const;
    crvIstruzione Aggiorna(const crvRigaDocumento& riga, long long idDocumento,
                           const wxString& prefissoErrore, bool conBarre = true) const;
    crvIstruzione Elimina(const crvRigaDocumento& riga) const;

private:
    // The columns after id and the document's: all of them, or without the barcode.
    crvDatabase::Parametri Valori(const crvRigaDocumento& riga, long long idDocumento,
                                  bool conBarre) const;
    wxString Nomi(bool conBarre) const;

    wxString m_tabella, m_colonnaDocumento;
    bool m_barre;
    std::vector<Fissa> m_fisse;
};
