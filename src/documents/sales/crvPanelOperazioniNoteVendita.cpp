/*
 * Edits one sales note on a single screen that this class lays out itself, with rows entered
 * through a dialog instead of in the grid. The rows live in m_righe; the grid is a picture of
 * them, redrawn in full after each change, and grid row i stands for element i. Adding, replacing
 * or removing a row therefore changes m_righe first, then redraws the grid and recomputes the
 * total. Loading fills the header fields and m_righe, and the constructor draws the grid
 * afterwards. Saving checks the date, then passes the header as shown and the rows to
 * crvSalvataggioNotaVendita.
 */
#include "documents/sales/crvPanelOperazioniNoteVendita.h"
#include "controls/crvDomandaSiNo.h"
#include "documents/crvTotaliDocumento.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvLarghezzeColonne.h"
#include "common/crvModi.h"
#include "common/crvStampante.h"
#include "controls/crvConversioni.h"
#include "controls/crvDataDigitata.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/sales/crvDialogRigaNotaVendita.h"
#include "documents/sales/crvPrintoutNotaVendita.h"
#include "documents/sales/crvSalvataggioNotaVendita.h"
#include "controls/crvTestoEtichetta.h"
#include <wx/bmpbuttn.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
// Sizes both the headings in CostruisciSchermo and the cell texts in AggiornaGrigliaRighe. Raising
// it without a new heading leaves a null pointer in the array of headings, and the numeric formats
// there go by fixed column positions 2 to 4.
const int COLONNE = 7;

crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d(crvTipiDocumento::NOTA_VENDITA);
    d.classe = "crvPanelOperazioniNoteVendita";
    d.titolo = "Operazioni note vendita";
    const wxString nota = "nota di vendita";
    d.titoloNuovo = "Nuova " + nota;
    d.titoloModifica = "Modifica " + nota;
    d.titoloVisualizza = "Visualizza " + nota;
    d.didascaliaNumero = "Nota numero";
    d.tabella = "note_vendita";
    // The same key is passed to crvLarghezzeColonne when the grid is built, so the column widths
    // of the rows grid hang on this text.
    d.chiaveRighe = "operazioni_note_vendita";
    d.lunghezzaTestoAggiuntivo = 200;
    d.segnaModifiche = false;
    d.erroreProssimoNumero = "Errore durante la ricerca del prossimo numero nota: ";
    d.erroreVerificaNumero = "Errore durante la verifica del numero nota: ";
    d.numeroUsato = "Attenzione,\n il numero della nota di vendita e' gia utilizzato,\n cambiarlo "
                    "prima di proseguire";
    using E = crvPanelOperazioniNoteVendita;
    // Number, year, the free texts and the parts the note has not take any id.
    // clang-format off
    d.id = {wxID_ANY, wxID_ANY, E::ID_DATA, wxID_ANY, E::ID_SPESE, wxID_ANY,
            wxID_ANY, wxID_ANY, wxID_ANY,
            E::ID_OK, E::ID_ANNULLA, E::ID_STAMPA, E::ID_SCELTA_CLIENTE, E::ID_NUOVA_RIGA,
            E::ID_ELIMINA_RIGA};
    // clang-format on
    return d;
}
} // namespace

crvPanelOperazioniNoteVendita::crvPanelOperazioniNoteVendita(crvFramePrincipale* frame, int modo,
                                                             crvDatabase* db, const wxString& id,
                                                             bool clienteModificabile,
                                                             const wxString& codiceCliente,
                                                             const wxString& nomeCliente)
    : crvPanelOperazioniDocumento(frame, modo, db, id, Descrizione(), true),
      m_modelloRighe(m_righe) {
    // Run from the body, when the base is complete, so that virtual calls reach this class's
    // overrides and m_modelloRighe already exists to be passed on.
    Costruisci(m_modelloRighe, clienteModificabile, codiceCliente, nomeCliente);
    // CaricaRighe fills m_righe without touching the grid, so this call is what shows the loaded
    // rows. With no rows, it also disables the modify and delete buttons.
    AggiornaGrigliaRighe();
    // Nothing can be saved from a note in a mode it does not know.
    if (!IsModoValido())
        m_pulsanteOK->Disable();
}

// Every control is a direct child of the panel, without pages. They are created in the order they
// appear, which wxWidgets also uses as the default Tab order, so moving a creation moves its stop.
bool crvPanelOperazioniNoteVendita::CostruisciSchermo(wxBoxSizer* s, bool clienteModificabile) {
    const crvDescrizioneDocumento& d = m_descrizione;
    auto Campo = [](wxTextCtrl* c, unsigned long lunghezza) {
        ColoraCampo(c, lunghezza);
        return c;
    };
    m_titolo = new crvTitolo(this, d.titolo, 30, wxALIGN_CENTRE);
    s->Add(m_titolo, 0, wxEXPAND | wxALL, 7);

    m_testoNumero = Campo(new vardoTestoNumericoIntero(this, wxID_ANY, ""), 10);
    m_testoAnno = Campo(new vardoTestoNumericoIntero(this, wxID_ANY, ""), 4);
    s->Add(Riga({Didascalia(this, d.didascaliaNumero), m_testoNumero, Didascalia(this, "/"),
                 m_testoAnno}),
           0, wxALL, 2);

    m_etichettaCodiceParte = Grassetto(this, "");
    m_pulsanteSceltaParte = CreaPulsanteImmagine(this, ID_SCELTA_CLIENTE, 23);
    // The customer can be changed only where the opener of the editor allows it; the name and code
    // are plain labels in either case.
    m_pulsanteSceltaParte->Enable(clienteModificabile);
    s->Add(Riga({Didascalia(this, d.parte.didascaliaCodice), m_etichettaCodiceParte,
                 m_pulsanteSceltaParte}),
           0, wxALL, 2);
    m_etichettaNomeParte = Grassetto(this, "");
    s->Add(Riga({Didascalia(this, d.parte.didascaliaNome), m_etichettaNomeParte}), 0, wxALL, 2);

    // Campo returns a plain wxTextCtrl pointer. The cast gives back the type created right here,
    // which m_testoData needs for ControllaDigitazione and VerificaData.
    m_testoData = static_cast<vardoTestoData*>(Campo(new vardoTestoData(this, ID_DATA, ""), 10));
    s->Add(Riga({Didascalia(this, "Data"), m_testoData}), 0, wxALL, 2);

    // The rows are entered through the row dialog only: the grid just selects.
    vardoGrigliaSelezione* griglia = new vardoGrigliaSelezione(this, wxID_ANY);
    m_grigliaRighe = griglia;
    griglia->SetDefaultCellBackgroundColour(crvColoreCampi());
    griglia->SetLabelBackgroundColour(crvColoreSfondo());
    griglia->SetLabelTextColour(*wxBLACK);
    // The columns must exist before headings, formats and widths are set on them. The grid starts
    // with no rows; AggiornaGrigliaRighe appends them.
    griglia->CreateGrid(0, COLONNE, wxGrid::wxGridSelectCells);
    // The order must match the array of cell texts in AggiornaGrigliaRighe, since the two are tied
    // by position alone.
    const char* etichette[COLONNE] = {"Codice", "Descrizione",   "Quantita'",     "Prezzo unitario",
                                      "Totale", "Primo seriale", "Ultimo seriale"};
    for (int c = 0; c < COLONNE; ++c)
        griglia->SetColLabelValue(c, etichette[c]);
    // Column 2, the quantity, has its own format, while 3 and 4, unit price and total, take two
    // decimals, in line with the Formatta2f texts written to them.
    crvDisegnoCellaNumerica::ImpostaColonna(griglia, 2, crvDisegnoCellaNumerica::QUANTITA);
    for (int c = 3; c <= 4; ++c)
        crvDisegnoCellaNumerica::ImpostaColonna(griglia, c, 2);
    crvLarghezzeColonne::Applica(*griglia, d.chiaveRighe);

    m_pulsanteNuovaRiga = CreaPulsanteImmagine(this, ID_NUOVA_RIGA, 24);
    m_pulsanteModificaRiga = CreaPulsanteImmagine(this, ID_MODIFICA_RIGA, 25);
    m_pulsanteEliminaRiga = CreaPulsanteImmagine(this, ID_ELIMINA_RIGA, 26);
    wxBoxSizer* pulsantiRighe = new wxBoxSizer(wxVERTICAL);
    for (wxWindow* w : {m_pulsanteNuovaRiga, m_pulsanteModificaRiga, m_pulsanteEliminaRiga})
        pulsantiRighe->Add(w, 0, wxEXPAND | wxALL, 7);
    wxBoxSizer* righe = new wxBoxSizer(wxHORIZONTAL);
    righe->Add(griglia, 1, wxEXPAND | wxALL, 2);
    righe->Add(pulsantiRighe, 0, wxALL, 2);
    // The one item of the screen with a proportion, so extra height goes to the rows and the other
    // fields keep theirs.
    s->Add(righe, 1, wxEXPAND | wxALL, 2);

    m_testoAggiuntivo = Campo(new wxTextCtrl(this, wxID_ANY, ""), d.lunghezzaTestoAggiuntivo);
    s->Add(Riga({Didascalia(this, "Testo aggiuntivo"), m_testoAggiuntivo}), 0, wxALL, 2);

    m_testoSpeseSpedizione = Campo(new vardoTestoNumericoVirgola(this, ID_SPESE, ""), 10);
    // Created before the shipping handler is bound, because CalcolaTotali writes into this label.
    m_etichettaTotale = new wxStaticText(this, wxID_ANY, "0.00");
    wxGridSizer* totali = new wxGridSizer(2, 5, 5);
    totali->Add(Didascalia(this, "Spese di spedizione"));
    totali->Add(m_testoSpeseSpedizione);
    totali->Add(Didascalia(this, "Totale IVA esclusa"));
    totali->Add(m_etichettaTotale);
    s->Add(totali, 0, wxALL, 2);

    m_testoModalitaPagamento = Campo(new wxTextCtrl(this, wxID_ANY, ""), 200);
    s->Add(Riga({Didascalia(this, "Modalita' pagamento"), m_testoModalitaPagamento}), 0, wxALL, 2);

    // Nothing here marks the note as changed: the shipping only recomputes the total,
    // the date is checked as it is typed.
    m_testoSpeseSpedizione->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { CalcolaTotali(); });
    SpeseAlCentesimoUscendo();
    // Checks the date while it is being typed; the decision to accept or refuse it is left to
    // VerificaData at saving.
    m_testoData->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_testoData->ControllaDigitazione(); });
    m_pulsanteSceltaParte->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ApriSceltaParte(); });
    m_pulsanteNuovaRiga->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AggiungiRiga(); });
    m_pulsanteModificaRiga->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ModificaRiga(); });
    m_pulsanteEliminaRiga->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EliminaRiga(); });
    return true;
}

// CaricaTestata reports its own error and returns nothing, so the rows are read even when the
// header could not be.
void crvPanelOperazioniNoteVendita::CaricaDocumento() {
    CaricaTestata();
    CaricaRighe();
}

// The join needs a matching customer: a note whose id_cliente is not in clienti yields no row, and
// the fields then stay as they were. The id is bound as an integer parameter, not written into the
// text.
void crvPanelOperazioniNoteVendita::CaricaTestata() {
    const wxString sql =
        "SELECT note_vendita.numero,note_vendita.anno,note_vendita.id_cliente,"
        "clienti.ragione_sociale,note_vendita.data,note_vendita.testo_aggiuntivo,"
        "note_vendita.spese_spedizione,note_vendita.modalita_pagamento FROM note_vendita,clienti "
        "WHERE (note_vendita.id = ?) AND (note_vendita.id_cliente = clienti.id);";
    bool ok =
        m_db->Esegui(sql, {crvNumeri::LeggiIntero(m_idDocumento)}, [this](const crvRigaDb& r) {
            // Indices follow the SELECT list, from 0 for numero to 7 for modalita_pagamento;
            // change the two together.
            m_testoNumero->SetValue(r.TestoEsatto(0));
            m_testoAnno->SetValue(r.TestoEsatto(1));
            ImpostaCaricati(r.TestoEsatto(0), r.TestoEsatto(1));
            ImpostaParte(r.TestoEsatto(2), r.TestoEsatto(3));
            // Shown just as stored, with no conversion from ISO as on invoices, because the note's
            // date is also saved as typed.
            m_testoData->SetValue(r.TestoEsatto(4));
            m_testoAggiuntivo->SetValue(r.TestoEsatto(5));
            // SetValue sends wxEVT_TEXT, so with the handler bound this runs CalcolaTotali while
            // m_righe is still waiting for CaricaRighe. The total needs computing again once the
            // rows are in.
            m_testoSpeseSpedizione->SetValue(r.TestoEsatto(6));
            m_testoModalitaPagamento->SetValue(r.TestoEsatto(7));
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella note_vendita: ",
                                       m_db->UltimoErrore());
}

// Appends to m_righe without emptying it, so a second call on the same editor would double the
// rows. It neither redraws the grid nor recomputes the total; that is left to the caller. After a
// failed read, the rows already added stay.
void crvPanelOperazioniNoteVendita::CaricaRighe() {
    const crvColonneRiga& colonne = crvSalvataggioNotaVendita::Colonne();
    bool ok = m_db->Esegui(colonne.Seleziona(), {crvNumeri::LeggiIntero(m_idDocumento)},
                           [&](const crvRigaDb& r) {
                               RigaNotaVendita riga;
                               colonne.LeggiSenzaSconti(r, riga);
                               m_righe.Add(riga);
                               return true;
                           });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb(
            "Errore durante la lettura della tabella righe_note_vendita: ", m_db->UltimoErrore());
}

void crvPanelOperazioniNoteVendita::AggiornaGrigliaRighe() {
    // The whole grid is emptied and refilled, not patched, which keeps grid row i equal to element
    // i of m_righe after a removal as well.
    if (m_grigliaRighe->GetNumberRows() > 0)
        m_grigliaRighe->DeleteRows(0, m_grigliaRighe->GetNumberRows());
    if (!m_righe.IsEmpty())
        m_grigliaRighe->AppendRows(static_cast<int>(m_righe.GetCount()));
    for (size_t i = 0; i < m_righe.GetCount(); ++i) {
        const RigaNotaVendita& r = m_righe[i];
        const int g = static_cast<int>(i);
        const wxString celle[COLONNE] = {r.codice,
                                         r.descrizione,
                                         r.quantita.Testo(),
                                         crvNumeri::Formatta2f(r.prezzo_unitario.Valore()),
                                         crvNumeri::Formatta2f(r.totale.Valore()),
                                         r.seriale_inizio,
                                         r.seriale_fine};
        for (int c = 0; c < COLONNE; ++c)
            m_grigliaRighe->SetCellValue(g, c, celle[c]);
    }
    // The mode is tested here too because this also runs after Costruisci: by the row count alone,
    // a note opened just for viewing would get both buttons enabled again.
    const bool righe = !m_righe.IsEmpty() && (m_modo == MODO_NUOVO || m_modo == MODO_MODIFICA);
    m_pulsanteModificaRiga->Enable(righe);
    m_pulsanteEliminaRiga->Enable(righe);
}

void crvPanelOperazioniNoteVendita::SolaLetturaDocumento() {
    // The modify button has no place in the id list of Descrizione, which names only new and
    // remove row, so it is locked here.
    m_pulsanteModificaRiga->Disable();
}

void crvPanelOperazioniNoteVendita::CalcolaTotali() {
    // The rows bear no VAT: the total is the sum of the rows' amounts as the rows show
    // them, each to the cent (a quantity of 0.5 at 1.89 shows 0.95), and the shipping,
    // as the note prints them.
    const crvTotaliDocumento t = Totali();
    m_totaleRighe = t.Imponibile();
    // With the single row of that example, 0.95, and 5.00 of shipping, the label reads 5.95.
    crvTestoEtichetta::Imposta(m_etichettaTotale, crvNumeri::Formatta2f(t.Totale()));
}

// Returns the figure left by the last CalcolaTotali and computes nothing, so code that changes
// m_righe must call that method before relying on this one.
double crvPanelOperazioniNoteVendita::GetImponibile() const {
    return m_totaleRighe;
}

// The row goes into m_righe first, since the redraw and the total are both worked out after the
// change and would otherwise miss it.
void crvPanelOperazioniNoteVendita::InserisciRiga(const RigaNotaVendita& riga) {
    m_righe.Add(riga);
    AggiornaGrigliaRighe();
    CalcolaTotali();
}

// Makes no check of the index itself; ModificaRiga passes one that IsIndice has already accepted.
void crvPanelOperazioniNoteVendita::SostituisciRiga(size_t indice, const RigaNotaVendita& riga) {
    m_righe.Sostituisci(indice, riga);
    AggiornaGrigliaRighe();
    CalcolaTotali();
}

void crvPanelOperazioniNoteVendita::AggiungiRiga() {
    // The dialog opens on a row marked as new with quantity 1. This blank is a local value: if the
    // dialog is not confirmed, m_righe, the grid and the total stay untouched.
    RigaNotaVendita vuota;
    vuota.stato = RIGA_NUOVA;
    vuota.quantita = 1.0;
    crvDialogRigaNotaVendita dialogo(this, m_db, vuota);
    dialogo.ShowModal();
    if (dialogo.IsConfermato())
        InserisciRiga(dialogo.GetRiga());
}

void crvPanelOperazioniNoteVendita::ModificaRiga() {
    const int indice = m_grigliaRighe->GetGridCursorRow();
    // The grid's cursor row is -1 when no cell is current. It must be stopped here, because
    // SostituisciRiga takes a size_t and -1 would turn into a huge index.
    if (!m_righe.IsIndice(indice))
        return;
    crvDialogRigaNotaVendita dialogo(this, m_db, m_righe[indice]);
    dialogo.ShowModal();
    if (!dialogo.IsConfermato())
        return;
    RigaNotaVendita riga = dialogo.GetRiga();
    // The new state is derived from the row's state before the edit, not set to a fixed value, so
    // that the outcome can differ between a row just added and one that was loaded.
    riga.stato = crvStatoRiga::DopoModifica(riga.stato);
    SostituisciRiga(indice, riga);
    // The redraw has removed and re-added every grid row. Putting the cursor back on the edited
    // one lets the next modify or delete act on the same row.
    m_grigliaRighe->SetGridCursor(indice, 0);
}

void crvPanelOperazioniNoteVendita::EliminaRiga() {
    if (!crvDomandaSiNo::Si("Sicuro di voler eliminare la riga selezionata?",
                            "Conferma eliminazione"))
        return;
    // The cursor row is read after the question has been answered. When Elimina returns false
    // nothing was removed, so the redraw and the recount are skipped.
    if (!m_righe.Elimina(m_grigliaRighe->GetGridCursorRow()))
        return;
    AggiornaGrigliaRighe();
    CalcolaTotali();
}

void crvPanelOperazioniNoteVendita::Chiudi() {
    m_framePrincipale->ChiudiPanelOperazioniNoteVenditaDaNoteVendita();
}

void crvPanelOperazioniNoteVendita::ApriSceltaParte() {
    m_framePrincipale->ApriPanelClientiDaOperazioniNoteVendita();
}

bool crvPanelOperazioniNoteVendita::VerificaData() {
    // The note's date is kept as typed and may be left incomplete; a missing one, or
    // a whole one that is not a day on the calendar, is refused with the same box.
    const wxString data = m_testoData->GetValue();
    // An empty date fails at the first test. One broken off after the day is not complete and
    // passes at once, without reaching the calendar check. 31 February typed in full is complete,
    // so the control's own VerificaData decides and it is refused.
    if (!data.empty() && (!crvDataDigitata::Completa(data) || m_testoData->VerificaData()))
        return true;
    wxMessageBox("Bisogna inserire la data per poter proseguire", "Errore data", wxOK | wxCENTRE);
    return false;
}

// The header is filled by position, so the order of the values must follow the fields of
// crvTestataNotaVendita. Number and year are both wxString: swapping them would still compile.
bool crvPanelOperazioniNoteVendita::ScriviDocumento(const wxString& numero, const wxString& anno) {
    // The header as the screen shows it, the date as typed.
    const crvTestataNotaVendita t{numero,
                                  anno,
                                  GetIdParte(),
                                  GetData(),
                                  GetTestoAggiuntivo(),
                                  SpeseDaSalvare(),
                                  TotaleDaSalvare(),
                                  GetModalitaPagamento()};
    // The outcome of the save goes straight back to the caller; no message is shown here on
    // failure.
    return crvSalvataggioNotaVendita::Salva(*m_db, t, m_idDocumento, m_righe);
}

void crvPanelOperazioniNoteVendita::StampaDocumento() {
    // The printout receives this panel and the database, where the invoice editor hands over a
    // filled structure. The panel must therefore stay alive until the printing call returns, and
    // the printout itself ends with this method.
    crvPrintoutNotaVendita stampa(L"Printout Nota di Vendita", this, m_db);
    crvStampante::Stampa(this, stampa);
}
