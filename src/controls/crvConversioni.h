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

// The amount taken to the cent as Italian invoicing does: half a cent or more rounds
// up, away from zero, on the number's decimal value as written with fifteen
// significant digits rather than on its binary form (0.945 -> 0.95, 2.675 -> 2.68,
// -0.945 -> -0.95, 0.994999 -> 0.99, -0.001 -> 0). The result is the double
// nearest to those cents. From a thousand billion up, where fifteen digits no longer
// reach the cents, the shortest text that reads back as the double is rounded so.
// A value that is not finite counts as no amount (0). Every amount shown, printed,
// stored or sent with two decimals is taken through here.
double ImportoAlCentesimo(double valore);
// The same for a text, read as every field and cell is read (crvNumeri::LeggiReale).
double ImportoAlCentesimo(const wxString& testo);
