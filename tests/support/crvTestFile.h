#pragma once
#include <wx/string.h>
#include <map>
#include <vector>

namespace crvTest {
// Names of the entries directly inside `cartella`, sorted.
std::vector<wxString> FileNellaCartella(const wxString& cartella);
// The bytes of a file, one character per byte.
wxString Contenuto(const wxString& file);
// Every file below `cartella` with its contents (the test's configuration file left
// out), to show that nothing was created or changed.
std::map<wxString, wxString> Istantanea(const wxString& cartella);
} // namespace crvTest
