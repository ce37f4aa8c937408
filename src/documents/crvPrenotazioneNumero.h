#pragma once
#include <memory>

class crvDatabase;
class crvTransazione;

// The file's write lock (BEGIN IMMEDIATE), taken before a document's number is checked
// and held until the document that takes the number is written: a second program on
// the same file waits for it, so two programs never both find one number free.
//
//   crvPrenotazioneNumero prenotazione(db);
//   if (!prenotazione.IsAttiva()) ...;   // the file is held by another program
//   ... the number check; before a box: crvPrenotazioneNumero::Rilascia(db)
//   ... the save: crvSalvataggioDocumento takes the transaction over and commits it
//       (or rolls it all back) with its own statements
//   prenotazione.Conferma();              // commits what no save took over
//
// No box is shown while it is held, so no other program waits on a box.
class crvPrenotazioneNumero {
public:
    explicit crvPrenotazioneNumero(crvDatabase& db);
    ~crvPrenotazioneNumero(); // rolls back what no save took over
    crvPrenotazioneNumero(const crvPrenotazioneNumero&) = delete;
    crvPrenotazioneNumero& operator=(const crvPrenotazioneNumero&) = delete;

    // False when the lock could not be had (db.UltimoCodice() says why).
    bool IsAttiva() const { return m_attiva; }
    // True when a save took the transaction over, or the rest commits now; false when
    // the lock was let go or the commit failed (rolled back, nothing stays).
    bool Conferma();

    // The held transaction for a save about to begin on `db`, when nothing else was
    // opened inside it; null otherwise (the save opens its own).
    static std::unique_ptr<crvTransazione> Prendi(crvDatabase& db);
    // Lets the held lock of `db` go, rolling back what ran inside (before a box).
    static void Rilascia(crvDatabase& db);

private:
    crvDatabase& m_db;
    std::unique_ptr<crvTransazione> m_transazione;
    bool m_attiva;
    bool m_presa = false;
    int m_profondita; // the connection's depth with this one open
    crvPrenotazioneNumero* m_precedente;
};
