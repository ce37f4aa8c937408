#pragma once

// Every text in Italian whatever the user's locale: the toolkit's own texts (Yes/No,
// Cancel, Save, ...) from its Italian catalogue, GTK's (its dialogs, the print dialog)
// and the C library's (month and day names, which GTK's calendar reads) from the
// Italian locale. Numbers stay in the C locale: the numeric category is put back to
// "C" at once, so nothing that writes or reads a number changes.
class crvLinguaItaliana {
public:
    // Once, after the toolkit has started GTK and before the first window. Returns
    // false when the machine lacks the Italian locale; the program then goes on with
    // the texts it can get (the toolkit's catalogue is loaded all the same).
    static bool Imposta();
};
