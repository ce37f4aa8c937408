/*
 * Checks the quote list: its rows and total, the filters, deletion and printing, the way from a
 * new quote through the choice of a customer and back, and the list bound to one customer. Quotes
 * are written to the test database, then the grid is read back as number/year pairs, so one
 * comparison covers both content and order. The helpers act on whatever ListaPreventivi returns,
 * so a list has to be open when they are called. Dialog answers are queued before the button is
 * pressed.
 */
#include "common/crvTabellaQuery.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "app/crvPanelPrincipale.h"
#include "documents/sales/crvTestPreventivi.h"
#include "registries/crvPanelClienti.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
enum { ID_NUMERO = 0, ID_ANNO = 1, ID_CLIENTE = 2, ID_COD = 7, ID_DESC = 8 };
enum { NUOVO = 9, MODIFICA = 10, ELIMINA = 11, VISUALIZZA = 12, STAMPA = 14, ESCI = 16 };
} // namespace

class crvPanelPreventiviTest : public crvTestPreventivi {
protected:
    // The numbers listed, top to bottom.
    wxString Numeri() {
        wxString s;
        vardoGrigliaSelezione* g = ListaPreventivi()->Griglia();
        for (int r = 0; r < g->GetNumberRows(); ++r)
            s += (r ? " " : "") + g->GetCellValue(r, 0) + "/" + g->GetCellValue(r, 1);
        return s;
    }
    void Filtro(int id, const wxString& testo) {
        ListaPreventivi()->CampoFiltro(id)->SetValue(testo);
        crvTest::SvuotaEventi();
    }
    // The id must belong to a window inside the list, since the pointer FindWindow returns is used
    // directly.
    bool Abilitato(int id) { return ListaPreventivi()->FindWindow(id)->IsEnabled(); }
};

TEST_F(crvPanelPreventiviTest, ListaVuotaETotale) {
    crvPanelPreventivi* l = ApriListaPreventivi();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Titolo(), "Preventivi\n");
    EXPECT_EQ(l->Griglia()->GetNumberRows(), 0);
    EXPECT_EQ(l->m_testoTotale->GetLabel(), "Totale    0.00");
    // These four act on a selected quote, so an empty list keeps them off, while NUOVO needs no
    // row.
    for (int id : {MODIFICA, ELIMINA, VISUALIZZA, STAMPA})
        EXPECT_FALSE(Abilitato(id)) << id;
    EXPECT_TRUE(Abilitato(NUOVO));

    long long c = Cliente("Rossi");
    long long a = PreventivoSalvato(1, 2024, c, {});
    PreventivoSalvato(2, 2024, c, {});
    // The totals are written straight to the database, one as 10.5 and the other as NULL. The list
    // has to be reloaded to see them, and the expected 10.50 shows that a NULL total adds nothing.
    ASSERT_TRUE(Db().Esegui("UPDATE preventivi SET totale_ic=10.5 WHERE id=?", {a}));
    ASSERT_TRUE(Db().Esegui("UPDATE preventivi SET totale_ic=NULL WHERE id<>?", {a}));
    l->Aggiorna();
    EXPECT_EQ(Numeri(), "2/2024 1/2024");
    // Row 1 is quote 1. It was stored without a date argument, so this is the default date of
    // PreventivoSalvato, shown as day/month/year.
    EXPECT_EQ(l->Griglia()->GetCellValue(1, 3), "05/03/2024");
    EXPECT_EQ(l->m_testoTotale->GetLabel(), "Totale    10.50");
    // No row was selected by hand: the reload alone is enough to turn the button on.
    EXPECT_TRUE(Abilitato(MODIFICA));
    Premi(l, ESCI);
    EXPECT_EQ(ListaPreventivi(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(m_frame->m_panelPrincipale));
}

TEST_F(crvPanelPreventiviTest, FiltriDellaLista) {
    long long rossi = Cliente("Rossi");
    long long oste = Cliente("L'Oste");
    long long via = Cliente("Cliente cancellato");
    PreventivoSalvato(1, 2023, rossi,
                      {{"VT10", "Vite", "1", "1"}, {"VT11", "Vite lunga", "1", "1"}}, "2023-01-10");
    PreventivoSalvato(10, 2024, oste, {{"BU1", "Bullone", "1", "1"}}, "2024-02-01");
    PreventivoSalvato(21, 2024, rossi, {}, "2024-06-30");
    PreventivoSalvato(3, 2024, rossi, {}, "2024-07-01");
    PreventivoSalvato(4, 2024, via, {}, "2024-07-01");
    // The customer is removed after quote 4 was stored for it, and that quote is then missing from
    // the list.
    ASSERT_TRUE(Db().Esegui("DELETE FROM clienti WHERE id=?", {via}));
    crvPanelPreventivi* l = ApriListaPreventivi();
    EXPECT_EQ(Numeri(), "21/2024 10/2024 3/2024 1/2023");

    // Number and year match anywhere in the text: "1" finds 21, 10 and 1. "%" works as a wildcard
    // for the product code, so it finds the quotes that have rows and drops 21 and 3, which have
    // none. Quote 1 has two rows but is listed once.
    struct {
        int id;
        const char* testo;
        const char* attesi;
    } casi[] = {
        {ID_NUMERO, "1", "21/2024 10/2024 1/2023"},
        {ID_ANNO, "23", "1/2023"},
        {ID_CLIENTE, "l'os", "10/2024"},
        {ID_COD, "VT", "1/2023"},
        {ID_DESC, "lunga", "1/2023"},
        {ID_COD, "%", "10/2024 1/2023"},
    };
    for (auto& k : casi) {
        Filtro(k.id, k.testo);
        EXPECT_EQ(Numeri(), k.attesi) << k.id << " " << k.testo;
        Filtro(k.id, "");
    }
    // Dates bound the list only once complete.
    l->m_testoDataFine->SetValue("30/06");
    crvTest::SvuotaEventi();
    EXPECT_EQ(Numeri(), "21/2024 10/2024 3/2024 1/2023");
    // The end date includes its own day: 21/2024, dated 30 June, stays and 3/2024, dated 1 July,
    // goes.
    l->m_testoDataFine->SetValue("30/06/2024");
    crvTest::SvuotaEventi();
    EXPECT_EQ(Numeri(), "21/2024 10/2024 1/2023");
    // The start date is inclusive too, since 10/2024 is dated 1 February itself.
    l->m_testoDataInizio->SetValue("01/02/2024");
    crvTest::SvuotaEventi();
    EXPECT_EQ(Numeri(), "21/2024 10/2024");
}

TEST_F(crvPanelPreventiviTest, EliminaChiedeEToglieTestataERighe) {
    long long c = Cliente("Rossi");
    long long id = PreventivoSalvato(1, 2024, c, {{"A", "a", "1", "1"}, {"B", "b", "1", "1"}});
    PreventivoSalvato(2, 2024, c, {{"C", "c", "1", "1"}});
    crvPanelPreventivi* l = ApriListaPreventivi();
    crvTest::SelezionaRiga(l->Griglia(), 1);
    ASSERT_EQ(l->IdSelezionato(), wxString::Format("%lld", id));
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(l, ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sei sicuro di voler eliminare il preventivo selezionato?");
    EXPECT_EQ(Conta("preventivi"), 2);
    // The row is not selected again: refusing left the selection in place, so this press deletes
    // the same quote.
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(l, ELIMINA);
    EXPECT_EQ(Conta("preventivi"), 1);
    // Rows A and B went with their quote, and C of the other quote is untouched.
    EXPECT_EQ(Valore("SELECT group_concat(codice) FROM righe_preventivi"), "C");
    EXPECT_EQ(Numeri(), "2/2024");
}

TEST_F(crvPanelPreventiviTest, StradaDalMenuAllaListaConClienteScelto) {
    long long c = Cliente("Verdi & Figli");
    crvPanelOperazioniPreventivi* e = NuovoPreventivo();
    ASSERT_TRUE(e);
    Premi(e->m_pulsanteSceltaCliente);
    ASSERT_NE(m_frame->m_panelClienti, nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(m_frame->m_panelClienti));
    // "Seleziona" hands the customer to the waiting editor and shows it again.
    crvTest::SelezionaRiga(m_frame->m_panelClienti->Griglia(), 0);
    Premi(m_frame->m_panelClienti, 17);
    EXPECT_EQ(m_frame->PanelMostrato(), Preventivo());
    EXPECT_EQ(e->m_etichettaIdCliente->GetLabel(), wxString::Format("%lld", c));
    // wx reads an ampersand in a label as a mnemonic mark, so the name is compared through
    // GetLabelText, which gives the text without such marks.
    EXPECT_EQ(e->m_etichettaNomeCliente->GetLabelText(), "Verdi & Figli");
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(Preventivo(), nullptr);
    ASSERT_EQ(ListaPreventivi()->Griglia()->GetNumberRows(), 1);
    EXPECT_EQ(ListaPreventivi()->Griglia()->GetCellValue(0, 2), "Verdi & Figli");

    // The print button builds a hidden editor and prints through the print dialog.
    crvTest::SelezionaRiga(ListaPreventivi()->Griglia(), 0);
    // CANCEL answers the print dialog and OK closes the message that follows it.
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(ListaPreventivi(), STAMPA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Stampa annullata");
    EXPECT_EQ(m_frame->PanelMostrato(), ListaPreventivi());
}

TEST_F(crvPanelPreventiviTest, ListaDiUnClienteConClienteFisso) {
    long long rossi = Cliente("Rossi");
    long long verdi = Cliente("Verdi");
    PreventivoSalvato(1, 2024, rossi, {});
    PreventivoSalvato(2, 2024, verdi, {});
    ApriListaPreventivi();
    // The list of one customer, as the class serves it on top of the main list.
    crvPanelPreventivi* l =
        m_frame->Apri(m_frame->m_panelPreventivi, &Db(), wxString::Format("%lld", verdi),
                      MODO_LISTA_CLIENTE, wxString("Verdi"));
    crvTest::SvuotaEventi();
    EXPECT_EQ(l->Titolo(), "Preventivi\nVerdi");
    EXPECT_EQ(Numeri(), "2/2024");
    EXPECT_FALSE(l->CampoFiltro(ID_CLIENTE)->IsEditable());
    // SetValue changes even a text the user cannot edit. The list still shows Verdi's quote, so it
    // is bound by the customer id given at opening and not by this text.
    Filtro(ID_CLIENTE, "Rossi");
    EXPECT_EQ(Numeri(), "2/2024");
    // A quote started from this list takes over its customer, and the button that would choose
    // another one is off.
    Premi(l, NUOVO);
    ASSERT_TRUE(Preventivo());
    EXPECT_EQ(Preventivo()->m_etichettaIdCliente->GetLabel(), wxString::Format("%lld", verdi));
    EXPECT_EQ(Preventivo()->m_etichettaNomeCliente->GetLabel(), "Verdi");
    EXPECT_FALSE(Preventivo()->m_pulsanteSceltaCliente->IsEnabled());
}
