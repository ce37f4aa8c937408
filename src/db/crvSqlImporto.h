#pragma once
#include <wx/string.h>

// The SQL that reads a stored amount, written once for every statement (the functions
// are crvRegistraFunzioniSql's). An amount a user sees, a box compares or a total adds
// is read through these, never through SQLite's own CAST, ABS or arithmetic, which
// read an older file's "12,50" as 12.
class crvSqlImporto {
public:
    // The stored value read as a number, not rounded: for an amount that takes part in
    // arithmetic before it is shown, or a quantity or a percentage.
    static wxString Letto(const wxString& espressione);
    // The amount to the cent, as its cell shows it.
    static wxString AlCentesimo(const wxString& espressione);
    // The same with a minus, its size unchanged, where `negativoSe` (an SQL condition)
    // holds.
    static wxString AlCentesimo(const wxString& espressione, const wxString& negativoSe);
    // The sum of the amounts to the cent, as the rows show them; 0.0 for none.
    static wxString Somma(const wxString& espressione);
    static wxString Somma(const wxString& espressione, const wxString& negativoSe);
};
