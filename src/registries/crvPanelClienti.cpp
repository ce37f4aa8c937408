/*
 * Sets up the customer list and serves as customer chooser for the sales editors. The constructor
 * declares columns, search fields and buttons to crvPanelLista, while crvQueryClienti supplies the
 * query text and composes it from the search texts in Query. m_modo links the parts: it decides
 * title and buttons, and Ritorna uses it to go back to the screen that opened the list. Invoices,
 * sales notes and the account statement open through the main frame with the id and name of the
 * current row, and the two prints work on the grid returned by GrigliaCompleta.
 */
#include "registries/crvPanelClienti.h"
#include "common/crvRiferimentiDocumenti.h"
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"
#include "common/crvStampante.h"
#include "common/crvTabellaQuery.h"
#include "registries/crvDestinatarioCliente.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvPrintoutListaClienti.h"
#include "registries/crvPrintoutStampaEtichette.h"
#include "registries/crvQueryClienti.h"

namespace {
// Numbers 6 to 10 and 19 are free. ID_AGGIORNA, ID_ESCI and ID_SCEGLI have no entry in the event
// table below, because their buttons are added through dedicated helpers of the base instead of
// AggiungiPulsante.
enum {
    ID_CODICE = 0,
    ID_RAGIONE_SOCIALE = 1,
    ID_CITTA = 2,
    ID_PI = 3,
    ID_CF = 4,
    ID_CATEGORIA = 5,
    ID_NUOVO = 11,
    ID_MODIFICA = 12,
    ID_ELIMINA = 13,
    ID_VISUALIZZA = 14,
    ID_AGGIORNA = 15,
    ID_ESCI = 16,
    ID_SCEGLI = 17,
    ID_FATTURE = 18,
    ID_ETICHETTE = 20,
    ID_STAMPA_LISTA = 21,
    ID_ESTRATTO_CONTO = 22,
};
// Both positions come from crvQueryClienti, which also holds the SELECT, so a change to the
// selected columns is followed up there and not here.
const int COLONNA_TESTO2 = crvQueryClienti::COLONNA_TESTO2;
const int COLONNA_TESTO3 = crvQueryClienti::COLONNA_TESTO3;
} // namespace

// Each mode accepted here has its own case in Ritorna. A mode added to this switch alone would
// show the choose button, but Ritorna would fall to its default and close nothing.
bool crvPanelClienti::IsModoSceltaCliente(int modo) {
    switch (modo) {
    case MODO_SCELTA_FATTURE:
    case MODO_SCELTA_NOTE_VENDITA:
    case MODO_SCELTA_DDT:
    case MODO_SCELTA_ORDINI_CLIENTE:
    case MODO_SCELTA_PREVENTIVI:
    case MODO_SCELTA_FVS:
    case MODO_SCELTA_VENDITE:
        return true;
    default:
        return false;
    }
}

// The destinatario is kept as a plain pointer and never deleted here; it may be null, as it is by
// default.
crvPanelClienti::crvPanelClienti(crvFramePrincipale* frame, crvDatabase* db, int modo,
                                 crvDestinatarioCliente* destinatario)
    : crvPanelLista(frame, db, modo, "clienti"), m_destinatario(destinatario) {
    ImpostaQuery(crvQueryClienti::SELECT, crvQueryClienti::ORDINE, "clienti");
    AggiungiColonna("Cod.", true);
    AggiungiColonna("Rag. sociale");
    AggiungiColonna("Indirizzo");
    AggiungiColonna("Citta'");
    AggiungiColonna("C.A.P.");
    AggiungiColonna("Prov.");

    if (m_modo == MODO_LISTA)
        ImpostaTitolo("Clienti");
    else if (IsModoScelta())
        ImpostaTitolo("Scelta cliente");
    else {
        // After the error box the panel is still completed under the plain title, with neither the
        // invoices button nor the choose button.
        MostraErroreInterno("crvPanelClienti");
        ImpostaTitolo("Clienti");
    }

    AggiungiFiltroIntero(ID_CODICE, "Codice", "clienti.id");
    AggiungiFiltroTesto(ID_RAGIONE_SOCIALE, "Rag. sociale", "clienti.ragione_sociale");
    AggiungiFiltroTesto(ID_CITTA, "Citta'", "clienti.citta");
    AggiungiFiltroTesto(ID_PI, "P.IVA", "clienti.pi");
    AggiungiFiltroTesto(ID_CF, "C.F.", "clienti.cf");
    AggiungiFiltroTesto(ID_CATEGORIA, "Categoria", "clienti.categoria");
    AggiungiPulsanteAggiorna(ID_AGGIORNA);

    AggiungiPulsante(ID_NUOVO, 10, false);
    AggiungiPulsante(ID_MODIFICA, 11, true);
    AggiungiPulsante(ID_ELIMINA, 12, true);
    AggiungiPulsante(ID_VISUALIZZA, 13, true);
    AggiungiPulsante(ID_STAMPA_LISTA, 34, false);
    AggiungiPulsante(ID_ESTRATTO_CONTO, 57, false);
    AggiungiPulsante(ID_ETICHETTE, 36, true);
    // The two buttons exclude each other: the invoices of a customer are offered in the plain
    // list, the choice only while an editor's mode is set.
    if (m_modo == MODO_LISTA)
        AggiungiPulsante(ID_FATTURE, 15, true);
    else if (IsModoScelta())
        AggiungiPulsanteScegli(ID_SCEGLI);
    AggiungiPulsanteEsci(ID_ESCI);
    Completa();
}

// Replaces the base's whole query and not just its filters, so that the composition stays in
// crvQueryClienti beside the SELECT and the ordering.
crvComposizioneQuery crvPanelClienti::Query() {
    // Componi receives bare texts, so the position is all that tells them apart: filtri[0] is the
    // code, filtri[3] the P.IVA and filtri[5] the category. Reordering this array would search the
    // wrong columns.
    const wxString filtri[6] = {TestoFiltro(ID_CODICE), TestoFiltro(ID_RAGIONE_SOCIALE),
                                TestoFiltro(ID_CITTA),  TestoFiltro(ID_PI),
                                TestoFiltro(ID_CF),     TestoFiltro(ID_CATEGORIA)};
    return crvQueryClienti::Componi(filtri);
}

// The argument is a row position in the loaded table, not a customer id. It is not checked here,
// so the caller must pass a row that exists.
wxString crvPanelClienti::CampoAggiuntivoTesto2(int riga) const {
    return Tabella()->Testo(riga, COLONNA_TESTO2);
}

wxString crvPanelClienti::CampoAggiuntivoTesto3(int riga) const {
    return Tabella()->Testo(riga, COLONNA_TESTO3);
}

// Without a destinatario the choice is dropped.
void crvPanelClienti::ConsegnaScelta(const wxString& id, const wxString& nome) {
    if (m_destinatario)
        m_destinatario->ImpostaCliente(id, nome);
}

// The frame has one closing method for each screen that can open this list. With MODO_SCELTA_DDT,
// for example, control goes back to the DDT editor and not to the home panel.
void crvPanelClienti::Ritorna() {
    crvFramePrincipale* f = m_framePrincipale;
    switch (m_modo) {
    case MODO_LISTA:
        f->ChiudiPanelClientiDaPrincipale();
        break;
    case MODO_SCELTA_FATTURE:
        f->ChiudiPanelClientiDaOperazioniFatture();
        break;
    case MODO_SCELTA_NOTE_VENDITA:
        f->ChiudiPanelClientiDaOperazioniNoteVendita();
        break;
    case MODO_SCELTA_DDT:
        f->ChiudiPanelClientiDaOperazioniDDT();
        break;
    case MODO_SCELTA_ORDINI_CLIENTE:
        f->ChiudiPanelClientiDaOperazioniOrdiniCliente();
        break;
    case MODO_SCELTA_PREVENTIVI:
        f->ChiudiPanelClientiDaOperazioniPreventivi();
        break;
    case MODO_SCELTA_FVS:
        f->ChiudiPanelClientiDaOperazioniFVS();
        break;
    case MODO_SCELTA_VENDITE:
        f->ChiudiPanelClientiDaOperazioniVendite();
        break;
    default:
        break;
    }
}

void crvPanelClienti::ApriEditore(int modo, long id) {
    m_framePrincipale->ApriPanelOperazioniClientiDaClienti(modo, id);
}

// The customer references from crvRiferimentiDocumenti accompany the statement, since documents
// can name the customer being deleted.
void crvPanelClienti::Elimina(wxCommandEvent&) {
    EliminaCorrente("Sei sicuro di voler eliminare il cliente selezionato?",
                    "DELETE FROM clienti WHERE (clienti.id =?);",
                    "Errore durante l'eliminazione del cliente: ",
                    &crvRiferimentiDocumenti::Clienti());
}

void crvPanelClienti::ApriEstrattoConto(wxCommandEvent&) {
    // The button stays enabled on an empty list: the statement then opens for the
    // empty id and name, and shows nobody's movements.
    m_framePrincipale->ApriPanelEstrattoContoDaClienti(TestoCorrente(0), TestoCorrente(1));
}

void crvPanelClienti::ApriFatture(wxCommandEvent&) {
    // A negative row means that no customer is current, as on an empty list; nothing opens then.
    if (RigaCorrente() >= 0)
        m_framePrincipale->ApriPanelFattureDaClienti(TestoCorrente(0), TestoCorrente(1));
}

// Being public, it can be called without any button state to rely on, so it tests the row itself.
void crvPanelClienti::ApriNoteVendita() {
    if (RigaCorrente() >= 0)
        m_framePrincipale->ApriPanelNoteVenditaDaClienti(TestoCorrente(0), TestoCorrente(1));
}

void crvPanelClienti::StampaLista(wxCommandEvent&) {
    vardoGrigliaSelezione* griglia = GrigliaCompleta();
    // A null grid ends the print here, before any printout is built on it.
    if (!griglia)
        return;
    // The printout is a local object that lasts until Stampa returns. It borrows the panel and the
    // grid, so both must outlive the call.
    crvPrintoutListaClienti printout("Printout Lista Clienti", this, griglia);
    crvStampante::Stampa(this, printout);
}

void crvPanelClienti::StampaEtichette(wxCommandEvent&) {
    vardoGrigliaSelezione* griglia = GrigliaCompleta();
    if (!griglia)
        return;
    // The panel is passed along with the grid because the labels also carry the extra texts, which
    // CampoAggiuntivoTesto2 and CampoAggiuntivoTesto3 read by row.
    crvPrintoutStampaEtichette printout("Printout Stampa Etichette", this, griglia);
    crvStampante::Stampa(this, printout);
}

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelClienti, crvPanelLista)
    EVT_BUTTON(ID_NUOVO, crvPanelClienti::ApriNuovo)
    EVT_BUTTON(ID_MODIFICA, crvPanelClienti::ApriModifica)
    EVT_BUTTON(ID_ELIMINA, crvPanelClienti::Elimina)
    EVT_BUTTON(ID_VISUALIZZA, crvPanelClienti::ApriVisualizza)
    EVT_BUTTON(ID_ESTRATTO_CONTO, crvPanelClienti::ApriEstrattoConto)
    EVT_BUTTON(ID_FATTURE, crvPanelClienti::ApriFatture)
    EVT_BUTTON(ID_ETICHETTE, crvPanelClienti::StampaEtichette)
    EVT_BUTTON(ID_STAMPA_LISTA, crvPanelClienti::StampaLista)
wxEND_EVENT_TABLE()
