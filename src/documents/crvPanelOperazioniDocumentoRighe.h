#pragma once
#include "documents/crvColonneRiga.h"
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

    // The rows of the document in the table `colonne` describes, read by column name
    // straight into the editor's rows: columns of another row type's own fields do not
    // compile here.
    template <class C> void CaricaRigheDocumento(const crvColonneRigaDi<C>& colonne) {
        LeggiRigheDocumento(colonne.Tabella(), colonne.ColonnaDocumento(), colonne.Seleziona(),
                            [&](const crvRigaDb& v) -> crvRigaDocumento& {
                                m_righe.Add(R());
                                R& r = m_righe[m_righe.GetCount() - 1];
                                colonne.Leggi(v, r);
                                return r;
                            });
    }

    crvInsiemeRighe<R> m_righe;

private:
    crvModelloInsiemeRighe<R> m_modelloRighe;
};
