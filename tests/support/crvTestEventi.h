#pragma once
#include <wx/defs.h>
#include <wx/string.h>

class wxAnyButton;
class wxCheckBox;
class wxGrid;
class wxTextCtrl;
class wxWindow;

// Input as the toolkit delivers it on GTK, through the controls' own handlers.
namespace crvTest {

// Types the text one key at a time as on a US keyboard: for each character a
// key-down event (key code of the key, Shift for shifted characters), then, if
// the control let it through, a char event, then, if that too went through, the
// character is inserted at the caret (replacing the selection) and wxEVT_TEXT sent,
// as the native field does. Pending events run after each key, as in the main loop.
void Digita(wxTextCtrl* campo, const wxString& testo);

// Presses one key (a toolkit key code: 'A', '5', WXK_LEFT, WXK_NUMPAD3 ...) with the
// modifiers held (wxMOD_SHIFT, wxMOD_CONTROL, wxMOD_ALT). When the field lets it
// through, the native action follows: a character is inserted (keypad keys insert
// their digit, the keypad decimal keys 'decimale'), Backspace and Delete delete,
// Left, Right, Home and End move the caret, Tab moves the focus, Ctrl+A/C/X/V
// select, copy, cut and paste. Returns whether the key-down went through.
bool PremiTasto(wxTextCtrl* campo, int codice, int modificatori = wxMOD_NONE,
                wxUniChar decimale = '.');

// Pastes the text at the caret as the field's context menu does: no key events,
// one text change.
void Incolla(wxTextCtrl* campo, const wxString& testo);

// Pastes the primary selection with the middle button, as GTK does when no handler
// takes the click: the text goes in at the caret (the test puts it there), without
// replacing the selection or pressing any key.
void IncollaConTastoCentrale(wxTextCtrl* campo, const wxString& testo);

// Presses the button: wxEVT_BUTTON from the button itself, reaching its handlers and
// then its parents'. A disabled button cannot be pressed; returns false then.
bool PremiPulsante(wxAnyButton* pulsante);

// Ticks or clears the box as a click does: its value, then wxEVT_CHECKBOX from the box
// itself, reaching its handlers and then its parents'.
void Spunta(wxCheckBox* casella, bool valore);

// Presses a key in a grid, as the grid window receives it (key-down, then char when
// not consumed), so the grid's own handling or its subclass's applies.
void PremiTasto(wxGrid* griglia, int codice, int modificatori = wxMOD_NONE);

// Brings the notebook page that holds the window to the front, as a click on its tab
// does (every notebook on the way, from the outermost).
void MostraScheda(wxWindow* finestra);

// The grid's column with that label, or -1 when it has none.
int CercaColonna(wxGrid* griglia, const wxString& etichetta);
// The same, failing the test (and giving 0) when the grid has no such column.
int ColonnaDellaGriglia(wxGrid* griglia, const wxString& etichetta);

// Left click and double click on a cell, as the grid reports them. A click that no
// handler consumes does what the toolkit does: cursor to the cell, selection cleared.
// Like every helper below that reaches a cell, it first brings the grid's page to the
// front (MostraScheda) and scrolls the grid until the cell is in sight
// (MakeCellVisible), as the user does before clicking it, and fails the test when the
// cell cannot be seen.
void ClickCella(wxGrid* griglia, int riga, int colonna, int modificatori = wxMOD_NONE);
void DoppioClickCella(wxGrid* griglia, int riga, int colonna);

// Selects a row as the user does, by a click on its first cell.
void SelezionaRiga(wxGrid* griglia, int riga);

// Edits a cell as the user does: cursor to the cell, wxEVT_GRID_CELL_CHANGING (may
// veto), the new value set, wxEVT_GRID_CELL_CHANGED (may veto: the old value comes
// back). Returns whether the new value stayed; fails the test when the cell cannot
// be edited.
bool CambiaCella(wxGrid* griglia, int riga, int colonna, const wxString& valore);

// Edits a cell as the user does with the keyboard: the cell brought into view, cursor
// to it, the cell's own editor opened over it, the text typed into the editor's field
// (or pasted at once, `incolla`), then Enter. Returns the editor's field text just
// before Enter; fails the test when the cell's editor is not a text field.
wxString DigitaInCella(wxGrid* griglia, int riga, int colonna, const wxString& testo,
                       bool incolla = false);

// Empties a cell as the user does with the keyboard: the cell's own editor opened over
// it, its whole text selected and deleted with Backspace, then Enter.
void SvuotaInCella(wxGrid* griglia, int riga, int colonna);

// The same as DigitaInCella, leaving the cell with Tab (Shift+Tab with wxMOD_SHIFT): the editor's field
// hands the key to the grid while the editor is still open, as the toolkit's cell
// editors do, and only the grid's handling of the key ends the edit. An editor that
// it leaves open stays open. Returns the field's text just before Tab.
wxString DigitaInCellaETab(wxGrid* griglia, int riga, int colonna, const wxString& testo,
                           int modificatori = wxMOD_NONE, bool incolla = false);

} // namespace crvTest
