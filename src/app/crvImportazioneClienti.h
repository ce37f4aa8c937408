#pragma once
#include "app/crvTracciatoClienti.h"
#include <wx/string.h>
#include <vector>

class crvDatabase;

// Imports customers from a fixed-width file into clienti: all of them or none.
class crvImportazioneClienti {
public:
    // The command: asks for the file, imports it and tells the user how it went.
    static void Esegui(crvDatabase* db);
    // Imports the file at `percorso`: a failure is shown in its error box, and the
    // closing message follows in every case. False when a failure left nothing
    // written.
    static bool Importa(crvDatabase* db, const wxString& percorso);
    // Writes the customers in one transaction; on the first failure nothing stays,
    // the error box is shown and false is returned.
    static bool Scrivi(crvDatabase& db, const std::vector<crvClienteImportato>& clienti);

private:
    // Reads and writes the file, with the box of its failure if any.
    static bool Carica(crvDatabase* db, const wxString& percorso);
    // "Fine caricamento dati", which closes the command.
    static void Fine();
};
