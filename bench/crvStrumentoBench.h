#pragma once
#include "db/crvSegnalatoreErrori.h"
#include <wx/init.h>
#include <cstdio>

// What every benchmark tool needs around its main: the toolkit's base library and the
// program's error boxes sent to stderr, since these tools have no windows.
class crvStrumentoBench {
public:
    crvStrumentoBench(int& argc, char** argv) : m_toolkit(argc, argv) {
        crvSegnalatoreErrori::ImpostaDestinazione([](const wxString& titolo,
                                                     const wxString& testo) {
            std::fprintf(stderr, "[%s] %s\n", titolo.utf8_str().data(), testo.utf8_str().data());
        });
    }
    bool IsOk() const { return m_toolkit.IsOk(); }

private:
    wxInitializer m_toolkit;
};
