#pragma once
#include "documents/crvInsiemeRighe.h"
#include "documents/crvRigaDocumento.h"

// The rows of an editor as the rows grid reaches them, whatever the document's own
// row type: element i is grid row i; edits change the element in place, so fields
// the grid does not show stay as they are.
class crvModelloRighe {
public:
    virtual ~crvModelloRighe() = default;
    virtual size_t Numero() const = 0;
    virtual crvRigaDocumento& Riga(size_t i) = 0;
    // Appends a copy of the record (a document's own extra fields start empty).
    virtual void Aggiungi(const crvRigaDocumento& riga) = 0;
    // Moves row i to the removed rows; false when there is none.
    virtual bool Elimina(long i) = 0;
    // Room for n rows in all before a load appends them.
    virtual void Riserva(size_t n) { (void)n; }
};

template <class R> class crvModelloInsiemeRighe : public crvModelloRighe {
public:
    explicit crvModelloInsiemeRighe(crvInsiemeRighe<R>& righe) : m_righe(righe) {}
    size_t Numero() const override { return m_righe.GetCount(); }
    crvRigaDocumento& Riga(size_t i) override { return m_righe[i]; }
    void Aggiungi(const crvRigaDocumento& riga) override {
        R r;
        static_cast<crvRigaDocumento&>(r) = riga;
        m_righe.Add(r);
    }
    bool Elimina(long i) override { return m_righe.Elimina(i); }
    void Riserva(size_t n) override { m_righe.Riserva(n); }

private:
    crvInsiemeRighe<R>& m_righe;
};
