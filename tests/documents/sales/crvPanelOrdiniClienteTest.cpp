/*
 * Checks the customer order list through its panel: orders are stored first, the list is opened,
 * then the state boxes, the year text and the column filters are changed and the rows left are
 * compared. Numeri and Stati work on the list that is open at the time, so a test calls
 * ApriListaOrdini before using them. Answers to dialogs are queued before the button that raises
 * them is pressed.
 */
#include "controls/vardoGrigliaSelezione.h"
#include "documents/sales/crvTestPreventivi.h"
#include "common/crvTestLarghezzeLista.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

namespace {
enum { ID_NUMERO = 0, ID_ANNO = 1, ID_CLIENTE = 2, ID_DATA = 3, ID_COD = 4, ID_DESC = 5 };
enum { ELIMINA = 12, STAMPA = 14, ESCI = 16 };
} // namespace

class crvPanelOrdiniClienteTest : public crvTestPreventivi {
protected:
    wxString Numeri() {
        wxString s;
        vardoGrigliaSelezione* g = ListaOrdini()->Griglia();
        for (int r = 0; r < g->GetNumberRows(); ++r)
            s += (r ? " " : "") + g->GetCellValue(r, 0);
        return s;
    }
    // The values must stay in the order of m_caselleStato, and v needs one element for each of the
    // STATI_ORDINE boxes. SetValue on a wxCheckBox raises no event, so the list is reloaded by
    // hand once the boxes are set.
    void Stati(bool daEvadere, bool evaso, bool parziale, bool annullato) {
        bool v[] = {daEvadere, evaso, parziale, annullato};
        for (int i = 0; i < STATI_ORDINE; ++i)
            ListaOrdini()->m_caselleStato[i]->SetValue(v[i]);
        ListaOrdini()->Aggiorna();
    }
};

TEST_F(crvPanelOrdiniClienteTest, FiltriPerStatoEPerCampo) {
    long long rossi = Cliente("Rossi");
    long long oste = Cliente("L'Oste");
    OrdineSalvato(1, 2024, rossi, "Da evadere", {{"VT10", "Vite", "1", "1"}}, "2024-03-05");
    OrdineSalvato(2, 2024, oste, "Evaso", {}, "2024-04-05");
    OrdineSalvato(3, 2024, rossi, "Parzialmente evaso", {{"VT11", "Vite", "1", "1"}}, "2024-03-20");
    OrdineSalvato(4, 2024, rossi, "Annullato", {}, "2024-03-21");
    // An order with an empty state: even with the four boxes ticked it stays out of the list
    // below.
    OrdineSalvato(5, 2024, rossi, "", {}, "2024-03-22");
    crvPanelOrdiniCliente* l = ApriListaOrdini();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Titolo(), "Ordini cliente \n");
    // At first only the orders still to be fulfilled.
    EXPECT_EQ(Numeri(), "3 1");
    EXPECT_EQ(l->Griglia()->GetCellValue(0, 4), "Parzialmente evaso");
    // Row 0 is order 3, stored with the date 2024-03-20, so column 5 shows a date other than the
    // order's own.
    EXPECT_EQ(l->Griglia()->GetCellValue(0, 5), "01/04/2024");
    EXPECT_EQ(l->Griglia()->GetCellValue(0, 6), "");

    // With no box ticked the list is empty, not unfiltered. The last case ticks the second and
    // fourth box, which leaves order 2 (Evaso) and order 4 (Annullato).
    struct {
        bool s[4];
        const char* attesi;
    } stati[] = {{{false, false, false, false}, ""},
                 {{true, true, true, true}, "4 3 2 1"},
                 {{false, true, false, true}, "4 2"}};
    for (auto& k : stati) {
        Stati(k.s[0], k.s[1], k.s[2], k.s[3]);
        EXPECT_EQ(Numeri(), k.attesi);
    }
    EXPECT_FALSE(l->FindWindow(STAMPA)->IsEnabled() && Numeri().empty());

    Stati(true, true, true, true);
    // The year applies at the next reload, not while it is typed.
    OrdineSalvato(6, 2023, rossi, "Evaso", {}, "2023-05-01");
    l->Aggiorna();
    l->m_testoAnno->SetValue("2023");
    crvTest::SvuotaEventi();
    // Order 6 comes last despite its higher number, because the year ranks before the number, both
    // descending.
    EXPECT_EQ(Numeri(), "4 3 2 1 6");
    l->Aggiorna();
    EXPECT_EQ(Numeri(), "6");
    l->m_testoAnno->SetValue("");
    l->Aggiorna();
    // The customer text matches inside the name whatever its case. The date is matched in its
    // stored form, so "2024-03" finds three orders while "05/03/2024" finds none, although order 1
    // has that day.
    struct {
        int id;
        const char* testo;
        const char* attesi;
    } campi[] = {{ID_CLIENTE, "l'os", "2"},
                 {ID_DATA, "2024-03", "4 3 1"},
                 {ID_DATA, "05/03/2024", ""},
                 {ID_COD, "VT", "3 1"},
                 {ID_DESC, "Vite", "3 1"}};
    for (auto& k : campi) {
        l->CampoFiltro(k.id)->SetValue(k.testo);
        crvTest::SvuotaEventi();
        EXPECT_EQ(Numeri(), k.attesi) << k.testo;
        l->CampoFiltro(k.id)->SetValue("");
        crvTest::SvuotaEventi();
    }
}

TEST_F(crvPanelOrdiniClienteTest, EliminaEStampaDallaLista) {
    long long c = Cliente("Rossi");
    OrdineSalvato(1, 2024, c, "Da evadere", {{"A", "a", "1", "1"}});
    long long id = OrdineSalvato(2, 2024, c, "Da evadere", {{"B", "b", "1", "1"}});
    crvPanelOrdiniCliente* l = ApriListaOrdini();
    crvTest::SelezionaRiga(l->Griglia(), 0);
    ASSERT_EQ(l->IdSelezionato(), wxString::Format("%lld", id));

    // The first answer cancels the printing, the second closes the message titled "Stampa".
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(l, STAMPA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Stampa");
    EXPECT_EQ(m_frame->PanelMostrato(), ListaOrdini());

    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(l, ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sei sicuro di voler eliminare l'ordine selezionato?");
    EXPECT_EQ(Numeri(), "1");
    // Only "A" is left, so the row of order 2 went with its order and order 1 kept its own.
    EXPECT_EQ(Valore("SELECT group_concat(codice) FROM righe_ordini_cliente"), "A");
    Premi(l, ESCI);
    EXPECT_EQ(ListaOrdini(), nullptr);
}

// "Giorni attesa" keeps no stored width: only the first six columns do.
TEST_F(crvPanelOrdiniClienteTest, LaLarghezzaDiGiorniAttesaNonSiMemorizza) {
    // The grid is fetched by a callback because ESCI closes the list, and a pointer kept from
    // before would no longer be valid.
    VerificaLarghezzeMemorizzate([&]() -> wxGrid* { return ApriListaOrdini()->Griglia(); },
                                 [&] { Premi(ListaOrdini(), ESCI); }, "ordini_clienti", 6);
}
