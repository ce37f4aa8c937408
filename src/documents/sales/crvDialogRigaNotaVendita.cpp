/*
 * Edits one sales-note row in a dialog that may be shown modally or not. Quantity and price are
 * each held as a pair, the value given and the current one: typing goes through Digitato and
 * values set by code through Imposta, so digits the field does not show are not lost. CercaCodice
 * fills description and price from the warehouse. Confirming and cancelling both end in Termina,
 * and GetRiga builds the row from the fields and the pairs.
 */
#include "documents/sales/crvDialogRigaNotaVendita.h"
#include "common/crvColori.h"
#include "common/crvElementiPanel.h"
#include "common/crvOrdineTab.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "controls/crvLimiteDigitazione.h"
#include <wx/choicdlg.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <utility>
#include <vector>

namespace {
// The widths of the stored columns.
const long LUNGHEZZA_CODICE = 50;
const long LUNGHEZZA_DESCRIZIONE = 150;
const long LUNGHEZZA_SERIALE = 20;
const long LUNGHEZZA_NUMERO = 15;

// A number as its field shows it.
wxString Mostrato(const crvNumero& n) {
    // An unset number shows as an empty field, distinct from 0. Digitato compares the typed text
    // with this same form, so both sides must be formatted here.
    return n.Vuoto() ? wxString() : crvNumeri::FormattaG(n.Valore());
}
} // namespace

void crvDialogRigaNotaVendita::Imposta(wxTextCtrl* campo, Numero& numero, const crvNumero& dato) {
    numero = {dato, dato};
    campo->ChangeValue(Mostrato(dato));
}

void crvDialogRigaNotaVendita::Digitato(wxTextCtrl* campo, Numero& numero, bool alCentesimo) {
    const wxString testo = campo->GetValue();
    // Typed back as it showed, or as the same number, it keeps every digit it had.
    if (testo == Mostrato(numero.dato)) {
        numero.valore = numero.dato;
        return;
    }
    // An emptied field is 0.
    const crvNumero letto = crvNumeri::LeggiReale(testo);
    // With a given price of 1.2345, typing 1.239 yields 1.24, while typing 1.2345 again keeps it
    // whole because it equals the given value. A quantity typed as 1.239 stays so, as quantities
    // are not rounded.
    numero.valore = letto == numero.dato || !alCentesimo
                        ? letto
                        : crvNumero(ImportoAlCentesimo(letto.Valore()));
}

crvDialogRigaNotaVendita::crvDialogRigaNotaVendita(wxWindow* parent, crvDatabase* db,
                                                   const RigaNotaVendita& riga)
    : wxDialog(parent, wxID_ANY, "Riga nota di vendita"), m_db(db), m_riga(riga) {
    SetBackgroundColour(crvColoreSfondo());
    wxFlexGridSizer* campi = new wxFlexGridSizer(3, 5, 5);
    campi->AddGrowableCol(1);
    // Lays out one grid row: label, field and either a button or a spacer. The third cell must be
    // filled in both cases, or the next label would slide into it.
    auto Campo = [&](const char* etichetta, wxTextCtrl* t, long lunghezza, const wxString& valore,
                     wxWindow* accanto = nullptr) {
        crvLimiteDigitazione::Applica(t, lunghezza);
        t->SetBackgroundColour(crvColoreCampi());
        t->SetValue(valore);
        campi->Add(new wxStaticText(this, wxID_ANY, etichetta), 0, wxALIGN_CENTRE_VERTICAL);
        campi->Add(t, 1, wxEXPAND);
        if (accanto)
            campi->Add(accanto);
        else
            campi->AddSpacer(0);
        return t;
    };
    wxWindow* cerca = CreaPulsanteImmagine(this, ID_CERCA, 21);
    m_testoCodice = Campo(
        "Codice",
        new wxTextCtrl(this, ID_CODICE, "", wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER),
        LUNGHEZZA_CODICE, riga.codice, cerca);
    m_testoDescrizione = Campo("Descrizione", new wxTextCtrl(this, ID_DESCRIZIONE, ""),
                               LUNGHEZZA_DESCRIZIONE, riga.descrizione);
    m_testoDescrizione->SetMinSize(wxSize(320, -1));
    m_testoQuantita = Campo("Quantita'", new vardoTestoNumericoVirgola(this, ID_QUANTITA, ""),
                            LUNGHEZZA_NUMERO, wxString());
    m_testoPrezzo = Campo("Prezzo unitario", new vardoTestoNumericoVirgola(this, ID_PREZZO, ""),
                          LUNGHEZZA_NUMERO, wxString());
    // Campo left the two numbers empty; they are set here so that each field and its pair start
    // from the same value.
    Imposta(m_testoQuantita, m_quantita, riga.quantita);
    Imposta(m_testoPrezzo, m_prezzo, riga.prezzo_unitario);
    m_testoPrimoSeriale = Campo("Primo seriale", new wxTextCtrl(this, ID_PRIMO_SERIALE, ""),
                                LUNGHEZZA_SERIALE, riga.seriale_inizio);
    m_testoUltimoSeriale = Campo("Ultimo seriale", new wxTextCtrl(this, ID_ULTIMO_SERIALE, ""),
                                 LUNGHEZZA_SERIALE, riga.seriale_fine);

    wxBoxSizer* principale = new wxBoxSizer(wxVERTICAL);
    principale->Add(campi, 1, wxEXPAND | wxALL, 10);
    principale->Add(crvRigaPulsantiDialogo(this, ID_OK, ID_ANNULLA), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(principale);
    // The product's chooser stands beside its code.
    crvOrdineTab::ComeDisposto(this);

    // Only the user's typing raises these: the dialog sets its numbers without.
    m_testoQuantita->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        Digitato(m_testoQuantita, m_quantita, false);
        e.Skip();
    });
    m_testoPrezzo->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        Digitato(m_testoPrezzo, m_prezzo, true);
        e.Skip();
    });
    m_testoCodice->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { CercaCodice(); });
    cerca->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CercaCodice(); });
    // The buttons are found by id, so these bindings must follow the call that creates the row of
    // buttons.
    FindWindow(ID_OK)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Conferma(); });
    FindWindow(ID_ANNULLA)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Termina(wxID_CANCEL); });
    m_testoCodice->SetFocus();
}

// Reached from Enter in the code field and from the button. Only the last two statements touch the
// fields, so an empty code, a failed read, no match or a cancelled choice leaves the row as it
// was.
void crvDialogRigaNotaVendita::CercaCodice() {
    const wxString codice = m_testoCodice->GetValue();
    if (codice.empty())
        return;
    std::vector<std::pair<wxString, double>> prodotti; // description and list price
    // The id order fixes the order in which the choices are offered. Returning true asks for the
    // next record.
    bool ok = m_db->Esegui("SELECT magazzino.descrizione,magazzino.prezzo_listino FROM magazzino "
                           "WHERE (magazzino.codice = ?) ORDER BY magazzino.id;",
                           {codice}, [&](const crvRigaDb& r) {
                               prodotti.emplace_back(r.TestoEsatto(0), r.Reale(1));
                               return true;
                           });
    if (!ok) {
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura del magazzino: ",
                                       m_db->UltimoErrore());
        return;
    }
    if (prodotti.empty()) {
        wxMessageBox("Nessun prodotto in magazzino con il codice " + codice, "Scelta prodotto",
                     wxOK | wxCENTRE);
        return;
    }
    // Products of one code told apart by their description: the user picks one.
    int scelto = 0;
    if (prodotti.size() > 1) {
        wxArrayString descrizioni;
        for (const auto& p : prodotti)
            descrizioni.Add(p.first);
        wxSingleChoiceDialog scelta(this, "Piu' prodotti hanno il codice " + codice,
                                    "Scelta prodotto", descrizioni);
        if (scelta.ShowModal() != wxID_OK)
            return;
        // The choices were added in the order of prodotti, so the selected index serves both.
        scelto = scelta.GetSelection();
        if (scelto < 0)
            return;
    }
    // Imposta, below, also makes the list price the new reference: retyping it later keeps its
    // digits, and the row's former price no longer counts.
    m_testoDescrizione->SetValue(prodotti[scelto].first);
    // The list price as the warehouse holds it, every digit.
    Imposta(m_testoPrezzo, m_prezzo, prodotti[scelto].second);
}

RigaNotaVendita crvDialogRigaNotaVendita::GetRiga() const {
    // Starting from the given row keeps the values this dialog does not show. The numbers come
    // from the pairs and not from the text, which may show fewer digits.
    RigaNotaVendita r = m_riga;
    r.codice = m_testoCodice->GetValue();
    r.descrizione = m_testoDescrizione->GetValue();
    r.quantita = m_quantita.valore;
    // A price typed goes in to the cent, as the note shows, prints and stores it: the
    // row's total and the note's are then those of the stored price.
    r.prezzo_unitario = m_prezzo.valore;
    // Must follow both numbers, since it reads them from r.
    r.CalcolaTotale();
    r.seriale_inizio = m_testoPrimoSeriale->GetValue();
    r.seriale_fine = m_testoUltimoSeriale->GetValue();
    return r;
}

void crvDialogRigaNotaVendita::Conferma() {
    // A row with neither code nor description says nothing about what was sold.
    if (m_testoCodice->GetValue().empty() && m_testoDescrizione->GetValue().empty()) {
        wxMessageBox("Bisogna inserire il codice o la descrizione per poter proseguire",
                     "Errore riga", wxOK | wxCENTRE);
        return;
    }
    // Recorded before closing, because Termina passes its code on only when the dialog is modal;
    // cancelling leaves the flag alone.
    m_confermato = true;
    Termina(wxID_OK);
}

// EndModal is allowed only while the dialog is modal. Otherwise the window is just hidden and
// still exists, so its fields can still be read.
void crvDialogRigaNotaVendita::Termina(int codice) {
    if (IsModal())
        EndModal(codice);
    else
        Hide();
}
