#include "db/crvRigaDb.h"
#include "controls/crvNumeri.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

wxString crvDecodificaTesto(const char* bytes, int len) {
    if (!bytes || len <= 0)
        return wxString();
    // Most stored text is plain ASCII, which reads the same in every encoding: it is
    // copied without the decoder, which the long lists would pay for on every cell.
    int i = 0;
    while (i < len && static_cast<unsigned char>(bytes[i]) < 0x80)
        ++i;
    if (i == len)
        return crvNumeri::DaAscii(bytes, size_t(len));
    wxString s = wxString::FromUTF8(bytes, len);
    if (s.empty())
        s = wxString(bytes, wxConvISO8859_1, len);
    return s;
}

wxString crvRigaDb::NomeColonna(int i) const {
    const char* n = sqlite3_column_name(m_stmt, i);
    return n ? wxString::FromUTF8(n) : wxString();
}

namespace {
// SQLite writes a REAL with fifteen significant digits, which can stop short of the
// stored double; the shortest text that reads back as it is written in its stead, with
// an exponent only where SQLite's text has one.
bool TestoRealeEsatto(double valore, const char* sqlite, int n, std::string& esatto) {
    if (!std::isfinite(valore))
        return false;
    double letto = 0;
    auto r = std::from_chars(sqlite, sqlite + n, letto);
    if (r.ec == std::errc() && letto == valore)
        return false;
    char buf[400];
    const bool esponente = std::memchr(sqlite, 'e', size_t(n)) != nullptr;
    auto w = std::to_chars(buf, buf + sizeof buf, valore,
                           esponente ? std::chars_format::scientific : std::chars_format::fixed);
    esatto.assign(buf, w.ptr);
    if (!esponente && esatto.find('.') == std::string::npos)
        esatto += ".0"; // a REAL keeps SQLite's look of one
    return true;
}
} // namespace

const char* crvRigaDb::ByteEsatti(int i, int& lunghezza) const {
    const bool reale = sqlite3_column_type(m_stmt, i) == SQLITE_FLOAT;
    // The double first: the text is SQLite's conversion of it, valid from then on.
    const double valore = reale ? sqlite3_column_double(m_stmt, i) : 0;
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
    lunghezza = t ? sqlite3_column_bytes(m_stmt, i) : 0;
    if (!t)
        return "";
    if (reale && i >= 0) {
        // Sized once, so a text handed out for one column stays while others are read.
        if (m_reali.size() <= size_t(i))
            m_reali.resize(std::max(size_t(i) + 1, size_t(NumeroColonne())));
        std::string& esatto = m_reali[size_t(i)];
        if (TestoRealeEsatto(valore, t, lunghezza, esatto)) {
            lunghezza = int(esatto.size());
            return esatto.c_str();
        }
    }
    return t;
}

crvValore crvRigaDb::ComeNelFile(int i) const {
    switch (Tipo(i)) {
    case SQLITE_NULL:
        return crvValore();
    case SQLITE_INTEGER:
        return Intero(i);
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, i);
    default: {
        int lunghezza = 0;
        const char* byte = ByteEsatti(i, lunghezza);
        return std::string(byte, size_t(lunghezza));
    }
    }
}

wxString crvRigaDb::TestoEsatto(int i) const {
    int n = 0;
    const char* t = ByteEsatti(i, n);
    return crvDecodificaTesto(t, n);
}

wxString crvRigaDb::TestoSqlite(int i) const {
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
    return crvDecodificaTesto(t, t ? sqlite3_column_bytes(m_stmt, i) : 0);
}

bool crvLeggiNumero(sqlite3_value* valore, double& numero) {
    numero = 0;
    switch (sqlite3_value_type(valore)) {
    case SQLITE_NULL:
        return false;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        numero = sqlite3_value_double(valore);
        return true;
    default: {
        const char* t = reinterpret_cast<const char*>(sqlite3_value_text(valore));
        numero = crvNumeri::LeggiReale(crvDecodificaTesto(t, t ? sqlite3_value_bytes(valore) : 0));
        return true;
    }
    }
}

double crvRigaDb::Reale(int i) const {
    // The column's value is read on the connection's own thread, during the row.
    double numero = 0;
    crvLeggiNumero(sqlite3_column_value(m_stmt, i), numero);
    return numero;
}

std::optional<double> crvRigaDb::Importo(int i) const {
    if (sqlite3_column_type(m_stmt, i) == SQLITE_TEXT &&
        TestoEsatto(i).Strip(wxString::both).empty())
        return std::nullopt;
    double numero = 0;
    if (!crvLeggiNumero(sqlite3_column_value(m_stmt, i), numero))
        return std::nullopt;
    return numero;
}
