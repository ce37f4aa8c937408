#include "db/crvSegnalatoreErrori.h"
#include "common/crvMotivoSistema.h"
#include "db/crvDatabase.h"
#include "db/crvFinestraAggiornamento.h"
#include <wx/app.h>
#include <wx/msgdlg.h>
#include <sqlite3.h>
#include <utility>

namespace {
crvSegnalatoreErrori::Destinazione& DestinazioneAttuale() {
    static crvSegnalatoreErrori::Destinazione destinazione;
    return destinazione;
}

// The box shown for the action under way that every statement of it would give alike
// (no file open, a file left to its next opening); empty when none was.
wxString& MostratoPerAzione() {
    static wxString mostrato;
    return mostrato;
}

// What every statement says on a file left to its next opening, as a box of its own.
wxString SoloDaRiaprire() {
    return crvDatabase::TestoDaRiaprire().Trim(false);
}
} // namespace

const char* const crvSegnalatoreErrori::NESSUN_DATABASE =
    "Nessun database aperto: riavviare il programma e scegliere il file in \"Scelta DB\".";

void crvSegnalatoreErrori::Mostra(const wxString& titolo, const wxString& testo, long icona) {
    wxString mostrato = testo;
    const bool senzaDatabase = testo.Contains(crvDatabase::NessunDatabase());
    if (senzaDatabase)
        mostrato = wxString::FromUTF8(NESSUN_DATABASE);
    // Without a file, or on one left to its next opening, every statement of a panel
    // fails the same way: one short line for what the user did, not a box per statement.
    const bool perAzione = senzaDatabase || mostrato == SoloDaRiaprire();
    if (perAzione) {
        if (MostratoPerAzione() == mostrato)
            return;
        MostratoPerAzione() = mostrato;
    }
    crvFinestraAggiornamento::DisegnaAttesaAperta();
    if (DestinazioneAttuale())
        DestinazioneAttuale()(titolo, mostrato);
    else
        wxMessageBox(mostrato, titolo, wxOK | icona, nullptr);
    if (!perAzione)
        return;
    // The next action says it again, once the event loop has finished this one.
    if (wxTheApp)
        wxTheApp->CallAfter([] { MostratoPerAzione().clear(); });
    else
        MostratoPerAzione().clear();
}

wxString crvSegnalatoreErrori::Motivo(int codice, const wxString& messaggio, int erroreSistema) {
    switch (codice & 0xff) {
    case SQLITE_NOTADB:
        return wxString::FromUTF8("il file non è un database.");
    case SQLITE_CORRUPT:
        return wxString::FromUTF8("il database è danneggiato.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return wxString::FromUTF8("il file è in uso da un altro programma; riprovare più tardi.");
    case SQLITE_READONLY:
        // No journal can be made beside the file.
        if (codice == SQLITE_READONLY_DIRECTORY)
            return wxString::FromUTF8("la cartella del file è di sola lettura.");
        return wxString::FromUTF8("il file è di sola lettura.");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return wxString::FromUTF8("permessi insufficienti per usare il file.");
    case SQLITE_CANTOPEN:
        return wxString::FromUTF8("impossibile accedere al file o alla sua cartella.");
    case SQLITE_FULL:
        return wxString::FromUTF8("il disco è pieno.");
    case SQLITE_IOERR:
        // By its cause, as a failed copy of a file is told.
        if (erroreSistema != 0)
            return crvMotivoSistema(erroreSistema);
        return wxString::FromUTF8("errore di lettura o scrittura sul disco.");
    default:
        return messaggio;
    }
}

void crvSegnalatoreErrori::ErroreDb(const wxString& prefisso, const wxString& erroreSqlite,
                                    const wxString& titolo, long icona) {
    Mostra(titolo, prefisso + erroreSqlite, icona);
}

void crvSegnalatoreErrori::ErroreLettura(const crvDatabase& db, const wxString& prefisso,
                                         const wxString& titolo) {
    if (db.IsDaRiaprire()) {
        Mostra(titolo, SoloDaRiaprire());
        return;
    }
    ErroreDb(prefisso, db.UltimoErrore(), titolo);
}

crvSegnalatoreErrori::Destinazione
crvSegnalatoreErrori::ImpostaDestinazione(Destinazione destinazione) {
    std::swap(DestinazioneAttuale(), destinazione);
    return destinazione;
}
