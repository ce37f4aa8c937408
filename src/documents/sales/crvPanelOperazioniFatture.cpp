#include "documents/sales/crvPanelOperazioniFatture.h"
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"
#include "common/crvStampante.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvAritmeticaRighe.h"
#include "documents/crvRigaSalvata.h"
#include "documents/sales/crvPrintoutFattura.h"
#include "documents/sales/crvSalvataggioFattura.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
enum {
    ID_NUMERO = 0,
    ID_ANNO = 1,
    ID_SPESE = 2,
    ID_DATA = 3,
    ID_TESTO_AGGIUNTIVO = 4,
    ID_COLLI = 5,
    ID_MODALITA = 6,
    ID_RIFERIMENTO = 7,
    ID_NOTA_CREDITO = 19,
    ID_RITENUTA = 21,
    ID_FILTRO_MAGAZZINO = 24, // 24-28 fields, 29-30 boxes
    ID_DATA_PAGAMENTO = 31,
    ID_GRIGLIA_MAGAZZINO = 33,
    ID_GRIGLIA_RIGHE = 34,
    ID_GRIGLIA_PAGAMENTI = 35,
    ID_OK = 36,
    ID_ANNULLA = 37,
    ID_STAMPA = 38,
    ID_SCELTA_CLIENTE = 39,
    ID_SCELTA_AGENTE = 40,
    ID_NESSUN_AGENTE = 41,
    ID_NUOVA_RIGA = 42,
    ID_ELIMINA_RIGA = 43,
    ID_NUOVO_PAGAMENTO = 44,
    ID_PAGATO_CONTANTI = 45,
    ID_ELIMINA_PAGAMENTO = 46,
};

crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d;
    d.classe = "crvPanelOperazioniFatture";
    d.titolo = "Operazioni fatture";
    d.titoloNuovo = "Nuova fattura";
    d.titoloModifica = "Modifica fattura";
    d.titoloVisualizza = "Visualizza fattura";
    d.didascaliaNumero = "Fattura numero";
    d.tabella = "fatture";
    d.chiaveRighe = "operazioni_fatture";
    d.chiaveMagazzino = "operazioni_fatture_tab_magazzino";
    d.chiavePagamenti = "operazioni_fatture_tab_pagamenti";
    d.arrotondamento = crvAritmeticaRighe::QUATTRO_DECIMALI;
    d.caselleSenzaFiltri = true;
    d.colonne = {{CAMPO_CODICE_BARRE, "Codice barre"}, {CAMPO_CODICE, "Codice"},
                 {CAMPO_DESCRIZIONE, "Descrizione"},   {CAMPO_UNITA_MISURA, "Unita' misura"},
                 {CAMPO_QUANTITA, "Quantita'"},        {CAMPO_IVA, "Iva%"},
                 {CAMPO_PREZZO, "Prezzo unitario"},    {CAMPO_SCONTO, "Sconto"},
                 {CAMPO_SCONTO2, "Sconto2"},           {CAMPO_TOTALE, "Totale"},
                 {CAMPO_TOTALE_IVATO, "Totale ivato"}};
    d.ivaArrotondataPerRiga = true;
    d.infoPrezzi = {"fatture", "righe_fatture", "id_fattura"};
    d.erroreProssimoNumero = "Errore durante la ricerca del prossimo numero fatture: ";
    d.erroreVerificaNumero = "Errore durante la verifica del numero fattura: ";
    d.numeroUsato = "Attenzione,\n il numero della fattura e' gia utilizzato,\n cambiarlo prima "
                    "di proseguire";
    d.id = {ID_NUMERO,         ID_ANNO,         ID_DATA,          ID_TESTO_AGGIUNTIVO,
            ID_SPESE,          ID_MODALITA,     ID_FILTRO_MAGAZZINO, ID_GRIGLIA_MAGAZZINO,
            ID_GRIGLIA_RIGHE,  ID_OK,           ID_ANNULLA,       ID_STAMPA,
            ID_SCELTA_CLIENTE, ID_NUOVA_RIGA,   ID_ELIMINA_RIGA,  ID_GRIGLIA_PAGAMENTI,
            ID_NUOVO_PAGAMENTO, ID_ELIMINA_PAGAMENTO, ID_PAGATO_CONTANTI};
    return d;
}
} // namespace

crvPanelOperazioniFatture::crvPanelOperazioniFatture(crvFramePrincipale* frame, int modo,
                                                     crvDatabase* db, const wxString& idFattura,
                                                     bool clienteModificabile, wxString idCliente,
                                                     wxString nomeCliente, wxString idAgente,
                                                     wxString nomeAgente, bool visibile)
    : crvPanelOperazioniDocumento(frame, modo, db, idFattura, Descrizione(), visibile),
      m_modelloRighe(m_righe) {
    Costruisci(m_modelloRighe, clienteModificabile, idCliente, nomeCliente);
    if (m_modo == MODO_NUOVO) {
        if (idAgente.empty()) {
            idAgente = "0";
            nomeAgente = "Agente non selezionato";
        }
        ImpostaAgente(idAgente, nomeAgente);
    }
}

void crvPanelOperazioniFatture::CostruisciDopoNumero(wxWindow* pagina, wxBoxSizer* s) {
    m_casellaNotaDiCredito = new wxCheckBox(pagina, ID_NOTA_CREDITO, "Nota di credito");
    m_casellaRitenuta = new wxCheckBox(pagina, ID_RITENUTA, "Ritenuta");
    wxBoxSizer* caselle = new wxBoxSizer(wxHORIZONTAL);
    caselle->Add(m_casellaNotaDiCredito, 1, wxEXPAND);
    caselle->Add(m_casellaRitenuta, 1, wxEXPAND);
    s->Add(caselle, 0, wxALL, 2);
    m_casellaRitenuta->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        if (m_etichettaTotale && m_etichettaTotale->GetContainingSizer())
            m_etichettaTotale->GetContainingSizer()->Layout();
    });
}

void crvPanelOperazioniFatture::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    m_testoColli = new vardoTestoNumericoIntero(pagina, ID_COLLI, "");
    ColoraCampo(m_testoColli, 10);
    wxGridSizer* spese = new wxGridSizer(2, 2, 5, 5);
    spese->Add(Didascalia(pagina, "Spese di spedizione"));
    spese->Add(m_testoSpeseSpedizione);
    spese->Add(Didascalia(pagina, "Colli"));
    spese->Add(m_testoColli);
    s->Add(spese, 0, wxALL, 2);
    s->Add(Riga({Didascalia(pagina, "Modalita' pagamento"), m_testoModalitaPagamento}), 0, wxALL,
           2);
    m_testoDataPagamento = new vardoTestoData(pagina, ID_DATA_PAGAMENTO, "");
    ColoraCampo(m_testoDataPagamento, 10);
    s->Add(Riga({Didascalia(pagina, "Data pagamento"), m_testoDataPagamento}), 0, wxALL, 2);
    m_testoRiferimento = new wxTextCtrl(pagina, ID_RIFERIMENTO, "");
    ColoraCampo(m_testoRiferimento, 50);
    s->Add(Riga({Didascalia(pagina, "Riferimento"), m_testoRiferimento}), 0, wxALL, 2);

    m_etichettaCodiceAgente = Grassetto(pagina, "");
    m_pulsanteSceltaAgente = CreaPulsanteImmagine(pagina, ID_SCELTA_AGENTE, 41);
    m_pulsanteNessunAgente = CreaPulsanteImmagine(pagina, ID_NESSUN_AGENTE, 43);
    s->Add(Riga({Didascalia(pagina, "Cod. agente"), m_etichettaCodiceAgente, m_pulsanteSceltaAgente,
                 m_pulsanteNessunAgente}),
           0, wxALL, 2);
    m_etichettaNomeAgente = Grassetto(pagina, "");
    s->Add(Riga({Didascalia(pagina, "Rag. sociale agente"), m_etichettaNomeAgente}), 0, wxALL, 2);

    SegnaSuTesto({m_testoColli, m_testoRiferimento});
    m_testoDataPagamento->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        SegnaModificaFlag();
        m_testoDataPagamento->ControllaDigitazione();
    });
    m_pulsanteSceltaAgente->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        SegnaModificaFlag();
        m_framePrincipale->ApriPanelAgentiDaOperazioniFatture();
    });
    m_pulsanteNessunAgente->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        SegnaModificaFlag();
        ImpostaAgente("0", "");
    });
}

void crvPanelOperazioniFatture::SolaLetturaDocumento() {
    for (wxTextCtrl* t : {static_cast<wxTextCtrl*>(m_testoDataPagamento), m_testoRiferimento})
        t->SetEditable(false);
    for (wxWindow* w : {static_cast<wxWindow*>(m_casellaNotaDiCredito),
                        static_cast<wxWindow*>(m_casellaRitenuta),
                        static_cast<wxWindow*>(m_pulsanteSceltaAgente)})
        w->Disable();
}

void crvPanelOperazioniFatture::CaricaDocumento() {
    CaricaTestata();
    CaricaRighe();
    CaricaPagamenti("pagamenti_fatture", "id_fattura");
}

void crvPanelOperazioniFatture::CaricaTestata() {
    wxString sql = "SELECT "
                   "fatture.numero,fatture.anno,fatture.id_cliente,clienti.ragione_sociale,"
                   "fatture.data,fatture.testo_aggiuntivo,fatture.spese_spedizione,"
                   "fatture.modalita_pagamento,fatture.totale_colli,fatture.data_pagamento,"
                   "fatture.riferimento,fatture.id_agente,agenti.ragione_sociale,fatture."
                   "nota_credito,"
                   "fatture.ritenuta FROM fatture,clienti,agenti WHERE (fatture.id = ?) AND "
                   "(fatture.id_cliente = clienti.id) AND (fatture.id_agente = agenti.id);";
    bool ok = m_db->Esegui(sql, {crvNumeri::LeggiIntero(m_idDocumento)}, [&](const crvRigaDb& r) {
        m_testoNumero->SetValue(r.Testo(0));
        m_testoAnno->SetValue(r.Testo(1));
        ImpostaCaricati(r.Testo(0), r.Testo(1));
        ImpostaParte(r.Testo(2), r.Testo(3));
        m_testoData->SetValue(ConvertiDataDaIso(r.Testo(4)));
        m_testoAggiuntivo->SetValue(r.Testo(5));
        m_testoSpeseSpedizione->SetValue(r.Testo(6));
        m_testoModalitaPagamento->SetValue(r.Testo(7));
        m_testoColli->SetValue(r.Testo(8));
        m_testoDataPagamento->SetValue(ConvertiDataDaIso(r.Testo(9)));
        m_testoRiferimento->SetValue(r.Testo(10));
        m_etichettaCodiceAgente->SetLabel(r.Testo(11));
        m_etichettaNomeAgente->SetLabel(r.Testo(12));
        m_casellaNotaDiCredito->SetValue(r.Testo(13) == "1");
        m_casellaRitenuta->SetValue(r.Testo(14) == "1");
        return true;
    });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella fatture: ",
                                       m_db->UltimoErrore());
}

void crvPanelOperazioniFatture::CaricaRighe() {
    bool ok = m_db->Esegui(
        "SELECT * FROM righe_fatture WHERE (righe_fatture.id_fattura = ?);",
        {crvNumeri::LeggiIntero(m_idDocumento)}, [&](const crvRigaDb& v) {
            RigaFattura r;
            crvRigaSalvata::Leggi(v, r);
            r.codice_barre = v.Testo(17);
            auto t = crvAritmeticaRighe(crvAritmeticaRighe::QUATTRO_DECIMALI).Totale(
                crvNumeri::LeggiReale(r.quantita), crvNumeri::LeggiReale(r.prezzo_unitario),
                crvNumeri::LeggiReale(r.sconto), crvNumeri::LeggiReale(r.sconto2));
            r.totale = crvNumeri::Formatta4f(t ? *t : 0);
            m_righe.Add(r);
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella righe_fatture: ",
                                       m_db->UltimoErrore());
}

void crvPanelOperazioniFatture::ImpostaAgente(const wxString& codice, const wxString& nome) {
    m_etichettaCodiceAgente->SetLabel(codice);
    m_etichettaNomeAgente->SetLabel(nome);
}

void crvPanelOperazioniFatture::PrimaDiSalvare() {
    if (m_testoColli->GetValue().empty())
        m_testoColli->SetValue("0");
}

bool crvPanelOperazioniFatture::ScriviDocumento(const wxString& numero, const wxString& anno) {
    crvTestataFattura t;
    t.numero = numero;
    t.anno = anno;
    t.idCliente = GetIdParte();
    t.dataIso = m_testoData->LeggiDataIso();
    t.testoAggiuntivo = m_testoAggiuntivo->GetValue();
    t.speseSpedizione = m_testoSpeseSpedizione->GetValue();
    t.imponibile = m_etichettaImponibile->GetLabel();
    t.totale = m_etichettaTotale->GetLabel();
    t.importoSaldato = m_etichettaImportoSaldato->GetLabel();
    t.modalitaPagamento = m_testoModalitaPagamento->GetValue();
    t.colli = m_testoColli->GetValue();
    t.dataPagamentoIso = m_testoDataPagamento->LeggiDataIso();
    t.riferimento = m_testoRiferimento->GetValue();
    t.idAgente = m_etichettaCodiceAgente->GetLabel();
    t.notaCredito = m_casellaNotaDiCredito->GetValue();
    t.ritenuta = m_casellaRitenuta->GetValue();
    return crvSalvataggioFattura::Salva(*m_db, t, m_idDocumento, m_righe, m_pagamenti);
}

void crvPanelOperazioniFatture::Chiudi() {
    m_framePrincipale->ChiudiPanelOperazioniFattureDaFatture();
}

void crvPanelOperazioniFatture::ApriSceltaParte() {
    m_framePrincipale->ApriPanelClientiDaOperazioniFatture();
}

std::vector<crvRigaDocumento> crvPanelOperazioniFatture::RigheStampa() const {
    return {m_righe.Righe().begin(), m_righe.Righe().end()};
}

crvDatiStampaFattura crvPanelOperazioniFatture::DatiStampa() const {
    crvDatiStampaFattura d;
    d.numero = GetNumero();
    d.anno = GetAnno();
    d.idCliente = GetIdParte();
    d.data = GetData();
    d.righe = m_righe.Righe();
    d.imponibile = GetImponibile();
    d.speseSpedizione = GetSpeseSpedizione();
    d.testoAggiuntivo = GetTestoAggiuntivo();
    d.iva = GetIva();
    d.totale = GetTotale();
    d.modalitaPagamento = GetModalitaPagamento();
    d.colli = GetColli();
    d.riferimento = GetRiferimento();
    d.notaCredito = IsNotaDiCredito();
    return d;
}

void crvPanelOperazioniFatture::StampaDocumento() {
    crvPrintoutFattura stampa("Printout Fattura", DatiStampa(), m_db);
    crvStampante::Stampa(this, stampa);
}

wxString crvPanelOperazioniFatture::GetColli() const {
    return m_testoColli->GetValue();
}
bool crvPanelOperazioniFatture::IsNotaDiCredito() const {
    return m_casellaNotaDiCredito->GetValue();
}
wxString crvPanelOperazioniFatture::GetRiferimento() const {
    return m_testoRiferimento->GetValue();
}
