#pragma once
#include "db/crvDatabase.h"
#include "support/crvTestAmbiente.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <wx/string.h>

class crvFramePrincipale;

// A screen the main window opens, and how it opens it.
struct crvSchermoDaAprire {
    const char* nome;
    std::function<void(crvFramePrincipale*)> apri;
    bool anagrafica = false; // a registry's or the product's editor
};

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

// Turns the event loop until the toolkit has laid out every window shown inside `w`
// as the program sized it (ten seconds at most): a screen just shown, or one whose
// sizes just changed, is drawn at its new sizes only once its frame clock has run.
// Returns "" then, or the first window still waiting.
wxString AttendiDisposta(wxWindow* w);

// Every editor, new and empty, as its list opens it: the documents', then the
// registries' and the product's.
const std::vector<crvSchermoDaAprire>& Editori();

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
