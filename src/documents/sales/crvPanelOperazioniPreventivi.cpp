#include "documents/sales/crvPanelOperazioniPreventivi.h"
#include "app/crvFramePrincipale.h"
#include "common/crvStampante.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvAritmeticaRighe.h"
#include "documents/crvRigaSalvata.h"
#include "documents/sales/crvPrintoutPreventivi.h"
#include "documents/sales/crvSalvataggioPreventivo.h"
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
enum {
    ID_NUMERO = 0,
    ID_ANNO = 1,
    ID_DATA = 2,
    ID_TESTO_AGGIUNTIVO = 3,
    ID_SPESE = 4,
    ID_COLLI = 5,
    ID_MODALITA = 6,
    ID_RIFERIMENTO = 7,
    ID_FILTRI = 13, // 13-16 the four filter fields, 17-18 the boxes
    ID_GRIGLIA_MAGAZZINO = 19,
    ID_GRIGLIA_RIGHE = 20,
    ID_OK = 21,
    ID_ANNULLA = 22,
    ID_STAMPA = 23,
    ID_SCELTA_CLIENTE = 24,
    ID_NUOVA_RIGA = 25,
    ID_ELIMINA_RIGA = 27,
};

crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d;
    d.classe = "crvPanelOperazioniPreventivi";
    d.titolo = "Operazioni preventivi";
    d.titoloNuovo = "Nuovo preventivo";
    d.titoloModifica = "Modifica preventivo";
    d.titoloVisualizza = "Visualizza preventivo";
    d.didascaliaNumero = "Preventivo numero";
    d.tabella = "preventivi";
    d.chiaveRighe = "operazioni_preventivi";
    d.chiaveMagazzino = "operazioni_preventivi_tab_magazzino";
    // The warehouse search has no barcode: no filter, and its column 0 stays empty.
    d.ricerca.filtroCodiceBarre = false;
    d.ricerca.colonnaCodiceBarre = false;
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
    // An emptied VAT cell becomes 20; a product found by code brings its own rate.
    d.ivaPredefinita = "20";
    d.ivaDalProdotto = true;
    d.lunghezzaTestoAggiuntivo = 250;
    d.erroreProssimoNumero = "Errore durante la ricerca del prossimo numero preventivo: ";
    d.erroreVerificaNumero = "Errore durante la verifica del numero preventivo: ";
    d.numeroUsato = "Attenzione,\n il numero del preventivo e' gia utilizzato,\n cambiarlo prima "
                    "di proseguire";
    d.id = {ID_NUMERO,         ID_ANNO,       ID_DATA,        ID_TESTO_AGGIUNTIVO,
            ID_SPESE,          ID_MODALITA,   ID_FILTRI,      ID_GRIGLIA_MAGAZZINO,
            ID_GRIGLIA_RIGHE,  ID_OK,         ID_ANNULLA,     ID_STAMPA,
            ID_SCELTA_CLIENTE, ID_NUOVA_RIGA, ID_ELIMINA_RIGA};
    return d;
}
} // namespace

crvPanelOperazioniPreventivi::crvPanelOperazioniPreventivi(
    crvFramePrincipale* frame, int modo, crvDatabase* db, const wxString& idPreventivo,
    bool clienteModificabile, const wxString& idCliente, const wxString& nomeCliente, bool visibile)
    : crvPanelOperazioniDocumento(frame, modo, db, idPreventivo, Descrizione(), visibile),
      m_modelloRighe(m_righe) {
    Costruisci(m_modelloRighe, clienteModificabile, idCliente, nomeCliente);
}

void crvPanelOperazioniPreventivi::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    m_testoColli = new vardoTestoNumericoIntero(pagina, ID_COLLI, "");
    ColoraCampo(m_testoColli, 10);
    m_etichettaImponibile = new wxStaticText(pagina, wxID_ANY, "0.00");
    m_etichettaIva = new wxStaticText(pagina, wxID_ANY, "0.00");
    m_etichettaTotale = new wxStaticText(pagina, wxID_ANY, "0.00");
    wxGridSizer* valori = new wxGridSizer(2, 5, 5);
    valori->Add(Didascalia(pagina, "Spese di spedizione"));
    valori->Add(m_testoSpeseSpedizione);
    valori->Add(Didascalia(pagina, "Colli"));
    valori->Add(m_testoColli);
    valori->Add(Didascalia(pagina, "Totale IVA esclusa"));
    valori->Add(m_etichettaImponibile);
    valori->Add(Didascalia(pagina, "IVA"));
    valori->Add(m_etichettaIva);
    valori->Add(Didascalia(pagina, "Totale IVA inclusa"));
    valori->Add(m_etichettaTotale);
    s->Add(valori, 0, wxALL, 2);
    s->Add(Riga({Didascalia(pagina, "Modalita' pagamento"), m_testoModalitaPagamento}), 0, wxALL,
           2);
    m_testoRiferimento = new wxTextCtrl(pagina, ID_RIFERIMENTO, "");
    ColoraCampo(m_testoRiferimento, 50);
    s->Add(Riga({Didascalia(pagina, "Riferimento"), m_testoRiferimento}), 0, wxALL, 2);
    for (wxTextCtrl* t : {m_testoColli, m_testoRiferimento})
        t->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { SegnaModificaFlag(); });
}

void crvPanelOperazioniPreventivi::CaricaDocumento() {
    long long id = crvNumeri::LeggiIntero(m_idDocumento);
    bool ok = m_db->Esegui(
        "SELECT preventivi.numero,preventivi.anno,preventivi.id_cliente,clienti.ragione_sociale,"
        "preventivi.data,preventivi.testo_aggiuntivo,preventivi.spese_spedizione,"
        "preventivi.modalita_pagamento,preventivi.totale_colli,preventivi.riferimento FROM "
        "preventivi,clienti WHERE (preventivi.id = ?) AND (preventivi.id_cliente = clienti.id);",
        {id}, [&](const crvRigaDb& r) {
            m_testoNumero->SetValue(r.Testo(0));
            m_testoAnno->SetValue(r.Testo(1));
            ImpostaCaricati(r.Testo(0), r.Testo(1));
            ImpostaParte(r.Testo(2), r.Testo(3));
            m_testoData->SetValue(ConvertiDataDaIso(r.Testo(4)));
            m_testoAggiuntivo->SetValue(r.Testo(5));
            m_testoSpeseSpedizione->SetValue(r.Testo(6));
            m_testoModalitaPagamento->SetValue(r.Testo(7));
            m_testoColli->SetValue(r.Testo(8));
            m_testoRiferimento->SetValue(r.Testo(9));
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella preventivi: ",
                                       m_db->UltimoErrore());
    ok = m_db->Esegui("SELECT * FROM righe_preventivi WHERE (righe_preventivi.id_preventivo = ?);",
                      {id}, [&](const crvRigaDb& v) {
                          RigaPreventivo r;
                          crvRigaSalvata::Leggi(v, r);
                          auto t = crvAritmeticaRighe(crvAritmeticaRighe::NON_ARROTONDATO).Totale(
                              crvNumeri::LeggiReale(r.quantita),
                              crvNumeri::LeggiReale(r.prezzo_unitario),
                              crvNumeri::LeggiReale(r.sconto), crvNumeri::LeggiReale(r.sconto2));
                          r.totale = crvNumeri::FormattaG(t ? *t : 0);
                          m_righe.Add(r);
                          return true;
                      });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella righe_preventivi: ",
                                       m_db->UltimoErrore());
}

void crvPanelOperazioniPreventivi::SolaLetturaDocumento() {
    m_testoRiferimento->SetEditable(false);
}

void crvPanelOperazioniPreventivi::DopoTotali() {
    // The packages follow the rows: a number typed by hand lasts until the next
    // recalculation.
    long colli = 0;
    for (const RigaPreventivo& r : m_righe.Righe())
        colli += crvNumeri::LeggiIntero(r.colli);
    m_testoColli->SetValue(wxString::Format("%ld", colli));
}

bool crvPanelOperazioniPreventivi::ScriviDocumento(const wxString& numero, const wxString& anno) {
    crvTestataPreventivo t;
    t.numero = numero;
    t.anno = anno;
    t.idCliente = GetIdParte();
    t.dataIso = m_testoData->LeggiDataIso();
    t.testoAggiuntivo = m_testoAggiuntivo->GetValue();
    t.speseSpedizione = m_testoSpeseSpedizione->GetValue();
    t.imponibile = m_etichettaImponibile->GetLabel();
    t.totale = m_etichettaTotale->GetLabel();
    t.modalitaPagamento = m_testoModalitaPagamento->GetValue();
    t.colli = m_testoColli->GetValue();
    t.riferimento = m_testoRiferimento->GetValue();
    return crvSalvataggioPreventivo::Salva(*m_db, t, m_idDocumento, m_righe);
}

void crvPanelOperazioniPreventivi::Chiudi() {
    m_framePrincipale->ChiudiPanelOperazioniPreventiviDaPreventivi();
}

void crvPanelOperazioniPreventivi::ApriSceltaParte() {
    m_framePrincipale->ApriPanelClientiDaOperazioniPreventivi();
}

std::vector<crvRigaDocumento> crvPanelOperazioniPreventivi::RigheStampa() const {
    return {m_righe.Righe().begin(), m_righe.Righe().end()};
}

wxString crvPanelOperazioniPreventivi::GetColli() const {
    return m_testoColli->GetValue();
}

wxString crvPanelOperazioniPreventivi::GetRiferimento() const {
    return m_testoRiferimento->GetValue();
}

void crvPanelOperazioniPreventivi::StampaDocumento() {
    crvPrintoutPreventivi stampa("Printout Preventivo", DatiStampa(), m_db);
    crvStampante::Stampa(this, stampa);
}
