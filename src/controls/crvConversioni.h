#pragma once
#include <wx/string.h>

// A date typed as day/month/year in its stored form year-month-day (5/3/2024 ->
// 2024-03-05), read exactly as the date field reads its text; the empty text when
// it is not a date that may be stored.
wxString ConvertiDataInIso(const wxString& testo);

// The same for a date an older file holds: day 1-31 whatever the month, so an
// upgrade keeps every date it finds in the form it was typed.
wxString ConvertiDataMemorizzataInIso(const wxString& testo);

// A stored date year-month-day shown as day/month/year with its pieces as stored
// (2024-3-5 -> 5/3/2024); the empty text, D/ or D/M/ when pieces are missing.
wxString ConvertiDataDaIso(const wxString& iso);

// The value rounded to two decimals as its "%.2f" form reads back (2.675 -> 2.67,
// 0.115 -> 0.12, -0.001 -> -0.0). A value that is not finite is returned as is.
double ArrotondaDueDecimali(double valore);
