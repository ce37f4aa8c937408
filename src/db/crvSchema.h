#pragma once
#include <wx/string.h>
#include <vector>

// One table of the file format: its creation statement and the text shown before
// SQLite's message when creating it fails.
struct crvTabellaSchema {
    const char* nome;
    const char* creazione;
    const char* testoErrore;
};

// An index that lists and lookups rely on; created at every opening if missing.
struct crvIndiceSchema {
    const char* nome;
    const char* tabella;
    const char* creazione;
};

// The tables of the database file at the program's version. Inserts are positional,
// so the column order of these statements is part of the file format.
class crvSchema {
public:
    static constexpr const char* VERSIONE = "8.47";

    static constexpr const char* CREAZIONE_PARAMETRI =
        "CREATE TABLE parametri_generali(id INTEGER,versione TEXT);";
    static constexpr const char* INSERIMENTO_VERSIONE =
        "INSERT INTO parametri_generali VALUES(0,?);";
    static constexpr const char* LETTURA_VERSIONE =
        "SELECT versione FROM parametri_generali WHERE (parametri_generali.id = 0)";
    // Row 0 of agenti stands for "no agent" on documents.
    static constexpr const char* INSERIMENTO_AGENTE_FITTIZIO =
        "INSERT INTO agenti VALUES(0,'','','','','','','','','','','','','','','','',0,'');";
    static constexpr const char* ERRORE_AGENTE_FITTIZIO =
        "Errore durante l'inserimento dell'agente fittizio: ";

    // The 38 tables, in the order the opening makes sure of them.
    static const std::vector<crvTabellaSchema>& Tabelle();
    // Null when the schema has no such table.
    static const crvTabellaSchema* Tabella(const wxString& nome);
    static const std::vector<crvIndiceSchema>& Indici();
};
