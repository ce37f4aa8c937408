#pragma once
#include "common/crvStatoRiga.h"
#include <cstddef>
#include <vector>

// The rows an editor shows, in grid order, and the rows removed since it opened.
// Records are held by value: adding stores a copy, so the caller's record and the
// stored one are independent. A removed row keeps the state it had, so the save
// can tell stored rows (deleted by id) from rows that never reached the database.
template <class R> class crvInsiemeRighe {
public:
    size_t GetCount() const { return m_righe.size(); }
    bool IsEmpty() const { return m_righe.empty(); }
    R& Item(size_t i) { return m_righe[i]; }
    const R& Item(size_t i) const { return m_righe[i]; }
    R& operator[](size_t i) { return m_righe[i]; }
    const R& operator[](size_t i) const { return m_righe[i]; }
    bool IsIndice(long i) const { return i >= 0 && static_cast<size_t>(i) < m_righe.size(); }

    void Add(const R& riga) { m_righe.push_back(riga); }
    // Room for n rows in all, so that a load does not copy the rows already read each
    // time the storage grows.
    void Riserva(size_t n) { m_righe.reserve(n); }
    // Overwrites every field of row i, state and id included.
    void Sostituisci(size_t i, const R& riga) {
        if (i < m_righe.size())
            m_righe[i] = riga;
    }
    // Moves row i to the removed rows; false when there is no row i.
    bool Elimina(long i) {
        if (!IsIndice(i))
            return false;
        m_eliminate.push_back(m_righe[i]);
        m_righe.erase(m_righe.begin() + i);
        return true;
    }

    const std::vector<R>& Righe() const { return m_righe; }
    const std::vector<R>& Eliminate() const { return m_eliminate; }

private:
    std::vector<R> m_righe;
    std::vector<R> m_eliminate;
};
