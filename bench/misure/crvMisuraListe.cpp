// The document lists that only read, on a file written with --ddt, --preventivi,
// --ordini-cliente, --scontrini and --note-vendita (100000 documents with 1000000
// rows each in the full file): each list opened from the home panel, shown whole, with
// one keystroke in a search field, then closed. The bare side runs the statements the
// program ran on its first run (see MisuraRegistrata).
#include "crvMisura.h"
#include "crvStrumentiMisura.h"
#include "app/crvFramePrincipale.h"
#include "controls/vardoTestoData.h"
#include "documents/sales/crvPanelDDT.h"
#include "documents/sales/crvPanelNoteVendita.h"
#include "documents/sales/crvPanelOrdiniCliente.h"
#include "documents/sales/crvPanelPreventivi.h"
#include "documents/sales/crvPanelScontrini.h"
#include <wx/textctrl.h>

namespace {
// The search field each list gets its keystroke in: the customer, or a receipt's number.
const int CAMPO_CLIENTE = 2;

crvRegistraMisura ddt(MisuraRegistrata(
    "lista_ddt", "delivery-note list opened + one keystroke in Cliente", [](crvFramePrincipale* f) {
        f->ApriPanelDDTDaPrincipale();
        f->m_panelDDT->CampoFiltro(CAMPO_CLIENTE)->AppendText("1");
        f->ChiudiPanelDDTDaPrincipale();
    }));

crvRegistraMisura preventivi(MisuraRegistrata(
    "lista_preventivi", "quote list opened + one keystroke in Cliente", [](crvFramePrincipale* f) {
        f->ApriPanelPreventiviDaPrincipale();
        f->m_panelPreventivi->CampoFiltro(CAMPO_CLIENTE)->AppendText("1");
        f->ChiudiPanelPreventiviDaPrincipale();
    }));

crvRegistraMisura ordini(MisuraRegistrata(
    "lista_ordini_cliente",
    "customer-order list opened (states as it opens) + one keystroke in Cliente",
    [](crvFramePrincipale* f) {
        f->ApriPanelOrdiniClienteDaPrincipale();
        f->m_panelOrdiniCliente->CampoFiltro(CAMPO_CLIENTE)->AppendText("1");
        f->ChiudiPanelOrdiniClienteDaPrincipale();
    }));

crvRegistraMisura scontrini(MisuraRegistrata(
    "lista_scontrini", "receipt list opened, shown for every day + one keystroke in Numero",
    [](crvFramePrincipale* f) {
        f->ApriPanelScontriniDaPrincipale();
        // Every day: the list opens on today's receipts.
        f->m_panelScontrini->m_testoDataInizio->SetValue("");
        f->m_panelScontrini->CampoFiltro(crvPanelScontrini::ID_NUMERO)->AppendText("1");
        f->ChiudiPanelScontriniDaPrincipale();
    }));

crvRegistraMisura note(MisuraRegistrata(
    "lista_note_vendita", "sales-note list opened + one keystroke in Cliente",
    [](crvFramePrincipale* f) {
        f->ApriPanelNoteVenditaDaPrincipale();
        f->m_panelNoteVendita->CampoFiltro(CAMPO_CLIENTE)->AppendText("1");
        f->ChiudiPanelNoteVenditaDaPrincipale();
    }));
} // namespace
