#pragma once

class crvDatabase;

// Gives every invoice of an agent that no commission row names yet (whatever that
// row's agent) its commission row, in one statement. A failure stores nothing, shows
// its box and leaves every invoice for the next try.
class crvImportazioneProvvigioni {
public:
    static bool Importa(crvDatabase& db, long long idAgente);
    // The statement, with the agent as its one parameter.
    static const char* Istruzione();
};
