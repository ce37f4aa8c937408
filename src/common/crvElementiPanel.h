#pragma once
#include <wx/string.h>
#include <vector>

class vardoGrigliaSelezione;
class wxBoxSizer;
class wxScrolledWindow;
class wxSizer;
class wxStaticText;
class wxGridTableBase;
class wxWindow;

// Pieces the tool screens build alike.

// A read-only selection grid in the program's colours, no rows, these column labels,
// cell selection. Given a table, the grid shows it (and owns it) in place of a table of
// its own.
vardoGrigliaSelezione* crvNuovaGrigliaSelezione(wxWindow* genitore,
                                                const std::vector<wxString>& colonne,
                                                wxGridTableBase* tabella = nullptr);
// A bold title centred both ways, of the given size in points.
wxStaticText* crvNuovoTitolo(wxWindow* genitore, const wxString& testo, int punti = 30);
// The side column of buttons: scrolls vertically only, five pixels a step.
wxScrolledWindow* crvNuovaColonnaLaterale(wxWindow* genitore);
// Every side column, once its sizer holds all it shows: the sizer goes in; the column
// is as wide as what it holds plus the vertical scroll bar (it never scrolls sideways)
// and no taller than the room it is given, scrolling to what does not fit; the wheel
// over a choice, combo box or spin control in it scrolls the column instead of
// changing the control's value.
void crvCompletaColonnaLaterale(wxScrolledWindow* colonna, wxSizer* sizer);
// Once what the column holds has changed its arrangement: the column's width follows
// it again, and so does what it scrolls.
void crvAdattaColonnaLaterale(wxScrolledWindow* colonna);
// The layout of a tool screen: the title over the grid on the left, taking the width,
// and the side column on the right. Returns the panel's sizer, to be set on it.
wxBoxSizer* crvDisposizioneTitoloGriglia(wxWindow* titolo, wxWindow* griglia, wxWindow* colonna);
// The button row of a small dialog: the two picture buttons spread evenly.
wxBoxSizer* crvRigaPulsantiDialogo(wxWindow* dialogo, int idOk, int idAnnulla);
