/*
 * Keeps sale rows and expense rows paired through a shared number, `costo`, instead of through
 * their positions, which shift when rows are removed. Prenota followed by Aggiungi, ImpostaCosto
 * and Collega hand out the keys, and Costo follows a key from a sale row to its expense row. Both
 * arrays belong to the caller and are changed in place.
 */
#include "documents/sales/crvModelloRigheVendita.h"

long crvModelloRigheVendita::IndiceCosto(long chiave) const {
    // Key 0 means no link. Without this test an unlinked sale row would match the first expense
    // row that is also unlinked.
    if (chiave == 0)
        return -1;
    for (size_t i = 0; i < m_spese.GetCount(); ++i)
        if (m_spese[i].costo == chiave)
            return static_cast<long>(i);
    return -1;
}

long crvModelloRigheVendita::Costo(size_t i) const {
    return i < m_righe.GetCount() ? IndiceCosto(m_righe[i].costo) : -1;
}

// Holds one cost row at a time: a second call before Aggiungi replaces the first.
void crvModelloRigheVendita::Prenota(const RigaVendita& costo) {
    m_prenotato = costo;
    m_haPrenotato = true;
}

void crvModelloRigheVendita::Aggiungi(const crvRigaDocumento& riga) {
    RigaVendita r;
    static_cast<crvRigaDocumento&>(r) = riga;
    if (m_haPrenotato) {
        m_haPrenotato = false;
        // Both rows get the same fresh key, and both are in their arrays before SpeseCambiate
        // runs, so a listener finds the pair complete.
        r.costo = m_prenotato.costo = NuovaChiave();
        m_spese.Add(m_prenotato);
        m_righe.Add(r);
        if (SpeseCambiate)
            SpeseCambiate();
        return;
    }
    m_righe.Add(r);
}

void crvModelloRigheVendita::ImpostaCosto(size_t i, const RigaVendita& costo) {
    if (i >= m_righe.GetCount())
        return;
    RigaVendita c = costo;
    long indice = Costo(i);
    if (indice >= 0) {
        // The stored cost row is changed in place, so the save updates it.
        const RigaVendita& prima = m_spese[indice];
        // The replacement takes over id, key and state before Sostituisci, because `prima` refers
        // to the very element being replaced. Keeping the key leaves the sale row's link valid.
        c.id = prima.id;
        c.costo = prima.costo;
        c.stato = crvStatoRiga::DopoModifica(prima.stato);
        m_spese.Sostituisci(indice, c);
    } else {
        c.costo = m_righe[i].costo = NuovaChiave();
        c.stato = RIGA_NUOVA;
        m_spese.Add(c);
    }
    if (SpeseCambiate)
        SpeseCambiate();
}

bool crvModelloRigheVendita::Elimina(long i) {
    if (!m_righe.IsIndice(i))
        return false;
    // Looked up before the sale row goes: afterwards index i would be the next row, and the wrong
    // cost row would be removed.
    long costo = Costo(static_cast<size_t>(i));
    m_righe.Elimina(i);
    if (costo >= 0) {
        m_spese.Elimina(costo);
        if (SpeseCambiate)
            SpeseCambiate();
    }
    return true;
}

void crvModelloRigheVendita::Collega() {
    for (size_t i = 0; i < m_righe.GetCount(); ++i) {
        RigaVendita& r = m_righe[i];
        if (r.codice.empty() || IndiceCosto(r.costo) >= 0)
            continue;
        for (size_t j = 0; j < m_spese.GetCount(); ++j) {
            RigaVendita& s = m_spese[j];
            // An expense row with a key is already taken. With two sale rows and two expense rows
            // all alike, the first pair gets key 1 and the second key 2.
            if (s.costo == 0 && s.codice == r.codice && s.descrizione == r.descrizione) {
                r.costo = s.costo = NuovaChiave();
                break;
            }
        }
    }
}
