#include "documents/sales/crvPanelOperazioniFatture.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvLarghezzeColonne.h"
#include "common/crvModi.h"
#include "common/crvStampante.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvAritmeticaRighe.h"
#include "documents/crvGrigliaPagamentiDocumento.h"
#include "documents/crvGrigliaRigheDocumento.h"
#include "documents/crvNumerazione.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/crvRigaSalvata.h"
#include "documents/crvTotaliDocumento.h"
#include "documents/sales/crvPrintoutFattura.h"
#include "documents/sales/crvSalvataggioFattura.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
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

const char* CHIAVE_RIGHE = "operazioni_fatture";
const char* CHIAVE_MAGAZZINO = "operazioni_fatture_tab_magazzino";
const char* CHIAVE_PAGAMENTI = "operazioni_fatture_tab_pagamenti";

std::vector<crvColonnaRiga> ColonneRighe() {
    return {{CAMPO_CODICE_BARRE, "Codice barre"}, {CAMPO_CODICE, "Codice"},
            {CAMPO_DESCRIZIONE, "Descrizione"},   {CAMPO_UNITA_MISURA, "Unita' misura"},
            {CAMPO_QUANTITA, "Quantita'"},        {CAMPO_IVA, "Iva%"},
            {CAMPO_PREZZO, "Prezzo unitario"},    {CAMPO_SCONTO, "Sconto"},
            {CAMPO_SCONTO2, "Sconto2"},           {CAMPO_TOTALE, "Totale"},
            {CAMPO_TOTALE_IVATO, "Totale ivato"}};
}

wxStaticText* Grassetto(wxWindow* genitore, const wxString& testo, int punti = 0) {
    wxStaticText* t = new wxStaticText(genitore, wxID_ANY, testo);
    wxFont f = t->GetFont();
    f.SetWeight(wxFONTWEIGHT_BOLD);
    if (punti > 0)
        f.SetPointSize(punti);
    t->SetFont(f);
    return t;
}

void ColoraGriglia(wxGrid* g) {
    g->SetDefaultCellBackgroundColour(crvColoreCampi());
    g->SetLabelBackgroundColour(crvColoreSfondo());
    g->SetLabelTextColour(*wxBLACK);
}

// A horizontal row of the header: each window with border 2.
wxBoxSizer* Riga(std::initializer_list<wxWindow*> finestre) {
    wxBoxSizer* s = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* w : finestre)
        s->Add(w, 0, wxALL, 2);
    return s;
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelOperazioniFatture, wxPanel)
    EVT_TEXT(ID_NUMERO, crvPanelOperazioniFatture::SegnaModifica)
    EVT_TEXT(ID_ANNO, crvPanelOperazioniFatture::SegnaModifica)
    EVT_TEXT(ID_SPESE, crvPanelOperazioniFatture::AggiornaTotaliDaSpese)
    EVT_TEXT(ID_DATA, crvPanelOperazioniFatture::ControllaData)
    EVT_TEXT(ID_TESTO_AGGIUNTIVO, crvPanelOperazioniFatture::SegnaModifica)
    EVT_TEXT(ID_COLLI, crvPanelOperazioniFatture::SegnaModifica)
    EVT_TEXT(ID_MODALITA, crvPanelOperazioniFatture::SegnaModifica)
    EVT_TEXT(ID_RIFERIMENTO, crvPanelOperazioniFatture::SegnaModifica)
    EVT_CHECKBOX(ID_RITENUTA, crvPanelOperazioniFatture::MostraRitenuta)
    EVT_TEXT(ID_DATA_PAGAMENTO, crvPanelOperazioniFatture::ControllaDataPagamento)
    EVT_GRID_CMD_CELL_CHANGED(ID_GRIGLIA_RIGHE, crvPanelOperazioniFatture::AggiornaRigaDaCella)
    EVT_GRID_CMD_SELECT_CELL(ID_GRIGLIA_RIGHE, crvPanelOperazioniFatture::OnSelezioneCella)
    EVT_GRID_CMD_CELL_CHANGED(ID_GRIGLIA_PAGAMENTI, crvPanelOperazioniFatture::AggiornaPagamentoDaCella)
    EVT_BUTTON(ID_OK, crvPanelOperazioniFatture::SalvaDocumento)
    EVT_BUTTON(ID_ANNULLA, crvPanelOperazioniFatture::AnnullaModifiche)
    EVT_BUTTON(ID_STAMPA, crvPanelOperazioniFatture::StampaDocumentoDaPulsante)
    EVT_BUTTON(ID_SCELTA_CLIENTE, crvPanelOperazioniFatture::ScegliCliente)
    EVT_BUTTON(ID_SCELTA_AGENTE, crvPanelOperazioniFatture::ScegliAgente)
    EVT_BUTTON(ID_NESSUN_AGENTE, crvPanelOperazioniFatture::AzzeraAgente)
    EVT_BUTTON(ID_NUOVA_RIGA, crvPanelOperazioniFatture::AggiungiRiga)
    EVT_BUTTON(ID_ELIMINA_RIGA, crvPanelOperazioniFatture::EliminaRiga)
    EVT_BUTTON(ID_NUOVO_PAGAMENTO, crvPanelOperazioniFatture::AggiungiPagamento)
    EVT_BUTTON(ID_PAGATO_CONTANTI, crvPanelOperazioniFatture::AggiungiPagamentoContanti)
    EVT_BUTTON(ID_ELIMINA_PAGAMENTO, crvPanelOperazioniFatture::EliminaPagamento)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelOperazioniFatture::crvPanelOperazioniFatture(crvFramePrincipale* frame, int modo,
                                                         crvDatabase* db, const wxString& idFattura,
                                                         bool clienteModificabile,
                                                         wxString idCliente, wxString nomeCliente,
                                                         wxString idAgente, wxString nomeAgente,
                                                         bool visibile)
    : m_framePrincipale(frame), m_db(db), m_idFattura(idFattura), m_modo(modo),
      m_modelloRighe(m_righe), m_infoPrezzi("fatture", "righe_fatture", "id_fattura"),
      m_modificatoIniziale(frame->m_modificato),
      m_modoValido(modo == MODO_NUOVO || modo == MODO_MODIFICA || modo == MODO_VISUALIZZA) {
    // An editor built only to print is never shown.
    if (!visibile)
        Hide();
    Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    SetBackgroundColour(crvColoreSfondo());

    wxBoxSizer* principale = new wxBoxSizer(wxVERTICAL);
    wxNotebook* schede = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_TOP);

    wxPanel* generale = new wxPanel(schede, wxID_ANY);
    generale->SetBackgroundColour(crvColoreSfondo());
    m_titolo = Grassetto(generale, "Operazioni fatture", 30);
    m_titolo->SetWindowStyle(wxALIGN_CENTRE_HORIZONTAL);

    m_pulsanteOK = CreaPulsanteImmagine(this, ID_OK, 7);
    m_pulsanteAnnulla = CreaPulsanteImmagine(this, ID_ANNULLA, 8);
    m_pulsanteStampa = CreaPulsanteImmagine(this, ID_STAMPA, 22);

    switch (modo) {
    case MODO_NUOVO:
        m_titolo->SetLabel("Nuova fattura");
        break;
    case MODO_MODIFICA:
        m_titolo->SetLabel("Modifica fattura");
        break;
    case MODO_VISUALIZZA:
        m_titolo->SetLabel("Visualizza fattura");
        break;
    default:
        wxMessageBox("ERRORE INTERNO\ncrvPanelOperazioniFatture e' stato chiamato con "
                     "parametri "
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

    wxPanel* pagamenti = new wxPanel(schede, wxID_ANY);
    pagamenti->SetBackgroundColour(crvColoreSfondo());
    CostruisciPagamenti(pagamenti);
    schede->AddPage(pagamenti, "Pagamenti", true);

    schede->SetSelection(0);
    principale->Add(schede, 1, wxEXPAND | wxALL, 5);

    m_sizerTotali = new wxBoxSizer(wxHORIZONTAL);
    wxStaticText** totali[] = {&m_etichettaImponibile, &m_etichettaIva, &m_etichettaTotale,
                               &m_etichettaImportoSaldato};
    const char* didascalie[] = {"Imponibile  ", "IVA  ", "Totale  ", "Imp. saldato  "};
    for (int i = 0; i < 4; ++i) {
        *totali[i] = Grassetto(this, "0.00");
        m_sizerTotali->Add(new wxStaticText(this, wxID_ANY, didascalie[i]), 0, wxALL, 2);
        m_sizerTotali->Add(*totali[i], 1, wxALL, 2);
    }
    principale->Add(m_sizerTotali, 0, wxEXPAND | wxALL, 2);

    wxBoxSizer* pulsanti = new wxBoxSizer(wxHORIZONTAL);
    pulsanti->AddStretchSpacer(1);
    pulsanti->Add(m_pulsanteStampa, 0, wxALL, 2);
    pulsanti->AddStretchSpacer(1);
    pulsanti->Add(m_pulsanteOK, 0, wxALL, 2);
    pulsanti->AddStretchSpacer(1);
    pulsanti->Add(m_pulsanteAnnulla, 0, wxALL, 2);
    pulsanti->AddStretchSpacer(1);
    principale->Add(pulsanti, 0, wxEXPAND | wxALL, 2);

    m_righeGriglia->SegnaModifica = [this] { SegnaModificaFlag(); };
    m_righeGriglia->RigaAggiunta = [this](size_t i) { CalcolaInfoPrezzi(i); };
    m_righeGriglia->RigaCambiata = [this](size_t i) {
        CalcolaInfoPrezzi(i);
        CalcolaTotali();
        if (m_grigliaRighe->GetNumberRows() > 0)
            MostraInfoPrezzi(static_cast<int>(i));
    };
    m_righeGriglia->TotaliCambiati = [this] { CalcolaTotali(); };
    m_pagamentiGriglia->SegnaModifica = [this] { SegnaModificaFlag(); };
    m_pagamentiGriglia->TotaliCambiati = [this] { CalcolaTotali(); };
    m_pagamentiGriglia->DataDocumento = [this] { return m_testoData->GetValue(); };
    m_magazzino->ProdottoScelto = [this](const crvRigaDocumento& p) {
        m_righeGriglia->AggiungiProdotto(p);
    };

    if (modo == MODO_NUOVO) {
        m_testoAnno->SetValue(wxString::Format("%ld", crvNumerazione::AnnoCorrente()));
        ProponiNumero();
        m_testoData->SetValue(wxDateTime::Now().Format("%d/%m/%Y"));
        m_testoSpeseSpedizione->SetValue("0.00");
        if (idCliente.empty()) {
            idCliente = "-1";
            nomeCliente = "Cliente ancora non selezionato";
        }
        if (idAgente.empty()) {
            idAgente = "0";
            nomeAgente = "Agente non selezionato";
        }
        m_etichettaCodiceCliente->SetLabel(idCliente);
        m_etichettaNomeCliente->SetLabel(nomeCliente);
        m_etichettaCodiceAgente->SetLabel(idAgente);
        m_etichettaNomeAgente->SetLabel(nomeAgente);
    } else if (modo == MODO_MODIFICA || modo == MODO_VISUALIZZA) {
        CaricaTestata();
        CaricaRighe();
        CaricaPagamenti();
        m_framePrincipale->m_modificato = m_modificatoIniziale;
    }

    m_righeGriglia->Aggiorna();
    m_pulsanteEliminaRiga->Enable(!m_righe.IsEmpty());
    m_pagamentiGriglia->Aggiorna();
    m_pulsanteEliminaPagamento->Enable(!m_pagamenti.IsEmpty());
    CalcolaTotali();

    m_framePrincipale->m_modificato = m_modificatoIniziale;
    if (modo == MODO_NUOVO)
        m_framePrincipale->m_modificato = true;
    else if (modo == MODO_VISUALIZZA)
        SolaLettura();

    m_grigliaRighe->Bind(wxEVT_KEY_DOWN, &crvPanelOperazioniFatture::GestisciTastoRighe, this);
    m_grigliaPagamenti->Bind(wxEVT_KEY_DOWN, &crvPanelOperazioniFatture::GestisciTastoPagamenti,
                             this);

    SetSizer(principale);
    Layout();
}

crvPanelOperazioniFatture::~crvPanelOperazioniFatture() {
    ScriviLarghezze();
    delete m_magazzino;
}

void crvPanelOperazioniFatture::CostruisciGenerale(wxWindow* pagina, bool clienteModificabile) {
    wxBoxSizer* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_titolo, 0, wxEXPAND | wxALL, 7);
    auto Didascalia = [pagina](const wxString& t) { return new wxStaticText(pagina, wxID_ANY, t); };
    auto Campo = [](wxTextCtrl* c, unsigned long lunghezza) {
        c->SetBackgroundColour(crvColoreCampi());
        c->SetMaxLength(lunghezza);
        return c;
    };

    m_testoNumero = Campo(new vardoTestoNumericoIntero(pagina, ID_NUMERO, ""), 10);
    m_testoAnno = Campo(new vardoTestoNumericoIntero(pagina, ID_ANNO, ""), 4);
    s->Add(Riga({Didascalia("Fattura numero"), m_testoNumero, Didascalia("/"), m_testoAnno}), 0,
           wxALL, 2);

    m_casellaNotaDiCredito = new wxCheckBox(pagina, ID_NOTA_CREDITO, "Nota di credito");
    m_casellaRitenuta = new wxCheckBox(pagina, ID_RITENUTA, "Ritenuta");
    wxBoxSizer* caselle = new wxBoxSizer(wxHORIZONTAL);
    caselle->Add(m_casellaNotaDiCredito, 1, wxEXPAND);
    caselle->Add(m_casellaRitenuta, 1, wxEXPAND);
    s->Add(caselle, 0, wxALL, 2);

    m_etichettaCodiceCliente = Grassetto(pagina, "");
    m_pulsanteSceltaCliente = CreaPulsanteImmagine(pagina, ID_SCELTA_CLIENTE, 23);
    if (!clienteModificabile)
        m_pulsanteSceltaCliente->Disable();
    s->Add(Riga({Didascalia("Cod. cliente"), m_etichettaCodiceCliente, m_pulsanteSceltaCliente}), 0,
           wxALL, 2);
    m_etichettaNomeCliente = Grassetto(pagina, "");
    s->Add(Riga({Didascalia("Rag. sociale / Nome"), m_etichettaNomeCliente}), 0, wxALL, 2);

    m_testoData = static_cast<vardoTestoData*>(Campo(new vardoTestoData(pagina, ID_DATA, ""), 10));
    s->Add(Riga({Didascalia("Data"), m_testoData}), 0, wxALL, 2);
    m_testoAggiuntivo = Campo(new wxTextCtrl(pagina, ID_TESTO_AGGIUNTIVO, ""), 250);
    s->Add(Riga({Didascalia("Testo aggiuntivo"), m_testoAggiuntivo}), 0, wxALL, 2);

    m_testoSpeseSpedizione = Campo(new vardoTestoNumericoVirgola(pagina, ID_SPESE, ""), 10);
    m_testoColli = Campo(new vardoTestoNumericoIntero(pagina, ID_COLLI, ""), 10);
    wxGridSizer* spese = new wxGridSizer(2, 2, 5, 5);
    spese->Add(Didascalia("Spese di spedizione"));
    spese->Add(m_testoSpeseSpedizione);
    spese->Add(Didascalia("Colli"));
    spese->Add(m_testoColli);
    s->Add(spese, 0, wxALL, 2);

    m_testoModalitaPagamento = Campo(new wxTextCtrl(pagina, ID_MODALITA, ""), 200);
    s->Add(Riga({Didascalia("Modalita' pagamento"), m_testoModalitaPagamento}), 0, wxALL, 2);
    m_testoDataPagamento =
        static_cast<vardoTestoData*>(Campo(new vardoTestoData(pagina, ID_DATA_PAGAMENTO, ""), 10));
    s->Add(Riga({Didascalia("Data pagamento"), m_testoDataPagamento}), 0, wxALL, 2);
    m_testoRiferimento = Campo(new wxTextCtrl(pagina, ID_RIFERIMENTO, ""), 50);
    s->Add(Riga({Didascalia("Riferimento"), m_testoRiferimento}), 0, wxALL, 2);

    m_etichettaCodiceAgente = Grassetto(pagina, "");
    m_pulsanteSceltaAgente = CreaPulsanteImmagine(pagina, ID_SCELTA_AGENTE, 41);
    m_pulsanteNessunAgente = CreaPulsanteImmagine(pagina, ID_NESSUN_AGENTE, 43);
    s->Add(Riga({Didascalia("Cod. agente"), m_etichettaCodiceAgente, m_pulsanteSceltaAgente,
                 m_pulsanteNessunAgente}),
           0, wxALL, 2);
    m_etichettaNomeAgente = Grassetto(pagina, "");
    s->Add(Riga({Didascalia("Rag. sociale agente"), m_etichettaNomeAgente}), 0, wxALL, 2);
    pagina->SetSizer(s);
}

void crvPanelOperazioniFatture::CostruisciDettaglio(wxWindow* pagina) {
    wxBoxSizer* s = new wxBoxSizer(wxVERTICAL);

    m_grigliaRighe =
        new wxGrid(pagina, ID_GRIGLIA_RIGHE, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    m_grigliaRighe->SetMinSize(wxSize(200, 200));
    ColoraGriglia(m_grigliaRighe);
    m_righeGriglia.reset(
        new crvGrigliaRigheDocumento(m_grigliaRighe, m_db, m_modelloRighe, ColonneRighe()));
    m_righeGriglia->arrotondamento = crvAritmeticaRighe::QUATTRO_DECIMALI;
    m_righeGriglia->CreaColonne();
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

    wxBoxSizer* prezzi = new wxBoxSizer(wxHORIZONTAL);
    wxStaticText** valori[] = {&m_etichettaUltimoPrezzo, &m_etichettaListino1, &m_etichettaListino2,
                               &m_etichettaAcquisto, &m_etichettaCostoMedio};
    const char* didascalie[] = {"Ultimo prezzo  ", "Listino1  ", "Listino2  ", "Acquisto  ",
                                "Costo medio  "};
    for (int i = 0; i < 5; ++i) {
        *valori[i] = Grassetto(pagina, "0.00");
        prezzi->Add(new wxStaticText(pagina, wxID_ANY, didascalie[i]), 0, wxALL, 2);
        prezzi->Add(*valori[i], 1, wxALL, 2);
    }
    s->Add(prezzi, 0, wxEXPAND | wxALL, 2);

    wxStaticText* titolo = Grassetto(pagina, "Magazzino", 15);
    titolo->SetWindowStyle(wxALIGN_CENTRE_HORIZONTAL);
    s->Add(titolo, 0, wxEXPAND | wxALL, 7);
    m_magazzino = new crvRicercaMagazzino(pagina, m_db, ID_FILTRO_MAGAZZINO, ID_GRIGLIA_MAGAZZINO);
    m_magazzino->caselleSenzaFiltri = true;
    m_magazzino->LeggiLarghezze(CHIAVE_MAGAZZINO);
    wxBoxSizer* ricerca = new wxBoxSizer(wxHORIZONTAL);
    ricerca->Add(m_magazzino->Filtri(), 0, wxEXPAND);
    ricerca->Add(m_magazzino->Griglia(), 1, wxEXPAND | wxALL, 5);
    s->Add(ricerca, 1, wxEXPAND | wxALL, 2);
    pagina->SetSizer(s);
}

void crvPanelOperazioniFatture::CostruisciPagamenti(wxWindow* pagina) {
    m_grigliaPagamenti =
        new wxGrid(pagina, ID_GRIGLIA_PAGAMENTI, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    ColoraGriglia(m_grigliaPagamenti);
    m_pagamentiGriglia.reset(new crvGrigliaPagamentiDocumento(m_grigliaPagamenti, m_pagamenti));
    m_pagamentiGriglia->CreaColonne();
    crvLarghezzeColonne::Applica(*m_grigliaPagamenti, CHIAVE_PAGAMENTI);

    m_pulsanteNuovoPagamento = CreaPulsanteImmagine(pagina, ID_NUOVO_PAGAMENTO, 24);
    m_pulsanteEliminaPagamento = CreaPulsanteImmagine(pagina, ID_ELIMINA_PAGAMENTO, 26);
    m_pulsantePagatoContanti = CreaPulsanteImmagine(pagina, ID_PAGATO_CONTANTI, 63);
    wxBoxSizer* s = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* riga = new wxBoxSizer(wxHORIZONTAL);
    riga->Add(m_grigliaPagamenti, 1, wxEXPAND | wxALL, 2);
    wxBoxSizer* comandi = new wxBoxSizer(wxVERTICAL);
    comandi->Add(m_pulsanteNuovoPagamento, 0, wxEXPAND | wxALL, 7);
    comandi->Add(m_pulsanteEliminaPagamento, 0, wxEXPAND | wxALL, 7);
    comandi->Add(0, 0);
    comandi->Add(m_pulsantePagatoContanti, 0, wxEXPAND | wxALL, 7);
    riga->Add(comandi, 0, wxALL, 2);
    s->Add(riga, 1, wxEXPAND | wxALL, 2);
    pagina->SetSizer(s);
}

void crvPanelOperazioniFatture::ScriviLarghezze() {
    crvLarghezzeColonne::Salva(*m_grigliaRighe, CHIAVE_RIGHE);
    m_magazzino->ScriviLarghezze(CHIAVE_MAGAZZINO);
    crvLarghezzeColonne::Salva(*m_grigliaPagamenti, CHIAVE_PAGAMENTI);
}

void crvPanelOperazioniFatture::SolaLettura() {
    for (wxTextCtrl* t : {m_testoNumero, m_testoAnno, static_cast<wxTextCtrl*>(m_testoData),
                          m_testoAggiuntivo, m_testoSpeseSpedizione, m_testoModalitaPagamento,
                          static_cast<wxTextCtrl*>(m_testoDataPagamento), m_testoRiferimento})
        t->SetEditable(false);
    for (wxWindow* w :
         {static_cast<wxWindow*>(m_pulsanteSceltaCliente),
          static_cast<wxWindow*>(m_casellaNotaDiCredito), static_cast<wxWindow*>(m_casellaRitenuta),
          static_cast<wxWindow*>(m_pulsanteSceltaAgente),
          static_cast<wxWindow*>(m_pulsanteNuovaRiga),
          static_cast<wxWindow*>(m_pulsanteEliminaRiga),
          static_cast<wxWindow*>(m_pulsanteNuovoPagamento),
          static_cast<wxWindow*>(m_pulsanteEliminaPagamento),
          static_cast<wxWindow*>(m_pulsantePagatoContanti)})
        w->Disable();
    m_grigliaRighe->EnableEditing(false);
    m_grigliaPagamenti->EnableEditing(false);
    // Nothing may change a document that is only viewed: no row by Tab or double
    // click.
    m_righeGriglia->modificabile = false;
    m_pagamentiGriglia->modificabile = false;
}

// --- loading and numbering ---

void crvPanelOperazioniFatture::CaricaTestata() {
    wxString sql = "SELECT "
                   "fatture.numero,fatture.anno,fatture.id_cliente,clienti.ragione_sociale,"
                   "fatture.data,fatture.testo_aggiuntivo,fatture.spese_spedizione,"
                   "fatture.modalita_pagamento,fatture.totale_colli,fatture.data_pagamento,"
                   "fatture.riferimento,fatture.id_agente,agenti.ragione_sociale,fatture."
                   "nota_credito,"
                   "fatture.ritenuta FROM fatture,clienti,agenti WHERE (fatture.id = ?) AND "
                   "(fatture.id_cliente = clienti.id) AND (fatture.id_agente = agenti.id);";
    bool ok = m_db->Esegui(sql, {crvNumeri::LeggiIntero(m_idFattura)}, [&](const crvRigaDb& r) {
        m_testoNumero->SetValue(r.Testo(0));
        m_numeroCaricato = r.Testo(0);
        m_testoAnno->SetValue(r.Testo(1));
        m_annoCaricato = r.Testo(1);
        m_etichettaCodiceCliente->SetLabel(r.Testo(2));
        m_etichettaNomeCliente->SetLabel(r.Testo(3));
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
        {crvNumeri::LeggiIntero(m_idFattura)}, [&](const crvRigaDb& v) {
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
    // The price information of every loaded row, from one query.
    m_infoPrezzi.CalcolaTutte(*m_db, m_etichettaCodiceCliente->GetLabel(), m_righe);
}

void crvPanelOperazioniFatture::CaricaPagamenti() {
    bool ok = m_db->Esegui("SELECT * FROM pagamenti_fatture WHERE "
                           "(pagamenti_fatture.id_fattura = ?);",
                           {crvNumeri::LeggiIntero(m_idFattura)}, [&](const crvRigaDb& v) {
                               RigaPagamentoFattura p;
                               p.id = v.Testo(0);
                               p.data = ConvertiDataDaIso(v.Testo(2));
                               p.modalita = v.Testo(3);
                               p.importo = v.Testo(4);
                               p.importo_saldato = v.Testo(5);
                               p.data_saldo = ConvertiDataDaIso(v.Testo(6));
                               p.stato = RIGA_INVARIATA;
                               m_pagamenti.Add(p);
                               return true;
                           });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb(
            "Errore durante la lettura della tabella pagamenti_fatture: ", m_db->UltimoErrore());
}

void crvPanelOperazioniFatture::ProponiNumero() {
    long numero = 0;
    if (crvNumerazione("fatture").Proponi(*m_db, crvNumerazione::AnnoCorrente(), numero))
        ImpostaNumero(wxString::Format("%ld", numero));
    else
        crvSegnalatoreErrori::ErroreDb("Errore durante la ricerca del prossimo numero fatture: ",
                                       m_db->UltimoErrore());
}

void crvPanelOperazioniFatture::ImpostaNumero(const wxString& numero) {
    m_testoNumero->SetValue(numero);
    m_numeroProposto = numero;
}

void crvPanelOperazioniFatture::ImpostaCliente(const wxString& codice, const wxString& nome) {
    m_etichettaCodiceCliente->SetLabel(codice);
    m_etichettaNomeCliente->SetLabel(nome);
    // The last price paid depends on the customer.
    m_infoPrezzi.CalcolaTutte(*m_db, codice, m_righe);
    int riga = m_grigliaRighe->GetGridCursorRow();
    if (m_grigliaRighe->GetNumberRows() > 0 && riga >= 0)
        MostraInfoPrezzi(riga);
}

void crvPanelOperazioniFatture::ImpostaAgente(const wxString& codice, const wxString& nome) {
    m_etichettaCodiceAgente->SetLabel(codice);
    m_etichettaNomeAgente->SetLabel(nome);
}

// --- rows, totals, price information ---

void crvPanelOperazioniFatture::SegnaModificaFlag() {
    m_framePrincipale->m_modificato = true;
}

void crvPanelOperazioniFatture::CalcolaTotali() {
    crvTotaliDocumento t;
    for (const RigaFattura& r : m_righe.Righe())
        t.AggiungiRiga(crvNumeri::LeggiReale(r.totale), crvNumeri::LeggiReale(r.iva_perc));
    for (const RigaPagamentoFattura& p : m_pagamenti.Righe())
        t.AggiungiSaldato(crvNumeri::LeggiReale(p.importo_saldato));
    t.ImpostaSpedizione(crvNumeri::LeggiReale(m_testoSpeseSpedizione->GetValue()));
    m_etichettaImponibile->SetLabel(crvNumeri::Formatta2f(t.Imponibile()));
    m_etichettaIva->SetLabel(crvNumeri::Formatta2f(t.Iva()));
    m_etichettaTotale->SetLabel(crvNumeri::Formatta2f(t.Totale()));
    m_etichettaImportoSaldato->SetLabel(crvNumeri::Formatta2f(t.Saldato()));
    m_sizerTotali->Layout();
}

void crvPanelOperazioniFatture::CalcolaInfoPrezzi(size_t riga) {
    m_infoPrezzi.Calcola(*m_db, m_etichettaCodiceCliente->GetLabel(), m_righe, riga, riga + 1);
}

void crvPanelOperazioniFatture::MostraInfoPrezzi(int riga) {
    if (!m_righe.IsIndice(riga))
        return;
    const RigaFattura& r = m_righe[riga];
    m_etichettaUltimoPrezzo->SetLabel(r.prezzo_ultimo);
    m_etichettaListino1->SetLabel(r.prezzo_listino);
    m_etichettaListino2->SetLabel(r.prezzo_listino2);
    m_etichettaAcquisto->SetLabel(r.costo_acquisto);
    m_etichettaCostoMedio->SetLabel(r.costo_medio);
}

// --- handlers ---

void crvPanelOperazioniFatture::SegnaModifica(wxCommandEvent&) {
    SegnaModificaFlag();
}

void crvPanelOperazioniFatture::ControllaData(wxCommandEvent&) {
    SegnaModificaFlag();
    m_testoData->ControllaDigitazione();
}

void crvPanelOperazioniFatture::ControllaDataPagamento(wxCommandEvent&) {
    SegnaModificaFlag();
    m_testoDataPagamento->ControllaDigitazione();
}

void crvPanelOperazioniFatture::MostraRitenuta(wxCommandEvent&) {
    m_sizerTotali->Layout();
}

void crvPanelOperazioniFatture::AggiornaTotaliDaSpese(wxCommandEvent&) {
    SegnaModificaFlag();
    if (m_sizerTotali)
        CalcolaTotali();
}

void crvPanelOperazioniFatture::AggiornaRigaDaCella(wxGridEvent& event) {
    m_righeGriglia->CellaCambiata(event.GetRow(), event.GetCol());
    m_pulsanteEliminaRiga->Enable(!m_righe.IsEmpty() && m_modo != MODO_VISUALIZZA);
}

void crvPanelOperazioniFatture::OnSelezioneCella(wxGridEvent& event) {
    if (m_grigliaRighe->GetNumberRows() > 0)
        MostraInfoPrezzi(event.GetRow());
    event.Skip();
}

void crvPanelOperazioniFatture::AggiornaPagamentoDaCella(wxGridEvent& event) {
    m_pagamentiGriglia->CellaCambiata(event.GetRow());
}

void crvPanelOperazioniFatture::GestisciTastoRighe(wxKeyEvent& event) {
    if (m_righeGriglia->Tasto(event.GetKeyCode())) {
        m_pulsanteEliminaRiga->Enable(!m_righe.IsEmpty() && m_modo != MODO_VISUALIZZA);
        return;
    }
    event.Skip();
}

void crvPanelOperazioniFatture::GestisciTastoPagamenti(wxKeyEvent& event) {
    if (m_pagamentiGriglia->Tasto(event.GetKeyCode())) {
        m_pulsanteEliminaPagamento->Enable(!m_pagamenti.IsEmpty() && m_modo != MODO_VISUALIZZA);
        return;
    }
    event.Skip();
}

void crvPanelOperazioniFatture::AggiungiRiga(wxCommandEvent&) {
    m_righeGriglia->NuovaRiga();
    m_pulsanteEliminaRiga->Enable(!m_righe.IsEmpty());
}

void crvPanelOperazioniFatture::EliminaRiga(wxCommandEvent&) {
    m_righeGriglia->EliminaRigaCorrente();
    m_pulsanteEliminaRiga->Enable(!m_righe.IsEmpty());
}

void crvPanelOperazioniFatture::AggiungiPagamento(wxCommandEvent&) {
    m_pagamentiGriglia->NuovoPagamento(m_testoData->GetValue());
    m_pulsanteEliminaPagamento->Enable(!m_pagamenti.IsEmpty());
}

void crvPanelOperazioniFatture::AggiungiPagamentoContanti(wxCommandEvent&) {
    m_pagamentiGriglia->PagamentoContanti(m_testoData->GetValue(), m_etichettaTotale->GetLabel(),
                                          m_etichettaImportoSaldato->GetLabel());
    m_pulsanteEliminaPagamento->Enable(!m_pagamenti.IsEmpty());
}

void crvPanelOperazioniFatture::EliminaPagamento(wxCommandEvent&) {
    m_pagamentiGriglia->EliminaPagamentoCorrente();
    m_pulsanteEliminaPagamento->Enable(!m_pagamenti.IsEmpty());
}

void crvPanelOperazioniFatture::ScegliCliente(wxCommandEvent&) {
    SegnaModificaFlag();
    m_framePrincipale->ApriPanelClientiDaOperazioniFatture();
}

void crvPanelOperazioniFatture::ScegliAgente(wxCommandEvent&) {
    SegnaModificaFlag();
    m_framePrincipale->ApriPanelAgentiDaOperazioniFatture();
}

void crvPanelOperazioniFatture::AzzeraAgente(wxCommandEvent&) {
    SegnaModificaFlag();
    m_etichettaCodiceAgente->SetLabel("0");
    m_etichettaNomeAgente->SetLabel("");
}

void crvPanelOperazioniFatture::AnnullaModifiche(wxCommandEvent&) {
    if (m_framePrincipale->m_modificato) {
        if (wxMessageBox("Sono state effettuare modifiche, annullare le modifiche "
                         "ed uscire?",
                         "Richiesta conferma", wxYES_NO) != wxYES)
            return;
        m_framePrincipale->m_modificato = m_modificatoIniziale;
    }
    m_framePrincipale->ChiudiPanelOperazioniFattureDaFatture();
}

// --- saving ---

bool crvPanelOperazioniFatture::VerificaNumero(long numero, long anno) {
    bool usato = false;
    if (!crvNumerazione("fatture").IsUsato(*m_db, numero, anno, usato)) {
        // A check that cannot run never lets a number through.
        crvSegnalatoreErrori::ErroreDb("Errore durante la verifica del numero fattura: ",
                                       m_db->UltimoErrore());
        return false;
    }
    if (usato) {
        wxMessageBox("Attenzione,\n il numero della fattura e' gia utilizzato,\n "
                     "cambiarlo prima "
                     "di proseguire",
                     "Errore numero", wxOK | wxCENTRE);
        return false;
    }
    return true;
}

void crvPanelOperazioniFatture::LeggiTestata(crvTestataFattura& t) const {
    wxString numero = m_testoNumero->GetValue();
    wxString anno = m_testoAnno->GetValue();
    t.numero = numero.empty() ? m_numeroProposto : numero;
    t.anno = anno.empty() ? wxString::Format("%ld", crvNumerazione::AnnoCorrente()) : anno;
    t.idCliente = m_etichettaCodiceCliente->GetLabel();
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
}

void crvPanelOperazioniFatture::SalvaDocumento(wxCommandEvent&) {
    if (m_testoColli->GetValue().empty())
        m_testoColli->SetValue("0");
    if (m_modo == MODO_NUOVO || m_modo == MODO_MODIFICA) {
        bool valido = true;
        if (m_etichettaCodiceCliente->GetLabel() == "-1") {
            wxMessageBox("Bisogna selezionare il cliente per poter proseguire", "Errore cliente",
                         wxOK | wxCENTRE);
            valido = false;
        }
        if (!m_testoData->VerificaData()) {
            wxMessageBox("Bisogna inserire una data corretta per poter proseguire", "Errore data",
                         wxOK | wxCENTRE);
            valido = false;
        }
        if (m_testoSpeseSpedizione->GetValue().empty())
            m_testoSpeseSpedizione->SetValue("0");

        crvTestataFattura t;
        LeggiTestata(t);
        wxString numero = m_testoNumero->GetValue();
        bool invariato = numero == m_numeroCaricato && m_testoAnno->GetValue() == m_annoCaricato;
        if (!numero.empty() && !invariato &&
            !VerificaNumero(crvNumeri::LeggiIntero(t.numero), crvNumeri::LeggiIntero(t.anno)))
            return;
        if (!valido)
            return;

        // All or nothing: on a failure the box has been shown and the editor stays
        // open with what was typed, still marked as changed.
        if (!crvSalvataggioFattura::Salva(*m_db, t, m_idFattura, m_righe, m_pagamenti)) {
            m_framePrincipale->m_modificato = true;
            return;
        }
    }
    m_framePrincipale->m_modificato = m_modificatoIniziale;
    m_framePrincipale->ChiudiPanelOperazioniFattureDaFatture();
}

// --- printing ---

crvDatiStampaFattura crvPanelOperazioniFatture::DatiStampa() const {
    crvDatiStampaFattura d;
    d.numero = GetNumero();
    d.anno = GetAnno();
    d.idCliente = GetIdCliente();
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

void crvPanelOperazioniFatture::StampaDocumentoDaPulsante(wxCommandEvent&) {
    StampaDocumento();
}

wxString crvPanelOperazioniFatture::GetNumero() const {
    return m_testoNumero->GetValue();
}
wxString crvPanelOperazioniFatture::GetAnno() const {
    return m_testoAnno->GetValue();
}
wxString crvPanelOperazioniFatture::GetIdCliente() const {
    return m_etichettaCodiceCliente->GetLabel();
}
wxString crvPanelOperazioniFatture::GetData() const {
    return m_testoData->GetValue();
}
wxString crvPanelOperazioniFatture::GetImponibile() const {
    return m_etichettaImponibile->GetLabel();
}
wxString crvPanelOperazioniFatture::GetSpeseSpedizione() const {
    return m_testoSpeseSpedizione->GetValue();
}
wxString crvPanelOperazioniFatture::GetTestoAggiuntivo() const {
    return m_testoAggiuntivo->GetValue();
}
wxString crvPanelOperazioniFatture::GetIva() const {
    return m_etichettaIva->GetLabel();
}
wxString crvPanelOperazioniFatture::GetTotale() const {
    return m_etichettaTotale->GetLabel();
}
wxString crvPanelOperazioniFatture::GetModalitaPagamento() const {
    return m_testoModalitaPagamento->GetValue();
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
