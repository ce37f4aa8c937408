#pragma once
#include "documents/crvModelloRighe.h"
#include "documents/sales/RigaVendita.h"
#include <functional>

// The rows of a pro-forma sale as its rows grid reaches them, and the cost row that
// each product put into the sale keeps among the expense rows: one cost row per sale
// row, whatever the lookups. A product taken again into the same row replaces its
// cost row; removing the row removes its cost row as well.
class crvModelloRigheVendita : public crvModelloRighe {
public:
    crvModelloRigheVendita(arrayRigheVendite& righe, arrayRigheVendite& spese)
        : m_righe(righe), m_spese(spese) {}

    size_t Numero() const override { return m_righe.GetCount(); }
    crvRigaDocumento& Riga(size_t i) override { return m_righe[i]; }
    // A row that a product just became (Prenota before) takes the reserved cost row.
    void Aggiungi(const crvRigaDocumento& riga) override;
    bool Elimina(long i) override;

    // The cost row of the next row added.
    void Prenota(const RigaVendita& costo);
    // Sets the cost row of sale row i: replaces the one it has (kept as a changed
    // stored row) or appends a new one.
    void ImpostaCosto(size_t i, const RigaVendita& costo);
    // Loaded rows: each sale row with a code takes the first expense row with its
    // code and description that no other row has taken.
    void Collega();
    // The index of the cost row of sale row i among the expense rows; -1 if none.
    long Costo(size_t i) const;

    // The expense rows changed (added, replaced or removed).
    std::function<void()> SpeseCambiate;

private:
    long IndiceCosto(long chiave) const;
    long NuovaChiave() { return ++m_ultimaChiave; }

    arrayRigheVendite& m_righe;
    arrayRigheVendite& m_spese;
    RigaVendita m_prenotato;
    bool m_haPrenotato = false;
    long m_ultimaChiave = 0;
};
