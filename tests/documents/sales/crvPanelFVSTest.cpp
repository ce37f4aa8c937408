/*
 * Drives the list of FVS documents and checks its rows, its footer total and the database behind
 * it. It covers the opening date range, the text filters, a list tied to one customer, deletion,
 * printing and the road through the delivery notes that creates a new FVS. Each test saves its
 * documents before opening the list, since the list reads the table when it opens. Dialog answers
 * are queued before the press that uses them, in the order in which the dialogs appear.
 */
#include "documents/sales/crvTestFVS.h"
#include "app/crvPanelPrincipale.h"
#include "common/crvTabellaQuery.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/sales/crvPanelDDT.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/datetime.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
// The names up to DESC_PRODOTTO are filter fields for CampoFiltro; from NUOVA on they are button
// ids. Both kinds must match the numbers used by the panel.
const int NUMERO = 0, ANNO = 1, CLIENTE = 2, COD_PRODOTTO = 5, DESC_PRODOTTO = 6, NUOVA = 7,
          MODIFICA = 8, ELIMINA = 9, VISUALIZZA = 10, AGGIORNA = 11, DDT = 12, STAMPA = 13,
          STAMPA_LISTA = 14, ESCI = 15;
}

class crvPanelFVSTest : public crvTestFVS {
protected:
    // The button has to exist: FindWindow returns null for an unknown id and the call would then
    // crash.
    bool Abilitato(int id) { return ListaFVS()->FindWindow(id)->IsEnabled(); }
};

TEST_F(crvPanelFVSTest, DalPrimoGennaioConIlTotaleEIPulsantiSoloConRighe) {
    int anno = wxDateTime::Now().GetYear();
    long long c = Cliente("Rossi");
    FVSSalvata(1, anno - 1, c, {}, "50");
    FVSSalvata(2, anno, c, {}, "122.5");
    FVSSalvata(3, anno, c, {}, "");
    // The total is set to NULL by hand to check a document without one: it is still listed, with a
    // blank total cell, and adds nothing to the footer.
    ASSERT_TRUE(Db().Esegui("UPDATE fvs SET totale_ic=NULL WHERE numero=3"));
    crvPanelFVS* l = ApriListaFVS();
    ASSERT_TRUE(l);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(l));
    EXPECT_EQ(l->Titolo(), "FVS\n");
    EXPECT_EQ(l->m_testoDataInizio->GetValue(), wxString::Format("01/01/%d", anno));
    // Document 1 is dated last year, before the opening bound of 1 January, so the footer is
    // 122.50 from document 2 alone.
    EXPECT_EQ(NumeriFVS(), "3 2");
    EXPECT_EQ(l->Griglia()->GetCellValue(1, 3), wxString::Format("07/03/%d", anno));
    EXPECT_EQ(l->Griglia()->GetCellValue(1, 2), "Rossi");
    EXPECT_EQ(l->Griglia()->GetCellValue(0, 4), "");
    EXPECT_EQ(l->m_piede->GetLabel(), "Totale    122.50");

    // With no start date document 1 comes in as well: 50 + 122.50 = 172.50.
    l->m_testoDataInizio->SetValue("");
    EXPECT_EQ(NumeriFVS(), "3 2 1");
    EXPECT_EQ(l->m_piede->GetLabel(), "Totale    172.50");
    // A date still being typed is no bound.
    l->m_testoDataFine->SetValue("31/12/");
    EXPECT_EQ(NumeriFVS(), "3 2 1");
    // Complete now, the date becomes an upper bound and leaves just last year's document.
    l->m_testoDataFine->SetValue(wxString::Format("31/12/%d", anno - 1));
    EXPECT_EQ(NumeriFVS(), "1");
    l->m_testoDataFine->SetValue("");

    l->CampoFiltro(NUMERO)->SetValue("9");
    EXPECT_EQ(NumeriFVS(), "");
    EXPECT_EQ(l->m_piede->GetLabel(), "Totale    0.00");
    // Negating the whole "or" requires all four buttons to be off, since each needs a selected
    // document. The next check uses "and" for those that must work on an empty list.
    EXPECT_FALSE(Abilitato(MODIFICA) || Abilitato(ELIMINA) || Abilitato(VISUALIZZA) ||
                 Abilitato(STAMPA));
    EXPECT_TRUE(Abilitato(AGGIORNA) && Abilitato(NUOVA) && Abilitato(DDT) &&
                Abilitato(STAMPA_LISTA) && Abilitato(ESCI));
    l->CampoFiltro(NUMERO)->SetValue("");
    EXPECT_TRUE(Abilitato(MODIFICA));
    Premi(l, ESCI);
    EXPECT_EQ(ListaFVS(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(m_frame->m_panelPrincipale));
}

TEST_F(crvPanelFVSTest, FiltriDiTestoComeDatiNonComeIstruzioni) {
    int anno = wxDateTime::Now().GetYear();
    long long rossi = Cliente("Rossi l'idraulico");
    long long bianchi = Cliente("Bianchi");
    FVSSalvata(1, anno, rossi,
               {Riga("VITE", "Vite 10", "1", "1"), Riga("VITE", "Vite da legno", "1", "1")}, "10");
    FVSSalvata(2, anno, bianchi, {Riga("DADO", "Dado", "1", "1")}, "20");
    // Written straight to the table because customer 999 does not exist. Its total of 5 would show
    // in the footer if the document were counted.
    ASSERT_TRUE(Db().Esegui("INSERT INTO fvs(numero,anno,id_cliente,data,totale_ic) "
                            "VALUES(3,?,999,?,5)",
                            {anno, wxString::Format("%d-03-08", anno)}));
    crvPanelFVS* l = ApriListaFVS();
    // A document whose customer is missing is not listed.
    EXPECT_EQ(NumeriFVS(), "2 1");
    // Two matching rows: listed once, counted once.
    l->CampoFiltro(COD_PRODOTTO)->SetValue("vit");
    EXPECT_EQ(NumeriFVS(), "1");
    EXPECT_EQ(l->m_piede->GetLabel(), "Totale    10.00");
    // Both product filters are active here, and "legno" occurs in just one of the two rows that
    // match "vit".
    l->CampoFiltro(DESC_PRODOTTO)->SetValue("legno");
    EXPECT_EQ(NumeriFVS(), "1");
    l->CampoFiltro(COD_PRODOTTO)->SetValue("");
    l->CampoFiltro(DESC_PRODOTTO)->SetValue("");
    l->CampoFiltro(CLIENTE)->SetValue("l'idr");
    EXPECT_EQ(NumeriFVS(), "1");
    wxString lungo(L'x', 10000);
    // Quotes, SQL fragments and a text of 10000 characters must all be taken as plain text to look
    // for, and so match no customer.
    for (const wxString& t : {wxString("') OR 1=1; --"), wxString("'; DROP TABLE fvs; --"), lungo}) {
        l->CampoFiltro(CLIENTE)->SetValue(t);
        EXPECT_EQ(NumeriFVS(), "") << t.Left(20);
    }
    l->CampoFiltro(CLIENTE)->SetValue("");
    // A paste into a number field keeps only its digits: nothing is run.
    crvTest::Incolla(l->CampoFiltro(ANNO), wxString::Format("%d'; DELETE FROM fvs; --", anno));
    EXPECT_EQ(l->CampoFiltro(ANNO)->GetValue(), wxString::Format("%d", anno));
    EXPECT_EQ(NumeriFVS(), "2 1");
    l->CampoFiltro(ANNO)->SetValue(wxString::Format("%d", anno));
    EXPECT_EQ(NumeriFVS(), "2 1");
    // All three documents are still there, including the unlisted one, so none of the texts
    // changed the table.
    EXPECT_EQ(Conta("fvs"), 3);
    EXPECT_EQ(Conta("clienti"), 2);
}

TEST_F(crvPanelFVSTest, ListaDiUnClienteSenzaRitorno) {
    int anno = wxDateTime::Now().GetYear();
    long long rossi = Cliente("Rossi");
    long long bianchi = Cliente("Bianchi");
    FVSSalvata(1, anno, rossi, {});
    FVSSalvata(2, anno, bianchi, {});
    // Built directly as a child of the frame and not opened through it, so it is outside the panel
    // chain. As a local object it must be destroyed before the frame, which deletes the children
    // it still has.
    crvPanelFVS l(m_frame, &Db(), wxString::Format("%lld", bianchi), MODO_LISTA_CLIENTE,
                  "Bianchi");
    EXPECT_EQ(l.Titolo(), "FVS\nBianchi");
    // The customer is fixed by the id passed in, so the field shows it but cannot be edited.
    EXPECT_FALSE(l.CampoFiltro(CLIENTE)->IsEditable());
    ASSERT_EQ(l.Griglia()->GetNumberRows(), 1);
    EXPECT_EQ(l.Griglia()->GetCellValue(0, 0), "2");
    size_t aperti = m_frame->NumeroPanelAperti();
    Premi(&l, ESCI); // nothing to go back to
    EXPECT_EQ(m_frame->NumeroPanelAperti(), aperti);
}

TEST_F(crvPanelFVSTest, EliminaConLeRigheSenzaRestituireGiacenza) {
    int anno = wxDateTime::Now().GetYear();
    long long c = Cliente("Rossi");
    long long p = Prodotto("A", "Prodotto A", "", 10);
    long long id = FVSSalvata(1, anno, c, {Riga("A", "Prodotto A", "4", "1")});
    long long altra = FVSSalvata(2, anno, c, {Riga("A", "Prodotto A", "1", "1")});
    // The two documents took 4 and 1 from a stock of 10. The 5 left must not change when the first
    // one is deleted.
    ASSERT_EQ(Giacenza(p), 5);
    crvPanelFVS* l = ApriListaFVS();
    // The highest number comes first, so row 1 is document 1; the id check confirms it before
    // anything is deleted.
    crvTest::SelezionaRiga(l->Griglia(), 1);
    ASSERT_EQ(l->IdSelezionato(), wxString::Format("%lld", id));
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(l, ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sei sicuro di voler eliminare la fattura selezionata?");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
    EXPECT_EQ(Conta("fvs"), 2);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(l, ELIMINA);
    EXPECT_EQ(NumeriFVS(), "2");
    // Conta takes whatever follows FROM, so a WHERE clause can be added to the table name.
    EXPECT_EQ(Conta("righe_fvs WHERE id_fattura=" + wxString::Format("%lld", id)), 0);
    EXPECT_EQ(Conta("righe_fvs"), 1);
    EXPECT_EQ(Giacenza(p), 5);

    // A delete that fails leaves the header and its rows in place.
    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER guasto BEFORE DELETE ON righe_fvs BEGIN SELECT "
                            "RAISE(ABORT,'no'); END"));
    // Yes goes to the confirmation and OK to the error message, which ends with the trigger's own
    // text, "no".
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(l, ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante l'eliminazione delle righe della fattura: no");
    EXPECT_EQ(Conta("fvs WHERE id=" + wxString::Format("%lld", altra)), 1);
    EXPECT_EQ(Conta("righe_fvs"), 1);
    EXPECT_EQ(NumeriFVS(), "2");
}

TEST_F(crvPanelFVSTest, StampaDellaLista) {
    long long c = Cliente("Rossi");
    FVSSalvata(1, wxDateTime::Now().GetYear(), c, {}, "12.5");
    crvPanelFVS* l = ApriListaFVS();
    // Cancel is for the print dialog, OK for the message that reports the cancellation.
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(l, STAMPA_LISTA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Stampa annullata");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Stampa");
}

TEST_F(crvPanelFVSTest, LaSchermataDDTCreaUnaFVSETornaAllaListaRicaricata) {
    int anno = wxDateTime::Now().GetYear();
    long long c = Cliente("Rossi");
    long long p = Prodotto("A", "Prodotto A", "", 10);
    // The note and its row are inserted directly, so the stock starts at 10 with nothing taken for
    // them.
    ASSERT_TRUE(Db().Esegui("INSERT INTO ddt(numero,anno,id_cliente,data,fatturato) "
                            "VALUES(5,?,?,'12/03/2024','No')",
                            {anno, c}));
    // Read before the next insert, which would replace the last id.
    long long idDDT = Db().UltimoId();
    ASSERT_TRUE(Db().Esegui("INSERT INTO righe_ddt(id_ddt,codice,descrizione,quantita,"
                            "prezzo_unitario,iva_perc,colli,lotto) VALUES(?,'A','Prodotto A',3,10,"
                            "22,1,'')",
                            {idDDT}));
    // An existing number 4 makes 5 the expected number of the new FVS. It has no rows, so the row
    // found later in righe_fvs must be the copied one.
    FVSSalvata(4, anno, c, {});
    crvPanelFVS* l = ApriListaFVS();
    EXPECT_EQ(NumeriFVS(), "4");
    Premi(l, DDT);
    crvPanelDDT* d = m_frame->m_panelDDT;
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Modo(), MODO_SCELTA_FVS);
    ASSERT_EQ(d->Griglia()->GetNumberRows(), 1);
    crvTest::SelezionaRiga(d->Griglia(), 0);
    Premi(d, 11); // add to the invoice
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(d, 12); // create
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, wxString::Format("Creata la fattura 5/%d", anno));
    EXPECT_EQ(Conta("fatture"), 0);
    // 3 x 10 = 30 before tax, and 22% VAT adds 6.60, giving 36.60.
    EXPECT_EQ(Valore("SELECT numero||' '||riferimento||' '||totale_ie||' '||totale_ic FROM fvs "
                     "WHERE numero=5"),
              "5 DDT n. 5 del 12/03/2024 30.0 36.6");
    EXPECT_EQ(Valore("SELECT codice||' '||quantita FROM righe_fvs"), "A 3.0");
    EXPECT_EQ(Valore("SELECT fatturato FROM ddt"), "Si");
    EXPECT_EQ(Giacenza(p), 10); // no stock moves on this road
    Premi(d, 15); // back: the FVS list shows the new FVS
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(l));
    EXPECT_EQ(NumeriFVS(), "5 4");
}
