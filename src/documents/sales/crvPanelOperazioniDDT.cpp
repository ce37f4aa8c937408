/*
 * Edits, shows and prints one delivery note on top of the shared document editor. Descrizione
 * tells the base which table, columns, control ids and frame methods to use, and this class adds
 * the transport fields and the "Fatturato" mark. Data goes from the record to the controls in
 * CaricaTestata and back through LeggiTestata and ScriviDocumento, while DatiStampa gathers what
 * is printed. Nearly all of it is kept as text, exactly as typed or stored. The controls must
 * exist before a load or a new note fills them, which is why the constructor builds first.
 */
#include "documents/sales/crvPanelOperazioniDDT.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvModi.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "db/crvDatabase.h"
#include "documents/crvGrigliaRigheDocumento.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/sales/crvPrintoutDDT.h"
#include "documents/sales/crvSalvataggioDDT.h"
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
// The delivery note's own controls.
enum {
    // These take numbers left free by the list in Descrizione, which uses 0 to 3, 5, 16 to 23, 27
    // to 33 and 35. A new control has to avoid both sets.
    ID_COLLI = 4,
    ID_ORA_TRASPORTO = 6,
    ID_TRASPORTO_MEZZO = 7,
    ID_ASPETTO = 8,
    ID_CAUSALE = 9,
    ID_PORTO = 10,
    ID_DATA_INIZIO_TRASPORTO = 24,
    ID_DATA_PAGAMENTO = 25,
    ID_FATTURATO = 26,
};

// Index in the rows grid, counted from 0; Descrizione also changes the column after it, number 8.
const int COLONNA_SCONTO = 7;

crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d(crvTipiDocumento::DDT);
    d.Nomi("crvPanelOperazioniDDT", "Operazioni DDT", "Nuovo", "DDT", "DDT numero");
    d.Tabella("ddt");
    d.chiudi = &crvFramePrincipale::ChiudiPanelOperazioniDDTDaDDT;
    d.sceltaParte = &crvFramePrincipale::ApriPanelClientiDaOperazioniDDT;
    // A delivery note has no discount: its "Sconto" column and the one after it
    // (which keeps the grid's own label) are shown and never filled or read.
    d.colonne = crvDescrizioneDocumento::ColonneConSconti(true);
    // Must follow the assignment of the whole column list, which would otherwise put back the two
    // discount columns.
    d.colonne[COLONNA_SCONTO] = {CAMPO_NESSUNO, "Sconto"};
    d.colonne[COLONNA_SCONTO + 1] = {CAMPO_NESSUNO, ""};
    d.lunghezzaTestoAggiuntivo = 200;
    d.TestiNumero("DDT", "ddt", "del ddt");
    // Number, year, date, additional text, shipping, payment terms, the warehouse
    // filters and grid, the rows grid, OK, cancel, print, the customer, new and remove row.
    // (17-21 the filter fields, 22-23 the boxes).
    d.id = {0, 1, 16, 2, 3, 5, 17, 27, 28, 29, 30, 31, 32, 33, 35};
    return d;
}
} // namespace

crvPanelOperazioniDDT::crvPanelOperazioniDDT(crvFramePrincipale* frame, int modo, crvDatabase* db,
                                             const wxString& idDDT, bool clienteModificabile,
                                             wxString idCliente, wxString nomeCliente,
                                             bool visibile)
    : crvPanelOperazioniDocumentoRighe(frame, modo, db, idDDT, Descrizione(), visibile) {
    // Called from this body because a virtual call made during the base constructor would not yet
    // reach the overrides of this class. The lines below need the grid and the combo box to be
    // there.
    Costruisci(clienteModificabile, idCliente, nomeCliente);
    crvDisegnoCellaNumerica::ImpostaColonnaIntera(m_grigliaRighe, COLONNA_SCONTO);
    // A new note starts as not invoiced. Going through MostraFatturato also sets the text that
    // LeggiTestata saves if the user never touches the box.
    if (m_modo == MODO_NUOVO)
        MostraFatturato("No");
}

// Controls are created in the order they are read on the page, since wxWidgets moves the Tab key
// through them in order of creation.
void crvPanelOperazioniDDT::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    auto Campo = [](wxTextCtrl* c, unsigned long lunghezza) {
        ColoraCampo(c, lunghezza);
        return c;
    };
    // Has to come before the list below, which already reads m_testoColli.
    CampoColli(pagina, ID_COLLI);
    m_etichettaImponibile = new wxStaticText(pagina, wxID_ANY, "0.00");
    m_etichettaIva = new wxStaticText(pagina, wxID_ANY, "0.00");
    m_etichettaTotale = new wxStaticText(pagina, wxID_ANY, "0.00");
    AggiungiSpeseEModalita(pagina, s, new wxFlexGridSizer(5, 2, 5, 5),
                           {{"Colli", m_testoColli},
                            {"Totale IVA esclusa", m_etichettaImponibile},
                            {"IVA", m_etichettaIva},
                            {"Totale IVA inclusa", m_etichettaTotale}});
    m_testoDataPagamento = CampoData(pagina, ID_DATA_PAGAMENTO);
    s->Add(Riga({Didascalia(pagina, "Data pagamento"), m_testoDataPagamento}), 0, wxALL, 2);
    m_testoDataInizioTrasporto = CampoData(pagina, ID_DATA_INIZIO_TRASPORTO);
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
    // Records that the user made a choice, which LeggiTestata needs to know. Skip lets other
    // handlers of the same event run too.
    m_sceltaFatturato->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
        m_fatturatoScelto = true;
        event.Skip();
    });
    s->Add(Riga({Didascalia(pagina, "Fatturato"), m_sceltaFatturato}), 0, wxALL, 2);

    SegnaSuTesto({m_testoOraInizioTrasporto, m_testoTrasportoMezzo, m_testoAspettoEsteriore,
                  m_testoCausaleTrasporto, m_testoPorto});
}

// The casts bring the date fields to the type of the plain text fields: a braced list in a range
// loop needs elements of one single type.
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
    // The note's dates are kept as they were typed.
    CaricaTestataDocumento(
        "ddt",
        {"spese_spedizione", "modalita_pagamento", "totale_colli", "data_pagamento",
         "data_inizio_tras", "ora_inizio_tras", "trasporto_mezzo", "aspetto_esteriore",
         "causale_trasporto", "porto", "fatturato"},
        [&](const crvRigaDb& r) {
            // The positions continue after the six columns, 0 to 5, that come ahead of the names
            // listed above: spese_spedizione is 6 and fatturato, the eleventh name, is 16. A
            // column added at the end would be 17; one added in the middle shifts all that follow.
            m_testoSpeseSpedizione->SetValue(r.TestoEsatto(6));
            m_testoModalitaPagamento->SetValue(r.TestoEsatto(7));
            m_testoColli->SetValue(r.TestoEsatto(8));
            m_testoDataPagamento->SetValue(r.TestoEsatto(9));
            m_testoDataInizioTrasporto->SetValue(r.TestoEsatto(10));
            m_testoOraInizioTrasporto->SetValue(r.TestoEsatto(11));
            m_testoTrasportoMezzo->SetValue(r.TestoEsatto(12));
            m_testoAspettoEsteriore->SetValue(r.TestoEsatto(13));
            m_testoCausaleTrasporto->SetValue(r.TestoEsatto(14));
            m_testoPorto->SetValue(r.TestoEsatto(15));
            MostraFatturato(r.TestoEsatto(16));
        },
        false);
}

void crvPanelOperazioniDDT::MostraFatturato(const wxString& testo) {
    // A read-only combo box picks its choice ignoring case, which would show a stored
    // "no" as "No": the text is shown as stored, matching no choice until one is picked.
    m_fatturatoCaricato = testo;
    // Cleared for each text shown, so an earlier choice does not count for it. SetSelection below
    // sends no wxEVT_COMBOBOX and leaves the flag false.
    m_fatturatoScelto = false;
    // The second argument asks for an exact match of case. "Si" gives 0 and "No" gives 1; a stored
    // "no" gives wxNOT_FOUND, which clears the selection, and ChangeValue then writes "no" in the
    // box without a text event.
    const int scelta = m_sceltaFatturato->FindString(testo, true);
    m_sceltaFatturato->SetSelection(scelta);
    if (scelta == wxNOT_FOUND)
        static_cast<wxTextEntry*>(m_sceltaFatturato)->ChangeValue(testo);
}

void crvPanelOperazioniDDT::CaricaRighe() {
    CaricaRigheDocumento(crvSalvataggioDDT::Colonne());
}

// The package count is replaced each time this runs, even if the field held another number read
// from totale_colli or typed by hand.
void crvPanelOperazioniDDT::DopoTotali(const crvTotaliDocumento&) {
    // The packages follow the rows.
    m_testoColli->SetValue(SommaColli());
}

// --- saving ---

bool crvPanelOperazioniDDT::VerificaData() {
    // The note keeps its dates as typed, an incomplete one too; once day, month and
    // year are all there it must be a day on the calendar. Only the note's own date
    // may not be missing.
    bool valide = !m_testoData->GetValue().empty();
    // Goes through all three dates before deciding, so the user gets one message at most.
    for (const vardoTestoData* d :
         {m_testoData, m_testoDataPagamento, m_testoDataInizioTrasporto}) {
        const wxString t = d->GetValue();
        // Only a text with two slashes and something after the last is checked. "31/02/2024" is
        // checked and refused; "12/05" and "12/05/" pass as incomplete, and an empty payment date
        // passes too.
        if (t.Freq('/') == 2 && !t.AfterLast('/').empty() && !d->VerificaData())
            valide = false;
    }
    if (valide)
        return true;
    wxMessageBox("Bisogna inserire la data per poter proseguire", "Errore data", wxOK | wxCENTRE);
    return false;
}

// Copies the controls into the record without checking or converting them here.
void crvPanelOperazioniDDT::LeggiTestata(crvTestataDDT& t) const {
    RiempiTestata(t, m_testoNumero->GetValue(), m_testoAnno->GetValue());
    t.idCliente = GetIdParte();
    t.data = m_testoData->GetValue();
    t.colli = m_testoColli->GetValue();
    t.dataPagamento = m_testoDataPagamento->GetValue();
    t.dataInizioTrasporto = m_testoDataInizioTrasporto->GetValue();
    t.oraInizioTrasporto = m_testoOraInizioTrasporto->GetValue();
    t.trasportoMezzo = m_testoTrasportoMezzo->GetValue();
    t.aspettoEsteriore = m_testoAspettoEsteriore->GetValue();
    t.causaleTrasporto = m_testoCausaleTrasporto->GetValue();
    t.porto = m_testoPorto->GetValue();
    // Without a choice by the user the loaded text goes back unchanged, so a note stored with "no"
    // is not rewritten as "No" merely by being saved.
    t.fatturato = m_fatturatoScelto ? m_sceltaFatturato->GetValue() : m_fatturatoCaricato;
}

bool crvPanelOperazioniDDT::ScriviDocumento(const wxString& numero, const wxString& anno) {
    crvTestataDDT t;
    LeggiTestata(t);
    // The number and year received replace those LeggiTestata took from the fields, so these two
    // lines must stay after it.
    t.numero = numero;
    t.anno = anno;
    return crvSalvataggioDDT::Salva(*m_db, t, m_idDocumento, m_righe);
}

// --- printing ---

crvDatiStampaDDT crvPanelOperazioniDDT::DatiStampa() const {
    // Takes the values from the controls and not from the database, so the print shows what is on
    // screen, changes not yet saved included.
    crvDatiStampaDDT d;
    RiempiStampa(d);
    d.righe = RigheStampa();
    d.colli = GetColli();
    d.trasportoMezzo = GetTrasportoMezzo();
    d.aspettoEsteriore = GetAspettoEsteriore();
    d.causaleTrasporto = GetCausaleTrasporto();
    d.porto = GetPorto();
    d.dataInizioTrasporto = GetDataInizioTrasporto();
    d.oraInizioTrasporto = GetOraInizioTrasporto();
    return d;
}

// The data is gathered into a separate structure first, so crvPrintoutDDT does not need to know
// the controls of this panel.
void crvPanelOperazioniDDT::StampaDocumento() {
    Stampa<crvPrintoutDDT>("Printout DDT", DatiStampa());
}

// This getter and those below return the present text of a control, unchecked and possibly empty.
// They may be called only once the page has been built, as the pointers are used without a test.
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
