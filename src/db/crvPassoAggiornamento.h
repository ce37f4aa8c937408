#pragma once
#include "db/crvDatabase.h"
#include <wx/string.h>
#include <functional>
#include <vector>

// One statement of an upgrade step. Statements hold no outside values: they are
// fixed schema texts. A row rewrite (reading rows and writing them back) is an
// `azione` instead, which binds its values itself.
struct crvIstruzioneAggiornamento {
    wxString sql;
    wxString testoErrore; // shown before SQLite's message when the statement fails
    std::function<bool(crvDatabase& db)> azione; // when set, runs in place of `sql`
    // A row rewrite whose own row updates can fail: when set, runs in place of `sql`
    // and `azione`. On failure it returns false and leaves in `testoErrore` (which
    // comes in as the statement's own text) the text to show before SQLite's
    // message, since that text names the row update that failed. `sql` then holds
    // the query that feeds the rewrite. Steps that set it also set `azione`.
    std::function<bool(crvDatabase& db, wxString& testoErrore)> riscrittura;
    // When set, tells in place of crvIstruzioneGiaFatta whether the file already holds
    // the statement's work (a statement of a table rebuild, which only the rebuild's
    // state tells).
    std::function<bool(crvDatabase& db)> giaFatta;
};

// Runs one statement of a step (its `riscrittura`, its `azione` or its `sql`). On
// failure returns false with `testoErrore` set to the text shown before
// db.UltimoErrore() in the step's box.
bool crvEseguiIstruzione(crvDatabase& db, const crvIstruzioneAggiornamento& istruzione,
                         wxString& testoErrore);

// A row of a step: optional label for the progress dialog, then its statements.
// The progress bar advances once after each row.
struct crvRigaAggiornamento {
    wxString etichetta; // empty: the dialog text stays as it is
    std::vector<crvIstruzioneAggiornamento> istruzioni;
};

// One step of the chain, from `da` to `a`. The version update row
// ("UPDATE parametri_generali SET versione='<a>'") is added by the runner, after
// `righe`, with `etichettaVersione` as its label when not empty.
struct crvPassoAggiornamento {
    wxString da;
    wxString a;
    std::vector<crvRigaAggiornamento> righe;
    wxString etichettaVersione;
    int Peso() const { return static_cast<int>(righe.size()) + 1; }
};

// The program's chain of upgrade steps, in chain order.
const std::vector<crvPassoAggiornamento>& crvCatenaAggiornamenti();
