/*
 * Runs the statements of one document's save inside a single transaction and remembers only the
 * first failure. The constructor adopts a transaction already held or opens one; once m_fallito is
 * set, Esegui and Leggi no longer touch the database, so a caller may chain steps without testing
 * each one. Stock movements gather in m_magazzino meanwhile. Concludi comes last: it applies them
 * and commits, or rolls back and reports.
 */
#include "documents/crvSalvataggioDocumento.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvTransazione.h"
#include "documents/crvPrenotazioneNumero.h"

crvSalvataggioDocumento::crvSalvataggioDocumento(crvDatabase& db,
                                                 const crvPoliticaMagazzino& politica)
    : m_db(db), m_transazione(crvPrenotazioneNumero::Prendi(db)), m_magazzino(politica) {
    // Inside the lock its number was checked under, this save commits the check with
    // the document; otherwise it takes the file's write lock now.
    if (!m_transazione)
        m_transazione.reset(new crvTransazione(db));
    // A transaction that did not start counts as the first failure: the later steps are skipped
    // and Concludi reports this one.
    if (!m_transazione->IsAttiva())
        Fallisci("Errore durante l'avvio del salvataggio: ");
}

wxString crvSalvataggioDocumento::TestoOccupato(Azione azione, const wxString& testo, int codice,
                                                const wxString& erroreSqlite) {
    // SQLite's extended codes keep the primary one in the low byte: 517 (SQLITE_BUSY_SNAPSHOT) &
    // 0xff is 5, SQLITE_BUSY, so it gets the busy wording too.
    codice &= 0xff;
    if (codice != SQLITE_BUSY && codice != SQLITE_LOCKED)
        return testo + erroreSqlite;
    return testo + crvSegnalatoreErrori::Motivo(codice, erroreSqlite) +
           wxString::FromUTF8(azione == Azione::ELIMINAZIONE ? "\nNon è stato eliminato nulla."
                                                             : "\nNon è stato salvato nulla.");
}

// Defined here, where crvTransazione is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
crvSalvataggioDocumento::~crvSalvataggioDocumento() = default;

crvDatabase::Parametri crvSalvataggioDocumento::ValoriTestata(const crvTestataDocumento& t,
                                                              const wxString& idParte,
                                                              const wxString& dataIso,
                                                              std::initializer_list<crvValore> altri) {
    crvDatabase::Parametri p = {crvNumeri::LeggiIntero(t.numero), crvNumeri::LeggiIntero(t.anno),
                                crvNumeri::LeggiIntero(idParte), dataIso, t.testoAggiuntivo};
    p.insert(p.end(), altri);
    return p;
}

void crvSalvataggioDocumento::Fallisci(const wxString& testo) {
    // The first failure keeps its words and its reason; a later one must not replace them.
    if (m_fallito)
        return;
    m_fallito = true;
    m_testoErrore = testo;
    // Another program holding the file past the busy wait: said in words, not SQLite's.
    m_erroreSqlite =
        TestoOccupato(Azione::SALVATAGGIO, wxString(), m_db.UltimoCodice(), m_db.UltimoErrore());
}

// Takes the reason from the caller, where Fallisci asks the database: no statement failed here, so
// its last error would be unrelated.
void crvSalvataggioDocumento::Interrompi(const wxString& testo, const wxString& messaggio) {
    if (m_fallito)
        return;
    m_fallito = true;
    m_testoErrore = testo;
    m_erroreSqlite = messaggio;
}

bool crvSalvataggioDocumento::Esegui(const crvIstruzione& istruzione) {
    if (m_fallito)
        return false;
    if (!m_db.Esegui(istruzione.sql, istruzione.parametri)) {
        Fallisci(istruzione.testoErrore);
        return false;
    }
    return true;
}

bool crvSalvataggioDocumento::Leggi(const crvIstruzione& istruzione,
                                    const crvDatabase::Callback& callback) {
    if (m_fallito)
        return false;
    if (!m_db.Esegui(istruzione.sql, istruzione.parametri, callback)) {
        Fallisci(istruzione.testoErrore);
        return false;
    }
    return true;
}

bool crvSalvataggioDocumento::LeggiRigheSalvate(const crvIstruzione& istruzione) {
    return Leggi(istruzione, [this](const crvRigaDb& r) {
        // The key is the id's text as read. MuoviRighe looks it up as a plain decimal such as
        // "42", so the query must return the id in that form.
        m_salvate[r.TestoEsatto(0)] = {r.TestoEsatto(1), r.TestoEsatto(2), r.TestoEsatto(3),
                                       r.Reale(4)};
        return true;
    });
}

long long crvSalvataggioDocumento::UltimoId() const {
    return m_db.UltimoId();
}

bool crvSalvataggioDocumento::Concludi(bool mostraErrore) {
    // Stock goes before the commit so that it is stored with the document or not at all.
    if (!m_fallito && !m_magazzino.Applica(m_db))
        Fallisci(m_magazzino.TestoErrore());
    if (!m_fallito && !m_transazione->Conferma())
        Fallisci("Errore durante la conferma del salvataggio: ");
    if (!m_fallito)
        return true;
    // Roll back before the box: the file must not stay locked while it is shown.
    m_transazione->Annulla();
    // An undo the disk refused too is what the box must tell.
    if (m_db.IsDaRiaprire())
        m_erroreSqlite = m_db.UltimoErrore();
    if (mostraErrore)
        crvSegnalatoreErrori::ErroreDb(m_testoErrore, m_erroreSqlite, "Errore DB");
    return false;
}

wxString crvSalvataggioDocumento::Errore() const {
    return m_fallito ? m_testoErrore + m_erroreSqlite : wxString();
}
