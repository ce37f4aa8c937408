#pragma once
#include <wx/string.h>

// A date as typed, day/month/year, split into its pieces. Shared by the date field's
// getters and by the conversion helpers so both read a text the same way.
//
// A piece is "numeric" when it is not empty, has at most one leading sign and
// otherwise only the digits 0-9 (a lone sign counts). Its "value" is the whole number
// read from its start (sign and digits up to the first other character); a lone sign,
// or a number that does not fit a long, has no value.
class crvDataDigitata {
public:
    explicit crvDataDigitata(const wxString& testo);

    // Day and month on at least two digits, or "0"; the year as typed, or "0000".
    const wxString& Giorno() const { return m_giorno; }
    const wxString& Mese() const { return m_mese; }
    const wxString& Anno() const { return m_anno; }

    // A day that exists on the calendar: month 1-12, year above 0, day within the
    // month (29 February only in a leap year).
    bool Valida() const;
    // year-month-day, or the empty text when not valid.
    wxString Iso() const;

    // Day 1-31 whatever the month: the looser form older files were written with,
    // which their upgrade keeps as it finds it.
    bool FormaValida() const;
    wxString IsoDellaForma() const;

    // Whether the text is on its way to a date: empty, D, D/, D/M, D/M/ or D/M/Y with
    // numeric pieces. The date field undoes any keystroke that breaks this.
    static bool FormaAccettabile(const wxString& testo);

    // A date stored year-month-day may be left empty; any other text must be a day on
    // the calendar, since it would be stored empty.
    static bool VuotaOValida(const wxString& testo);
    // Whether day, month and year are all there (D/M/Y, the year not empty): a date
    // kept as typed may be incomplete, but a complete one must be on the calendar.
    static bool Completa(const wxString& testo);
    // A date kept as typed that may be stored: any text but a complete date that is
    // not on the calendar.
    static bool ComeDigitataValida(const wxString& testo);

    static bool Numerico(const wxString& pezzo);
    static bool Valore(const wxString& pezzo, long& valore);
    // "0" followed by the value when a piece other than "0" has a value of 9 or less.
    static wxString DueCifre(const wxString& pezzo);

private:
    wxString m_giorno, m_mese, m_anno;
};
