#include "documents/sales/crvPanelOperazioniFVS.h"
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoTestoData.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/sales/crvPrintoutFVS.h"
#include "documents/sales/crvSalvataggioFVS.h"
#include <wx/bmpbuttn.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
// The FVS's own controls.
enum { ID_DATA_PAGAMENTO = 6, ID_RIFERIMENTO = 7, ID_SCELTA_AGENTE = 24, ID_AZZERA_AGENTE = 25 };

crvDescrizioneDocumento Descrizione() {
    // How the FVS differs from the other kinds (its VAT rates, its warehouse search
    // without barcode and price-list boxes, its empty payments page) is its column
    // of the table of kinds.
    crvDescrizioneDocumento d(crvTipiDocumento::FVS);
    d.Nomi("crvPanelOperazioniFvs", "Operazioni fvs", "Nuova", "fvs", "FVS numero");
    d.Tabella("fvs");
    d.chiudi = &crvFramePrincipale::ChiudiPanelOperazioniFVSDaFVS;
    d.sceltaParte = &crvFramePrincipale::ApriPanelClientiDaOperazioniFVS;
    // Column 0 has no heading of its own and shows nothing.
    d.colonne = crvDescrizioneDocumento::ColonneConSconti(false);
    d.lunghezzaTestoAggiuntivo = 200;
    d.TestiNumero("fvs", "fvs", "della fattura");
    // Number, year, date, additional text, shipping, payment terms, the warehouse
    // filters (13-16) and grid, the rows grid, OK, cancel, print, the customer, new
    // and remove row; the payments grid.
    d.id = {0, 1, 2, 3, 4, 5, 13, 17, 18, 20, 21, 22, 23, 26, 28};
    d.id.grigliaPagamenti = 19;
    return d;
}
} // namespace

crvPanelOperazioniFVS::crvPanelOperazioniFVS(crvFramePrincipale* frame, int modo, crvDatabase* db,
                                             const wxString& idFVS, bool clienteModificabile,
                                             wxString idCliente, wxString nomeCliente,
                                             wxString idAgente, wxString nomeAgente, bool visibile)
    : crvPanelOperazioniDocumentoRighe(frame, modo, db, idFVS, Descrizione(), visibile) {
    Costruisci(clienteModificabile, idCliente, nomeCliente);
    if (m_modo == MODO_NUOVO)
        ProponiAgente(idAgente, nomeAgente);
}

void crvPanelOperazioniFVS::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    AggiungiSpeseEModalita(pagina, s, new wxGridSizer(2, 5, 5));
    m_testoDataPagamento = CampoData(pagina, ID_DATA_PAGAMENTO);
    s->Add(Riga({Didascalia(pagina, "Data pagamento"), m_testoDataPagamento}), 0, wxALL, 2);
    AggiungiRiferimento(pagina, s, ID_RIFERIMENTO);
    // No agent list serves an FVS: the chooser only marks the change.
    AggiungiAgente(pagina, s, ID_SCELTA_AGENTE, ID_AZZERA_AGENTE, nullptr);
}

void crvPanelOperazioniFVS::SolaLetturaDocumento() {
    m_testoDataPagamento->SetEditable(false);
}

void crvPanelOperazioniFVS::CaricaDocumento() {
    CaricaTestataDocumento("fvs",
                           {"spese_spedizione", "data_pagamento", "riferimento", "id_agente",
                            "agenti.ragione_sociale", "modalita_pagamento"},
                           [&](const crvRigaDb& r) {
                               m_testoSpeseSpedizione->SetValue(r.TestoEsatto(6));
                               m_testoDataPagamento->SetValue(ConvertiDataDaIso(r.TestoEsatto(7)));
                               m_testoRiferimento->SetValue(r.TestoEsatto(8));
                               ImpostaAgente(r.TestoEsatto(9), r.TestoEsatto(10));
                               m_testoModalitaPagamento->SetValue(r.TestoEsatto(11));
                           });
    // The rows are read whatever became of the header.
    CaricaRigheDocumento(crvSalvataggioFVS::Colonne());
}

bool crvPanelOperazioniFVS::ScriviDocumento(const wxString& numero, const wxString& anno) {
    crvTestataFattura t;
    RiempiTestataCliente(t, numero, anno);
    t.dataPagamentoIso = m_testoDataPagamento->LeggiDataIso();
    t.idAgente = m_etichettaCodiceAgente->GetLabel();
    return crvSalvataggioFVS::Salva(*m_db, t, m_idDocumento, m_righe);
}

void crvPanelOperazioniFVS::StampaDocumento() {
    Stampa<crvPrintoutFVS>("Printout FVS", DatiStampa());
}
