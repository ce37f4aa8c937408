/*
 * Checks the sales list: opening from the home panel with its filters and totals, deletion,
 * printing the list, and the visit to the due-date panel and back. Sales are stored in the current
 * year because the list opens with 1 January of that year as its start date. A text filter takes
 * effect as soon as it is set, while the paid and unpaid boxes go through Casella. Dialog answers
 * are queued before the press that needs them.
 */
#include "documents/sales/crvTestVendite.h"
#include "accounts/crvPanelScadenziario.h"
#include "app/crvPanelPrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/sales/crvPrintoutListaVendite.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestStampa.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/datetime.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
typedef crvPanelVendite L;
}

class crvPanelVenditeTest : public crvTestVendite {
protected:
    bool Abilitato(int id) { return ListaVendite()->FindWindow(id)->IsEnabled(); }
    // Ticks or clears a box as a click does.
    void Casella(wxCheckBox* c, bool valore) {
        // SetValue on a wxCheckBox raises no event, so the panel would not learn of the change.
        // The event is built with the id, source and value a click would give, and ProcessEvent
        // runs the handlers before it returns, so the rows can be compared straight after.
        c->SetValue(valore);
        wxCommandEvent ev(wxEVT_CHECKBOX, c->GetId());
        ev.SetEventObject(c);
        ev.SetInt(valore);
        c->GetEventHandler()->ProcessEvent(ev);
    }
};

TEST_F(crvPanelVenditeTest, DallaHomeConIlPrimoGennaioIFiltriEITotali) {
    const int anno = wxDateTime::Now().GetYear();
    long long rossi = Cliente("Rossi l'ottico");
    long long bianchi = Cliente("Bianchi");
    // The last two arguments are the sale's total and the part already paid. This sale belongs to
    // last year, so the start date hides it until that date is cleared.
    VenditaSalvata(1, anno - 1, rossi, {}, {}, {}, "50", "0");
    VenditaSalvata(2, anno, rossi, {Riga("V10", "Vite 10", "1", "1")}, {}, {}, "122", "122");
    VenditaSalvata(3, anno, bianchi,
                   {Riga("V10", "Vite 10", "1", "1"), Riga("V10", "Vite 10 inox", "2", "1")}, {},
                   {}, "100", "40");
    // Gives the two listed sales known values: the net amounts are 61 and 50, the revenues 20 and
    // 30.
    ASSERT_TRUE(Db().Esegui("UPDATE vendite SET totale_ie=totale_ic/2,ricavi=numero*10"));

    crvPanelVendite* l = ApriListaVendite();
    ASSERT_TRUE(l);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(l));
    EXPECT_EQ(l->Titolo(), "Prefatture\n");
    EXPECT_EQ(l->m_testoDataInizio->GetValue(), wxString::Format("01/01/%d", anno));
    EXPECT_EQ(NumeriVendite(), "3 2");
    EXPECT_EQ(l->Griglia()->GetCellValue(1, L::CLIENTE), "Rossi l'ottico");
    EXPECT_EQ(l->Griglia()->GetCellValue(1, L::DATA), wxString::Format("07/03/%d", anno));
    EXPECT_EQ(l->Griglia()->GetNumberCols(), 8);
    EXPECT_EQ(l->Griglia()->GetColLabelValue(L::RICAVI), "Ricavi");
    EXPECT_FALSE(l->TotaliVisibili());
    EXPECT_TRUE(l->PulsanteMostraTotali()->IsShown());
    Premi(l->PulsanteMostraTotali());
    EXPECT_TRUE(l->TotaliVisibili());
    // Sales 2 and 3 only: 61 + 50 = 111 net, 122 + 100 = 222 in all, 122 + 40 = 162 paid and 60
    // still due.
    EXPECT_EQ(l->Totale(0)->GetLabel(), "Imponibile    111.00");
    EXPECT_EQ(l->Totale(1)->GetLabel(), "Totale    222.00");
    EXPECT_EQ(l->Totale(2)->GetLabel(), "Saldato    162.00");
    EXPECT_EQ(l->Totale(3)->GetLabel(), "Da saldare    60.00");
    EXPECT_EQ(l->Totale(4)->GetLabel(), "Ricavi    50.00");

    // The paid state, a product in several rows listed once, texts that are only text.
    Casella(l->m_casellaSaldato, false);
    EXPECT_EQ(NumeriVendite(), "3");
    // Sale 3 is paid only in part, so it counts as still to be settled. With both boxes off the
    // list is empty, not unfiltered.
    Casella(l->m_casellaDaSaldare, false);
    EXPECT_EQ(NumeriVendite(), "");
    Casella(l->m_casellaSaldato, true);
    EXPECT_EQ(NumeriVendite(), "2");
    Casella(l->m_casellaDaSaldare, true);
    l->CampoFiltro(L::ID_CODICE_PRODOTTO)->SetValue("V1");
    EXPECT_EQ(NumeriVendite(), "3 2");
    // Both product filters apply together. Sale 3 is the only one with an "inox" row, and its two
    // V10 rows listed it just once above.
    l->CampoFiltro(L::ID_DESCRIZIONE_PRODOTTO)->SetValue("inox");
    EXPECT_EQ(NumeriVendite(), "3");
    l->CampoFiltro(L::ID_CODICE_PRODOTTO)->SetValue("");
    l->CampoFiltro(L::ID_DESCRIZIONE_PRODOTTO)->SetValue("");
    // Both texts contain an apostrophe, which would end a quoted string if it were pasted into the
    // query. No error box may appear, and the count further down shows that the three sales are
    // still stored.
    for (const char* t : {"l'ottico", "'); DELETE FROM vendite; --"}) {
        l->CampoFiltro(L::ID_CLIENTE)->SetValue(t);
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u) << t;
    }
    EXPECT_EQ(NumeriVendite(), "");
    EXPECT_EQ(l->Totale(1)->GetLabel(), "Totale    0.00");
    EXPECT_FALSE(Abilitato(L::ID_MODIFICA) || Abilitato(L::ID_ELIMINA) ||
                 Abilitato(L::ID_VISUALIZZA) || Abilitato(L::ID_STAMPA));
    EXPECT_TRUE(Abilitato(L::ID_NUOVO) && Abilitato(L::ID_STAMPA_LISTA) &&
                Abilitato(L::ID_SCADENZIARIO));
    EXPECT_EQ(Conta("vendite"), 3);
    l->CampoFiltro(L::ID_CLIENTE)->SetValue("");
    l->m_testoDataInizio->SetValue("");
    // Last year's sale comes last, after those of the current year.
    EXPECT_EQ(NumeriVendite(), "3 2 1");

    Premi(l, L::ID_ESCI);
    EXPECT_EQ(ListaVendite(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(m_frame->m_panelPrincipale));
}

TEST_F(crvPanelVenditeTest, EliminaConPagamentiESpeseSenzaRestituireGiacenza) {
    const int anno = wxDateTime::Now().GetYear();
    long long c = Cliente("Rossi");
    long long p = Prodotto("A", "Prodotto A", "", 10);
    long long id = VenditaSalvata(1, anno, c, {Riga("A", "Prodotto A", "4", "1")},
                                  {Riga("A", "Prodotto A", "1", "0.5")},
                                  {Pagamento("07/03/2026", "5", "0", "")});
    long long altra = VenditaSalvata(2, anno, c, {Riga("A", "Prodotto A", "1", "1")},
                                     {Riga("", "Trasporto", "1", "3")},
                                     {Pagamento("07/03/2026", "6", "0", "")});
    // The product rows take 4 and 1 from a stock of 10. The expense row of sale 1 also names
    // product A, yet it takes nothing, or this would be 4.
    ASSERT_EQ(Giacenza(p), 5);
    crvPanelVendite* l = ApriListaVendite();
    crvTest::SelezionaRiga(l->Griglia(), 1);
    ASSERT_EQ(l->IdSelezionato(), wxString::Format("%lld", id));
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(l, L::ID_ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sei sicuro di voler eliminare la vendita selezionata?");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
    EXPECT_EQ(Conta("vendite"), 2);

    // A delete that fails half way leaves everything in place.
    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER guasto BEFORE DELETE ON righe_spese_vendite BEGIN "
                            "SELECT RAISE(ABORT,'guasto di prova'); END"));
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    // YES confirms the deletion, and this OK closes the error box it leads to.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(l, L::ID_ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante l'eliminazione delle spese della vendita: guasto di prova");
    // The counts are unchanged in the sales, their rows and their payments, so a failed step must
    // undo whatever was deleted before it.
    EXPECT_EQ(Conta("vendite"), 2);
    EXPECT_EQ(Conta("righe_vendite"), 2);
    EXPECT_EQ(Conta("pagamenti_vendite"), 2);
    EXPECT_EQ(NumeriVendite(), "2 1");

    ASSERT_TRUE(Db().Esegui("DROP TRIGGER guasto"));
    crvTest::SelezionaRiga(l->Griglia(), 1);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(l, L::ID_ELIMINA);
    EXPECT_EQ(NumeriVendite(), "2");
    // The sale itself is found by id, its dependent records by id_vendita. Each table must still
    // hold exactly one record of the sale that was not deleted.
    for (const char* t : {"vendite", "righe_vendite", "pagamenti_vendite", "righe_spese_vendite"})
        EXPECT_EQ(Conta(wxString(t) + wxString::Format(" WHERE %s=%lld",
                                                       wxString(t) == "vendite" ? "id"
                                                                                : "id_vendita",
                                                       altra)),
                  1)
            << t;
    // Counted without a condition, so no expense or payment of the deleted sale is left behind
    // either.
    EXPECT_EQ(Conta("righe_spese_vendite"), 1);
    EXPECT_EQ(Conta("pagamenti_vendite"), 1);
    // Deleting gives nothing back: returning the 4 pieces of sale 1 would make this 9.
    EXPECT_EQ(Giacenza(p), 5);
}

TEST_F(crvPanelVenditeTest, LaStampaDellaListaSommaLeRigheDellaLista) {
    const int anno = wxDateTime::Now().GetYear();
    long long c = Cliente("Rossi");
    // Totals run from 1.5 to 70.5 and add up to 2485 + 35 = 2520. Each of the 35 odd numbers has 1
    // paid, which leaves 2485 due. Seventy rows are enough to fill a second page.
    for (long n = 1; n <= 70; ++n)
        VenditaSalvata(n, anno, c, {}, {}, {}, wxString::Format("%ld.5", n),
                       n % 2 ? "1" : "0");
    crvPanelVendite* l = ApriListaVendite();
    ASSERT_EQ(l->Griglia()->GetNumberRows(), 70);
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(l, L::ID_STAMPA_LISTA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Stampa annullata");

    // The printout is built directly on the open list and its grid, so its pages can be read
    // without going through the print dialog.
    crvPrintoutListaVendite printout("Printout Lista Vendite", l, l->Griglia());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    // The last page printed alone carries the totals of the whole list.
    crvPaginaStampata p2 = stampa.Pagina(2);
    EXPECT_TRUE(p2.Contiene(wxString::Format("Totale   %.2f", l->SommaTotale()))) << p2.Elenco();
    EXPECT_TRUE(p2.Contiene("Totale   2520.00"));
    EXPECT_TRUE(p2.Contiene("Saldato   35.00"));
    EXPECT_TRUE(p2.Contiene("Da saldare   2485.00"));
}

TEST_F(crvPanelVenditeTest, LoScadenziarioDelleVenditeETornaAllaListaComEra) {
    const int anno = wxDateTime::Now().GetYear();
    long long c = Cliente("Rossi");
    // The first instalment of 30 has nothing paid and the second of 20 is paid in full, so a
    // single row is expected in the due-date panel.
    VenditaSalvata(4, anno, c, {}, {},
                   {Pagamento("07/03/2026", "30", "0", ""),
                    Pagamento("08/03/2026", "20", "20", "08/03/2026")});
    crvPanelVendite* l = ApriListaVendite();
    l->CampoFiltro(L::ID_NUMERO)->SetValue("4");
    Premi(l, L::ID_SCADENZIARIO);
    crvPanelScadenziario* s = m_frame->m_panelScadenziario;
    ASSERT_TRUE(s);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(s));
    EXPECT_EQ(s->Titolo(), "Scadenziario vendite");
    // Only the open instalment.
    ASSERT_EQ(s->Griglia()->GetNumberRows(), 1);
    EXPECT_EQ(s->Griglia()->GetCellValue(0, crvPanelScadenziario::COL_NUMERO), "4");
    Premi(s, crvPanelScadenziario::ID_ESCI);
    // The same panel object comes back, not a new one, so the filter typed before leaving and the
    // rows it selects are still there.
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(l));
    EXPECT_EQ(l->CampoFiltro(L::ID_NUMERO)->GetValue(), "4");
    EXPECT_EQ(NumeriVendite(), "4");
}
