#pragma once

class wxGrid;

namespace crvTest {

// Empties a cell as the user does with the keyboard: cursor to the cell, the cell's own
// editor opened over it, its whole text selected and deleted with Backspace, then
// Enter. Fails the test when the cell's editor is not a text field.
void SvuotaInCella(wxGrid* griglia, int riga, int colonna);

} // namespace crvTest
