#pragma once
#include <wx/string.h>

// Reading and writing numbers in the C locale, whatever the user's locale.
// Every panel reads its fields and cells and writes its computed values through
// these, so a typed comma works as a decimal point and nothing stores inf, nan
// or an exponent form.
class crvNumeri {
public:
    // The leading decimal number of the text (leading blanks skipped, one optional
    // sign, digits with one '.' or ',' as decimal point, an optional exponent);
    // the rest of the text is ignored. Points before a comma are thousands marks, as
    // a field takes them: "1.234,56" is 1234.56, "12.345" 12.345, "12,345" 12.345.
    // No number, or one too large, reads as 0.
    static double LeggiReale(const wxString& testo);
    // The same number when the whole text is one (blanks around it allowed): "12,50" and
    // " 3 " are, "3abc" and "" are not; false, and the value 0, otherwise.
    static bool LeggiRealeIntero(const wxString& testo, double& valore);

    // The leading whole number of the text (leading blanks skipped, one optional
    // sign, digits); no number, or one that does not fit a long, reads as 0.
    static long LeggiIntero(const wxString& testo);

    // An amount with two decimals and a point, rounded to the cent half up
    // (ImportoAlCentesimo: 2.675 -> "2.68", -0.001 -> "0.00"); not finite as
    // the C library writes it.
    static wxString Formatta2f(double valore);
    // "%.4f" with a point as decimal character.
    static wxString Formatta4f(double valore);
    // "%.2f" with a point, the binary value rounded as the C library rounds it: for a
    // quantity or a percentage shown with two decimals, which is no amount.
    static wxString FormattaQuantita(double valore);

    // Like "%g" for values of up to six significant digits (1.5 -> "1.5",
    // 3 -> "3"), but keeps up to fifteen significant digits and never switches to
    // exponent form: 1234567 -> "1234567", 0.0000001 -> "0.0000001".
    // A value that is not finite is written as "0".
    static wxString FormattaG(double valore);
    // The shortest text with a point and without exponent that reads back as the same
    // double (1.1529 -> "1.1529", 0.1 + 0.2 -> "0.30000000000000004"): a stored value
    // written back as it was. A value that is not finite is written as "0".
    static wxString FormattaEsatto(double valore);
    // "%g" itself, as the C locale writes it: six significant digits, exponent form
    // for very large or small values (33.333333 -> "33.3333"). For the percentages a
    // field shows (margin, markup), which are not amounts. Not finite: "0".
    static wxString FormattaPercentuale(double valore);
    // Plain ASCII bytes (digits, a stored code) as text, widened one for one: the
    // locale's decoder, which a grid or a list would pay for on every cell, is not needed.
    static wxString DaAscii(const char* testo, size_t lunghezza);
};
