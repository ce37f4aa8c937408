#pragma once
#include "db/crvAggiornamentoDb.h"
#include "db/crvDatabase.h"
#include "db/crvPassoAggiornamento.h"
#include <wx/datetime.h>
#include <wx/string.h>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <vector>

// Opens the database file for the program: a new file gets the whole schema at the
// program's version, an older one is backed up and upgraded, every file then gets any
// missing table and the indexes. Needs no window: problems go through
// crvSegnalatoreErrori. When the opening fails the connection is left closed and no
// file is left behind that the opening created. Another program opening the same file
// at the same moment is safe: the tables are looked for again under the write lock, and
// the upgrade runs once (crvAggiornamentoDb).
class crvAperturaDb {
public:
    enum Esito { NON_APERTO, CREATO, APERTO, AGGIORNATO };

    explicit crvAperturaDb(crvDatabase& db);
    crvAperturaDb(crvDatabase& db, const std::vector<crvPassoAggiornamento>& catena);

    // `crea`: a missing file becomes a new database (the user chose a new name);
    // otherwise a missing file is reported and nothing is created. `versione` receives
    // the file's version and follows each upgrade step. True when the file is open
    // and at the program's version.
    bool Apri(const wxString& percorso, bool crea, wxString& versione);
    Esito UltimoEsito() const { return m_esito; }

    // Passed on to the upgrade (tests).
    void ImpostaGiorno(const wxDateTime& giorno) { m_giorno = giorno; }
    void ImpostaAttesa(std::chrono::milliseconds attesa) { m_attesa = attesa; }
    void ImpostaOsservatore(std::function<void(int, const wxString&)> osservatore) {
        m_osservatore = std::move(osservatore);
    }

    // "Impossibile aprire il file: " with a reason the user can act on.
    static wxString TestoImpossibileAprire(const wxString& percorso, const wxString& motivo);
    static wxString Motivo(int codiceSqlite, const wxString& messaggioSqlite);

    // What the "Aggiornamento DB" window says while the indexes are made on a file that
    // holds its rows already (after an upgrade, or a file that lacks some).
    static const char* const TESTO_INDICI;
    // Follows the reason of a failure to make the missing indexes.
    static wxString TestoSenzaIndici();

private:
    bool Rifiuta(const wxString& percorso, const wxString& motivo);
    bool RifiutaDb(const wxString& percorso);
    bool LeggiCatalogo();
    bool PassaggioTabelle(bool nuovo, wxString& versione, crvAggiornamentoDb& attesa);
    // Whether an index is missing on a table the file holds (sqlite_master, as read).
    bool IndiciDaFare() const;
    // The missing indexes (of `soloTabelle` only, when given), within the transaction
    // open; on the first failure false, with m_erroreIndice.
    bool CreaIndici(const std::set<wxString>* soloTabelle = nullptr);
    // The indexes a file that holds its rows lacks, in a transaction of their own.
    void CreaIndiciMancanti(crvAggiornamentoDb& attesa);
    void Fallito(bool fileCreato, const wxString& percorso);

    crvDatabase& m_db;
    const std::vector<crvPassoAggiornamento>& m_catena;
    Esito m_esito = NON_APERTO;
    wxDateTime m_giorno;
    std::chrono::milliseconds m_attesa{0}; // 0: the upgrade's own
    std::function<void(int, const wxString&)> m_osservatore;
    std::set<wxString> m_tabelle; // lower-case names found in sqlite_master
    std::set<wxString> m_indici;
    wxString m_erroreIndice; // the box's text for the index that could not be made
    bool m_creatoAltrove = false; // a new file turned out to be made by another program
};
