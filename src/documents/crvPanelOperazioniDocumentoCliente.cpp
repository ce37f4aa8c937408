/*
 * Runs the editor window for one customer or supplier document: a notebook with a header page and
 * a rows page, a row of buttons below it, and the data handed to the printout. The constructor
 * only creates the bare window; Costruisci must follow it to make the controls, fill them
 * according to the mode and apply read-only state. Row edits pass through the grid helper into the
 * shared row model, and its callbacks lead to CalcolaTotali, which rereads that model and rewrites
 * the total labels. The frame's m_modificato flag is shared with the rest of the program, so its
 * value is remembered on opening and put back on leaving. Saving checks the input, calls
 * ScriviDocumento and closes only if the write succeeds.
 */
#include "documents/crvPanelOperazioniDocumentoCliente.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvLarghezzeColonne.h"
#include "common/crvModi.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvModelloRighe.h"
#include "documents/crvNumerazione.h"
#include "documents/crvRicercaMagazzino.h"
#include <wx/bmpbuttn.h>
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// The initializer list copies the frame's changed flag before anything here can set it. That copy
// is what cancelling, saving and the end of Costruisci restore, so changes already pending in the
// frame when the editor opens are not forgotten.
crvPanelOperazioniDocumentoCliente::crvPanelOperazioniDocumentoCliente(
    crvFramePrincipale* frame, int modo, crvDatabase* db, const wxString& idDocumento,
    const crvDescrizioneDocumentoCliente& descrizione, bool visibile)
    : m_framePrincipale(frame), m_db(db), m_idDocumento(idDocumento), m_modo(modo),
      m_descrizione(descrizione), m_modificatoIniziale(frame->m_modificato) {
    // An editor built only to print is never shown.
    if (!visibile)
        Hide();
    // Creation comes after the possible Hide, so a print-only window is born hidden instead of
    // appearing for a moment.
    Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    SetBackgroundColour(crvColoreSfondo());
}

crvPanelOperazioniDocumentoCliente::~crvPanelOperazioniDocumentoCliente() {
    // The grid may lose the focus while the panel is taken apart.
    if (m_filtriDalCodice)
        m_grigliaRighe->GetGridWindow()->Unbind(
            wxEVT_KILL_FOCUS, &crvPanelOperazioniDocumentoCliente::PerditaFuocoRighe, this);
    // Column widths are read from live controls, so they are stored here, before the base class
    // destructor destroys the child windows.
    if (m_grigliaRighe)
        crvLarghezzeColonne::Salva(*m_grigliaRighe, m_descrizione.chiaveRighe);
    if (m_magazzino)
        m_magazzino->ScriviLarghezze(m_descrizione.chiaveMagazzino);
    // The search object was made with a plain new in CostruisciDettaglio and belongs to this
    // panel. It goes last because its widths are written just above.
    delete m_magazzino;
}

wxStaticText* crvPanelOperazioniDocumentoCliente::Didascalia(wxWindow* genitore,
                                                             const wxString& testo) const {
    return new wxStaticText(genitore, wxID_ANY, testo);
}

// A size of zero or less keeps the default point size and changes only the weight. GetFont returns
// a copy, so the altered font has to be set back on the label.
wxStaticText* crvPanelOperazioniDocumentoCliente::Grassetto(wxWindow* genitore,
                                                            const wxString& testo, int punti) {
    wxStaticText* t = new wxStaticText(genitore, wxID_ANY, testo);
    wxFont f = t->GetFont();
    f.SetWeight(wxFONTWEIGHT_BOLD);
    if (punti > 0)
        f.SetPointSize(punti);
    t->SetFont(f);
    return t;
}

wxBoxSizer* crvPanelOperazioniDocumentoCliente::Riga(std::initializer_list<wxWindow*> finestre) {
    wxBoxSizer* s = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* w : finestre)
        s->Add(w, 0, wxALL, 2);
    return s;
}

// Each pair holds a caption and the address of a label pointer. The new label is stored through
// that address, which is how a caller gets its members filled for CalcolaTotali to write to later.
// Captions keep their natural width while the values share the rest of the row.
void crvPanelOperazioniDocumentoCliente::AggiungiRigaTotali(
    wxBoxSizer* principale, std::initializer_list<std::pair<const char*, wxStaticText**>> totali) {
    wxBoxSizer* riga = new wxBoxSizer(wxHORIZONTAL);
    for (const auto& [didascalia, etichetta] : totali) {
        *etichetta = Grassetto(this, "0.00");
        riga->Add(Didascalia(this, didascalia), 0, wxALL, 2);
        riga->Add(*etichetta, 1, wxALL, 2);
    }
    principale->Add(riga, 0, wxEXPAND | wxALL, 2);
}

// A length of zero means that no limit is set on the field.
void crvPanelOperazioniDocumentoCliente::ColoraCampo(wxTextCtrl* campo, unsigned long lunghezza) {
    campo->SetBackgroundColour(crvColoreCampi());
    if (lunghezza > 0)
        campo->SetMaxLength(lunghezza);
}

// Call it once, after the constructor. The order inside matters: controls first, then event
// handlers, then the initial values, then the totals, and read-only state last. An unknown mode
// shows an error box but still builds the whole window, which then ends up read-only.
void crvPanelOperazioniDocumentoCliente::Costruisci(crvModelloRighe& righe,
                                                    bool clienteModificabile, wxString idCliente,
                                                    wxString nomeCliente) {
    const crvDescrizioneDocumentoCliente& d = m_descrizione;
    // Only the address is kept, and the grid helper works on the same object, so the row model
    // must stay alive as long as the panel uses it.
    m_righe = &righe;
    wxBoxSizer* principale = new wxBoxSizer(wxVERTICAL);
    wxNotebook* schede = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_TOP);

    wxPanel* generale = new wxPanel(schede, wxID_ANY);
    generale->SetBackgroundColour(crvColoreSfondo());
    m_titolo = Grassetto(generale, d.titolo, 30);
    m_titolo->SetWindowStyle(wxALIGN_CENTRE_HORIZONTAL);
    // These three buttons are children of the panel and not of a notebook page, so they stay
    // visible whichever page is selected.
    m_pulsanteSalva = CreaPulsanteImmagine(this, d.id.ok, 7);
    m_pulsanteAnnulla = CreaPulsanteImmagine(this, d.id.annulla, 8);
    m_pulsanteStampa = CreaPulsanteImmagine(this, d.id.stampa, 22);

    const bool modoValido =
        m_modo == MODO_NUOVO || m_modo == MODO_MODIFICA || m_modo == MODO_VISUALIZZA;
    if (m_modo == MODO_NUOVO)
        m_titolo->SetLabel(d.titoloNuovo);
    else if (m_modo == MODO_MODIFICA)
        m_titolo->SetLabel(d.titoloModifica);
    else if (m_modo == MODO_VISUALIZZA)
        m_titolo->SetLabel(d.titoloVisualizza);
    else
        wxMessageBox("ERRORE INTERNO\n" + d.classe +
                         " e' stato chiamato con parametri inesistenti.\nContattare il fornitore "
                         "per risolvere il problema",
                     "Errore interno", wxOK | wxICON_EXCLAMATION);

    // Page 1: the header.
    wxBoxSizer* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_titolo, 0, wxEXPAND | wxALL, 7);
    m_testoNumero = new vardoTestoNumericoIntero(generale, d.id.numero, "");
    ColoraCampo(m_testoNumero, 10);
    m_testoAnno = new vardoTestoNumericoIntero(generale, d.id.anno, "");
    ColoraCampo(m_testoAnno, 4);
    s->Add(Riga({Didascalia(generale, d.didascaliaNumero), m_testoNumero, Didascalia(generale, "/"),
                 m_testoAnno}),
           0, wxALL, 2);
    // This label is also where the chosen code is kept: SalvaDocumento and GetIdCliente read it
    // back from here.
    m_etichettaIdCliente = Grassetto(generale, "");
    m_pulsanteSceltaCliente =
        CreaPulsanteImmagine(generale, d.id.sceltaCliente, d.fornitore ? 27 : 23);
    if (!clienteModificabile)
        m_pulsanteSceltaCliente->Disable();
    s->Add(
        Riga({Didascalia(generale, d.fornitore ? "Cod. fornitore" : "Cod. cliente"),
              m_etichettaIdCliente, m_pulsanteSceltaCliente}),
        0, wxALL, 2);
    m_etichettaNomeCliente = Grassetto(generale, "");
    s->Add(Riga({Didascalia(generale, "Rag. sociale / Nome"), m_etichettaNomeCliente}), 0, wxALL,
           2);
    m_testoData = new vardoTestoData(generale, d.id.data, "");
    ColoraCampo(m_testoData, 10);
    s->Add(Riga({Didascalia(generale, "Data"), m_testoData}), 0, wxALL, 2);
    m_testoAggiuntivo = new wxTextCtrl(generale, d.id.testoAggiuntivo, "");
    ColoraCampo(m_testoAggiuntivo, d.lunghezzaTestoAggiuntivo);
    s->Add(Riga({Didascalia(generale, "Testo aggiuntivo"), m_testoAggiuntivo}), 0, wxALL, 2);
    // The shipping cost and payment fields are created but not added to the sizer here. They exist
    // before CostruisciGenerale is called, so that step can already use them.
    m_testoSpeseSpedizione = new vardoTestoNumericoVirgola(generale, d.id.spese, "");
    ColoraCampo(m_testoSpeseSpedizione, 10);
    m_testoModalitaPagamento = new wxTextCtrl(generale, d.id.modalita, "");
    ColoraCampo(m_testoModalitaPagamento, 200);
    CostruisciGenerale(generale, s);
    generale->SetSizer(s);
    schede->AddPage(generale, "Generale", true);

    wxPanel* dettaglio = new wxPanel(schede, wxID_ANY);
    dettaglio->SetBackgroundColour(crvColoreSfondo());
    CostruisciDettaglio(dettaglio);
    schede->AddPage(dettaglio, "Dettaglio", true);
    // Adding the second page with its last argument true selected it, so the header page is
    // brought back to the front.
    schede->SetSelection(0);
    principale->Add(schede, 1, wxEXPAND | wxALL, 5);

    // The taxable, VAT and total labels must exist before CalcolaTotali runs further down, since
    // it uses them without a null test.
    CostruisciPiede(principale);
    wxBoxSizer* pulsanti = new wxBoxSizer(wxHORIZONTAL);
    pulsanti->AddStretchSpacer(1);
    pulsanti->Add(m_pulsanteStampa, 0, wxALL, 2);
    pulsanti->AddStretchSpacer(1);
    pulsanti->Add(m_pulsanteSalva, 0, wxALL, 2);
    pulsanti->AddStretchSpacer(1);
    pulsanti->Add(m_pulsanteAnnulla, 0, wxALL, 2);
    pulsanti->AddStretchSpacer(1);
    principale->Add(pulsanti, 0, wxEXPAND | wxALL, 2);

    // Every typed change marks the document as changed; the shipping cost also
    // recomputes the totals, and the date is checked as it is typed.
    for (wxTextCtrl* t : {m_testoNumero, m_testoAnno, m_testoAggiuntivo, m_testoModalitaPagamento})
        t->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { SegnaModificaFlag(); });
    m_testoData->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        SegnaModificaFlag();
        m_testoData->ControllaDigitazione();
    });
    m_testoSpeseSpedizione->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        SegnaModificaFlag();
        // SetValue sends the same text event as typing, so filling the field from code arrives
        // here too. The guard holds back the totals until the controls they read and write have
        // been built.
        if (m_costruito)
            CalcolaTotali();
    });
    m_pulsanteSalva->Bind(wxEVT_BUTTON, &crvPanelOperazioniDocumentoCliente::SalvaDocumento, this);
    m_pulsanteAnnulla->Bind(wxEVT_BUTTON, &crvPanelOperazioniDocumentoCliente::AnnullaModifiche,
                            this);
    m_pulsanteStampa->Bind(wxEVT_BUTTON, &crvPanelOperazioniDocumentoCliente::OnStampa, this);
    m_pulsanteSceltaCliente->Bind(wxEVT_BUTTON, &crvPanelOperazioniDocumentoCliente::ScegliCliente,
                                  this);
    m_costruito = true;

    if (m_modo == MODO_NUOVO) {
        // The values set from here on fire the handlers bound above and so mark the document as
        // changed; the flag is corrected once loading is over.
        m_testoAnno->SetValue(wxString::Format("%ld", crvNumerazione::AnnoCorrente()));
        ProponiNumero();
        m_testoData->SetValue(wxDateTime::Now().Format("%d/%m/%Y"));
        m_testoSpeseSpedizione->SetValue("0.00");
        // The code "-1" stands for no choice made yet. SalvaDocumento tests for exactly this text
        // and refuses to save while it is there.
        if (idCliente.empty()) {
            idCliente = "-1";
            nomeCliente = d.fornitore ? "Fornitore ancora non selezionato"
                                      : "Cliente ancora non selezionato";
        }
        m_etichettaIdCliente->SetLabel(idCliente);
        m_etichettaNomeCliente->SetLabel(nomeCliente);
    } else if (m_modo == MODO_MODIFICA || m_modo == MODO_VISUALIZZA) {
        CaricaDocumento();
    }
    // The delete button and the totals depend on the rows in the model, so this refresh has to
    // come after CaricaDocumento.
    m_righeGriglia->Aggiorna();
    AggiornaPulsanteElimina();
    CalcolaTotali();

    // Undoes the marks left by filling the fields. A new document is then marked again on purpose,
    // so cancelling it asks for confirmation even if nothing was typed.
    m_framePrincipale->m_modificato = m_modificatoIniziale;
    if (m_modo == MODO_NUOVO)
        m_framePrincipale->m_modificato = true;
    else if (m_modo == MODO_VISUALIZZA || !modoValido)
        SolaLettura();

    SetSizer(principale);
    Layout();
}

// Needs m_righe, which Costruisci sets before calling this, because the grid helper is built on a
// reference to it.
void crvPanelOperazioniDocumentoCliente::CostruisciDettaglio(wxWindow* pagina) {
    const crvDescrizioneDocumentoCliente& d = m_descrizione;
    wxBoxSizer* s = new wxBoxSizer(wxVERTICAL);
    // The wxWANTS_CHARS style lets keys such as Tab reach the grid; otherwise the panel's own Tab
    // traversal could take them before GestisciTastoRighe sees them.
    m_grigliaRighe =
        new wxGrid(pagina, d.id.grigliaRighe, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    m_grigliaRighe->SetMinSize(wxSize(200, 200));
    m_grigliaRighe->SetDefaultCellBackgroundColour(crvColoreCampi());
    m_grigliaRighe->SetLabelBackgroundColour(crvColoreSfondo());
    m_grigliaRighe->SetLabelTextColour(*wxBLACK);
    m_righeGriglia.reset(new crvGrigliaRigheDocumento(m_grigliaRighe, m_db, *m_righe, d.colonne));
    m_righeGriglia->CreaColonne();
    // An emptied VAT cell becomes 20; a product found by code brings its own rate.
    m_righeGriglia->ivaPredefinita = "20";
    m_righeGriglia->ivaNuovaRiga = d.ivaNuovaRiga;
    m_righeGriglia->ivaDalProdotto = true;
    m_righeGriglia->controllaGiacenza = d.controllaGiacenza;
    // Stored widths are applied after CreaColonne because the columns have to exist first.
    crvLarghezzeColonne::Applica(*m_grigliaRighe, d.chiaveRighe);
    m_righeGriglia->SegnaModifica = [this] { SegnaModificaFlag(); };
    // The row index is ignored: no running sums are kept, so a change in one row recomputes
    // everything from the model.
    m_righeGriglia->RigaCambiata = [this](size_t) { CalcolaTotali(); };
    m_righeGriglia->TotaliCambiati = [this] { CalcolaTotali(); };

    m_pulsanteNuovaRiga = CreaPulsanteImmagine(pagina, d.id.nuovaRiga, 24);
    m_pulsanteEliminaRiga = CreaPulsanteImmagine(pagina, d.id.eliminaRiga, 26);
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
    m_magazzino = new crvRicercaMagazzino(pagina, m_db, d.id.filtri, d.id.grigliaMagazzino);
    m_magazzino->ivaDalProdotto = true;
    m_magazzino->LeggiLarghezze(d.chiaveMagazzino);
    // The chosen product arrives as a const reference, so a copy is made for PreparaProdotto to
    // work on before it becomes a document row. The delete button is refreshed because this may be
    // the first row.
    m_magazzino->ProdottoScelto = [this](const crvRigaDocumento& p) {
        crvRigaDocumento riga = p;
        PreparaProdotto(riga);
        m_righeGriglia->AggiungiProdotto(riga);
        AggiornaPulsanteElimina();
    };
    wxBoxSizer* ricerca = new wxBoxSizer(wxHORIZONTAL);
    ricerca->Add(m_magazzino->Filtri(), 0, wxEXPAND);
    ricerca->Add(m_magazzino->Griglia(), 1, wxEXPAND | wxALL, 5);
    s->Add(ricerca, 1, wxEXPAND | wxALL, 2);
    pagina->SetSizer(s);

    m_pulsanteNuovaRiga->Bind(wxEVT_BUTTON, &crvPanelOperazioniDocumentoCliente::AggiungiRiga,
                              this);
    m_pulsanteEliminaRiga->Bind(wxEVT_BUTTON, &crvPanelOperazioniDocumentoCliente::EliminaRiga,
                                this);
    m_grigliaRighe->Bind(wxEVT_GRID_CELL_CHANGED,
                         &crvPanelOperazioniDocumentoCliente::AggiornaRigaDaCella, this);
    m_grigliaRighe->Bind(wxEVT_KEY_DOWN, &crvPanelOperazioniDocumentoCliente::GestisciTastoRighe,
                         this);
}

// Text fields become non-editable but are not disabled, so their content can still be selected and
// copied. The print, save and cancel buttons are left alone here; in view mode, save simply closes
// the editor.
void crvPanelOperazioniDocumentoCliente::SolaLettura() {
    // A braced list in a loop needs one common pointer type, hence the cast of the date field.
    for (wxTextCtrl* t : {m_testoNumero, m_testoAnno, static_cast<wxTextCtrl*>(m_testoData),
                          m_testoAggiuntivo, m_testoSpeseSpedizione, m_testoModalitaPagamento})
        t->SetEditable(false);
    for (wxWindow* w : {m_pulsanteSceltaCliente, m_pulsanteNuovaRiga, m_pulsanteEliminaRiga})
        w->Disable();
    m_grigliaRighe->EnableEditing(false);
    // A document that is only viewed does not change: no row by Tab or double click.
    m_righeGriglia->modificabile = false;
    SolaLetturaDocumento();
}

void crvPanelOperazioniDocumentoCliente::AggiornaPulsanteElimina() {
    // Deleting needs at least one row and an editable grid. Nothing refreshes this state by
    // itself, so code that adds or removes rows must call this method afterwards.
    m_pulsanteEliminaRiga->Enable(m_righe->Numero() > 0 && m_righeGriglia->modificabile);
}

// The number is asked for the current year, whatever the year field says, and changing that field
// later does not ask again. The proposal is also remembered, because SalvaDocumento falls back on
// it if the user empties the number field. On a database error the field is left as it was and the
// error is shown.
void crvPanelOperazioniDocumentoCliente::ProponiNumero() {
    long numero = 0;
    if (crvNumerazione(m_descrizione.tabella)
            .Proponi(*m_db, crvNumerazione::AnnoCorrente(), numero)) {
        m_numeroProposto = wxString::Format("%ld", numero);
        m_testoNumero->SetValue(m_numeroProposto);
    } else {
        crvSegnalatoreErrori::ErroreDb(m_descrizione.erroreProssimoNumero, m_db->UltimoErrore());
    }
}

// Records the number and year as stored in the database. SalvaDocumento compares them with the
// fields as text, so they must be written exactly as the fields show them, or an untouched
// document would look renumbered.
void crvPanelOperazioniDocumentoCliente::ImpostaCaricati(const wxString& numero,
                                                         const wxString& anno) {
    m_numeroCaricato = numero;
    m_annoCaricato = anno;
}

// Changes only the two labels and does not mark the document as changed; ScegliCliente does that
// itself.
void crvPanelOperazioniDocumentoCliente::ImpostaCliente(const wxString& codice,
                                                        const wxString& nome) {
    m_etichettaIdCliente->SetLabel(codice);
    m_etichettaNomeCliente->SetLabel(nome);
}

void crvPanelOperazioniDocumentoCliente::SegnaModificaFlag() {
    m_framePrincipale->m_modificato = true;
}

// With a row of 100 at 22 percent, a row of 50 at 10 percent and a shipping cost of 10, the
// taxable amount is 150, the VAT is 22 + 5 = 27 and the total is 187. The row totals are taken as
// they stand in the model, and no quantity or price is multiplied here.
void crvPanelOperazioniDocumentoCliente::CalcolaTotali() {
    // The VAT is summed unrounded, row by row; the shipping cost carries none.
    double imponibile = 0, iva = 0;
    for (size_t i = 0; i < m_righe->Numero(); ++i) {
        const crvRigaDocumento& r = m_righe->Riga(i);
        double t = crvNumeri::LeggiReale(r.totale);
        imponibile += t;
        iva += t / 100 * crvNumeri::LeggiReale(r.iva_perc);
    }
    double spese = crvNumeri::LeggiReale(m_testoSpeseSpedizione->GetValue());
    m_etichettaImponibile->SetLabel(crvNumeri::Formatta2f(imponibile));
    m_etichettaIva->SetLabel(crvNumeri::Formatta2f(iva));
    m_etichettaTotale->SetLabel(crvNumeri::Formatta2f(imponibile + iva + spese));
    // Called after the three labels are set, so it can rely on the new figures.
    DopoTotali();
    // A new amount can be wider than the old one, so the row is laid out again. A label not yet
    // placed in a sizer has none to lay out, hence the test.
    if (m_etichettaTotale->GetContainingSizer())
        m_etichettaTotale->GetContainingSizer()->Layout();
}

// --- handlers ---

void crvPanelOperazioniDocumentoCliente::AggiornaRigaDaCella(wxGridEvent& event) {
    const int riga = event.GetRow(), colonna = event.GetCol();
    // The helper handles the change first, and the code is then read back from the grid, so the
    // warehouse filter receives the cell's content as it stands afterwards. The row is checked
    // against the current row count because the helper has already run.
    m_righeGriglia->CellaCambiata(riga, colonna);
    if (m_filtriDalCodice && colonna == m_righeGriglia->Colonna(CAMPO_CODICE) && riga >= 0 &&
        riga < m_grigliaRighe->GetNumberRows())
        m_magazzino->m_testoFiltroCodice->SetValue(m_grigliaRighe->GetCellValue(riga, colonna));
    DopoCella(riga, colonna);
}

// Call it after Costruisci, since it needs the grid, and only once: the destructor removes a
// single binding, and a second call would add another. The handler is bound to the inner cell
// window because focus events do not travel up to parent windows.
void crvPanelOperazioniDocumentoCliente::FiltriSeguonoIlCodice() {
    m_filtriDalCodice = true;
    m_grigliaRighe->GetGridWindow()->Bind(
        wxEVT_KILL_FOCUS, &crvPanelOperazioniDocumentoCliente::PerditaFuocoRighe, this);
}

void crvPanelOperazioniDocumentoCliente::PerditaFuocoRighe(wxFocusEvent& event) {
    // SetValue sends a text event even when it changes nothing, so filters that are already empty
    // are left alone.
    for (wxTextCtrl* t : {m_magazzino->m_testoFiltroCodice, m_magazzino->m_testoFiltroDescrizione,
                          m_magazzino->m_testoFiltroLotto, m_magazzino->m_testoFiltroFornitore})
        if (!t->GetValue().empty())
            t->SetValue("");
    // Focus events must be passed on, or the control's default focus handling would not take
    // place.
    event.Skip();
}

void crvPanelOperazioniDocumentoCliente::GestisciTastoRighe(wxKeyEvent& event) {
    // A true result means the helper has used the key, so the event stops here and the grid does
    // not act on it a second time. Other keys are skipped to the grid for normal movement and
    // editing. The key may have added a row, so the delete button is refreshed.
    if (m_righeGriglia->Tasto(event.GetKeyCode())) {
        AggiornaPulsanteElimina();
        return;
    }
    event.Skip();
}

void crvPanelOperazioniDocumentoCliente::AggiungiRiga(wxCommandEvent&) {
    m_righeGriglia->NuovaRiga();
    AggiornaPulsanteElimina();
}

void crvPanelOperazioniDocumentoCliente::EliminaRiga(wxCommandEvent&) {
    m_righeGriglia->EliminaRigaCorrente();
    AggiornaPulsanteElimina();
}

void crvPanelOperazioniDocumentoCliente::ScegliCliente(wxCommandEvent&) {
    // The document is marked before the selection opens, so it counts as changed whatever happens
    // there.
    SegnaModificaFlag();
    ApriSceltaCliente();
}

void crvPanelOperazioniDocumentoCliente::OnStampa(wxCommandEvent&) {
    StampaDocumento();
}

void crvPanelOperazioniDocumentoCliente::AnnullaModifiche(wxCommandEvent&) {
    if (m_framePrincipale->m_modificato) {
        if (wxMessageBox("Sono state effettuare modifiche, annullare le modifiche ed uscire?",
                         "Richiesta conferma", wxYES_NO) != wxYES)
            return;
        // Goes back to the value found on opening, not to false: if the frame already had pending
        // changes then, it still has them after this editor closes.
        m_framePrincipale->m_modificato = m_modificatoIniziale;
    }
    Chiudi();
}

void crvPanelOperazioniDocumentoCliente::SalvaDocumento(wxCommandEvent&) {
    // In view mode, or in an unknown one, there is nothing to write, so the button only closes the
    // editor.
    if (m_modo != MODO_NUOVO && m_modo != MODO_MODIFICA) {
        m_framePrincipale->m_modificato = m_modificatoIniziale;
        Chiudi();
        return;
    }
    // Customer and date errors are collected instead of returning at once, so the user sees both
    // messages in one attempt. The number check still runs in between, and the return for these
    // errors comes after it.
    bool valido = true;
    if (m_etichettaIdCliente->GetLabel() == "-1") {
        if (m_descrizione.fornitore)
            wxMessageBox("Bisogna selezionare il fornitore per poter proseguire",
                         "Errore fornitore", wxOK | wxCENTRE);
        else
            wxMessageBox("Bisogna selezionare il cliente per poter proseguire", "Errore cliente",
                         wxOK | wxCENTRE);
        valido = false;
    }
    if (!m_testoData->VerificaData()) {
        wxMessageBox("Bisogna inserire una data corretta per poter proseguire", "Errore data",
                     wxOK | wxCENTRE);
        valido = false;
    }
    // Gives the shipping cost a number to read. Setting it also triggers the text handler, which
    // recomputes the totals before the document is written.
    if (m_testoSpeseSpedizione->GetValue().empty())
        m_testoSpeseSpedizione->SetValue("0");

    // An empty number takes the proposed one (a new document) or the stored one; an
    // empty year the current year or the stored one.
    wxString numero = m_testoNumero->GetValue();
    wxString anno = m_testoAnno->GetValue();
    const bool nuovo = m_modo == MODO_NUOVO;
    wxString numeroScritto = !numero.empty() ? numero : nuovo ? m_numeroProposto : m_numeroCaricato;
    wxString annoScritto = !anno.empty() ? anno
                           : nuovo       ? wxString::Format("%ld", crvNumerazione::AnnoCorrente())
                                         : m_annoCaricato;
    // An unchanged number is not checked, because the document being edited would find its own
    // number in use. With 12/2023 stored, saving 12/2023 skips the query, while typing 15/2023
    // asks whether 15 is already taken in 2023.
    bool cambiato = numero != m_numeroCaricato || anno != m_annoCaricato;
    if (cambiato && !numero.empty()) {
        bool usato = false;
        if (!crvNumerazione(m_descrizione.tabella)
                 .IsUsato(*m_db, crvNumeri::LeggiIntero(numeroScritto),
                          crvNumeri::LeggiIntero(annoScritto), usato)) {
            // A check that cannot run never lets a number through.
            crvSegnalatoreErrori::ErroreDb(m_descrizione.erroreVerificaNumero,
                                           m_db->UltimoErrore());
            return;
        }
        if (usato) {
            wxMessageBox(m_descrizione.numeroUsato, "Errore numero", wxOK | wxCENTRE);
            return;
        }
    }
    if (!valido)
        return;
    // All or nothing: on a failure the box has been shown and the editor stays open
    // with what was typed, still marked as changed.
    if (!ScriviDocumento(numeroScritto, annoScritto)) {
        m_framePrincipale->m_modificato = true;
        return;
    }
    // The flag is restored before Chiudi, and no member is touched after that call, so closing may
    // dispose of the panel. Keep Chiudi as the last step.
    m_framePrincipale->m_modificato = m_modificatoIniziale;
    Chiudi();
}

// --- what the printout reads ---

wxString crvPanelOperazioniDocumentoCliente::GetNumero() const {
    // This getter and those below return what is on screen at the moment, including edits not yet
    // saved, and not what the database holds. An emptied number therefore comes back empty,
    // without the fallback used when saving.
    return m_testoNumero->GetValue();
}
wxString crvPanelOperazioniDocumentoCliente::GetAnno() const {
    return m_testoAnno->GetValue();
}
wxString crvPanelOperazioniDocumentoCliente::GetIdCliente() const {
    // Returns "-1" while no customer or supplier has been chosen for a new document.
    return m_etichettaIdCliente->GetLabel();
}
wxString crvPanelOperazioniDocumentoCliente::GetNomeCliente() const {
    return m_etichettaNomeCliente->GetLabel();
}
wxString crvPanelOperazioniDocumentoCliente::GetData() const {
    return m_testoData->GetValue();
}
wxString crvPanelOperazioniDocumentoCliente::GetImponibile() const {
    // Amounts are read from the labels, so the printout carries the same formatted text that
    // CalcolaTotali last displayed, with no second calculation that could round differently.
    return m_etichettaImponibile->GetLabel();
}
wxString crvPanelOperazioniDocumentoCliente::GetSpeseSpedizione() const {
    return m_testoSpeseSpedizione->GetValue();
}
wxString crvPanelOperazioniDocumentoCliente::GetTestoAggiuntivo() const {
    return m_testoAggiuntivo->GetValue();
}
wxString crvPanelOperazioniDocumentoCliente::GetIva() const {
    return m_etichettaIva->GetLabel();
}
wxString crvPanelOperazioniDocumentoCliente::GetTotale() const {
    return m_etichettaTotale->GetLabel();
}
wxString crvPanelOperazioniDocumentoCliente::GetModalitaPagamento() const {
    return m_testoModalitaPagamento->GetValue();
}

// Gathers the screen texts into one structure for printing, with the rows and the reference
// supplied by RigheStampa and RiferimentoStampa. It needs a panel already filled by Costruisci,
// but not a visible one. The customer code is included, while the name shown beside it is not.
crvDatiStampaDocumentoCliente crvPanelOperazioniDocumentoCliente::DatiStampa() const {
    crvDatiStampaDocumentoCliente d;
    d.numero = GetNumero();
    d.anno = GetAnno();
    d.idCliente = GetIdCliente();
    d.data = GetData();
    d.righe = RigheStampa();
    d.imponibile = GetImponibile();
    d.speseSpedizione = GetSpeseSpedizione();
    d.iva = GetIva();
    d.totale = GetTotale();
    d.testoAggiuntivo = GetTestoAggiuntivo();
    d.modalitaPagamento = GetModalitaPagamento();
    d.riferimento = RiferimentoStampa();
    return d;
}
