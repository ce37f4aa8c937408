#pragma once
#include <wx/string.h>
#include <string>

// A JSON array of arrays of texts, bound as one parameter so a single statement can
// look up many keys at once through json_each() (no query per row, and no value
// ever enters the statement text).
//
//   crvListaJson l; l.Inizia(); l.Aggiungi("A1"); l.Aggiungi("Vite"); l.Chiudi();
//   db.Esegui("... FROM json_each(?) ...", {l.Testo()});
class crvListaJson {
public:
    // Opens a new inner array.
    void Inizia();
    void Aggiungi(const wxString& valore);
    void Aggiungi(long long valore);
    // Closes the inner array.
    void Chiudi();
    // The whole array, UTF-8.
    std::string Testo() const { return m_testo + "]"; }
    bool IsVuota() const { return m_elementi == 0; }

private:
    std::string m_testo = "[";
    int m_elementi = 0;
    int m_valori = 0;
};
