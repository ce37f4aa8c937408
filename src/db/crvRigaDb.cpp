#include "db/crvRigaDb.h"

wxString crvDecodificaTesto(const char* bytes, int len) {
    if (!bytes || len <= 0)
        return wxString();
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
