#pragma once
#include "documents/crvInsiemeRighe.h"
#include "documents/crvIstruzione.h"
#include "controls/crvNumeri.h"
#include "documents/crvMovimentiMagazzino.h"
#include "documents/crvTestataDocumento.h"
#include <functional>
#include <map>
#include <memory>

class crvTransazione;

// Saves one document all or nothing. The document's own code supplies the
// statements (header, rows, removed rows, instalments); this class runs them in one
// transaction (the one of a crvPrenotazioneNumero held for the document's number,
// when there is one), notes the stock movements and applies them before the commit. On the
// first failing statement everything is rolled back and the step's box is shown
// ("Errore DB", the step's words, the reason in words); nothing partial is stored.
//
//   crvSalvataggioDocumento s(db, politica);
//   s.Esegui(insertTestata);            // or the update
//   long long id = s.UltimoId();
//   s.SalvaRighe(righe, nuovo, inserisci, aggiorna, elimina);
//   s.Magazzino().RigaNuova(...);
//   if (s.Concludi()) ... saved
class crvSalvataggioDocumento {
public:
    crvSalvataggioDocumento(crvDatabase& db, const crvPoliticaMagazzino& politica);
    ~crvSalvataggioDocumento();

    // The values a document header's insert and update begin with, in this order:
    // number, year and party as numbers, the date as stored and the additional text;
    // then `altri`, the document's own columns.
    static crvDatabase::Parametri ValoriTestata(const crvTestataDocumento& t,
                                               const wxString& idParte, const wxString& dataIso,
                                               std::initializer_list<crvValore> altri = {});

    // Runs one statement; after a failure nothing more runs and this returns false.
    bool Esegui(const crvIstruzione& istruzione);
    // Runs a query with a row callback under the same rule.
    bool Leggi(const crvIstruzione& istruzione, const crvDatabase::Callback& callback);
    long long UltimoId() const;
    bool IsFallito() const { return m_fallito; }
    // Fails the save at a step that is not a statement (a query that found nothing,
    // a computation that went wrong): the step's words and the message to show.
    void Interrompi(const wxString& testo, const wxString& messaggio);

    crvMovimentiMagazzino& Magazzino() { return m_magazzino; }

    // Writes a row set by state: a new row (or any row of a new document) is
    // inserted, a changed row updated, an unchanged row left alone; a removed row
    // that was stored is deleted (a new document has none stored).
    template <class R>
    bool SalvaRighe(const crvInsiemeRighe<R>& righe, bool documentoNuovo,
                    const std::function<crvIstruzione(const R&)>& inserisci,
                    const std::function<crvIstruzione(const R&)>& aggiorna,
                    const std::function<crvIstruzione(const R&)>& elimina) {
        for (const R& r : righe.Righe()) {
            if (documentoNuovo || r.stato == RIGA_NUOVA) {
                if (!Esegui(inserisci(r)))
                    return false;
            } else if (r.stato == RIGA_MODIFICATA) {
                if (!Esegui(aggiorna(r)))
                    return false;
            }
        }
        if (documentoNuovo)
            return !m_fallito;
        for (const R& r : righe.Eliminate())
            if (r.stato != RIGA_NUOVA && !Esegui(elimina(r)))
                return false;
        return !m_fallito;
    }

    // Reads what the document's stored rows were before this save, once for all of
    // them: the query returns id, code, description, batch and quantity, in that order.
    bool LeggiRigheSalvate(const crvIstruzione& istruzione);
    // Notes the stock movement of every new and changed row: a row of a new document
    // or a new row moves its product by its quantity; a changed row moves from what
    // it was stored as (LeggiRigheSalvate) to what it is now, or counts as new when
    // its stored row was not found. Unchanged and removed rows move nothing.
    template <class R> void MuoviRighe(const crvInsiemeRighe<R>& righe, bool documentoNuovo) {
        m_magazzino.DocumentoNuovo(documentoNuovo);
        for (const R& r : righe.Righe()) {
            double q = r.quantita.Valore();
            auto prima = m_salvate.end();
            if (!documentoNuovo && r.stato == RIGA_MODIFICATA)
                prima = m_salvate.find(wxString::Format("%ld", crvNumeri::LeggiIntero(r.id)));
            if (documentoNuovo || r.stato == RIGA_NUOVA ||
                (r.stato == RIGA_MODIFICATA && prima == m_salvate.end()))
                m_magazzino.RigaNuova(r.codice, r.descrizione, r.lotto, q);
            else if (r.stato == RIGA_MODIFICATA)
                m_magazzino.RigaModificata(prima->second.codice, prima->second.descrizione,
                                           prima->second.lotto, prima->second.quantita, r.codice,
                                           r.descrizione, r.lotto, q);
        }
    }

    // Applies the stock and commits. False when anything failed: the transaction
    // is rolled back and the box shown (unless `mostraErrore` is false).
    bool Concludi(bool mostraErrore = true);
    // The message of the failure ("" when none).
    wxString Errore() const;

    // What the failed action was, for the note that closes a busy file's box.
    enum class Azione { SALVATAGGIO, ELIMINAZIONE };
    // `testo` followed by the reason in words (crvDatabase::UltimoErrore); when the file
    // was held by another program past the busy wait (SQLITE_BUSY, SQLITE_LOCKED), also
    // by the note that nothing was saved (or deleted).
    static wxString TestoOccupato(Azione azione, const wxString& testo, int codice,
                                  const wxString& erroreSqlite);

private:
    void Fallisci(const wxString& testo);

    crvDatabase& m_db;
    std::unique_ptr<crvTransazione> m_transazione;
    crvMovimentiMagazzino m_magazzino;
    struct RigaSalvata {
        wxString codice, descrizione, lotto;
        double quantita;
    };
    std::map<wxString, RigaSalvata> m_salvate;
    bool m_fallito = false;
    wxString m_testoErrore;
    wxString m_erroreSqlite;
};
