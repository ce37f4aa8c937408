/*
 * Builds and drives the product editor: a form made from one field table, a supplier line, a
 * category tree and a save that hands the values to crvSalvataggioProdotto. Each decimal field is
 * held twice, as text in its control and as an optional number in m_numeri; typing enters through
 * Digitato and program values through Disegna and Scrivi, so rules and save work on the full
 * number, not its shortened display. A key in a price field runs Ricalcola, which starts from the
 * snapshot m_base, applies one rule of crvRegolePrezzo and leaves the outcome in m_ultimo. While
 * m_aggiornamentoInCorso is set the rules stay still, which loading and filling depend on.
 * Category and component edits go straight to the database through crvScritturaMagazzino,
 * independent of the product's own save.
 */
#include "warehouse/crvPanelOperazioniMagazzino.h"
#include "common/crvTitolo.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvModi.h"
#include "common/crvOrdineTab.h"
#include "common/crvStampante.h"
#include "common/crvElementiPanel.h"
#include "controls/crvDomandaSiNo.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "controls/crvTestoEtichetta.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "warehouse/crvCategorieAlbero.h"
#include "controls/crvLimiteDigitazione.h"
#include "warehouse/crvPrintoutStampaPrezziDymo.h"
#include "warehouse/crvRegolePrezzo.h"
#include "warehouse/crvSalvataggioProdotto.h"
#include "warehouse/crvScritturaMagazzino.h"
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

namespace {
typedef crvPanelOperazioniMagazzino P;

// The form, top to bottom.
struct CampoForm {
    // The label drawn to the left of the field; no code looks a field up by it.
    const wchar_t* etichetta;
    // Serves both as window id, which the event table matches, and as index into m_campi, so it
    // has to stay within that array.
    int id;
    // Picks the control class in the constructor. Only DECIMALE fields keep a number in m_numeri;
    // the others are read back from their text.
    enum { TESTO, DECIMALE, INTERO } tipo;
    // The typing limit handed to crvLimiteDigitazione when the field is made.
    int lunghezza;
};
// Rows may be reordered freely, which changes only the look of the form and its tab order, because
// the rest of the code finds fields by id. A new decimal row also needs an event table entry that
// reaches Digitato, or typed text would never become its number.
const CampoForm CAMPI[] = {
    {L"Codice a barre", P::ID_CODICE_BARRE, CampoForm::TESTO, 20},
    {L"Codice", P::ID_CODICE, CampoForm::TESTO, 50},
    {L"Descrizione", P::ID_DESCRIZIONE, CampoForm::TESTO, 150},
    {L"Costo acquisto", P::ID_COSTO_ACQUISTO, CampoForm::DECIMALE, 10},
    {L"Costo medio", P::ID_COSTO_MEDIO, CampoForm::DECIMALE, 10},
    {L"Margine %", P::ID_MARGINE, CampoForm::DECIMALE, 10},
    {L"Ricarico %", P::ID_RICARICO, CampoForm::DECIMALE, 10},
    {L"Prezzo listino 1", P::ID_LISTINO1, CampoForm::DECIMALE, 10},
    {L"Prezzo listino 2", P::ID_LISTINO2, CampoForm::DECIMALE, 10},
    {L"Prezzo listino 3", P::ID_LISTINO3, CampoForm::DECIMALE, 10},
    {L"Quantita' posseduta", P::ID_QUANTITA, CampoForm::DECIMALE, 10},
    {L"Quantita' minima", P::ID_QUANTITA_MINIMA, CampoForm::DECIMALE, 10},
    {L"Iva %", P::ID_IVA, CampoForm::DECIMALE, 10},
    {L"Num. etichette stampate", P::ID_ETICHETTE, CampoForm::INTERO, 10},
};

// The fields the price rules read or write, in the order of StatoPrezzo.
const int CAMPO_PREZZO[] = {P::ID_COSTO_MEDIO, P::ID_RICARICO, P::ID_MARGINE, P::ID_LISTINO1,
                            P::ID_IVA};
// Has to equal the number of entries in CAMPO_PREZZO, since the loops in IndicePrezzo and Stato
// run up to it.
const int CAMPI_PREZZO = 5;
// Turns a field id into its slot in a StatoPrezzo: the list price, fourth in CAMPO_PREZZO, gives
// 3.
int IndicePrezzo(int id) {
    for (int i = 0; i < CAMPI_PREZZO; ++i)
        if (CAMPO_PREZZO[i] == id)
            return i;
    // An id outside the table lands on slot 0, the average cost. The callers pass only ids listed
    // in CAMPO_PREZZO, and new callers must do the same.
    return 0;
}

// Tells which ids have an entry in m_numeri that matters, by searching the form table.
bool Decimale(int id) {
    for (const CampoForm& c : CAMPI)
        if (c.id == id)
            return c.tipo == CampoForm::DECIMALE;
    // Reached also by ids that are no form field at all, such as the list check box, whose events
    // share SegnaModifica. Answering false keeps Digitato from indexing m_campi with them.
    return false;
}

// Filled with "0" at save when empty, in this order.
const int CAMPI_NUMERICI[] = {P::ID_COSTO_ACQUISTO, P::ID_COSTO_MEDIO, P::ID_LISTINO1,
                              P::ID_LISTINO2,       P::ID_LISTINO3,    P::ID_QUANTITA_MINIMA,
                              P::ID_QUANTITA,       P::ID_IVA,         P::ID_ETICHETTE,
                              P::ID_MARGINE,        P::ID_RICARICO};

// The font arrives by value, so the window it was taken from keeps its own. A size of 0 leaves the
// point size alone.
wxFont Grassetto(wxFont f, int punti = 0) {
    f.SetWeight(wxFONTWEIGHT_BOLD);
    if (punti > 0)
        f.SetPointSize(punti);
    return f;
}

bool Conferma(const wxString& domanda) {
    return crvDomandaSiNo::Si(domanda, "Richiesta conferma");
}

// A name typed in the category dialog; false when it was not confirmed.
bool ChiediNome(const wxString& richiesta, wxString& nome) {
    wxTextEntryDialog dialogo(nullptr, richiesta, "Nome categoria", "", wxOK | wxCANCEL);
    if (dialogo.ShowModal() != wxID_OK)
        return false;
    // Written only after OK, so a cancelled dialog leaves the caller's string as it was.
    nome = dialogo.GetValue();
    return true;
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelOperazioniMagazzino, wxPanel)
    EVT_TEXT(P::ID_CODICE_BARRE, crvPanelOperazioniMagazzino::SegnaModifica)
    EVT_TEXT(P::ID_CODICE, crvPanelOperazioniMagazzino::SegnaModifica)
    EVT_TEXT(P::ID_DESCRIZIONE, crvPanelOperazioniMagazzino::SegnaModificaDescrizione)
    EVT_TEXT(P::ID_COSTO_ACQUISTO, crvPanelOperazioniMagazzino::SegnaModifica)
    EVT_TEXT(P::ID_COSTO_MEDIO, crvPanelOperazioniMagazzino::RicalcolaDaCostoMedio)
    EVT_TEXT(P::ID_MARGINE, crvPanelOperazioniMagazzino::RicalcolaDaMargine)
    EVT_TEXT(P::ID_RICARICO, crvPanelOperazioniMagazzino::RicalcolaDaRicarico)
    EVT_TEXT(P::ID_QUANTITA, crvPanelOperazioniMagazzino::SegnaModifica)
    EVT_TEXT(P::ID_QUANTITA_MINIMA, crvPanelOperazioniMagazzino::SegnaModifica)
    EVT_TEXT(P::ID_ETICHETTE, crvPanelOperazioniMagazzino::SegnaModifica)
    EVT_TEXT(P::ID_IVA, crvPanelOperazioniMagazzino::RicalcolaDaIva)
    EVT_TEXT(P::ID_LISTINO1, crvPanelOperazioniMagazzino::RicalcolaDaPrezzoListino)
    EVT_TEXT(P::ID_LISTINO2, crvPanelOperazioniMagazzino::SegnaModifica)
    EVT_TEXT(P::ID_LISTINO3, crvPanelOperazioniMagazzino::SegnaModifica)
    EVT_BUTTON(P::ID_OK, crvPanelOperazioniMagazzino::Salva)
    EVT_BUTTON(P::ID_ANNULLA, crvPanelOperazioniMagazzino::Chiudi)
    EVT_BUTTON(P::ID_SCELTA_FORNITORE, crvPanelOperazioniMagazzino::SceltaFornitore)
    EVT_CHECKBOX(P::ID_A_LISTINO, crvPanelOperazioniMagazzino::SegnaModifica)
    EVT_BUTTON(P::ID_NUOVA_CATEGORIA, crvPanelOperazioniMagazzino::NuovaCategoria)
    EVT_BUTTON(P::ID_MODIFICA_CATEGORIA, crvPanelOperazioniMagazzino::ModificaCategoria)
    EVT_BUTTON(P::ID_ELIMINA_CATEGORIA, crvPanelOperazioniMagazzino::EliminaCategoria)
    EVT_BUTTON(P::ID_ETICHETTA_DYMO, crvPanelOperazioniMagazzino::StampaEtichettaDymo)
wxEND_EVENT_TABLE()
// clang-format on

crvPanelOperazioniMagazzino::crvPanelOperazioniMagazzino(crvFramePrincipale* frame,
                                                         crvDatabase* db, int modo,
                                                         long idProdotto)
    : wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      m_framePrincipale(frame), m_db(db), m_idProdotto(idProdotto),
      m_modificatoIniziale(frame->m_modificato), m_modo(modo) {
    // By now the initializer list has saved the frame's changed flag in m_modificatoIniziale. That
    // has to come before the mode switch below, which sets the flag for a new product.
    SetBackgroundColour(crvColoreSfondo());
    wxBoxSizer* verticale = new wxBoxSizer(wxVERTICAL);

    m_titolo = new crvTitolo(this, "Operazioni prodotti", 30);
    // The buttons are created before the form but placed in sizers further down. Tab order follows
    // creation in wxWidgets, hence the reordering by crvOrdineTab at the end of the constructor.
    wxWindow* pulsanteOk = CreaPulsanteImmagine(this, ID_OK, 7);
    wxWindow* pulsanteAnnulla = CreaPulsanteImmagine(this, ID_ANNULLA, 8);
    wxWindow* pulsanteDymo = CreaPulsanteImmagine(this, ID_ETICHETTA_DYMO, 36);
    wxWindow* pulsanteFornitore = CreaPulsanteImmagine(this, ID_SCELTA_FORNITORE, 27);

    switch (m_modo) {
    case MODO_NUOVO:
        m_titolo->SetLabel("Nuovo prodotto");
        break;
    case MODO_MODIFICA:
        m_titolo->SetLabel("Modifica prodotto");
        break;
    case MODO_VISUALIZZA:
        m_titolo->SetLabel("Visualizza prodotto");
        break;
    // An unknown mode only shows the box. Construction goes on with an empty form, because the
    // second switch has no case for it, and Salva writes nothing in such a mode.
    default:
        wxMessageBox("ERRORE INTERNO\ncrvPanelOperazioniMagazzino e' stato chiamato con paramtri "
                     "inesistenti\nContattare il fornitore per risolvere il problema",
                     "Errore interno", wxOK | wxICON_EXCLAMATION, nullptr);
        break;
    }
    verticale->Add(m_titolo, 0, wxALL | wxEXPAND, 10);

    wxFlexGridSizer* rigaFornitore = new wxFlexGridSizer(2, 5, 5);
    // Only the second column grows, so extra width goes to the supplier's name and not to the
    // label.
    rigaFornitore->AddGrowableCol(1);
    rigaFornitore->Add(new wxStaticText(this, wxID_ANY, "Fornitore"));
    m_nomeFornitore = new wxStaticText(this, wxID_ANY, "Ancora non selezionato");
    m_nomeFornitore->SetFont(Grassetto(GetFont()));
    rigaFornitore->Add(m_nomeFornitore, 1, wxEXPAND);
    verticale->Add(rigaFornitore, 0, wxALL | wxEXPAND, 10);
    verticale->Add(pulsanteFornitore, 0, wxALL, 10);

    wxScrolledWindow* modulo =
        new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    // A horizontal rate of 0 leaves vertical scrolling only, five pixels a step.
    modulo->SetScrollRate(0, 5);
    modulo->SetBackgroundColour(crvColoreSfondo());
    wxFlexGridSizer* grigliaModulo = new wxFlexGridSizer(2, 5, 5);
    grigliaModulo->AddGrowableCol(1);
    // The controls are children of the scrolled window, not of the panel. Their text events still
    // arrive, since command events climb to the parent, where the event table sorts them by id.
    for (const CampoForm& c : CAMPI) {
        grigliaModulo->Add(new wxStaticText(modulo, wxID_ANY, c.etichetta));
        wxTextCtrl* campo = nullptr;
        if (c.tipo == CampoForm::DECIMALE)
            campo = new vardoTestoNumericoVirgola(modulo, c.id, "");
        else if (c.tipo == CampoForm::INTERO)
            campo = new vardoTestoNumericoIntero(modulo, c.id, "");
        else
            campo = new wxTextCtrl(modulo, c.id, "");
        campo->SetBackgroundColour(crvColoreCampi());
        crvLimiteDigitazione::Applica(campo, c.lunghezza);
        // Stored by id and not by row, so m_campi does not follow the order of the form.
        m_campi[c.id] = campo;
        grigliaModulo->Add(campo, 1, wxEXPAND);
    }
    m_aListino = new wxCheckBox(modulo, ID_A_LISTINO, "Prodotto a listino");
    // The default for a new product; CaricaProdotto replaces it with the stored value.
    m_aListino->SetValue(true);
    grigliaModulo->Add(m_aListino);
    // Its scrolled area holds the whole form: squeezed into less, the last row (the
    // check box) would get a negative size.
    crvCompletaColonnaLaterale(modulo, grigliaModulo);
    // Layout tests m_modulo before it measures the form, so the two pointers are set once the area
    // and its sizer are complete.
    m_modulo = modulo;
    m_grigliaModulo = grigliaModulo;
    // Weight 3 against the category row's 1: where the minimum sizes allow it, 400 pixels to share
    // become 300 for the form and 100 for the tree.
    verticale->Add(modulo, 3, wxALL | wxEXPAND, 10);

    wxBoxSizer* rigaCategorie = new wxBoxSizer(wxHORIZONTAL);
    m_alberoCategorie = new wxTreeCtrl(this, ID_ALBERO, wxDefaultPosition, wxDefaultSize,
                                       wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT);
    m_alberoCategorie->SetBackgroundColour(crvColoreCampi());
    rigaCategorie->Add(m_alberoCategorie, 1, wxALL | wxEXPAND, 2);
    wxBoxSizer* pulsantiCategorie = new wxBoxSizer(wxVERTICAL);
    pulsantiCategorie->Add(CreaPulsanteImmagine(this, ID_NUOVA_CATEGORIA, 59), 0, wxALL | wxEXPAND,
                           7);
    pulsantiCategorie->Add(CreaPulsanteImmagine(this, ID_MODIFICA_CATEGORIA, 60), 0,
                           wxALL | wxEXPAND, 7);
    pulsantiCategorie->Add(CreaPulsanteImmagine(this, ID_ELIMINA_CATEGORIA, 61), 0,
                           wxALL | wxEXPAND, 7);
    rigaCategorie->Add(pulsantiCategorie, 0, wxALL, 2);
    rigaCategorie->AddStretchSpacer();
    verticale->Add(rigaCategorie, 1, wxALL | wxEXPAND, 2);
    m_itemRadice = m_alberoCategorie->AddRoot("Categorie");
    // With the root selected from the start, a new category has a parent at once and a product
    // saved without touching the tree gets no category.
    m_alberoCategorie->SelectItem(m_itemRadice);
    // Has to run before CaricaProdotto, which looks for the product's category among the ids
    // collected here.
    AggiungiCategorieAlbero();

    switch (m_modo) {
    case MODO_NUOVO:
        // A new product counts as changed from the beginning, so Chiudi asks even when nothing was
        // typed.
        m_framePrincipale->m_modificato = true;
        break;
    case MODO_MODIFICA:
    case MODO_VISUALIZZA:
        CaricaProdotto();
        // Setting the fields raised text events, and SegnaModifica marks the frame as changed
        // without looking at the guard. Putting the flag back here undoes that, so a product just
        // opened does not count as edited.
        m_framePrincipale->m_modificato = m_modificatoIniziale;
        if (m_modo == MODO_VISUALIZZA) {
            pulsanteFornitore->Disable();
            // Read-only rather than disabled, so the text can still be selected and copied.
            for (const CampoForm& c : CAMPI)
                m_campi[c.id]->SetEditable(false);
            m_aListino->Disable();
        }
        break;
    }

    wxBoxSizer* rigaPulsanti = new wxBoxSizer(wxHORIZONTAL);
    rigaPulsanti->AddStretchSpacer();
    rigaPulsanti->Add(pulsanteOk, 0, wxALL, 10);
    rigaPulsanti->AddStretchSpacer();
    rigaPulsanti->Add(pulsanteAnnulla, 0, wxALL, 10);
    rigaPulsanti->AddStretchSpacer();
    // The single price label is printed by the warehouse tools' Dymo printout.
    rigaPulsanti->Add(pulsanteDymo, 0, wxALL, 10);
    rigaPulsanti->AddStretchSpacer();
    verticale->Add(rigaPulsanti, 0, wxALL | wxEXPAND, 10);
    SetSizer(verticale);
    // Both snapshots start from the form as loaded, so the first key in a price field has values
    // to go back to. This must follow CaricaProdotto.
    m_ultimo = m_base = Stato();
    // The supplier's button, made after the form, stands above it.
    crvOrdineTab::ComeDisposto(this);
    // From here on a text event counts as typing and may run a price rule. Cleared any earlier,
    // the loading itself would recalculate stored prices.
    m_aggiornamentoInCorso = false;
}

// The normal pass comes first so that the form has a real size to judge. Only if crvVociInVista
// answers true is the area adapted and a second pass made, whose result is then the one returned.
bool crvPanelOperazioniMagazzino::Layout() {
    bool fatto = wxPanel::Layout();
    // Two to a row the form is wider: the area follows it, and the panel with it.
    if (m_modulo && crvVociInVista(m_modulo, m_grigliaModulo, 2)) {
        crvAdattaColonnaLaterale(m_modulo);
        fatto = wxPanel::Layout();
    }
    return fatto;
}

wxTextCtrl* crvPanelOperazioniMagazzino::Campo(int id) const {
    // An id outside the array gives null here, while the class's own methods index m_campi
    // directly and must pass valid ids.
    if (id < 0 || id >= static_cast<int>(sizeof(m_campi) / sizeof(m_campi[0])))
        return nullptr;
    return m_campi[id];
}

wxString crvPanelOperazioniMagazzino::TestoFornitore() const {
    // The counterpart of crvTestoEtichetta::Imposta, which writes the supplier's name; label text
    // should go through the pair in both directions.
    return crvTestoEtichetta::Leggi(m_nomeFornitore);
}

wxString crvPanelOperazioniMagazzino::Titolo() const {
    return m_titolo->GetLabel();
}

void crvPanelOperazioniMagazzino::AggiungiCategorieAlbero() {
    std::vector<crvNodoCategoria> nodi;
    // A failed read shows its box but does not stop the editor: the tree is filled with whatever
    // nodi holds.
    if (!crvAlberoCategorie::Leggi(*m_db, nodi))
        crvSegnalatoreErrori::ErroreDb(
            "Errore durante l'aggiornamento elenco categorie: ", m_db->UltimoErrore(), "Errore db");
    // Fills two lists in step: m_itemCategorie[i] is the tree node of the category whose id is
    // m_idCategorie[i]. Every later insert or removal has to touch both at the same position.
    crvCategorieAlbero::Riempi(m_alberoCategorie, m_itemRadice, nodi, m_itemCategorie,
                               m_idCategorie);
}

void crvPanelOperazioniMagazzino::CaricaProdotto() {
    bool ok = m_db->Esegui(
        "SELECT fornitori.ragione_sociale,magazzino.id_fornitore,magazzino.codice_barre,"
        "magazzino.codice,magazzino.descrizione,magazzino.costo_acquisto,"
        "magazzino.quantita_posseduta,magazzino.quantita_minima,magazzino.unita_misura_standard,"
        "magazzino.peso_lordo,magazzino.tara,magazzino.peso_netto,magazzino.colli,"
        "magazzino.iva_perc,magazzino.lotto,magazzino.prezzo_listino,magazzino.prezzo_listino2,"
        "magazzino.costo_medio,magazzino.sconto_perc1,magazzino.sconto_perc2,"
        "magazzino.sconto_perc3,magazzino.trasporto_perc,magazzino.giacenza_iniziale,"
        "magazzino.prg_carico,magazzino.prg_scarico,magazzino.margine,magazzino.ricarico,"
        "magazzino.categoria1,magazzino.categoria2,magazzino.a_magazzino,"
        "magazzino.id_categoria,magazzino.etichette_stampate,magazzino.prezzo_listino3,"
        "magazzino.marchio,magazzino.codice_art_forn FROM fornitori,magazzino WHERE "
        "(fornitori.id = magazzino.id_fornitore) AND (magazzino.id = ?)",
        {m_idProdotto}, [this](const crvRigaDb& r) {
            // This callback sees the columns by position in the SELECT, counted from 0, so a
            // column added anywhere but at the end shifts the indexes used below.
            crvTestoEtichetta::Imposta(m_nomeFornitore, r.TestoEsatto(0));
            m_idFornitore = static_cast<long>(r.Intero(1));
            // Pairs a result column with the field it fills; 17, for instance, is costo_medio.
            // Columns missing here are either handled separately below or not shown.
            const std::pair<int, int> colonne[] = {
                {2, ID_CODICE_BARRE},   {3, ID_CODICE},    {4, ID_DESCRIZIONE},
                {5, ID_COSTO_ACQUISTO}, {6, ID_QUANTITA},  {7, ID_QUANTITA_MINIMA},
                {13, ID_IVA},           {15, ID_LISTINO1}, {16, ID_LISTINO2},
                {17, ID_COSTO_MEDIO},   {25, ID_MARGINE},  {26, ID_RICARICO},
                {31, ID_ETICHETTE},     {32, ID_LISTINO3}};
            // Every number as the one reader reads it, drawn as the field draws
            // numbers and held whole behind it.
            for (const auto& c : colonne) {
                // Text and integer fields take the stored text unchanged. A decimal column without
                // a number leaves its field empty and its entry in m_numeri unset, which keeps
                // empty distinct from 0 until the save.
                const std::optional<double> numero = r.Importo(c.first);
                if (!Decimale(c.second))
                    m_campi[c.second]->SetValue(r.TestoEsatto(c.first));
                else if (!numero)
                    Scrivi(c.second, wxString(), numero);
                else
                    Disegna(c.second, *numero);
            }
            // The list price as it was given, text and number together, taken after the loop has
            // drawn it. Ricalcola returns to it when a rule arrives at the same price.
            m_listinoDato = {m_campi[ID_LISTINO1]->GetValue(), m_numeri[ID_LISTINO1]};
            const std::optional<double> ricarico = r.Importo(26), margine = r.Importo(25);
            const crvPercentualiPrezzo tenute =
                crvRegolePrezzo::Tenute(ricarico, margine, r.Reale(15), r.Reale(17));
            // The fields stand for the markup and margin kept for the rules; they show
            // as the stored ones do.
            if (ricarico || tenute.ricaricoRiempito)
                Disegna(ID_RICARICO, tenute.ricarico);
            if (margine || tenute.margineRiempito)
                Disegna(ID_MARGINE, tenute.margine);
            // What an unchanged save writes back: the stored markup and margin, not the
            // ones kept for the rules; an empty one as it was filled in.
            m_ricaricoCaricato = {ricarico && !tenute.ricaricoRiempito ? *ricarico
                                                                       : tenute.ricarico,
                                  tenute.ricarico, true};
            m_margineCaricato = {margine && !tenute.margineRiempito ? *margine : tenute.margine,
                                 tenute.margine, true};
            // Only the exact text 1 ticks the box; an empty column or another text clears it.
            m_aListino->SetValue(r.TestoEsatto(29) == "1");
            wxString categoria = r.TestoEsatto(30);
            // An id that matches no node, such as the -1 Salva stores for no category, leaves the
            // root selected.
            for (size_t i = 0; i < m_idCategorie.size(); ++i)
                if (m_idCategorie[i] == categoria)
                    m_alberoCategorie->SelectItem(m_itemCategorie[i]);
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella magazzino: ",
                                       m_db->UltimoErrore(), "Errore db");
}

void crvPanelOperazioniMagazzino::ImpostaFornitore(const wxString& idFornitore,
                                                   const wxString& nomeFornitore) {
    m_idFornitore = crvNumeri::LeggiIntero(idFornitore);
    crvTestoEtichetta::Imposta(m_nomeFornitore, nomeFornitore);
    // The new name can be longer or shorter than the old one, so the row is laid out again. The
    // changed flag is not touched here because SceltaFornitore has already set it.
    Layout();
}

void crvPanelOperazioniMagazzino::SegnaModifica(wxCommandEvent& event) {
    // Digitato picks out the decimal fields itself, so text fields, the integer field and the
    // check box can all share this handler.
    Digitato(event.GetId());
    m_framePrincipale->m_modificato = true;
}

void crvPanelOperazioniMagazzino::SegnaModificaDescrizione(wxCommandEvent&) {
    // The description has no number to read, and text set while the guard is up does not count as
    // an edit.
    if (!m_aggiornamentoInCorso)
        m_framePrincipale->m_modificato = true;
}

void crvPanelOperazioniMagazzino::SceltaFornitore(wxCommandEvent&) {
    // Set before the supplier panel opens, so the product counts as changed whatever happens
    // there.
    m_framePrincipale->m_modificato = true;
    m_framePrincipale->ApriPanelFornitoriDaOperazioniMagazzino();
}

void crvPanelOperazioniMagazzino::Chiudi(wxCommandEvent&) {
    if (m_framePrincipale->m_modificato) {
        if (!Conferma("Sono state effettuare modifiche, annullare le modifiche ed uscire?"))
            return;
        // Goes back to the value found at opening, not to false: if the frame already had unsaved
        // changes then, they stay marked.
        m_framePrincipale->m_modificato = m_modificatoIniziale;
    }
    m_framePrincipale->ChiudiPanelOperazioniMagazzinoDaMagazzino();
}

// --- price rules ---

void crvPanelOperazioniMagazzino::Digitato(int id) {
    // While m_scrittura is set the text comes from Scrivi, which has already stored the exact
    // number; reading it back would replace that number with its rounded form.
    if (m_scrittura || !Decimale(id))
        return;
    // What the user typed, read once: a text the editor drew into the field stands for
    // the number it drew.
    const wxString testo = m_campi[id]->GetValue();
    // Example: a markup of 100/3 is drawn as 33.3333. If the user deletes the last digit and types
    // it again, the text is found here and the field holds 100/3 once more, not 33.3333.
    auto disegnato = m_disegnati[id].find(testo);
    if (testo.empty())
        m_numeri[id].reset();
    else if (disegnato != m_disegnati[id].end())
        m_numeri[id] = disegnato->second;
    else
        m_numeri[id] = crvNumeri::LeggiReale(testo);
}

// An empty field counts as 0 in calculations. Code that must tell empty from 0 reads m_numeri
// itself, as Salva does for the percentages.
double crvPanelOperazioniMagazzino::Valore(int id) const {
    return m_numeri[id].value_or(0);
}

void crvPanelOperazioniMagazzino::Disegna(int id, double valore) {
    const wxString testo = id == ID_RICARICO || id == ID_MARGINE
                               ? crvNumeri::FormattaPercentuale(valore)
                               : crvNumeri::FormattaG(valore);
    // Texts drawn earlier stay known, so typing one of them again restores its number. If two
    // values draw the same text, the later one wins.
    m_disegnati[id][testo] = valore;
    Scrivi(id, testo, valore);
}

void crvPanelOperazioniMagazzino::Scrivi(int id, const wxString& testo,
                                         std::optional<double> numero) {
    // Stores the number first and then sets the text under m_scrittura. SetValue raises a text
    // event at once, as typing does, and without the flag Digitato would read the shortened text
    // over the number.
    m_numeri[id] = numero;
    m_scrittura = true;
    m_campi[id]->SetValue(testo);
    m_scrittura = false;
}

double crvPanelOperazioniMagazzino::PercentualeDaSalvare(int id) const {
    // Chooses between the percentage as stored and the one in use. If 33.33 was stored and 33.3333
    // is kept for the rules, an untouched field writes back 33.33; once an edit or a rule makes it
    // 40, 40 is saved.
    const PercentualeCaricata& caricata =
        id == ID_RICARICO ? m_ricaricoCaricato : m_margineCaricato;
    const double tenuta = Valore(id);
    // Exact comparison is enough, because an untouched field holds a copy of the very same number,
    // not a recomputed one.
    if (caricata.caricata && tenuta == caricata.tenuta)
        return caricata.memorizzata;
    return tenuta;
}

// Text and number are taken together, so that going back restores what the user saw as well as the
// value behind it.
P::StatoPrezzo crvPanelOperazioniMagazzino::Stato() const {
    StatoPrezzo s;
    for (int i = 0; i < CAMPI_PREZZO; ++i) {
        s.testi[i] = m_campi[CAMPO_PREZZO[i]]->GetValue();
        s.numeri[i] = m_numeri[CAMPO_PREZZO[i]];
    }
    return s;
}

// What a rule gets as input: the field being edited as it reads now, the others as they stood
// before the edit began. With comeEra the edited field too gives its old value, which lets
// Ricalcola tell whether it really changed.
double crvPanelOperazioniMagazzino::Ingresso(int id, bool comeEra) const {
    if (id == m_campoInCorso && !comeEra)
        return Valore(id);
    return m_base.numeri[IndicePrezzo(id)].value_or(0);
}

void crvPanelOperazioniMagazzino::Ripristina(int tranne) {
    // Just the three fields that rules write. Average cost and VAT are only ever inputs, so no
    // rule can have altered them.
    for (int id : {ID_RICARICO, ID_MARGINE, ID_LISTINO1}) {
        const int i = IndicePrezzo(id);
        if (id == tranne)
            continue;
        // Where the text already matches, only the number is put back, which spares the control a
        // SetValue and its event.
        if (m_campi[id]->GetValue() != m_base.testi[i])
            Scrivi(id, m_base.testi[i], m_base.numeri[i]);
        else
            m_numeri[id] = m_base.numeri[i];
    }
}

// Draws only the percentages that Tenute reports as filled in; one the user entered is left as
// typed.
void crvPanelOperazioniMagazzino::RiempiPercentuali(const crvPercentualiPrezzo& tenute) {
    if (tenute.ricaricoRiempito)
        Disegna(ID_RICARICO, tenute.ricarico);
    if (tenute.margineRiempito)
        Disegna(ID_MARGINE, tenute.margine);
}

// The shared path of the price handlers. The rule comes as a callable because it must read its
// inputs through Ingresso only after the base and the edited field are settled below. Example:
// with a list price of 12, typing 25 as markup computes a price from 2 at the first key; the
// second key puts 12 back and then computes from 25, so the first result leaves no trace.
template <class F> void crvPanelOperazioniMagazzino::Ricalcola(int campo, F regola) {
    Digitato(campo);
    // The fields written below raise events that lead back here. This stops them, or one rule's
    // result would set off the next rule.
    if (m_aggiornamentoInCorso)
        return;
    m_aggiornamentoInCorso = true;
    // The first key in a different price field makes the last outcome the new starting point.
    // Further keys in the same field keep the old one, so the base does not drift with every
    // digit.
    if (campo != m_campoInCorso) {
        m_base = m_ultimo;
        m_campoInCorso = campo;
    }
    // What an earlier key of this edit computed goes: the field as it reads now, over
    // the others as they stood, decides.
    Ripristina(campo);
    // If the field is back at the value it had before the edit, no rule runs: Ripristina has
    // already returned the others to their old state.
    if (crvRegolePrezzo::IngressoCambiato(Ingresso(campo, true), Ingresso(campo))) {
        // Without an average cost the list price stays as typed.
        const double costo = Ingresso(ID_COSTO_MEDIO);
        crvRisultatoPrezzo r = crvRegolePrezzo::ListinoSoloConCosto(regola(), costo);
        // Every rule writes its results in this order; a value the rule could not
        // compute leaves its field as it is. The price is an amount and keeps its
        // digits; the percentages show as "%g" and are kept whole for the next rule and
        // the save.
        if (r.prezzoListino && m_listinoDato.numero &&
            !crvRegolePrezzo::ListinoCambiato(r.prezzoListino, *m_listinoDato.numero)) {
            // The rule's price does not differ from the one typed or loaded, so that one comes
            // back with its own digits instead of a recomputed near-equal.
            if (m_campi[ID_LISTINO1]->GetValue() != m_listinoDato.testo)
                Scrivi(ID_LISTINO1, m_listinoDato.testo, m_listinoDato.numero);
            else
                m_numeri[ID_LISTINO1] = m_listinoDato.numero;
        } else if (auto p =
                       crvRegolePrezzo::ListinoCambiato(r.prezzoListino, Valore(ID_LISTINO1))) {
            Disegna(ID_LISTINO1, *p);
        }
        if (r.ricarico)
            Disegna(ID_RICARICO, *r.ricarico);
        if (r.margine)
            Disegna(ID_MARGINE, *r.margine);
    }
    // Taken after the results are written, and also when no rule ran, because the next field to be
    // edited starts from here.
    m_ultimo = Stato();
    m_framePrincipale->m_modificato = true;
    // Cleared last, since every write above relies on it to keep its own event quiet.
    m_aggiornamentoInCorso = false;
}

// A new cost is combined with the markup as it stood before the edit, not with one derived from a
// half-typed cost.
void crvPanelOperazioniMagazzino::RicalcolaDaCostoMedio(wxCommandEvent&) {
    Ricalcola(ID_COSTO_MEDIO, [this] {
        return crvRegolePrezzo::DaCostoMedio(Ingresso(ID_COSTO_MEDIO), Ingresso(ID_RICARICO));
    });
}

void crvPanelOperazioniMagazzino::RicalcolaDaIva(wxCommandEvent&) {
    Ricalcola(ID_IVA, [this] {
        return crvRegolePrezzo::DaIva(Ingresso(ID_COSTO_MEDIO), Ingresso(ID_RICARICO),
                                      Ingresso(ID_LISTINO1));
    });
}

void crvPanelOperazioniMagazzino::RicalcolaDaPrezzoListino(wxCommandEvent&) {
    // The number has to be current before it is copied into m_listinoDato below. Ricalcola reads
    // the field a second time with the same result.
    Digitato(ID_LISTINO1);
    // Only typing replaces the given price. When a rule writes this field the guard is set, and
    // the price the user or the database gave is still there to return to.
    if (!m_aggiornamentoInCorso)
        m_listinoDato = {m_campi[ID_LISTINO1]->GetValue(), m_numeri[ID_LISTINO1]};
    Ricalcola(ID_LISTINO1, [this] {
        return crvRegolePrezzo::DaPrezzoListino(Ingresso(ID_LISTINO1), Ingresso(ID_COSTO_MEDIO));
    });
}

void crvPanelOperazioniMagazzino::RicalcolaDaMargine(wxCommandEvent&) {
    Ricalcola(ID_MARGINE, [this] {
        return crvRegolePrezzo::DaMargine(Ingresso(ID_MARGINE), Ingresso(ID_COSTO_MEDIO));
    });
}

void crvPanelOperazioniMagazzino::RicalcolaDaRicarico(wxCommandEvent&) {
    Ricalcola(ID_RICARICO, [this] {
        return crvRegolePrezzo::DaRicarico(Ingresso(ID_RICARICO), Ingresso(ID_COSTO_MEDIO));
    });
}

// --- save ---

void crvPanelOperazioniMagazzino::Salva(wxCommandEvent&) {
    // -1 stands for no supplier chosen. The box comes at once, but the empty fields are still
    // filled before the method gives up.
    const bool senzaFornitore = m_idFornitore == -1;
    if (senzaFornitore)
        MostraFornitoreMancante();

    // Filling is no edit, so no rule runs for it: an empty markup or margin beside a
    // cost and a list price takes the one that gives that list price back, any other
    // empty number field 0.
    m_aggiornamentoInCorso = true;
    // Has to come before the loop that writes zeros: afterwards an empty markup or margin would
    // already read as 0 and could no longer be derived from price and cost.
    RiempiPercentuali(crvRegolePrezzo::Tenute(m_numeri[ID_RICARICO], m_numeri[ID_MARGINE],
                                              Valore(ID_LISTINO1), Valore(ID_COSTO_MEDIO)));
    for (int id : CAMPI_NUMERICI)
        if (m_campi[id]->GetValue().empty()) {
            // Decimal fields need their number set along with the text, which Disegna does. The
            // label count has no such number and takes plain text.
            if (Decimale(id))
                Disegna(id, 0);
            else
                m_campi[id]->SetValue("0");
        }
    m_aggiornamentoInCorso = false;
    // The filled values become the new starting point. Otherwise, if the editor stays open, the
    // next price key would restore the empty fields.
    m_ultimo = m_base = Stato();
    // No field is being edited any more, so the next price key begins a new edit even in the same
    // field as before.
    m_campoInCorso = -1;

    if (senzaFornitore)
        return;
    // In view mode OK simply closes the editor; nothing is written.
    if (m_modo != MODO_NUOVO && m_modo != MODO_MODIFICA) {
        Esci();
        return;
    }

    crvDatiProdotto d;
    d.idFornitore = m_idFornitore;
    d.codiceBarre = m_campi[ID_CODICE_BARRE]->GetValue();
    d.codice = m_campi[ID_CODICE]->GetValue();
    d.descrizione = m_campi[ID_DESCRIZIONE]->GetValue();
    // Amounts come from the numbers held behind the fields, so a value the display shortens is
    // saved in full.
    d.costoAcquisto = Valore(ID_COSTO_ACQUISTO);
    d.costoMedio = Valore(ID_COSTO_MEDIO);
    d.margine = PercentualeDaSalvare(ID_MARGINE);
    d.ricarico = PercentualeDaSalvare(ID_RICARICO);
    d.prezzoListino = Valore(ID_LISTINO1);
    d.prezzoListino2 = Valore(ID_LISTINO2);
    d.prezzoListino3 = Valore(ID_LISTINO3);
    d.quantitaPosseduta = Valore(ID_QUANTITA);
    d.quantitaMinima = Valore(ID_QUANTITA_MINIMA);
    d.ivaPerc = Valore(ID_IVA);
    // An integer field has no entry in m_numeri, so its text is parsed here.
    d.etichetteStampate = crvNumeri::LeggiIntero(m_campi[ID_ETICHETTE]->GetValue());
    d.aListino = m_aListino->GetValue();
    wxString categoria = IdCategoriaSelezionata();
    // With the root selected the id is empty and -1, meaning no category, is stored.
    d.idCategoria = categoria.empty() ? -1 : crvNumeri::LeggiIntero(categoria);

    crvEsitoSalvataggioProdotto esito =
        m_modo == MODO_NUOVO ? crvSalvataggioProdotto::Nuovo(*m_db, d)
                             : crvSalvataggioProdotto::Modifica(*m_db, m_idProdotto, d);
    if (!esito.ok) {
        // Nothing was written: the editor stays open with what was typed.
        m_framePrincipale->m_modificato = true;
        if (esito.fornitoreMancante)
            MostraFornitoreMancante();
        else
            crvSegnalatoreErrori::ErroreDb(esito.prefisso, esito.errore);
        return;
    }
    // The id is taken over only for a row that was really added; when the writer reports unito,
    // m_idProdotto stays as it was. It is assigned before Esci, which hands control to the frame.
    if (m_modo == MODO_NUOVO && !esito.unito)
        m_idProdotto = static_cast<long>(esito.idProdotto);
    Esci();
}

void crvPanelOperazioniMagazzino::MostraFornitoreMancante() {
    wxMessageBox("Bisogna selezionare il fornitore prima di poter proseguire", "Errore fornitore",
                 wxOK | wxCENTRE, nullptr);
}

void crvPanelOperazioniMagazzino::Esci() {
    // Leaves without a question, unlike Chiudi. The flag is put back first and closing comes last,
    // so no member is used once the frame has begun to close the editor.
    m_framePrincipale->m_modificato = m_modificatoIniziale;
    m_framePrincipale->ChiudiPanelOperazioniMagazzinoDaMagazzino();
}

// --- categories ---

wxString crvPanelOperazioniMagazzino::IdCategoriaSelezionata() const {
    // Empty when the selected node is not in the category list, which is the case for the root.
    // Callers test for that before they write.
    return crvCategorieAlbero::IdDi(m_itemCategorie, m_idCategorie,
                                    m_alberoCategorie->GetSelection());
}

void crvPanelOperazioniMagazzino::NuovaCategoria(wxCommandEvent&) {
    wxTreeItemId padre = m_alberoCategorie->GetSelection();
    if (!padre.IsOk())
        return;
    wxString nome;
    if (!ChiediNome("Nuova categoria", nome))
        return;
    // The root has no row of its own, so a top-level category gets -1 as its parent.
    wxString idPadre = padre == m_itemRadice ? wxString("-1") : IdCategoriaSelezionata();
    if (idPadre.empty())
        return;

    // The NULL lets SQLite assign the id. Without a column list the values have to match the
    // table's columns in number and order.
    const char* sql = "INSERT INTO categorie VALUES(NULL,?,?,datetime('now'),datetime('now'))";
    // The steps count only once Conferma succeeds; each early return below leaves without it.
    crvScritturaMagazzino scrittura(*m_db, crvSalvataggioDocumento::Azione::SALVATAGGIO);
    if (!scrittura.Passo(sql, {crvNumeri::LeggiIntero(idPadre), nome},
                         wxString("Errore durante l'aggiunta della categoria: ") + sql + " - "))
        return;
    // Read straight after the insert, because another insert on this connection would replace the
    // last id.
    long long id = m_db->UltimoId();
    if (!scrittura.Conferma())
        return;
    // The node appears only once its row exists, paired with that row's id.
    wxTreeItemId nodo = m_alberoCategorie->AppendItem(padre, nome);
    m_itemCategorie.push_back(nodo);
    m_idCategorie.Add(wxString::Format("%lld", id));
}

void crvPanelOperazioniMagazzino::ModificaCategoria(wxCommandEvent&) {
    wxTreeItemId nodo = m_alberoCategorie->GetSelection();
    wxString id = IdCategoriaSelezionata();
    // The top node "Categorie" is no category: there is nothing to rename.
    if (!nodo.IsOk() || id.empty())
        return;
    wxString nome;
    if (!ChiediNome("Modifica categoria", nome))
        return;
    const char* sql = "UPDATE categorie SET nome = ? WHERE (categorie.id == ?)";
    crvScritturaMagazzino scrittura(*m_db, crvSalvataggioDocumento::Azione::SALVATAGGIO);
    if (!scrittura.Passo(sql, {nome, crvNumeri::LeggiIntero(id)},
                         wxString("Errore durante la modifica della categoria: ") + sql + " - ") ||
        !scrittura.Conferma())
        return;
    // The label changes only after the database has confirmed, so tree and table show the same
    // name when the write fails.
    m_alberoCategorie->SetItemText(nodo, nome);
}

void crvPanelOperazioniMagazzino::EliminaCategoria(wxCommandEvent&) {
    wxTreeItemId nodo = m_alberoCategorie->GetSelection();
    wxString id = IdCategoriaSelezionata();
    if (!nodo.IsOk() || id.empty())
        return;
    // The delete below removes a single row. Subcategories left behind would point to a parent
    // that no longer exists, so they have to go first.
    if (m_alberoCategorie->ItemHasChildren(nodo)) {
        wxMessageBox("Eliminare tutte le sottocategorie prima di eliminare la categoria "
                     "selezionata");
        return;
    }
    if (!Conferma("Sei sicuro di voler eliminare la categoria selezionata?"))
        return;

    const long idCategoria = crvNumeri::LeggiIntero(id);
    // Removing the category and moving its products to -1 form one write: if the second step
    // fails, the first is not confirmed either and no product is left with a deleted category.
    crvScritturaMagazzino scrittura(*m_db, crvSalvataggioDocumento::Azione::ELIMINAZIONE);
    // On failure nothing changed: the tree stays as it was.
    if (!scrittura.Passo("DELETE FROM categorie WHERE (categorie.id = ?)", {idCategoria},
                         "Errore durante l'eliminazione della categoria: ") ||
        !scrittura.Passo(
            "UPDATE magazzino SET id_categoria='-1' WHERE (magazzino.id_categoria = ?)",
            {idCategoria}, "Errore durante l'aggiornamento delle categorie: ") ||
        !scrittura.Conferma("Errore durante l'eliminazione della categoria: "))
        return;
    // Walks backwards so that erasing does not shift entries still to be visited. The test comes
    // before the decrement: with three entries i is 2, 1, 0 and the loop ends without using the
    // wrapped unsigned value.
    for (size_t i = m_itemCategorie.size(); i-- > 0;)
        if (m_itemCategorie[i] == nodo) {
            m_itemCategorie.erase(m_itemCategorie.begin() + i);
            m_idCategorie.RemoveAt(i);
        }
    // Comes after the loop, which still compares entries with this node.
    m_alberoCategorie->Delete(nodo);
}

// --- components ---

void crvPanelOperazioniMagazzino::AggiornaDipendenze() {
    // Rebuilds everything from the table. Position i in m_idDipendenze, in m_righeDipendenze and
    // in the grid means the same component, so all are emptied together and refilled together.
    m_idDipendenze.Clear();
    m_righeDipendenze.clear();
    if (m_grigliaDipendenze && m_grigliaDipendenze->GetNumberRows() > 0)
        m_grigliaDipendenze->DeleteRows(0, m_grigliaDipendenze->GetNumberRows());
    // The row id, not the `id` column: a table from before version 4.3 leaves `id` NULL.
    bool ok =
        m_db->Esegui("SELECT dipendenze_magazzino.rowid,magazzino.codice,magazzino.descrizione,"
                     "dipendenze_magazzino.quantita FROM dipendenze_magazzino,magazzino WHERE "
                     "(magazzino.id = dipendenze_magazzino.id_dipendenza) AND "
                     "(dipendenze_magazzino.id_prodotto = ?)",
                     {m_idProdotto}, [this](const crvRigaDb& r) {
                         m_idDipendenze.Add(r.TestoEsatto(0));
                         wxArrayString riga;
                         for (int c = 1; c <= 3; ++c)
                             riga.Add(r.TestoEsatto(c));
                         m_righeDipendenze.push_back(riga);
                         // The lists are kept even without a grid; the grid only mirrors them.
                         if (m_grigliaDipendenze) {
                             m_grigliaDipendenze->AppendRows(1);
                             int n = m_grigliaDipendenze->GetNumberRows() - 1;
                             // Column 0 of the query is the row id and is not shown, so code,
                             // description and quantity, columns 1 to 3, land in cells 0 to 2.
                             for (int c = 0; c < 3; ++c)
                                 m_grigliaDipendenze->SetCellValue(n, c, riga[c]);
                         }
                         return true;
                     });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura delle dipendenze magazzino: ",
                                       m_db->UltimoErrore(), "Errore db");
    // With no components there is nothing to delete, so the button follows the list at each
    // reload.
    if (m_pulsanteEliminaDipendenza)
        m_pulsanteEliminaDipendenza->Enable(!m_idDipendenze.empty());
}

void crvPanelOperazioniMagazzino::ScegliDipendenza(wxCommandEvent&) {
    m_framePrincipale->m_modificato = true;
    m_framePrincipale->ApriPanelSceltaDipendenzaMagazzinoDaOperazioniMagazzino(
        wxString::Format("%ld", m_idProdotto));
}

void crvPanelOperazioniMagazzino::EliminaDipendenza(wxCommandEvent&) {
    // Without a grid the row comes from m_rigaDipendenza instead of the cursor.
    int riga = m_grigliaDipendenze ? m_grigliaDipendenze->GetGridCursorRow() : m_rigaDipendenza;
    // No component row under the cursor: nothing to delete.
    if (riga < 0 || riga >= static_cast<int>(m_idDipendenze.size()))
        return;
    m_framePrincipale->m_modificato = true;
    if (!Conferma("Sei sicuro di voler eliminare la dipendenza selezionata?"))
        return;
    crvScritturaMagazzino scrittura(*m_db, crvSalvataggioDocumento::Azione::ELIMINAZIONE);
    // Conferma runs only if the delete went through. The result is not tested, because the reload
    // below shows the table as it now is in either case.
    scrittura.Passo("DELETE FROM dipendenze_magazzino WHERE (dipendenze_magazzino.rowid = ?)",
                    {crvNumeri::LeggiIntero(m_idDipendenze[riga])},
                    "Errore durante l'eliminazione della dipendenza: ") &&
        scrittura.Conferma();
    AggiornaDipendenze();
}

void crvPanelOperazioniMagazzino::ModificaQuantitaDipendenza(wxGridEvent& event) {
    // Whichever cell the event names, the quantity in column 2 of that row is read and written
    // again.
    if (m_grigliaDipendenze)
        ImpostaQuantitaDipendenza(event.GetRow(),
                                  m_grigliaDipendenze->GetCellValue(event.GetRow(), 2));
}

void crvPanelOperazioniMagazzino::ImpostaQuantitaDipendenza(int riga, const wxString& testo) {
    if (riga < 0 || riga >= static_cast<int>(m_idDipendenze.size()))
        return;
    // Read as every field reads a typed number ("1.234,56" is 1234.56, not 1.234).
    const double numero = crvNumeri::LeggiReale(testo);
    // An emptied cell stays empty instead of being formatted as a number.
    const wxString quantita = testo.empty() ? testo : crvNumeri::FormattaEsatto(numero);
    // The cell now shows the number as it was understood. wxGrid raises no change event when code
    // sets a cell, so the handler above is not entered again.
    if (m_grigliaDipendenze)
        m_grigliaDipendenze->SetCellValue(riga, 2, quantita);
    // Keeps the list in step with the grid, where the quantity is the third entry of a row.
    m_righeDipendenze[riga][2] = quantita;
    crvScritturaMagazzino scrittura(*m_db, crvSalvataggioDocumento::Azione::SALVATAGGIO);
    scrittura.Passo("UPDATE dipendenze_magazzino SET quantita = ? WHERE "
                    "(dipendenze_magazzino.rowid = ?)",
                    {numero, crvNumeri::LeggiIntero(m_idDipendenze[riga])},
                    "Errore durante la scrittura della quantita' dipendenza: ") &&
        scrittura.Conferma();
}

void crvPanelOperazioniMagazzino::ComponiCodiceBarre() {
    // Joins supplier id, description and first list price without separators: supplier 12 with
    // description Penna gives 12Penna followed by the price. SetValue raises the text event, so
    // the product is marked as changed.
    m_campi[ID_CODICE_BARRE]->SetValue(wxString::Format("%ld", m_idFornitore) +
                                       m_campi[ID_DESCRIZIONE]->GetValue() +
                                       crvNumeri::Formatta2f(Valore(ID_LISTINO1)));
}

void crvPanelOperazioniMagazzino::StampaEtichettaDymo(wxCommandEvent&) {
    // The fields as they stand, unsaved edits included.
    crvPrintoutStampaPrezziDymo printout("Printout Dymo", m_campi[ID_CODICE_BARRE]->GetValue(),
                                         m_campi[ID_DESCRIZIONE]->GetValue(),
                                         m_campi[ID_LISTINO1]->GetValue());
    crvStampante::Stampa(this, printout, crvStampante::CON_APOSTROFO);
}
