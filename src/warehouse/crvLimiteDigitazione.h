#pragma once

class wxTextCtrl;

// A maximum length for what the user types into a field. The toolkit's own limit on
// GTK also cuts the values the program puts into the field (a stored description,
// a computed price), so it is kept on the keyboard instead.
class crvLimiteDigitazione {
public:
    static void Applica(wxTextCtrl* campo, long lunghezza);
};
