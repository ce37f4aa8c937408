#include "documents/crvPanelListaDocumentiSaldati.h"
#include "common/crvComposizioneQuery.h"
#include "controls/vardoTestoData.h"
#include "db/crvSqlImporto.h"
#include "documents/sales/crvQueryListaFatture.h"
#include <wx/checkbox.h>
#include <wx/datetime.h>

wxString crvPanelListaDocumentiSaldati::DataIso(const vardoTestoData* campo) {
    // Only a complete date bounds the list.
    return campo ? campo->LeggiDataIso() : wxString();
}

bool crvPanelListaDocumentiSaldati::Spuntata(const wxCheckBox* casella) {
    // A box the list does not show filters nothing out.
    return !casella || casella->GetValue();
}

crvPanelListaDocumentiSaldati::crvPanelListaDocumentiSaldati(crvFramePrincipale* frame,
                                                             crvDatabase* db, int modo,
                                                             const wxString& chiaveGriglia,
                                                             const wxString& idCliente)
    : crvPanelListaDocumenti(frame, db, modo, chiaveGriglia), m_idCliente(idCliente) {}

void crvPanelListaDocumentiSaldati::Aggiorna() {
    if (!m_completo)
        return;
    crvPanelListaDocumenti::Aggiorna();
    DopoAggiorna();
}

void crvPanelListaDocumentiSaldati::AggiungiCaselleSaldato(int idSaldato, int idDaSaldare) {
    std::tie(m_casellaSaldato, m_casellaDaSaldare) =
        AggiungiCaselle(idSaldato, "Saldato", idDaSaldare, "Da saldare");
}

void crvPanelListaDocumentiSaldati::PrimoCaricamento() {
    // The reloads of the layout were held back so the whole archive is not read only
    // to be replaced.
    m_completo = true;
    m_testoDataInizio->SetValue(wxString::Format("01/01/%d", wxDateTime::Now().GetYear()));
}

void crvPanelListaDocumentiSaldati::ComponiDateESaldato(
    crvComposizioneQuery& q, const wxString& tabella, const wxString& inizioIso,
    const wxString& fineIso, bool saldato, bool daSaldare, const wxString& saldatoMostrato,
    const wxString& totaleMostrato) {
    const wxString d = tabella + ".";
    if (!inizioIso.empty())
        q.AggiungiClausola(" (" + d + "data >= ?)", {inizioIso});
    if (!fineIso.empty())
        q.AggiungiClausola(" (" + d + "data <= ?)", {fineIso});
    // An older file's 6.385 settled against 6.39 is drawn 6.39 and 6.39: settled. No
    // index holds these columns, so the comparison costs no index the list used. Both
    // boxes ticked admit every document, and read no total: an older document whose
    // total is NULL is still listed, to be opened and computed. A settled amount the
    // file does not hold counts 0, so that document is still to be settled and opens.
    const wxString saldatoColonna = d + "importo_saldato", totaleColonna = d + "totale_ic";
    wxString pagato = " ((" + saldatoColonna + " = -1)";
    if (daSaldare && saldato) {
        pagato += " OR (1 = 1)";
    } else if (daSaldare || saldato) {
        const wxString s =
            saldatoMostrato.empty() ? crvSqlImporto::AlCentesimo(saldatoColonna) : saldatoMostrato;
        const wxString t =
            totaleMostrato.empty() ? crvSqlImporto::AlCentesimo(totaleColonna) : totaleMostrato;
        pagato += " OR (IFNULL(" + s + ",0.0)" + (daSaldare ? " != " : " = ") + t + ")";
    }
    q.AggiungiClausola(pagato + ")");
}

void crvPanelListaDocumentiSaldati::ComponiDateESaldato(crvComposizioneQuery& q,
                                                        const wxString& tabella) const {
    ComponiDateESaldato(q, tabella, DataIso(m_testoDataInizio), DataIso(m_testoDataFine),
                        Spuntata(m_casellaSaldato), Spuntata(m_casellaDaSaldare));
}

void crvPanelListaDocumentiSaldati::AggiungiRicercaCliente(const IdRicerca& id) {
    m_ricerca = id;
    AggiungiRicercaDocumento(id);
}

void crvPanelListaDocumentiSaldati::ComponiRicercaCliente(crvComposizioneQuery& q,
                                                          const wxString& documenti,
                                                          const wxString& righe,
                                                          const wxString& colonnaRighe,
                                                          const wxString& saldatoMostrato,
                                                          const wxString& totaleMostrato) const {
    const IdRicerca& id = m_ricerca;
    crvFiltriFatture f;
    f.numero = TestoFiltro(id.numero);
    f.anno = TestoFiltro(id.anno);
    f.cliente = TestoFiltro(id.cliente);
    f.dataInizioIso = DataIso(m_testoDataInizio);
    f.dataFineIso = DataIso(m_testoDataFine);
    f.codiceProdotto = TestoFiltro(id.codiceProdotto);
    f.descrizioneProdotto = TestoFiltro(id.descrizioneProdotto);
    f.saldato = Spuntata(m_casellaSaldato);
    f.daSaldare = Spuntata(m_casellaDaSaldare);
    f.perCliente = m_modo == MODO_LISTA_CLIENTE;
    f.idCliente = m_idCliente;
    crvQueryListaFatture::Componi(f, q, documenti, righe, colonnaRighe, saldatoMostrato,
                                  totaleMostrato);
}
