#pragma once
#include "db/crvDatabase.h"
#include "support/crvTestAmbiente.h"
#include <memory>
#include <string>
#include <wx/string.h>

class crvFramePrincipale;

// A screen of a given size under a window manager, as a user's desktop shows the
// program: the tests that must see the real window run in a test process of their own
// started with that screen.
namespace crvTest {

// Runs the disabled test `prova` ("Classe.DISABLED_Nome") again in a process of its own
// with an X server of `schermo` ("1366x768") under openbox, and fails unless it passed.
void InUnoSchermo(const std::string& prova, const std::string& schermo);

// What the screen shows, as a PNG in CORVANE_TEST_FOTO's folder when that is set.
void Fotografa(const wxString& nome);

// A few turns of the event loop.
void Attendi();

} // namespace crvTest

// The fixture of such a test: the document database in its folder, and the main window
// as the program opens it, framed and maximised by the window manager.
class crvTestSchermoFiglio : public crvTestAmbiente {
protected:
    void SetUp() override;
    crvFramePrincipale* Apri();
    void Chiudi(crvFramePrincipale* f);
    std::unique_ptr<crvDatabase> m_db;
};
