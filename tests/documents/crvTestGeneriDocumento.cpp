/*
 * Drives each kind of document through the real main window as a user would. A table gives, for
 * each kind, the way to its list, the ids of its new and edit buttons, the getter of its editor
 * and the way to close it, and the helpers work from that entry rather than from the kind's name.
 * Nuovo or Modifica must come first, since Righe, Spese, Pagamento, Stampa and Ok all act on the
 * editor they return. Everything goes through the one `m_frame`, and events are drained between
 * steps so that the next lookup sees the panels as the previous step left them.
 */
#include "documents/crvTestGeneriDocumento.h"
#include "app/crvPanelPrincipale.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "common/crvModi.h"
#include "documents/purchases/crvPanelForniture.h"
#include "documents/purchases/crvPanelOrdiniFornitori.h"
#include "documents/purchases/crvPanelUscite.h"
#include "documents/sales/crvPanelDDT.h"
#include "documents/sales/crvPanelFVS.h"
#include "documents/sales/crvPanelOrdiniCliente.h"
#include "documents/sales/crvPanelPreventivi.h"
#include "documents/purchases/crvPanelOperazioniForniture.h"
#include "documents/purchases/crvPanelOperazioniOrdiniFornitori.h"
#include "documents/purchases/crvPanelOperazioniUscite.h"
#include "documents/sales/crvDialogRigaNotaVendita.h"
#include "documents/sales/crvPanelNoteVendita.h"
#include "documents/sales/crvPanelOperazioniDDT.h"
#include "documents/sales/crvPanelOperazioniFVS.h"
#include "documents/sales/crvPanelOperazioniNoteVendita.h"
#include "documents/sales/crvPanelOperazioniOrdiniCliente.h"
#include "documents/sales/crvPanelOperazioniPreventivi.h"
#include "documents/sales/crvPanelOperazioniVendite.h"
#include "documents/sales/crvPanelVendite.h"
#include "common/crvPanelLista.h"
#include "controls/vardoGrigliaSelezione.h"
#include "db/crvRigaDb.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvTestDialogoModale.h"
#include <wx/anybutton.h>
#include <wx/bmpbuttn.h>
#include <wx/grid.h>

namespace {
typedef crvFramePrincipale F;

// The list from the home panel's button.
template <class L> std::function<wxWindow*(F*)> DaPrincipale(int id, L lista) {
    // Both captures are by value: the function returned is kept in the static table and runs long
    // after this call has ended.
    return [id, lista](F* f) -> wxWindow* {
        // wxDynamicCast gives null for a missing control as well as for one that is not a button,
        // so either case fails here with the id in the message.
        wxAnyButton* b = wxDynamicCast(f->m_panelPrincipale->FindWindow(id), wxAnyButton);
        EXPECT_TRUE(b && crvTest::PremiPulsante(b)) << id;
        // The list's pointer is read only after the events queued by the press have been handled.
        crvTest::SvuotaEventi();
        return lista(f);
    };
}

// The list from the main window's menu.
template <class L> std::function<wxWindow*(F*)> DalMenu(void (F::*apri)(), L lista) {
    // The same contract as DaPrincipale, but the menu's handler is called directly through a
    // member pointer, so no control has to be found.
    return [apri, lista](F* f) -> wxWindow* {
        (f->*apri)();
        crvTest::SvuotaEventi();
        return lista(f);
    };
}

// Columns are found by their label because the kinds do not share one column layout; Righe takes a
// negative result as "this kind has no such column".
int Colonna(wxGrid* g, const wxString& etichetta) {
    return crvTest::CercaColonna(g, etichetta);
}

// Replaces a field's text as the user does: everything selected, then typed over.
void Sostituisci(wxTextCtrl* campo, const wxString& testo) {
    // The old text is deleted before typing, so a field holding "1" ends as "25" and not as a mix
    // of the two.
    campo->SetFocus();
    campo->SelectAll();
    crvTest::PremiTasto(campo, WXK_DELETE);
    crvTest::Digita(campo, testo);
}
} // namespace

// Built at the first call and kept for the whole run, so references into it stay valid between
// tests. The first entry is also what GenereDocumento falls back to.
const std::vector<crvGenereDocumento>& GeneriDocumento() {
    typedef crvGenereDocumento G;
    // Entries are positional: the new button's id precedes the edit button's, and the two closing
    // flags are printed amounts, then typed number. Swapping either pair still compiles. The
    // editor getters read the frame's member at each call, which lets Ok see that an editor has
    // gone.
    static const std::vector<G> generi = {
        {"fattura",
         DaPrincipale(crvPanelPrincipale::ID_FATTURE, [](F* f) { return f->m_panelFatture; }), 12,
         13, [](F* f) { return f->m_panelOperazioniFatture; }, false,
         &F::ChiudiPanelFattureDaPrincipale, G::PARTI, "fatture", "pagamenti_fatture", true, false},
        {"FVS", DalMenu(&F::ApriPanelFVSDaPrincipale, [](F* f) { return f->m_panelFVS; }), 7, 8,
         [](F* f) { return f->m_panelOperazioniFVS; }, false, &F::ChiudiPanelFVSDaPrincipale,
         G::PARTI, "fvs", "", true, false},
        {"DDT", DaPrincipale(crvPanelPrincipale::ID_DDT, [](F* f) { return f->m_panelDDT; }), 6, 7,
         [](F* f) { return f->m_panelOperazioniDDT; }, false, &F::ChiudiPanelDDTDaPrincipale,
         G::PARTI, "ddt", "", false, false},
        {"vendita",
         DaPrincipale(crvPanelPrincipale::ID_VENDITE, [](F* f) { return f->m_panelVendite; }),
         crvPanelVendite::ID_NUOVO, crvPanelVendite::ID_MODIFICA,
         [](F* f) { return f->m_panelOperazioniVendite; }, false,
         &F::ChiudiPanelVenditeDaPrincipale, G::PARTI, "vendite", "pagamenti_vendite", true, false},
        {"nota di vendita",
         DalMenu(&F::ApriPanelNoteVenditaDaPrincipale, [](F* f) { return f->m_panelNoteVendita; }),
         crvPanelNoteVendita::ID_NUOVO, crvPanelNoteVendita::ID_MODIFICA,
         [](F* f) { return f->m_panelOperazioniNoteVendita; }, false,
         &F::ChiudiPanelNoteVenditaDaPrincipale, G::SENZA_IVA, "note_vendita", "", true, false},
        {"preventivo",
         DaPrincipale(crvPanelPrincipale::ID_PREVENTIVI, [](F* f) { return f->m_panelPreventivi; }),
         9, 10, [](F* f) { return f->m_panelOperazioniPreventivi; }, false,
         &F::ChiudiPanelPreventiviDaPrincipale, G::PARTI, "preventivi", "", true, false},
        {"ordine cliente",
         DaPrincipale(crvPanelPrincipale::ID_ORDINI_CLIENTE,
                      [](F* f) { return f->m_panelOrdiniCliente; }),
         10, 11, [](F* f) { return f->m_panelOperazioniOrdiniCliente; }, false,
         &F::ChiudiPanelOrdiniClienteDaPrincipale, G::PARTI, "", "", true, false},
        {"fornitura",
         DaPrincipale(crvPanelPrincipale::ID_FORNITURE, [](F* f) { return f->m_panelForniture; }),
         crvPanelForniture::ID_NUOVA, crvPanelForniture::ID_MODIFICA,
         [](F* f) { return f->m_panelOperazioniForniture; }, true,
         &F::ChiudiPanelFornitureDaPrincipale, G::SPESE_NELL_IMPONIBILE, "forniture",
         "pagamenti_forniture", true, true},
        {"uscita",
         DaPrincipale(crvPanelPrincipale::ID_USCITE, [](F* f) { return f->m_panelUscite; }), 14,
         15, [](F* f) { return f->m_panelOperazioniUscite; }, true, &F::ChiudiPanelUsciteDaPrincipale,
         G::PARTI, "uscite", "pagamenti_uscite", true, false},
        {"ordine fornitore",
         DaPrincipale(crvPanelPrincipale::ID_ORDINI_FORNITORI,
                      [](F* f) { return f->m_panelOrdiniFornitori; }),
         4, 5, [](F* f) { return f->m_panelOperazioniOrdiniFornitori; }, true,
         &F::ChiudiPanelOrdiniFornitoriDaPrincipale, G::PARTI, "", "", true, false},
    };
    return generi;
}

const crvGenereDocumento& GenereDocumento(const char* nome) {
    // The name is compared as text through wxString, since comparing two `const char*` would
    // compare addresses.
    for (const crvGenereDocumento& g : GeneriDocumento())
        if (wxString(g.nome) == nome)
            return g;
    // The failure is not fatal, so the caller goes on with a valid reference although its test has
    // already failed.
    ADD_FAILURE() << "no kind " << nome;
    return GeneriDocumento().front();
}

void crvTestGeneriDocumento::SetUp() {
    // The base fixture is set up before the customer is added; the id kept here is the one Nuovo
    // gives to the editor.
    crvTestFatture::SetUp();
    m_cliente = Cliente("Rossi Forniture");
}

// Goes from list to button to editor, reporting each stage. The checks are EXPECT with an explicit
// return because gtest's ASSERT macros can only be used in functions returning void.
crvPanelOperazioniDocumento* crvGenereDocumento::ApriNuovo(crvFramePrincipale* f) const {
    wxWindow* elenco = lista(f);
    EXPECT_TRUE(elenco);
    if (!elenco)
        return nullptr;
    // The search starts from the list and not from the frame because ids repeat between kinds: 10
    // is "edit" for the quotes and "new" for the customer orders.
    wxAnyButton* b = wxDynamicCast(elenco->FindWindow(nuovo), wxAnyButton);
    EXPECT_TRUE(b && crvTest::PremiPulsante(b)) << nome << ": no button " << nuovo;
    crvTest::SvuotaEventi();
    crvPanelOperazioniDocumento* e = editore(f);
    EXPECT_TRUE(e) << nome;
    return e;
}

crvPanelOperazioniDocumento* crvTestGeneriDocumento::Nuovo(const crvGenereDocumento& g) {
    crvPanelOperazioniDocumento* e = g.ApriNuovo(m_frame);
    if (!e)
        return nullptr;
    // The party is set on the editor directly, without going through a selection dialog. Supplier
    // "1" is a fixed id, while the customer's id comes from SetUp.
    if (g.fornitore)
        e->ImpostaFornitore("1", "Fornitore uno");
    else
        e->ImpostaCliente(wxString::Format("%lld", m_cliente), "Rossi Forniture");
    // Other kinds keep whatever number the editor proposes or leaves empty.
    if (g.numeroDigitato)
        crvTest::Digita(e->m_testoNumero, "17");
    crvTest::SvuotaEventi();
    return e;
}

crvPanelOperazioniDocumento* crvTestGeneriDocumento::Modifica(const crvGenereDocumento& g) {
    wxWindow* lista = g.lista(m_frame);
    EXPECT_TRUE(lista);
    if (!lista)
        return nullptr;
    // The table types its lists as plain windows and this cast is unchecked, so every entry's list
    // must derive from crvPanelLista.
    wxGrid* righe = static_cast<crvPanelLista*>(lista)->Griglia();
    // With two rows the test fails but still opens row 0; with none there is nothing to select and
    // the helper stops.
    EXPECT_EQ(righe->GetNumberRows(), 1);
    if (righe->GetNumberRows() < 1)
        return nullptr;
    crvTest::SelezionaRiga(righe, 0);
    Premi(lista, g.modifica);
    crvPanelOperazioniDocumento* e = g.editore(m_frame);
    EXPECT_TRUE(e);
    if (e) {
        EXPECT_EQ(e->GetModo(), MODO_MODIFICA);
    }
    return e;
}

// Each row is added with the new-row button and then filled. A kind without VAT uses only the
// quantity and price of each entry; its other texts are ignored.
void crvTestGeneriDocumento::Righe(const crvGenereDocumento& g, crvPanelOperazioniDocumento* e,
                                   const std::vector<crvRigaDigitata>& righe) {
    if (g.totali == crvGenereDocumento::SENZA_IVA) {
        // The sales note's rows are typed in its row dialog: quantity and price.
        for (const crvRigaDigitata& r : righe) {
            // Set up before the button is pressed, because a modal dialog keeps the press from
            // returning until it closes. Volte then checks that one dialog was served for this
            // row.
            crvTestDialogoModale<crvDialogRigaNotaVendita> utente(
                [&](crvDialogRigaNotaVendita* d) {
                    crvTest::Digita(d->m_testoDescrizione, "Articolo");
                    Sostituisci(d->m_testoQuantita, r.quantita);
                    Sostituisci(d->m_testoPrezzo, r.prezzo);
                    Premi(d, crvDialogRigaNotaVendita::ID_OK);
                    return wxID_OK;
                });
            Premi(e->m_pulsanteNuovaRiga);
            EXPECT_EQ(utente.Volte(), 1);
        }
        return;
    }
    wxGrid* griglia = e->m_grigliaRighe;
    for (const crvRigaDigitata& r : righe) {
        Premi(e->m_pulsanteNuovaRiga);
        // The row just added is taken to be the last: with three rows in the grid its index is 2.
        const int riga = griglia->GetNumberRows() - 1;
        // The order of this array is the order of typing, with the total last.
        const std::pair<const char*, const char*> celle[] = {
            {"Descrizione", "Articolo"}, {"Quantita'", r.quantita}, {"Iva%", r.iva},
            {"Prezzo unitario", r.prezzo}, {"Sconto", r.sconto},   {"Sconto2", r.sconto2},
            {"Totale", r.totale}};
        for (const auto& [etichetta, testo] : celle) {
            const int c = Colonna(griglia, etichetta);
            // Null and empty texts are skipped along with absent columns: {"2", "22", "10", "",
            // "", ""} types the description, quantity, VAT and price and leaves the other three
            // cells alone.
            if (c >= 0 && testo && *testo)
                crvTest::DigitaInCella(griglia, riga, c, testo);
            crvTest::SvuotaEventi();
        }
    }
}

void crvTestGeneriDocumento::Spese(crvPanelOperazioniDocumento* e, const wxString& testo) {
    // A failed ASSERT leaves only this helper; the calling test continues.
    ASSERT_TRUE(e->m_testoSpeseSpedizione);
    Sostituisci(e->m_testoSpeseSpedizione, testo);
    // Tab makes the field lose the focus, as when the user moves on after typing.
    crvTest::PremiTasto(e->m_testoSpeseSpedizione, WXK_TAB);
    crvTest::SvuotaEventi();
}

// `colonna` serves only the grid and `campo` only the row dialog, so a caller looping over the
// kinds passes both, naming the same value.
void crvTestGeneriDocumento::CampoRigaDigitato(const crvGenereDocumento& g,
                                               crvPanelOperazioniDocumento* e,
                                               const char* colonna,
                                               wxTextCtrl* crvDialogRigaNotaVendita::*campo,
                                               const wxString& testo) {
    if (g.totali == crvGenereDocumento::SENZA_IVA) {
        // Valid because the sales note is the only SENZA_IVA entry in the table; a second such
        // kind with another editor would need its own branch.
        auto* nota = static_cast<crvPanelOperazioniNoteVendita*>(e);
        crvTestDialogoModale<crvDialogRigaNotaVendita> utente([&](crvDialogRigaNotaVendita* d) {
            wxTextCtrl* t = d->*campo;
            t->SetFocus();
            t->SelectAll();
            crvTest::PremiTasto(t, WXK_DELETE);
            crvTest::Digita(t, testo);
            Premi(d, crvDialogRigaNotaVendita::ID_OK);
            return wxID_OK;
        });
        // The cursor picks the row the edit button works on, here the first.
        nota->m_grigliaRighe->SetGridCursor(0, 0);
        Premi(nota->m_pulsanteModificaRiga);
        EXPECT_EQ(utente.Volte(), 1);
        return;
    }
    wxGrid* griglia = e->m_grigliaRighe;
    // There is no test for an absent column as in Righe, so the caller must name one that the kind
    // has.
    crvTest::DigitaInCellaETab(griglia, 0, crvTest::CercaColonna(griglia, colonna), testo);
    crvTest::SvuotaEventi();
}

void crvTestGeneriDocumento::Pagamento(crvPanelOperazioniDocumento* e, const wxString& importo,
                                       const wxString& saldato) {
    // Only for kinds whose editor has the instalment button; for the others the helper fails and
    // stops here.
    ASSERT_TRUE(e->m_pulsanteNuovoPagamento);
    Premi(e->m_pulsanteNuovoPagamento);
    wxGrid* g = e->m_grigliaPagamenti;
    const int riga = g->GetNumberRows() - 1;
    crvTest::DigitaInCella(g, riga, Colonna(g, "Importo"), importo);
    // Whatever the amount's edit has queued is handled before the settled amount is typed.
    crvTest::SvuotaEventi();
    crvTest::DigitaInCella(g, riga, Colonna(g, "Importo saldato"), saldato);
    crvTest::SvuotaEventi();
}

std::vector<crvPaginaPdf> crvTestGeneriDocumento::Stampa(crvPanelOperazioniDocumento* e,
                                                        const wxString& nome) {
    // The press is passed as an action for StampaCon to run, with the path of the PDF whose pages
    // are returned.
    return crvTestPdf::StampaCon(
        [&] {
            Premi(e->m_pulsanteStampa);
            return true;
        },
        Percorso(nome + ".pdf"));
}

bool crvTestGeneriDocumento::Ok(const crvGenereDocumento& g, crvPanelOperazioniDocumento* e) {
    // Counted before the press, so boxes shown earlier in the test do not matter.
    const size_t boxPrima = crvTestDialoghi::Get().Numero();
    Premi(e->m_pulsanteSalva);
    // Closing is read from the frame through the table and not from `e`, which may no longer exist
    // after a successful save.
    const bool chiuso = g.editore(m_frame) == nullptr;
    EXPECT_TRUE(chiuso);
    // gtest evaluates the streamed part only on failure, so the last box's text is fetched only
    // when the count has changed.
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), boxPrima)
        << crvTestDialoghi::Get().Mostrati().back().testo;
    return chiuso && crvTestDialoghi::Get().Numero() == boxPrima;
}

std::vector<wxString> crvTestGeneriDocumento::PrimaColonna(const wxString& sql) {
    std::vector<wxString> v;
    // A failing query reports its SQL and returns the rows gathered until then, possibly none.
    EXPECT_TRUE(Db().Esegui(sql, {}, [&](const crvRigaDb& r) {
        v.push_back(r.TestoEsatto(0));
        return true;
    })) << sql;
    return v;
}

void crvTestGeneriDocumento::Chiudi(const crvGenereDocumento& g) {
    (m_frame->*g.chiudi)();
    crvTest::SvuotaEventi();
}
