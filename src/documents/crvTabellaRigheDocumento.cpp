#include "documents/crvTabellaRigheDocumento.h"
#include "common/crvRicaricaGriglia.h"
#include <algorithm>

crvTabellaRigheDocumento::crvTabellaRigheDocumento(int colonne, std::weak_ptr<const Testo> testo)
    : crvTabellaEtichette(colonne), m_testo(std::move(testo)) {}

void crvTabellaRigheDocumento::Avvisa(int messaggio, int pos, int righe) {
    if (!GetView())
        return;
    if (messaggio == wxGRIDTABLE_NOTIFY_ROWS_APPENDED) {
        wxGridTableMessage m(this, messaggio, righe);
        GetView()->ProcessTableMessage(m);
    } else {
        wxGridTableMessage m(this, messaggio, pos, righe);
        GetView()->ProcessTableMessage(m);
    }
}

void crvTabellaRigheDocumento::Riempi(size_t record) {
    const int prima = static_cast<int>(m_righe.size());
    m_righe.assign(record, Riga());
    for (size_t i = 0; i < record; ++i)
        m_righe[i].record = static_cast<long>(i);
    crvNotificaRicarica(this, prima, static_cast<int>(record));
}

bool crvTabellaRigheDocumento::Valida(int riga, int colonna) const {
    return riga >= 0 && static_cast<size_t>(riga) < m_righe.size() && colonna >= 0 &&
           colonna < Colonne();
}

const wxString* crvTabellaRigheDocumento::Scritta(int riga, int colonna) const {
    for (const auto& s : m_righe[riga].scritte)
        if (s.first == colonna)
            return &s.second;
    return nullptr;
}

void crvTabellaRigheDocumento::Fissa(int riga) {
    if (!Valida(riga, 0))
        return;
    for (int c = 0; c < Colonne(); ++c)
        if (!Scritta(riga, c))
            m_righe[riga].scritte.emplace_back(c, GetValue(riga, c));
}

int crvTabellaRigheDocumento::GetNumberRows() {
    return static_cast<int>(m_righe.size());
}

wxString crvTabellaRigheDocumento::GetValue(int riga, int colonna) {
    if (!Valida(riga, colonna))
        return wxString();
    if (const wxString* s = Scritta(riga, colonna))
        return *s;
    long record = m_righe[riga].record;
    auto testo = m_testo.lock();
    return record < 0 || !testo ? wxString() : (*testo)(static_cast<size_t>(record), colonna);
}

void crvTabellaRigheDocumento::SetValue(int riga, int colonna, const wxString& valore) {
    if (!Valida(riga, colonna))
        return;
    for (auto& s : m_righe[riga].scritte)
        if (s.first == colonna) {
            s.second = valore;
            return;
        }
    m_righe[riga].scritte.emplace_back(colonna, valore);
}

bool crvTabellaRigheDocumento::IsEmptyCell(int riga, int colonna) {
    return GetValue(riga, colonna).empty();
}

void crvTabellaRigheDocumento::Clear() {
    // Every cell emptied, the rows stay.
    for (Riga& r : m_righe) {
        r.record = -1;
        r.scritte.clear();
    }
}

bool crvTabellaRigheDocumento::InsertRows(size_t pos, size_t righe) {
    if (pos >= m_righe.size())
        return AppendRows(righe);
    m_righe.insert(m_righe.begin() + static_cast<long>(pos), righe, Riga());
    Avvisa(wxGRIDTABLE_NOTIFY_ROWS_INSERTED, static_cast<int>(pos), static_cast<int>(righe));
    return true;
}

bool crvTabellaRigheDocumento::AppendRows(size_t righe) {
    m_righe.resize(m_righe.size() + righe);
    Avvisa(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, 0, static_cast<int>(righe));
    return true;
}

bool crvTabellaRigheDocumento::DeleteRows(size_t pos, size_t righe) {
    if (pos >= m_righe.size())
        return false;
    righe = std::min(righe, m_righe.size() - pos);
    auto inizio = m_righe.begin() + static_cast<long>(pos);
    m_righe.erase(inizio, inizio + static_cast<long>(righe));
    Avvisa(wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(pos), static_cast<int>(righe));
    return true;
}
