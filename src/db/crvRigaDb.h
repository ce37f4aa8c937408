#pragma once
#include <optional>
#include <string>
#include <vector>
#include <wx/string.h>
#include <sqlite3.h>
#include "db/crvValore.h"

// One result row as seen by a row callback; valid only during the callback.
class crvRigaDb {
public:
    explicit crvRigaDb(sqlite3_stmt* stmt) : m_stmt(stmt) {}

    int NumeroColonne() const { return sqlite3_column_count(m_stmt); }
    wxString NomeColonna(int i) const;
    bool IsNull(int i) const { return sqlite3_column_type(m_stmt, i) == SQLITE_NULL; }
    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
    int Tipo(int i) const { return sqlite3_column_type(m_stmt, i); }
    // Text of a column, UTF-8 with a Latin-1 fallback for older files; NULL reads as "".
    // A REAL's text reads back as the same double: SQLite's own text where it does
    // ("22.0", "0.5"), else the shortest that does ("3.3333333333333335", not SQLite's
    // fifteen digits), so a value written back unchanged keeps its last digit.
    wxString TestoEsatto(int i) const;
    // Column i's text as SQLite itself writes it, a REAL with its fifteen significant
    // digits ("1.296" for 1.2960000000000003, "10.0"); decoded as TestoEsatto, NULL "".
    wxString TestoSqlite(int i) const;
    // TestoEsatto of column i into the field, handed over rather than copied once more.
    void PrendiTestoEsatto(int i, wxString& campo) const {
        wxString letto = TestoEsatto(i);
        campo.swap(letto);
    }
    // The bytes of TestoEsatto before decoding: the stored text as it is, a REAL's
    // shortest exact text, NULL as empty; valid during the callback only.
    const char* ByteEsatti(int i, int& lunghezza) const;
    long long Intero(int i) const { return sqlite3_column_int64(m_stmt, i); }
    // Column i as the file holds it, to be bound back unchanged: a number to its last
    // digit, a text byte for byte, NULL as NULL.
    crvValore ComeNelFile(int i) const;
    // A stored number as the program reads one wherever it does: a number as stored, a
    // text as a field reads it typed, a comma or a point as its decimal mark (an older
    // file's "12,50" is 12.5, not SQLite's 12; "1.234,56" is 1234.56), NULL as 0.
    double Reale(int i) const;
    // The same reading of an amount the file may not hold: NULL or an empty text is none.
    std::optional<double> Importo(int i) const;

private:
    sqlite3_stmt* m_stmt;
    // The texts of REAL columns that SQLite's own text would shorten, by column.
    mutable std::vector<std::string> m_reali;
};

// Decodes bytes stored by any version of the program.
wxString crvDecodificaTesto(const char* bytes, int len);

// A stored value read as a number, the one reading of crvRigaDb::Reale and of the SQL
// functions crv_numero and crv_centesimi: a number as stored, a text by its leading
// number as every field and cell is read (crvNumeri::LeggiReale); false, and 0, for NULL.
bool crvLeggiNumero(sqlite3_value* valore, double& numero);
