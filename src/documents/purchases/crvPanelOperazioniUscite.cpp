#include "documents/purchases/crvPanelOperazioniUscite.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvStampante.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvAritmeticaRighe.h"
#include "documents/crvGrigliaPagamentiDocumento.h"
#include "documents/purchases/crvPrintoutUscita.h"
#include "documents/purchases/crvSalvataggioUscita.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/notebook.h>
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
    ID_SCARICATO = 19,
    ID_FILTRI = 20, // the warehouse search's seven filter controls
    ID_GRIGLIA_MAGAZZINO = 29,
    ID_GRIGLIA_RIGHE = 30,
    ID_GRIGLIA_PAGAMENTI = 31,
    ID_OK = 32,
    ID_ANNULLA = 33,
    ID_STAMPA = 34,
    ID_SCELTA_FORNITORE = 35,
    ID_NUOVA_RIGA = 36,
    ID_ELIMINA_RIGA = 37,
    ID_NUOVO_PAGAMENTO = 38,
    ID_ELIMINA_PAGAMENTO = 39,
};

crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d;
    d.classe = "crvPanelOperazioniUscite";
    d.titolo = "Operazioni uscite";
    d.titoloNuovo = "Nuova uscita";
    d.titoloModifica = "Modifica uscita";
    d.titoloVisualizza = "Visualizza uscita";
    d.didascaliaNumero = "Uscita numero";
    d.tabella = "uscite";
    d.chiaveRighe = "operazioni_uscite";
    d.chiaveMagazzino = "operazioni_uscite_tab_magazzino";
    d.colonne = {{CAMPO_CODICE_BARRE, "Codice barre"},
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
    d.ivaPredefinita = "22";
    d.ivaNuovaRiga = "22";
    d.ivaDalProdotto = true;
    d.controllaGiacenza = true;
    // Each row's VAT is rounded to cents before it is added.
    d.ivaArrotondataPerRiga = true;
    // Computed cells are rounded to four decimals.
    d.arrotondamento = crvAritmeticaRighe::QUATTRO_DECIMALI;
    d.chiavePagamenti = "operazioni_uscite_tab_pagamenti";
    d.erroreProssimoNumero = "Errore durante la ricerca del prossimo numero uscita: ";
    d.erroreVerificaNumero = "Errore durante la verifica del numero uscita: ";
    d.numeroUsato = "Attenzione,\n il numero dell'uscita e' gia utilizzato,\n cambiarlo prima di "
                    "proseguire";
    d.parte = crvParteDocumento::Fornitore();
    d.id = {ID_NUMERO,           ID_ANNO,       ID_DATA,        ID_TESTO_AGGIUNTIVO,
            ID_SPESE,            ID_MODALITA,   ID_FILTRI,      ID_GRIGLIA_MAGAZZINO,
            ID_GRIGLIA_RIGHE,    ID_OK,         ID_ANNULLA,     ID_STAMPA,
            ID_SCELTA_FORNITORE, ID_NUOVA_RIGA, ID_ELIMINA_RIGA};
    d.id.grigliaPagamenti = ID_GRIGLIA_PAGAMENTI;
    d.id.nuovoPagamento = ID_NUOVO_PAGAMENTO;
    d.id.eliminaPagamento = ID_ELIMINA_PAGAMENTO;
    return d;
}

double Reale(const wxString& t) {
    return crvNumeri::LeggiReale(t);
}
} // namespace

crvPanelOperazioniUscite::crvPanelOperazioniUscite(crvFramePrincipale* frame, int modo,
                                                   crvDatabase* db, const wxString& idUscita,
                                                   bool fornitoreModificabile,
                                                   const wxString& codiceFornitore,
                                                   const wxString& ragioneSociale, bool visibile)
    : crvPanelOperazioniDocumento(frame, modo, db, idUscita, Descrizione(), visibile),
      m_modelloRighe(m_righe) {
    Costruisci(m_modelloRighe, fornitoreModificabile, codiceFornitore, ragioneSociale);
    // Rows are found by their whole code or barcode and priced at the average cost.
    GrigliaRighe().codiceEsatto = true;
    GrigliaRighe().prezzoProdotto = "costo_medio";
}

void crvPanelOperazioniUscite::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    m_checkScaricato = new wxCheckBox(pagina, ID_SCARICATO, "Scaricato");
    s->Add(m_checkScaricato, 0, wxALL, 2);
    m_testoColli = new vardoTestoNumericoIntero(pagina, ID_COLLI, "");
    ColoraCampo(m_testoColli, 10);
    wxFlexGridSizer* spese = new wxFlexGridSizer(2, 5, 5);
    spese->Add(Didascalia(pagina, "Spese di spedizione"));
    spese->Add(m_testoSpeseSpedizione);
    spese->Add(Didascalia(pagina, "Colli"));
    spese->Add(m_testoColli);
    s->Add(spese, 0, wxALL, 2);
    s->Add(Riga({Didascalia(pagina, "Modalita' pagamento"), m_testoModalitaPagamento}), 0, wxALL,
           2);
    m_testoRiferimento = new wxTextCtrl(pagina, ID_RIFERIMENTO, "");
    ColoraCampo(m_testoRiferimento, 50);
    s->Add(Riga({Didascalia(pagina, "Riferimento"), m_testoRiferimento}), 0, wxALL, 2);
    SegnaSuTesto({m_testoColli, m_testoRiferimento});
    m_checkScaricato->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SegnaModificaFlag(); });
}

void crvPanelOperazioniUscite::SolaLetturaDocumento() {
    m_testoRiferimento->SetEditable(false);
    m_checkScaricato->Disable();
}

void crvPanelOperazioniUscite::DopoTotali() {
    // The packages are those of the rows.
    long colli = 0;
    for (const RigaUscita& r : m_righe.Righe())
        colli += crvNumeri::LeggiIntero(r.colli);
    wxString testo = wxString::Format("%ld", colli);
    if (m_testoColli->GetValue() != testo)
        m_testoColli->SetValue(testo);
}

void crvPanelOperazioniUscite::CaricaDocumento() {
    long long id = crvNumeri::LeggiIntero(m_idDocumento);
    auto Errore = [this](const char* tabella) {
        crvSegnalatoreErrori::ErroreDb(
            wxString("Errore durante la lettura della tabella ") + tabella + ": ",
            m_db->UltimoErrore());
    };
    if (!m_db->Esegui(
            "SELECT uscite.numero,uscite.anno,uscite.id_fornitore,fornitori.ragione_sociale,"
            "uscite.data,uscite.testo_aggiuntivo,uscite.spese_spedizione,"
            "uscite.modalita_pagamento,uscite.totale_colli,uscite.riferimento,uscite.scaricato "
            "FROM uscite,fornitori WHERE (uscite.id = ?) AND (uscite.id_fornitore = "
            "fornitori.id);",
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
                m_checkScaricato->SetValue(r.Testo(10) == "1");
                return true;
            }))
        Errore("uscite");
    if (!m_db->Esegui("SELECT id,codice,descrizione,quantita,prezzo_unitario,iva_perc,"
                      "seriale_inizio,seriale_fine,unita_misura,peso_lordo,tara,peso_netto,colli,"
                      "lotto,sconto,sconto2,codice_barre FROM righe_uscite WHERE "
                      "(righe_uscite.id_uscita = ?);",
                      {id}, [&](const crvRigaDb& v) {
                          RigaUscita r;
                          wxString* campi[] = {&r.id,           &r.codice,       &r.descrizione,
                                               &r.quantita,     &r.prezzo_unitario, &r.iva_perc,
                                               &r.seriale_inizio, &r.seriale_fine, &r.unita_misura,
                                               &r.peso_lordo,   &r.tara,         &r.peso_netto,
                                               &r.colli,        &r.lotto,        &r.sconto,
                                               &r.sconto2,      &r.codice_barre};
                          for (int i = 0; i < 17; ++i)
                              *campi[i] = v.Testo(i);
                          r.stato = RIGA_INVARIATA;
                          auto t = crvAritmeticaRighe(crvAritmeticaRighe::QUATTRO_DECIMALI)
                                       .Totale(Reale(r.quantita), Reale(r.prezzo_unitario),
                                               Reale(r.sconto), Reale(r.sconto2));
                          r.totale = crvNumeri::Formatta4f(t ? *t : 0);
                          m_righe.Add(r);
                          return true;
                      }))
        Errore("righe_uscite");
    CaricaPagamenti("pagamenti_uscite", "id_uscita");
}

void crvPanelOperazioniUscite::PreparaProdotto(crvRigaDocumento& p) {
    // A product taken from the warehouse grid is priced at its average cost.
    p.prezzo_unitario = p.totale = p.costo_medio;
}

bool crvPanelOperazioniUscite::ScriviDocumento(const wxString& numero, const wxString& anno) {
    crvTestataUscita t;
    t.numero = numero;
    t.anno = anno;
    t.idFornitore = m_etichettaCodiceParte->GetLabel();
    t.dataIso = m_testoData->LeggiDataIso();
    t.testoAggiuntivo = m_testoAggiuntivo->GetValue();
    t.speseSpedizione = m_testoSpeseSpedizione->GetValue();
    t.imponibile = m_etichettaImponibile->GetLabel();
    t.totale = m_etichettaTotale->GetLabel();
    t.modalitaPagamento = m_testoModalitaPagamento->GetValue();
    t.colli = m_testoColli->GetValue();
    t.riferimento = m_testoRiferimento->GetValue();
    t.importoSaldato = m_etichettaImportoSaldato->GetLabel();
    t.scaricato = m_checkScaricato->GetValue();
    return crvSalvataggioUscita::Salva(*m_db, t, m_idDocumento, m_righe, m_pagamenti);
}

void crvPanelOperazioniUscite::Chiudi() {
    m_framePrincipale->ChiudiPanelOperazioniUsciteDaUscite();
}

void crvPanelOperazioniUscite::ApriSceltaParte() {
    m_framePrincipale->ApriPanelFornitoriDaOperazioniUscite();
}

std::vector<crvRigaDocumento> crvPanelOperazioniUscite::RigheStampa() const {
    return {m_righe.Righe().begin(), m_righe.Righe().end()};
}

wxString crvPanelOperazioniUscite::RiferimentoStampa() const {
    return m_testoRiferimento->GetValue();
}

wxString crvPanelOperazioniUscite::GetColli() const {
    return m_testoColli->GetValue();
}

void crvPanelOperazioniUscite::StampaDocumento() {
    crvDatiStampaDocumentoCliente dati = DatiStampa();
    dati.colli = GetColli();
    crvPrintoutUscita stampa("Printout Uscita", dati, m_db);
    crvStampante::Stampa(this, stampa);
}
