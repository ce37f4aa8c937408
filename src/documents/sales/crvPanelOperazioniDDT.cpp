#include "documents/sales/crvPanelOperazioniDDT.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvModi.h"
#include "common/crvStampante.h"
#include "controls/crvNumeri.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvGrigliaRigheDocumento.h"
#include "documents/crvIstruzione.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/sales/crvPrintoutDDT.h"
#include "documents/sales/crvSalvataggioDDT.h"
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
enum {
    ID_NUMERO = 0,
    ID_ANNO = 1,
    ID_TESTO_AGGIUNTIVO = 2,
    ID_SPESE = 3,
    ID_COLLI = 4,
    ID_MODALITA = 5,
    ID_ORA_TRASPORTO = 6,
    ID_TRASPORTO_MEZZO = 7,
    ID_ASPETTO = 8,
    ID_CAUSALE = 9,
    ID_PORTO = 10,
    ID_DATA = 16,
    ID_FILTRO_MAGAZZINO = 17, // 17-21 fields, 22-23 boxes
    ID_DATA_INIZIO_TRASPORTO = 24,
    ID_DATA_PAGAMENTO = 25,
    ID_FATTURATO = 26,
    ID_GRIGLIA_MAGAZZINO = 27,
    ID_GRIGLIA_RIGHE = 28,
    ID_OK = 29,
    ID_ANNULLA = 30,
    ID_STAMPA = 31,
    ID_SCELTA_CLIENTE = 32,
    ID_NUOVA_RIGA = 33,
    ID_ELIMINA_RIGA = 35,
};

const int COLONNA_SCONTO = 7;

crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d;
    d.classe = "crvPanelOperazioniDDT";
    d.titolo = "Operazioni DDT";
    d.titoloNuovo = "Nuovo DDT";
    d.titoloModifica = "Modifica DDT";
    d.titoloVisualizza = "Visualizza DDT";
    d.didascaliaNumero = "DDT numero";
    d.tabella = "ddt";
    d.chiaveRighe = "operazioni_ddt";
    d.chiaveMagazzino = "operazioni_ddt_tab_magazzino";
    // A delivery note has no discount: its "Sconto" column and the one after it
    // (which keeps the grid's own label) are shown and never filled or read.
    d.colonne = {{CAMPO_CODICE_BARRE, "Codice barre"},
                 {CAMPO_CODICE, "Codice"},
                 {CAMPO_DESCRIZIONE, "Descrizione"},
                 {CAMPO_UNITA_MISURA, "Unita' misura"},
                 {CAMPO_QUANTITA, "Quantita'"},
                 {CAMPO_IVA, "Iva%"},
                 {CAMPO_PREZZO, "Prezzo unitario"},
                 {CAMPO_NESSUNO, "Sconto"},
                 {CAMPO_NESSUNO, ""},
                 {CAMPO_TOTALE, "Totale"},
                 {CAMPO_TOTALE_IVATO, "Totale ivato"}};
    d.lunghezzaTestoAggiuntivo = 200;
    // An emptied VAT cell and a new row take 20; a product brings its own rate.
    d.ivaPredefinita = "20";
    d.ivaNuovaRiga = "20";
    d.ivaDalProdotto = true;
    d.controllaGiacenza = false;
    d.erroreProssimoNumero = "Errore durante la ricerca del prossimo numero DDT: ";
    d.erroreVerificaNumero = "Errore durante la verifica del numero ddt: ";
    d.numeroUsato =
        "Attenzione,\n il numero del ddt e' gia utilizzato,\n cambiarlo prima di proseguire";
    d.id = {ID_NUMERO,         ID_ANNO,       ID_DATA,         ID_TESTO_AGGIUNTIVO,
            ID_SPESE,          ID_MODALITA,   ID_FILTRO_MAGAZZINO, ID_GRIGLIA_MAGAZZINO,
            ID_GRIGLIA_RIGHE,  ID_OK,         ID_ANNULLA,      ID_STAMPA,
            ID_SCELTA_CLIENTE, ID_NUOVA_RIGA, ID_ELIMINA_RIGA};
    return d;
}
} // namespace

crvPanelOperazioniDDT::crvPanelOperazioniDDT(crvFramePrincipale* frame, int modo,
                                             crvDatabase* db, const wxString& idDDT,
                                             bool clienteModificabile, wxString idCliente,
                                             wxString nomeCliente, bool visibile)
    : crvPanelOperazioniDocumento(frame, modo, db, idDDT, Descrizione(), visibile),
      m_modelloRighe(m_righe) {
    Costruisci(m_modelloRighe, clienteModificabile, idCliente, nomeCliente);
    // A code typed in a row is a whole code, not a pattern.
    GrigliaRighe().codiceEsatto = true;
    m_grigliaRighe->SetColFormatNumber(COLONNA_SCONTO);
    if (m_modo == MODO_NUOVO)
        m_sceltaFatturato->SetValue("No");
    // The warehouse grid lists every product from the start.
    m_magazzino->Cerca();
    m_magazzino->AzzeraAllUscitaDa(m_grigliaRighe);
}

void crvPanelOperazioniDDT::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    auto Campo = [](wxTextCtrl* c, unsigned long lunghezza) {
        ColoraCampo(c, lunghezza);
        return c;
    };
    auto Data = [&](int id) {
        return static_cast<vardoTestoData*>(Campo(new vardoTestoData(pagina, id, ""), 10));
    };
    m_testoColli = Campo(new vardoTestoNumericoIntero(pagina, ID_COLLI, ""), 10);
    m_etichettaImponibile = new wxStaticText(pagina, wxID_ANY, "0.00");
    m_etichettaIva = new wxStaticText(pagina, wxID_ANY, "0.00");
    m_etichettaTotale = new wxStaticText(pagina, wxID_ANY, "0.00");
    wxFlexGridSizer* importi = new wxFlexGridSizer(5, 2, 5, 5);
    importi->Add(Didascalia(pagina, "Spese di spedizione"));
    importi->Add(m_testoSpeseSpedizione);
    importi->Add(Didascalia(pagina, "Colli"));
    importi->Add(m_testoColli);
    importi->Add(Didascalia(pagina, "Totale IVA esclusa"));
    importi->Add(m_etichettaImponibile);
    importi->Add(Didascalia(pagina, "IVA"));
    importi->Add(m_etichettaIva);
    importi->Add(Didascalia(pagina, "Totale IVA inclusa"));
    importi->Add(m_etichettaTotale);
    s->Add(importi, 0, wxALL, 2);

    s->Add(Riga({Didascalia(pagina, "Modalita' pagamento"), m_testoModalitaPagamento}), 0, wxALL,
           2);
    m_testoDataPagamento = Data(ID_DATA_PAGAMENTO);
    s->Add(Riga({Didascalia(pagina, "Data pagamento"), m_testoDataPagamento}), 0, wxALL, 2);
    m_testoDataInizioTrasporto = Data(ID_DATA_INIZIO_TRASPORTO);
    m_testoOraInizioTrasporto = Campo(new wxTextCtrl(pagina, ID_ORA_TRASPORTO, ""), 5);
    s->Add(Riga({Didascalia(pagina, "Inizio trasporto    data"), m_testoDataInizioTrasporto,
                 Didascalia(pagina, " ora"), m_testoOraInizioTrasporto}),
           0, wxALL, 2);
    m_testoTrasportoMezzo = Campo(new wxTextCtrl(pagina, ID_TRASPORTO_MEZZO, ""), 20);
    m_testoAspettoEsteriore = Campo(new wxTextCtrl(pagina, ID_ASPETTO, ""), 15);
    s->Add(Riga({Didascalia(pagina, "Trasporto a mezzo"), m_testoTrasportoMezzo,
                 Didascalia(pagina, "Aspetto esteriore"), m_testoAspettoEsteriore}),
           0, wxALL, 2);
    m_testoCausaleTrasporto = Campo(new wxTextCtrl(pagina, ID_CAUSALE, ""), 15);
    m_testoPorto = Campo(new wxTextCtrl(pagina, ID_PORTO, ""), 10);
    s->Add(Riga({Didascalia(pagina, "Causale trasporto"), m_testoCausaleTrasporto,
                 Didascalia(pagina, "Porto"), m_testoPorto}),
           0, wxALL, 2);

    // Only the list changes the mark; choosing it is not a change of the note.
    m_sceltaFatturato = new wxComboBox(pagina, ID_FATTURATO, "", wxDefaultPosition, wxDefaultSize,
                                       0, nullptr, wxCB_READONLY);
    m_sceltaFatturato->Append("Si");
    m_sceltaFatturato->Append("No");
    m_sceltaFatturato->SetBackgroundColour(crvColoreCampi());
    s->Add(Riga({Didascalia(pagina, "Fatturato"), m_sceltaFatturato}), 0, wxALL, 2);

    SegnaSuTesto({m_testoColli, m_testoOraInizioTrasporto, m_testoTrasportoMezzo,
                  m_testoAspettoEsteriore, m_testoCausaleTrasporto, m_testoPorto});
    for (vardoTestoData* d : {m_testoDataPagamento, m_testoDataInizioTrasporto})
        d->Bind(wxEVT_TEXT, [this, d](wxCommandEvent&) {
            SegnaModificaFlag();
            d->ControllaDigitazione();
        });
}

void crvPanelOperazioniDDT::SolaLetturaDocumento() {
    for (wxTextCtrl* t : {static_cast<wxTextCtrl*>(m_testoDataPagamento),
                          static_cast<wxTextCtrl*>(m_testoDataInizioTrasporto),
                          m_testoOraInizioTrasporto, m_testoTrasportoMezzo,
                          m_testoAspettoEsteriore, m_testoCausaleTrasporto, m_testoPorto})
        t->SetEditable(false);
}

// --- loading ---

void crvPanelOperazioniDDT::CaricaDocumento() {
    CaricaTestata();
    CaricaRighe();
}

void crvPanelOperazioniDDT::CaricaTestata() {
    wxString sql =
        "SELECT ddt.numero,ddt.anno,ddt.id_cliente,clienti.ragione_sociale,ddt.data,"
        "ddt.testo_aggiuntivo,ddt.spese_spedizione,ddt.modalita_pagamento,ddt.totale_colli,"
        "ddt.data_pagamento,ddt.data_inizio_tras,ddt.ora_inizio_tras,ddt.trasporto_mezzo,"
        "ddt.aspetto_esteriore,ddt.causale_trasporto,ddt.porto,ddt.ragione_sociale_altra_dest,"
        "ddt.indirizzo_altra_dest,ddt.citta_altra_dest,ddt.cap_altra_dest,ddt.prov_altra_dest,"
        "ddt.fatturato FROM ddt,clienti WHERE (ddt.id = ?) AND (ddt.id_cliente = clienti.id);";
    bool ok = m_db->Esegui(sql, {crvNumeri::LeggiIntero(m_idDocumento)}, [&](const crvRigaDb& r) {
        m_testoNumero->SetValue(r.Testo(0));
        m_testoAnno->SetValue(r.Testo(1));
        ImpostaCaricati(r.Testo(0), r.Testo(1));
        ImpostaParte(r.Testo(2), r.Testo(3));
        // The note's dates are kept as they were typed.
        m_testoData->SetValue(r.Testo(4));
        m_testoAggiuntivo->SetValue(r.Testo(5));
        m_testoSpeseSpedizione->SetValue(r.Testo(6));
        m_testoModalitaPagamento->SetValue(r.Testo(7));
        m_testoColli->SetValue(r.Testo(8));
        m_testoDataPagamento->SetValue(r.Testo(9));
        m_testoDataInizioTrasporto->SetValue(r.Testo(10));
        m_testoOraInizioTrasporto->SetValue(r.Testo(11));
        m_testoTrasportoMezzo->SetValue(r.Testo(12));
        m_testoAspettoEsteriore->SetValue(r.Testo(13));
        m_testoCausaleTrasporto->SetValue(r.Testo(14));
        m_testoPorto->SetValue(r.Testo(15));
        m_fatturatoCaricato = r.Testo(21);
        m_sceltaFatturato->SetValue(m_fatturatoCaricato);
        return true;
    });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella ddt: ",
                                       m_db->UltimoErrore());
}

void crvPanelOperazioniDDT::CaricaRighe() {
    bool ok = m_db->Esegui("SELECT * FROM righe_ddt WHERE (righe_ddt.id_ddt = ?);",
                           {crvNumeri::LeggiIntero(m_idDocumento)}, [&](const crvRigaDb& v) {
                               RigaDDT r;
                               r.id = v.Testo(0);
                               r.codice = v.Testo(2);
                               r.descrizione = v.Testo(3);
                               r.quantita = v.Testo(4);
                               r.prezzo_unitario = v.Testo(5);
                               r.iva_perc = v.Testo(6);
                               r.seriale_inizio = v.Testo(7);
                               r.seriale_fine = v.Testo(8);
                               r.unita_misura = v.Testo(9);
                               r.peso_lordo = v.Testo(10);
                               r.tara = v.Testo(11);
                               r.peso_netto = v.Testo(12);
                               r.colli = v.Testo(13);
                               r.lotto = v.Testo(14);
                               r.riferimento = v.Testo(15);
                               r.codice_barre = v.Testo(16);
                               r.stato = RIGA_INVARIATA;
                               r.totale =
                                   crvNumeri::FormattaG(crvNumeri::LeggiReale(r.quantita) *
                                                        crvNumeri::LeggiReale(r.prezzo_unitario));
                               m_righe.Add(r);
                               return true;
                           });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella righe_ddt: ",
                                       m_db->UltimoErrore());
}

void crvPanelOperazioniDDT::DopoTotali() {
    // The packages follow the rows.
    long colli = 0;
    for (const RigaDDT& r : m_righe.Righe())
        colli += crvNumeri::LeggiIntero(r.colli);
    m_testoColli->SetValue(wxString::Format("%ld", colli));
}

// --- saving ---

bool crvPanelOperazioniDDT::VerificaData() {
    // The note's date is free text: only a missing one is refused.
    if (!m_testoData->GetValue().empty())
        return true;
    wxMessageBox("Bisogna inserire la data per poter proseguire", "Errore data", wxOK | wxCENTRE);
    return false;
}

bool crvPanelOperazioniDDT::VerificaDocumento() {
    // A stored note keeps a number and a year: an empty field would store none.
    if (m_modo == MODO_MODIFICA &&
        (m_testoNumero->GetValue().empty() || m_testoAnno->GetValue().empty())) {
        crvTestataDDT t;
        LeggiTestata(t);
        crvSegnalatoreErrori::ErroreDb(
            crvIstruzione::ConTesto("Errore durante l'aggiornamento della ddt ",
                                    crvSalvataggioDDT::AggiornaTestata(t, 0).sql),
            "numero o anno mancante");
        return false;
    }
    return true;
}

void crvPanelOperazioniDDT::LeggiTestata(crvTestataDDT& t) const {
    t.numero = m_testoNumero->GetValue();
    t.anno = m_testoAnno->GetValue();
    t.idCliente = GetIdParte();
    t.data = m_testoData->GetValue();
    t.testoAggiuntivo = m_testoAggiuntivo->GetValue();
    t.speseSpedizione = m_testoSpeseSpedizione->GetValue();
    t.imponibile = m_etichettaImponibile->GetLabel();
    t.totale = m_etichettaTotale->GetLabel();
    t.modalitaPagamento = m_testoModalitaPagamento->GetValue();
    t.colli = m_testoColli->GetValue();
    t.dataPagamento = m_testoDataPagamento->GetValue();
    t.dataInizioTrasporto = m_testoDataInizioTrasporto->GetValue();
    t.oraInizioTrasporto = m_testoOraInizioTrasporto->GetValue();
    t.trasportoMezzo = m_testoTrasportoMezzo->GetValue();
    t.aspettoEsteriore = m_testoAspettoEsteriore->GetValue();
    t.causaleTrasporto = m_testoCausaleTrasporto->GetValue();
    t.porto = m_testoPorto->GetValue();
    t.fatturato = m_sceltaFatturato->GetValue();
    if (t.fatturato.empty())
        t.fatturato = m_fatturatoCaricato;
}

bool crvPanelOperazioniDDT::ScriviDocumento(const wxString& numero, const wxString& anno) {
    crvTestataDDT t;
    LeggiTestata(t);
    t.numero = numero;
    t.anno = anno;
    return crvSalvataggioDDT::Salva(*m_db, t, m_idDocumento, m_righe);
}

void crvPanelOperazioniDDT::Chiudi() {
    m_framePrincipale->ChiudiPanelOperazioniDDTDaDDT();
}

void crvPanelOperazioniDDT::ApriSceltaParte() {
    m_framePrincipale->ApriPanelClientiDaOperazioniDDT();
}

// --- printing ---

std::vector<crvRigaDocumento> crvPanelOperazioniDDT::RigheStampa() const {
    return {m_righe.Righe().begin(), m_righe.Righe().end()};
}

crvDatiStampaDDT crvPanelOperazioniDDT::DatiStampa() const {
    crvDatiStampaDDT d;
    d.numero = GetNumero();
    d.anno = GetAnno();
    d.idCliente = GetIdParte();
    d.data = GetData();
    d.righe = m_righe.Righe();
    d.testoAggiuntivo = GetTestoAggiuntivo();
    d.colli = GetColli();
    d.trasportoMezzo = GetTrasportoMezzo();
    d.aspettoEsteriore = GetAspettoEsteriore();
    d.causaleTrasporto = GetCausaleTrasporto();
    d.porto = GetPorto();
    d.dataInizioTrasporto = GetDataInizioTrasporto();
    d.oraInizioTrasporto = GetOraInizioTrasporto();
    return d;
}

void crvPanelOperazioniDDT::StampaDocumento() {
    crvPrintoutDDT stampa("Printout DDT", DatiStampa(), m_db);
    crvStampante::Stampa(this, stampa);
}

wxString crvPanelOperazioniDDT::GetColli() const {
    return m_testoColli->GetValue();
}
wxString crvPanelOperazioniDDT::GetTrasportoMezzo() const {
    return m_testoTrasportoMezzo->GetValue();
}
wxString crvPanelOperazioniDDT::GetAspettoEsteriore() const {
    return m_testoAspettoEsteriore->GetValue();
}
wxString crvPanelOperazioniDDT::GetCausaleTrasporto() const {
    return m_testoCausaleTrasporto->GetValue();
}
wxString crvPanelOperazioniDDT::GetPorto() const {
    return m_testoPorto->GetValue();
}
wxString crvPanelOperazioniDDT::GetDataInizioTrasporto() const {
    return m_testoDataInizioTrasporto->GetValue();
}
wxString crvPanelOperazioniDDT::GetOraInizioTrasporto() const {
    return m_testoOraInizioTrasporto->GetValue();
}
