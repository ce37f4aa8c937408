#include "documents/sales/crvPanelOperazioniOrdiniCliente.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvStampante.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/sales/crvPrintoutOrdiniCliente.h"
#include "documents/sales/crvSalvataggioOrdineCliente.h"
#include "documents/sales/crvStatoOrdine.h"
#include <wx/combobox.h>
#include <wx/grid.h>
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
    ID_STATO = 6,
    ID_DATA_EVASIONE = 7,
    ID_FILTRI = 8, // 8-11 the four filter fields, 12-13 the boxes
    ID_GRIGLIA_MAGAZZINO = 14,
    ID_GRIGLIA_RIGHE = 15,
    ID_OK = 16,
    ID_ANNULLA = 17,
    ID_STAMPA = 18,
    ID_SCELTA_CLIENTE = 19,
    ID_NUOVA_RIGA = 20,
    ID_ELIMINA_RIGA = 22,
};

crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d;
    d.classe = "crvPanelOperazioniOrdiniCliente";
    d.titolo = "Operazioni ordine";
    d.titoloNuovo = "Nuovo ordine";
    d.titoloModifica = "Modifica ordine";
    d.titoloVisualizza = "Visualizza ordine";
    d.didascaliaNumero = "Ordine numero";
    d.tabella = "ordini_cliente";
    d.chiaveRighe = "operazioni_ordini_cliente";
    d.chiaveMagazzino = "operazioni_ordini_cliente_tab_magazzino";
    // The warehouse search has no barcode filter, and its grid ends with the average
    // cost: an order shows no list price there (a product it takes is priced at its
    // purchase cost).
    d.ricerca.filtroCodiceBarre = false;
    d.ricerca.colonnaListino = false;
    d.colonne = {{CAMPO_CODICE_BARRE, "Codice barre"},
                 {CAMPO_CODICE, "Codice"},
                 {CAMPO_DESCRIZIONE, "Descrizione"},
                 {CAMPO_QUANTITA, "Quantita'"},
                 {CAMPO_IVA, "Iva%"},
                 {CAMPO_PREZZO, "Prezzo unitario"},
                 {CAMPO_TOTALE, "Totale"},
                 {CAMPO_TOTALE_IVATO, "Totale ivato"},
                 {CAMPO_DATA_CONSEGNA, "Data consegna"}};
    // An emptied VAT cell becomes 20; a product found by code brings its own rate.
    d.ivaPredefinita = "20";
    d.ivaDalProdotto = true;
    d.lunghezzaTestoAggiuntivo = 200;
    d.ivaNuovaRiga = "20";
    // An order is not compared with the stock.
    d.controllaGiacenza = false;
    d.erroreProssimoNumero = "Errore durante la ricerca del prossimo numero ordine: ";
    d.erroreVerificaNumero = "Errore durante la verifica del numero ordine: ";
    d.numeroUsato = "Attenzione,\n il numero dell'ordine e' gia utilizzato,\n cambiarlo prima di "
                    "proseguire";
    d.id = {ID_NUMERO,         ID_ANNO,       ID_DATA,        ID_TESTO_AGGIUNTIVO,
            ID_SPESE,          ID_MODALITA,   ID_FILTRI,      ID_GRIGLIA_MAGAZZINO,
            ID_GRIGLIA_RIGHE,  ID_OK,         ID_ANNULLA,     ID_STAMPA,
            ID_SCELTA_CLIENTE, ID_NUOVA_RIGA, ID_ELIMINA_RIGA};
    return d;
}
} // namespace

crvPanelOperazioniOrdiniCliente::crvPanelOperazioniOrdiniCliente(
    crvFramePrincipale* frame, int modo, crvDatabase* db, const wxString& idOrdine,
    bool clienteModificabile, const wxString& idCliente, const wxString& nomeCliente, bool visibile)
    : crvPanelOperazioniDocumento(frame, modo, db, idOrdine, Descrizione(), visibile),
      m_modelloRighe(m_righe) {
    Costruisci(m_modelloRighe, clienteModificabile, idCliente, nomeCliente);
    if (m_modo == MODO_NUOVO)
        m_comboStatoOrdine->SetValue(TestoStatoOrdine(ORDINE_DA_EVADERE));
    // The warehouse grid lists every product from the start.
    m_magazzino->Cerca();
    m_magazzino->AzzeraAllUscitaDa(m_grigliaRighe);
}

void crvPanelOperazioniOrdiniCliente::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    wxGridSizer* spese = new wxGridSizer(2, 5, 5);
    spese->Add(Didascalia(pagina, "Spese di spedizione"));
    spese->Add(m_testoSpeseSpedizione);
    s->Add(spese, 0, wxALL, 2);
    s->Add(Riga({Didascalia(pagina, "Modalita' pagamento"), m_testoModalitaPagamento}), 0, wxALL,
           2);
    wxArrayString stati;
    for (int i = 0; i < STATI_ORDINE; ++i)
        stati.Add(TestoStatoOrdine(static_cast<StatoOrdine>(i)));
    m_comboStatoOrdine = new wxComboBox(pagina, ID_STATO, "", wxDefaultPosition, wxDefaultSize,
                                        stati, wxCB_READONLY);
    m_comboStatoOrdine->SetBackgroundColour(crvColoreCampi());
    s->Add(Riga({Didascalia(pagina, "Stato ordine"), m_comboStatoOrdine}), 0, wxALL, 2);
    m_testoDataEvasione = new vardoTestoData(pagina, ID_DATA_EVASIONE, "");
    ColoraCampo(m_testoDataEvasione, 10);
    s->Add(Riga({Didascalia(pagina, "Data evasione"), m_testoDataEvasione}), 0, wxALL, 2);
    auto Segna = [this](wxCommandEvent&) { SegnaModificaFlag(); };
    m_comboStatoOrdine->Bind(wxEVT_TEXT, Segna);
    m_comboStatoOrdine->Bind(wxEVT_COMBOBOX, Segna);
}

void crvPanelOperazioniOrdiniCliente::CaricaDocumento() {
    long long id = crvNumeri::LeggiIntero(m_idDocumento);
    bool ok = m_db->Esegui(
        "SELECT ordini_cliente.numero,ordini_cliente.anno,ordini_cliente.id_cliente,"
        "clienti.ragione_sociale,ordini_cliente.data,ordini_cliente.testo_aggiuntivo,"
        "ordini_cliente.modalita_pagamento,ordini_cliente.stato_evasione,"
        "ordini_cliente.data_evasione FROM ordini_cliente,clienti WHERE (ordini_cliente.id = ?) "
        "AND (ordini_cliente.id_cliente = clienti.id);",
        {id}, [&](const crvRigaDb& r) {
            m_testoNumero->SetValue(r.Testo(0));
            m_testoAnno->SetValue(r.Testo(1));
            ImpostaCaricati(r.Testo(0), r.Testo(1));
            ImpostaParte(r.Testo(2), r.Testo(3));
            m_testoData->SetValue(ConvertiDataDaIso(r.Testo(4)));
            m_testoAggiuntivo->SetValue(r.Testo(5));
            m_testoModalitaPagamento->SetValue(r.Testo(6));
            m_comboStatoOrdine->SetValue(r.Testo(7));
            m_testoDataEvasione->SetValue(ConvertiDataDaIso(r.Testo(8)));
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella ordini_cliente: ",
                                       m_db->UltimoErrore());
    ok = m_db->Esegui(
        "SELECT * FROM righe_ordini_cliente WHERE (righe_ordini_cliente.id_ordine = ?);", {id},
        [&](const crvRigaDb& v) {
            RigaOrdineCliente r;
            r.id = v.Testo(0);
            r.codice = v.Testo(2);
            r.descrizione = v.Testo(3);
            r.quantita = v.Testo(4);
            r.data_consegna = v.Testo(5);
            r.prezzo_unitario = v.Testo(6);
            r.iva_perc = v.Testo(7);
            r.codice_barre = v.Testo(8);
            r.stato = RIGA_INVARIATA;
            r.totale = crvNumeri::FormattaG(crvNumeri::LeggiReale(r.quantita) *
                                            crvNumeri::LeggiReale(r.prezzo_unitario));
            m_righe.Add(r);
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb(
            "Errore durante la lettura della tabella righe_ordini_cliente: ", m_db->UltimoErrore());
}

void crvPanelOperazioniOrdiniCliente::DopoCella(int riga, int colonna) {
    // A typed code narrows the warehouse grid to the codes that contain it.
    if (colonna == GrigliaRighe().Colonna(CAMPO_CODICE) && riga >= 0 &&
        riga < m_grigliaRighe->GetNumberRows())
        m_magazzino->m_testoFiltroCodice->SetValue(m_grigliaRighe->GetCellValue(riga, colonna));
}

void crvPanelOperazioniOrdiniCliente::PreparaProdotto(crvRigaDocumento& p) {
    // A product taken from the warehouse grid is priced at its purchase cost.
    p.prezzo_unitario = p.totale = p.costo_acquisto;
}

bool crvPanelOperazioniOrdiniCliente::ScriviDocumento(const wxString& numero,
                                                      const wxString& anno) {
    crvTestataOrdineCliente t;
    t.numero = numero;
    t.anno = anno;
    t.idCliente = GetIdParte();
    t.dataIso = m_testoData->LeggiDataIso();
    t.testoAggiuntivo = m_testoAggiuntivo->GetValue();
    t.modalitaPagamento = m_testoModalitaPagamento->GetValue();
    t.statoEvasione = m_comboStatoOrdine->GetValue();
    t.dataEvasioneIso = m_testoDataEvasione->LeggiDataIso();
    return crvSalvataggioOrdineCliente::Salva(*m_db, t, m_idDocumento, m_righe);
}

void crvPanelOperazioniOrdiniCliente::Chiudi() {
    m_framePrincipale->ChiudiPanelOperazioniOrdiniClienteDaOrdiniCliente();
}

void crvPanelOperazioniOrdiniCliente::ApriSceltaParte() {
    m_framePrincipale->ApriPanelClientiDaOperazioniOrdiniCliente();
}

std::vector<crvRigaDocumento> crvPanelOperazioniOrdiniCliente::RigheStampa() const {
    return {m_righe.Righe().begin(), m_righe.Righe().end()};
}

void crvPanelOperazioniOrdiniCliente::StampaDocumento() {
    crvPrintoutOrdiniCliente stampa("Printout Ordine cliente", DatiStampa(), m_db);
    crvStampante::Stampa(this, stampa);
}
