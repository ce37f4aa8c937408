#include "documents/sales/crvPanelOperazioniScontrini.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvGrigliaProdottiCercati.h"
#include "common/crvLarghezzeColonne.h"
#include "common/crvModi.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvConversioni.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvDomandaSiNo.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "controls/crvGrigliaModificabile.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/sales/crvCassa.h"
#include "documents/sales/crvComandiCassa.h"
#include "documents/sales/crvDialogQuantitaRiga.h"
#include "documents/sales/crvRigheScontrino.h"
#include "documents/sales/crvSalvataggioScontrino.h"
#include "documents/crvPrenotazioneNumero.h"
#include "documents/crvSalvataggioDocumento.h"
#include "db/crvTransazione.h"
#include "documents/crvTabellaRigheDocumento.h"
#include "controls/crvTestoEtichetta.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <cmath>

namespace {
const char* CHIAVE_RIGHE = "operazioni_scontrini";
const char* CHIAVE_MAGAZZINO = "operazioni_scontrini_tab_magazzino";
enum { C_CODICE_BARRE, C_CODICE, C_DESCRIZIONE, C_UNITA, C_QUANTITA, C_PREZZO, C_SCONTO, C_TOTALE };
const int COLONNE = 8;

const char* SELECT_MAGAZZINO =
    "SELECT magazzino.codice_barre,magazzino.codice,magazzino.descrizione,"
    "magazzino.unita_misura_standard,magazzino.quantita_posseduta,magazzino.costo_acquisto,"
    "magazzino.costo_medio,magazzino.prezzo_listino FROM magazzino,fornitori WHERE "
    "(fornitori.id = magazzino.id_fornitore)";

// A value the receipt computes, to fifteen significant digits.
double Breve(double valore) {
    return crvNumeri::LeggiReale(crvNumeri::FormattaG(valore));
}

// The price of a product on a receipt: its list price with VAT.
double PrezzoAlPubblico(double listino) {
    return Breve(listino * 1.22);
}

// The row's amount, from the figures the row keeps: what the grid shows, the receipt
// sums and stores, and the register charges for the row.
double ImportoRiga(const RigaScontrino& r) {
    return Breve(crvRigheScontrino::Importo(r.quantita.Valore(), r.prezzo_unitario.Valore(),
                                            r.sconto1.Valore()));
}

// What each column writes into its row. What the grid does not show (VAT, the other
// discounts, the id) stays as the row has it, and so do the cells not typed into: a
// price kept with more decimals than the two drawn stays as kept.
typedef crvCampoCella<RigaScontrino> CampoScontrino;
const CampoScontrino CAMPI[COLONNE] = {
    &RigaScontrino::codice_barre, &RigaScontrino::codice,   &RigaScontrino::descrizione,
    &RigaScontrino::unita_misura, &RigaScontrino::quantita, &RigaScontrino::prezzo_unitario,
    &RigaScontrino::sconto1,      &RigaScontrino::totale};

void AvvisoPorta() {
    wxMessageBox("Can not open comport", wxMessageBoxCaptionStr, wxOK | wxCENTRE);
}

// A box about the register that failed, in front of the cashier.
void ErroreCassa(const wxString& testo) {
    wxMessageBox(testo, "Errore cassa", wxOK | wxCENTRE | wxICON_EXCLAMATION);
}

// The port opened, but the register did not take the opening command (it stopped
// answering, or the line broke).
void AvvisoCassa() {
    ErroreCassa("La cassa non ha ricevuto il comando di apertura.\nControllare la cassa prima "
                "di inviarle lo scontrino.");
}

// "2 righe", "1 riga".
wxString QuanteRighe(size_t n) {
    return wxString::Format(n == 1 ? "%zu riga" : "%zu righe", n);
}

// The box of a receipt the register stopped taking after its first `linee` lines:
// how many rows it took, the quantity line left waiting there without its item, what
// to do on the register before the receipt goes again with the button `pulsante`.
// `salvataggio`: the receipt was being closed, and was not stored.
wxString TestoInterruzione(const std::vector<RigaScontrino>& righe, size_t linee, bool salvataggio,
                           const char* pulsante) {
    const crvComandiCassa::Avanzamento presa = crvComandiCassa::RighePrese(righe, linee);
    wxString testo;
    if (presa.righe == righe.size())
        // Every byte was written, but the line broke before they were known to be out.
        testo = wxString::FromUTF8("La linea della cassa si è interrotta alla fine dell'invio "
                                   "dello scontrino: non è certo che la cassa ne abbia ricevuto "
                                   "l'ultima riga.");
    else if (presa.righe == 0)
        testo = wxString::FromUTF8("La cassa ha smesso di rispondere durante l'invio dello "
                                   "scontrino: ") +
                (righe.size() == 1
                     ? wxString("non ha ricevuto la sua riga.")
                     : "non ha ricevuto nessuna delle sue " + QuanteRighe(righe.size()) + ".");
    else
        testo = wxString::FromUTF8("La cassa ha smesso di rispondere durante l'invio dello "
                                   "scontrino: ha ricevuto ") +
                QuanteRighe(presa.righe) + " su " + wxString::Format("%zu", righe.size()) + ".";
    if (presa.quantitaSospesa) {
        // Named as the cashier sees it on the register: a quantity waiting there.
        const RigaScontrino& r = righe[presa.righe];
        const wxString quantita =
            wxString::FromUTF8(crvComandiCassa::QuantitaIntera(r.quantita.Valore()).c_str());
        testo += wxString::FromUTF8("\nHa ricevuto anche la quantità ") + quantita +
                 " della riga " + wxString::Format("%zu", presa.righe + 1) + " (" +
                 r.descrizione + ") ma non il suo articolo: sulla cassa moltiplicherebbe per " +
                 quantita + " il prossimo articolo battuto.";
    }
    const bool aperto = presa.righe > 0 || presa.quantitaSospesa;
    if (salvataggio)
        testo += wxString::FromUTF8("\nLo scontrino non è stato salvato e resta sullo schermo con "
                                    "tutte le sue righe.");
    testo += aperto
                 ? wxString::FromUTF8("\nAnnullare sulla cassa lo scontrino rimasto aperto "
                                      "prima di inviarlo di nuovo con \"")
                 : wxString::FromUTF8("\nControllare la cassa prima di inviarlo di nuovo con \"");
    return testo + pulsante + "\".";
}

// A receipt without rows is neither sent nor stored.
void AvvisoSenzaRighe(const char* esito) {
    wxMessageBox(wxString("Lo scontrino non ha righe: ") + wxString::FromUTF8(esito) + ".",
                 "Scontrino senza righe", wxOK | wxCENTRE);
}

// The stored widths; one stored as 0 would hide its column for good.
void LeggiLarghezze(wxGrid& g, const char* chiave) {
    crvLarghezzeColonne::Applica(g, chiave);
    for (int c = 0; c < g.GetNumberCols(); ++c)
        if (g.GetColSize(c) <= 0)
            g.SetColSize(c, crvLarghezzeColonne::PREDEFINITA);
}

void ColoraGriglia(wxGrid* g) {
    g->SetDefaultCellBackgroundColour(crvColoreCampi());
    g->SetLabelBackgroundColour(crvColoreSfondo());
    g->SetLabelTextColour(*wxBLACK);
    g->SetMinSize(wxSize(200, 200));
}
crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d(crvTipiDocumento::SCONTRINO);
    d.classe = "crvPanelOperazioniScontrini";
    // A mode it does not know loads nothing and says nothing.
    d.boxModoSconosciuto = false;
    d.didascaliaNumero = "Scontrino numero";
    d.tabella = "scontrini";
    d.chiaveRighe = CHIAVE_RIGHE;
    d.chiaveMagazzino = CHIAVE_MAGAZZINO;
    d.immagineStampa = 74;
    d.erroreProssimoNumero = "Errore durante la ricerca del prossimo numero scontrino: ";
    d.erroreVerificaNumero = "Errore durante la verifica del numero scontrino: ";
    d.numeroUsato = "Attenzione,\n il numero dello scontrino e' gia utilizzato,\n cambiarlo prima "
                    "di proseguire";
    using E = crvPanelOperazioniScontrini;
    d.id = {E::ID_NUMERO,
            -1,
            E::ID_DATA,
            -1,
            -1,
            -1,
            E::ID_FILTRO_CODICE_BARRE,
            E::ID_GRIGLIA_MAGAZZINO,
            E::ID_GRIGLIA_RIGHE,
            E::ID_OK,
            E::ID_ANNULLA,
            E::ID_STAMPA_SCONTRINO,
            -1,
            E::ID_NUOVA_RIGA,
            E::ID_ELIMINA_RIGA};
    return d;
}
} // namespace

crvPanelOperazioniScontrini::crvPanelOperazioniScontrini(crvFramePrincipale* frame, int modo,
                                                         crvDatabase* db, const wxString& id,
                                                         bool ristampa)
    : crvPanelOperazioniDocumento(frame, modo, db, id, Descrizione(), !ristampa),
      m_ristampa(ristampa), m_modelloRighe(m_righe) {
    // The register's opening command; a receipt only viewed sends nothing.
    if (!Visualizza())
        crvCassa::Trasmetti({crvComandiCassa::Apertura()}, AvvisoPorta, AvvisoCassa);
    Costruisci(m_modelloRighe, false, wxString(), wxString());
    // A new receipt starts with one empty row, the cursor on it.
    if (modo == MODO_NUOVO)
        AggiungiRiga();
}

crvPanelOperazioniScontrini::~crvPanelOperazioniScontrini() {
    crvLarghezzeColonne::Salva(*m_grigliaMagazzino, CHIAVE_MAGAZZINO);
}

bool crvPanelOperazioniScontrini::Visualizza() const {
    return m_modo == MODO_VISUALIZZA && !m_ristampa;
}

bool crvPanelOperazioniScontrini::CostruisciSchermo(wxBoxSizer* principale, bool) {
    wxFont grande = GetFont();
    grande.SetWeight(wxFONTWEIGHT_BOLD);
    grande.SetPointSize(32);
    auto Campo = [](wxTextCtrl* c, unsigned long lunghezza) {
        ColoraCampo(c, lunghezza);
        return c;
    };

    wxNotebook* schede = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_TOP);
    // A screen too short for the page at its least size (a laptop's) scrolls it down to
    // the warehouse search, rather than squeezing the search's grid to nothing.
    wxScrolledWindow* pagina = new wxScrolledWindow(schede, wxID_ANY, wxDefaultPosition,
                                                    wxDefaultSize,
                                                    wxVSCROLL | wxTAB_TRAVERSAL | wxNO_BORDER);
    pagina->SetScrollRate(0, 10);
    pagina->SetBackgroundColour(crvColoreSfondo());
    wxBoxSizer* dettaglio = new wxBoxSizer(wxVERTICAL);
    // Totals row: the total, the amount paid and the change in large characters.
    m_etichettaTotale = new crvTitolo(pagina, "Totale", grande.GetPointSize());
    wxStaticText* pagato = new wxStaticText(pagina, wxID_ANY, "Importo pagato");
    pagato->SetFont(grande);
    m_campoImportoPagato = Campo(new vardoTestoNumericoVirgola(pagina, ID_IMPORTO_PAGATO, ""), 15);
    m_campoImportoPagato->SetFont(grande);
    m_etichettaResto = new crvTitolo(pagina, "Resto", grande.GetPointSize());
    wxBoxSizer* totali = new wxBoxSizer(wxHORIZONTAL);
    totali->Add(m_etichettaTotale, 1, wxEXPAND | wxALL, 7);
    wxBoxSizer* colonnaPagato = new wxBoxSizer(wxVERTICAL);
    colonnaPagato->Add(pagato, 0, wxALL, 2);
    colonnaPagato->Add(m_campoImportoPagato, 0, wxEXPAND | wxALL, 2);
    totali->Add(colonnaPagato, 1, wxEXPAND | wxALL, 7);
    totali->Add(m_etichettaResto, 1, wxEXPAND | wxALL, 7);
    dettaglio->Add(totali, 0, wxEXPAND | wxALL, 7);

    m_campoNumero = Campo(new vardoTestoNumericoIntero(pagina, ID_NUMERO, ""), 10);
    wxBoxSizer* numero = new wxBoxSizer(wxHORIZONTAL);
    numero->Add(new wxStaticText(pagina, wxID_ANY, "Scontrino numero"), 0, wxALL, 2);
    numero->Add(m_campoNumero, 0, wxALL, 2);
    dettaglio->Add(numero, 0, wxALL, 2);
    m_campoData = static_cast<vardoTestoData*>(Campo(new vardoTestoData(pagina, ID_DATA, ""), 10));
    wxBoxSizer* data = new wxBoxSizer(wxHORIZONTAL);
    data->Add(new wxStaticText(pagina, wxID_ANY, "Data"), 0, wxALL, 2);
    data->Add(m_campoData, 0, wxALL, 2);
    dettaglio->Add(data, 0, wxALL, 2);

    m_grigliaRighe = new crvGrigliaModificabile(pagina, ID_GRIGLIA_RIGHE);
    ColoraGriglia(m_grigliaRighe);
    m_modelloTabella =
        std::make_shared<const crvTabellaRigheDocumento::Modello>(crvTabellaRigheDocumento::Modello{
            [this](size_t riga, int colonna) { return TestoCella(riga, colonna); },
            [this](size_t riga, int colonna, const wxString& testo) {
                m_cellaScritta = {static_cast<long>(riga), colonna, testo, true};
                m_cellaScritta.cambiata = ScriviCella(riga, colonna, testo);
            }});
    m_tabellaRighe = new crvTabellaRigheDocumento(COLONNE, m_modelloTabella);
    m_grigliaRighe->SetTable(m_tabellaRighe, true, wxGrid::wxGridSelectCells);
    const char* etichette[COLONNE] = {"Codice barre",  "Codice",    "Descrizione",
                                      "Unita' misura", "Quantita'", "Prezzo unitario",
                                      "Sconto",        "Totale"};
    for (int c = 0; c < COLONNE; ++c)
        m_grigliaRighe->SetColLabelValue(c, etichette[c]);
    // Two decimals each; the price and the total are amounts, taken to the cent half up.
    for (int c : {C_QUANTITA, C_SCONTO})
        crvDisegnoCellaNumerica::ImpostaColonna(m_grigliaRighe, c,
                                                crvDisegnoCellaNumerica::QUANTITA);
    for (int c : {C_PREZZO, C_TOTALE})
        crvDisegnoCellaNumerica::ImpostaColonna(m_grigliaRighe, c, 2);
    LeggiLarghezze(*m_grigliaRighe, CHIAVE_RIGHE);
    m_bottoneNuovaRiga = CreaPulsanteImmagine(pagina, ID_NUOVA_RIGA, 24);
    m_bottoneEliminaRiga = CreaPulsanteImmagine(pagina, ID_ELIMINA_RIGA, 26);
    wxBoxSizer* pulsantiRighe = new wxBoxSizer(wxVERTICAL);
    pulsantiRighe->Add(m_bottoneNuovaRiga, 0, wxEXPAND | wxALL, 7);
    pulsantiRighe->Add(m_bottoneEliminaRiga, 0, wxEXPAND | wxALL, 7);
    wxBoxSizer* righe = new wxBoxSizer(wxHORIZONTAL);
    righe->Add(m_grigliaRighe, 1, wxEXPAND | wxALL, 2);
    righe->Add(pulsantiRighe, 0, wxALL, 2);
    dettaglio->Add(righe, 1, wxEXPAND | wxALL, 2);

    dettaglio->Add(new crvTitolo(pagina, "Magazzino", 15), 0, wxEXPAND | wxALL, 7);

    wxFlexGridSizer* filtri = new wxFlexGridSizer(5, 2, 5, 5);
    filtri->AddGrowableCol(1);
    wxTextCtrl** campi[] = {&m_filtroCodiceBarre, &m_filtroCodice, &m_filtroDescrizione,
                            &m_filtroFornitore};
    const char* didascalie[] = {"Codice barre", "Codice", "Descrizione", "Fornitore"};
    for (int i = 0; i < 4; ++i) {
        *campi[i] = Campo(new wxTextCtrl(pagina, ID_FILTRO_CODICE_BARRE + i, ""), 0);
        filtri->Add(new wxStaticText(pagina, wxID_ANY, didascalie[i]), 1, wxEXPAND);
        filtri->Add(*campi[i], 2, wxEXPAND);
    }
    m_prodottiAListino = new wxCheckBox(pagina, ID_A_LISTINO, "Prod. a listino");
    m_prodottiNonAListino = new wxCheckBox(pagina, ID_NON_A_LISTINO, "Prod. non a listino");
    m_prodottiAListino->SetValue(true);
    filtri->Add(m_prodottiAListino, 1, wxEXPAND);
    filtri->Add(m_prodottiNonAListino, 1, wxEXPAND);

    m_grigliaMagazzino = new vardoGrigliaSelezione(pagina, ID_GRIGLIA_MAGAZZINO);
    ColoraGriglia(m_grigliaMagazzino);
    m_tabellaMagazzino = crvGrigliaProdottiCercati::Imposta(m_grigliaMagazzino);
    LeggiLarghezze(*m_grigliaMagazzino, CHIAVE_MAGAZZINO);
    // The results beside the filters, as in every editor's search: under them, the grid
    // would get what the filters leave of the page's lower half, on a laptop screen
    // nothing.
    wxBoxSizer* areaMagazzino = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* rigaFiltri = new wxBoxSizer(wxHORIZONTAL);
    rigaFiltri->Add(filtri, 0, wxEXPAND);
    rigaFiltri->Add(m_grigliaMagazzino, 1, wxEXPAND | wxALL, 5);
    areaMagazzino->Add(rigaFiltri, 1, wxEXPAND);
    dettaglio->Add(areaMagazzino, 1, wxEXPAND | wxALL, 2);
    pagina->SetSizer(dettaglio);
    schede->AddPage(pagina, "Dettaglio", true);
    principale->Add(schede, 1, wxEXPAND | wxALL, 5);
    crvPanelOperazioniDocumento::m_etichettaTotale = Grassetto(this, "0.00");
    wxBoxSizer* piede = new wxBoxSizer(wxHORIZONTAL);
    piede->Add(new wxStaticText(this, wxID_ANY, "Totale  "), 0, wxALL, 2);
    piede->Add(m_valoreTotale, 1, wxALL, 2);
    principale->Add(piede, 0, wxEXPAND | wxALL, 2);

    // Number, date and rows mark the receipt as changed; the amount paid only
    // recomputes the change, the search only searches.
    SegnaSuTesto({m_campoNumero});
    m_campoData->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        SegnaModificaFlag();
        m_campoData->ControllaDigitazione();
    });
    m_campoImportoPagato->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { CalcolaTotali(); });
    // The change is worked out on the rows as typed: a cell left open in the grid (the
    // mouse taken to the amount paid) goes into its row first.
    m_campoImportoPagato->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        ConfermaCelleAperte();
        event.Skip();
    });
    // A cell's editor keeps the keys it gets from the grid's handler: F1 and F4 there do
    // what they do from the grid.
    m_grigliaRighe->Bind(wxEVT_GRID_EDITOR_CREATED, [this](wxGridEditorCreatedEvent& event) {
        event.GetControl()->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& tasto) {
            if (tasto.GetKeyCode() == WXK_F1)
                ChiediQuantitaProssimaRiga();
            else if (tasto.GetKeyCode() == WXK_F4)
                VaiAllImportoPagato();
            else
                tasto.Skip();
        });
        event.Skip();
    });
    for (wxTextCtrl* t :
         {m_filtroCodiceBarre, m_filtroCodice, m_filtroDescrizione, m_filtroFornitore})
        t->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { CercaMagazzino(); });
    for (wxCheckBox* c : {m_prodottiAListino, m_prodottiNonAListino})
        c->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { CercaMagazzino(); });
    m_grigliaMagazzino->Bind(wxEVT_GRID_CELL_LEFT_DCLICK,
                             &crvPanelOperazioniScontrini::AggiungiProdottoDaMagazzino, this);
    m_grigliaRighe->Bind(wxEVT_GRID_CELL_CHANGED, &crvPanelOperazioniScontrini::AggiornaRigaDaCella,
                         this);
    m_grigliaRighe->Bind(wxEVT_KEY_DOWN, &crvPanelOperazioniScontrini::GestisciTastoRighe, this);
    m_campoImportoPagato->Bind(wxEVT_KEY_DOWN,
                               &crvPanelOperazioniScontrini::GestisciTastoImportoPagato, this);
    m_bottoneNuovaRiga->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AggiungiRiga(); });
    m_bottoneEliminaRiga->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EliminaRiga(); });
    return true;
}

void crvPanelOperazioniScontrini::ProponiNumero() {
    long numero = 0;
    // The numbers restart every day: the new receipt is dated today.
    if (crvSalvataggioScontrino::ProssimoNumero(*m_db, wxDateTime::Now().Format("%Y-%m-%d"),
                                                numero)) {
        m_numeroProposto = wxString::Format("%ld", numero);
        m_campoNumero->SetValue(m_numeroProposto);
    } else {
        crvSegnalatoreErrori::ErroreDb(m_descrizione.erroreProssimoNumero, m_db->UltimoErrore());
    }
}

void crvPanelOperazioniScontrini::CaricaDocumento() {
    long long id = crvNumeri::LeggiIntero(m_idDocumento);
    bool ok = m_db->Esegui("SELECT scontrini.numero,scontrini.data FROM scontrini WHERE "
                           "(scontrini.id = ?);",
                           {id}, [this](const crvRigaDb& r) {
                               m_campoNumero->SetValue(r.TestoEsatto(0));
                               ImpostaCaricati(r.TestoEsatto(0), wxString());
                               m_campoData->SetValue(ConvertiDataDaIso(r.TestoEsatto(1)));
                               return true;
                           });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella scontrini: ",
                                       m_db->UltimoErrore());
    RiservaRighe("righe_scontrini", "id_scontrino");
    const crvColonneRigaDi<RigaScontrino>& colonne = crvSalvataggioScontrino::Colonne();
    ok = m_db->Esegui(
        colonne.Seleziona(), {id}, [&](const crvRigaDb& r) {
            // Read in place: a copy of each row would cost as much as its reading.
            m_righe.Add(RigaScontrino());
            RigaScontrino& riga = m_righe[m_righe.GetCount() - 1];
            colonne.Leggi(r, riga);
            // The table keeps no total: the amount comes again from the row's figures.
            riga.totale = ImportoRiga(riga);
            riga.compilata = false;
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella righe_scontrini: ",
                                       m_db->UltimoErrore());
    AggiornaGrigliaRighe();
}

void crvPanelOperazioniScontrini::AggiornaGrigliaRighe() {
    m_aggiornamentoGriglia = true;
    {
        wxGridUpdateLocker blocco(m_grigliaRighe);
        m_tabellaRighe->Riempi(m_righe.GetCount());
    }
    m_bottoneEliminaRiga->Enable(!m_righe.IsEmpty() && !Visualizza());
    m_aggiornamentoGriglia = false;
}

wxString crvPanelOperazioniScontrini::TestoCella(size_t riga, int colonna) const {
    if (riga >= m_righe.GetCount() || colonna < 0 || colonna >= COLONNE)
        return wxString();
    const RigaScontrino& r = m_righe[riga];
    // Price, discount and amount as the receipt shows them, two decimals each; the
    // quantity with its digits.
    switch (colonna) {
    case C_PREZZO:
        return crvNumeri::Formatta2f(r.prezzo_unitario.Valore());
    case C_SCONTO:
        return crvNumeri::FormattaQuantita(r.sconto1.Valore());
    case C_TOTALE:
        return crvNumeri::Formatta2f(r.totale.Valore());
    default:
        return CAMPI[colonna].Testo(r);
    }
}

bool crvPanelOperazioniScontrini::ScriviCella(size_t riga, int colonna, const wxString& testo) {
    if (riga >= m_righe.GetCount() || colonna < 0 || colonna >= COLONNE)
        return false;
    return CAMPI[colonna].Scrivi(m_righe[riga], testo);
}

void crvPanelOperazioniScontrini::AccodaRigaVuota() {
    SegnaModificaFlag();
    m_righe.Add(crvRigheScontrino::Vuota(PrendiQuantitaProssimaRiga(crvNumero())));
    AggiornaGrigliaRighe();
    crvGrigliaModificabile::VaiAllaRiga(*m_grigliaRighe, m_grigliaRighe->GetNumberRows() - 1,
                                        false);
}

crvNumero crvPanelOperazioniScontrini::PrendiQuantitaProssimaRiga(const crvNumero& altrimenti) {
    const crvNumero quantita = m_quantitaProssimaRiga.Vuoto() ? altrimenti : m_quantitaProssimaRiga;
    m_quantitaProssimaRiga = crvNumero();
    return quantita;
}

void crvPanelOperazioniScontrini::ChiediQuantitaProssimaRiga() {
    // F1 pressed in a cell's editor: what was typed there goes into its row first.
    ConfermaCelleAperte();
    crvDialogQuantitaRiga* dialogo = new crvDialogQuantitaRiga(nullptr, m_db, this);
    dialogo->ShowModal();
    dialogo->Destroy();
}

void crvPanelOperazioniScontrini::AggiungiRiga() {
    if (Visualizza())
        return;
    AccodaRigaVuota();
    m_grigliaRighe->SetFocus();
}

void crvPanelOperazioniScontrini::SostituisciRiga(unsigned indice, const RigaScontrino& riga) {
    m_righe.Sostituisci(indice, riga);
    m_grigliaRighe->ForceRefresh();
}

void crvPanelOperazioniScontrini::EliminaRigheVuote() {
    const size_t prima = m_righe.GetCount();
    crvRigheScontrino::EliminaVuote(m_righe);
    // The grid shows the rows that are left, each its own.
    if (m_righe.GetCount() != prima)
        AggiornaGrigliaRighe();
}

void crvPanelOperazioniScontrini::CalcolaTotali() {
    double pagato = crvNumeri::LeggiReale(m_campoImportoPagato->GetValue());
    // The rows' amounts as they show, the VAT inside them.
    const double totale = Totali().Totale();
    crvTestoEtichetta::Imposta(m_valoreTotale, crvNumeri::Formatta2f(totale));
    crvTestoEtichetta::Imposta(m_etichettaTotale,
                               wxString::FromUTF8("Totale\n€ ") + crvNumeri::Formatta2f(totale));
    double resto = pagato != 0 ? pagato - totale : 0;
    crvTestoEtichetta::Imposta(m_etichettaResto,
                               wxString::FromUTF8("Resto\n€ ") + crvNumeri::Formatta2f(resto));
}

void crvPanelOperazioniScontrini::ControllaGiacenza(int r, const wxString& testoErrore,
                                                    bool conIstruzione) {
    if (!m_righe.IsIndice(r))
        return;
    const wxString sql = "SELECT magazzino.quantita_posseduta FROM magazzino WHERE "
                         "(magazzino.codice = ?) AND (magazzino.descrizione = ?);";
    bool trovata = false;
    double giacenza = 0;
    bool ok =
        m_db->Esegui(sql, {m_righe[r].codice, m_righe[r].descrizione}, [&](const crvRigaDb& riga) {
            giacenza = riga.Reale(0);
            trovata = true;
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb(testoErrore + (conIstruzione ? sql + " - " : wxString()),
                                       m_db->UltimoErrore());
    if (trovata && m_righe[r].quantita.Valore() > giacenza)
        wxMessageBox("ATTENZIONE\nLa quantita' inserita e' maggiore di quella posseduta", "Avviso",
                     wxOK);
}

void crvPanelOperazioniScontrini::AggiornaRigaDaCella(wxGridEvent& event) {
    const int r = event.GetRow();
    const int c = event.GetCol();
    if (!m_righe.IsIndice(r))
        return;
    SegnaModificaFlag();
    // A value typed again as it stood changes nothing, and computes nothing.
    if (!m_cellaScritta.Cambiata(r, c))
        return;
    // The cell typed into has put its own field in; empty numbers take their defaults.
    {
        RigaScontrino& riga = m_righe[r];
        if (riga.quantita.Vuoto())
            riga.quantita = 1.0;
        for (crvNumero* v : {&riga.prezzo_unitario, &riga.sconto1, &riga.totale})
            if (v->Vuoto())
                *v = 0.0;
    }
    m_rigaSuccessivaPresente =
        m_grigliaRighe->GetGridCursorRow() != m_grigliaRighe->GetNumberRows() - 1;

    // Whether the row's amount follows from its quantity, price and discount again.
    bool ricalcola = false;
    switch (c) {
    case C_CODICE_BARRE:
    case C_CODICE: {
        // An emptied cell looks nothing up: the empty text would find whatever product
        // has no code, and fill the row with it.
        const wxString codice = c == C_CODICE_BARRE ? m_righe[r].codice_barre : m_righe[r].codice;
        if (codice.empty())
            break;
        m_rigaRicerca = r;
        // The whole code, letters in either case: a '%' or '_' in it is part of the
        // code, never a wildcard that would fill the row with another product.
        const wxString sql =
            wxString("SELECT codice_barre,codice,descrizione,unita_misura_standard,prezzo_listino "
                     "FROM magazzino WHERE (magazzino.") +
            (c == C_CODICE_BARRE ? "codice_barre" : "codice") + " = ? COLLATE NOCASE)";
        bool ok = m_db->Esegui(sql, {codice}, [&](const crvRigaDb& prodotto) {
            ricalcola = CaricaProdottoInRiga(prodotto) || ricalcola;
            return true;
        });
        if (!ok)
            crvSegnalatoreErrori::ErroreLettura(*m_db, "Errore durante la ricerca del prodotto(" +
                                                           sql + "): ");
        break;
    }
    case C_QUANTITA:
    case C_SCONTO:
    case C_PREZZO:
        ricalcola = true;
        break;
    default:
        break;
    }
    if (m_righe.IsIndice(r)) {
        RigaScontrino& riga = m_righe[r];
        riga.stato = crvStatoRiga::DopoModifica(riga.stato);
        riga.compilata = true;
        if (ricalcola) {
            // A product found takes the discount its row shows, as a typed row does.
            riga.totale = ImportoRiga(riga);
        } else if (c == C_TOTALE) {
            // A typed total stays as typed, taken to the cent, and the price is the one
            // that gives it back with the row's quantity and discount, unrounded: the
            // row shows, stores, charges and reopens at that total. Nothing to divide
            // by (a quantity of 0, a discount of 100) leaves the price alone.
            const double t = ImportoAlCentesimo(riga.totale.Valore());
            const double netto = riga.quantita.Valore() * (1 - riga.sconto1.Valore() / 100);
            riga.totale = Breve(t);
            const double prezzo = t / netto;
            // Drawn as the column draws it; the row keeps and stores every digit.
            if (netto != 0 && std::isfinite(prezzo))
                riga.prezzo_unitario = prezzo;
        }
        m_grigliaRighe->ForceRefresh();
        // The stock is compared with what the row names now.
        if (c == C_QUANTITA && !m_giacenzaVerificata)
            ControllaGiacenza(r, "Errore durante la lettura del magazzino: ", true);
    }
    CalcolaTotali();
    if (c == C_DESCRIZIONE && !m_guardiaCursore) {
        m_guardiaCursore = true;
        m_grigliaRighe->SetGridCursor(r, C_PREZZO);
        m_guardiaCursore = false;
    }
}

bool crvPanelOperazioniScontrini::CaricaProdottoInRiga(const crvRigaDb& prodotto) {
    if (m_aggiornamentoGriglia)
        return false;
    const int r = m_rigaRicerca;
    if (!m_righe.IsIndice(r))
        return false;
    RigaScontrino& riga = m_righe[r];
    riga.codice_barre = prodotto.TestoEsatto(0);
    riga.codice = prodotto.TestoEsatto(1);
    riga.descrizione = prodotto.TestoEsatto(2);
    riga.unita_misura = prodotto.TestoEsatto(3);
    riga.quantita = PrendiQuantitaProssimaRiga(crvNumero(1.0));
    riga.prezzo_unitario = PrezzoAlPubblico(prodotto.Reale(4));
    // The discount cell is not applied here; the cell change that looked the product
    // up applies it.
    riga.sconto1 = 0.0;
    riga.iva_perc = 0.0;
    riga.sconto2 = riga.sconto3 = crvNumero();
    riga.totale = ImportoRiga(riga);
    riga.stato = crvStatoRiga::DopoModifica(riga.stato);
    riga.compilata = true;
    m_grigliaRighe->ForceRefresh();
    CalcolaTotali();
    if (!m_rigaSuccessivaPresente) {
        AggiungiRiga();
        m_rigaSuccessivaPresente = true;
    }
    return true;
}

void crvPanelOperazioniScontrini::CopiaRigaPrecedente(int r) {
    // The row above as it stands, with the figures it keeps rather than the two
    // decimals the grid draws of them.
    const RigaScontrino sopra = m_righe[r - 1];
    RigaScontrino riga = m_righe[r];
    riga.codice_barre = sopra.codice_barre;
    riga.codice = sopra.codice;
    riga.descrizione = sopra.descrizione;
    riga.quantita = PrendiQuantitaProssimaRiga(sopra.quantita);
    riga.unita_misura = sopra.unita_misura;
    riga.prezzo_unitario = sopra.prezzo_unitario;
    riga.sconto1 = sopra.sconto1;
    // The copy's amount is its own quantity's, from the price it takes.
    riga.totale = ImportoRiga(riga);
    riga.sconto2 = riga.sconto3 = crvNumero();
    riga.stato = crvStatoRiga::DopoModifica(riga.stato);
    riga.compilata = true;
    // The grid is filled again from the rows right after, by the row appended.
    m_righe.Sostituisci(r, riga);
    CalcolaTotali();
    AggiungiRiga();
}

void crvPanelOperazioniScontrini::GestisciTastoRighe(wxKeyEvent& event) {
    m_giacenzaVerificata = false;
    const int riga = m_grigliaRighe->GetGridCursorRow();
    const int colonna = m_grigliaRighe->GetGridCursorCol();
    const int ultima = m_grigliaRighe->GetNumberRows() - 1;
    switch (event.GetKeyCode()) {
    case WXK_TAB:
        // What is typed in the cell goes in first: Tab out of the quantity checks the
        // quantity being left, once (the cell change skips its own check), and a row
        // appended after the last cell comes after that row's change.
        if (colonna == C_QUANTITA)
            m_giacenzaVerificata = true;
        if ((colonna == C_QUANTITA || colonna == C_TOTALE) &&
            m_grigliaRighe->IsCellEditControlEnabled())
            m_grigliaRighe->DisableCellEditControl();
        if (colonna == C_TOTALE && riga == ultima) {
            // Viewing a receipt adds no row.
            if (!Visualizza())
                AccodaRigaVuota();
            return;
        }
        if (colonna == C_TOTALE && riga >= 0) {
            crvGrigliaModificabile::VaiAllaRiga(*m_grigliaRighe, riga + 1, false);
            return;
        }
        if (colonna == C_QUANTITA)
            ControllaGiacenza(riga, "Errore durante la lettura del magazzino: ", false);
        event.Skip();
        return;
    case WXK_F1:
        ChiediQuantitaProssimaRiga();
        return;
    case WXK_F2:
        if (riga > 0 && m_righe.IsIndice(riga)) {
            if (!Visualizza())
                CopiaRigaPrecedente(riga);
            return;
        }
        event.Skip();
        return;
    case WXK_F3:
        if (ultima < 0 || colonna == C_PREZZO)
            return;
        {
            int verso = colonna == C_DESCRIZIONE ? C_PREZZO : C_DESCRIZIONE;
            m_grigliaRighe->SetGridCursor(ultima, verso);
            m_grigliaRighe->MakeCellVisible(ultima, verso);
        }
        return;
    case WXK_F4:
        VaiAllImportoPagato();
        return;
    default:
        event.Skip();
    }
}

void crvPanelOperazioniScontrini::GestisciTastoImportoPagato(wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_F4) {
        event.Skip();
        return;
    }
    ChiudiScontrino();
}

void crvPanelOperazioniScontrini::EliminaRiga() {
    SegnaModificaFlag();
    if (!crvDomandaSiNo::Si("Sicuro di voler eliminare la riga selezionata?",
                            "Conferma eliminazione"))
        return;
    if (!m_righe.Elimina(m_grigliaRighe->GetGridCursorRow()))
        return;
    AggiornaGrigliaRighe();
    CalcolaTotali();
}

void crvPanelOperazioniScontrini::CercaMagazzino() {
    wxString sql = SELECT_MAGAZZINO;
    crvDatabase::Parametri parametri;
    struct {
        wxTextCtrl* campo;
        const char* colonna;
    } filtri[] = {{m_filtroCodiceBarre, "magazzino.codice_barre"},
                  {m_filtroCodice, "magazzino.codice"},
                  {m_filtroDescrizione, "magazzino.descrizione"},
                  {m_filtroFornitore, "fornitori.ragione_sociale"}};
    bool filtrato = false;
    for (auto& f : filtri) {
        wxString testo = f.campo->GetValue();
        if (testo.empty())
            continue;
        filtrato = true;
        sql += wxString(" AND (") + f.colonna + " LIKE '%' || ? || '%')";
        parametri.push_back(testo);
    }
    // Without any filter text every product is listed, whatever the boxes say.
    if (filtrato && !m_prodottiAListino->GetValue())
        sql += " AND (magazzino.a_magazzino != '1')";
    if (filtrato && !m_prodottiNonAListino->GetValue())
        sql += " AND (magazzino.a_magazzino != '0')";
    sql += " ORDER BY descrizione,lotto,codice";
    if (!m_tabellaMagazzino->Carica(*m_db, sql, parametri))
        crvSegnalatoreErrori::ErroreLettura(
            *m_db,
            "Errore durante la lettura della tabella magazzino (" + sql + "): ", "Errore db");
    m_grigliaMagazzino->ForceRefresh();
}

void crvPanelOperazioniScontrini::AggiungiProdottoDaMagazzino(wxGridEvent& event) {
    const int r = event.GetRow();
    if (Visualizza() || r < 0 || r >= m_tabellaMagazzino->Righe())
        return;
    SegnaModificaFlag();
    RigaScontrino riga;
    riga.codice_barre = m_tabellaMagazzino->Testo(r, 0);
    riga.codice = m_tabellaMagazzino->Testo(r, 1);
    riga.descrizione = m_tabellaMagazzino->Testo(r, 2);
    riga.unita_misura = m_tabellaMagazzino->Testo(r, 3);
    riga.quantita = PrendiQuantitaProssimaRiga(crvNumero(1.0));
    riga.prezzo_unitario = PrezzoAlPubblico(crvNumeri::LeggiReale(m_tabellaMagazzino->Testo(r, 7)));
    riga.iva_perc = riga.sconto1 = riga.sconto2 = riga.sconto3 = 0.0;
    riga.totale = ImportoRiga(riga);
    riga.stato = RIGA_NUOVA;
    riga.compilata = true;
    m_righe.Add(riga);
    AggiornaGrigliaRighe();
    CalcolaTotali();
}

void crvPanelOperazioniScontrini::Chiudi() {
    m_framePrincipale->ChiudiPanelOperazioniScontriniDaScontrini(m_modo);
}

std::vector<RigaScontrino> crvPanelOperazioniScontrini::RigheDaInviare() const {
    // A new receipt stores only the rows an editing action wrote: those are the ones
    // charged.
    if (m_modo != MODO_NUOVO)
        return m_righe.Righe();
    std::vector<RigaScontrino> righe;
    for (const RigaScontrino& r : m_righe.Righe())
        if (r.compilata)
            righe.push_back(r);
    return righe;
}

void crvPanelOperazioniScontrini::StampaScontrino() {
    // A receipt only viewed sends nothing; the list's re-send does.
    if (Visualizza())
        return;
    const std::vector<RigaScontrino> righe = RigheDaInviare();
    if (righe.empty()) {
        AvvisoSenzaRighe("non \xC3\xA8 stato inviato alla cassa");
        return;
    }
    size_t prese = 0;
    crvCassa::Trasmetti(
        crvComandiCassa::Righe(righe), AvvisoPorta,
        [&] { ErroreCassa(TestoInterruzione(righe, prese, false, "Stampa")); },
        &prese);
}

void crvPanelOperazioniScontrini::StampaDocumento() {
    ChiudiScontrino();
}

void crvPanelOperazioniScontrini::VaiAllImportoPagato() {
    // The change is worked out on what the cell being left holds.
    ConfermaCelleAperte();
    m_campoImportoPagato->SetFocus();
}

void crvPanelOperazioniScontrini::ChiudiScontrino() {
    // A cell still being typed into holds the user's last entry: it goes into its row
    // before anything is removed, summed, stored or sent.
    ConfermaCelleAperte();
    EliminaRigheVuote();
    // The save opens the register once its checks have passed (VerificaDocumento) and
    // sends the rows once the receipt is written, committing it only when the register
    // took them all (ScriviDocumento); a viewed receipt sends nothing.
    m_inviaAllaCassa = !Visualizza();
    wxCommandEvent vuoto;
    SalvaDocumento(vuoto);
    // A save that stopped closed the port before its box; this is the last guard. The
    // editor, if it closed, is only destroyed after this handler.
    m_cassa.reset();
    m_inviaAllaCassa = false;
}

void crvPanelOperazioniScontrini::PrimaDiSalvare() {
    EliminaRigheVuote();
    // The grid shows the rows again as they are now, empty ones gone, for a save
    // that stops at a check; the total stored is theirs, since an empty row may hold
    // a total typed at quantity 0 that nothing charges.
    AggiornaGrigliaRighe();
    CalcolaTotali();
}

void crvPanelOperazioniScontrini::SolaLetturaDocumento() {
    // Nothing can be saved or sent from a panel in a mode it does not know.
    if (!IsModoValido()) {
        m_bottoneOk->Disable();
        m_bottoneStampaScontrino->Disable();
    }
}

bool crvPanelOperazioniScontrini::VerificaNumero(const wxString& numero, const wxString&) {
    // Receipts are numbered within their day.
    wxString data = m_campoData->VerificaData() ? m_campoData->LeggiDataIso()
                                                : wxDateTime::Now().Format("%Y-%m-%d");
    bool usato = false;
    if (!crvSalvataggioScontrino::IsNumeroUsato(*m_db, crvNumeri::LeggiIntero(numero), data,
                                                usato)) {
        // A number that could not be checked is never taken as free.
        const wxString errore = m_db->UltimoErrore();
        crvPrenotazioneNumero::Rilascia(*m_db);
        SalvataggioInterrotto();
        crvSegnalatoreErrori::ErroreDb(m_descrizione.erroreVerificaNumero, errore);
        return false;
    }
    if (usato) {
        // No box while the file's write lock, or the register's port, is held.
        crvPrenotazioneNumero::Rilascia(*m_db);
        SalvataggioInterrotto();
        wxMessageBox(m_descrizione.numeroUsato, "Errore numero", wxOK | wxCENTRE);
        return false;
    }
    return true;
}

bool crvPanelOperazioniScontrini::ScriviDocumento(const wxString& numero, const wxString&) {
    crvTestataScontrino t;
    t.numero = numero;
    t.dataIso = m_campoData->LeggiDataIso();
    t.totale = TotaleDaSalvare();
    // A receipt sent to the register is stored as issued only once the register has
    // taken all of it: it is written inside the file's lock, the rows go out, and only
    // then is it committed. A register that stops in the middle leaves nothing stored
    // and the number free.
    std::unique_ptr<crvTransazione> emissione;
    if (m_cassa) {
        emissione = crvPrenotazioneNumero::Prendi(*m_db);
        if (!emissione)
            emissione = std::make_unique<crvTransazione>(*m_db);
    }
    const wxString idCaricato = m_idDocumento;
    // The failure's box comes after the port is closed and the save rolled back.
    wxString errore;
    if (!crvSalvataggioScontrino::Salva(*m_db, t, m_idDocumento, m_righe, false, &errore)) {
        emissione.reset();
        SalvataggioInterrotto();
        crvSegnalatoreErrori::Mostra("Errore DB", errore);
        return false;
    }
    if (!m_cassa)
        return true;
    const std::vector<RigaScontrino> righe = RigheDaInviare();
    size_t prese = 0;
    bool consegnato = m_cassa->Invia(crvComandiCassa::Righe(righe), &prese);
    consegnato = m_cassa->Chiudi() && consegnato;
    m_cassa.reset();
    if (consegnato && emissione->Conferma())
        return true;
    // Rolled back, with the lock, before the box.
    const wxString motivo = m_db->UltimoErrore();
    const int codice = m_db->UltimoCodice();
    emissione.reset();
    m_idDocumento = idCaricato;
    if (!consegnato)
        ErroreCassa(TestoInterruzione(righe, prese, true, "Stampa scontrino"));
    else
        crvSegnalatoreErrori::Mostra(
            "Errore DB",
            crvSalvataggioDocumento::TestoOccupato(
                crvSalvataggioDocumento::Azione::SALVATAGGIO,
                wxString::FromUTF8("La cassa ha ricevuto lo scontrino, ma il salvataggio non è "
                                   "stato confermato: "),
                codice, m_db->IsDaRiaprire() ? m_db->UltimoErrore() : motivo) +
                // A file left to its next opening takes nothing more: OK could not store it.
                (m_db->IsDaRiaprire()
                     ? wxString::FromUTF8("\nLo scontrino resta sullo schermo ma non può essere "
                                          "salvato in questo file: annotarlo prima di chiudere "
                                          "il programma.")
                     : wxString::FromUTF8("\nLo scontrino resta sullo schermo: salvarlo con OK, "
                                          "che non lo invia di nuovo alla cassa.")));
    return false;
}

void crvPanelOperazioniScontrini::SalvataggioInterrotto() {
    // Nothing was sent on it: the port is closed unused.
    m_cassa.reset();
}

bool crvPanelOperazioniScontrini::VerificaDocumento() {
    // A receipt without rows uses no number and charges nothing.
    if (RigheDaInviare().empty()) {
        AvvisoSenzaRighe(m_inviaAllaCassa
                             ? "non \xC3\xA8 stato inviato alla cassa n\xC3\xA9 salvato"
                             : "non \xC3\xA8 stato salvato");
        // The save took the empty rows away: the cashier scans into a new one at once.
        AggiungiRiga();
        return false;
    }
    if (!m_inviaAllaCassa)
        return true;
    // A fiscal receipt is printed once and only for a stored receipt: the register
    // must be reachable before anything is written. The port is opened here, after
    // the other checks and before the file is locked for the number, so that no other
    // program waits on it.
    m_cassa = std::make_unique<crvCassa>();
    if (!m_cassa->Apri()) {
        m_cassa.reset();
        AvvisoPorta();
        m_framePrincipale->m_modificato = true;
        return false;
    }
    return true;
}
