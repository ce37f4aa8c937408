#pragma once
class wxDC;

// Printed text at the font's own glyph advances. Pango rounds each glyph's advance to a
// whole unit of the space it lays text out in; on wxGTK's printer context that unit is
// near a unit of the page, so at the five units of a list's rows every letter and blank
// moves by up to half a unit: letters stray and words run together. Here the Pango
// context of the printer context's layout is told not to round.
class crvPosizioniGlifi {
public:
    // On wxGTK's printer context; any other context is left as it is.
    static void Esatte(wxDC& dc);
};
