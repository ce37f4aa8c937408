#pragma once
#include <wx/string.h>

class crvDatabase;
class crvSalvataggioDocumento;

// Numbers of a document kind within a year: the proposal for a new document (the
// highest number of the year plus one, 1 for a year without documents) and the
// check that a number is still free. The table is the document's header table
// ("fatture", "ddt", ...), with columns `numero` and `anno`.
class crvNumerazione {
public:
    explicit crvNumerazione(const wxString& tabella);

    // False when the query fails (the error is db.UltimoErrore()).
    bool Proponi(crvDatabase& db, long anno, long& numero) const;
    // Whether a document of the table already has this number in this year. False
    // when the query fails: a failed check never counts as a free number.
    bool IsUsato(crvDatabase& db, long numero, long anno, bool& usato) const;

    // The number for a document the save `s` is about to write: the proposal read
    // inside its transaction, which holds the file's write lock from its start, so no
    // other program can store the same number before it commits. A failed read fails
    // the save with `testoErrore` and SQLite's message.
    bool ProponiNelSalvataggio(crvSalvataggioDocumento& s, crvDatabase& db, long anno,
                               long& numero, const wxString& testoErrore) const;

    // The year of the local clock.
    static long AnnoCorrente();

private:
    wxString m_tabella;
};
