#pragma once

class wxWindow;

// Tab goes through a screen's controls in the order they stand: rows top to bottom,
// each row left to right, a column of its own (a side column, a page) whole before the
// next. The order is read from the screen's sizers, where the toolkit would follow the
// order in which the controls were made; shared code and each screen's own code make
// their controls at different times, so that order is not the one the user sees.
class crvOrdineTab {
public:
    // Orders the children of `finestra` and of every panel, page and column inside it
    // as their sizers lay them out. Called once the screen's sizers are set.
    static void ComeDisposto(wxWindow* finestra);
};
