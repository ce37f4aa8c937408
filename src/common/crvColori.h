#pragma once
#include <wx/colour.h>

// Panels and grid labels.
inline wxColour crvColoreSfondo() { return wxColour(153, 187, 215); }
// Grid cells and input fields.
inline wxColour crvColoreCampi() { return wxColour(253, 255, 188); }
