/*
 * Builds and runs an editor for one commercial document: header, rows, warehouse search, payments,
 * totals, saving and printing. A crvDescrizioneDocumento supplies the texts, ids, columns and
 * table name, and its tipo supplies the rules that vary by kind of document. After the
 * constructor, Costruisci must run: it lays out the window, loads or proposes the data, draws the
 * totals and only then settles the frame's changed flag. Edits go from the grids into the rows
 * model and the payments, and TotaliCalcolati sums those again for screen, storage and print.
 * Saving repeats the number check inside a write lock before anything is stored.
 */
#include "documents/crvPanelOperazioniDocumento.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvLarghezzeColonne.h"
#include "common/crvModi.h"
#include "common/crvOrdineTab.h"
#include "common/crvStampante.h"
#include "controls/crvConversioni.h"
#include "controls/crvDataDigitata.h"
#include "controls/crvDomandaSiNo.h"
#include "controls/crvLimiteDigitazione.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "controls/crvGrigliaModificabile.h"
#include "controls/crvTestoEtichetta.h"
#include "db/crvDatabase.h"
#include "db/crvRigaDb.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvGrigliaPagamentiDocumento.h"
#include "documents/crvIstruzioniPagamenti.h"
#include "documents/crvModelloRighe.h"
#include "documents/crvNumerazione.h"
#include "documents/crvPrenotazioneNumero.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/crvSalvataggioDocumento.h"
#include "documents/crvTotaliDocumento.h"
#include <wx/bmpbuttn.h>
#include <algorithm>
#include <typeinfo>
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// The fornitore flag is not set here. CaricaTestataDocumento reads it to choose between the
// clienti and fornitori tables, so it decides the SQL as well as the captions.
crvParteDocumento crvParteDocumento::Cliente() {
    crvParteDocumento p;
    p.didascaliaCodice = "Cod. cliente";
    p.didascaliaNome = "Rag. sociale / Nome";
    p.nonSelezionato = "Cliente ancora non selezionato";
    p.titoloMancante = "Errore cliente";
    p.testoMancante = "Bisogna selezionare il cliente per poter proseguire";
    return p;
}

// Sets the fornitore flag together with the texts: the two must agree, or the header would be
// joined to the wrong table under the right captions.
crvParteDocumento crvParteDocumento::Fornitore() {
    crvParteDocumento p;
    p.fornitore = true;
    p.didascaliaCodice = "Cod. fornitore";
    p.didascaliaNome = "Rag. sociale / Nome";
    p.nonSelezionato = "Fornitore ancora non selezionato";
    p.titoloMancante = "Errore fornitore";
    p.testoMancante = "Bisogna selezionare il fornitore per poter proseguire";
    return p;
}

crvDescrizioneDocumento::crvDescrizioneDocumento(crvTipiDocumento::Documento documento)
    : tipo(crvTipiDocumento::Di(documento)) {}

// Composes the three window titles from one noun. With nuovo "Nuovo" and nome "ordine" they read
// "Nuovo ordine", "Modifica ordine" and "Visualizza ordine"; nuovo is passed apart so that it can
// agree in gender with the noun.
void crvDescrizioneDocumento::Nomi(const wxString& nomeClasse, const wxString& operazioni,
                                   const wxString& nuovo, const wxString& nome,
                                   const wxString& numero) {
    classe = nomeClasse;
    didascaliaNumero = numero;
    titolo = operazioni;
    titoloNuovo = nuovo + " " + nome;
    titoloModifica = "Modifica " + nome;
    titoloVisualizza = "Visualizza " + nome;
}

// Derives from the table's name the keys under which the column widths are kept. For "ordini" they
// are "operazioni_ordini", "operazioni_ordini_tab_magazzino" and
// "operazioni_ordini_tab_pagamenti". The same keys serve to read the widths on building and to
// write them on destruction, so changing the pattern loses the widths users already have.
void crvDescrizioneDocumento::Tabella(const wxString& nome) {
    tabella = nome;
    const wxString chiave = "operazioni_" + nome;
    chiaveRighe = chiave;
    chiaveMagazzino = chiave + "_tab_magazzino";
    chiavePagamenti = chiave + "_tab_pagamenti";
}

// The three arguments are fragments of Italian sentences. The last one carries its own
// preposition: "dell'ordine" gives "il numero dell'ordine e' gia utilizzato". The first two
// messages end with a colon because the database's error text is shown with them.
void crvDescrizioneDocumento::TestiNumero(const wxString& prossimo, const wxString& verifica,
                                          const wxString& delNumero) {
    erroreProssimoNumero = "Errore durante la ricerca del prossimo numero " + prossimo + ": ";
    erroreVerificaNumero = "Errore durante la verifica del numero " + verifica + ": ";
    numeroUsato = "Attenzione,\n il numero " + delNumero +
                  " e' gia utilizzato,\n cambiarlo prima di proseguire";
}

namespace {
// The headings of the rows grid's columns, as every document names them.
const crvColonnaRiga INTESTAZIONI[] = {
    {CAMPO_CODICE_BARRE, "Codice barre"}, {CAMPO_CODICE, "Codice"},
    {CAMPO_DESCRIZIONE, "Descrizione"},   {CAMPO_UNITA_MISURA, "Unita' misura"},
    {CAMPO_QUANTITA, "Quantita'"},        {CAMPO_IVA, "Iva%"},
    {CAMPO_PREZZO, "Prezzo unitario"},    {CAMPO_SCONTO, "Sconto"},
    {CAMPO_SCONTO2, "Sconto2"},           {CAMPO_TOTALE, "Totale"},
    {CAMPO_TOTALE_IVATO, "Totale ivato"}, {CAMPO_DATA_CONSEGNA, "Data consegna"}};

// Column 0 (the barcode, or an empty column without a heading), then `campi`; a
// CAMPO_NESSUNO among them adds no column.
std::vector<crvColonnaRiga> Colonne(bool codiceBarre, std::initializer_list<crvCampoRiga> campi) {
    // The first element is chosen apart from the others because column 0 exists in both cases:
    // without barcodes it stays as a column tied to no field, and the positions of the columns
    // after it do not move.
    std::vector<crvColonnaRiga> colonne = {codiceBarre ? INTESTAZIONI[0]
                                                       : crvColonnaRiga{CAMPO_NESSUNO, ""}};
    // The outer loop runs over the requested fields, so the columns come out in the caller's order
    // and not in that of the table of headings. A field the table does not list, such as
    // CAMPO_NESSUNO, matches nothing and is dropped.
    for (crvCampoRiga campo : campi)
        for (const crvColonnaRiga& c : INTESTAZIONI)
            if (c.campo == campo)
                colonne.push_back(c);
    return colonne;
}
} // namespace

// Gives eleven columns: column 0 and the ten fields listed, with the two discounts between the
// price and the totals.
std::vector<crvColonnaRiga> crvDescrizioneDocumento::ColonneConSconti(bool codiceBarre) {
    return Colonne(codiceBarre,
                   {CAMPO_CODICE, CAMPO_DESCRIZIONE, CAMPO_UNITA_MISURA, CAMPO_QUANTITA, CAMPO_IVA,
                    CAMPO_PREZZO, CAMPO_SCONTO, CAMPO_SCONTO2, CAMPO_TOTALE, CAMPO_TOTALE_IVATO});
}

// Gives eight columns, or nine when the kind keeps a delivery date on its rows. The conditional
// entry relies on Colonne dropping CAMPO_NESSUNO.
std::vector<crvColonnaRiga>
crvDescrizioneDocumento::ColonneOrdine(const crvTipiDocumento::Tipo& tipo, bool codiceBarre) {
    return Colonne(codiceBarre, {CAMPO_CODICE, CAMPO_DESCRIZIONE, CAMPO_QUANTITA, CAMPO_IVA,
                                 CAMPO_PREZZO, CAMPO_TOTALE, CAMPO_TOTALE_IVATO,
                                 tipo.DataConsegna() ? CAMPO_DATA_CONSEGNA : CAMPO_NESSUNO});
}

// Ready-made description for the order kinds, which differ in document type, class name, table and
// barcode column. The constructor must have set d.tipo before the columns are chosen, because
// ColonneOrdine asks it about the delivery date. Ids, party and frame methods are not filled in
// here and are left to the caller.
crvDescrizioneDocumento crvDescrizioneDocumento::Ordine(crvTipiDocumento::Documento documento,
                                                        const wxString& nomeClasse,
                                                        const wxString& tabella, bool codiceBarre) {
    crvDescrizioneDocumento d(documento);
    d.Nomi(nomeClasse, "Operazioni ordine", "Nuovo", "ordine", "Ordine numero");
    d.Tabella(tabella);
    d.colonne = ColonneOrdine(d.tipo, codiceBarre);
    d.lunghezzaTestoAggiuntivo = 200;
    d.TestiNumero("ordine", "ordine", "dell'ordine");
    return d;
}

// Takes note of the frame's changed flag as it stood before the editor opened. Cancelling, a
// successful save and the end of Costruisci put that value back, so a change already pending
// elsewhere in the frame is not forgotten. No child control exists until Costruisci is called.
crvPanelOperazioniDocumento::crvPanelOperazioniDocumento(crvFramePrincipale* frame, int modo,
                                                         crvDatabase* db,
                                                         const wxString& idDocumento,
                                                         const crvDescrizioneDocumento& descrizione,
                                                         bool visibile)
    : m_framePrincipale(frame), m_db(db), m_idDocumento(idDocumento), m_modo(modo),
      m_descrizione(descrizione), m_modificatoIniziale(frame->m_modificato) {
    // An editor built only to print is never shown.
    if (!visibile)
        Hide();
    // The window is made in two steps, default construction and then Create, so that the Hide
    // above can act before the native window exists.
    Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    SetBackgroundColour(crvColoreSfondo());
    const crvDescrizioneDocumento::InfoPrezzi& p = descrizione.infoPrezzi;
    if (!p.tabella.empty())
        m_infoPrezzi.reset(new crvInfoPrezzi(p.tabella, p.tabellaRighe, p.colonna));
}

// Stores the column widths while the grids still exist: child windows are destroyed by the base
// class's destructor, which runs after this body. The pointers are tested because a screen may
// lack some of the grids. The warehouse search is deleted by hand, after its widths are written.
crvPanelOperazioniDocumento::~crvPanelOperazioniDocumento() {
    if (m_grigliaRighe)
        crvLarghezzeColonne::Salva(*m_grigliaRighe, m_descrizione.chiaveRighe);
    if (m_magazzino)
        m_magazzino->ScriviLarghezze(m_descrizione.chiaveMagazzino);
    if (m_grigliaPagamenti)
        crvLarghezzeColonne::Salva(*m_grigliaPagamenti, m_descrizione.chiavePagamenti);
    delete m_magazzino;
}

// An unknown mode is not fatal: Costruisci then loads nothing and makes the editor read-only, and
// SalvaDocumento only closes it.
bool crvPanelOperazioniDocumento::IsModoValido() const {
    return m_modo == MODO_NUOVO || m_modo == MODO_MODIFICA || m_modo == MODO_VISUALIZZA;
}

wxStaticText* crvPanelOperazioniDocumento::Didascalia(wxWindow* genitore,
                                                      const wxString& testo) const {
    return new wxStaticText(genitore, wxID_ANY, testo);
}

// With punti zero or negative the label keeps the default size and only the weight changes. The
// font has to be set again on the label, because GetFont returns a copy.
wxStaticText* crvPanelOperazioniDocumento::Grassetto(wxWindow* genitore, const wxString& testo,
                                                     int punti) {
    wxStaticText* t = new wxStaticText(genitore, wxID_ANY, testo);
    wxFont f = t->GetFont();
    f.SetWeight(wxFONTWEIGHT_BOLD);
    if (punti > 0)
        f.SetPointSize(punti);
    t->SetFont(f);
    return t;
}

// Lays the windows side by side in list order. The pointers are used untested, so an optional
// field must be checked by the caller before it goes in the list.
wxBoxSizer* crvPanelOperazioniDocumento::Riga(std::initializer_list<wxWindow*> finestre) {
    wxBoxSizer* s = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* w : finestre)
        s->Add(w, 0, wxALL, 2);
    return s;
}

// A length of zero means no typing limit, only the colour. The limit protects against typing; it
// is not a check made on saving.
void crvPanelOperazioniDocumento::ColoraCampo(wxTextCtrl* campo, unsigned long lunghezza) {
    campo->SetBackgroundColour(crvColoreCampi());
    if (lunghezza > 0)
        crvLimiteDigitazione::Applica(campo, long(lunghezza));
}

// Text set by the program raises the same event as typing, so loading a document marks it as
// changed too. Costruisci relies on this being undone when it restores the flag after loading. The
// pointers must not be null.
void crvPanelOperazioniDocumento::SegnaSuTesto(std::initializer_list<wxTextCtrl*> campi) {
    for (wxTextCtrl* t : campi)
        // Passed on: the field's length limit judges the same change.
        t->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
            e.Skip();
            SegnaModificaFlag();
        });
}

namespace {
void ColoraGriglia(wxGrid* g) {
    g->SetDefaultCellBackgroundColour(crvColoreCampi());
    g->SetLabelBackgroundColour(crvColoreSfondo());
    g->SetLabelTextColour(*wxBLACK);
}

// A page scrolls on a screen too short for it (a laptop's), rather than squeezing its
// grids below their least size or leaving fields under the window's edge.
wxPanel* Pagina(wxNotebook* schede) {
    wxScrolledWindow* p = new wxScrolledWindow(schede, wxID_ANY, wxDefaultPosition,
                                               wxDefaultSize, wxVSCROLL | wxTAB_TRAVERSAL);
    p->SetScrollRate(0, 10);
    p->SetBackgroundColour(crvColoreSfondo());
    return p;
}

// The new-row and remove-row buttons (and any more) in a column right of a grid.
wxBoxSizer* GrigliaConComandi(wxGrid* griglia, std::initializer_list<wxWindow*> comandi) {
    // The grid takes the spare width and the buttons keep their own. A null entry becomes an empty
    // slot, which lets the payments page pass its cash button whether or not the kind has one.
    wxBoxSizer* riga = new wxBoxSizer(wxHORIZONTAL);
    riga->Add(griglia, 1, wxEXPAND | wxALL, 2);
    wxBoxSizer* colonna = new wxBoxSizer(wxVERTICAL);
    for (wxWindow* w : comandi) {
        if (!w)
            colonna->Add(0, 0);
        else
            colonna->Add(w, 0, wxEXPAND | wxALL, 7);
    }
    riga->Add(colonna, 0, wxALL, 2);
    return riga;
}

// A row of captions each followed by its bold value label.
wxBoxSizer* RigaValori(wxWindow* genitore, std::initializer_list<const char*> didascalie,
                       std::initializer_list<wxStaticText**> valori) {
    wxBoxSizer* s = new wxBoxSizer(wxHORIZONTAL);
    // Captions and label pointers are walked in step with no length check, so both lists must have
    // the same number of entries. Each new label is written into the member whose address was
    // passed, which is how the totals and the price information reach their labels later.
    auto v = valori.begin();
    for (const char* d : didascalie) {
        wxStaticText* t = new wxStaticText(genitore, wxID_ANY, "0.00");
        wxFont f = t->GetFont();
        f.SetWeight(wxFONTWEIGHT_BOLD);
        t->SetFont(f);
        **v++ = t;
        s->Add(new wxStaticText(genitore, wxID_ANY, d), 0, wxALL, 2);
        s->Add(t, 1, wxALL, 2);
    }
    return s;
}
} // namespace

// Builds the whole editor and then fills it, in an order that matters: controls, handlers, data,
// totals, changed flag, layout. parteModificabile false only disables the button that chooses the
// party. idParte and nomeParte are used for a new document alone; a stored one takes its party
// from the database.
void crvPanelOperazioniDocumento::Costruisci(crvModelloRighe& righe, bool parteModificabile,
                                             wxString idParte, wxString nomeParte) {
    const crvDescrizioneDocumento& d = m_descrizione;
    // Only the address is kept, so the rows model must outlive this panel. The rows grid, the
    // totals and the printout all work on that same object.
    m_righe = &righe;
    wxBoxSizer* principale = new wxBoxSizer(wxVERTICAL);
    m_pulsanteSalva = CreaPulsanteImmagine(this, d.id.ok, 7);
    m_pulsanteAnnulla = CreaPulsanteImmagine(this, d.id.annulla, 8);
    m_pulsanteStampa = CreaPulsanteImmagine(this, d.id.stampa, d.immagineStampa);
    // A true result means that the screen was laid out there and the tabbed pages are not needed.
    // Such a screen must still provide m_testoData, which the branch for a new document uses
    // without a test; several other members are tested for null below.
    if (!CostruisciSchermo(principale, parteModificabile)) {
        wxNotebook* schede =
            new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_TOP);
        wxPanel* generale = Pagina(schede);
        m_titolo = new crvTitolo(generale, d.titolo, 30, wxALIGN_CENTRE);
        CostruisciTestata(generale, parteModificabile);
        schede->AddPage(generale, "Generale", true);
        wxPanel* dettaglio = Pagina(schede);
        CostruisciDettaglio(dettaglio);
        schede->AddPage(dettaglio, "Dettaglio", true);
        // Without payments the page is not created and m_grigliaPagamenti stays null, as does
        // m_pagamentiGriglia. The code that follows tests those pointers instead of asking the
        // kind again.
        if (d.tipo.Valore(d.tipo.pagamenti, "pagamenti") != crvTipiDocumento::SENZA_PAGAMENTI) {
            wxPanel* pagamenti = Pagina(schede);
            CostruisciPagamenti(pagamenti);
            schede->AddPage(pagamenti, "Pagamenti", true);
        }
        CostruisciAltrePagine(schede);
        // Pages are added as selected, so the last one added would stay in front without this
        // line.
        schede->SetSelection(0);
        principale->Add(schede, 1, wxEXPAND | wxALL, 5);
    }

    if (!IsModoValido()) {
        if (d.boxModoSconosciuto)
            wxMessageBox("ERRORE INTERNO\n" + d.classe +
                             " e' stato chiamato con parametri inesistenti.\nContattare il "
                             "fornitore per risolvere il problema",
                         "Errore interno", wxOK | wxICON_EXCLAMATION);
    } else if (m_titolo)
        m_titolo->SetLabel(m_modo == MODO_NUOVO      ? d.titoloNuovo
                           : m_modo == MODO_MODIFICA ? d.titoloModifica
                                                     : d.titoloVisualizza);

    // Totals the document did not place on page 1 stand in a row under the pages.
    if (!m_etichettaTotale)
        CostruisciTotali(principale);
    // The stretch spacers around the buttons share the free width equally, which keeps the buttons
    // evenly spread when the window is resized.
    wxBoxSizer* pulsanti = new wxBoxSizer(wxHORIZONTAL);
    pulsanti->AddStretchSpacer(1);
    pulsanti->Add(m_pulsanteStampa, 0, wxALL, 2);
    pulsanti->AddStretchSpacer(1);
    pulsanti->Add(m_pulsanteSalva, 0, wxALL, 2);
    pulsanti->AddStretchSpacer(1);
    pulsanti->Add(m_pulsanteAnnulla, 0, wxALL, 2);
    pulsanti->AddStretchSpacer(1);
    CostruisciAltriPulsanti(pulsanti);
    principale->Add(pulsanti, 0, wxEXPAND | wxALL, 2);

    m_pulsanteSalva->Bind(wxEVT_BUTTON, &crvPanelOperazioniDocumento::SalvaDocumento, this);
    m_pulsanteAnnulla->Bind(wxEVT_BUTTON, &crvPanelOperazioniDocumento::AnnullaModifiche, this);
    // An open cell is closed before printing, otherwise the text just typed in it would be missing
    // from the rows the printout reads.
    m_pulsanteStampa->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        ConfermaCelleAperte();
        StampaDocumento();
    });
    // From here a change in the shipping cost may recompute the totals, since their labels now
    // exist. It must come before the data is loaded or proposed, because that sets the field too.
    m_costruito = true;

    if (m_modo == MODO_NUOVO) {
        if (m_testoAnno)
            m_testoAnno->SetValue(wxString::Format("%ld", crvNumerazione::AnnoCorrente()));
        // The proposal is made for the current year, the same one just put in the year field. It
        // reserves nothing: another program may take the number, and SalvaDocumento checks it
        // again.
        ProponiNumero();
        m_testoData->SetValue(wxDateTime::Now().Format("%d/%m/%Y"));
        if (m_testoSpeseSpedizione)
            MostraSpese(0.0);
        // "-1" stands for no party chosen. VerificaCampi looks for exactly this text in the code
        // label and refuses to save while it is there.
        if (idParte.empty()) {
            idParte = "-1";
            nomeParte = d.parte.nonSelezionato;
        }
        if (m_etichettaCodiceParte)
            ImpostaParte(idParte, nomeParte);
    } else if (m_modo == MODO_MODIFICA || m_modo == MODO_VISUALIZZA) {
        // The order is binding: CaricaTotali takes a picture of the totals computed from the rows
        // and instalments, which must already be loaded. Taken earlier, the picture would not
        // match and the stored totals would seem out of date at once.
        CaricaDocumento();
        CaricaTotali();
    }
    if (m_righeGriglia)
        m_righeGriglia->Aggiorna();
    // Only the row under the cursor has its price information read.
    if (m_grigliaRighe && m_grigliaRighe->GetNumberRows() > 0)
        MostraInfoPrezzi(m_grigliaRighe->GetGridCursorRow());
    if (m_pagamentiGriglia)
        m_pagamentiGriglia->Aggiorna();
    // Both run after loading, since they depend on what was loaded: the remove buttons on the
    // number of rows and payments, the totals on their amounts.
    AggiornaPulsanti();
    CalcolaTotali();
    // The kinds whose search lists every product from the start; an editor built
    // only to print never shows it.
    if (m_magazzino && IsShown() &&
        d.tipo.Valore(d.tipo.apertura, "apertura") == crvTipiDocumento::RICERCA_PIENA)
        m_magazzino->Cerca();

    // Filling the fields raised change events that may have set the flag, so it is put back now
    // that loading is over. A new document is then marked as changed straight away, if its kind
    // tracks changes, and cancelling it asks for confirmation even when nothing was typed.
    m_framePrincipale->m_modificato = m_modificatoIniziale;
    if (m_modo == MODO_NUOVO)
        SegnaModificaFlag();
    else if (m_modo == MODO_VISUALIZZA || !IsModoValido())
        SolaLettura();

    // The sizer is attached once everything has been added to it, so a single Layout at the end is
    // enough.
    SetSizer(principale);
    // The shared fields are made before each kind's own: Tab follows the screen.
    crvOrdineTab::ComeDisposto(this);
    Layout();
}

// Creates the header fields and their handlers. m_titolo must already exist on the same page. The
// shipping and payment method fields exist only for kinds that give them an id, and elsewhere
// their pointers stay null; the rest of the class tests those pointers to know whether the kind
// has the field.
void crvPanelOperazioniDocumento::CostruisciTestata(wxWindow* pagina, bool parteModificabile) {
    const crvDescrizioneDocumento& d = m_descrizione;
    wxBoxSizer* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_titolo, 0, wxEXPAND | wxALL, 7);
    m_testoNumero = new vardoTestoNumericoIntero(pagina, d.id.numero, "");
    ColoraCampo(m_testoNumero, 10);
    m_testoAnno = new vardoTestoNumericoIntero(pagina, d.id.anno, "");
    ColoraCampo(m_testoAnno, 4);
    s->Add(Riga({Didascalia(pagina, d.didascaliaNumero), m_testoNumero, Didascalia(pagina, "/"),
                 m_testoAnno}),
           0, wxALL, 2);
    // Called between the number and the party, so whatever it adds to the sizer shows in that
    // position.
    CostruisciDopoNumero(pagina, s);
    m_etichettaCodiceParte = Grassetto(pagina, "");
    m_pulsanteSceltaParte = CreaPulsanteImmagine(pagina, d.id.sceltaParte, d.immagineSceltaParte);
    if (!parteModificabile)
        m_pulsanteSceltaParte->Disable();
    s->Add(Riga({Didascalia(pagina, d.parte.didascaliaCodice), m_etichettaCodiceParte,
                 m_pulsanteSceltaParte}),
           0, wxALL, 2);
    m_etichettaNomeParte = Grassetto(pagina, "");
    s->Add(Riga({Didascalia(pagina, d.parte.didascaliaNome), m_etichettaNomeParte}), 0, wxALL, 2);
    m_testoData = new vardoTestoData(pagina, d.id.data, "");
    ColoraCampo(m_testoData, 10);
    s->Add(Riga({Didascalia(pagina, "Data"), m_testoData}), 0, wxALL, 2);
    m_testoAggiuntivo = new wxTextCtrl(pagina, d.id.testoAggiuntivo, "");
    ColoraCampo(m_testoAggiuntivo, d.lunghezzaTestoAggiuntivo);
    s->Add(Riga({Didascalia(pagina, "Testo aggiuntivo"), m_testoAggiuntivo}), 0, wxALL, 2);
    // A negative id means that the kind has no such field. The field is created here but not
    // placed: CostruisciGenerale is called later with the page and its sizer, and
    // AggiungiSpeseEModalita can place it there.
    if (d.id.spese >= 0) {
        m_testoSpeseSpedizione = new vardoTestoNumericoVirgola(pagina, d.id.spese, "");
        ColoraCampo(m_testoSpeseSpedizione, 10);
    }
    if (d.id.modalita >= 0) {
        m_testoModalitaPagamento = new wxTextCtrl(pagina, d.id.modalita, "");
        ColoraCampo(m_testoModalitaPagamento, 200);
    }
    CostruisciGenerale(pagina, s);
    pagina->SetSizer(s);

    // Every typed change marks the document as changed; the shipping cost also
    // recomputes the totals, and the date is checked as it is typed.
    SegnaSuTesto({m_testoNumero, m_testoAnno, m_testoAggiuntivo});
    if (m_testoModalitaPagamento)
        SegnaSuTesto({m_testoModalitaPagamento});
    // The date has a handler of its own instead of going through SegnaSuTesto because it also
    // needs the check on each keystroke.
    m_testoData->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        e.Skip();
        SegnaModificaFlag();
        m_testoData->ControllaDigitazione();
    });
    if (m_testoSpeseSpedizione)
        m_testoSpeseSpedizione->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
            e.Skip();
            SegnaModificaFlag();
            // Events that arrive while the window is still being built are not counted, because
            // CalcolaTotali writes to labels that may not exist yet.
            if (m_costruito)
                CalcolaTotali();
        });
    SpeseAlCentesimoUscendo();
    m_pulsanteSceltaParte->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        SegnaModificaFlag();
        ApriSceltaParte();
    });
}

// Builds the page with the rows grid above and the warehouse search below. Data flows upward: a
// product picked in the search becomes a row, and changes in a row come back through callbacks
// that refresh prices, totals and buttons. m_righe must be set beforehand, because the grid is
// created over that model.
void crvPanelOperazioniDocumento::CostruisciDettaglio(wxWindow* pagina) {
    const crvDescrizioneDocumento& d = m_descrizione;
    wxBoxSizer* s = new wxBoxSizer(wxVERTICAL);
    m_grigliaRighe = new crvGrigliaModificabile(pagina, d.id.grigliaRighe);
    m_grigliaRighe->SetMinSize(wxSize(200, 200));
    ColoraGriglia(m_grigliaRighe);
    m_righeGriglia = CreaGrigliaRighe(m_grigliaRighe);
    // Only a kind the table gives a rows grid of its own may bring one.
    const bool propria = d.tipo.schermo.valore == crvTipiDocumento::GRIGLIA_PROPRIA;
    // The reference makes typeid give the type of the object actually created rather than the
    // declared one. The check below then catches a kind whose table entry promises a rows grid of
    // its own while the editor supplies the shared one, or the reverse.
    const crvGrigliaRigheDocumento& griglia = *m_righeGriglia;
    wxASSERT_MSG(propria == (typeid(griglia) != typeid(crvGrigliaRigheDocumento)),
                 "the editor of the " + wxString(d.tipo.nome) +
                     " and its column of the table disagree on its rows grid");
    // Columns first, then the kind's settings, then the saved widths, which can only be applied to
    // columns that exist.
    m_righeGriglia->CreaColonne();
    d.tipo.Applica(*m_righeGriglia);
    crvLarghezzeColonne::Applica(*m_grigliaRighe, d.chiaveRighe);
    m_righeGriglia->SegnaModifica = [this] { SegnaModificaFlag(); };
    m_righeGriglia->RigaAggiunta = [this](size_t i) { CalcolaInfoPrezzi(i); };
    // The order counts: CalcolaInfoPrezzi reads the prices for the product now in the row and
    // keeps them, the totals follow, and MostraInfoPrezzi then finds the prices ready instead of
    // querying again.
    m_righeGriglia->RigaCambiata = [this](size_t i) {
        CalcolaInfoPrezzi(i);
        CalcolaTotali();
        if (m_grigliaRighe->GetNumberRows() > 0)
            MostraInfoPrezzi(static_cast<int>(i));
    };
    m_righeGriglia->TotaliCambiati = [this] { CalcolaTotali(); };

    m_pulsanteNuovaRiga = CreaPulsanteImmagine(pagina, d.id.nuovaRiga, 24);
    m_pulsanteEliminaRiga = CreaPulsanteImmagine(pagina, d.id.eliminaRiga, 26);
    s->Add(GrigliaConComandi(m_grigliaRighe, {m_pulsanteNuovaRiga, m_pulsanteEliminaRiga}), 1,
           wxEXPAND | wxALL, 2);
    if (HaInfoPrezzi())
        s->Add(RigaValori(pagina,
                          {"Ultimo prezzo  ", "Listino1  ", "Listino2  ", "Acquisto  ",
                           "Costo medio  "},
                          {&m_etichettaUltimoPrezzo, &m_etichettaListino1, &m_etichettaListino2,
                           &m_etichettaAcquisto, &m_etichettaCostoMedio}),
               0, wxEXPAND | wxALL, 2);

    wxStaticText* titolo = new crvTitolo(pagina, "Magazzino", 15);
    s->Add(titolo, 0, wxEXPAND | wxALL, 7);
    // Owned by this panel and deleted in its destructor, while the filters and the grid it
    // supplies are placed in the page's sizer below.
    m_magazzino =
        new crvRicercaMagazzino(pagina, m_db, d.id.filtri, d.id.grigliaMagazzino, d.tipo.Forma());
    m_magazzino->ivaDalProdotto = d.tipo.IvaDalMagazzino();
    m_magazzino->caselleSenzaFiltri = d.tipo.CaselleSenzaFiltri();
    // A code typed in a row narrows the search only while the user stays in the rows.
    if (d.tipo.Valore(d.tipo.uscitaRighe, "uscita dalle righe") == crvTipiDocumento::AZZERA_FILTRI)
        m_magazzino->AzzeraAllUscitaDa(m_grigliaRighe);
    m_magazzino->LeggiLarghezze(d.chiaveMagazzino);
    // The product arrives as a constant reference, so a copy is made for PreparaProdotto to adjust
    // before it enters the rows. The search's own record is left as it was.
    m_magazzino->ProdottoScelto = [this](const crvRigaDocumento& p) {
        crvRigaDocumento riga = p;
        PreparaProdotto(riga);
        m_righeGriglia->AggiungiProdotto(riga);
        AggiornaPulsanti();
    };
    wxBoxSizer* ricerca = new wxBoxSizer(wxHORIZONTAL);
    ricerca->Add(m_magazzino->Filtri(), 0, wxEXPAND);
    ricerca->Add(m_magazzino->Griglia(), 1, wxEXPAND | wxALL, 5);
    s->Add(ricerca, 1, wxEXPAND | wxALL, 2);
    pagina->SetSizer(s);

    // The buttons are refreshed after every addition or removal made here, because the remove
    // button depends on whether rows are left: it lights up with the first row and goes out with
    // the last.
    m_pulsanteNuovaRiga->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_righeGriglia->NuovaRiga();
        AggiornaPulsanti();
    });
    m_pulsanteEliminaRiga->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_righeGriglia->EliminaRigaCorrente();
        AggiornaPulsanti();
    });
    m_grigliaRighe->Bind(wxEVT_GRID_CELL_CHANGED, &crvPanelOperazioniDocumento::AggiornaRigaDaCella,
                         this);
    m_grigliaRighe->Bind(wxEVT_GRID_SELECT_CELL, &crvPanelOperazioniDocumento::OnSelezioneCella,
                         this);
    m_grigliaRighe->Bind(wxEVT_KEY_DOWN, &crvPanelOperazioniDocumento::GestisciTastoRighe, this);
}

// Supplies the shared rows grid, working directly on the model given to Costruisci, so edits need
// no copying back. A replacement must be a different class and be declared as such in the kind's
// table, or the assertion in CostruisciDettaglio fires.
std::unique_ptr<crvGrigliaRigheDocumento>
crvPanelOperazioniDocumento::CreaGrigliaRighe(wxGrid* griglia) {
    return std::make_unique<crvGrigliaRigheDocumento>(griglia, m_db, *m_righe,
                                                      m_descrizione.colonne);
}

// Builds one of two pages. The empty kind gets a bare grid and leaves m_pagamentiGriglia null, and
// that null is what removes the settled amount from the totals and skips the payment buttons
// elsewhere. The other kinds get an editable grid tied to m_pagamenti.
void crvPanelOperazioniDocumento::CostruisciPagamenti(wxWindow* pagina) {
    const crvDescrizioneDocumento& d = m_descrizione;
    const crvTipiDocumento::Pagamenti tipo = d.tipo.Valore(d.tipo.pagamenti, "pagamenti");
    if (tipo == crvTipiDocumento::PAGINA_VUOTA) {
        // The page and its grid, kept with their widths; nothing fills or stores it.
        vardoGrigliaSelezione* g = new vardoGrigliaSelezione(pagina, d.id.grigliaPagamenti);
        ColoraGriglia(g);
        g->CreateGrid(0, 5, wxGrid::wxGridSelectCells);
        // The last two columns have no heading: they show an empty label, not a letter.
        const char* etichette[] = {"Data", "Modalita'", "Importo", "", ""};
        for (int c = 0; c < 5; ++c)
            g->SetColLabelValue(c, etichette[c]);
        crvLarghezzeColonne::Applica(*g, d.chiavePagamenti);
        // Kept in the same member as the editable grid, so the destructor saves its column widths
        // without distinguishing the two cases.
        m_grigliaPagamenti = g;
        wxBoxSizer* s = new wxBoxSizer(wxVERTICAL);
        s->Add(g, 1, wxEXPAND | wxALL, 5);
        pagina->SetSizer(s);
        return;
    }
    m_grigliaPagamenti = new crvGrigliaModificabile(pagina, d.id.grigliaPagamenti);
    ColoraGriglia(m_grigliaPagamenti);
    // The grid edits m_pagamenti in place. TotaliCalcolati and VerificaData read the same list, so
    // they see a change without any transfer.
    m_pagamentiGriglia.reset(new crvGrigliaPagamentiDocumento(m_grigliaPagamenti, m_pagamenti));
    m_pagamentiGriglia->CreaColonne();
    crvLarghezzeColonne::Applica(*m_grigliaPagamenti, d.chiavePagamenti);
    m_pagamentiGriglia->SegnaModifica = [this] { SegnaModificaFlag(); };
    m_pagamentiGriglia->TotaliCambiati = [this] { CalcolaTotali(); };
    // Passed as a function and not as a value: the date is read when it is needed, so a change
    // made to it after the page was built is taken into account.
    m_pagamentiGriglia->DataDocumento = [this] { return m_testoData->GetValue(); };

    m_pulsanteNuovoPagamento = CreaPulsanteImmagine(pagina, d.id.nuovoPagamento, 24);
    m_pulsanteEliminaPagamento = CreaPulsanteImmagine(pagina, d.id.eliminaPagamento, 26);
    // For the other kinds the pointer stays null and goes as such into the list of buttons, where
    // it takes an empty slot, and no handler is bound.
    if (tipo == crvTipiDocumento::RATE_E_CONTANTI)
        m_pulsantePagatoContanti = CreaPulsanteImmagine(pagina, d.id.pagatoContanti, 63);
    wxBoxSizer* s = new wxBoxSizer(wxVERTICAL);
    s->Add(GrigliaConComandi(m_grigliaPagamenti, {m_pulsanteNuovoPagamento,
                                                  m_pulsanteEliminaPagamento, nullptr,
                                                  m_pulsantePagatoContanti}),
           1, wxEXPAND | wxALL, 2);
    pagina->SetSizer(s);

    m_grigliaPagamenti->Bind(wxEVT_GRID_CELL_CHANGED, [this](wxGridEvent& e) {
        m_pagamentiGriglia->CellaCambiata(e.GetRow(), e.GetCol());
    });
    m_grigliaPagamenti->Bind(wxEVT_KEY_DOWN, &crvPanelOperazioniDocumento::GestisciTastoPagamenti,
                             this);
    m_pulsanteNuovoPagamento->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_pagamentiGriglia->NuovoPagamento(m_testoData->GetValue());
        AggiornaPulsanti();
        // An instalment added ends the settled amount the file held.
        CalcolaTotali();
    });
    m_pulsanteEliminaPagamento->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_pagamentiGriglia->EliminaPagamentoCorrente();
        AggiornaPulsanti();
    });
    if (m_pulsantePagatoContanti)
        m_pulsantePagatoContanti->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // What the instalments as their cells show leave of the total drawn: once
            // one is added the settled amount is their sum, not the one the file held.
            m_pagamentiGriglia->PagamentoContanti(m_testoData->GetValue(), Totali().Totale(),
                                                  TotaliCalcolati().Saldato());
            AggiornaPulsanti();
        });
}

// Must run after the payments page is built, because m_pagamentiGriglia decides whether there are
// three labels or four. Without the fourth, m_etichettaImportoSaldato stays null and CalcolaTotali
// skips it.
void crvPanelOperazioniDocumento::CostruisciTotali(wxBoxSizer* principale) {
    // The amount paid stands with the totals of a document that keeps instalments.
    wxBoxSizer* totali =
        m_pagamentiGriglia
            ? RigaValori(this, {"Imponibile  ", "IVA  ", "Totale  ", "Imp. saldato  "},
                         {&m_etichettaImponibile, &m_etichettaIva, &m_etichettaTotale,
                          &m_etichettaImportoSaldato})
            : RigaValori(this, {"Imponibile  ", "IVA  ", "Totale  "},
                         {&m_etichettaImponibile, &m_etichettaIva, &m_etichettaTotale});
    principale->Add(totali, 0, wxEXPAND | wxALL, 2);
}

// Blocks every way of changing the document: fields, buttons, cell editing, and the grids' own
// modificabile flag, which AggiornaPulsanti also reads so that it does not enable the remove
// buttons again. It runs after loading, and the loaded values stay visible.
void crvPanelOperazioniDocumento::SolaLettura() {
    // The cast brings the date field to the same pointer type as its neighbours: a braced list in
    // a range loop needs one common type. Fields the kind does not have are null and skipped.
    for (wxTextCtrl* t :
         {m_testoNumero, m_testoAnno, static_cast<wxTextCtrl*>(m_testoData), m_testoAggiuntivo,
          m_testoSpeseSpedizione, m_testoModalitaPagamento, m_testoRiferimento})
        if (t)
            t->SetEditable(false);
    for (wxWindow* w :
         {m_pulsanteSceltaParte, m_pulsanteSceltaAgente, m_pulsanteNuovaRiga, m_pulsanteEliminaRiga,
          m_pulsanteNuovoPagamento, m_pulsanteEliminaPagamento, m_pulsantePagatoContanti})
        if (w)
            w->Disable();
    m_grigliaRighe->EnableEditing(false);
    // A document that is only viewed does not change: no row by Tab or double click.
    if (m_righeGriglia)
        m_righeGriglia->modificabile = false;
    if (m_pagamentiGriglia) {
        m_grigliaPagamenti->EnableEditing(false);
        m_pagamentiGriglia->modificabile = false;
    }
    SolaLetturaDocumento();
}

// A remove button is enabled only when there is something to remove and the document may change.
// With no rows it is off even in a new document; with three rows in a viewed one it is off as
// well. Call it after anything that adds or removes a row or a payment.
void crvPanelOperazioniDocumento::AggiornaPulsanti() {
    const bool modificabile = m_righeGriglia ? m_righeGriglia->modificabile
                                             : m_modo == MODO_NUOVO || m_modo == MODO_MODIFICA;
    m_pulsanteEliminaRiga->Enable(m_righe->Numero() > 0 && modificabile);
    if (m_pagamentiGriglia)
        m_pulsanteEliminaPagamento->Enable(!m_pagamenti.IsEmpty() &&
                                           m_pagamentiGriglia->modificabile);
}

// Keeps the proposed number in m_numeroProposto as well as in the field, because SalvaDocumento
// falls back on it when the user empties the field of a new document. If the search fails, the
// error is shown and the field is left as it was.
void crvPanelOperazioniDocumento::ProponiNumero() {
    long numero = 0;
    if (crvNumerazione(m_descrizione.tabella)
            .Proponi(*m_db, crvNumerazione::AnnoCorrente(), numero)) {
        m_numeroProposto = wxString::Format("%ld", numero);
        m_testoNumero->SetValue(m_numeroProposto);
    } else {
        crvSegnalatoreErrori::ErroreDb(m_descrizione.erroreProssimoNumero, m_db->UltimoErrore());
    }
}

// SalvaDocumento compares these two texts with what it is about to write. If they were not
// recorded, a document saved with its own number would be checked as if the number were new.
void crvPanelOperazioniDocumento::ImpostaCaricati(const wxString& numero, const wxString& anno) {
    m_numeroCaricato = numero;
    m_annoCaricato = anno;
}

// The labels are more than display: the code is read back from its label by VerificaCampi,
// VerificaParti, CalcolaInfoPrezzi and GetIdParte. Nothing but an id, or "-1", should be put
// there.
void crvPanelOperazioniDocumento::ImpostaParte(const wxString& codice, const wxString& nome) {
    crvTestoEtichetta::Imposta(m_etichettaCodiceParte, codice);
    crvTestoEtichetta::Imposta(m_etichettaNomeParte, nome);
}

// To be used when the party changes with the editor already built; loading goes through
// ImpostaParte, which reads no prices. The prices read so far are dropped before the current row
// is shown again, otherwise those of the previous customer would be found and displayed.
void crvPanelOperazioniDocumento::ImpostaCliente(const wxString& codice, const wxString& nome) {
    ImpostaParte(codice, nome);
    // The last price paid depends on the customer: the row shown is read again, the
    // others when they are shown.
    if (HaInfoPrezzi()) {
        m_prezziLetti.clear();
        int riga = m_grigliaRighe->GetGridCursorRow();
        if (m_grigliaRighe->GetNumberRows() > 0 && riga >= 0)
            MostraInfoPrezzi(riga);
    }
    DopoParte();
}

void crvPanelOperazioniDocumento::ImpostaFornitore(const wxString& codice, const wxString& nome) {
    ImpostaCliente(codice, nome);
}

// Appends the stored instalments to m_pagamenti without emptying it, so it is meant to run once
// per editor. colonna is the column that holds the document's id. After a failed read the
// instalments already received stay in the list and the error is shown.
void crvPanelOperazioniDocumento::CaricaPagamenti(const wxString& tabella,
                                                  const wxString& colonna) {
    bool ok = m_db->Esegui(crvIstruzioniPagamenti::Seleziona(tabella, colonna),
                           {crvNumeri::LeggiIntero(m_idDocumento)}, [&](const crvRigaDb& v) {
                               crvRigaPagamento p;
                               crvIstruzioniPagamenti::Leggi(v, p);
                               m_pagamenti.Add(p);
                               return true;
                           });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella " + tabella + ": ",
                                       m_db->UltimoErrore());
}

// Which frame method runs is part of the description, as a pointer to member that must be set
// before the user can leave the editor. The handlers here call Chiudi as their last step; keep it
// so, and do not touch the panel after it.
void crvPanelOperazioniDocumento::Chiudi() {
    (m_framePrincipale->*m_descrizione.chiudi)();
}

void crvPanelOperazioniDocumento::ApriSceltaParte() {
    (m_framePrincipale->*m_descrizione.sceltaParte)();
}

// Returns copies in document order, so what the printout does with its rows cannot alter the
// model.
std::vector<crvRigaDocumento> crvPanelOperazioniDocumento::RigheStampa() const {
    std::vector<crvRigaDocumento> righe;
    for (size_t i = 0; i < m_righe->Numero(); ++i)
        righe.push_back(m_righe->Riga(i));
    return righe;
}

// Needs both the shipping and the payment method fields, so the kind must have given an id to
// each. The extra pairs of caption and window go between the two, in the order given.
void crvPanelOperazioniDocumento::AggiungiSpeseEModalita(
    wxWindow* pagina, wxBoxSizer* s, wxGridSizer* griglia,
    std::initializer_list<std::pair<wxString, wxWindow*>> altri) {
    griglia->Add(Didascalia(pagina, "Spese di spedizione"));
    griglia->Add(m_testoSpeseSpedizione);
    for (const auto& v : altri) {
        griglia->Add(Didascalia(pagina, v.first));
        griglia->Add(v.second);
    }
    s->Add(griglia, 0, wxALL, 2);
    s->Add(Riga({Didascalia(pagina, "Modalita' pagamento"), m_testoModalitaPagamento}), 0, wxALL,
           2);
}

// The field is stored in m_testoColli, which GetColli reads for the printout; a kind that never
// calls this prints an empty text there.
wxTextCtrl* crvPanelOperazioniDocumento::CampoColli(wxWindow* pagina, int id) {
    m_testoColli = new vardoTestoNumericoIntero(pagina, id, "");
    ColoraCampo(m_testoColli, 10);
    SegnaSuTesto({m_testoColli});
    return m_testoColli;
}

// Each row's count is cut to a whole number before it is added, so 2.7 and 1.6 give 3 and not 4.
// No rows give "0".
wxString crvPanelOperazioniDocumento::SommaColli() const {
    long colli = 0;
    for (size_t i = 0; i < m_righe->Numero(); ++i)
        colli += static_cast<long>(m_righe->Riga(i).colli.Valore());
    return wxString::Format("%ld", colli);
}

// Also records the field among the optional dates, which is what makes VerificaData check it
// before saving. A date field created in another way would not be checked.
vardoTestoData* crvPanelOperazioniDocumento::CampoData(wxWindow* pagina, int id) {
    vardoTestoData* data = new vardoTestoData(pagina, id, "");
    ColoraCampo(data, 10);
    data->Bind(wxEVT_TEXT, [this, data](wxCommandEvent&) {
        SegnaModificaFlag();
        data->ControllaDigitazione();
    });
    m_dateFacoltative.push_back(data);
    return data;
}

// Creating the agent's label has an effect beyond the screen: CaricaTestataDocumento and
// VerificaParti take it as the sign that the document has an agent. It must therefore be called
// before the header is loaded.
void crvPanelOperazioniDocumento::AggiungiAgente(wxWindow* pagina, wxBoxSizer* s, int idScelta,
                                                 int idNessuno,
                                                 const std::function<void()>& scegli) {
    m_etichettaCodiceAgente = Grassetto(pagina, "");
    m_pulsanteSceltaAgente = CreaPulsanteImmagine(pagina, idScelta, 41);
    m_pulsanteNessunAgente = CreaPulsanteImmagine(pagina, idNessuno, 43);
    s->Add(Riga({Didascalia(pagina, "Cod. agente"), m_etichettaCodiceAgente, m_pulsanteSceltaAgente,
                 m_pulsanteNessunAgente}),
           0, wxALL, 2);
    m_etichettaNomeAgente = Grassetto(pagina, "");
    s->Add(Riga({Didascalia(pagina, "Rag. sociale agente"), m_etichettaNomeAgente}), 0, wxALL, 2);
    // The function is captured by value, because the handler runs long after the caller's argument
    // is gone. It may be empty, and then the button only marks the change.
    m_pulsanteSceltaAgente->Bind(wxEVT_BUTTON, [this, scegli](wxCommandEvent&) {
        SegnaModificaFlag();
        if (scegli)
            scegli();
    });
    // Code "0" means no agent. VerificaParti does not look it up, so a document without an agent
    // passes that check.
    m_pulsanteNessunAgente->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        SegnaModificaFlag();
        ImpostaAgente("0", "");
    });
}

// The arguments are taken by value because they are replaced when no code was given: an empty code
// becomes "0" with a name that says so.
void crvPanelOperazioniDocumento::ProponiAgente(wxString codice, wxString nome) {
    if (codice.empty()) {
        codice = "0";
        nome = "Agente non selezionato";
    }
    ImpostaAgente(codice, nome);
}

void crvPanelOperazioniDocumento::ImpostaAgente(const wxString& codice, const wxString& nome) {
    crvTestoEtichetta::Imposta(m_etichettaCodiceAgente, codice);
    crvTestoEtichetta::Imposta(m_etichettaNomeAgente, nome);
}

void crvPanelOperazioniDocumento::AggiungiRiferimento(wxWindow* pagina, wxBoxSizer* s, int id) {
    m_testoRiferimento = new wxTextCtrl(pagina, id, "");
    ColoraCampo(m_testoRiferimento, 50);
    s->Add(Riga({Didascalia(pagina, "Riferimento"), m_testoRiferimento}), 0, wxALL, 2);
    SegnaSuTesto({m_testoRiferimento});
}

void crvPanelOperazioniDocumento::StampaPrintout(wxPrintout& stampa) {
    crvStampante::Stampa(this, stampa);
}

wxString crvPanelOperazioniDocumento::GetDataIso() const {
    return m_testoData->LeggiDataIso();
}

// Number and year come as arguments instead of from the fields, because SalvaDocumento may have
// replaced an empty field with the proposed number or the current year. The amounts come from the
// functions that keep the stored values while nothing has changed.
void crvPanelOperazioniDocumento::RiempiTestata(crvTestataDocumento& t, const wxString& numero,
                                                const wxString& anno) const {
    t.numero = numero;
    t.anno = anno;
    t.testoAggiuntivo = m_testoAggiuntivo->GetValue();
    t.speseSpedizione = SpeseDaSalvare();
    t.imponibile = ImponibileDaSalvare();
    t.totale = TotaleDaSalvare();
    t.modalitaPagamento = GetModalitaPagamento();
    t.riferimento = GetRiferimento();
}

// The document's id is the single bound parameter, so the statement must contain exactly one
// question mark. A true result says that the statement ran, not that a row was found: a caller
// that needs a row has to note its arrival, as CaricaTotali does.
bool crvPanelOperazioniDocumento::LeggiDocumento(
    const wxString& tabella, const wxString& sql,
    const std::function<bool(const crvRigaDb&)>& riga) {
    if (m_db->Esegui(sql, {crvNumeri::LeggiIntero(m_idDocumento)}, riga))
        return true;
    crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella " + tabella + ": ",
                                   m_db->UltimoErrore());
    return false;
}

// Composes and runs the query for the header. Positions 0 to 5 are fixed (number, year, party id,
// party name, date, additional text), so resto finds the columns it asked for from position 6 on.
// The party, and the agent where there is one, are joined by equality: a document whose reference
// has no matching row yields no header.
void crvPanelOperazioniDocumento::CaricaTestataDocumento(
    const wxString& tabella, std::initializer_list<const char*> colonne,
    const std::function<void(const crvRigaDb&)>& resto, bool dataIso) {
    const wxString parti = m_descrizione.parte.fornitore ? "fornitori" : "clienti";
    const wxString idParte =
        tabella + (m_descrizione.parte.fornitore ? ".id_fornitore" : ".id_cliente");
    wxString sql = "SELECT " + tabella + ".numero," + tabella + ".anno," + idParte + "," + parti +
                   ".ragione_sociale," + tabella + ".data," + tabella + ".testo_aggiuntivo";
    // A plain name is qualified with the document's table, while one that already has a dot is
    // kept: "note" becomes "ordini.note" for the table ordini, and "agenti.id" stays as it is.
    // Without the prefix a column present in two of the joined tables would be ambiguous.
    for (const char* c : colonne)
        sql += "," + (wxString(c).Contains(".") ? wxString(c) : tabella + "." + c);
    sql += " FROM " + tabella + "," + parti;
    if (m_etichettaCodiceAgente)
        sql += ",agenti";
    sql += " WHERE (" + tabella + ".id = ?) AND (" + idParte + " = " + parti + ".id)";
    if (m_etichettaCodiceAgente)
        sql += " AND (" + tabella + ".id_agente = agenti.id)";
    LeggiDocumento(tabella, sql + ";", [&](const crvRigaDb& r) {
        m_testoNumero->SetValue(r.TestoEsatto(0));
        m_testoAnno->SetValue(r.TestoEsatto(1));
        // Recorded from the row and not from the fields, which may have a typing limit: the
        // comparison on saving needs what the database holds.
        ImpostaCaricati(r.TestoEsatto(0), r.TestoEsatto(1));
        ImpostaParte(r.TestoEsatto(2), r.TestoEsatto(3));
        m_testoData->SetValue(dataIso ? ConvertiDataDaIso(r.TestoEsatto(4)) : r.TestoEsatto(4));
        m_testoAggiuntivo->SetValue(r.TestoEsatto(5));
        resto(r);
        return true;
    });
}

// Counts the document's rows to make room for them in one go, beyond those already in the model:
// with 2 present and 40 stored it asks for 42. It is only preparation, so a failed count is not
// reported and loading goes on.
void crvPanelOperazioniDocumento::RiservaRighe(const wxString& tabella, const wxString& colonna) {
    long long righe = 0;
    if (m_db->LeggiIntero("SELECT count(*) FROM " + tabella + " WHERE (" + tabella + "." + colonna +
                              " = ?);",
                          {crvNumeri::LeggiIntero(m_idDocumento)}, righe) &&
        righe > 0)
        m_righe->Riserva(m_righe->Numero() + static_cast<size_t>(righe));
}

// Loads the rows through leggi, which must return a reference to the row as it sits in the model,
// because the total is written through it afterwards. The row total is worked out from quantity,
// price and the two discounts and not taken from the database; where the arithmetic gives no
// result it becomes 0.
void crvPanelOperazioniDocumento::LeggiRigheDocumento(
    const wxString& tabella, const wxString& colonnaDocumento, const wxString& seleziona,
    const std::function<crvRigaDocumento&(const crvRigaDb&)>& leggi) {
    RiservaRighe(tabella, colonnaDocumento);
    const bool quattro = m_descrizione.tipo.QuattroDecimali();
    const crvAritmeticaRighe aritmetica(quattro ? crvAritmeticaRighe::QUATTRO_DECIMALI
                                                : crvAritmeticaRighe::NON_ARROTONDATO);
    LeggiDocumento(tabella, seleziona,
                   [&](const crvRigaDb& v) {
                       crvRigaDocumento& r = leggi(v);
                       auto t = aritmetica.Totale(r.quantita.Valore(), r.prezzo_unitario.Valore(),
                                                  r.sconto.Valore(), r.sconto2.Valore());
                       // Rounded to four decimals by the arithmetic where the kind's are.
                       r.totale = t.value_or(0);
                       return true;
                   });
}

// The flag lives in the frame, which the editor shares with the rest of the program. Kinds whose
// description does not track changes leave it alone.
void crvPanelOperazioniDocumento::SegnaModificaFlag() {
    if (m_descrizione.segnaModifiche)
        m_framePrincipale->m_modificato = true;
}



// Reads the amounts the document was saved with and, beside them, what the rows give now. The pair
// lets SalvatiInVigore tell later whether anything has changed. A kind without a total column
// stores none, and its totals are always computed.
void crvPanelOperazioniDocumento::CaricaTotali() {
    const crvTipiDocumento::Tipo& tipo = m_descrizione.tipo;
    const wxString imponibile = tipo.ColonnaImponibile(), totale = tipo.ColonnaTotale();
    if (totale.empty())
        return;
    const wxString saldato = tipo.ColonnaSaldato();
    const wxString& tabella = m_descrizione.tabella;
    // A column the kind lacks is replaced by NULL so that the positions stay fixed: total 0,
    // taxable amount 1, shipping 2, settled amount 3.
    const wxString sql = "SELECT " + totale + "," + (imponibile.empty() ? "NULL" : imponibile) +
                         "," + (m_testoSpeseSpedizione ? "spese_spedizione" : "NULL") + "," +
                         (saldato.empty() ? "NULL" : saldato) + " FROM " + tabella + " WHERE (" +
                         tabella + ".id = ?);";
    crvTotaliDocumento::Salvati salvati;
    salvati.speseNellImponibile = tipo.SpeseNellImponibile();
    bool letto = false;
    LeggiDocumento(tabella, sql, [&](const crvRigaDb& r) {
        salvati.totale = r.Importo(0);
        salvati.imponibile = r.Importo(1);
        m_speseSalvate = r.Importo(2);
        // The shipping is kept twice: as an amount to show and compare, and in the form the file
        // had it, which SpeseDaSalvare writes back when the user has not changed it.
        if (m_testoSpeseSpedizione)
            m_speseNelFile = r.ComeNelFile(2);
        salvati.saldato = r.Importo(3);
        letto = true;
        return false;
    });
    if (!letto)
        return;
    // The shipping shows to the cent, as the totals count it and the list draws it; one
    // the file does not hold shows an empty field. What the kind's loading put in the
    // field was not typed.
    if (m_testoSpeseSpedizione) {
        // Resets the typed mark only after the field has been drawn, since what was set there
        // while loading may have counted as typed.
        MostraSpese(m_speseSalvate);
        m_speseDigitate = false;
    }
    // Comes last, so that the computed side includes the shipping just shown. Taken before, the
    // first comparison could find a difference nobody made.
    m_totaliAperti = TotaliAperti{salvati, TotaliCalcolati()};
}

crvTotaliDocumento::Salvati
crvPanelOperazioniDocumento::SalvatiInVigore(const crvTotaliDocumento& calcolati) const {
    // Until the rows or the shipping change, the totals are those the document was
    // saved with: an older file's total off the cent stays as it was. The settled
    // amount likewise until one of the instalments changes.
    crvTotaliDocumento::Salvati salvati;
    salvati.speseNellImponibile = m_descrizione.tipo.SpeseNellImponibile();
    if (!m_totaliAperti)
        return salvati;
    const TotaliAperti& aperti = *m_totaliAperti;
    // For example, a document stored with a total of 100.01 whose rows add up to 100.00 keeps
    // showing 100.01 while its items are unchanged. Once a row or the shipping differs, the
    // computed figure takes over; if the change is undone the items match again and 100.01
    // returns.
    if (calcolati.StesseVoci(aperti.voci)) {
        salvati.imponibile = aperti.salvati.imponibile;
        salvati.totale = aperti.salvati.totale;
    }
    if (calcolati.StesseRate(aperti.voci))
        salvati.saldato = aperti.salvati.saldato;
    return salvati;
}

// False for a new document too, since there is no opening state to compare with.
bool crvPanelOperazioniDocumento::VociComeAperte() const {
    return m_totaliAperti && TotaliCalcolati().StesseVoci(m_totaliAperti->voci);
}

// Computes first and then lays over the result the stored amounts that are still valid. Screen,
// printout and saving start from here, so they agree with one another.
crvTotaliDocumento crvPanelOperazioniDocumento::Totali() const {
    crvTotaliDocumento t = TotaliCalcolati();
    t.ImpostaSalvati(SalvatiInVigore(t));
    return t;
}

// A stored amount still in force goes back as read, with no rounding. Otherwise the shipping is
// added where the kind counts it in the taxable amount: 100.00 of goods and 5.00 of shipping are
// stored as 105.00 for such a kind and as 100.00 for the others.
double crvPanelOperazioniDocumento::ImponibileDaSalvare() const {
    const crvTotaliDocumento t = Totali();
    if (const auto salvato = SalvatiInVigore(t).imponibile)
        return *salvato;
    const bool spese = m_descrizione.tipo.SpeseNellImponibile();
    return ImportoAlCentesimo(t.Imponibile() + (spese ? t.Spedizione() : 0));
}

double crvPanelOperazioniDocumento::TotaleDaSalvare() const {
    const crvTotaliDocumento t = Totali();
    if (const auto salvato = SalvatiInVigore(t).totale)
        return *salvato;
    return t.Totale();
}

// Depends on the instalments alone: changing a row leaves the stored settled amount in force,
// while changing an instalment replaces it with the computed sum.
double crvPanelOperazioniDocumento::SaldatoDaSalvare() const {
    const crvTotaliDocumento t = Totali();
    if (const auto salvato = SalvatiInVigore(t).saldato)
        return *salvato;
    return t.Saldato();
}

// Decides between the file's own value and the one in the field. If the file holds 5.004 the field
// shows 5.00: untouched, or typed again as 5.00, it is written back as 5.004, while 6 is written
// as 6.00. A kind without the field writes zero.
crvValore crvPanelOperazioniDocumento::SpeseDaSalvare() const {
    if (!m_testoSpeseSpedizione)
        return 0.0;
    const std::optional<double> spese = SpeseInVigore();
    if (m_speseNelFile) {
        // Nothing typed, or the shipping typed again as it showed: as the file held it,
        // to its last digit, and one it did not hold (NULL, '') still not held.
        if (!m_speseDigitate || (spese && m_speseSalvate &&
                                 ImportoAlCentesimo(*spese) == ImportoAlCentesimo(*m_speseSalvate)))
            return *m_speseNelFile;
        // The field was touched but is empty again, and the file held no amount either, so its
        // empty value is kept in preference to a zero. Where the file did hold an amount, emptying
        // the field stores 0.
        if (!spese && !m_speseSalvate)
            return *m_speseNelFile;
    }
    return Spese();
}

// Sums the rows, the instalments and the shipping as they are now, ignoring the stored amounts. It
// starts from a fresh object on each call, so there is no running sum to keep aligned when rows
// are removed or edited.
crvTotaliDocumento crvPanelOperazioniDocumento::TotaliCalcolati() const {
    crvTotaliDocumento t = m_descrizione.tipo.Totali();
    for (size_t i = 0; i < m_righe->Numero(); ++i) {
        const crvRigaDocumento& r = m_righe->Riga(i);
        t.AggiungiRiga(r.totale.Valore(), r.iva_perc.Valore());
    }
    for (const crvRigaPagamento& p : m_pagamenti.Righe())
        t.AggiungiRata(p.importo.Valore(), p.importo_saldato.Valore());
    t.ImpostaSpedizione(Spese());
    return t;
}

// Redraws the totals from the current data and hands them to DopoTotali. It can be called at any
// time once the labels exist, and must be after each change to rows, instalments or shipping.
void crvPanelOperazioniDocumento::CalcolaTotali() {
    // Each part to the cent as the kind sums it, and the total as their sum: what the
    // editor shows is what is stored and printed, and it adds up.
    const crvTotaliDocumento t = Totali();
    m_etichettaImponibile->SetLabel(crvNumeri::Formatta2f(t.Imponibile()));
    m_etichettaIva->SetLabel(crvNumeri::Formatta2f(t.Iva()));
    m_etichettaTotale->SetLabel(crvNumeri::Formatta2f(t.Totale()));
    if (m_etichettaImportoSaldato)
        m_etichettaImportoSaldato->SetLabel(crvNumeri::Formatta2f(t.Saldato()));
    DopoTotali(t);
    // The new figures may be wider than the old ones, so the row of labels is laid out again;
    // otherwise a longer amount could be cut off.
    if (m_etichettaTotale->GetContainingSizer())
        m_etichettaTotale->GetContainingSizer()->Layout();
}

// Reads from the database the prices for one row, writes them into it and keeps them for later. It
// does so even if they were already known, which is what a changed row needs; MostraInfoPrezzi is
// the one that looks among the prices kept.
void crvPanelOperazioniDocumento::CalcolaInfoPrezzi(size_t i) {
    if (!m_infoPrezzi || i >= m_righe->Numero())
        return;
    const wxString cliente = m_etichettaCodiceParte->GetLabel();
    // The prices kept are valid for a single customer, the one in m_clientePrezzi. When the code
    // in the label differs they are all thrown away, because the key holds only the product's code
    // and description.
    if (cliente != m_clientePrezzi) {
        m_prezziLetti.clear();
        m_clientePrezzi = cliente;
    }
    crvRigaDocumento& r = m_righe->Riga(i);
    std::vector<crvInfoPrezzi::Prezzi> p =
        m_infoPrezzi->Leggi(*m_db, cliente, {{r.codice, r.descrizione}});
    if (p.empty())
        return;
    // The prices go into the row before they are moved into the map: after the move p[0] can no
    // longer be relied on.
    p[0].Scrivi(r);
    m_prezziLetti[crvInfoPrezzi::Chiave::Testo(r.codice, r.descrizione)] = std::move(p[0]);
}

// Shows the prices of one row, querying only if its product has not been read yet for this
// customer. Moving up and down the same rows therefore costs one query per product. A row out of
// range, such as the -1 of a grid without a cursor, changes nothing.
void crvPanelOperazioniDocumento::MostraInfoPrezzi(int riga) {
    if (!HaInfoPrezzi() || riga < 0 || static_cast<size_t>(riga) >= m_righe->Numero())
        return;
    crvRigaDocumento& r = m_righe->Riga(riga);
    auto letti = m_prezziLetti.end();
    if (m_etichettaCodiceParte->GetLabel() == m_clientePrezzi)
        letti = m_prezziLetti.find(crvInfoPrezzi::Chiave::Testo(r.codice, r.descrizione));
    // Two rows with the same code and description share one entry, so the second takes its prices
    // from the map. A different customer leaves letti at the end, and CalcolaInfoPrezzi then
    // empties the map and reads again.
    if (letti == m_prezziLetti.end())
        CalcolaInfoPrezzi(static_cast<size_t>(riga));
    else
        letti->second.Scrivi(r);
    // Each price as an amount is drawn; one the file holds as NULL shows nothing.
    auto Prezzo = [](const crvNumero& n) {
        return n.Vuoto() ? wxString() : crvNumeri::Formatta2f(n.Valore());
    };
    crvTestoEtichetta::Imposta(m_etichettaUltimoPrezzo, Prezzo(r.prezzo_ultimo));
    crvTestoEtichetta::Imposta(m_etichettaListino1, Prezzo(r.prezzo_listino));
    crvTestoEtichetta::Imposta(m_etichettaListino2, Prezzo(r.prezzo_listino2));
    crvTestoEtichetta::Imposta(m_etichettaAcquisto, Prezzo(r.costo_acquisto));
    crvTestoEtichetta::Imposta(m_etichettaCostoMedio, Prezzo(r.costo_medio));
}

// --- handlers ---

void crvPanelOperazioniDocumento::AggiornaRigaDaCella(wxGridEvent& event) {
    // The cell goes into the model first; the filter, the buttons and DopoCella then work on the
    // updated row.
    const int riga = event.GetRow(), colonna = event.GetCol();
    m_righeGriglia->CellaCambiata(riga, colonna);
    // Where the kind says so, a code typed in a row narrows the warehouse search to
    // the codes that contain it, also when no product has it.
    const crvTipiDocumento::Tipo& t = m_descrizione.tipo;
    // The column is looked up by field, because its position depends on the columns the kind
    // shows. The row is compared with the grid's present count because CellaCambiata has already
    // run and the rows may differ from when the event was raised.
    if (t.Valore(t.codiceDigitato, "codice digitato") == crvTipiDocumento::IN_FILTRO &&
        colonna == m_righeGriglia->Colonna(CAMPO_CODICE) && riga >= 0 &&
        riga < m_grigliaRighe->GetNumberRows())
        m_magazzino->m_testoFiltroCodice->SetValue(m_grigliaRighe->GetCellValue(riga, colonna));
    AggiornaPulsanti();
    DopoCella(riga, colonna);
}

void crvPanelOperazioniDocumento::OnSelezioneCella(wxGridEvent& event) {
    // Uses the row carried by the event, which is the one being selected. The event is passed on
    // so that the grid completes the selection.
    if (m_grigliaRighe->GetNumberRows() > 0)
        MostraInfoPrezzi(event.GetRow());
    event.Skip();
}

void crvPanelOperazioniDocumento::GestisciTastoRighe(wxKeyEvent& event) {
    // A key the rows grid has dealt with stops here; passing it on would let wxGrid act on it as
    // well. The others go on to the grid's normal handling.
    if (m_righeGriglia->Tasto(event.GetKeyCode())) {
        AggiornaPulsanti();
        return;
    }
    event.Skip();
}

void crvPanelOperazioniDocumento::GestisciTastoPagamenti(wxKeyEvent& event) {
    // A key here ends what a Tab out of a row's quantity noted, as a key in the rows does.
    if (m_righeGriglia)
        m_righeGriglia->DimenticaVerificaGiacenza();
    // Here the totals are recomputed as well as the buttons, since a key may have added or removed
    // an instalment and with it changed the settled amount.
    if (m_pagamentiGriglia->Tasto(event.GetKeyCode())) {
        AggiornaPulsanti();
        CalcolaTotali();
        return;
    }
    event.Skip();
}

// Asks only if something is marked as changed, and a refusal leaves the editor open as it was. On
// leaving, the flag returns to its value before the editor opened and not simply to false.
void crvPanelOperazioniDocumento::AnnullaModifiche(wxCommandEvent&) {
    if (m_framePrincipale->m_modificato) {
        if (!crvDomandaSiNo::Si(
                "Sono state effettuare modifiche, annullare le modifiche ed uscire?",
                "Richiesta conferma"))
            return;
        m_framePrincipale->m_modificato = m_modificatoIniziale;
    }
    Chiudi();
}

// Returns true only if the check ran and the number is free. SalvaDocumento calls it before taking
// the write lock and again inside it, so both failure paths release the reservation before opening
// a box: a message waiting for an answer must not keep the file locked.
bool crvPanelOperazioniDocumento::VerificaNumero(const wxString& numero, const wxString& anno) {
    bool usato = false;
    if (!crvNumerazione(m_descrizione.tabella)
             .IsUsato(*m_db, crvNumeri::LeggiIntero(numero), crvNumeri::LeggiIntero(anno), usato)) {
        // A check that cannot run never lets a number through.
        const wxString errore = m_db->UltimoErrore();
        crvPrenotazioneNumero::Rilascia(*m_db);
        crvSegnalatoreErrori::ErroreDb(m_descrizione.erroreVerificaNumero, errore);
        return false;
    }
    if (usato) {
        crvPrenotazioneNumero::Rilascia(*m_db);
        wxMessageBox(m_descrizione.numeroUsato, "Errore numero", wxOK | wxCENTRE);
        return false;
    }
    return true;
}

bool crvPanelOperazioniDocumento::VerificaData() {
    // The document's own dates may be left empty; a typed one that is not a day would
    // be stored empty.
    bool facoltative = true;
    for (const vardoTestoData* d : m_dateFacoltative)
        facoltative = facoltative && crvDataDigitata::VuotaOValida(d->GetValue());
    // A row's delivery date is stored as typed: a free text goes in, a complete date
    // not on the calendar does not. A row left as it was loaded is not written again.
    bool consegne = true;
    if (m_descrizione.tipo.DataConsegna())
        for (size_t i = 0; i < m_righe->Numero(); ++i) {
            const crvRigaDocumento& r = m_righe->Riga(i);
            // Rows loaded and left alone are skipped in a stored document, so an old date that is
            // not valid does not prevent saving other changes. In a new document every row is
            // checked, since each one will be written.
            if (m_modo == MODO_NUOVO || r.stato != RIGA_INVARIATA)
                consegne = consegne && crvDataDigitata::ComeDigitataValida(r.data_consegna);
        }
    // The document date, the optional dates, the delivery dates and those of the instalments are
    // judged together, and one message covers them all: the box does not say which one is wrong.
    if (m_testoData->VerificaData() && facoltative && consegne &&
        crvIstruzioniPagamenti::DateScrivibili(m_pagamenti, m_modo == MODO_NUOVO))
        return true;
    wxMessageBox("Bisogna inserire una data corretta per poter proseguire", "Errore data",
                 wxOK | wxCENTRE);
    return false;
}

// The checks do not stop at the first failure, so the user can see the message about the party and
// the one about the date in a single attempt.
bool crvPanelOperazioniDocumento::VerificaCampi() {
    bool valido = VerificaTestata();
    if (m_etichettaCodiceParte && m_etichettaCodiceParte->GetLabel() == "-1") {
        wxMessageBox(m_descrizione.parte.testoMancante, m_descrizione.parte.titoloMancante,
                     wxOK | wxCENTRE);
        valido = false;
    }
    if (!VerificaData())
        valido = false;
    return valido;
}

// Must be called with the write lock held: only then can the rows it finds not be deleted before
// the document is stored. It gathers the ids to look for and then searches them one at a time; an
// agent that is empty or "0" is not a reference and is left out.
bool crvPanelOperazioniDocumento::VerificaParti() {
    // The party and agent were chosen before the file was locked: the chooser itself
    // can delete one that nothing refers to yet, and so can another program.
    const crvTipiDocumento::Tipo& tipo = m_descrizione.tipo;
    std::vector<std::pair<wxString, wxString>> scelti;
    const crvTipiDocumento::Parte parte = tipo.Valore(tipo.parte, "parte");
    if (parte != crvTipiDocumento::SENZA_PARTE && m_etichettaCodiceParte)
        scelti.push_back({parte == crvTipiDocumento::CLIENTE ? "clienti" : "fornitori",
                          m_etichettaCodiceParte->GetLabel()});
    if (tipo.Valore(tipo.agente, "agente") == crvTipiDocumento::CON_AGENTE &&
        m_etichettaCodiceAgente) {
        const wxString agente = m_etichettaCodiceAgente->GetLabel();
        if (!agente.empty() && agente != "0")
            scelti.push_back({"agenti", agente});
    }
    for (const auto& scelto : scelti) {
        const wxString& tabella = scelto.first;
        // Two outcomes are kept apart: ok false means that the query failed, ok true with trovato
        // false that the row no longer exists. The first shows the database's error, the second
        // asks for the party to be chosen.
        bool trovato = false;
        const bool ok = m_db->Esegui("SELECT id FROM " + tabella + " WHERE (" + tabella +
                                         ".id = ?);",
                                     {crvNumeri::LeggiIntero(scelto.second)},
                                     [&](const crvRigaDb&) {
                                         trovato = true;
                                         return false;
                                     });
        if (ok && trovato)
            continue;
        // No box while the file is locked.
        const wxString errore = m_db->UltimoErrore();
        crvPrenotazioneNumero::Rilascia(*m_db);
        SalvataggioInterrotto();
        if (!ok)
            crvSegnalatoreErrori::ErroreDb(
                "Errore durante la lettura della tabella " + tabella + ": ", errore);
        else
            wxMessageBox(m_descrizione.parte.testoMancante, m_descrizione.parte.titoloMancante,
                         wxOK | wxCENTRE);
        return false;
    }
    return true;
}

void crvPanelOperazioniDocumento::ConfermaCelleAperte() {
    // A click or a tap on a button reaches it before the grid closes the editor the
    // focus left: what was typed there goes into its row first.
    if (m_righeGriglia)
        m_righeGriglia->ChiudiEditore();
    else if (m_grigliaRighe && m_grigliaRighe->IsCellEditControlEnabled())
        m_grigliaRighe->DisableCellEditControl(); // a kind with a rows grid of its own
    // Closing the cell editor makes the grid store the text and raise its change event, so the
    // payment reaches m_pagamenti before anything is checked or printed.
    if (m_grigliaPagamenti && m_grigliaPagamenti->IsCellEditControlEnabled())
        m_grigliaPagamenti->DisableCellEditControl();
}

// Runs in three stages: checks without a lock, which may show boxes and wait for the user; the
// same number check and the party check under the lock; then writing and confirming. The editor
// closes only after the confirmation, and on the other exits of a save it stays open with what was
// typed.
void crvPanelOperazioniDocumento::SalvaDocumento(wxCommandEvent&) {
    ConfermaCelleAperte();
    PrimaDiSalvare();
    const crvTipiDocumento::Tipo& tipo = m_descrizione.tipo;
    // Viewing and unknown modes end here, so OK in a viewed document acts as a way out and the
    // frame's flag returns to its opening value.
    if (m_modo != MODO_NUOVO && m_modo != MODO_MODIFICA) {
        // Nothing is written; a kind that checks a viewed document stays on a failed check.
        if (m_modo == MODO_VISUALIZZA &&
            tipo.Valore(tipo.okInVisualizza, "ok in visualizza") ==
                crvTipiDocumento::CONTROLLA_ED_ESCE &&
            !VerificaCampi())
            return;
        m_framePrincipale->m_modificato = m_modificatoIniziale;
        Chiudi();
        return;
    }
    // The result is kept and not acted on at once, so the number check below can still show its
    // own message in the same attempt.
    bool valido = VerificaCampi();
    SpeseVuoteAZero("0");

    // An empty number takes the proposed one and an empty year the current year, on a
    // new document of a kind that proposes them. A stored document keeps both: its
    // header cannot be written without them, and nothing else may stand in for what
    // the user emptied.
    wxString numero = m_testoNumero->GetValue();
    wxString anno = m_testoAnno ? m_testoAnno->GetValue() : wxString();
    const bool proposto =
        tipo.Valore(tipo.numeroVuoto, "numero vuoto") == crvTipiDocumento::NUMERO_PROPOSTO;
    const bool nuovo = m_modo == MODO_NUOVO;
    const bool senzaNumero = numero.empty() || (m_testoAnno && anno.empty());
    // Covers a stored document whose number or year was emptied: the user must put it back, and
    // the number check is skipped because there is no number to check. On a new document of the
    // same kind the empty field is filled in instead, so this stays false.
    const bool rifiutato = proposto && !nuovo && senzaNumero;
    const bool sostituito = proposto && nuovo;
    // With a proposed number 15 and an empty field, 15 is written; with 20 typed, 20. Outside the
    // replacement case the text goes on as it is, even if empty.
    wxString numeroScritto = numero.empty() && sostituito ? m_numeroProposto : numero;
    wxString annoScritto = anno.empty() && sostituito
                               ? wxString::Format("%ld", crvNumerazione::AnnoCorrente())
                               : anno;
    // The number is checked whenever what is written is not what was loaded (the
    // proposed one too, which another program may have taken since): a stored number
    // that moves to another year may be taken there.
    const bool controllato = !rifiutato && tipo.Valore(tipo.controlloNumero, "controllo numero") ==
                                               crvTipiDocumento::NUMERO_UNICO;
    // For instance, 12 of 2023 saved again as 12 of 2023 is not checked, or it would find itself
    // and be refused. Moved to 2024 it is checked, because 12 may be taken in that year.
    const bool cambiato = numeroScritto != m_numeroCaricato || annoScritto != m_annoCaricato;
    if (controllato && cambiato && !VerificaNumero(numeroScritto, annoScritto))
        return;
    if (!valido)
        return;
    // Uses the message of a failed header update, since that is the operation that could not be
    // done without a number, and names the year only if the document has one.
    if (rifiutato) {
        crvSegnalatoreErrori::ErroreDb(
            tipo.Valore(tipo.aggiornamentoTestata, "aggiornamento testata")(),
            m_testoAnno ? "numero o anno mancante" : "numero mancante");
        return;
    }
    if (!VerificaDocumento())
        return;
    // The check that counts runs again inside the file's write lock, which the save
    // then commits with the document: a number another program stored meanwhile, or
    // is storing now, is found taken. A file held past the busy wait writes nothing.
    crvPrenotazioneNumero prenotazione(*m_db);
    // Nothing has been written at this point, so the document is only marked as changed and the
    // user can try again with OK.
    if (!prenotazione.IsAttiva()) {
        SalvataggioInterrotto();
        crvSegnalatoreErrori::Mostra("Errore DB", crvSalvataggioDocumento::TestoOccupato(
                                                      crvSalvataggioDocumento::Azione::SALVATAGGIO,
                                                      "Errore durante l'avvio del salvataggio: ",
                                                      m_db->UltimoCodice(), m_db->UltimoErrore()));
        m_framePrincipale->m_modificato = true;
        return;
    }
    // The same test as before, now with other writers kept out: between the first check and the
    // lock there may have been boxes open and time for another program to store the same number.
    if (controllato && cambiato && !VerificaNumero(numeroScritto, annoScritto))
        return;
    if (!VerificaParti())
        return;
    // All or nothing: on a failure the box has been shown and the editor stays open
    // with what was typed, still marked as changed.
    if (!ScriviDocumento(numeroScritto, annoScritto)) {
        m_framePrincipale->m_modificato = true;
        return;
    }
    // Until this succeeds the document is not stored, whatever ScriviDocumento returned. On
    // failure the editor behaves as for a failed write and stays open and marked.
    if (!prenotazione.Conferma()) {
        SalvataggioInterrotto();
        crvSegnalatoreErrori::Mostra(
            "Errore DB", crvSalvataggioDocumento::TestoOccupato(
                             crvSalvataggioDocumento::Azione::SALVATAGGIO,
                             "Errore durante la conferma del salvataggio: ", m_db->UltimoCodice(),
                             m_db->UltimoErrore()));
        m_framePrincipale->m_modificato = true;
        return;
    }
    // The flag is restored before closing, so that leaving the editor does not look like
    // abandoning changes. DopoSalvataggio comes before Chiudi, while the editor is still there.
    m_framePrincipale->m_modificato = m_modificatoIniziale;
    DopoSalvataggio();
    Chiudi();
}

// --- what the printout reads ---

wxString crvPanelOperazioniDocumento::GetNumero() const {
    // Gives the text in the field, even when it is empty: the replacement with the proposed number
    // belongs to SalvaDocumento and does not touch the field.
    return m_testoNumero->GetValue();
}
wxString crvPanelOperazioniDocumento::GetAnno() const {
    return m_testoAnno->GetValue();
}
wxString crvPanelOperazioniDocumento::GetIdParte() const {
    return m_etichettaCodiceParte->GetLabel();
}
wxString crvPanelOperazioniDocumento::GetNomeParte() const {
    return crvTestoEtichetta::Leggi(m_etichettaNomeParte);
}
wxString crvPanelOperazioniDocumento::GetData() const {
    return m_testoData->GetValue();
}
double crvPanelOperazioniDocumento::GetImponibile() const {
    return Totali().Imponibile();
}
double crvPanelOperazioniDocumento::GetSpeseSpedizione() const {
    // To the cent, as the totals count it.
    return Spese();
}

// Brings a typed shipping cost to the cent when the focus leaves the field, not during typing,
// where rewriting the text would disturb the user. A kind without the field needs no handler.
void crvPanelOperazioniDocumento::SpeseAlCentesimoUscendo() {
    if (!m_testoSpeseSpedizione)
        return;
    wxTextCtrl* campo = m_testoSpeseSpedizione;
    m_testoSpeseSpedizione->Bind(wxEVT_KILL_FOCUS, [this, campo](wxFocusEvent& e) {
        e.Skip();
        // The field loses the focus also while the editor is taken down (the window
        // closed with the focus in it): there is nothing left to round for.
        if (campo->IsBeingDeleted())
            return;
        const std::optional<double> spese = SpeseInVigore();
        // Nothing is redrawn in a read-only field, for an amount not typed, for an empty one, or
        // for one already at the cent.
        if (!m_testoSpeseSpedizione->IsEditable() || !m_speseDigitate || !spese ||
            *spese == Spese())
            return;
        // With 12.344 typed the field becomes 12.34. The amount still counts as typed, because
        // MostraSpese does not clear m_speseDigitate, so SpeseDaSalvare does not mistake it for
        // the untouched one of the file.
        MostraSpese(Spese());
    });
}

// Gives the shipping as a number, or no value for an empty field. Although const, it updates its
// record of the text, the number and the typed mark when the field has changed. The result refers
// to the member, so a later edit changes it: copy it if it must last, as the callers here do.
const std::optional<double>& crvPanelOperazioniDocumento::SpeseInVigore() const {
    // A text in the field other than the one drawn there was typed: it is read once,
    // when it is first counted.
    if (m_testoSpeseSpedizione) {
        const wxString testo = m_testoSpeseSpedizione->GetValue();
        if (testo != m_testoSpese) {
            m_testoSpese = testo;
            m_spese = testo.empty() ? std::nullopt
                                    : std::optional<double>(crvNumeri::LeggiReale(testo));
            m_speseDigitate = true;
        }
    }
    return m_spese;
}

// Sets number and text together and then draws the field. SetValue raises the change event, which
// reaches SpeseInVigore through CalcolaTotali: finding the text equal to m_testoSpese, it neither
// reads the rounded text back nor marks it as typed. An amount of 5.004 is thus drawn as 5.00 and
// still held as 5.004.
void crvPanelOperazioniDocumento::MostraSpese(const std::optional<double>& spese) {
    // The number first: the field's change event counts what it stands for.
    m_spese = spese;
    m_testoSpese = spese ? crvNumeri::Formatta2f(*spese) : wxString();
    m_testoSpeseSpedizione->SetValue(m_testoSpese);
}

// Puts a visible zero in an empty shipping field before saving, without making it a typed amount.
void crvPanelOperazioniDocumento::SpeseVuoteAZero(const wxString& zero) {
    if (!m_testoSpeseSpedizione)
        return;
    // Called for its effect: if the user has just emptied the field, this records that there is no
    // amount and that the field was touched, before the zero hides it.
    SpeseInVigore();
    if (!m_testoSpeseSpedizione->GetValue().empty())
        return;
    // Recorded as the drawn text before it is set, so the zero is not read as typed. m_spese stays
    // without a value, and SpeseDaSalvare can still give back an amount the file did not hold; the
    // totals count it as 0 in any case.
    m_testoSpese = zero;
    m_testoSpeseSpedizione->SetValue(zero);
}

// The form in which the totals use the shipping: to the cent, with a missing amount counted as 0.
// SpeseInVigore is the one to ask when missing and zero must be told apart.
double crvPanelOperazioniDocumento::Spese() const {
    return ImportoAlCentesimo(SpeseInVigore().value_or(0));
}
wxString crvPanelOperazioniDocumento::GetTestoAggiuntivo() const {
    return m_testoAggiuntivo->GetValue();
}
double crvPanelOperazioniDocumento::GetIva() const {
    return Totali().Iva();
}
double crvPanelOperazioniDocumento::GetTotale() const {
    return Totali().Totale();
}
// The payment method, the packages and the reference exist only in some kinds, so these three
// getters return an empty text when the field was not created.
wxString crvPanelOperazioniDocumento::GetModalitaPagamento() const {
    return m_testoModalitaPagamento ? m_testoModalitaPagamento->GetValue() : wxString();
}
wxString crvPanelOperazioniDocumento::GetColli() const {
    return m_testoColli ? m_testoColli->GetValue() : wxString();
}
wxString crvPanelOperazioniDocumento::GetRiferimento() const {
    return m_testoRiferimento ? m_testoRiferimento->GetValue() : wxString();
}

// Gathers what the printout of a customer document needs into a value independent of the editor:
// RiempiStampaImporti fills in the amounts and the rows are copies. Typing that is still in an
// open cell is not included, so ConfermaCelleAperte has to come first, as the print button does.
crvDatiStampaDocumentoCliente crvPanelOperazioniDocumento::DatiStampa() const {
    crvDatiStampaDocumentoCliente d;
    RiempiStampaImporti(d);
    d.righe = RigheStampa();
    return d;
}

