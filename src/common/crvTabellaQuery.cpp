#include "common/crvTabellaQuery.h"
#include "common/crvRicaricaGriglia.h"

namespace {
// Storage of the last table destroyed, handed to the next one built: reopening a
// list then writes into memory already in use instead of fresh pages.
struct crvScorta {
    std::string byte;
    std::vector<uint32_t> inizi;
    bool piena = false;
};
crvScorta& Scorta() {
    static crvScorta scorta;
    return scorta;
}
} // namespace

crvTabellaQuery::crvTabellaQuery() {
    crvScorta& s = Scorta();
    if (s.piena) {
        m_byte.swap(s.byte);
        m_inizi.swap(s.inizi);
        s.piena = false;
    }
    m_byte.clear();
    m_inizi.assign(1, 0);
}

crvTabellaQuery::~crvTabellaQuery() {
    crvScorta& s = Scorta();
    if (!s.piena || s.byte.capacity() < m_byte.capacity()) {
        s.byte.swap(m_byte);
        s.inizi.swap(m_inizi);
        s.piena = true;
    }
}

bool crvTabellaQuery::Carica(crvDatabase& db, const wxString& sql,
                             const crvDatabase::Parametri& parametri) {
    const int righePrima = m_righe;
    m_byte.clear();
    m_inizi.clear();
    m_inizi.push_back(0);
    m_righe = 0;
    m_colonneDati = 0;
    bool ok = db.Esegui(sql, parametri, [this](const crvRigaDb& r) {
        if (m_righe == 0)
            m_colonneDati = r.NumeroColonne();
        for (int c = 0; c < m_colonneDati; ++c) {
            int n = 0;
            const char* b = r.Byte(c, n);
            m_byte.append(b, n);
            m_inizi.push_back(static_cast<uint32_t>(m_byte.size()));
        }
        ++m_righe;
        return true;
    });
    Notifica(righePrima);
    return ok;
}

void crvTabellaQuery::Svuota() {
    const int righePrima = m_righe;
    m_byte.clear();
    m_inizi.assign(1, 0);
    m_righe = 0;
    Notifica(righePrima);
}

void crvTabellaQuery::Notifica(int righePrima) {
    crvNotificaRicarica(this, righePrima, m_righe);
}

wxString crvTabellaQuery::Testo(int riga, int colonna) const {
    if (riga < 0 || riga >= m_righe || colonna < 0 || colonna >= m_colonneDati)
        return wxString();
    size_t i = static_cast<size_t>(riga) * m_colonneDati + colonna;
    return crvDecodificaTesto(m_byte.data() + m_inizi[i],
                              static_cast<int>(m_inizi[i + 1] - m_inizi[i]));
}

bool crvTabellaQuery::IsEmptyCell(int riga, int colonna) {
    if (riga < 0 || riga >= m_righe || colonna < 0 || colonna >= m_colonneDati)
        return true;
    size_t i = static_cast<size_t>(riga) * m_colonneDati + colonna;
    return m_inizi[i + 1] == m_inizi[i];
}
