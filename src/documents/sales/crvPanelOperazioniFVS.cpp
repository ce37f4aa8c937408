#include "documents/sales/crvPanelOperazioniFVS.h"
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"
#include "common/crvStampante.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoTestoData.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvAritmeticaRighe.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/crvRigaSalvata.h"
#include "documents/sales/crvPrintoutFVS.h"
#include "documents/sales/crvSalvataggioFVS.h"
#include <wx/bmpbuttn.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
enum {
    ID_NUMERO = 0,
    ID_ANNO = 1,
    ID_DATA = 2,
    ID_TESTO_AGGIUNTIVO = 3,
    ID_SPESE = 4,
    ID_MODALITA = 5,
    ID_DATA_PAGAMENTO = 6,
    ID_RIFERIMENTO = 7,
    ID_FILTRI = 30, // the warehouse search's filter controls
    ID_GRIGLIA_MAGAZZINO = 17,
    ID_GRIGLIA_RIGHE = 18,
    ID_OK = 20,
    ID_ANNULLA = 21,
    ID_STAMPA = 22,
    ID_SCELTA_CLIENTE = 23,
    ID_SCELTA_AGENTE = 24,
    ID_AZZERA_AGENTE = 25,
    ID_NUOVA_RIGA = 26,
    ID_ELIMINA_RIGA = 28,
};

crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d;
    d.classe = "crvPanelOperazioniFvs";
    d.titolo = "Operazioni fvs";
    d.titoloNuovo = "Nuova fvs";
    d.titoloModifica = "Modifica fvs";
    d.titoloVisualizza = "Visualizza fvs";
    d.didascaliaNumero = "FVS numero";
    d.tabella = "fvs";
    d.chiaveRighe = "operazioni_fvs";
    d.chiaveMagazzino = "operazioni_fvs_tab_magazzino";
    // Column 0 has no heading of its own and shows nothing.
    d.colonne = {{CAMPO_NESSUNO, ""},
                 {CAMPO_CODICE, "Codice"},
                 {CAMPO_DESCRIZIONE, "Descrizione"},
                 {CAMPO_UNITA_MISURA, "Unita' misura"},
                 {CAMPO_QUANTITA, "Quantita'"},
                 {CAMPO_IVA, "Iva%"},
                 {CAMPO_PREZZO, "Prezzo unitario"},
                 {CAMPO_SCONTO, "Sconto"},
                 {CAMPO_SCONTO2, "Sconto2"},
                 {CAMPO_TOTALE, "Totale"},
                 {CAMPO_TOTALE_IVATO, "Totale ivato"}};
    d.lunghezzaTestoAggiuntivo = 200;
    // An emptied VAT cell becomes 20; a typed code brings the product's own rate.
    d.ivaPredefinita = "20";
    d.ivaNuovaRiga = "22";
    d.ivaDalProdotto = true;
    d.ivaArrotondataPerRiga = false;
    // Computed cells are rounded to four decimals, as the invoice's.
    d.arrotondamento = crvAritmeticaRighe::QUATTRO_DECIMALI;
    d.erroreProssimoNumero = "Errore durante la ricerca del prossimo numero fvs: ";
    d.erroreVerificaNumero = "Errore durante la verifica del numero fvs: ";
    d.numeroUsato = "Attenzione,\n il numero della fattura e' gia utilizzato,\n cambiarlo prima "
                    "di proseguire";
    d.id = {ID_NUMERO,         ID_ANNO,       ID_DATA,         ID_TESTO_AGGIUNTIVO,
            ID_SPESE,          ID_MODALITA,   ID_FILTRI,       ID_GRIGLIA_MAGAZZINO,
            ID_GRIGLIA_RIGHE,  ID_OK,         ID_ANNULLA,      ID_STAMPA,
            ID_SCELTA_CLIENTE, ID_NUOVA_RIGA, ID_ELIMINA_RIGA};
    return d;
}
} // namespace

crvPanelOperazioniFVS::crvPanelOperazioniFVS(crvFramePrincipale* frame, int modo, crvDatabase* db,
                                             const wxString& idFVS, bool clienteModificabile,
                                             wxString idCliente, wxString nomeCliente,
                                             wxString idAgente, wxString nomeAgente, bool visibile)
    : crvPanelOperazioniDocumento(frame, modo, db, idFVS, Descrizione(), visibile),
      m_modelloRighe(m_righe) {
    Costruisci(m_modelloRighe, clienteModificabile, idCliente, nomeCliente);
    if (m_modo == MODO_NUOVO) {
        if (idAgente.empty()) {
            idAgente = "0";
            nomeAgente = "Agente non selezionato";
        }
        ImpostaAgente(idAgente, nomeAgente);
    }
    // The warehouse tab lists every product from the start, in every mode.
    m_magazzino->Cerca();
}

void crvPanelOperazioniFVS::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    wxGridSizer* spese = new wxGridSizer(2, 5, 5);
    spese->Add(Didascalia(pagina, "Spese di spedizione"));
    spese->Add(m_testoSpeseSpedizione);
    s->Add(spese, 0, wxALL, 2);
    s->Add(Riga({Didascalia(pagina, "Modalita' pagamento"), m_testoModalitaPagamento}), 0, wxALL,
           2);
    m_testoDataPagamento = new vardoTestoData(pagina, ID_DATA_PAGAMENTO, "");
    ColoraCampo(m_testoDataPagamento, 10);
    s->Add(Riga({Didascalia(pagina, "Data pagamento"), m_testoDataPagamento}), 0, wxALL, 2);
    m_testoRiferimento = new wxTextCtrl(pagina, ID_RIFERIMENTO, "");
    ColoraCampo(m_testoRiferimento, 50);
    s->Add(Riga({Didascalia(pagina, "Riferimento"), m_testoRiferimento}), 0, wxALL, 2);

    m_etichettaIdAgente = Grassetto(pagina, "");
    m_pulsanteSceltaAgente = CreaPulsanteImmagine(pagina, ID_SCELTA_AGENTE, 41);
    m_pulsanteAzzeraAgente = CreaPulsanteImmagine(pagina, ID_AZZERA_AGENTE, 43);
    s->Add(Riga({Didascalia(pagina, "Cod. agente"), m_etichettaIdAgente, m_pulsanteSceltaAgente,
                 m_pulsanteAzzeraAgente}),
           0, wxALL, 2);
    m_etichettaNomeAgente = Grassetto(pagina, "");
    s->Add(Riga({Didascalia(pagina, "Rag. sociale agente"), m_etichettaNomeAgente}), 0, wxALL, 2);

    SegnaSuTesto({m_testoRiferimento});
    m_testoDataPagamento->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        SegnaModificaFlag();
        m_testoDataPagamento->ControllaDigitazione();
    });
    // No agent list serves an FVS: the button only marks the change.
    m_pulsanteSceltaAgente->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SegnaModificaFlag(); });
    m_pulsanteAzzeraAgente->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        SegnaModificaFlag();
        ImpostaAgente("0", "");
    });
}

void crvPanelOperazioniFVS::SolaLetturaDocumento() {
    for (wxTextCtrl* t : {static_cast<wxTextCtrl*>(m_testoDataPagamento), m_testoRiferimento})
        t->SetEditable(false);
    m_pulsanteSceltaAgente->Disable();
}

void crvPanelOperazioniFVS::CaricaDocumento() {
    const long long id = crvNumeri::LeggiIntero(m_idDocumento);
    bool ok = m_db->Esegui(
        "SELECT fvs.numero,fvs.anno,fvs.id_cliente,clienti.ragione_sociale,fvs.data,"
        "fvs.testo_aggiuntivo,fvs.spese_spedizione,fvs.data_pagamento,fvs.riferimento,"
        "fvs.id_agente,agenti.ragione_sociale,fvs.modalita_pagamento FROM fvs,clienti,agenti "
        "WHERE (fvs.id = ?) AND (fvs.id_cliente = clienti.id) AND (fvs.id_agente = agenti.id);",
        {id}, [&](const crvRigaDb& r) {
            m_testoNumero->SetValue(r.Testo(0));
            m_testoAnno->SetValue(r.Testo(1));
            ImpostaCaricati(r.Testo(0), r.Testo(1));
            ImpostaParte(r.Testo(2), r.Testo(3));
            m_testoData->SetValue(ConvertiDataDaIso(r.Testo(4)));
            m_testoAggiuntivo->SetValue(r.Testo(5));
            m_testoSpeseSpedizione->SetValue(r.Testo(6));
            m_testoDataPagamento->SetValue(ConvertiDataDaIso(r.Testo(7)));
            m_testoRiferimento->SetValue(r.Testo(8));
            ImpostaAgente(r.Testo(9), r.Testo(10));
            m_testoModalitaPagamento->SetValue(r.Testo(11));
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella fvs: ",
                                       m_db->UltimoErrore());
    // The rows are read whatever became of the header.
    ok = m_db->Esegui("SELECT * FROM righe_fvs WHERE (righe_fvs.id_fattura = ?);", {id},
                      [&](const crvRigaDb& v) {
                          RigaFVS r;
                          crvRigaSalvata::Leggi(v, r);
                          r.codice_barre = v.Testo(17);
                          auto t = crvAritmeticaRighe(crvAritmeticaRighe::QUATTRO_DECIMALI).Totale(
                              crvNumeri::LeggiReale(r.quantita),
                              crvNumeri::LeggiReale(r.prezzo_unitario),
                              crvNumeri::LeggiReale(r.sconto), crvNumeri::LeggiReale(r.sconto2));
                          r.totale = crvNumeri::Formatta4f(t ? *t : 0);
                          m_righe.Add(r);
                          return true;
                      });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella righe_fvs: ",
                                       m_db->UltimoErrore());
}

void crvPanelOperazioniFVS::PreparaProdotto(crvRigaDocumento& prodotto) {
    // A product taken from the warehouse search comes with 22, not its own rate.
    prodotto.iva_perc = "22";
}

void crvPanelOperazioniFVS::ImpostaAgente(const wxString& codice, const wxString& nome) {
    m_etichettaIdAgente->SetLabel(codice);
    m_etichettaNomeAgente->SetLabel(nome);
}

bool crvPanelOperazioniFVS::ScriviDocumento(const wxString& numero, const wxString& anno) {
    crvTestataFattura t;
    t.numero = numero;
    t.anno = anno;
    t.idCliente = GetIdParte();
    t.dataIso = m_testoData->LeggiDataIso();
    t.testoAggiuntivo = m_testoAggiuntivo->GetValue();
    t.speseSpedizione = m_testoSpeseSpedizione->GetValue();
    t.imponibile = m_etichettaImponibile->GetLabel();
    t.totale = m_etichettaTotale->GetLabel();
    t.modalitaPagamento = m_testoModalitaPagamento->GetValue();
    t.dataPagamentoIso = m_testoDataPagamento->LeggiDataIso();
    t.riferimento = m_testoRiferimento->GetValue();
    t.idAgente = m_etichettaIdAgente->GetLabel();
    return crvSalvataggioFVS::Salva(*m_db, t, m_idDocumento, m_righe);
}

void crvPanelOperazioniFVS::Chiudi() {
    m_framePrincipale->ChiudiPanelOperazioniFVSDaFVS();
}

void crvPanelOperazioniFVS::ApriSceltaParte() {
    m_framePrincipale->ApriPanelClientiDaOperazioniFVS();
}

std::vector<crvRigaDocumento> crvPanelOperazioniFVS::RigheStampa() const {
    return {m_righe.Righe().begin(), m_righe.Righe().end()};
}

wxString crvPanelOperazioniFVS::GetRiferimento() const {
    return m_testoRiferimento->GetValue();
}

void crvPanelOperazioniFVS::StampaDocumento() {
    crvPrintoutFVS stampa("Printout FVS", DatiStampa(), m_db);
    crvStampante::Stampa(this, stampa);
}
