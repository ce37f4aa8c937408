#pragma once
#include "documents/crvModelloRighe.h"
#include "documents/crvPanelOperazioniDocumento.h"

// A document editor whose rows are of type R: it holds them, hands them to the base
// as its rows model and shows them to the printouts and the tests.
template <class R> class crvPanelOperazioniDocumentoRighe : public crvPanelOperazioniDocumento {
public:
    // Rows the editor shows, in grid order.
    const crvInsiemeRighe<R>& GetRighe() const { return m_righe; }

protected:
    crvPanelOperazioniDocumentoRighe(crvFramePrincipale* frame, int modo, crvDatabase* db,
                                     const wxString& idDocumento,
                                     const crvDescrizioneDocumento& descrizione, bool visibile)
        : crvPanelOperazioniDocumento(frame, modo, db, idDocumento, descrizione, visibile),
          m_modelloRighe(m_righe) {}

    // Builds the screen on these rows (crvPanelOperazioniDocumento::Costruisci).
    void Costruisci(bool parteModificabile, const wxString& idParte, const wxString& nomeParte) {
        crvPanelOperazioniDocumento::Costruisci(m_modelloRighe, parteModificabile, idParte,
                                                nomeParte);
    }

    crvInsiemeRighe<R> m_righe;

private:
    crvModelloInsiemeRighe<R> m_modelloRighe;
};
