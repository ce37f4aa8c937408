#include "documents/purchases/crvPanelOperazioniOrdiniFornitori.h"
#include "app/crvFramePrincipale.h"
#include "common/crvStampante.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/purchases/crvPrintoutOrdiniFornitori.h"
#include "documents/purchases/crvSalvataggioOrdineFornitore.h"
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
    ID_FILTRI = 6, // the warehouse search's filter controls
    ID_GRIGLIA_MAGAZZINO = 12,
    ID_GRIGLIA_RIGHE = 13,
    ID_OK = 14,
    ID_ANNULLA = 15,
    ID_STAMPA = 16,
    ID_SCELTA_FORNITORE = 17,
    ID_NUOVA_RIGA = 18,
    ID_ELIMINA_RIGA = 20,
};

crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d;
    d.classe = "crvPanelOperazioniOrdiniFornitori";
    d.titolo = "Operazioni ordine";
    d.titoloNuovo = "Nuovo ordine";
    d.titoloModifica = "Modifica ordine";
    d.titoloVisualizza = "Visualizza ordine";
    d.didascaliaNumero = "Ordine numero";
    d.tabella = "ordini_fornitori";
    d.chiaveRighe = "operazioni_ordini_fornitori";
    d.chiaveMagazzino = "operazioni_ordini_fornitori_tab_magazzino";
    d.colonne = {{CAMPO_NESSUNO, ""},
                 {CAMPO_CODICE, "Codice"},
                 {CAMPO_DESCRIZIONE, "Descrizione"},
                 {CAMPO_QUANTITA, "Quantita'"},
                 {CAMPO_IVA, "Iva%"},
                 {CAMPO_PREZZO, "Prezzo unitario"},
                 {CAMPO_TOTALE, "Totale"},
                 {CAMPO_TOTALE_IVATO, "Totale ivato"},
                 {CAMPO_DATA_CONSEGNA, "Data consegna"}};
    d.lunghezzaTestoAggiuntivo = 200;
    d.ivaPredefinita = "20";
    d.ivaNuovaRiga = "20";
    d.ivaDalProdotto = true;
    // An order is not compared with the stock.
    d.controllaGiacenza = false;
    d.erroreProssimoNumero = "Errore durante la ricerca del prossimo numero ordine: ";
    d.erroreVerificaNumero = "Errore durante la verifica del numero ordine: ";
    d.numeroUsato = "Attenzione,\n il numero dell'ordine e' gia utilizzato,\n cambiarlo prima di "
                    "proseguire";
    d.parte = crvParteDocumento::Fornitore();
    d.id = {ID_NUMERO,           ID_ANNO,       ID_DATA,        ID_TESTO_AGGIUNTIVO,
            ID_SPESE,            ID_MODALITA,   ID_FILTRI,      ID_GRIGLIA_MAGAZZINO,
            ID_GRIGLIA_RIGHE,    ID_OK,         ID_ANNULLA,     ID_STAMPA,
            ID_SCELTA_FORNITORE, ID_NUOVA_RIGA, ID_ELIMINA_RIGA};
    return d;
}
} // namespace

crvPanelOperazioniOrdiniFornitori::crvPanelOperazioniOrdiniFornitori(
    crvFramePrincipale* frame, int modo, crvDatabase* db, const wxString& idOrdine,
    bool fornitoreModificabile, const wxString& idFornitore, const wxString& nomeFornitore,
    bool visibile)
    : crvPanelOperazioniDocumento(frame, modo, db, idOrdine, Descrizione(), visibile),
      m_modelloRighe(m_righe) {
    Costruisci(m_modelloRighe, fornitoreModificabile, idFornitore, nomeFornitore);
    // Rows are found by their whole code and priced at the purchase cost.
    GrigliaRighe().codiceEsatto = true;
    GrigliaRighe().prezzoProdotto = "costo_acquisto";
    // No shipping cost is kept with an order: the field reads 0.00 whatever the mode.
    const bool modificato = m_framePrincipale->m_modificato;
    m_testoSpeseSpedizione->ChangeValue("0.00");
    m_testoSpeseSpedizione->Disable();
    CalcolaTotali();
    m_framePrincipale->m_modificato = modificato;
    // The warehouse grid shows code, description, stock, VAT, purchase and average
    // cost; it lists every product from the start, unless the editor is only printing.
    vardoGrigliaSelezione* g = m_magazzino->Griglia();
    for (int c : {0, 7, 8})
        g->HideCol(c);
    m_magazzino->Filtri()->Hide(static_cast<size_t>(0));
    m_magazzino->Filtri()->Hide(static_cast<size_t>(1));
    if (visibile)
        m_magazzino->Cerca();
    m_grigliaRighe->GetGridWindow()->Bind(
        wxEVT_KILL_FOCUS, &crvPanelOperazioniOrdiniFornitori::PerditaFuocoRighe, this);
}

crvPanelOperazioniOrdiniFornitori::~crvPanelOperazioniOrdiniFornitori() {
    // The grid may lose the focus while the panel is taken apart.
    m_grigliaRighe->GetGridWindow()->Unbind(
        wxEVT_KILL_FOCUS, &crvPanelOperazioniOrdiniFornitori::PerditaFuocoRighe, this);
}

void crvPanelOperazioniOrdiniFornitori::PerditaFuocoRighe(wxFocusEvent& event) {
    for (wxTextCtrl* t : {m_magazzino->m_testoFiltroCodice, m_magazzino->m_testoFiltroDescrizione,
                          m_magazzino->m_testoFiltroLotto, m_magazzino->m_testoFiltroFornitore})
        if (!t->GetValue().empty())
            t->SetValue("");
    event.Skip();
}

void crvPanelOperazioniOrdiniFornitori::DopoCella(int riga, int colonna) {
    // A typed code narrows the warehouse grid to the codes that contain it.
    if (colonna == GrigliaRighe().Colonna(CAMPO_CODICE) && riga >= 0 &&
        riga < m_grigliaRighe->GetNumberRows())
        m_magazzino->m_testoFiltroCodice->SetValue(m_grigliaRighe->GetCellValue(riga, colonna));
}

void crvPanelOperazioniOrdiniFornitori::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    wxGridSizer* spese = new wxGridSizer(2, 5, 5);
    spese->Add(Didascalia(pagina, "Spese di spedizione"));
    spese->Add(m_testoSpeseSpedizione);
    s->Add(spese, 0, wxALL, 2);
    s->Add(Riga({Didascalia(pagina, "Modalita' pagamento"), m_testoModalitaPagamento}), 0, wxALL,
           2);
}

void crvPanelOperazioniOrdiniFornitori::CaricaDocumento() {
    long long id = crvNumeri::LeggiIntero(m_idDocumento);
    auto Errore = [this](const char* tabella) {
        crvSegnalatoreErrori::ErroreDb(
            wxString("Errore durante la lettura della tabella ") + tabella + ": ",
            m_db->UltimoErrore());
    };
    if (!m_db->Esegui("SELECT ordini_fornitori.numero,ordini_fornitori.anno,"
                      "ordini_fornitori.id_fornitore,fornitori.ragione_sociale,"
                      "ordini_fornitori.data,ordini_fornitori.testo_aggiuntivo,"
                      "ordini_fornitori.modalita_pagamento FROM ordini_fornitori,fornitori WHERE "
                      "(ordini_fornitori.id = ?) AND (ordini_fornitori.id_fornitore = "
                      "fornitori.id);",
                      {id}, [&](const crvRigaDb& r) {
                          m_testoNumero->SetValue(r.Testo(0));
                          m_testoAnno->SetValue(r.Testo(1));
                          ImpostaCaricati(r.Testo(0), r.Testo(1));
                          ImpostaParte(r.Testo(2), r.Testo(3));
                          m_testoData->SetValue(ConvertiDataDaIso(r.Testo(4)));
                          m_testoAggiuntivo->SetValue(r.Testo(5));
                          m_testoModalitaPagamento->SetValue(r.Testo(6));
                          return true;
                      }))
        Errore("ordini_fornitori");
    if (!m_db->Esegui("SELECT id,codice,descrizione,quantita,data_consegna,prezzo_unitario,"
                      "iva_perc FROM righe_ordini_fornitori WHERE "
                      "(righe_ordini_fornitori.id_ordine = ?);",
                      {id}, [&](const crvRigaDb& v) {
                          RigaOrdineFornitore r;
                          r.id = v.Testo(0);
                          r.codice = v.Testo(1);
                          r.descrizione = v.Testo(2);
                          r.quantita = v.Testo(3);
                          r.data_consegna = v.Testo(4);
                          r.prezzo_unitario = v.Testo(5);
                          r.iva_perc = v.Testo(6);
                          r.totale = crvNumeri::FormattaG(crvNumeri::LeggiReale(r.quantita) *
                                                          crvNumeri::LeggiReale(r.prezzo_unitario));
                          m_righe.Add(r);
                          return true;
                      }))
        Errore("righe_ordini_fornitori");
}

void crvPanelOperazioniOrdiniFornitori::PreparaProdotto(crvRigaDocumento& p) {
    // A product taken from the warehouse grid is priced at its purchase cost.
    p.prezzo_unitario = p.totale = p.costo_acquisto;
}

bool crvPanelOperazioniOrdiniFornitori::ScriviDocumento(const wxString& numero,
                                                        const wxString& anno) {
    crvTestataOrdineFornitore t;
    t.numero = numero;
    t.anno = anno;
    t.idFornitore = m_etichettaCodiceParte->GetLabel();
    t.dataIso = m_testoData->LeggiDataIso();
    t.testoAggiuntivo = m_testoAggiuntivo->GetValue();
    t.modalitaPagamento = m_testoModalitaPagamento->GetValue();
    return crvSalvataggioOrdineFornitore::Salva(*m_db, t, m_idDocumento, m_righe);
}

void crvPanelOperazioniOrdiniFornitori::Chiudi() {
    m_framePrincipale->ChiudiPanelOperazioniOrdiniFornitoriDaOrdiniFornitori();
}

void crvPanelOperazioniOrdiniFornitori::ApriSceltaParte() {
    m_framePrincipale->ApriPanelFornitoriDaOperazioniOrdiniFornitori();
}

std::vector<crvRigaDocumento> crvPanelOperazioniOrdiniFornitori::RigheStampa() const {
    return {m_righe.Righe().begin(), m_righe.Righe().end()};
}

void crvPanelOperazioniOrdiniFornitori::StampaDocumento() {
    crvPrintoutOrdiniFornitori stampa("Printout Ordine fornitore", DatiStampa(), m_db);
    crvStampante::Stampa(this, stampa);
}
