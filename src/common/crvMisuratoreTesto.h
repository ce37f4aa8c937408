#pragma once
#include <wx/string.h>

// Measures the width of a text in the units of the page being laid out. Printouts
// measure through their device context; tests use a fixed-width stand-in.
class crvMisuratoreTesto {
public:
    virtual ~crvMisuratoreTesto() = default;
    virtual int Larghezza(const wxString& testo) const = 0;
};
