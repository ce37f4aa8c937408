#pragma once

// Change state of a record an editor's grid holds (a document row, an instalment, a
// commission), as the save reads it.
enum {
    RIGA_INVARIATA = 0, // loaded and not edited since
    RIGA_NUOVA = 1,     // created in the editor, not yet stored
    RIGA_MODIFICATA = 2 // loaded and edited since
};

class crvStatoRiga {
public:
    // The state an edited record takes: a new one stays new.
    static int DopoModifica(int stato) {
        return stato == RIGA_NUOVA ? RIGA_NUOVA : RIGA_MODIFICATA;
    }
};
