#pragma once

// The keys a numeric field lets through: digits of both keyboards, Backspace, Tab,
// Delete, Caps Lock, Left and Right; the decimal field also the point keys. Only the
// key code is judged, never the modifiers held.
class vardoTastiNumerici {
public:
    static bool Accettato(int codiceTasto, bool conDecimali);
};
