/*
 * Composes the insert, update, delete and select of a document's instalments for the table and
 * column names it is given, and turns a selected row back into a record. Nomi writes the column
 * names and Valori the bound values; placeholders are matched by position, so the two must keep
 * the same order. Nothing is executed here: each statement is returned with its values and its
 * error text.
 */
#include "documents/crvIstruzioniPagamenti.h"
#include "documents/crvColonneRiga.h"
#include "controls/crvConversioni.h"
#include "controls/crvDataDigitata.h"
#include "controls/crvNumeri.h"
#include "db/crvRigaDb.h"

namespace {
// The columns after id and the document's, in the order every statement names them.
const char* const COLONNE[] = {"data", "modalita", "importo", "importo_saldato", "data_saldo"};

// Puts `dopo` after every name, so one list serves all the statements: "id_fattura" with "=?"
// gives "id_fattura=?,data=?,modalita=?" and so on, and with an empty text the bare names.
wxString Nomi(const wxString& colonnaDocumento, const wxString& dopo) {
    wxString nomi = colonnaDocumento + dopo;
    for (const char* c : COLONNE)
        nomi << "," << c << dopo;
    return nomi;
}
} // namespace

crvIstruzioniPagamenti::crvIstruzioniPagamenti(const wxString& tabella,
                                               const wxString& colonnaDocumento,
                                               const wxString& erroreInserimento,
                                               const wxString& erroreAggiornamento,
                                               const wxString& erroreEliminazione)
    : m_tabella(tabella), m_colonna(colonnaDocumento), m_erroreInserimento(erroreInserimento),
      m_erroreAggiornamento(erroreAggiornamento), m_erroreEliminazione(erroreEliminazione) {}

// One value for each name from Nomi, in the same order. A new column has to be added to COLONNE,
// here, to the placeholders of the insert and to the indexes in Leggi together.
crvDatabase::Parametri crvIstruzioniPagamenti::Valori(const crvRigaPagamento& p,
                                                      long long idDocumento,
                                                      bool riscritto) const {
    // The amounts as the instalment holds them: a typed amount went in to the cent,
    // and one stored off the cent (or not at all) by an earlier version stays as it was.
    return {idDocumento,
            ConvertiDataInIso(p.data),
            p.modalita,
            crvColonneRiga::Legato(p.importo, riscritto),
            crvColonneRiga::Legato(p.importo_saldato, riscritto),
            ConvertiDataInIso(p.data_saldo)};
}

crvIstruzione crvIstruzioniPagamenti::Inserisci(const crvRigaPagamento& p,
                                                long long idDocumento) const {
    crvIstruzione i;
    // Six placeholders: the document's id and the five names in COLONNE.
    i.sql = "INSERT INTO " + m_tabella + " (" + Nomi(m_colonna, "") + ") VALUES(?,?,?,?,?,?);";
    i.parametri = Valori(p, idDocumento, false);
    i.testoErrore = crvIstruzione::ConTesto(m_erroreInserimento, i.sql);
    return i;
}

crvIstruzione crvIstruzioniPagamenti::Aggiorna(const crvRigaPagamento& p,
                                               long long idDocumento) const {
    crvIstruzione i;
    i.sql = "UPDATE " + m_tabella + " SET " + Nomi(m_colonna, "=?") + " WHERE (" + m_tabella +
            ".id = ?);";
    i.parametri = Valori(p, idDocumento, true);
    // The row's id is bound seventh, because its placeholder stands in the WHERE, after the six of
    // the SET.
    i.parametri.push_back(crvNumeri::LeggiIntero(p.id));
    i.testoErrore = crvIstruzione::ConTesto(m_erroreAggiornamento, i.sql);
    return i;
}

crvIstruzione crvIstruzioniPagamenti::Elimina(const crvRigaPagamento& p) const {
    return crvIstruzione::EliminaPerId(m_tabella, p.id, m_erroreEliminazione);
}

wxString crvIstruzioniPagamenti::Seleziona(const wxString& tabella,
                                           const wxString& colonnaDocumento) {
    return "SELECT id," + Nomi(colonnaDocumento, "") + " FROM " + tabella + " WHERE (" + tabella +
           "." + colonnaDocumento + " = ?) ORDER BY id;";
}

// The indexes follow Seleziona: 0 is the id, 1 the document's id, which is passed over, and 2 to 6
// are the names in COLONNE.
void crvIstruzioniPagamenti::Leggi(const crvRigaDb& v, crvRigaPagamento& p) {
    v.PrendiTestoEsatto(0, p.id);
    p.data = ConvertiDataDaIso(v.TestoEsatto(2));
    v.PrendiTestoEsatto(3, p.modalita);
    p.importo = v.Importo(4);
    p.importo_saldato = v.Importo(5);
    p.data_saldo = ConvertiDataDaIso(v.TestoEsatto(6));
    p.stato = RIGA_INVARIATA;
}

bool crvIstruzioniPagamenti::DateScrivibili(const crvInsiemeRighe<crvRigaPagamento>& pagamenti,
                                            bool documentoNuovo) {
    // Removed instalments are not checked, since Righe() leaves them out and their delete binds no
    // date.
    for (const crvRigaPagamento& p : pagamenti.Righe()) {
        // An instalment left as it was loaded is not written again.
        if (!documentoNuovo && p.stato == RIGA_INVARIATA)
            continue;
        if (!crvDataDigitata::VuotaOValida(p.data) || !crvDataDigitata::VuotaOValida(p.data_saldo))
            return false;
    }
    return true;
}
