// Every list as the user opens it: from the home panel, its first screen drawn, one
// keystroke in a search field and its screen drawn again, then closed; against its
// floor, the same counts (with the totals) and the first screen of rows (50) in the
// list's order on a bare connection. The lists that open on this year's documents are
// shown for every year first (the generated documents end in 2025), so that their
// screens hold rows. And the quote list scrolled to its last row, each screen drawn,
// against those screens read bare.
#include "crvMisura.h"
#include "crvStrumentiMisura.h"
#include "app/crvFramePrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/purchases/crvPanelForniture.h"
#include "documents/purchases/crvPanelOrdiniFornitori.h"
#include "documents/purchases/crvPanelUscite.h"
#include "documents/sales/crvPanelDDT.h"
#include "documents/sales/crvPanelFVS.h"
#include "documents/sales/crvPanelFatture.h"
#include "documents/sales/crvPanelNoteVendita.h"
#include "documents/sales/crvPanelOrdiniCliente.h"
#include "documents/sales/crvPanelPreventivi.h"
#include "documents/sales/crvPanelScontrini.h"
#include "documents/sales/crvPanelVendite.h"
#include "registries/crvPanelClienti.h"
#include "warehouse/crvPanelMagazzino.h"
#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <sqlite3.h>
#include <algorithm>

namespace {
// One keystroke in the list's field, then its screen.
void Tasto(crvPanelLista* l, int campo, const char* tasto = "1") {
    l->CampoFiltro(campo)->AppendText(tasto);
    DisegnaSchermo(l->Griglia());
}
// The screen as the list opens, then every year.
void OgniAnno(crvPanelLista* l, vardoTestoData* dataInizio) {
    DisegnaSchermo(l->Griglia());
    dataInizio->SetValue("");
    DisegnaSchermo(l->Griglia());
}

#define LISTA(nome, descrizione, ...)                                                        \
    crvRegistraMisura nome(MisuraListaSulPavimento(                                           \
        "schermo_" #nome, descrizione, [](crvFramePrincipale* f) __VA_ARGS__))

LISTA(fatture, "invoice list, every year + one keystroke in Cliente", {
    f->ApriPanelFattureDaPrincipale();
    OgniAnno(f->m_panelFatture, f->m_panelFatture->m_testoDataInizio);
    Tasto(f->m_panelFatture, 2);
    f->ChiudiPanelFattureDaPrincipale();
});
LISTA(fvs, "FVS list, every year + one keystroke in Cliente", {
    f->ApriPanelFVSDaPrincipale();
    OgniAnno(f->m_panelFVS, f->m_panelFVS->m_testoDataInizio);
    Tasto(f->m_panelFVS, 2);
    f->ChiudiPanelFVSDaPrincipale();
});
LISTA(ddt, "delivery-note list + one keystroke in Cliente", {
    f->ApriPanelDDTDaPrincipale();
    DisegnaSchermo(f->m_panelDDT->Griglia());
    Tasto(f->m_panelDDT, 2);
    f->ChiudiPanelDDTDaPrincipale();
});
LISTA(preventivi, "quote list + one keystroke in Cliente", {
    f->ApriPanelPreventiviDaPrincipale();
    DisegnaSchermo(f->m_panelPreventivi->Griglia());
    Tasto(f->m_panelPreventivi, 2);
    f->ChiudiPanelPreventiviDaPrincipale();
});
LISTA(ordini_cliente, "customer-order list + one keystroke in Cliente", {
    f->ApriPanelOrdiniClienteDaPrincipale();
    DisegnaSchermo(f->m_panelOrdiniCliente->Griglia());
    Tasto(f->m_panelOrdiniCliente, 2);
    f->ChiudiPanelOrdiniClienteDaPrincipale();
});
LISTA(scontrini, "receipt list, every day + one keystroke in Numero", {
    f->ApriPanelScontriniDaPrincipale();
    OgniAnno(f->m_panelScontrini, f->m_panelScontrini->m_testoDataInizio);
    Tasto(f->m_panelScontrini, crvPanelScontrini::ID_NUMERO);
    f->ChiudiPanelScontriniDaPrincipale();
});
LISTA(note_vendita, "sales-note list + one keystroke in Cliente", {
    f->ApriPanelNoteVenditaDaPrincipale();
    DisegnaSchermo(f->m_panelNoteVendita->Griglia());
    Tasto(f->m_panelNoteVendita, 2);
    f->ChiudiPanelNoteVenditaDaPrincipale();
});
LISTA(vendite, "pro-forma sales list, every year + one keystroke in Cliente", {
    f->ApriPanelVenditeDaPrincipale();
    OgniAnno(f->m_panelVendite, f->m_panelVendite->m_testoDataInizio);
    Tasto(f->m_panelVendite, 2);
    f->ChiudiPanelVenditeDaPrincipale();
});
LISTA(forniture, "supply list, every year + one keystroke in Fornitore", {
    f->ApriPanelFornitureDaPrincipale();
    OgniAnno(f->m_panelForniture, f->m_panelForniture->m_testoDataInizio);
    Tasto(f->m_panelForniture, 2);
    f->ChiudiPanelFornitureDaPrincipale();
});
LISTA(uscite, "outgoing-document list, every year + one keystroke in Fornitore", {
    f->ApriPanelUsciteDaPrincipale();
    OgniAnno(f->m_panelUscite, f->m_panelUscite->m_testoDataInizio);
    Tasto(f->m_panelUscite, 2);
    f->ChiudiPanelUsciteDaPrincipale();
});
LISTA(ordini_fornitori, "supplier-order list + one keystroke in Fornitore", {
    f->ApriPanelOrdiniFornitoriDaPrincipale();
    DisegnaSchermo(f->m_panelOrdiniFornitori->Griglia());
    Tasto(f->m_panelOrdiniFornitori, 2);
    f->ChiudiPanelOrdiniFornitoriDaPrincipale();
});
LISTA(clienti, "customer list + one keystroke in Rag. sociale", {
    f->ApriPanelClientiDaPrincipale();
    DisegnaSchermo(f->m_panelClienti->Griglia());
    Tasto(f->m_panelClienti, 1);
    f->ChiudiPanelClientiDaPrincipale();
});

// The product list is a panel of its own (not a crvPanelLista).
void TastoMagazzino(crvPanelMagazzino* m, int campo) {
    dynamic_cast<wxTextCtrl*>(m->FindWindow(campo))->AppendText("1");
    DisegnaSchermo(m->Griglia());
}
LISTA(magazzino, "product list + one keystroke in Descrizione", {
    f->ApriPanelMagazzinoDaPrincipale();
    DisegnaSchermo(f->m_panelMagazzino->Griglia());
    TastoMagazzino(f->m_panelMagazzino, crvPanelMagazzino::ID_DESCRIZIONE);
    f->ChiudiPanelMagazzinoDaPrincipale();
});

// Grouped by category, on the copy of the file with a tree of 200 categories: opened,
// "Ordina x cat." ticked, then one keystroke. Its floor sorts every listed row: the
// tree's order is in no column, so no index serves it.
crvMisura PerCategoria() {
    crvMisura m = MisuraListaSulPavimento(
        "schermo_magazzino_categorie",
        "product list grouped by category (200 categories) + one keystroke in Descrizione",
        [](crvFramePrincipale* f) {
            f->ApriPanelMagazzinoDaPrincipale();
            crvPanelMagazzino* m = f->m_panelMagazzino;
            DisegnaSchermo(m->Griglia());
            auto* casella =
                dynamic_cast<wxCheckBox*>(m->FindWindow(crvPanelMagazzino::ID_ORDINA_CATEGORIA));
            casella->SetValue(true);
            wxCommandEvent spuntata(wxEVT_CHECKBOX, crvPanelMagazzino::ID_ORDINA_CATEGORIA);
            spuntata.SetEventObject(casella);
            spuntata.SetInt(1);
            casella->GetEventHandler()->ProcessEvent(spuntata);
            DisegnaSchermo(m->Griglia());
            TastoMagazzino(m, crvPanelMagazzino::ID_DESCRIZIONE);
            f->ChiudiPanelMagazzinoDaPrincipale();
        });
    for (auto* lato : {&m.programma, &m.nudo, &m.vero})
        *lato = [misura = *lato](const wxString& file) { misura(CopiaConCategorie(file)); };
    return m;
}
crvRegistraMisura magazzinoCategorie(PerCategoria());
// ---- the quote list scrolled to its end ----

// Each screen the grid draws on the way down: the first, then the last, as a drag of
// the scroll bar to its end shows them.
void ScorriAllaFine(crvFramePrincipale* f) {
    f->ApriPanelPreventiviDaPrincipale();
    vardoGrigliaSelezione* g = f->m_panelPreventivi->Griglia();
    DisegnaSchermo(g);
    const int ultima = g->GetNumberRows() - 1;
    g->MakeCellVisible(ultima, 0);
    g->Refresh();
    g->Update();
    for (int r = std::max(0, ultima - int(RIGHE_SCHERMO) + 1); r <= ultima; ++r)
        for (int c = 0; c < g->GetNumberCols(); ++c)
            (void)g->GetCellValue(r, c);
    f->ChiudiPanelPreventiviDaPrincipale();
}

// Bare: the count, the first screen and the last one, in the list's order.
void ScorriNudo(const wxString& file) {
    Nudo n(file);
    const std::string da =
        " FROM preventivi,clienti WHERE (clienti.id = preventivi.id_cliente)";
    const std::string select =
        "SELECT preventivi.numero,preventivi.anno,clienti.ragione_sociale,preventivi.data,"
        "preventivi.totale_ic,preventivi.id" + da +
        " ORDER BY anno DESC,numero DESC,preventivi.id DESC LIMIT ? OFFSET ?";
    sqlite3_stmt* conta = n.Prepara(("SELECT COUNT(*),TOTAL(preventivi.totale_ic)" + da).c_str());
    sqlite3_step(conta);
    const long righe = sqlite3_column_int64(conta, 0);
    sqlite3_finalize(conta);
    sqlite3_stmt* schermo = n.Prepara(select.c_str());
    for (long inizio : {0L, std::max(0L, righe - long(RIGHE_SCHERMO))}) {
        sqlite3_bind_int(schermo, 1, RIGHE_SCHERMO);
        sqlite3_bind_int64(schermo, 2, inizio);
        if (n.Leggi(schermo) < 1)
            crvFallisciMisura("scorri_preventivi: no quotes in " + file);
    }
    sqlite3_finalize(schermo);
}

crvRegistraMisura scorri({"scorri_preventivi",
                          "quote list opened and scrolled to its last row (first and last screen)",
                          [](const wxString& file) { ScorriAllaFine(Finestra(file)); Eventi(); },
                          ScorriNudo});
} // namespace
