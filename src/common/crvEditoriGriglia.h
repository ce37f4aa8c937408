#pragma once

class wxGrid;

// Lets a grid's cell editors go once their edit ends: the toolkit moves every child of a
// window that scrolls, the hidden ones too, and GTK refuses to move a hidden one (a
// "gtk_widget_set_allocation" critical warning at each scroll after an edit). The grid
// makes an editor again at the next edit.
void crvRilasciaEditoriNascosti(wxGrid* griglia);
