#pragma once
#include "db/crvPassoAggiornamento.h"
#include <wx/datetime.h>
#include <wx/string.h>
#include <functional>
#include <vector>

// Brings an open database from an older schema version to the current one by running
// a chain of steps: crvCatenaAggiornamenti() in the program, a short fake chain in tests.
//
//     crvAggiornamentoDb aggiornamento(db, crvCatenaAggiornamenti());
//     wxString versione = ...; // read from parametri_generali
//     if (!aggiornamento.Aggiorna(versione))
//         ...; // the box was shown; the file must not be used
//
// Aggiorna(versione):
//  - the current version: nothing happens, true;
//  - a version that is no source version of the chain (empty, unknown, newer than the
//    program): a box says so, the file is not touched, false;
//  - otherwise the file is first copied with SQLite's backup API to
//    backup<YYYYMMDD>.crv beside it ("-2", "-3"... when the name is taken), written
//    under NomeParziale() and renamed when complete; when the copy fails a box says so
//    and the file is not upgraded (false). Then the
//    "Aggiornamento DB" dialog runs the steps from `versione` on, each in one
//    transaction together with its version update; `versione` follows the stored
//    version. The first failed statement shows its box (caption "Errore DB", the
//    statement's testoErrore followed by SQLite's message), rolls its step back and
//    stops the chain: the file stays at the last version that completed (false).
//
// Writing steps: each crvIstruzioneAggiornamento runs `sql` through sqlite3_exec
// (several statements allowed, no parameters) or, when `azione` is set, calls it; an
// azione returns false on failure and leaves SQLite's message in db.UltimoErrore()
// (a `riscrittura` may also name the row update that failed: crvEseguiIstruzione).
// Steps never open or commit transactions of their own (a crvTransazione inside an
// azione is a savepoint and is fine). The version update row is added by the runner.
class crvAggiornamentoDb {
public:
    enum Esito {
        NESSUNO,              // Aggiorna not called yet
        GIA_CORRENTE,         // nothing to do
        AGGIORNATO,           // every step ran
        VERSIONE_SCONOSCIUTA, // refused, untouched
        VERSIONE_PIU_RECENTE, // refused, untouched
        COPIA_FALLITA,        // backup failed, untouched
        PASSO_FALLITO,        // stopped at a step; earlier steps stay
    };

    crvAggiornamentoDb(crvDatabase& db, const std::vector<crvPassoAggiornamento>& catena,
                       const wxString& versioneProgramma);

    bool Aggiorna(wxString& versione);
    Esito UltimoEsito() const { return m_esito; }
    wxString PercorsoCopia() const { return m_percorsoCopia; } // backup written, if any

    // Position in the chain of the step leaving `versione` (whole-text comparison), or -1.
    int Posizione(const wxString& versione) const;
    // Sum of the weights from `posizione` to the end of the chain.
    int PesoTotale(int posizione) const;
    // Name of the backup for the database at `percorsoDb` on `giorno`, the first not taken.
    static wxString NomeCopia(const wxString& percorsoDb, const wxDateTime& giorno);
    // The temporary name a backup is written under until it is complete.
    static wxString NomeParziale(const wxString& destinazione);
    // Copies the open database with SQLite's backup API to `parziale` (replacing a
    // leftover of an earlier copy cut short) and syncs it to disk. On failure nothing
    // is left behind and `errore` says why.
    static bool ScriviCopia(crvDatabase& db, const wxString& parziale, wxString& errore);
    // True when `versione` reads as major.minor and comes after `riferimento`.
    static bool PiuRecente(const wxString& versione, const wxString& riferimento);

    // Tests: the day used for the backup name, and a listener that sees every text
    // the progress dialog shows with its bar value.
    void ImpostaGiorno(const wxDateTime& giorno) { m_giorno = giorno; }
    void ImpostaOsservatore(std::function<void(int, const wxString&)> osservatore) {
        m_osservatore = std::move(osservatore);
    }

    // The upgrade's first step on its own (Aggiorna runs it): writes the backup and
    // sets PercorsoCopia(); on failure its box is shown and false returned.
    bool CopiaDiSicurezza();

private:
    using Mostra = std::function<void(int, const wxString&)>;
    bool EseguiPasso(const crvPassoAggiornamento& passo, wxString& versione, const Mostra& mostra,
                     int unita, int& barra);

    crvDatabase& m_db;
    const std::vector<crvPassoAggiornamento>& m_catena;
    wxString m_versioneProgramma;
    wxDateTime m_giorno;
    std::function<void(int, const wxString&)> m_osservatore;
    Esito m_esito = NESSUNO;
    wxString m_percorsoCopia;
};
