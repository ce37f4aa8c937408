#pragma once
#include <gtest/gtest.h>
#include <wx/string.h>

class crvDatabase;

// Base fixture for every test: a private temporary folder, a private
// configuration file installed in the application object, an empty box recorder,
// and at the end a check that no queued answer was left unused.
class crvTestAmbiente : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Path of a file inside the test's folder.
    wxString Percorso(const wxString& nome) const;
    const wxString& Cartella() const { return m_cartella; }
    wxString PercorsoConfig() const { return Percorso("wxCorvane.ini"); }

private:
    wxString m_cartella;
};

namespace crvTest {
// Runs pending events, idle handlers and deferred deletions until nothing is left.
void SvuotaEventi();
} // namespace crvTest
