#pragma once
#include "documents/crvIstruzione.h"
#include "documents/crvRigaDocumento.h"
#include <vector>

class crvRigaDb;

// The columns of a document's rows table, by name, each with the row's field it
// holds: the load selects them, the save inserts and updates them, so no statement
// depends on the order the columns stand in the table. A kind whose table keeps
// fewer fields, or fields of its own, lists its columns.
class crvColonneRiga {
public:
    // A column and the field it holds: a text or a number, a number stored whole
    // where the kind stores it so.
    struct Colonna {
        const char* nome;
        wxString crvRigaDocumento::*testo;
        crvNumero crvRigaDocumento::*numero;
        bool intero;
        // A field of the kind's own row type, absent from a plain document row.
        bool propria;
    };
    // A column an insert writes with a value of its own, no field of the row.
    struct Fissa {
        const char* nome;
        crvValore valore;
    };

    // The columns of the common row's fields, by their names (a field's column is
    // named as the field), in the order given.
    static std::vector<Colonna> Comuni(std::initializer_list<const char*> nomi);
    // One of them, where a kind's own columns stand between.
    static Colonna Comune(const char* nome);
    // A common number field's column that the kind stores as a whole number.
    static Colonna Intera(const char* nome);
    // A column that holds a field of the kind's own row type `Riga`.
    template <class Riga> static Colonna Propria(const char* nome, wxString Riga::*campo) {
        return {nome, static_cast<wxString crvRigaDocumento::*>(campo), nullptr, false, true};
    }
    template <class Riga> static Colonna Propria(const char* nome, crvNumero Riga::*campo) {
        return {nome, nullptr, static_cast<crvNumero crvRigaDocumento::*>(campo), false, true};
    }

    // A record's number as a statement binds it: a new record stores 0 for nothing, as
    // it always has; a stored one rewritten keeps a missing number missing, so an edit
    // of another cell changes no value the file holds (an older file's NULL).
    static crvValore Legato(const crvNumero& n, bool riscritto, bool intero = false);

    crvColonneRiga(const wxString& tabella, const wxString& colonnaDocumento,
                   std::vector<Colonna> colonne, std::vector<Fissa> fisse = {});
    // The whole document row (invoices, FVS, outgoing documents, quotes, a sale's rows
    // and costs); `barre`: the table keeps the barcode.
    crvColonneRiga(const wxString& tabella, const wxString& colonnaDocumento, bool barre,
                   std::vector<Fissa> fisse = {});

    const wxString& Tabella() const { return m_tabella; }
    const wxString& ColonnaDocumento() const { return m_colonnaDocumento; }
    // The same columns without the kind's own, for reading its rows into plain rows.
    crvColonneRiga SoloComuni() const;
    // The rows of one document (its id the one parameter), in the order they were
    // written, as Leggi reads them.
    wxString Seleziona() const;
    // The same columns from `da` (the table, or a join naming it) where `dove` holds,
    // in the order the query plan reads them.
    wxString SelezionaDove(const wxString& da, const wxString& dove) const;
    // A row of Seleziona into the record, the numbers as every stored number is read;
    // the record's state becomes RIGA_INVARIATA. The record must be of the kind's row
    // type when the columns hold fields of its own.
    void Leggi(const crvRigaDb& valori, crvRigaDocumento& riga) const;
    // Leggi for a table without discounts: the total is quantity times price.
    void LeggiSenzaSconti(const crvRigaDb& valori, crvRigaDocumento& riga) const;
    // The row's insert and update; an update without `conBarre` leaves the stored
    // barcode as it is. Numbers are bound as numbers, an empty one as 0.
    crvIstruzione Inserisci(const crvRigaDocumento& riga, long long idDocumento,
                            const wxString& prefissoErrore) const;
    crvIstruzione Aggiorna(const crvRigaDocumento& riga, long long idDocumento,
                           const wxString& prefissoErrore, bool conBarre = true) const;
    crvIstruzione Elimina(const crvRigaDocumento& riga) const;
    // The stored rows of document `idDocumento` as the save reads them before it moves
    // the stock: id, code, description, lot ('' where the table keeps none), quantity,
    // price (0 where the table keeps none).
    crvIstruzione Salvate(long long idDocumento, const wxString& testoErrore) const;

private:
    // The columns after id and the document's: all of them, or without the barcode.
    std::vector<const Colonna*> Scritte(bool conBarre) const;
    crvDatabase::Parametri Valori(const crvRigaDocumento& riga, long long idDocumento,
                                  const std::vector<const Colonna*>& colonne, bool riscritto) const;

    wxString m_tabella, m_colonnaDocumento;
    std::vector<Colonna> m_colonne;
    std::vector<Fissa> m_fisse;
};
