#include "documents/purchases/crvPanelOperazioniForniture.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvLarghezzeColonne.h"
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
#include "documents/crvGrigliaPagamentiDocumento.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/purchases/crvCaricoFornitura.h"
#include "documents/purchases/crvPrintoutFornitura.h"
#include "documents/purchases/crvSalvataggioFornitura.h"
#include "documents/purchases/crvUscitaSpeseFornitura.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
const char* CHIAVE_RIGHE = "operazioni_forniture";
const char* CHIAVE_MAGAZZINO = "operazioni_forniture_tab_magazzino";
const char* CHIAVE_PAGAMENTI = "operazioni_forniture_tab_pagamenti";
typedef crvPanelOperazioniForniture E;

double Numero(const wxString& t) {
    return crvNumeri::LeggiReale(t);
}

// The number a grid column holds, and back.
const int VALORE_DI_COLONNA[E::COLONNE_RIGHE] = {
    VF_NESSUNO,         VF_NESSUNO, VF_NESSUNO,  VF_NESSUNO,    VF_QUANTITA,       VF_IVA,
    VF_PREZZO_BASE,     VF_SCONTO,  VF_PREZZO_UNITARIO, VF_TOTALE, VF_COSTO_MEDIO, VF_LISTINO,
    VF_NESSUNO,         VF_NESSUNO, VF_MARGINE,  VF_RICARICO};
const int COLONNA_DI_VALORE[VF_NUMERO] = {
    E::COL_QUANTITA,        E::COL_IVA,    E::COL_PREZZO_BASE,  E::COL_SCONTO,
    E::COL_PREZZO_UNITARIO, E::COL_TOTALE, E::COL_COSTO_MEDIO,  E::COL_LISTINO,
    E::COL_MARGINE,         E::COL_RICARICO};

// A text that reads whole as a number (a comma taken as the point).
bool NumeroPulito(wxString t) {
    t.Replace(",", ".");
    double v;
    return !t.empty() && t.ToCDouble(&v) && std::isfinite(v);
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

wxBoxSizer* Riga(std::initializer_list<wxWindow*> finestre) {
    wxBoxSizer* s = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* w : finestre)
        s->Add(w, 0, wxALL, 2);
    return s;
}

// A year-month-day that is a day of the calendar (31/02 is not).
bool DataEsistente(const wxString& iso) {
    long a, m, g;
    wxArrayString p = wxSplit(iso, '-');
    if (p.size() != 3 || !p[0].ToLong(&a) || !p[1].ToLong(&m) || !p[2].ToLong(&g) || a <= 0 ||
        a > 9999 || m < 1 || m > 12 || g < 1)
        return false;
    return g <= wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(m - 1), int(a));
}

template <class T> T* Campo(T* c) {
    c->SetBackgroundColour(crvColoreCampi());
    return c;
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelOperazioniForniture, wxPanel)
    EVT_TEXT(E::ID_NUMERO, crvPanelOperazioniForniture::OnSegnaModifica)
    EVT_TEXT(E::ID_ANNO, crvPanelOperazioniForniture::OnSegnaModifica)
    EVT_TEXT(E::ID_TESTO_AGGIUNTIVO, crvPanelOperazioniForniture::OnSegnaModifica)
    EVT_TEXT(E::ID_COLLI, crvPanelOperazioniForniture::OnSegnaModifica)
    EVT_TEXT(E::ID_MODALITA, crvPanelOperazioniForniture::OnSegnaModifica)
    EVT_CHECKBOX(E::ID_SCARICATO, crvPanelOperazioniForniture::OnSegnaModifica)
    EVT_TEXT(E::ID_DATA, crvPanelOperazioniForniture::ControllaData)
    EVT_TEXT(E::ID_SPESE, crvPanelOperazioniForniture::AggiornaTotaliDaSpese)
    EVT_GRID_CMD_CELL_CHANGED(E::ID_GRIGLIA_RIGHE, crvPanelOperazioniForniture::AggiornaRigaDaCella)
    EVT_GRID_CMD_CELL_CHANGED(E::ID_GRIGLIA_PAGAMENTI, crvPanelOperazioniForniture::AggiornaPagamentoDaCella)
    EVT_BUTTON(E::ID_SALVA, crvPanelOperazioniForniture::SalvaDocumento)
    EVT_BUTTON(E::ID_STAMPA, crvPanelOperazioniForniture::OnStampa)
    EVT_BUTTON(E::ID_ANNULLA, crvPanelOperazioniForniture::AnnullaModifiche)
    EVT_BUTTON(E::ID_FORNITORE, crvPanelOperazioniForniture::ScegliFornitore)
    EVT_BUTTON(E::ID_NUOVA_RIGA, crvPanelOperazioniForniture::AggiungiRiga)
    EVT_BUTTON(E::ID_ELIMINA_RIGA, crvPanelOperazioniForniture::EliminaRiga)
    EVT_BUTTON(E::ID_NUOVO_PAGAMENTO, crvPanelOperazioniForniture::AggiungiPagamento)
    EVT_BUTTON(E::ID_ELIMINA_PAGAMENTO, crvPanelOperazioniForniture::EliminaPagamento)
    EVT_BUTTON(E::ID_USCITA_SPESE, crvPanelOperazioniForniture::CreaUscitaSpeseSpedizione)
wxEND_EVENT_TABLE()
// clang-format on

crvPanelOperazioniForniture::crvPanelOperazioniForniture(crvFramePrincipale* frame, int modo,
                                                         crvDatabase* db,
                                                         const wxString& idFornitura,
                                                         bool visibile)
    : m_framePrincipale(frame), m_db(db), m_idFornitura(idFornitura), m_modo(modo),
      m_modificatoIniziale(frame->m_modificato) {
    // An editor built only to print is never shown.
    if (!visibile)
        Hide();
    Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    SetBackgroundColour(crvColoreSfondo());

    wxBoxSizer* principale = new wxBoxSizer(wxVERTICAL);
    m_schede = new wxNotebook(this, ID_SCHEDE, wxDefaultPosition, wxDefaultSize, wxNB_TOP);
    wxPanel* generale = new wxPanel(m_schede, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxTAB_TRAVERSAL | wxNO_BORDER);
    generale->SetBackgroundColour(crvColoreSfondo());
    m_titolo = Grassetto(generale, "Operazioni forniture", 30);
    m_titolo->SetWindowStyle(wxALIGN_CENTRE_HORIZONTAL);

    m_pulsanteStampa = CreaPulsanteImmagine(this, ID_STAMPA, 22);
    m_pulsanteSalva = CreaPulsanteImmagine(this, ID_SALVA, 7);
    m_pulsanteAnnulla = CreaPulsanteImmagine(this, ID_ANNULLA, 8);

    switch (modo) {
    case MODO_NUOVO:
        m_titolo->SetLabel("Nuova fornitura");
        break;
    case MODO_MODIFICA:
        m_titolo->SetLabel("Modifica fornitura");
        break;
    case MODO_VISUALIZZA:
        m_titolo->SetLabel("Visualizza fornitura");
        break;
    default:
        wxMessageBox("ERRORE INTERNO\ncrvPanelOperazioniForniture e' stato chiamato con parametri "
                     "inesistenti.\nContattare il fornitore per risolvere il problema",
                     "Errore interno", wxOK | wxICON_EXCLAMATION);
        break;
    }

    CostruisciGenerale(generale);
    m_schede->AddPage(generale, "Generale");
    wxPanel* dettaglio = new wxPanel(m_schede, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxTAB_TRAVERSAL | wxNO_BORDER);
    dettaglio->SetBackgroundColour(crvColoreSfondo());
    CostruisciDettaglio(dettaglio);
    m_schede->AddPage(dettaglio, "Dettaglio");
    wxPanel* pagamenti = new wxPanel(m_schede, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxTAB_TRAVERSAL | wxNO_BORDER);
    pagamenti->SetBackgroundColour(crvColoreSfondo());
    CostruisciPagamenti(pagamenti);
    m_schede->AddPage(pagamenti, "Pagamenti");
    m_schede->SetSelection(0);
    principale->Add(m_schede, 1, wxEXPAND | wxALL, 5);

    wxBoxSizer* pulsanti = new wxBoxSizer(wxHORIZONTAL);
    pulsanti->AddStretchSpacer(1);
    pulsanti->Add(m_pulsanteStampa, 0, wxALL, 2);
    pulsanti->AddStretchSpacer(1);
    pulsanti->Add(m_pulsanteSalva, 0, wxALL, 2);
    pulsanti->AddStretchSpacer(1);
    pulsanti->Add(m_pulsanteAnnulla, 0, wxALL, 2);
    pulsanti->AddStretchSpacer(1);
    principale->Add(pulsanti, 0, wxEXPAND | wxALL, 2);

    m_costruito = true;
    if (modo == MODO_NUOVO) {
        m_testoAnno->SetValue(wxString::Format("%d", wxDateTime::Now().GetYear()));
        m_testoData->SetValue(wxDateTime::Now().Format("%d/%m/%Y"));
        m_testoSpese->SetValue("0.00");
        m_checkScaricato->SetValue(true);
    } else if (modo == MODO_MODIFICA || modo == MODO_VISUALIZZA) {
        CaricaTestata();
        CaricaRighe();
        CaricaPagamenti();
        m_framePrincipale->m_modificato = m_modificatoIniziale;
    }
    AggiornaGrigliaRighe();
    m_pagamentiGriglia->Aggiorna();
    m_pulsanteEliminaPagamento->Enable(!m_pagamenti.IsEmpty());
    CalcolaTotali();

    m_framePrincipale->m_modificato = m_modificatoIniziale;
    if (modo == MODO_NUOVO)
        m_framePrincipale->m_modificato = true;
    else if (modo == MODO_VISUALIZZA)
        SolaLettura();

    m_grigliaRighe->Bind(wxEVT_KEY_DOWN, &crvPanelOperazioniForniture::GestisciTastoRighe, this);
    m_grigliaPagamenti->Bind(wxEVT_KEY_DOWN, &crvPanelOperazioniForniture::GestisciTastoPagamenti,
                             this);
    SetSizer(principale);
    Layout();
}

crvPanelOperazioniForniture::~crvPanelOperazioniForniture() {
    crvLarghezzeColonne::Salva(*m_grigliaRighe, CHIAVE_RIGHE);
    m_magazzino->ScriviLarghezze(CHIAVE_MAGAZZINO);
    crvLarghezzeColonne::Salva(*m_grigliaPagamenti, CHIAVE_PAGAMENTI);
    delete m_magazzino;
}

void crvPanelOperazioniForniture::CostruisciGenerale(wxWindow* pagina) {
    wxBoxSizer* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_titolo, 0, wxEXPAND | wxALL, 7);
    auto Didascalia = [pagina](const wxString& t) { return new wxStaticText(pagina, wxID_ANY, t); };

    m_testoNumero = Campo(new vardoTestoNumericoIntero(pagina, ID_NUMERO, ""));
    m_testoAnno = Campo(new vardoTestoNumericoIntero(pagina, ID_ANNO, ""));
    s->Add(Riga({Didascalia("Fornitura numero"), m_testoNumero, Didascalia("/"), m_testoAnno}), 0,
           wxALL, 2);
    m_checkScaricato = new wxCheckBox(pagina, ID_SCARICATO, "Scaricato");
    wxBoxSizer* scaricato = new wxBoxSizer(wxHORIZONTAL);
    scaricato->Add(m_checkScaricato, 1, wxEXPAND);
    s->Add(scaricato, 0, wxALL, 2);

    m_etichettaIdFornitore = Grassetto(pagina, "-1");
    m_pulsanteFornitore = CreaPulsanteImmagine(pagina, ID_FORNITORE, 27);
    s->Add(Riga({Didascalia("Cod. fornitore"), m_etichettaIdFornitore, m_pulsanteFornitore}), 0,
           wxALL, 2);
    m_etichettaNomeFornitore = Grassetto(pagina, "Fornitore ancora non selezionato");
    s->Add(Riga({Didascalia("Rag. sociale"), m_etichettaNomeFornitore}), 0, wxALL, 2);
    m_testoData = Campo(new vardoTestoData(pagina, ID_DATA, ""));
    m_testoData->SetMaxLength(10);
    s->Add(Riga({Didascalia("Data"), m_testoData}), 0, wxALL, 2);
    m_testoAggiuntivo = Campo(new wxTextCtrl(pagina, ID_TESTO_AGGIUNTIVO, ""));
    s->Add(Riga({Didascalia("Testo aggiuntivo"), m_testoAggiuntivo}), 0, wxALL, 2);

    wxFlexGridSizer* costi = new wxFlexGridSizer(7, 2, 5, 5);
    m_testoSpese = Campo(new vardoTestoNumericoVirgola(pagina, ID_SPESE, ""));
    costi->Add(Didascalia("Spese di spedizione"), 0, wxALL, 2);
    costi->Add(m_testoSpese, 0, wxALL, 2);
    m_pulsanteUscitaSpese = CreaPulsanteImmagine(pagina, ID_USCITA_SPESE, 71);
    costi->AddStretchSpacer();
    costi->Add(m_pulsanteUscitaSpese, 0, wxALL, 2);
    m_testoColli = Campo(new vardoTestoNumericoIntero(pagina, ID_COLLI, ""));
    costi->Add(Didascalia("Colli"), 0, wxALL, 2);
    costi->Add(m_testoColli, 0, wxALL, 2);
    wxStaticText** totali[] = {&m_etichettaImponibile, &m_etichettaIva, &m_etichettaTotale};
    const char* didascalie[] = {"Totale IVA esclusa", "IVA", "Totale IVA inclusa"};
    for (int i = 0; i < 3; ++i) {
        costi->Add(Didascalia(didascalie[i]), 0, wxALL, 2);
        *totali[i] = new wxStaticText(pagina, wxID_ANY, "0.00");
        costi->Add(*totali[i], 0, wxALL, 2);
    }
    costi->Add(Didascalia("Imp. saldato  "), 0, wxALL, 2);
    m_etichettaSaldato = Grassetto(pagina, "0.00");
    costi->Add(m_etichettaSaldato, 1, wxALL, 2);
    s->Add(costi, 0, wxALL, 2);

    m_testoModalitaPagamento = Campo(new wxTextCtrl(pagina, ID_MODALITA, ""));
    s->Add(Riga({Didascalia("Modalita' pagamento"), m_testoModalitaPagamento}), 0, wxALL, 2);
    pagina->SetSizer(s);
}

void crvPanelOperazioniForniture::CostruisciDettaglio(wxWindow* pagina) {
    wxBoxSizer* s = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* righe = new wxBoxSizer(wxHORIZONTAL);
    m_grigliaRighe = new wxGrid(pagina, ID_GRIGLIA_RIGHE, wxDefaultPosition, wxDefaultSize,
                                wxWANTS_CHARS);
    m_grigliaRighe->SetMinSize(wxSize(200, 200));
    m_grigliaRighe->SetDefaultCellBackgroundColour(crvColoreCampi());
    m_grigliaRighe->SetLabelBackgroundColour(crvColoreSfondo());
    m_grigliaRighe->SetLabelTextColour(*wxBLACK);
    m_grigliaRighe->CreateGrid(0, COLONNE_RIGHE, wxGrid::wxGridSelectCells);
    const char* etichette[COLONNE_RIGHE] = {
        "Codice barre",    "Codice",    "",       "Descrizione",    "Quantita'",
        "Iva%",            "Prezzo base", "Sconto", "Prezzo unitario", "Totale",
        "Costo medio",     "Prezzo listino 1", "Prezzo listino 2", "Prezzo listino 3",
        "Margine %",       "Ricarico"};
    for (int c = 0; c < COLONNE_RIGHE; ++c)
        if (c != COL_VUOTA)
            m_grigliaRighe->SetColLabelValue(c, etichette[c]);
    for (int c : {COL_QUANTITA, COL_PREZZO_BASE, COL_SCONTO, COL_PREZZO_UNITARIO, COL_TOTALE,
                  COL_COSTO_MEDIO, COL_LISTINO, COL_LISTINO2, COL_LISTINO3})
        m_grigliaRighe->SetColFormatFloat(c, -1, 4);
    for (int c : {COL_IVA, COL_MARGINE, COL_RICARICO})
        m_grigliaRighe->SetColFormatNumber(c);
    // The cell editors of the number columns, once for each column rather than for
    // each cell of every refill: decimals everywhere (margin and markup too), whole
    // numbers for the VAT.
    for (int c : {COL_QUANTITA, COL_PREZZO_BASE, COL_SCONTO, COL_PREZZO_UNITARIO, COL_TOTALE,
                  COL_COSTO_MEDIO, COL_MARGINE, COL_RICARICO}) {
        wxGridCellAttr* a = new wxGridCellAttr;
        a->SetEditor(new wxGridCellFloatEditor(-1, -1, wxGRID_FLOAT_FORMAT_FIXED));
        m_grigliaRighe->SetColAttr(c, a);
    }
    wxGridCellAttr* iva = new wxGridCellAttr;
    iva->SetEditor(new wxGridCellNumberEditor(-1, -1));
    m_grigliaRighe->SetColAttr(COL_IVA, iva);
    crvLarghezzeColonne::Applica(*m_grigliaRighe, CHIAVE_RIGHE);
    righe->Add(m_grigliaRighe, 1, wxEXPAND | wxALL, 2);
    wxBoxSizer* comandi = new wxBoxSizer(wxVERTICAL);
    m_pulsanteAggiungiRiga = CreaPulsanteImmagine(pagina, ID_NUOVA_RIGA, 24);
    m_pulsanteEliminaRiga = CreaPulsanteImmagine(pagina, ID_ELIMINA_RIGA, 26);
    comandi->Add(m_pulsanteAggiungiRiga, 0, wxEXPAND | wxALL, 7);
    comandi->Add(m_pulsanteEliminaRiga, 0, wxEXPAND | wxALL, 7);
    righe->Add(comandi, 0, wxALL, 2);
    s->Add(righe, 1, wxEXPAND | wxALL, 2);

    wxStaticText* titolo = Grassetto(pagina, "Magazzino", 15);
    titolo->SetWindowStyle(wxALIGN_CENTRE_HORIZONTAL);
    s->Add(titolo, 0, wxEXPAND | wxALL, 7);
    m_magazzino = new crvRicercaMagazzino(pagina, m_db, ID_FILTRI, ID_GRIGLIA_MAGAZZINO, true);
    m_magazzino->ivaDalProdotto = true;
    m_magazzino->LeggiLarghezze(CHIAVE_MAGAZZINO);
    m_magazzino->Griglia()->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, [this](wxGridEvent&) {
        AggiungiProdotto(m_magazzino->Griglia()->GetGridCursorRow());
    });
    wxBoxSizer* ricerca = new wxBoxSizer(wxHORIZONTAL);
    ricerca->Add(m_magazzino->Filtri(), 0, wxEXPAND);
    ricerca->Add(m_magazzino->Griglia(), 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* blocco = new wxBoxSizer(wxVERTICAL);
    blocco->Add(ricerca, 1, wxEXPAND);
    s->Add(blocco, 1, wxEXPAND | wxALL, 2);
    pagina->SetSizer(s);
}

void crvPanelOperazioniForniture::CostruisciPagamenti(wxWindow* pagina) {
    wxBoxSizer* s = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* riga = new wxBoxSizer(wxHORIZONTAL);
    m_grigliaPagamenti = new wxGrid(pagina, ID_GRIGLIA_PAGAMENTI, wxDefaultPosition, wxDefaultSize,
                                    wxWANTS_CHARS);
    m_grigliaPagamenti->SetDefaultCellBackgroundColour(crvColoreCampi());
    m_grigliaPagamenti->SetLabelBackgroundColour(crvColoreSfondo());
    m_grigliaPagamenti->SetLabelTextColour(*wxBLACK);
    m_pagamentiGriglia.reset(new crvGrigliaPagamentiDocumento(m_grigliaPagamenti, m_pagamenti));
    m_pagamentiGriglia->CreaColonne();
    m_pagamentiGriglia->SegnaModifica = [this] { SegnaModifica(); };
    m_pagamentiGriglia->TotaliCambiati = [this] { CalcolaTotali(); };
    m_pagamentiGriglia->DataDocumento = [this] { return m_testoData->GetValue(); };
    crvLarghezzeColonne::Applica(*m_grigliaPagamenti, CHIAVE_PAGAMENTI);
    riga->Add(m_grigliaPagamenti, 1, wxEXPAND | wxALL, 2);
    wxBoxSizer* comandi = new wxBoxSizer(wxVERTICAL);
    m_pulsanteAggiungiPagamento = CreaPulsanteImmagine(pagina, ID_NUOVO_PAGAMENTO, 24);
    m_pulsanteEliminaPagamento = CreaPulsanteImmagine(pagina, ID_ELIMINA_PAGAMENTO, 26);
    comandi->Add(m_pulsanteAggiungiPagamento, 0, wxEXPAND | wxALL, 7);
    comandi->Add(m_pulsanteEliminaPagamento, 0, wxEXPAND | wxALL, 7);
    riga->Add(comandi, 0, wxALL, 2);
    s->Add(riga, 1, wxEXPAND | wxALL, 2);
    pagina->SetSizer(s);
}

void crvPanelOperazioniForniture::SolaLettura() {
    for (wxTextCtrl* t : {static_cast<wxTextCtrl*>(m_testoNumero),
                          static_cast<wxTextCtrl*>(m_testoAnno), static_cast<wxTextCtrl*>(m_testoData),
                          m_testoAggiuntivo, static_cast<wxTextCtrl*>(m_testoSpese),
                          m_testoModalitaPagamento})
        t->SetEditable(false);
    for (wxWindow* w : {static_cast<wxWindow*>(m_pulsanteFornitore),
                        static_cast<wxWindow*>(m_pulsanteAggiungiRiga),
                        static_cast<wxWindow*>(m_pulsanteEliminaRiga),
                        static_cast<wxWindow*>(m_pulsanteAggiungiPagamento),
                        static_cast<wxWindow*>(m_pulsanteEliminaPagamento),
                        static_cast<wxWindow*>(m_pulsanteUscitaSpese),
                        static_cast<wxWindow*>(m_checkScaricato)})
        w->Disable();
    m_grigliaRighe->EnableEditing(false);
    m_grigliaPagamenti->EnableEditing(false);
    m_pagamentiGriglia->modificabile = false;
}

// --- loading ---

void crvPanelOperazioniForniture::CaricaTestata() {
    crvDatabase::Parametri id = {crvNumeri::LeggiIntero(m_idFornitura)};
    bool ok = m_db->Esegui(
        "SELECT forniture.numero,forniture.anno,forniture.id_fornitore,fornitori.ragione_sociale,"
        "forniture.data,forniture.testo_aggiuntivo,forniture.spese_spedizione,forniture."
        "modalita_pagamento,forniture.totale_colli,forniture.scaricato FROM forniture,fornitori "
        "WHERE (forniture.id = ?) AND (forniture.id_fornitore = fornitori.id);",
        id, [this](const crvRigaDb& r) {
            m_testoNumero->SetValue(r.Testo(0));
            m_testoAnno->SetValue(r.Testo(1));
            m_etichettaIdFornitore->SetLabel(r.Testo(2));
            m_etichettaNomeFornitore->SetLabel(r.Testo(3));
            m_testoData->SetValue(ConvertiDataDaIso(r.Testo(4)));
            m_testoAggiuntivo->SetValue(r.Testo(5));
            m_testoSpese->SetValue(r.Testo(6));
            m_testoModalitaPagamento->SetValue(r.Testo(7));
            m_testoColli->SetValue(r.Testo(8));
            m_checkScaricato->SetValue(r.Testo(9) == "1");
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella forniture: ",
                                       m_db->UltimoErrore());
}

void crvPanelOperazioniForniture::CaricaRighe() {
    bool ok = m_db->Esegui(
        "SELECT * FROM righe_forniture WHERE (righe_forniture.id_fornitura = ?);",
        {crvNumeri::LeggiIntero(m_idFornitura)}, [this](const crvRigaDb& d) {
            RigaFornitura r;
            r.id = d.Testo(0);
            r.codice = d.Testo(2);
            r.descrizione = d.Testo(3);
            r.quantita = d.Testo(4);
            r.prezzo_unitario = d.Testo(5);
            r.iva_perc = d.Testo(6);
            r.unita_misura = d.Testo(9);
            r.peso_lordo = d.Testo(10);
            r.tara = d.Testo(11);
            r.peso_netto = d.Testo(12);
            r.colli = d.Testo(13);
            r.lotto = d.Testo(14);
            r.prezzo_listino = d.Testo(15);
            r.prezzo_listino2 = d.Testo(16);
            r.codice_barre = d.Testo(17);
            r.totale = d.Testo(18);
            r.costo_medio = d.Testo(19);
            r.margine = d.Testo(20);
            r.ricarico = d.Testo(21);
            r.prezzo_listino3 = d.Testo(22);
            r.sconto = d.Testo(23);
            r.prezzo_base = d.Testo(24);
            r.stato = RIGA_INVARIATA;
            m_righe.Add(r);
            // What the stored row brought into its product.
            auto& s = m_salvato[crvCaricoFornitura::ChiaveDi(r)];
            s.first += d.Reale(4);
            s.second += d.Reale(4) * d.Reale(5);
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella righe_forniture: ",
                                       m_db->UltimoErrore());
}

void crvPanelOperazioniForniture::CaricaPagamenti() {
    bool ok = m_db->Esegui(
        "SELECT * FROM pagamenti_forniture WHERE (pagamenti_forniture.id_fornitura = ?);",
        {crvNumeri::LeggiIntero(m_idFornitura)}, [this](const crvRigaDb& d) {
            RigaPagamentoFornitura p;
            p.id = d.Testo(0);
            p.data = ConvertiDataDaIso(d.Testo(2));
            p.modalita = d.Testo(3);
            p.importo = d.Testo(4);
            p.importo_saldato = d.Testo(5);
            p.data_saldo = ConvertiDataDaIso(d.Testo(6));
            p.stato = RIGA_INVARIATA;
            m_pagamenti.Add(p);
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb(
            "Errore durante la lettura della tabella pagamenti_forniture: ", m_db->UltimoErrore());
}

void crvPanelOperazioniForniture::ImpostaFornitore(const wxString& codice,
                                                   const wxString& ragioneSociale) {
    m_etichettaIdFornitore->SetLabel(codice);
    m_etichettaNomeFornitore->SetLabel(ragioneSociale);
}

void crvPanelOperazioniForniture::SostituisciRiga(unsigned indice, const RigaFornitura& riga) {
    if (&m_righe[indice] != &riga)
        m_righe.Sostituisci(indice, riga);
}

void crvPanelOperazioniForniture::SostituisciPagamento(unsigned indice,
                                                       const RigaPagamentoFornitura& pagamento) {
    if (&m_pagamenti[indice] != &pagamento)
        m_pagamenti.Sostituisci(indice, pagamento);
}

// --- small handlers ---

void crvPanelOperazioniForniture::SegnaModifica() {
    if (m_costruito)
        m_framePrincipale->m_modificato = true;
}

void crvPanelOperazioniForniture::OnSegnaModifica(wxCommandEvent&) {
    SegnaModifica();
}

void crvPanelOperazioniForniture::ControllaData(wxCommandEvent&) {
    SegnaModifica();
    if (m_testoData)
        m_testoData->ControllaDigitazione();
}

void crvPanelOperazioniForniture::AggiornaTotaliDaSpese(wxCommandEvent&) {
    SegnaModifica();
    CalcolaTotali();
}

void crvPanelOperazioniForniture::ScegliFornitore(wxCommandEvent&) {
    SegnaModifica();
    m_framePrincipale->ApriPanelFornitoriDaOperazioniForniture();
}

void crvPanelOperazioniForniture::AnnullaModifiche(wxCommandEvent&) {
    if (m_framePrincipale->m_modificato) {
        if (wxMessageBox("Sono state effettuare modifiche, annullare le modifiche ed uscire?",
                         "Richiesta conferma", wxYES_NO) != wxYES)
            return;
        m_framePrincipale->m_modificato = m_modificatoIniziale;
    }
    m_framePrincipale->ChiudiPanelOperazioniFornitureDaForniture();
}

// --- rows ---

void crvPanelOperazioniForniture::AggiornaGrigliaRighe() {
    wxGrid* g = m_grigliaRighe;
    wxGridUpdateLocker blocco(g);
    if (g->GetNumberRows() > 0)
        g->DeleteRows(0, g->GetNumberRows());
    if (!m_righe.IsEmpty())
        g->AppendRows(static_cast<int>(m_righe.GetCount()));
    auto F4 = [](const wxString& t) { return crvNumeri::Formatta4f(Numero(t)); };
    for (size_t i = 0; i < m_righe.GetCount(); ++i) {
        const RigaFornitura& r = m_righe[i];
        int n = static_cast<int>(i);
        g->SetCellValue(n, COL_CODICE_BARRE, r.codice_barre);
        g->SetCellValue(n, COL_CODICE, r.codice);
        g->SetCellValue(n, COL_DESCRIZIONE, r.descrizione);
        g->SetCellValue(n, COL_QUANTITA, r.quantita);
        g->SetCellValue(n, COL_IVA, r.iva_perc);
        g->SetCellValue(n, COL_PREZZO_UNITARIO, F4(r.prezzo_unitario));
        g->SetCellValue(n, COL_TOTALE, F4(r.totale));
        g->SetCellValue(n, COL_SCONTO, F4(r.sconto));
        g->SetCellValue(n, COL_PREZZO_BASE, F4(r.prezzo_base));
        g->SetCellValue(n, COL_LISTINO, r.prezzo_listino);
        g->SetCellValue(n, COL_LISTINO2, r.prezzo_listino2);
        g->SetCellValue(n, COL_LISTINO3, r.prezzo_listino3);
        g->SetCellValue(n, COL_COSTO_MEDIO, F4(r.costo_medio));
        g->SetCellValue(n, COL_MARGINE, F4(r.margine));
        g->SetCellValue(n, COL_RICARICO, F4(r.ricarico));
    }
    m_pulsanteEliminaRiga->Enable(!m_righe.IsEmpty() && m_modo != MODO_VISUALIZZA);
}

void crvPanelOperazioniForniture::AggiungiRigaVuota(const wxString& costoMedio) {
    RigaFornitura r;
    r.quantita = "1";
    r.iva_perc = "22";
    r.prezzo_base = r.sconto = r.prezzo_unitario = r.totale = "0";
    r.peso_lordo = r.tara = r.peso_netto = r.colli = "0";
    r.prezzo_listino = r.prezzo_listino2 = r.prezzo_listino3 = r.margine = r.ricarico = "0";
    r.costo_medio = costoMedio;
    r.stato = RIGA_NUOVA;
    m_righe.Add(r);
    AggiornaGrigliaRighe();
    int ultima = m_grigliaRighe->GetNumberRows() - 1;
    m_grigliaRighe->SetGridCursor(ultima, 0);
    m_grigliaRighe->MakeCellVisible(ultima, 0);
}

void crvPanelOperazioniForniture::AggiungiRiga(wxCommandEvent&) {
    if (!Modificabile())
        return;
    SegnaModifica();
    AggiungiRigaVuota("");
    m_grigliaRighe->SetFocus();
}

void crvPanelOperazioniForniture::GestisciTastoRighe(wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_TAB || m_grigliaRighe->GetGridCursorCol() != COL_RICARICO) {
        event.Skip();
        return;
    }
    int riga = m_grigliaRighe->GetGridCursorRow();
    if (riga < m_grigliaRighe->GetNumberRows() - 1) {
        m_grigliaRighe->SetGridCursor(riga + 1, 0);
        m_grigliaRighe->MakeCellVisible(riga + 1, 0);
    } else if (Modificabile()) {
        SegnaModifica();
        AggiungiRigaVuota("0");
    }
}

void crvPanelOperazioniForniture::EliminaRiga(wxCommandEvent&) {
    if (!Modificabile())
        return;
    SegnaModifica();
    if (wxMessageBox("Sicuro di voler eliminare la riga selezionata?", "Conferma eliminazione",
                     wxYES_NO) != wxYES)
        return;
    if (m_grigliaRighe->GetNumberRows() == 0 || !m_righe.Elimina(m_grigliaRighe->GetGridCursorRow()))
        return;
    AggiornaGrigliaRighe();
    CalcolaTotali();
}

bool crvPanelOperazioniForniture::CercaProdottoPerCodice(int riga, bool perCodiceBarre,
                                                         RigaFornitura& p) {
    wxString valore = m_grigliaRighe->GetCellValue(riga, perCodiceBarre ? COL_CODICE_BARRE
                                                                        : COL_CODICE);
    wxString sql = wxString("SELECT * FROM magazzino WHERE (magazzino.") +
                   (perCodiceBarre ? "codice_barre" : "codice") + " = ?);";
    bool trovato = false;
    bool ok = m_db->Esegui(sql, {valore}, [&](const crvRigaDb& d) {
        // With several products of one code the last one counts.
        trovato = true;
        p.codice_barre = d.Testo(2);
        p.codice = d.Testo(3);
        p.descrizione = d.Testo(4);
        p.costo_acquisto = d.Testo(5);
        p.unita_misura = d.Testo(8);
        p.peso_lordo = d.Testo(9);
        p.tara = d.Testo(10);
        p.peso_netto = d.Testo(11);
        p.colli = d.Testo(12);
        p.iva_perc = d.Testo(13);
        p.lotto = d.Testo(14);
        p.prezzo_listino = d.Testo(15);
        p.prezzo_listino2 = d.Testo(16);
        p.margine = d.Testo(25);
        p.ricarico = d.Testo(26);
        p.prezzo_listino3 = d.Testo(33);
        return true;
    });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la ricerca del prodotto(" + sql + "): ",
                                       m_db->UltimoErrore());
    if (!trovato)
        return false;
    const std::pair<int, wxString> celle[] = {
        {COL_CODICE_BARRE, p.codice_barre}, {COL_CODICE, p.codice},
        {COL_DESCRIZIONE, p.descrizione},   {COL_QUANTITA, "1"},
        {COL_IVA, p.iva_perc},              {COL_PREZZO_BASE, p.costo_acquisto},
        {COL_PREZZO_UNITARIO, p.costo_acquisto}, {COL_SCONTO, "0"},
        {COL_TOTALE, p.costo_acquisto},     {COL_LISTINO, p.prezzo_listino},
        {COL_LISTINO2, p.prezzo_listino2},  {COL_MARGINE, p.margine},
        {COL_RICARICO, p.ricarico},         {COL_LISTINO3, p.prezzo_listino3}};
    for (auto& c : celle)
        m_grigliaRighe->SetCellValue(riga, c.first, c.second);
    return true;
}

std::optional<double> crvPanelOperazioniForniture::CostoMedioRiga(int riga, double q, double u,
                                                                  double& costoProdotto) {
    const RigaFornitura& questa = m_righe[riga];
    auto chiave = std::make_tuple(m_grigliaRighe->GetCellValue(riga, COL_CODICE),
                                  m_grigliaRighe->GetCellValue(riga, COL_DESCRIZIONE), questa.lotto);
    double giacenza = 0;
    costoProdotto = 0;
    wxString sql = "SELECT magazzino.quantita_posseduta,magazzino.costo_medio FROM magazzino WHERE "
                   "(magazzino.codice = ?) AND (magazzino.descrizione = ?) AND (magazzino.lotto "
                   "= ?);";
    bool ok = m_db->Esegui(sql, {std::get<0>(chiave), std::get<1>(chiave), std::get<2>(chiave)},
                           [&](const crvRigaDb& d) {
                               giacenza = d.Reale(0);
                               costoProdotto = d.Reale(1);
                               return true;
                           });
    if (!ok) {
        crvSegnalatoreErrori::ErroreDb("Errore durante la ricerca del prodotto(" + sql + "): ",
                                       m_db->UltimoErrore());
        giacenza = costoProdotto = 0;
    }
    // Every row of the product in this supply counts, this one with its new values.
    double quantita = q, valore = q * u;
    for (size_t i = 0; i < m_righe.GetCount(); ++i) {
        if (static_cast<int>(i) == riga || crvCaricoFornitura::ChiaveDi(m_righe[i]) != chiave)
            continue;
        quantita += Numero(m_righe[i].quantita);
        valore += Numero(m_righe[i].quantita) * Numero(m_righe[i].prezzo_unitario);
    }
    auto s = m_salvato.find(chiave);
    crvProdottoPrima prima =
        s == m_salvato.end()
            ? crvAritmeticaFornitura::Prima(giacenza, costoProdotto, 0, 0)
            : crvAritmeticaFornitura::Prima(giacenza, costoProdotto, s->second.first,
                                            s->second.second);
    return crvAritmeticaFornitura::CostoMedio(prima, quantita, valore);
}

void crvPanelOperazioniForniture::AggiornaRigaDaCella(wxGridEvent& event) {
    SegnaModifica();
    const int r = event.GetRow(), c = event.GetCol();
    if (!m_righe.IsIndice(r) || !Modificabile())
        return;
    wxGrid* g = m_grigliaRighe;
    const std::pair<int, const char*> predefiniti[] = {
        {COL_QUANTITA, "1"},    {COL_IVA, "21"},      {COL_PREZZO_UNITARIO, "0"},
        {COL_COSTO_MEDIO, "0"}, {COL_SCONTO, "0"},    {COL_PREZZO_BASE, "0"},
        {COL_TOTALE, "0"},      {COL_LISTINO, "0"},   {COL_LISTINO2, "0"},
        {COL_LISTINO3, "0"},    {COL_MARGINE, "0"},   {COL_RICARICO, "0"}};
    for (auto& p : predefiniti)
        if (g->GetCellValue(r, p.first).empty())
            g->SetCellValue(r, p.first, p.second);
    // A number cell holds only a number: pasted text keeps its leading number.
    for (int col = COL_QUANTITA; col < COLONNE_RIGHE; ++col)
        if (!NumeroPulito(g->GetCellValue(r, col)))
            g->SetCellValue(r, col, crvNumeri::FormattaG(Numero(g->GetCellValue(r, col))));

    RigaFornitura record = m_righe[r];
    if (c == COL_CODICE_BARRE || c == COL_CODICE) {
        RigaFornitura prodotto;
        if (CercaProdottoPerCodice(r, c == COL_CODICE_BARRE, prodotto)) {
            // The row keeps what the product was taken with.
            record.lotto = prodotto.lotto;
            record.unita_misura = prodotto.unita_misura;
            record.peso_lordo = prodotto.peso_lordo;
            record.tara = prodotto.tara;
            record.peso_netto = prodotto.peso_netto;
            record.colli = prodotto.colli;
            m_righe[r].lotto = prodotto.lotto;
        }
    }

    crvNumeriRigaFornitura v;
    for (int f = 0; f < VF_NUMERO; ++f)
        v.valore[f] = Numero(g->GetCellValue(r, COLONNA_DI_VALORE[f]));
    int campo = c >= 0 && c < COLONNE_RIGHE ? VALORE_DI_COLONNA[c] : VF_NESSUNO;
    crvAritmeticaFornitura::DopoModifica(campo, v);
    double costoProdotto = 0;
    auto n = CostoMedioRiga(r, v[VF_QUANTITA], v[VF_PREZZO_UNITARIO], costoProdotto);
    crvAritmeticaFornitura::DopoCostoMedio(campo, n, costoProdotto, v);
    for (int f = 0; f < VF_NUMERO; ++f)
        if (v.scritto[f])
            g->SetCellValue(r, COLONNA_DI_VALORE[f], crvNumeri::FormattaG(v[f]));

    record.codice_barre = g->GetCellValue(r, COL_CODICE_BARRE);
    record.codice = g->GetCellValue(r, COL_CODICE);
    record.descrizione = g->GetCellValue(r, COL_DESCRIZIONE);
    record.quantita = crvNumeri::FormattaG(Numero(g->GetCellValue(r, COL_QUANTITA)));
    record.iva_perc = crvNumeri::FormattaG(Numero(g->GetCellValue(r, COL_IVA)));
    record.prezzo_base = g->GetCellValue(r, COL_PREZZO_BASE);
    record.sconto = g->GetCellValue(r, COL_SCONTO);
    record.prezzo_unitario = g->GetCellValue(r, COL_PREZZO_UNITARIO);
    record.totale = g->GetCellValue(r, COL_TOTALE);
    record.prezzo_listino = g->GetCellValue(r, COL_LISTINO);
    record.prezzo_listino2 = g->GetCellValue(r, COL_LISTINO2);
    record.prezzo_listino3 = g->GetCellValue(r, COL_LISTINO3);
    record.costo_medio = g->GetCellValue(r, COL_COSTO_MEDIO);
    record.ricarico = g->GetCellValue(r, COL_RICARICO);
    record.margine = g->GetCellValue(r, COL_MARGINE);
    record.stato = arrayRigheForniture::StatoDopoModifica(record.stato);
    SostituisciRiga(r, record);
    CalcolaTotali();
}

void crvPanelOperazioniForniture::AggiungiProdotto(int riga) {
    if (!Modificabile())
        return;
    crvRigaDocumento p;
    if (!m_magazzino->Prodotto(riga, p))
        return;
    SegnaModifica();
    RigaFornitura r;
    static_cast<crvRigaDocumento&>(r) = p;
    r.quantita = "1";
    r.prezzo_base = r.prezzo_unitario = r.totale = p.costo_acquisto;
    r.sconto = "0";
    r.sconto2.clear();
    if (r.iva_perc == "20.0" || r.iva_perc == "20,0")
        r.iva_perc = "21";
    r.prezzo_listino3 = m_magazzino->Listino3(riga);
    r.costo_acquisto.clear();
    const double cs = Numero(p.costo_medio), l = Numero(p.prezzo_listino);
    // The product's average cost with this one unit bought at its purchase price.
    m_righe.Add(r);
    int nuova = static_cast<int>(m_righe.GetCount()) - 1;
    AggiornaGrigliaRighe();
    double costoProdotto = 0;
    auto n = CostoMedioRiga(nuova, 1, Numero(p.costo_acquisto), costoProdotto);
    m_righe[nuova].costo_medio = n ? crvNumeri::FormattaG(*n) : wxString("0");
    auto margini = crvAritmeticaFornitura::MarginiProdotto(l, cs);
    m_righe[nuova].ricarico = margini.ricarico ? crvNumeri::FormattaG(*margini.ricarico) : wxString();
    m_righe[nuova].margine = margini.margine ? crvNumeri::FormattaG(*margini.margine) : wxString();
    AggiornaGrigliaRighe();
    CalcolaTotali();
}

void crvPanelOperazioniForniture::CalcolaTotali() {
    if (!m_etichettaSaldato)
        return;
    std::vector<crvAritmeticaFornitura::RigaTotale> righe;
    for (const RigaFornitura& r : m_righe.Righe())
        righe.push_back({Numero(r.totale), Numero(r.iva_perc)});
    std::vector<double> saldati;
    for (const RigaPagamentoFornitura& p : m_pagamenti.Righe())
        saldati.push_back(Numero(p.importo_saldato));
    auto t = crvAritmeticaFornitura::CalcolaTotali(righe, Numero(m_testoSpese->GetValue()), saldati);
    // The package count is the user's: it is not rewritten from the rows.
    m_etichettaImponibile->SetLabel(crvNumeri::Formatta2f(t.imponibile));
    m_etichettaIva->SetLabel(crvNumeri::Formatta2f(t.iva));
    m_etichettaTotale->SetLabel(crvNumeri::Formatta2f(t.totale));
    m_etichettaSaldato->SetLabel(crvNumeri::Formatta2f(t.saldato));
}

// --- payments ---

void crvPanelOperazioniForniture::AggiungiPagamento(wxCommandEvent&) {
    if (!Modificabile())
        return;
    m_pagamentiGriglia->NuovoPagamento(m_testoData->GetValue());
    m_pulsanteEliminaPagamento->Enable(!m_pagamenti.IsEmpty());
}

void crvPanelOperazioniForniture::EliminaPagamento(wxCommandEvent&) {
    if (!Modificabile())
        return;
    m_pagamentiGriglia->EliminaPagamentoCorrente();
    m_pulsanteEliminaPagamento->Enable(!m_pagamenti.IsEmpty());
}

void crvPanelOperazioniForniture::AggiornaPagamentoDaCella(wxGridEvent& event) {
    if (Modificabile())
        m_pagamentiGriglia->CellaCambiata(event.GetRow());
}

void crvPanelOperazioniForniture::GestisciTastoPagamenti(wxKeyEvent& event) {
    if (m_pagamentiGriglia->Tasto(event.GetKeyCode())) {
        m_pulsanteEliminaPagamento->Enable(!m_pagamenti.IsEmpty() && Modificabile());
        return;
    }
    event.Skip();
}

// --- save ---

void crvPanelOperazioniForniture::SalvaDocumento(wxCommandEvent&) {
    bool rifiutato = false;
    auto Rifiuta = [&rifiutato](const wxString& testo, const wxString& titolo) {
        wxMessageBox(testo, titolo, wxOK | wxCENTRE);
        rifiutato = true;
    };
    if (m_testoNumero->GetValue().empty())
        Rifiuta("Bisogna inserire il numero della fornitura per poter proseguire", "Errore numero");
    if (m_testoAnno->GetValue().empty())
        Rifiuta("Bisogna inserire l'anno per poter proseguire", "Errore anno");
    if (m_etichettaIdFornitore->GetLabel() == "-1")
        Rifiuta("Bisogna selezionare un fornitore per poter proseguire", "Errore fornitore");
    // A date that is not on the calendar is refused as a missing one, never stored empty.
    if (m_testoData->GetValue().empty() || !DataEsistente(m_testoData->LeggiDataIso()))
        Rifiuta("Bisogna inserire la data per poter proseguire", "Errore data");
    if (m_testoSpese->GetValue().empty())
        m_testoSpese->SetValue("0.00");
    if (rifiutato)
        return;
    if (m_modo == MODO_NUOVO || m_modo == MODO_MODIFICA) {
        crvTestataFornitura t;
        t.numero = m_testoNumero->GetValue();
        t.anno = m_testoAnno->GetValue();
        t.idFornitore = m_etichettaIdFornitore->GetLabel();
        t.dataIso = m_testoData->LeggiDataIso();
        t.testoAggiuntivo = m_testoAggiuntivo->GetValue();
        t.speseSpedizione = m_testoSpese->GetValue();
        t.totaleImponibile = m_etichettaImponibile->GetLabel();
        t.totaleIvato = m_etichettaTotale->GetLabel();
        t.saldato = m_etichettaSaldato->GetLabel();
        t.modalitaPagamento = m_testoModalitaPagamento->GetValue();
        t.colli = m_testoColli->GetValue();
        t.scaricato = m_checkScaricato->GetValue();
        long long id = crvNumeri::LeggiIntero(m_idFornitura);
        // The rows are saved from a copy, so a failed save leaves them as they were.
        arrayRigheForniture righe = m_righe;
        if (!crvSalvataggioFornitura::Salva(*m_db, m_modo == MODO_NUOVO, id, t, righe,
                                            m_pagamenti)) {
            m_framePrincipale->m_modificato = true;
            return;
        }
        m_idFornitura = wxString::Format("%lld", id);
    }
    m_framePrincipale->m_modificato = m_modificatoIniziale;
    m_framePrincipale->ChiudiPanelOperazioniFornitureDaForniture();
}

// --- shipping-cost outgoing document ---

void crvPanelOperazioniForniture::CreaUscitaSpeseSpedizione(wxCommandEvent&) {
    bool senzaFornitore = m_etichettaIdFornitore->GetLabel() == "-1";
    if (senzaFornitore)
        wxMessageBox("Bisogna selezionare il fornitore per poter proseguire", "Errore fornitore",
                     wxOK | wxICON_EXCLAMATION);
    if (m_testoSpese->GetValue().empty())
        m_testoSpese->SetValue("0");
    if (senzaFornitore)
        return;
    crvUscitaSpeseFornitura::Dati d;
    d.idFornitore = m_etichettaIdFornitore->GetLabel();
    d.spese = m_testoSpese->GetValue();
    d.dataIso = m_testoData->LeggiDataIso();
    d.numeroFornitura = m_testoNumero->GetValue();
    d.annoFornitura = m_testoAnno->GetValue();
    d.anno = wxDateTime::Now().GetYear();
    long numero = 0;
    long long id = 0;
    if (!crvUscitaSpeseFornitura::Crea(*m_db, d, numero, id))
        return;
    m_numeroUscitaSpese = wxString::Format("%ld", numero);
    m_idUscitaSpese = wxString::Format("%lld", id);
    wxMessageBox("Creata l'uscita " + m_numeroUscitaSpese + wxString::Format("/%ld", d.anno),
                 wxMessageBoxCaptionStr, wxOK | wxCENTRE);
}

// --- printing ---

void crvPanelOperazioniForniture::StampaDocumento() {
    crvPrintoutFornitura stampa("Printout Fornitura", this, m_db);
    crvStampante::Stampa(this, stampa, crvStampante::CON_APOSTROFO);
}

void crvPanelOperazioniForniture::OnStampa(wxCommandEvent&) {
    StampaDocumento();
}

wxString crvPanelOperazioniForniture::GetNumero() const {
    return m_testoNumero->GetValue();
}
wxString crvPanelOperazioniForniture::GetAnno() const {
    return m_testoAnno->GetValue();
}
wxString crvPanelOperazioniForniture::GetData() const {
    return m_testoData->GetValue();
}
wxString crvPanelOperazioniForniture::GetTestoAggiuntivo() const {
    return m_testoAggiuntivo->GetValue();
}
wxString crvPanelOperazioniForniture::GetSpeseSpedizione() const {
    return m_testoSpese->GetValue();
}
wxString crvPanelOperazioniForniture::GetColli() const {
    return m_testoColli->GetValue();
}
wxString crvPanelOperazioniForniture::GetModalitaPagamento() const {
    return m_testoModalitaPagamento->GetValue();
}
wxString crvPanelOperazioniForniture::GetIdFornitore() const {
    return m_etichettaIdFornitore->GetLabel();
}
wxString crvPanelOperazioniForniture::GetImponibile() const {
    return m_etichettaImponibile->GetLabel();
}
wxString crvPanelOperazioniForniture::GetIva() const {
    return m_etichettaIva->GetLabel();
}
wxString crvPanelOperazioniForniture::GetTotale() const {
    return m_etichettaTotale->GetLabel();
}
