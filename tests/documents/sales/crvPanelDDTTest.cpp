/*
 * Drives the delivery-note list through its buttons and checks both the screen and the database:
 * listing, filters, deletion, editing, printing, column widths and the making of invoices or FVS
 * from chosen notes. The list is opened plainly, from the invoice list or from the FVS list, and
 * this origin decides the mode, the table the new document goes into and the panel that Esci
 * returns to. Tests save notes first, open the list, queue the answers to the coming dialogs and
 * then press. Queuing comes first because the press runs straight through the dialogs.
 */
#include "documents/sales/crvTestDDT.h"
#include "controls/crvNumeri.h"
#include "app/crvPanelPrincipale.h"
#include "common/crvTestLarghezzeLista.h"
#include "common/crvTabellaQuery.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/sales/crvPanelFVS.h"
#include "documents/sales/crvPanelFatture.h"
#include "documents/sales/crvPanelOperazioniFVS.h"
#include "documents/sales/crvPanelOperazioniFatture.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/anybutton.h>
#include <wx/datetime.h>
#include <wx/textctrl.h>
#include <functional>

namespace {
// The values up to F_DESCRIZIONE go to CampoFiltro, the later ones to FindWindow as button ids.
// They must match the panel's own numbers, or the tests press the wrong control.
enum {
    F_NUMERO = 0,
    F_ANNO = 1,
    F_CLIENTE = 2,
    F_DATA = 3,
    F_CODICE = 4,
    F_DESCRIZIONE = 5,
    NUOVO = 6,
    MODIFICA = 7,
    ELIMINA = 8,
    VISUALIZZA = 9,
    AGGIUNGI = 11,
    CREA = 12,
    STAMPA = 13,
    STAMPA_LISTA = 14,
    ESCI = 15
};
long Anno() {
    return wxDateTime::Now().GetYear();
}
} // namespace

// Adds shortcuts for the list to the shared fixture. They all go through Lista(), so they act on
// whichever delivery-note list is current at the time of the call and need one to be open.
class crvPanelDDTTest : public crvTestDDT {
protected:
    // The list's rows as "numero/anno" texts, top to bottom.
    wxString Righe() {
        wxString r;
        // Columns 0 and 1 are number and year, so notes 2 and 1 of 2014 read "2/2014,1/2014". An
        // empty list gives an empty text, which the filter cases use for "no match".
        for (int i = 0; i < Lista()->Griglia()->GetNumberRows(); ++i)
            r += (i ? "," : "") + Lista()->Griglia()->GetCellValue(i, 0) + "/" +
                 Lista()->Griglia()->GetCellValue(i, 1);
        return r;
    }
    bool Abilitato(int id) { return Lista()->FindWindow(id)->IsEnabled(); }
    // The invoice list, then its button that leads to the delivery notes.
    crvPanelDDT* ApriDaFatture() {
        Premi(m_frame->m_panelPrincipale, crvPanelPrincipale::ID_FATTURE);
        Premi(m_frame->m_panelFatture, 17);
        return Lista();
    }
    // The row is a position in the list as sorted now, not a note number: with 7, 6 and 5 listed,
    // row 2 is note 5.
    void Aggiungi(int riga) {
        crvTest::SelezionaRiga(Lista()->Griglia(), riga);
        Premi(Lista(), AGGIUNGI);
    }
};

TEST_F(crvPanelDDTTest, ListaVuotaEColonne) {
    crvPanelDDT* l = ApriLista();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Titolo(), "DDT\n");
    EXPECT_EQ(l->Griglia()->GetNumberRows(), 0);
    // These four act on a selected note, and an empty list has none to select.
    for (int id : {MODIFICA, ELIMINA, VISUALIZZA, STAMPA})
        EXPECT_FALSE(Abilitato(id)) << id;
    for (int id : {NUOVO, STAMPA_LISTA, ESCI})
        EXPECT_TRUE(Abilitato(id)) << id;
    // The invoicing controls belong to the two invoicing modes only.
    EXPECT_FALSE(l->FindWindow(AGGIUNGI));
    EXPECT_FALSE(l->FindWindow(CREA));
    EXPECT_FALSE(l->GrigliaDaFatturare());
    const char* etichette[] = {"Numero", "Anno", "Cliente", "Data", "Totale euro", "Fatturato"};
    ASSERT_EQ(l->Griglia()->GetNumberCols(), 6);
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(l->Griglia()->GetColLabelValue(c), etichette[c]);
    Premi(l, ESCI);
    EXPECT_EQ(Lista(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelPrincipale);
}

TEST_F(crvPanelDDTTest, OrdineEFiltri) {
    long long rossi = Cliente("Rossi Mario");
    long long bianchi = Cliente("Bianchi");
    DDTSalvato(2, 2014, rossi, "15/03/2014",
               {Riga("VT1", "Vite", "1", "2"), Riga("VT2", "Vite", "1", "1")});
    DDTSalvato(10, 2014, bianchi, "02/03/2014", {Riga("DD1", "Dado", "1", "3")});
    DDTSalvato(1, 2015, bianchi, "15/03/2015", {});
    DDTSalvato(3, 2140, rossi, "01/01/2140", {});
    // The customer is deleted once the note is saved, which leaves 4/2014 pointing at a missing
    // id. It would otherwise match the "03/2014" and "14" cases below, so its absence there is
    // checked too.
    long long orfano = Cliente("Sparito");
    DDTSalvato(4, 2014, orfano, "20/03/2014", {});
    ASSERT_TRUE(Db().Esegui("DELETE FROM clienti WHERE id=?", {orfano}));

    crvPanelDDT* l = ApriLista();
    // Newest year first, then highest number; a note without its customer is never listed.
    EXPECT_EQ(Righe(), "3/2140,1/2015,10/2014,2/2014");
    EXPECT_EQ(l->Griglia()->GetCellValue(3, 2), "Rossi Mario");
    EXPECT_EQ(l->Griglia()->GetCellValue(3, 3), "15/03/2014");
    EXPECT_EQ(l->Griglia()->GetCellValue(3, 5), "No");

    // Each text is matched anywhere in the field: year "14" finds 2014 and also 2140, and number
    // "1" finds 1 and 10. Dates are matched as shown, so "2014-03" finds nothing. The underscore
    // in "Ro_si" stands for any one character, as in SQL LIKE, and so finds Rossi. "O'Neil" checks
    // that an apostrophe does not break the query.
    struct Caso {
        int campo;
        const char* testo;
        const char* righe;
    } casi[] = {
        {F_DATA, "03/2014", "10/2014,2/2014"},
        {F_DATA, "15/03/2014", "2/2014"},
        {F_DATA, "2014-03", ""},
        {F_ANNO, "14", "3/2140,10/2014,2/2014"},
        {F_NUMERO, "1", "1/2015,10/2014"},
        {F_CLIENTE, "mario", "3/2140,2/2014"},
        {F_CLIENTE, "Ro_si", "3/2140,2/2014"},
        {F_CLIENTE, "O'Neil", ""},
        // a note with several matching rows is listed once; one without rows never
        {F_CODICE, "VT", "2/2014"},
        {F_DESCRIZIONE, "a", "10/2014"},
    };
    for (const Caso& k : casi) {
        wxTextCtrl* campo = l->CampoFiltro(k.campo);
        ASSERT_TRUE(campo);
        // The list is read right after SetValue with no event pumping, so the reload has to happen
        // inside the text-change event.
        campo->SetValue(k.testo);
        EXPECT_EQ(Righe(), k.righe) << k.campo << " " << k.testo;
        // Filters add up, so each one is emptied before the next case; otherwise a later case
        // would be narrowed by an earlier text.
        campo->SetValue("");
    }
    // A query that failed would have raised an error dialog, so zero dialogs tells an empty result
    // from a broken one.
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    EXPECT_EQ(Righe(), "3/2140,1/2015,10/2014,2/2014");
}

TEST_F(crvPanelDDTTest, EliminaDDTConLeSueRigheSenzaRestituireMagazzino) {
    long long c = Cliente("Rossi");
    long long p = Prodotto("A1", "Vite", "", 10, 4);
    long long tieni = DDTSalvato(1, 2014, c, "01/01/2014", {Riga("A1", "Vite", "1", "4")});
    long long via = DDTSalvato(2, 2014, c, "02/01/2014", {Riga("A1", "Vite", "3", "4")});
    // Saving the notes took 1 and 3 pieces from a stock of 10, leaving 6. The same 6 is expected
    // after the deletion: removing a note does not put its 3 pieces back.
    ASSERT_EQ(Giacenza(p), 6);
    crvPanelDDT* l = ApriLista();
    ASSERT_EQ(Righe(), "2/2014,1/2014");
    crvTest::SelezionaRiga(l->Griglia(), 0);
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(l, ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sei sicuro di voler eliminare il DDT selezionata?");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
    EXPECT_EQ(Conta("ddt"), 2);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    // Pressed again without selecting again: answering No must leave note 2/2014 selected.
    Premi(l, ELIMINA);
    EXPECT_EQ(Righe(), "1/2014");
    EXPECT_EQ(Valore(wxString::Format("SELECT count(*) FROM righe_ddt WHERE id_ddt=%lld", via)),
              "0");
    EXPECT_EQ(Valore(wxString::Format("SELECT count(*) FROM righe_ddt WHERE id_ddt=%lld", tieni)),
              "1");
    EXPECT_EQ(Giacenza(p), 6);
    // The selection passes to the note that is left, so the buttons have a valid target after a
    // deletion.
    EXPECT_EQ(l->IdSelezionato(), wxString::Format("%lld", tieni));
}

TEST_F(crvPanelDDTTest, ModificaEVisualizzaDallaListaEChiusuraRicarica) {
    long long c = Cliente("Rossi");
    long long id = DDTSalvato(1, 2014, c, "01/01/2014", {});
    crvPanelDDT* l = ApriLista();
    crvTest::SelezionaRiga(l->Griglia(), 0);
    Premi(l, MODIFICA);
    ASSERT_TRUE(Editore());
    EXPECT_EQ(Editore()->GetIdDDT(), wxString::Format("%lld", id));
    EXPECT_EQ(Editore()->GetModo(), MODO_MODIFICA);
    EXPECT_TRUE(Editore()->m_pulsanteCliente->IsEnabled());
    // The new number is seen in the list only if the editor stores it and the list reads the table
    // again on return, which the check for "9/2014" covers.
    Editore()->m_testoNumero->SetValue("9");
    Premi(Editore(), 29);
    // Back on the list, reloaded.
    EXPECT_EQ(m_frame->PanelMostrato(), l);
    EXPECT_EQ(Righe(), "9/2014");
    // No row is selected again here, so the reload must have kept or restored a selection.
    Premi(l, VISUALIZZA);
    ASSERT_TRUE(Editore());
    EXPECT_EQ(Editore()->GetModo(), MODO_VISUALIZZA);
    EXPECT_FALSE(Editore()->m_pulsanteCliente->IsEnabled());
}

TEST_F(crvPanelDDTTest, FatturaDaUnDDT) {
    long long c = Cliente("Rossi");
    DDTSalvato(5, 2014, c, "12/03/2014", {Riga("A1", "Vite", "2", "10"), [] {
                                              RigaDDT r =
                                                  Riga("B'1", "Dado d'acciaio", "1", "5", "L1");
                                              r.iva_perc = 10;
                                              r.seriale_inizio = "S1";
                                              return r;
                                          }()});
    // Two existing invoices fix the numbering: 7 this year and 30 last year. The next must be 8,
    // which shows that the count runs within the current year and is not the overall maximum plus
    // one.
    ASSERT_TRUE(Db().Esegui("INSERT INTO fatture(numero,anno,id_cliente,data) VALUES(7,?,?,'')",
                            {Anno(), c}));
    ASSERT_TRUE(Db().Esegui("INSERT INTO fatture(numero,anno,id_cliente,data) VALUES(30,?,?,'')",
                            {Anno() - 1, c}));
    crvPanelDDT* l = ApriDaFatture();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Modo(), MODO_SCELTA_FATTURE);
    ASSERT_TRUE(l->GrigliaDaFatturare());
    // Nothing listed yet: the create button makes nothing.
    Premi(l, CREA);
    EXPECT_EQ(Conta("fatture"), 2);

    Aggiungi(0);
    ASSERT_EQ(l->GrigliaDaFatturare()->GetNumberRows(), 1);
    EXPECT_EQ(l->GrigliaDaFatturare()->GetCellValue(0, 3), "12/03/2014");
    // The grid of notes to invoice leaves its sixth column blank, whereas the list shows "No" or
    // "Si" there.
    EXPECT_EQ(l->GrigliaDaFatturare()->GetCellValue(0, 5), "");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(l, CREA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString::Format("Creata la fattura 8/%ld", Anno()));
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().stile & wxOK, wxOK);

    wxString oggi = wxDateTime::Now().Format("%Y-%m-%d");
    // The rows give 2 x 10 + 1 x 5 = 25 before tax. VAT is 22% of 20, or 4.40, plus 10% of 5, or
    // 0.50, which makes 29.90. The invoice date is today in ISO form, while the note's date goes
    // into the reference as it was written.
    EXPECT_EQ(
        Valore("SELECT numero||'/'||anno||'|'||id_cliente||'|'||data||'|'||riferimento||'|'||"
               "totale_ie||'|'||totale_ic||'|'||spese_spedizione||'|'||id_agente FROM fatture "
               "WHERE numero=8"),
        wxString::Format("8/%ld|%lld|%s|DDT n. 5 del 12/03/2014|25.0|29.9|0.0|0", Anno(), c, oggi));
    // Each row is copied field by field with its own VAT rate, lot and first serial number. The
    // apostrophes in the second row's code and description must arrive unchanged.
    EXPECT_EQ(
        Valore("SELECT group_concat(codice||'|'||descrizione||'|'||quantita||'|'||"
               "prezzo_unitario||'|'||iva_perc||'|'||sconto||'|'||sconto2||'|'||lotto||'|'||"
               "seriale_inizio||'|'||codice_barre, ';') FROM righe_fatture,fatture WHERE "
               "righe_fatture.id_fattura=fatture.id AND fatture.numero=8"),
        "A1|Vite|2.0|10.0|22.0|0.0|0.0|||BA1;B'1|Dado d'acciaio|1.0|5.0|10.0|0.0|0.0|L1|S1|BB'1");
    EXPECT_EQ(Valore("SELECT fatturato FROM ddt"), "Si");
    // The list shows the note invoiced, and the note is no longer on offer: a second
    // press makes no second invoice of the same goods.
    EXPECT_EQ(l->Griglia()->GetCellValue(0, 5), "Si");
    EXPECT_EQ(l->GrigliaDaFatturare()->GetNumberRows(), 0);
    // The counter is cleared so that the zero below speaks for the second press alone.
    crvTestDialoghi::Get().Azzera();
    Premi(l, CREA);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    EXPECT_EQ(Conta("fatture"), 3);
    EXPECT_EQ(Conta("righe_fatture"), 2);
    // Chosen again on purpose, it is invoiced again.
    Aggiungi(0);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(l, CREA);
    // Invoice 9 again has two rows, so a note already marked "Si" is copied whole when it is added
    // once more.
    EXPECT_EQ(Valore("SELECT count(*) FROM righe_fatture,fatture WHERE "
                     "righe_fatture.id_fattura=fatture.id AND fatture.numero=9"),
              "2");

    // Back to the invoice list, which shows the new invoices.
    Premi(l, ESCI);
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelFatture);
    // The invoices are now 7, 8, 9 and 30, so the text "9" matches one row, and it is there only
    // if the list was reloaded.
    m_frame->m_panelFatture->CampoFiltro(0)->SetValue("9");
    EXPECT_EQ(m_frame->m_panelFatture->Griglia()->GetNumberRows(), 1);
}

// The new document's totals are those its own editor computes from the rows, so it
// opens showing what is stored: the invoice rounds each row's VAT to cents, half a
// cent up (6.545 to 6.55, 0.004 to nothing), the FVS sums it whole and rounds the total.
TEST_F(crvPanelDDTTest, ITotaliSonoQuelliDellEditoreDelDocumento) {
    long long c = Cliente("Rossi");
    // The three small rows are what separates the two roundings. The net is 29.75 + 0.06 = 29.81.
    // On the invoice, VAT is 6.55 + 0 + 0 + 0, giving 36.36. On the FVS it is 6.545 + 0.012 =
    // 6.557, and 36.367 becomes 36.37.
    RigaDDT piccola = Riga("C1", "Rondella", "1", "0.02");
    piccola.iva_perc = 20;
    DDTSalvato(5, 2014, c, "12/03/2014",
               {Riga("A1", "Vite", "1", "29.75"), piccola, piccola, piccola});
    // The view and exit buttons have different ids in the two lists, so each case carries its own
    // pair. Both cases invoice the same note; in the second it is already marked "Si".
    struct Caso {
        const char* tabella;
        int visualizza, esci;
        wxString attesi;
    };
    for (const Caso& caso :
         {Caso{"fatture", 15, 23, "29.81|36.36"}, Caso{"fvs", 10, 15, "29.81|36.37"}}) {
        const bool fvs = wxString(caso.tabella) == "fvs";
        wxWindow* elenco = nullptr;
        if (fvs) {
            // The frame is called directly here, not through Premi, so the pending events are run
            // by hand before the new panel is used.
            m_frame->ApriPanelFVSDaPrincipale();
            crvTest::SvuotaEventi();
            elenco = m_frame->m_panelFVS;
            Premi(elenco, 12);
        } else {
            Premi(m_frame->m_panelPrincipale, crvPanelPrincipale::ID_FATTURE);
            elenco = m_frame->m_panelFatture;
            Premi(elenco, 17);
        }
        crvPanelDDT* l = Lista();
        ASSERT_TRUE(l) << caso.tabella;
        Aggiungi(0);
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(l, CREA);
        const wxString tabella = caso.tabella;
        EXPECT_EQ(Valore("SELECT printf('%.2f|%.2f', totale_ie, totale_ic) FROM " + tabella),
                  caso.attesi);
        // Stored at cents, nothing beyond.
        EXPECT_EQ(Valore("SELECT totale_ie = round(totale_ie, 2) AND "
                         "totale_ic = round(totale_ic, 2) FROM " +
                         tabella),
                  "1")
            << caso.tabella;
        // Back to the list it came from, and the new document opened there.
        Premi(l, ESCI);
        ASSERT_EQ(m_frame->PanelMostrato(), elenco);
        Premi(elenco, caso.visualizza);
        crvPanelOperazioniDocumento* e = nullptr;
        if (fvs)
            e = m_frame->m_panelOperazioniFVS;
        else
            e = m_frame->m_panelOperazioniFatture;
        ASSERT_TRUE(e) << caso.tabella;
        // The editor works out its totals from the copied rows, so this compares two separate
        // calculations and not a stored value with itself.
        EXPECT_EQ(crvNumeri::Formatta2f(e->GetImponibile()) + "|" +
                      crvNumeri::Formatta2f(e->GetTotale()),
                  caso.attesi)
            << caso.tabella;
        // The next case starts from another list, so this one is wound up first: the editor, then
        // the list that opened it.
        crvTest::PremiPulsante(e->m_pulsanteSalva);
        crvTest::SvuotaEventi();
        Premi(elenco, caso.esci);
        crvTest::SvuotaEventi();
    }
}

TEST_F(crvPanelDDTTest, FatturaDaPiuDDTEdFVS) {
    long long rossi = Cliente("Rossi");
    long long bianchi = Cliente("Bianchi");
    DDTSalvato(5, 2014, rossi, "12/03/2014", {Riga("A1", "Vite", "2", "10")});
    DDTSalvato(6, 2014, bianchi, "13/03/2014", {Riga("B1", "Dado", "1", "4")});
    DDTSalvato(7, 2014, bianchi, "14/03/2014", {}, "Si");
    // This plain list stays open underneath. The one opened from the FVS side takes its place as
    // Lista(), and Esci at the end must bring back this very object, not a new one.
    crvPanelDDT* prima = ApriLista();
    m_frame->ApriPanelDDTDaFVS();
    crvTest::SvuotaEventi();
    crvPanelDDT* l = Lista();
    ASSERT_EQ(l->Modo(), MODO_SCELTA_FVS);
    ASSERT_EQ(Righe(), "7/2014,6/2014,5/2014");
    // The first note listed gives the customer; a note twice gives its rows twice;
    // a note without rows only names itself.
    Aggiungi(2);
    Aggiungi(1);
    Aggiungi(1);
    Aggiungi(0);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(l, CREA);
    // The message says "fattura" for an FVS too. What tells them apart is the table: no row in
    // fatture, one in fvs, numbered from 1 because that table was empty.
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString::Format("Creata la fattura 1/%ld", Anno()));
    EXPECT_EQ(Conta("fatture"), 0);
    EXPECT_EQ(Valore("SELECT numero||'|'||id_cliente||'|'||riferimento||'|'||totale_ie FROM fvs"),
              wxString::Format("1|%lld|DDT n. 5 del 12/03/2014, 6 del 13/03/2014, 6 del "
                               "13/03/2014, 7 del 14/03/2014|28.0",
                               rossi));
    EXPECT_EQ(Valore("SELECT group_concat(codice, ',') FROM righe_fvs ORDER BY id"), "A1,B1,B1");
    EXPECT_EQ(Valore("SELECT group_concat(fatturato, ',') FROM ddt ORDER BY numero"), "Si,Si,Si");
    // The invoiced notes leave the grid; the list shows their marks at once.
    EXPECT_EQ(l->GrigliaDaFatturare()->GetNumberRows(), 0);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(l->Griglia()->GetCellValue(r, 5), "Si") << r;
    // Back to the list it was opened from.
    Premi(l, ESCI);
    EXPECT_EQ(Lista(), prima);
    EXPECT_EQ(m_frame->PanelMostrato(), prima);
}

TEST_F(crvPanelDDTTest, FatturaDaDDTTuttoONiente) {
    long long c = Cliente("Rossi");
    DDTSalvato(5, 2014, c, "12/03/2014",
               {Riga("A1", "Vite", "2", "10"), Riga("NO", "No", "1", "1")});
    // The trigger refuses the second row, when the header and row A1 have already been written.
    // This tests the rollback: without a transaction around the whole job, a header with one row
    // would be left behind.
    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER rifiuta BEFORE INSERT ON righe_fatture WHEN "
                            "NEW.codice='NO' BEGIN SELECT RAISE(ABORT,'riga rifiutata'); END;"));
    crvPanelDDT* l = ApriDaFatture();
    Aggiungi(0);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(l, CREA);
    // A single dialog means that the error was not followed by the message announcing a new
    // invoice.
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante il salvataggio delal riga fattura (INSERT INTO righe_fatture"));
    EXPECT_EQ(Conta("fatture"), 0);
    EXPECT_EQ(Conta("righe_fatture"), 0);
    // The note must stay "No", or it would look invoiced with no invoice to show for it.
    EXPECT_EQ(Valore("SELECT fatturato FROM ddt"), "No");
}

TEST_F(crvPanelDDTTest, StampaDelDDTSelezionatoEDellaLista) {
    long long c = Cliente("Rossi");
    DDTSalvato(1, 2014, c, "01/01/2014", {Riga("A", "Prodotto A", "1", "1")});
    crvPanelDDT* l = ApriLista();
    // Taken before printing, to compare with the count afterwards.
    size_t aperti = m_frame->NumeroPanelAperti();
    crvTestDialoghi::Get().Rispondi(wxID_OK); // the print dialog
    Premi(l, STAMPA);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    // The editor that printed was hidden, outside the panel chain, and is gone.
    EXPECT_EQ(m_frame->NumeroPanelAperti(), aperti);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(l));
    EXPECT_EQ(Editore(), nullptr);
    // The panel count would miss an editor outside the chain, so the frame's children are searched
    // by type as well.
    for (wxWindow* w : m_frame->GetChildren())
        EXPECT_FALSE(dynamic_cast<crvPanelOperazioniDDT*>(w)) << "the print editor is left";

    // Two answers, used in order: Cancel closes the print dialog and OK dismisses the "Stampa
    // annullata" message that follows. The same pair is queued for the editor below.
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(l, STAMPA_LISTA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Stampa annullata");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Stampa");

    // The editor's own print button, on a note not saved yet.
    Premi(l, NUOVO);
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(Editore(), 31);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Stampa annullata");
    EXPECT_TRUE(Editore());
}

// "Fatturato" keeps no stored width: only the first five columns do.
TEST_F(crvPanelDDTTest, LaLarghezzaDiFatturatoNonSiMemorizza) {
    // The opener and closer are passed as functions so that the helper can open and leave the list
    // itself. "DDT" is the name given for the widths and 5 the number of columns that keep one.
    VerificaLarghezzeMemorizzate([&]() -> wxGrid* { return ApriLista()->Griglia(); },
                                 [&] { Premi(Lista(), ESCI); }, "DDT", 5);
}

// In the invoicing modes the two invoicing buttons stand at the foot of a tall side
// column, just above Esci; in the plain list Esci follows Stampa lista.
TEST_F(crvPanelDDTTest, IPulsantiDellaFatturazioneStannoInFondoAllaColonna) {
    // Each case opens the notes by a different road and carries the step that closes the list
    // beneath, so that all three end on the main panel. The plain list has nothing beneath it and
    // its step is empty.
    const struct {
        const char* modo;
        std::function<void()> apri;
        bool fatturazione;
        std::function<void()> chiudiLista; // the list the delivery notes came from
    } casi[] = {
        {"list", [&] { ApriLista(); }, false, [] {}},
        {"invoice", [&] { ApriDaFatture(); }, true, [&] { m_frame->ChiudiPanelFattureDaPrincipale(); }},
        {"FVS",
         [&] {
             m_frame->ApriPanelFVSDaPrincipale();
             m_frame->ApriPanelDDTDaFVS();
         },
         true, [&] { m_frame->ChiudiPanelFVSDaPrincipale(); }},
    };
    // A window taller than the column's buttons need.
    m_frame->SetSize(1100, 1000);
    crvTest::SvuotaEventi();
    for (const auto& c : casi) {
        c.apri();
        crvPanelDDT* l = Lista();
        ASSERT_TRUE(l) << c.modo;
        crvTest::SvuotaEventi();
        wxWindow* colonna = l->FindWindow(ESCI)->GetParent();
        // GetRect is relative to the parent window, so these positions can be compared because the
        // buttons share the column as their parent.
        const wxRect stampaLista = l->FindWindow(STAMPA_LISTA)->GetRect();
        const wxRect esci = l->FindWindow(ESCI)->GetRect();
        if (c.fatturazione) {
            const wxRect aggiungi = l->FindWindow(AGGIUNGI)->GetRect();
            const wxRect crea = l->FindWindow(CREA)->GetRect();
            // A gap this large shows that the spare height went between Stampa lista and the
            // invoicing buttons. With a window too short for spare height the check would fail,
            // hence the resize above.
            EXPECT_GT(aggiungi.y - stampaLista.GetBottom(), 100) << c.modo << ": no room grew";
            // GetBottom is the last pixel inside the button, so a gap of 20 pixels gives a
            // difference of 21.
            EXPECT_EQ(crea.y - aggiungi.GetBottom(), 21) << c.modo;
            EXPECT_EQ(esci.y - crea.GetBottom(), 21) << c.modo;
            // Adding 1 gives the first pixel below Esci, and the other 10 are the margin down to
            // the foot of the column.
            EXPECT_EQ(esci.GetBottom() + 1 + 10, colonna->GetClientSize().y) << c.modo;
        } else {
            EXPECT_EQ(esci.y - stampaLista.GetBottom(), 21) << c.modo;
        }
        Premi(l, ESCI);
        // Esci closes just the delivery notes. The list they came from is still open, and the next
        // case needs it closed too.
        ASSERT_EQ(Lista(), nullptr) << c.modo;
        c.chiudiLista();
        ASSERT_EQ(m_frame->PanelMostrato(), m_frame->m_panelPrincipale) << c.modo;
    }
}
