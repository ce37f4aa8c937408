#pragma once
#include <optional>
#include <wx/string.h>
#include <sqlite3.h>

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
    wxString Testo(int i) const;
    // Column i's text into the field, handed over rather than copied once more.
    void Prendi(int i, wxString& campo) const {
        wxString letto = Testo(i);
        campo.swap(letto);
    }
    // The stored bytes as they are (NULL reads as empty); valid during the callback only.
    const char* Byte(int i, int& lunghezza) const {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
        lunghezza = t ? sqlite3_column_bytes(m_stmt, i) : 0;
        return t ? t : "";
    }
    long long Intero(int i) const { return sqlite3_column_int64(m_stmt, i); }
    // A stored number as the program reads one wherever it does: a number as stored, a
    // text as the number it shows with a comma or a point as its decimal mark (an older
    // file's "12,50" is 12.5, not SQLite's 12), NULL as 0.
    double Reale(int i) const;
    // The same reading of an amount the file may not hold: NULL or an empty text is none.
    std::optional<double> Importo(int i) const;

private:
    sqlite3_stmt* m_stmt;
};

// Decodes bytes stored by any version of the program.
wxString crvDecodificaTesto(const char* bytes, int len);

// A stored value read as a number, the one reading of crvRigaDb::Reale and of the SQL
// functions crv_numero and crv_centesimi: a number as stored, a text by its leading
// number as every field and cell is read (crvNumeri::LeggiReale); false, and 0, for NULL.
bool crvLeggiNumero(sqlite3_value* valore, double& numero);
