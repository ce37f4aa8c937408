#pragma once
#include "db/crvPassoAggiornamento.h"
#include <wx/datetime.h>
#include <wx/string.h>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class crvFinestraAggiornamento;
class crvTransazione;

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
//  - otherwise the "Aggiornamento DB" window opens and the file is first copied with
//    SQLite's backup API to backup<YYYYMMDD>.crv beside it ("-2", "-3"... when the
//    name is taken), written under NomeParziale() and renamed when complete; when the
//    copy fails a box says so and the file is not upgraded (false). Then the
//    window shows the steps from `versione` on, each run in one
//    transaction together with its version update; `versione` follows the stored
//    version. The first failed statement shows its box (caption "Errore DB", the
//    statement's testoErrore followed by the reason in words), rolls its step back and
//    stops the chain: the file stays at the last version that completed (false).
//    A statement whose work the file already holds, as an earlier version left a
//    step half done, counts as done without a box (crvIstruzioneGiaFatta).
//  - another program on the same file: the upgrade holds the folder's upgrade lock
//    (crvBloccoAggiornamento), and each step reads the stored version again inside
//    its own write transaction (BEGIN IMMEDIATE) and runs only from there, so a step
//    another program has done is skipped and the version only moves forward. A
//    second program waits (ImpostaAttesa) and then goes on with the file as the first
//    one left it, without a backup of its own when nothing was left to do; past the
//    wait it says the file is held by another program (OCCUPATO, false).
//
// Writing steps: each crvIstruzioneAggiornamento runs `sql` through sqlite3_exec
// (several statements allowed, no parameters) or, when `azione` is set, calls it; an
// azione returns false on failure and leaves the reason in db.UltimoErrore()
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
        OCCUPATO,             // another program held the file past the wait; untouched here
    };

    crvAggiornamentoDb(crvDatabase& db, const std::vector<crvPassoAggiornamento>& catena,
                       const wxString& versioneProgramma);
    ~crvAggiornamentoDb();
    crvAggiornamentoDb(const crvAggiornamentoDb&) = delete;
    crvAggiornamentoDb& operator=(const crvAggiornamentoDb&) = delete;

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
    // Removes the copies an earlier opening left unfinished beside the database (a
    // kill, a power cut during the backup), of whatever day; never one that another
    // program is writing now (it holds the upgrade lock).
    static void RimuoviCopieInterrotte(const wxString& percorsoDb);
    // Copies the open database with SQLite's backup API to `parziale` (replacing a
    // leftover of an earlier copy cut short) and syncs it to disk. On failure nothing
    // is left behind and `errore` says why.
    static bool ScriviCopia(crvDatabase& db, const wxString& parziale, wxString& errore);
    // True when `versione` reads as major.minor and comes after `riferimento`.
    static bool PiuRecente(const wxString& versione, const wxString& riferimento);

    // How long a second program waits for one that holds the file (upgrading it, most
    // likely) before it gives up with TestoOccupato().
    void ImpostaAttesa(std::chrono::milliseconds attesa) { m_attesa = attesa; }
    // Runs `istruzione` (a statement on the connection) again while it fails because
    // another program holds the file (SQLITE_BUSY, SQLITE_LOCKED), for the wait at
    // most, the window saying what the program waits for. The opening's own reads
    // and writes go through here, before and after the upgrade, as the steps do. True
    // once it succeeded; false when it failed otherwise (the error stays in the
    // connection, and so it does past the wait: SQLITE_BUSY, for the caller to report).
    bool AttendiLibero(const std::function<bool()>& istruzione);
    // The wait of every upgrade made from now on (120 s; tests shorten it).
    static void ImpostaAttesaPredefinita(std::chrono::milliseconds attesa);
    static constexpr std::chrono::milliseconds ATTESA_PROGRAMMA{120000};
    static wxString TestoAttesa();
    static wxString TestoOccupato(bool inAggiornamento, long secondi);
    static long Secondi(std::chrono::milliseconds attesa); // as the box gives it

    // Tests: the day used for the backup name, and a listener that sees every text
    // the progress dialog shows with its bar value.
    void ImpostaGiorno(const wxDateTime& giorno) { m_giorno = giorno; }
    void ImpostaOsservatore(std::function<void(int, const wxString&)> osservatore) {
        m_osservatore = std::move(osservatore);
    }

    // The upgrade's first step on its own (Aggiorna runs it): writes the backup and
    // sets PercorsoCopia(); on failure its box is shown and false returned. The open
    // window is drawn between the pieces of the copy.
    bool CopiaDiSicurezza();

    // A completed upgrade leaves its window up, at the text and bar it reached, for
    // the work of the opening that follows it (the indexes), until ChiudiFinestra or
    // the end of this object.
    void TieniFinestra() { m_tieniFinestra = true; }
    // Shows `testo` at the bar value reached (0 before any step), opening the window
    // if none is up. The observer sees it too.
    void MostraFinestra(const wxString& testo);
    void ChiudiFinestra();

private:
    using Mostra = std::function<void(int, const wxString&)>;
    using Finestra = std::unique_ptr<crvFinestraAggiornamento>;
    bool EseguiPasso(const crvPassoAggiornamento& passo, crvTransazione& transazione,
                     wxString& versione, const Mostra& mostra, int unita, int& barra);
    bool RifiutaVersione(const wxString& versione);
    bool AggiornaDa(wxString& versione); // Aggiorna, leaving the window to it
    // Calls `prova` until it succeeds; while it asks to be tried again (`riprova`), for
    // m_attesa at most, with the window saying what the program waits for. Past the
    // wait, the box (`mostra`) says the file is held, and the outcome is OCCUPATO.
    bool Attendi(const std::function<bool(bool& riprova)>& prova, bool inAggiornamento,
                 bool mostra = true);
    // AttendiLibero, leaving the window as it is.
    bool Riprova(const std::function<bool()>& istruzione, bool mostra);
    static std::chrono::milliseconds& AttesaPredefinita();
    // The step's write transaction (BEGIN IMMEDIATE), waited for; null after its box.
    std::unique_ptr<crvTransazione> IniziaPasso();

    crvDatabase& m_db;
    const std::vector<crvPassoAggiornamento>& m_catena;
    wxString m_versioneProgramma;
    wxDateTime m_giorno;
    std::function<void(int, const wxString&)> m_osservatore;
    std::chrono::milliseconds m_attesa = AttesaPredefinita();
    Esito m_esito = NESSUNO;
    wxString m_percorsoCopia;
    Finestra m_finestra; // the waiting window, then the progress of the steps
    bool m_finestraAttesa = false; // m_finestra was opened for a wait only
    bool m_tieniFinestra = false;
    int m_valore = 0; // the bar value shown last
};
