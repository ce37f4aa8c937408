#include "documents/sales/crvPanelOperazioniDDT.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvLarghezzeColonne.h"
#include "common/crvModi.h"
#include "common/crvStampante.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvAritmeticaRighe.h"
#include "documents/crvGrigliaRigheDocumento.h"
#include "documents/crvNumerazione.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/sales/crvPrintoutDDT.h"
#include "documents/sales/crvSalvataggioDDT.h"
#include <wx/bmpbuttn.h>
#include <wx/combobox.h>
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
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

const char* CHIAVE_RIGHE = "operazioni_ddt";
const char* CHIAVE_MAGAZZINO = "operazioni_ddt_tab_magazzino";
const int COLONNA_IVA_MAGAZZINO = 4;

// A delivery note has no discount: its "Sconto" column and the one after it (which
// keeps the grid's own label) are shown and never filled or read.
std::vector<crvColonnaRiga> ColonneRighe() {
    return {{CAMPO_CODICE_BARRE, "Codice barre"},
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
}
const int COLONNA_SCONTO = 7;

wxStaticText* Grassetto(wxWindow* genitore, const wxString& testo, int punti = 0) {
    wxStaticText* t = new wxStaticText(genitore, wxID_ANY, testo);
    wxFont f = t->GetFont();
    f.SetWeight(wxFONTWEIGHT_BOLD);
    if (punti > 0)
        f.SetPointSize(punti);
    t->SetFont(f);
    return t;
}

// A horizontal row of the header: each window with border 2.
wxBoxSizer* Riga(std::initializer_list<wxWindow*> finestre) {
    wxBoxSizer* s = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* w : finestre)
        s->Add(w, 0, wxALL, 2);
    return s;
}

wxString AnnoCorrente() {
    return wxString::Format("%ld", crvNumerazione::AnnoCorrente());
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelOperazioniDDT, wxPanel)
    EVT_TEXT(ID_NUMERO, crvPanelOperazioniDDT::SegnaModifica)
    EVT_TEXT(ID_ANNO, crvPanelOperazioniDDT::SegnaModifica)
    EVT_TEXT(ID_DATA, crvPanelOperazioniDDT::ControllaData)
    EVT_TEXT(ID_TESTO_AGGIUNTIVO, crvPanelOperazioniDDT::SegnaModifica)
    EVT_TEXT(ID_SPESE, crvPanelOperazioniDDT::AggiornaTotaliDaSpese)
    EVT_TEXT(ID_COLLI, crvPanelOperazioniDDT::SegnaModifica)
    EVT_TEXT(ID_MODALITA, crvPanelOperazioniDDT::SegnaModifica)
    EVT_TEXT(ID_DATA_PAGAMENTO, crvPanelOperazioniDDT::ControllaDataPagamento)
    EVT_TEXT(ID_DATA_INIZIO_TRASPORTO, crvPanelOperazioniDDT::ControllaDataInizioTrasporto)
    EVT_TEXT(ID_ORA_TRASPORTO, crvPanelOperazioniDDT::SegnaModifica)
    EVT_TEXT(ID_TRASPORTO_MEZZO, crvPanelOperazioniDDT::SegnaModifica)
    EVT_TEXT(ID_ASPETTO, crvPanelOperazioniDDT::SegnaModifica)
    EVT_TEXT(ID_CAUSALE, crvPanelOperazioniDDT::SegnaModifica)
    EVT_TEXT(ID_PORTO, crvPanelOperazioniDDT::SegnaModifica)
    EVT_GRID_CMD_CELL_CHANGED(ID_GRIGLIA_RIGHE, crvPanelOperazioniDDT::AggiornaRigaDaCella)
    EVT_BUTTON(ID_OK, crvPanelOperazioniDDT::SalvaDocumento)
    EVT_BUTTON(ID_ANNULLA, crvPanelOperazioniDDT::AnnullaModifiche)
    EVT_BUTTON(ID_STAMPA, crvPanelOperazioniDDT::OnStampa)
    EVT_BUTTON(ID_SCELTA_CLIENTE, crvPanelOperazioniDDT::ScegliCliente)
    EVT_BUTTON(ID_NUOVA_RIGA, crvPanelOperazioniDDT::AggiungiRiga)
    EVT_BUTTON(ID_ELIMINA_RIGA, crvPanelOperazioniDDT::EliminaRiga)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelOperazioniDDT::crvPanelOperazioniDDT(crvFramePrincipale* frame, int modo,
                                                 crvDatabase* db, const wxString& idDDT,
                                                 bool clienteModificabile, wxString idCliente,
                                                 wxString nomeCliente, bool visibile)
    : m_framePrincipale(frame), m_db(db), m_idDDT(idDDT), m_modo(modo), m_modelloRighe(m_righe),
      m_modificatoIniziale(frame->m_modificato) {
    // An editor built only to print is never shown.
    if (!visibile)
        Hide();
    Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    SetBackgroundColour(crvColoreSfondo());

    wxBoxSizer* principale = new wxBoxSizer(wxVERTICAL);
    wxNotebook* schede = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_TOP);
    wxPanel* generale = new wxPanel(schede, wxID_ANY);
    generale->SetBackgroundColour(crvColoreSfondo());
    m_titolo = Grassetto(generale, "Operazioni DDT", 30);
    m_titolo->SetWindowStyle(wxALIGN_CENTRE_HORIZONTAL);

    m_pulsanteSalva = CreaPulsanteImmagine(this, ID_OK, 7);
    m_pulsanteAnnulla = CreaPulsanteImmagine(this, ID_ANNULLA, 8);
    m_pulsanteStampa = CreaPulsanteImmagine(this, ID_STAMPA, 22);

    switch (modo) {
    case MODO_NUOVO:
        m_titolo->SetLabel("Nuovo DDT");
        break;
    case MODO_MODIFICA:
        m_titolo->SetLabel("Modifica DDT");
        break;
    case MODO_VISUALIZZA:
        m_titolo->SetLabel("Visualizza DDT");
        break;
    default:
        wxMessageBox("ERRORE INTERNO\ncrvPanelOperazioniDDT e' stato chiamato con parametri "
                     "inesistenti.\nContattare il fornitore per risolvere il problema",
                     "Errore interno", wxOK | wxICON_EXCLAMATION);
        break;
    }
    CostruisciGenerale(generale, clienteModificabile);
    schede->AddPage(generale, "Generale", true);
    wxPanel* dettaglio = new wxPanel(schede, wxID_ANY);
    dettaglio->SetBackgroundColour(crvColoreSfondo());
    CostruisciDettaglio(dettaglio);
    schede->AddPage(dettaglio, "Dettaglio", true);
    schede->SetSelection(0);
    principale->Add(schede, 1, wxEXPAND | wxALL, 5);

    wxBoxSizer* pulsanti = new wxBoxSizer(wxHORIZONTAL);
    pulsanti->AddStretchSpacer(1);
    pulsanti->Add(m_pulsanteStampa, 0, wxALL, 2);
    pulsanti->AddStretchSpacer(1);
    pulsanti->Add(m_pulsanteSalva, 0, wxALL, 2);
    pulsanti->AddStretchSpacer(1);
    pulsanti->Add(m_pulsanteAnnulla, 0, wxALL, 2);
    pulsanti->AddStretchSpacer(1);
    principale->Add(pulsanti, 0, wxEXPAND | wxALL, 2);

    m_righeGriglia->SegnaModifica = [this] { SegnaModificaFlag(); };
    m_righeGriglia->RigaCambiata = [this](size_t) { CalcolaTotali(); };
    m_righeGriglia->TotaliCambiati = [this] { CalcolaTotali(); };
    m_magazzino->ProdottoScelto = [this](const crvRigaDocumento& p) {
        // The row takes the product's own VAT rate as the search shows it.
        crvRigaDocumento riga = p;
        int r = m_magazzino->Griglia()->GetGridCursorRow();
        if (r >= 0 && r < m_magazzino->Griglia()->GetNumberRows())
            riga.iva_perc = m_magazzino->Griglia()->GetCellValue(r, COLONNA_IVA_MAGAZZINO);
        m_righeGriglia->AggiungiProdotto(riga);
        m_pulsanteEliminaRiga->Enable(!m_righe.IsEmpty() && m_righeGriglia->modificabile);
    };
    m_costruito = true;

    if (modo == MODO_NUOVO) {
        m_testoAnno->SetValue(AnnoCorrente());
        ProponiNumero();
        m_testoData->SetValue(wxDateTime::Now().Format("%d/%m/%Y"));
        m_testoSpeseSpedizione->SetValue("0.00");
        if (idCliente.empty()) {
            idCliente = "-1";
            nomeCliente = "Cliente ancora non selezionato";
        }
        m_etichettaCodiceCliente->SetLabel(idCliente);
        m_etichettaNomeCliente->SetLabel(nomeCliente);
        m_sceltaFatturato->SetValue("No");
    } else if (modo == MODO_MODIFICA || modo == MODO_VISUALIZZA) {
        CaricaTestata();
        CaricaRighe();
        m_framePrincipale->m_modificato = m_modificatoIniziale;
    }

    AggiornaGrigliaRighe();
    CalcolaTotali();
    m_magazzino->Cerca();

    m_framePrincipale->m_modificato = m_modificatoIniziale;
    if (modo == MODO_NUOVO)
        m_framePrincipale->m_modificato = true;
    else if (modo == MODO_VISUALIZZA)
        SolaLettura();

    m_grigliaRighe->Bind(wxEVT_KEY_DOWN, &crvPanelOperazioniDDT::GestisciTastoRighe, this);
    // The cells are drawn and focused on the grid's own window.
    m_grigliaRighe->GetGridWindow()->Bind(wxEVT_KILL_FOCUS,
                                          &crvPanelOperazioniDDT::PerditaFuocoRighe, this);

    SetSizer(principale);
    Layout();
}

crvPanelOperazioniDDT::~crvPanelOperazioniDDT() {
    // The grid can still lose the focus while its children go; the search is gone by then.
    m_grigliaRighe->GetGridWindow()->Unbind(wxEVT_KILL_FOCUS,
                                            &crvPanelOperazioniDDT::PerditaFuocoRighe, this);
    crvLarghezzeColonne::Salva(*m_grigliaRighe, CHIAVE_RIGHE);
    m_magazzino->ScriviLarghezze(CHIAVE_MAGAZZINO);
    delete m_magazzino;
    m_magazzino = nullptr;
}

void crvPanelOperazioniDDT::CostruisciGenerale(wxWindow* pagina, bool clienteModificabile) {
    wxBoxSizer* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_titolo, 0, wxEXPAND | wxALL, 7);
    auto Didascalia = [pagina](const wxString& t) { return new wxStaticText(pagina, wxID_ANY, t); };
    auto Campo = [](wxTextCtrl* c, unsigned long lunghezza) {
        c->SetBackgroundColour(crvColoreCampi());
        c->SetMaxLength(lunghezza);
        return c;
    };
    auto Data = [&](int id) {
        return static_cast<vardoTestoData*>(Campo(new vardoTestoData(pagina, id, ""), 10));
    };

    m_testoNumero = Campo(new vardoTestoNumericoIntero(pagina, ID_NUMERO, ""), 10);
    m_testoAnno = Campo(new vardoTestoNumericoIntero(pagina, ID_ANNO, ""), 4);
    s->Add(Riga({Didascalia("DDT numero"), m_testoNumero, Didascalia("/"), m_testoAnno}), 0, wxALL,
           2);

    m_etichettaCodiceCliente = Grassetto(pagina, "");
    m_pulsanteCliente = CreaPulsanteImmagine(pagina, ID_SCELTA_CLIENTE, 23);
    if (!clienteModificabile)
        m_pulsanteCliente->Disable();
    s->Add(Riga({Didascalia("Cod. cliente"), m_etichettaCodiceCliente, m_pulsanteCliente}), 0,
           wxALL, 2);
    m_etichettaNomeCliente = Grassetto(pagina, "");
    s->Add(Riga({Didascalia("Rag. sociale / Nome"), m_etichettaNomeCliente}), 0, wxALL, 2);

    m_testoData = Data(ID_DATA);
    s->Add(Riga({Didascalia("Data"), m_testoData}), 0, wxALL, 2);
    m_testoAggiuntivo = Campo(new wxTextCtrl(pagina, ID_TESTO_AGGIUNTIVO, ""), 200);
    s->Add(Riga({Didascalia("Testo aggiuntivo"), m_testoAggiuntivo}), 0, wxALL, 2);

    m_testoSpeseSpedizione = Campo(new vardoTestoNumericoVirgola(pagina, ID_SPESE, ""), 10);
    m_testoColli = Campo(new vardoTestoNumericoIntero(pagina, ID_COLLI, ""), 10);
    m_etichettaImponibile = new wxStaticText(pagina, wxID_ANY, "0.00");
    m_etichettaIva = new wxStaticText(pagina, wxID_ANY, "0.00");
    m_etichettaTotale = new wxStaticText(pagina, wxID_ANY, "0.00");
    wxFlexGridSizer* importi = new wxFlexGridSizer(5, 2, 5, 5);
    importi->Add(Didascalia("Spese di spedizione"));
    importi->Add(m_testoSpeseSpedizione);
    importi->Add(Didascalia("Colli"));
    importi->Add(m_testoColli);
    importi->Add(Didascalia("Totale IVA esclusa"));
    importi->Add(m_etichettaImponibile);
    importi->Add(Didascalia("IVA"));
    importi->Add(m_etichettaIva);
    importi->Add(Didascalia("Totale IVA inclusa"));
    importi->Add(m_etichettaTotale);
    s->Add(importi, 0, wxALL, 2);

    m_testoModalitaPagamento = Campo(new wxTextCtrl(pagina, ID_MODALITA, ""), 200);
    s->Add(Riga({Didascalia("Modalita' pagamento"), m_testoModalitaPagamento}), 0, wxALL, 2);
    m_testoDataPagamento = Data(ID_DATA_PAGAMENTO);
    s->Add(Riga({Didascalia("Data pagamento"), m_testoDataPagamento}), 0, wxALL, 2);
    m_testoDataInizioTrasporto = Data(ID_DATA_INIZIO_TRASPORTO);
    m_testoOraInizioTrasporto = Campo(new wxTextCtrl(pagina, ID_ORA_TRASPORTO, ""), 5);
    s->Add(Riga({Didascalia("Inizio trasporto    data"), m_testoDataInizioTrasporto,
                 Didascalia(" ora"), m_testoOraInizioTrasporto}),
           0, wxALL, 2);
    m_testoTrasportoMezzo = Campo(new wxTextCtrl(pagina, ID_TRASPORTO_MEZZO, ""), 20);
    m_testoAspettoEsteriore = Campo(new wxTextCtrl(pagina, ID_ASPETTO, ""), 15);
    s->Add(Riga({Didascalia("Trasporto a mezzo"), m_testoTrasportoMezzo,
                 Didascalia("Aspetto esteriore"), m_testoAspettoEsteriore}),
           0, wxALL, 2);
    m_testoCausaleTrasporto = Campo(new wxTextCtrl(pagina, ID_CAUSALE, ""), 15);
    m_testoPorto = Campo(new wxTextCtrl(pagina, ID_PORTO, ""), 10);
    s->Add(Riga({Didascalia("Causale trasporto"), m_testoCausaleTrasporto, Didascalia("Porto"),
                 m_testoPorto}),
           0, wxALL, 2);

    // Only the list changes the mark; choosing it is not a change of the note.
    m_sceltaFatturato = new wxComboBox(pagina, ID_FATTURATO, "", wxDefaultPosition, wxDefaultSize,
                                       0, nullptr, wxCB_READONLY);
    m_sceltaFatturato->Append("Si");
    m_sceltaFatturato->Append("No");
    m_sceltaFatturato->SetBackgroundColour(crvColoreCampi());
    s->Add(Riga({Didascalia("Fatturato"), m_sceltaFatturato}), 0, wxALL, 2);
    pagina->SetSizer(s);
}

void crvPanelOperazioniDDT::CostruisciDettaglio(wxWindow* pagina) {
    wxBoxSizer* s = new wxBoxSizer(wxVERTICAL);
    m_grigliaRighe =
        new wxGrid(pagina, ID_GRIGLIA_RIGHE, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    m_grigliaRighe->SetMinSize(wxSize(200, 200));
    m_grigliaRighe->SetDefaultCellBackgroundColour(crvColoreCampi());
    m_grigliaRighe->SetLabelBackgroundColour(crvColoreSfondo());
    m_grigliaRighe->SetLabelTextColour(*wxBLACK);
    m_righeGriglia.reset(
        new crvGrigliaRigheDocumento(m_grigliaRighe, m_db, m_modelloRighe, ColonneRighe()));
    m_righeGriglia->ivaPredefinita = "20";
    m_righeGriglia->ivaNuovaRiga = "20";
    m_righeGriglia->ivaDalProdotto = true;
    m_righeGriglia->codiceEsatto = true;
    m_righeGriglia->controllaGiacenza = false;
    m_righeGriglia->CreaColonne();
    m_grigliaRighe->SetColFormatNumber(COLONNA_SCONTO);
    crvLarghezzeColonne::Applica(*m_grigliaRighe, CHIAVE_RIGHE);

    m_pulsanteNuovaRiga = CreaPulsanteImmagine(pagina, ID_NUOVA_RIGA, 24);
    m_pulsanteEliminaRiga = CreaPulsanteImmagine(pagina, ID_ELIMINA_RIGA, 26);
    wxBoxSizer* righe = new wxBoxSizer(wxHORIZONTAL);
    righe->Add(m_grigliaRighe, 1, wxEXPAND | wxALL, 2);
    wxBoxSizer* comandi = new wxBoxSizer(wxVERTICAL);
    comandi->Add(m_pulsanteNuovaRiga, 0, wxEXPAND | wxALL, 7);
    comandi->Add(m_pulsanteEliminaRiga, 0, wxEXPAND | wxALL, 7);
    righe->Add(comandi, 0, wxALL, 2);
    s->Add(righe, 1, wxEXPAND | wxALL, 2);

    wxStaticText* titolo = Grassetto(pagina, "Magazzino", 15);
    titolo->SetWindowStyle(wxALIGN_CENTRE_HORIZONTAL);
    s->Add(titolo, 0, wxEXPAND | wxALL, 7);
    m_magazzino = new crvRicercaMagazzino(pagina, m_db, ID_FILTRO_MAGAZZINO, ID_GRIGLIA_MAGAZZINO);
    m_magazzino->LeggiLarghezze(CHIAVE_MAGAZZINO);
    wxBoxSizer* ricerca = new wxBoxSizer(wxHORIZONTAL);
    ricerca->Add(m_magazzino->Filtri(), 0, wxEXPAND);
    ricerca->Add(m_magazzino->Griglia(), 1, wxEXPAND | wxALL, 5);
    s->Add(ricerca, 1, wxEXPAND | wxALL, 2);
    pagina->SetSizer(s);
}

void crvPanelOperazioniDDT::SolaLettura() {
    for (wxTextCtrl* t :
         {m_testoNumero, m_testoAnno, static_cast<wxTextCtrl*>(m_testoData), m_testoAggiuntivo,
          m_testoSpeseSpedizione, m_testoModalitaPagamento,
          static_cast<wxTextCtrl*>(m_testoDataPagamento),
          static_cast<wxTextCtrl*>(m_testoDataInizioTrasporto), m_testoOraInizioTrasporto,
          m_testoTrasportoMezzo, m_testoAspettoEsteriore, m_testoCausaleTrasporto, m_testoPorto})
        t->SetEditable(false);
    m_pulsanteCliente->Disable();
    m_pulsanteNuovaRiga->Disable();
    m_pulsanteEliminaRiga->Disable();
    m_grigliaRighe->EnableEditing(false);
    // Nothing may change a note that is only viewed: no row by Tab or double click.
    m_righeGriglia->modificabile = false;
}

// --- loading and numbering ---

void crvPanelOperazioniDDT::CaricaTestata() {
    wxString sql =
        "SELECT ddt.numero,ddt.anno,ddt.id_cliente,clienti.ragione_sociale,ddt.data,"
        "ddt.testo_aggiuntivo,ddt.spese_spedizione,ddt.modalita_pagamento,ddt.totale_colli,"
        "ddt.data_pagamento,ddt.data_inizio_tras,ddt.ora_inizio_tras,ddt.trasporto_mezzo,"
        "ddt.aspetto_esteriore,ddt.causale_trasporto,ddt.porto,ddt.ragione_sociale_altra_dest,"
        "ddt.indirizzo_altra_dest,ddt.citta_altra_dest,ddt.cap_altra_dest,ddt.prov_altra_dest,"
        "ddt.fatturato FROM ddt,clienti WHERE (ddt.id = ?) AND (ddt.id_cliente = clienti.id);";
    bool ok = m_db->Esegui(sql, {crvNumeri::LeggiIntero(m_idDDT)}, [&](const crvRigaDb& r) {
        m_testoNumero->SetValue(r.Testo(0));
        m_numeroCaricato = r.Testo(0);
        m_testoAnno->SetValue(r.Testo(1));
        m_annoCaricato = r.Testo(1);
        m_etichettaCodiceCliente->SetLabel(r.Testo(2));
        m_etichettaNomeCliente->SetLabel(r.Testo(3));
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
                           {crvNumeri::LeggiIntero(m_idDDT)}, [&](const crvRigaDb& v) {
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

void crvPanelOperazioniDDT::ProponiNumero() {
    long numero = 0;
    if (crvNumerazione("ddt").Proponi(*m_db, crvNumerazione::AnnoCorrente(), numero))
        ImpostaNumero(wxString::Format("%ld", numero));
    else
        crvSegnalatoreErrori::ErroreDb("Errore durante la ricerca del prossimo numero DDT: ",
                                       m_db->UltimoErrore());
}

void crvPanelOperazioniDDT::ImpostaNumero(const wxString& numero) {
    m_testoNumero->SetValue(numero);
    m_numeroProposto = numero;
}

void crvPanelOperazioniDDT::ImpostaCliente(const wxString& codice, const wxString& nome) {
    m_etichettaCodiceCliente->SetLabel(codice);
    m_etichettaNomeCliente->SetLabel(nome);
}

// --- rows and totals ---

void crvPanelOperazioniDDT::SegnaModificaFlag() {
    m_framePrincipale->m_modificato = true;
}

void crvPanelOperazioniDDT::AggiornaGrigliaRighe() {
    m_righeGriglia->Aggiorna();
    m_pulsanteEliminaRiga->Enable(!m_righe.IsEmpty() && m_righeGriglia->modificabile);
}

void crvPanelOperazioniDDT::CalcolaTotali() {
    // Each row's VAT is added unrounded; the shipping costs carry no VAT.
    double imponibile = 0, iva = 0;
    long colli = 0;
    for (const RigaDDT& r : m_righe.Righe()) {
        double t = crvNumeri::LeggiReale(r.totale);
        imponibile += t;
        iva += t / 100 * crvNumeri::LeggiReale(r.iva_perc);
        colli += crvNumeri::LeggiIntero(r.colli);
    }
    double spese = crvNumeri::LeggiReale(m_testoSpeseSpedizione->GetValue());
    m_testoColli->SetValue(wxString::Format("%ld", colli));
    m_etichettaImponibile->SetLabel(crvNumeri::Formatta2f(imponibile));
    m_etichettaIva->SetLabel(crvNumeri::Formatta2f(iva));
    m_etichettaTotale->SetLabel(crvNumeri::Formatta2f(imponibile + iva + spese));
}

void crvPanelOperazioniDDT::AzzeraFiltriMagazzino() {
    if (!m_magazzino || IsBeingDeleted())
        return;
    bool pieni = false;
    for (wxTextCtrl* t : {m_magazzino->m_testoFiltroCodiceBarre, m_magazzino->m_testoFiltroCodice,
                          m_magazzino->m_testoFiltroDescrizione, m_magazzino->m_testoFiltroLotto,
                          m_magazzino->m_testoFiltroFornitore}) {
        pieni = pieni || !t->GetValue().empty();
        t->ChangeValue("");
    }
    // One search for the five fields cleared together.
    if (pieni)
        m_magazzino->Cerca();
}

// --- handlers ---

void crvPanelOperazioniDDT::SegnaModifica(wxCommandEvent&) {
    SegnaModificaFlag();
}

void crvPanelOperazioniDDT::ControllaData(wxCommandEvent&) {
    SegnaModificaFlag();
    m_testoData->ControllaDigitazione();
}

void crvPanelOperazioniDDT::ControllaDataPagamento(wxCommandEvent&) {
    SegnaModificaFlag();
    m_testoDataPagamento->ControllaDigitazione();
}

void crvPanelOperazioniDDT::ControllaDataInizioTrasporto(wxCommandEvent&) {
    SegnaModificaFlag();
    m_testoDataInizioTrasporto->ControllaDigitazione();
}

void crvPanelOperazioniDDT::AggiornaTotaliDaSpese(wxCommandEvent&) {
    SegnaModificaFlag();
    if (m_costruito)
        CalcolaTotali();
}

void crvPanelOperazioniDDT::AggiornaRigaDaCella(wxGridEvent& event) {
    m_righeGriglia->CellaCambiata(event.GetRow(), event.GetCol());
}

void crvPanelOperazioniDDT::GestisciTastoRighe(wxKeyEvent& event) {
    if (m_righeGriglia->Tasto(event.GetKeyCode())) {
        m_pulsanteEliminaRiga->Enable(!m_righe.IsEmpty() && m_righeGriglia->modificabile);
        return;
    }
    event.Skip();
}

void crvPanelOperazioniDDT::PerditaFuocoRighe(wxFocusEvent& event) {
    AzzeraFiltriMagazzino();
    // The grid redraws its cursor when its window loses the focus.
    event.Skip();
}

void crvPanelOperazioniDDT::AggiungiRiga(wxCommandEvent&) {
    m_righeGriglia->NuovaRiga();
    m_pulsanteEliminaRiga->Enable(!m_righe.IsEmpty() && m_righeGriglia->modificabile);
}

void crvPanelOperazioniDDT::EliminaRiga(wxCommandEvent&) {
    m_righeGriglia->EliminaRigaCorrente();
    m_pulsanteEliminaRiga->Enable(!m_righe.IsEmpty() && m_righeGriglia->modificabile);
}

void crvPanelOperazioniDDT::ScegliCliente(wxCommandEvent&) {
    SegnaModificaFlag();
    m_framePrincipale->ApriPanelClientiDaOperazioniDDT();
}

void crvPanelOperazioniDDT::AnnullaModifiche(wxCommandEvent&) {
    if (m_framePrincipale->m_modificato) {
        if (wxMessageBox("Sono state effettuare modifiche, annullare le modifiche ed uscire?",
                         "Richiesta conferma", wxYES_NO) != wxYES)
            return;
        m_framePrincipale->m_modificato = m_modificatoIniziale;
    }
    m_framePrincipale->ChiudiPanelOperazioniDDTDaDDT();
}

// --- saving ---

bool crvPanelOperazioniDDT::VerificaNumero(long numero, long anno) {
    bool usato = false;
    if (!crvNumerazione("ddt").IsUsato(*m_db, numero, anno, usato)) {
        // A check that cannot run never lets a number through.
        crvSegnalatoreErrori::ErroreDb("Errore durante la verifica del numero ddt: ",
                                       m_db->UltimoErrore());
        return false;
    }
    if (usato) {
        wxMessageBox("Attenzione,\n il numero del ddt e' gia utilizzato,\n cambiarlo prima di "
                     "proseguire",
                     "Errore numero", wxOK | wxCENTRE);
        return false;
    }
    return true;
}

void crvPanelOperazioniDDT::LeggiTestata(crvTestataDDT& t) const {
    t.numero = m_testoNumero->GetValue();
    t.anno = m_testoAnno->GetValue();
    if (m_modo == MODO_NUOVO) {
        if (t.numero.empty())
            t.numero = m_numeroProposto;
        if (t.anno.empty())
            t.anno = AnnoCorrente();
    }
    t.idCliente = m_etichettaCodiceCliente->GetLabel();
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

void crvPanelOperazioniDDT::SalvaDocumento(wxCommandEvent&) {
    if (m_modo == MODO_NUOVO || m_modo == MODO_MODIFICA) {
        bool valido = true;
        if (m_etichettaCodiceCliente->GetLabel() == "-1") {
            wxMessageBox("Bisogna selezionare il cliente per poter proseguire", "Errore cliente",
                         wxOK | wxCENTRE);
            valido = false;
        }
        if (m_testoData->GetValue().empty()) {
            wxMessageBox("Bisogna inserire la data per poter proseguire", "Errore data",
                         wxOK | wxCENTRE);
            valido = false;
        }
        if (m_testoSpeseSpedizione->GetValue().empty())
            m_testoSpeseSpedizione->SetValue("0");

        crvTestataDDT t;
        LeggiTestata(t);
        wxString numero = m_testoNumero->GetValue();
        bool invariato = numero == m_numeroCaricato && m_testoAnno->GetValue() == m_annoCaricato;
        if (!numero.empty() && !invariato) {
            wxString anno = t.anno.empty() ? AnnoCorrente() : t.anno;
            if (!VerificaNumero(crvNumeri::LeggiIntero(numero), crvNumeri::LeggiIntero(anno)))
                return;
        }
        if (!valido)
            return;
        // A stored note keeps a number and a year: an empty field would store none.
        if (m_modo == MODO_MODIFICA && (t.numero.empty() || t.anno.empty())) {
            crvSegnalatoreErrori::ErroreDb(
                crvIstruzione::ConTesto("Errore durante l'aggiornamento della ddt ",
                                        crvSalvataggioDDT::AggiornaTestata(t, 0).sql),
                "numero o anno mancante");
            return;
        }

        // All or nothing: on a failure the box has been shown and the editor stays
        // open with what was typed, still marked as changed.
        if (!crvSalvataggioDDT::Salva(*m_db, t, m_idDDT, m_righe)) {
            m_framePrincipale->m_modificato = true;
            return;
        }
    }
    m_framePrincipale->m_modificato = m_modificatoIniziale;
    m_framePrincipale->ChiudiPanelOperazioniDDTDaDDT();
}

// --- printing ---

crvDatiStampaDDT crvPanelOperazioniDDT::DatiStampa() const {
    crvDatiStampaDDT d;
    d.numero = GetNumero();
    d.anno = GetAnno();
    d.idCliente = GetIdCliente();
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

void crvPanelOperazioniDDT::OnStampa(wxCommandEvent&) {
    StampaDocumento();
}

wxString crvPanelOperazioniDDT::GetNumero() const {
    return m_testoNumero->GetValue();
}
wxString crvPanelOperazioniDDT::GetAnno() const {
    return m_testoAnno->GetValue();
}
wxString crvPanelOperazioniDDT::GetIdCliente() const {
    return m_etichettaCodiceCliente->GetLabel();
}
wxString crvPanelOperazioniDDT::GetNomeCliente() const {
    return m_etichettaNomeCliente->GetLabel();
}
wxString crvPanelOperazioniDDT::GetData() const {
    return m_testoData->GetValue();
}
wxString crvPanelOperazioniDDT::GetImponibile() const {
    return m_etichettaImponibile->GetLabel();
}
wxString crvPanelOperazioniDDT::GetSpeseSpedizione() const {
    return m_testoSpeseSpedizione->GetValue();
}
wxString crvPanelOperazioniDDT::GetTestoAggiuntivo() const {
    return m_testoAggiuntivo->GetValue();
}
wxString crvPanelOperazioniDDT::GetIva() const {
    return m_etichettaIva->GetLabel();
}
wxString crvPanelOperazioniDDT::GetTotale() const {
    return m_etichettaTotale->GetLabel();
}
wxString crvPanelOperazioniDDT::GetModalitaPagamento() const {
    return m_testoModalitaPagamento->GetValue();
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
