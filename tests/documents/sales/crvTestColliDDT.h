#pragma once
#include "support/crvTestPdf.h"
#include <vector>

// The words a printed delivery note shows in its transport box "Colli": on the
// caption's line, right of it and left of the page box beside it.
std::vector<wxString> crvTestColliDDT(const crvPaginaPdf& pagina);
