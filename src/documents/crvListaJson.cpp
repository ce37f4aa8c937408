/*
 * Writes the JSON text piece by piece; each inner array must be opened, filled and closed in that
 * order, as nothing here checks it.
 */
#include "documents/crvListaJson.h"
#include <cstdio>

void crvListaJson::Inizia() {
    if (m_elementi++ > 0)
        m_testo += ',';
    m_testo += '[';
    m_valori = 0;
}

void crvListaJson::Aggiungi(const wxString& valore) {
    if (m_valori++ > 0)
        m_testo += ',';
    m_testo += '"';
    for (unsigned char c : std::string(valore.utf8_str().data())) {
        if (c == '"' || c == '\\') {
            m_testo += '\\';
            m_testo += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            m_testo += buf;
        } else {
            m_testo += static_cast<char>(c);
        }
    }
    m_testo += '"';
}

void crvListaJson::Aggiungi(long long valore) {
    if (m_valori++ > 0)
        m_testo += ',';
    m_testo += std::to_string(valore);
}

void crvListaJson::Chiudi() {
    m_testo += ']';
}
