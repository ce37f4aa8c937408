/*
 * Edits, views and prints one supply on top of the shared document editor. Descrizione gives the
 * base the titles, tables, columns and control ids; Costruisci then builds the controls, with the
 * supply's own parts coming from the overrides here. CaricaDocumento reads a stored supply into
 * the header fields, m_righe and the payments, and ScriviDocumento hands the same three to
 * crvSalvataggioFornitura once the checks have passed. The rows are shared by reference with the
 * grid and its model. Apart from the save, a button creates the outgoing document of the shipping
 * costs.
 */
#include "documents/purchases/crvPanelOperazioniForniture.h"
#include "app/crvFramePrincipale.h"
#include "common/crvStampante.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvIstruzioniPagamenti.h"
#include "documents/purchases/crvGrigliaRigheFornitura.h"
#include "documents/purchases/crvPrintoutFornitura.h"
#include "documents/purchases/crvSalvataggioFornitura.h"
#include "documents/purchases/crvUscitaSpeseFornitura.h"
#include "controls/crvTestoEtichetta.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
typedef crvPanelOperazioniForniture E;

// Called while the base class is being initialised, before this class's members exist, so it is a
// free function and uses only constants and static functions.
crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d(crvTipiDocumento::FORNITURA);
    d.classe = "crvPanelOperazioniForniture";
    d.titolo = "Operazioni forniture";
    d.titoloNuovo = "Nuova fornitura";
    d.titoloModifica = "Modifica fornitura";
    d.titoloVisualizza = "Visualizza fornitura";
    d.didascaliaNumero = "Fornitura numero";
    d.tabella = "forniture";
    // The whole supplier record is assigned first, as doing it later would overwrite the two texts
    // set below.
    d.parte = crvParteDocumento::Fornitore();
    d.parte.didascaliaNome = "Rag. sociale";
    d.parte.testoMancante = "Bisogna selezionare un fornitore per poter proseguire";
    d.immagineSceltaParte = 27;
    d.chiaveRighe = "operazioni_forniture";
    d.chiaveMagazzino = "operazioni_forniture_tab_magazzino";
    d.chiavePagamenti = "operazioni_forniture_tab_pagamenti";
    d.colonne = crvGrigliaRigheFornitura::Colonne();
    // The free text has no length of its own.
    d.lunghezzaTestoAggiuntivo = 0;
    // These ids are matched by position, so their order must follow the members of the structure.
    // The three payment ids are set by name afterwards, because this assignment replaces the
    // structure as a whole.
    d.id = {E::ID_NUMERO,      E::ID_ANNO,          E::ID_DATA,         E::ID_TESTO_AGGIUNTIVO,
            E::ID_SPESE,       E::ID_MODALITA,      E::ID_FILTRI,       E::ID_GRIGLIA_MAGAZZINO,
            E::ID_GRIGLIA_RIGHE, E::ID_SALVA,       E::ID_ANNULLA,      E::ID_STAMPA,
            E::ID_FORNITORE,   E::ID_NUOVA_RIGA,    E::ID_ELIMINA_RIGA};
    d.id.grigliaPagamenti = E::ID_GRIGLIA_PAGAMENTI;
    d.id.nuovoPagamento = E::ID_NUOVO_PAGAMENTO;
    d.id.eliminaPagamento = E::ID_ELIMINA_PAGAMENTO;
    return d;
}
} // namespace

crvPanelOperazioniForniture::crvPanelOperazioniForniture(crvFramePrincipale* frame, int modo,
                                                         crvDatabase* db,
                                                         const wxString& idFornitura,
                                                         bool visibile)
    : crvPanelOperazioniDocumento(frame, modo, db, idFornitura, Descrizione(), visibile),
      m_modelloRighe(m_righe) {
    // Called here and not by the base constructor, which could reach neither this class's
    // overrides nor m_modelloRighe, not yet constructed at that point.
    Costruisci(m_modelloRighe, true, wxString(), wxString());
    // Must follow Costruisci, which creates the check box. A stored supply gets its own flag in
    // CaricaDocumento instead.
    if (GetModo() == MODO_NUOVO)
        m_checkScaricato->SetValue(true);
    // A product picked in the warehouse search becomes a row at its purchase price,
    // with the third list price the search shows.
    m_magazzino->ProdottoScelto = [this](const crvRigaDocumento& p) {
        // The picked product comes without list price 3, so it is read from the warehouse grid's
        // cursor row, which must still be the row picked.
        const wxString listino3 = m_magazzino->Listino3(m_magazzino->Griglia()->GetGridCursorRow());
        // An empty text gives a default crvNumero and is not parsed, so a missing price is not
        // passed as a number read from nothing.
        m_grigliaFornitura->AggiungiDalMagazzino(
            p, listino3.empty() ? crvNumero() : crvNumero(crvNumeri::LeggiReale(listino3)));
        AggiornaPulsanti();
    };
}

// The caller owns the grid; m_grigliaFornitura is a plain pointer to the same object, kept for
// calls the shared grid type does not have, such as SegnaSalvate, and valid only while the owner
// keeps the grid. The grid works on m_righe itself, so its edits need no copying back.
std::unique_ptr<crvGrigliaRigheDocumento>
crvPanelOperazioniForniture::CreaGrigliaRighe(wxGrid* griglia) {
    auto g = std::make_unique<crvGrigliaRigheFornitura>(griglia, m_db, m_righe, m_modelloRighe);
    m_grigliaFornitura = g.get();
    return g;
}

void crvPanelOperazioniForniture::CostruisciDopoNumero(wxWindow* pagina, wxBoxSizer* s) {
    m_checkScaricato = new wxCheckBox(pagina, ID_SCARICATO, "Scaricato");
    wxBoxSizer* scaricato = new wxBoxSizer(wxHORIZONTAL);
    scaricato->Add(m_checkScaricato, 1, wxEXPAND);
    s->Add(scaricato, 0, wxALL, 2);
    // Runs only on a click: the constructor and CaricaDocumento use SetValue, which sends no check
    // box event, so a default or a loaded flag does not mark the document as changed.
    m_checkScaricato->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SegnaModificaFlag(); });
}

// Only the packages field, the button and the labels are created here. The shipping and
// payment-mode fields are just placed, so they must already exist when this runs.
void crvPanelOperazioniForniture::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    // Shipping costs with their outgoing document, packages and the totals.
    wxFlexGridSizer* costi = new wxFlexGridSizer(7, 2, 5, 5);
    costi->Add(Didascalia(pagina, "Spese di spedizione"), 0, wxALL, 2);
    costi->Add(m_testoSpeseSpedizione, 0, wxALL, 2);
    m_pulsanteUscitaSpese = CreaPulsanteImmagine(pagina, ID_USCITA_SPESE, 71);
    // Fills the caption cell beside the button. Without it the button would take the left column
    // and each later caption and value would move one cell; with it the 14 cells fill the 7 rows
    // of 2.
    costi->AddStretchSpacer();
    costi->Add(m_pulsanteUscitaSpese, 0, wxALL, 2);
    m_testoColli = new vardoTestoNumericoIntero(pagina, ID_COLLI, "");
    ColoraCampo(m_testoColli);
    costi->Add(Didascalia(pagina, "Colli"), 0, wxALL, 2);
    costi->Add(m_testoColli, 0, wxALL, 2);
    // Addresses of the label members, so that one loop can create and store the labels. The two
    // arrays must keep the same order, or an amount would appear beside another's caption.
    wxStaticText** totali[] = {&m_etichettaImponibile, &m_etichettaIva, &m_etichettaTotale};
    const char* didascalie[] = {"Totale IVA esclusa", "IVA", "Totale IVA inclusa"};
    for (int i = 0; i < 3; ++i) {
        costi->Add(Didascalia(pagina, didascalie[i]), 0, wxALL, 2);
        *totali[i] = new wxStaticText(pagina, wxID_ANY, "0.00");
        costi->Add(*totali[i], 0, wxALL, 2);
    }
    costi->Add(Didascalia(pagina, "Imp. saldato  "), 0, wxALL, 2);
    m_etichettaImportoSaldato = Grassetto(pagina, "0.00");
    costi->Add(m_etichettaImportoSaldato, 1, wxALL, 2);
    s->Add(costi, 0, wxALL, 2);
    s->Add(Riga({Didascalia(pagina, "Modalita' pagamento"), m_testoModalitaPagamento}), 0, wxALL,
           2);
    SegnaSuTesto({m_testoColli});
    m_pulsanteUscitaSpese->Bind(wxEVT_BUTTON, &crvPanelOperazioniForniture::CreaUscitaSpeseSpedizione,
                                this);
}

// Covers the controls the supply adds to the shared ones. The button creates its document at once,
// independently of the save, so a viewed supply must not leave it active.
void crvPanelOperazioniForniture::SolaLetturaDocumento() {
    // The packages stay open to typing, as the save of a viewed supply writes nothing.
    m_pulsanteUscitaSpese->Disable();
    m_checkScaricato->Disable();
}

// --- loading ---

void crvPanelOperazioniForniture::CaricaDocumento() {
    crvDatabase::Parametri id = {crvNumeri::LeggiIntero(m_idDocumento)};
    // A supply whose supplier is gone loads no header: it has no supplier to save.
    ImpostaParte("-1", m_descrizione.parte.nonSelezionato);
    // The join gives no record when the supplier does not exist; the callback then does not run
    // and the party stays at "-1". The rows and payments are read all the same.
    bool ok = m_db->Esegui(
        "SELECT forniture.numero,forniture.anno,forniture.id_fornitore,fornitori.ragione_sociale,"
        "forniture.data,forniture.testo_aggiuntivo,forniture.spese_spedizione,forniture."
        "modalita_pagamento,forniture.totale_colli,forniture.scaricato FROM forniture,fornitori "
        "WHERE (forniture.id = ?) AND (forniture.id_fornitore = fornitori.id);",
        id, [this](const crvRigaDb& r) {
            // The indexes follow the SELECT list, from 0 for the number to 9 for the scaricato
            // flag, so a column inserted in the middle shifts all those after it.
            m_testoNumero->SetValue(r.TestoEsatto(0));
            m_testoAnno->SetValue(r.TestoEsatto(1));
            ImpostaParte(r.TestoEsatto(2), r.TestoEsatto(3));
            m_testoData->SetValue(ConvertiDataDaIso(r.TestoEsatto(4)));
            m_testoAggiuntivo->SetValue(r.TestoEsatto(5));
            m_testoSpeseSpedizione->SetValue(r.TestoEsatto(6));
            m_testoModalitaPagamento->SetValue(r.TestoEsatto(7));
            m_testoColli->SetValue(r.TestoEsatto(8));
            // Only the exact text "1" ticks the box; an empty value leaves it clear.
            m_checkScaricato->SetValue(r.TestoEsatto(9) == "1");
            return true;
        });
    // A failed read is reported but does not stop the loading: the rows and the payments are still
    // tried.
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella forniture: ",
                                       m_db->UltimoErrore());
    // The same column list writes the SELECT and reads its records, which keeps the order of the
    // fields equal on both sides.
    ok = m_db->Esegui(
        crvSalvataggioFornitura::Colonne().Seleziona(), id, [this](const crvRigaDb& d) {
            RigaFornitura r;
            crvSalvataggioFornitura::Colonne().Leggi(d, r);
            m_righe.Add(r);
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella righe_forniture: ",
                                       m_db->UltimoErrore());
    // Has to come after the last row is read and before the user can edit. Called earlier, it
    // would miss stored rows, and the average cost would count their quantities both in the stock
    // and as new.
    m_grigliaFornitura->SegnaSalvate();
    CaricaPagamenti("pagamenti_forniture", "id_fornitura");
}

// `indice` must be an existing row, as it is used before any check. The addresses are compared
// because the caller may pass the very element held in the array, already changed in place; there
// is then nothing to replace.
void crvPanelOperazioniForniture::SostituisciRiga(unsigned indice, const RigaFornitura& riga) {
    if (&m_righe[indice] != &riga)
        m_righe.Sostituisci(indice, riga);
}

// Follows the same rule as SostituisciRiga, on the payments.
void crvPanelOperazioniForniture::SostituisciPagamento(unsigned indice,
                                                       const RigaPagamentoFornitura& pagamento) {
    if (&m_pagamenti[indice] != &pagamento)
        m_pagamenti.Sostituisci(indice, pagamento);
}

// --- totals ---

void crvPanelOperazioniForniture::DopoTotali(const crvTotaliDocumento& t) {
    // "Totale IVA esclusa" holds the shipping too, as the supply stores it; the VAT
    // counts the shipping's. The package count is the user's: it is not rewritten.
    crvTestoEtichetta::Imposta(m_etichettaImponibile,
                               crvNumeri::Formatta2f(t.Imponibile() + t.Spedizione()));
}

// The rows alone, without shipping: with rows for 100.00 and shipping of 10.00 this returns
// 100.00, while the "Totale IVA esclusa" label shows 110.00.
double crvPanelOperazioniForniture::GetImponibileRighe() const {
    return Totali().Imponibile();
}

// --- save ---

void crvPanelOperazioniForniture::PrimaDiSalvare() {
    SpeseVuoteAZero("0.00");
}

// Does not stop at the first empty field: with both number and year missing the user gets two
// messages, and the result is false.
bool crvPanelOperazioniForniture::VerificaTestata() {
    bool valida = true;
    if (m_testoNumero->GetValue().empty()) {
        wxMessageBox("Bisogna inserire il numero della fornitura per poter proseguire",
                     "Errore numero", wxOK | wxCENTRE);
        valida = false;
    }
    if (m_testoAnno->GetValue().empty()) {
        wxMessageBox("Bisogna inserire l'anno per poter proseguire", "Errore anno", wxOK | wxCENTRE);
        valida = false;
    }
    return valida;
}

// The instalments are looked at only once the supply's own date is valid, and either failure ends
// in the same message.
bool crvPanelOperazioniForniture::VerificaData() {
    // A date that is not on the calendar is refused as a missing one, never stored empty;
    // so is an instalment's.
    if (m_testoData->VerificaData() &&
        crvIstruzioniPagamenti::DateScrivibili(m_pagamenti, m_modo == MODO_NUOVO))
        return true;
    wxMessageBox("Bisogna inserire la data per poter proseguire", "Errore data", wxOK | wxCENTRE);
    return false;
}

bool crvPanelOperazioniForniture::ScriviDocumento(const wxString& numero, const wxString& anno) {
    crvTestataFornitura t;
    // Fills the fields common to the documents; the lines after it add those the supply takes from
    // its own controls.
    RiempiTestata(t, numero, anno);
    t.idParte = GetIdParte();
    t.dataIso = GetDataIso();
    t.importoSaldato = SaldatoDaSalvare();
    t.colli = m_testoColli->GetValue();
    t.scaricato = m_checkScaricato->GetValue();
    // Passed to Salva as the supply's present id and read back afterwards, which is how a new
    // supply gets its id. m_idDocumento changes only after a successful save, so a failed one
    // leaves it as it was.
    long long id = crvNumeri::LeggiIntero(m_idDocumento);
    // The rows are saved from a copy, so a failed save leaves them as they were.
    arrayRigheForniture righe = m_righe;
    if (!crvSalvataggioFornitura::Salva(*m_db, GetModo() == MODO_NUOVO, id, t, righe,
                                        m_pagamenti))
        return false;
    m_idDocumento = wxString::Format("%lld", id);
    return true;
}

void crvPanelOperazioniForniture::Chiudi() {
    m_framePrincipale->ChiudiPanelOperazioniFornitureDaForniture();
}

void crvPanelOperazioniForniture::ApriSceltaParte() {
    m_framePrincipale->ApriPanelFornitoriDaOperazioniForniture();
}

// --- shipping-cost outgoing document ---

void crvPanelOperazioniForniture::CreaUscitaSpeseSpedizione(wxCommandEvent&) {
    const auto fornitoreMancante = [] {
        wxMessageBox("Bisogna selezionare il fornitore per poter proseguire", "Errore fornitore",
                     wxOK | wxICON_EXCLAMATION);
    };
    // "-1" in the code label means that no supplier is selected, the same value CaricaDocumento
    // sets before reading.
    bool senzaFornitore = m_etichettaCodiceParte->GetLabel() == "-1";
    if (senzaFornitore)
        fornitoreMancante();
    // Placed before the return, so an empty shipping field is filled with 0 even when no document
    // is created. It must also come before Spese() is read.
    SpeseVuoteAZero("0");
    if (senzaFornitore)
        return;
    crvUscitaSpeseFornitura::Dati d;
    d.idFornitore = m_etichettaCodiceParte->GetLabel();
    d.spese = Spese();
    d.dataIso = m_testoData->LeggiDataIso();
    d.numeroFornitura = m_testoNumero->GetValue();
    d.annoFornitura = m_testoAnno->GetValue();
    // The outgoing document takes the current year, while annoFornitura keeps the supply's: for a
    // supply of last year the two differ.
    d.anno = wxDateTime::Now().GetYear();
    long numero = 0;
    long long id = 0;
    using Esito = crvUscitaSpeseFornitura::Esito;
    const Esito esito = crvUscitaSpeseFornitura::Crea(*m_db, d, numero, id);
    // The supplier can turn out missing here too, although an id is selected, when Crea reports
    // it. Any other outcome except CREATA ends without a message from this method.
    if (esito == Esito::FORNITORE_MANCANTE)
        fornitoreMancante();
    if (esito != Esito::CREATA)
        return;
    // Number and id are kept only once the document exists; number 12 is announced as 12/ followed
    // by the current year.
    m_numeroUscitaSpese = wxString::Format("%ld", numero);
    m_idUscitaSpese = wxString::Format("%lld", id);
    wxMessageBox("Creata l'uscita " + m_numeroUscitaSpese + wxString::Format("/%ld", d.anno),
                 wxMessageBoxCaptionStr, wxOK | wxCENTRE);
}

// --- printing ---

std::vector<crvRigaDocumento> crvPanelOperazioniForniture::RigheStampa() const {
    // Each row is copied as a plain crvRigaDocumento, so the fields a supply row adds are left
    // out, and changes to the list do not reach m_righe.
    return {m_righe.Righe().begin(), m_righe.Righe().end()};
}

wxString crvPanelOperazioniForniture::GetColli() const {
    return m_testoColli->GetValue();
}

void crvPanelOperazioniForniture::StampaDocumento() {
    // The printout receives this panel, whose RigheStampa and GetColli return what it holds now,
    // saved or not.
    crvPrintoutFornitura stampa("Printout Fornitura", this, m_db);
    crvStampante::Stampa(this, stampa, crvStampante::CON_APOSTROFO);
}
