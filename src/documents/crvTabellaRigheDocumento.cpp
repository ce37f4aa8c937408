/*
 * Maps grid rows to record numbers and passes the reads and writes of their cells to the
 * controller's Modello, locked for the length of each call. Riempi makes one row per record; rows
 * the grid adds carry record -1 and keep their texts in scritte. A change in the number of rows is
 * announced to the view after m_righe has changed, or the grid would go on with the old count.
 */
#include "documents/crvTabellaRigheDocumento.h"
#include "common/crvRicaricaGriglia.h"
#include <algorithm>

crvTabellaRigheDocumento::crvTabellaRigheDocumento(int colonne,
                                                   std::weak_ptr<const Modello> modello)
    : crvTabellaEtichette(colonne), m_modello(std::move(modello)) {}

void crvTabellaRigheDocumento::Avvisa(int messaggio, int pos, int righe) {
    if (!GetView())
        return;
    // The appended message carries only the count, as its first number; inserted and deleted carry
    // the position and then the count. So `pos` is not used for an append.
    if (messaggio == wxGRIDTABLE_NOTIFY_ROWS_APPENDED) {
        wxGridTableMessage m(this, messaggio, righe);
        GetView()->ProcessTableMessage(m);
    } else {
        wxGridTableMessage m(this, messaggio, pos, righe);
        GetView()->ProcessTableMessage(m);
    }
}

void crvTabellaRigheDocumento::Riempi(size_t record) {
    // The old count has to be taken before assign replaces the rows: the notice to the grid needs
    // both.
    const int prima = static_cast<int>(m_righe.size());
    m_righe.assign(record, Riga());
    for (size_t i = 0; i < record; ++i)
        m_righe[i].record = static_cast<long>(i);
    crvNotificaRicarica(this, prima, static_cast<int>(record));
}

bool crvTabellaRigheDocumento::Valida(int riga, int colonna) const {
    // The sign is tested before the cast, since -1 as size_t would be a huge number.
    return riga >= 0 && static_cast<size_t>(riga) < m_righe.size() && colonna >= 0 &&
           colonna < Colonne();
}

int crvTabellaRigheDocumento::GetNumberRows() {
    return static_cast<int>(m_righe.size());
}

wxString crvTabellaRigheDocumento::GetValue(int riga, int colonna) {
    if (!Valida(riga, colonna))
        return wxString();
    const Riga& r = m_righe[riga];
    if (r.record < 0) {
        for (const auto& s : r.scritte)
            if (s.first == colonna)
                return s.second;
        return wxString();
    }
    auto modello = m_modello.lock();
    return modello ? modello->testo(static_cast<size_t>(r.record), colonna) : wxString();
}

void crvTabellaRigheDocumento::SetValue(int riga, int colonna, const wxString& valore) {
    if (!Valida(riga, colonna))
        return;
    Riga& r = m_righe[riga];
    if (r.record >= 0) {
        if (auto modello = m_modello.lock())
            modello->scrivi(static_cast<size_t>(r.record), colonna, valore);
        // A record's row never falls through to scritte: with the controller gone the value is
        // dropped.
        return;
    }
    for (auto& s : r.scritte)
        if (s.first == colonna) {
            s.second = valore;
            return;
        }
    r.scritte.emplace_back(colonna, valore);
}

bool crvTabellaRigheDocumento::IsEmptyCell(int riga, int colonna) {
    return GetValue(riga, colonna).empty();
}

void crvTabellaRigheDocumento::Clear() {
    // Every cell emptied, the rows stay.
    for (Riga& r : m_righe) {
        // Cuts the row's tie to its record without writing to the record; from here on the row
        // keeps its own texts.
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
    // Cut to the rows that exist: with 5 rows, deleting 4 from position 3 removes 2. The test
    // above keeps the subtraction from wrapping. The rows left keep their record numbers: deleting
    // row 1 of records 0, 1, 2 leaves 0 and 2.
    righe = std::min(righe, m_righe.size() - pos);
    auto inizio = m_righe.begin() + static_cast<long>(pos);
    m_righe.erase(inizio, inizio + static_cast<long>(righe));
    Avvisa(wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(pos), static_cast<int>(righe));
    return true;
}
