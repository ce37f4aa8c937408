// The screens that sum the archive, on the files esegui.sh writes: a customer's
// statement (customer 1 has one sale in ten, with its instalments), the payment
// schedule of the invoices (150000 instalments in the full file), the labels still to
// print queued by "Non stampate", the products below their minimum stock, the stock value
// per supplier; and the floor of every
// editor measurement, an editor opened on a new document. Each opened from its own screen's way
// with one keystroke where it has a search field, against the statements the program ran (see
// MisuraRegistrata).
#include "crvMisura.h"
#include "crvStrumentiMisura.h"
#include "accounts/crvPanelEstrattoConto.h"
#include "accounts/crvPanelScadenziario.h"
#include "app/crvFramePrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "db/crvDatabase.h"
#include "documents/purchases/crvPanelOperazioniForniture.h"
#include "documents/purchases/crvPanelOperazioniUscite.h"
#include "warehouse/crvPanelProdottiDaOrdinare.h"
#include "warehouse/crvPanelStampaEtichette.h"
#include "warehouse/crvPanelVisualizzaListaMagazzino.h"
#include <wx/textctrl.h>

namespace {
crvRegistraMisura estratto(MisuraRegistrata(
    "estratto_conto", "statement of the customer with the most sales + one keystroke in a date",
    [](crvFramePrincipale* f) {
        f->ApriPanelEstrattoContoDaClienti("1", "Cliente 1 S.r.l.");
        f->m_panelEstrattoConto->DataInizio()->AppendText("0");
        f->ChiudiPanelEstrattoContoDaClienti();
    }));

// The schedule reads a screen at a time, as the lists do: against its floor (the count
// with the two sums, and the first screen of rows).
crvRegistraMisura scadenziario(MisuraListaSulPavimento(
    "schermo_scadenziario", "payment schedule of the invoices + one keystroke in the name",
    [](crvFramePrincipale* f) {
        f->ApriPanelScadenziarioDaFatture();
        DisegnaSchermo(f->m_panelScadenziario->Griglia());
        f->m_panelScadenziario->Nome()->AppendText("1");
        DisegnaSchermo(f->m_panelScadenziario->Griglia());
        f->ChiudiPanelScadenziarioDaFatture();
    }));

crvRegistraMisura etichette(MisuraRegistrata(
    "etichette_non_stampate", "label screen opened + \"Non stampate\" queuing what is missing",
    [](crvFramePrincipale* f) {
        // More than the queue takes would stop at a box: the file must have fewer.
        long long mancanti = 0;
        f->m_db->LeggiIntero("SELECT total(quantita_posseduta - etichette_stampate) FROM "
                             "magazzino WHERE etichette_stampate != quantita_posseduta",
                             {}, mancanti);
        if (mancanti > 100000)
            crvFallisciMisura("etichette: too many labels to print (generate with --etichette)");
        f->ApriPanelStampaEtichetteDaPrincipale();
        wxCommandEvent premuto(wxEVT_BUTTON, crvPanelStampaEtichette::ID_NON_STAMPATE);
        f->m_panelStampaEtichette->GetEventHandler()->ProcessEvent(premuto);
        if (f->m_panelStampaEtichette->GrigliaEtichette()->GetNumberRows() < 1)
            crvFallisciMisura("etichette: no label queued");
        f->ChiudiPanelStampaEtichetteDaPrincipale();
    }));

crvRegistraMisura
    daOrdinare(MisuraRegistrata("prodotti_da_ordinare",
                                "products to reorder opened + reloaded (it has no search field)",
                                [](crvFramePrincipale* f) {
                                    f->ApriPanelProdottiDaOrdinareDaMagazzino();
                                    f->m_panelProdottiDaOrdinare->Aggiorna();
                                    f->ChiudiPanelProdottiDaOrdinareDaMagazzino();
                                }));

// It has no search field: the step to the next supplier is its keystroke.
crvRegistraMisura valoreFornitori(MisuraRegistrata(
    "valore_per_fornitore", "stock value per supplier opened + the next supplier",
    [](crvFramePrincipale* f) {
        f->ApriPanelVisualizzaListaMagazzinoDaMagazzino();
        crvPanelVisualizzaListaMagazzino* p = f->m_panelVisualizzaListaMagazzino;
        if (p->IdFornitori().size() < 2)
            crvFallisciMisura("valore_per_fornitore: fewer than two suppliers with products");
        wxCommandEvent premuto(wxEVT_BUTTON, crvPanelVisualizzaListaMagazzino::ID_SUCCESSIVO);
        p->GetEventHandler()->ProcessEvent(premuto);
        if (p->IndiceFornitore() != 1)
            crvFallisciMisura("valore_per_fornitore: the next supplier was not shown");
        f->ChiudiPanelVisualizzaListaMagazzinoDaMagazzino();
    }));

// What a load cannot go below: the editor's own window, with no document to read.
crvRegistraMisura uscitaNuova(MisuraRegistrata(
    "nuova_uscita", "outgoing-document editor opened on a new document (the load's floor)",
    [](crvFramePrincipale* f) {
        (new crvPanelOperazioniUscite(f, MODO_NUOVO, f->m_db, "-1", true, "", ""))->Destroy();
    }));

crvRegistraMisura fornituraNuova(
    MisuraRegistrata("nuova_fornitura", "supply editor opened on a new supply (the load's floor)",
                     [](crvFramePrincipale* f) {
                         (new crvPanelOperazioniForniture(f, MODO_NUOVO, f->m_db, "-1"))->Destroy();
                     }));
} // namespace
