#pragma once
#include <wx/string.h>

class crvDatabase;

namespace crvTest {
// Runs the program's upgrade steps on `db` from the file's own version up to
// `versione`, each in its transaction as the program runs them (without the window,
// which the tests of the upgrade itself look at). False, with the reason in `errore`,
// when a step fails or no step of the chain leaves `versione`.
bool PortaAllaVersione(crvDatabase& db, const wxString& versione, wxString& errore);
// The text the upgrade window shows last, once the program's chain has run its last
// step ("<source>-><program's version> Aggiornamento completato").
wxString TestoUltimoPasso();
} // namespace crvTest
