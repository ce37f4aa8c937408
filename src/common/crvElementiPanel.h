#pragma once
#include <wx/string.h>
#include <vector>

class vardoGrigliaSelezione;
class wxBoxSizer;
class wxFlexGridSizer;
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
// A form's grid of groups of `perVoce` columns each (a caption, its field and what goes
// with them), `perRiga` groups to a row: the columns that grow in the first group grow
// in every group.
void crvVociPerRiga(wxFlexGridSizer* griglia, int perVoce, int perRiga);
// A scrolled form with such a grid, once its area is laid out: one group to a row where
// the area shows them all so, else two, so that a short screen shows every field
// without scrolling. True when the arrangement changed: the area is laid out anew, and
// a panel whose width follows the area's lays itself out again.
bool crvVociInVista(wxScrolledWindow* area, wxFlexGridSizer* griglia, int perVoce);
// The layout of a tool screen: the title over the grid on the left, taking the width,
// and the side column on the right. Returns the panel's sizer, to be set on it.
wxBoxSizer* crvDisposizioneTitoloGriglia(wxWindow* titolo, wxWindow* griglia, wxWindow* colonna);
// The button row of a small dialog: the two picture buttons spread evenly.
wxBoxSizer* crvRigaPulsantiDialogo(wxWindow* dialogo, int idOk, int idAnnulla);
