#pragma once
#include "common/crvMisuratoreTesto.h"
#include <wx/arrstr.h>

// Greedy word wrap of the printouts. Only the blank separates words; every other
// character (line breaks too) belongs to a word. A word wider than the width is cut
// between characters. Lines keep their trailing blank, runs of blanks stay while they
// fit, and every text gives at least one line (an empty text gives one blank).
class crvTestoACapo {
public:
    static wxArrayString Dividi(const wxString& testo, int larghezza,
                                const crvMisuratoreTesto& misuratore);
};
