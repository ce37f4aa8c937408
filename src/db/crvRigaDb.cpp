#include "db/crvRigaDb.h"
#include "controls/crvNumeri.h"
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

wxString crvRigaDb::Testo(int i) const {
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
    return crvDecodificaTesto(t, sqlite3_column_bytes(m_stmt, i));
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
    if (sqlite3_column_type(m_stmt, i) == SQLITE_TEXT && Testo(i).Strip(wxString::both).empty())
        return std::nullopt;
    double numero = 0;
    if (!crvLeggiNumero(sqlite3_column_value(m_stmt, i), numero))
        return std::nullopt;
    return numero;
}
