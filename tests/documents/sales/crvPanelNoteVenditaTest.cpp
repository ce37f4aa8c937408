#include "app/crvPanelPrincipale.h"
#include "common/crvTabellaQuery.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/crvNumerazione.h"
#include "documents/sales/crvDialogRigaNotaVendita.h"
#include "documents/sales/crvPanelNoteVendita.h"
#include "documents/sales/crvPanelOperazioniNoteVendita.h"
#include "documents/sales/crvTestFatture.h"
#include "registries/crvPanelClienti.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include "warehouse/crvTestDialogoModale.h"
#include <wx/bmpbuttn.h>
#include <wx/choicdlg.h>
#include <wx/datetime.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Fixture for the sales notes: it writes notes to the database without the editor, and finds and
// opens them in the list. It inherits the main frame, the database and the customer and product
// helpers.
class crvPanelNoteVenditaTest : public crvTestFatture {
protected:
    // Null while the list is closed, which is how the tests check that it has gone. The editor's
    // accessor below works the same way.
    crvPanelNoteVendita* Note() { return m_frame->m_panelNoteVendita; }
    crvPanelOperazioniNoteVendita* Nota() { return m_frame->m_panelOperazioniNoteVendita; }
    // Writes a note without going through the editor, so the stock does not move. Each row is
    // code, description, quantity and price, in that order; the serials are fixed at S1 and S2.
    // Returns the id of the note.
    long long NotaSalvata(long numero, long anno, long long cliente, const wxString& data,
                          const std::vector<std::vector<wxString>>& righe = {}) {
        // Its total as the note stores it: the rows and the shipping of 5.
        double totale = 5;
        // Rows of 2 at 3.5 and 1 at 10 give 5 + 7 + 10 = 22.
        for (const auto& r : righe)
            totale += crvNumeri::LeggiReale(r[2]) * crvNumeri::LeggiReale(r[3]);
        // The values go in by column position, with NULL letting SQLite assign the id. A change to
        // the columns of note_vendita must be matched here.
        EXPECT_TRUE(
            Db().Esegui("INSERT INTO note_vendita VALUES(NULL,?,?,?,?,'Testo',5,?,'Contanti')",
                        {numero, anno, cliente, data, totale}));
        // Read before the rows go in, because their inserts create ids of their own.
        long long id = Db().UltimoId();
        for (const auto& r : righe)
            EXPECT_TRUE(Db().Esegui(
                "INSERT INTO righe_note_vendita(id_nota,codice,descrizione,"
                "quantita,prezzo_unitario,seriale_inizio,seriale_fine) "
                "VALUES(?,?,?,?,?,'S1','S2')",
                {id, r[0], r[1], crvNumeri::LeggiReale(r[2]), crvNumeri::LeggiReale(r[3])}));
        return id;
    }
    // Lists the notes as "number/year" in the order shown, joined by commas, so that one
    // comparison covers filter and sorting. An empty list gives "".
    wxString Numeri() {
        wxString n;
        for (int r = 0; r < Note()->Griglia()->GetNumberRows(); ++r)
            n += (r ? "," : "") + Note()->Tabella()->Testo(r, 0) + "/" +
                 Note()->Tabella()->Testo(r, 1);
        return n;
    }
    // Sets a filter and lets the pending events run, so that the list is up to date before it is
    // read.
    void Filtro(int id, const wxString& testo) {
        Note()->CampoFiltro(id)->SetValue(testo);
        crvTest::SvuotaEventi();
    }
    // Selects row after row until the selected id is the one wanted, so the caller need not know
    // the order of the list. A modo other than MODO_MODIFICA opens the note for viewing. If the
    // note is not listed, the test is marked as failed and null comes back.
    crvPanelOperazioniNoteVendita* Apri(long long id, int modo) {
        wxString testo = wxString::Format("%lld", id);
        for (int r = 0; r < Note()->Griglia()->GetNumberRows(); ++r) {
            crvTest::SelezionaRiga(Note()->Griglia(), r);
            if (Note()->IdSelezionato() == testo) {
                Premi(Note(), modo == MODO_MODIFICA ? crvPanelNoteVendita::ID_MODIFICA
                                                    : crvPanelNoteVendita::ID_VISUALIZZA);
                return Nota();
            }
        }
        ADD_FAILURE() << "note " << id << " not listed";
        return nullptr;
    }
};

TEST_F(crvPanelNoteVenditaTest, ListaFiltriOrdineEModoCliente) {
    long long rossi = Cliente("Rossi & figli");
    long long verdi = Cliente("Verdi l'ottico");
    NotaSalvata(1, 2023, rossi, "01/02/2023");
    NotaSalvata(10, 2024, verdi, "05/03/2024");
    NotaSalvata(2, 2024, rossi, "06/03/2024");
    // No customer has the id 999. The filter on 1 below would otherwise have this note to consider
    // as well.
    NotaSalvata(21, 2024, 999, "07/03/2024"); // customer gone: not listed
    m_frame->ApriPanelNoteVenditaDaPrincipale();
    ASSERT_TRUE(Note());
    EXPECT_EQ(Note()->Titolo(), "Note vendita\n");
    // Later years come first, then higher numbers. Compared as text, 2 would stand before 10;
    // sorted by latest date, 2/2024 would lead too.
    EXPECT_EQ(Numeri(), "10/2024,2/2024,1/2023");
    EXPECT_EQ(Note()->Tabella()->Testo(0, 3), "05/03/2024");
    // The filter matches part of a number: 1 finds both 10 and 1.
    Filtro(crvPanelNoteVendita::ID_NUMERO, "1");
    EXPECT_EQ(Numeri(), "10/2024,1/2023");
    Filtro(crvPanelNoteVendita::ID_NUMERO, "");
    // The apostrophe must reach the query as plain text, and the match is inside the name, not at
    // its start.
    Filtro(crvPanelNoteVendita::ID_CLIENTE, "l'ottico");
    EXPECT_EQ(Numeri(), "10/2024");
    Filtro(crvPanelNoteVendita::ID_CLIENTE, "");
    // Dates are matched as text, so a piece from the middle picks out the month.
    Filtro(crvPanelNoteVendita::ID_DATA, "/03/");
    EXPECT_EQ(Numeri(), "10/2024,2/2024");
    // The date filter is still set, and filters add up: the one note of 2023 is from February, so
    // nothing is left.
    Filtro(crvPanelNoteVendita::ID_ANNO, "2023");
    EXPECT_EQ(Numeri(), "");
    for (int id : {crvPanelNoteVendita::ID_MODIFICA, crvPanelNoteVendita::ID_ELIMINA,
                   crvPanelNoteVendita::ID_VISUALIZZA})
        EXPECT_FALSE(Note()->FindWindow(id)->IsEnabled());
    // A new note needs no selected row, so this button stays enabled on an empty list.
    EXPECT_TRUE(Note()->FindWindow(crvPanelNoteVendita::ID_NUOVO)->IsEnabled());
    Premi(Note(), crvPanelNoteVendita::ID_ESCI);
    EXPECT_FALSE(Note());
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(m_frame->m_panelPrincipale));

    // One customer's notes: the id filters, the name field is read-only and unused.
    m_frame->ApriPanelNoteVenditaDaClienti(wxString::Format("%lld", rossi), "Rossi & figli");
    EXPECT_EQ(Note()->Titolo(), "Note vendita\nRossi & figli");
    EXPECT_EQ(Numeri(), "2/2024,1/2023");
    EXPECT_FALSE(Note()->CampoFiltro(crvPanelNoteVendita::ID_CLIENTE)->IsEditable());
    // A new note there is for that customer, who cannot be changed.
    Premi(Note(), crvPanelNoteVendita::ID_NUOVO);
    ASSERT_TRUE(Nota());
    // The id comes from the list, without a visit to the customer chooser.
    EXPECT_EQ(Nota()->GetIdCliente(), wxString::Format("%lld", rossi));
    EXPECT_FALSE(Nota()->m_pulsanteSceltaCliente->IsEnabled());
    Premi(Nota()->m_pulsanteAnnulla);
    EXPECT_EQ(m_frame->PanelMostrato(), Note());
}

TEST_F(crvPanelNoteVenditaTest, EliminaNotaERighe) {
    long long c = Cliente("Rossi");
    // The note below is inserted directly, so its 3 pens never leave the stock. It must still be
    // 10 after the delete; 13 would mean that the goods had been given back.
    long long p = Prodotto("P1", "Penna", "", 10);
    NotaSalvata(1, 2024, c, "05/03/2024", {{"P1", "Penna", "3", "1"}});
    m_frame->ApriPanelNoteVenditaDaPrincipale();
    // A refusal first: the note must still be there before the second press, answered with yes,
    // removes it.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(Note(), crvPanelNoteVendita::ID_ELIMINA);
    EXPECT_EQ(Conta("note_vendita"), 1);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(Note(), crvPanelNoteVendita::ID_ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sei sicuro di voler eliminare la nota di vendita selezionata?");
    EXPECT_EQ(Conta("note_vendita"), 0);
    EXPECT_EQ(Conta("righe_note_vendita"), 0);
    EXPECT_DOUBLE_EQ(Giacenza(p), 10);
    EXPECT_EQ(Note()->Griglia()->GetNumberRows(), 0);
}

TEST_F(crvPanelNoteVenditaTest, NuovaNotaControlliESalvataggio) {
    long anno = crvNumerazione::AnnoCorrente();
    long long c = Cliente("Rossi");
    // This year's highest number is 6, so 7 is proposed. The 9 of last year must not count, or the
    // proposal would be 10.
    NotaSalvata(6, anno, c, "01/01/2024");
    NotaSalvata(9, anno - 1, c, "01/01/2023");
    m_frame->ApriPanelNoteVenditaDaPrincipale();
    Premi(Note(), crvPanelNoteVendita::ID_NUOVO);
    ASSERT_TRUE(Nota());
    EXPECT_EQ(Nota()->m_titolo->GetLabel(), "Nuova nota di vendita");
    EXPECT_EQ(Nota()->m_testoNumero->GetValue(), "7");
    EXPECT_EQ(Nota()->m_testoAnno->GetValue(), wxString::Format("%ld", anno));
    EXPECT_EQ(Nota()->GetData(), wxDateTime::Now().Format("%d/%m/%Y"));
    EXPECT_EQ(crvNumeri::Formatta2f(Nota()->GetSpeseSpedizione()), "0.00");
    EXPECT_EQ(crvNumeri::Formatta2f(Nota()->GetTotale()), "0.00");
    // An id of -1 stands for no customer chosen yet, the state that OK refuses below.
    EXPECT_EQ(Nota()->GetIdCliente(), "-1");
    EXPECT_EQ(Nota()->m_etichettaNomeCliente->GetLabel(), "Cliente ancora non selezionato");
    EXPECT_FALSE(Nota()->m_pulsanteEliminaRiga->IsEnabled());
    EXPECT_FALSE(m_frame->m_modificato);

    // No customer and no date: both boxes, nothing written.
    Nota()->m_testoData->SetValue("");
    // One answer for each box: the customer and the date are both checked in one press, the
    // customer first.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(Nota()->m_pulsanteOK);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);
    EXPECT_EQ(crvTestDialoghi::Get().Mostrati()[0].titolo, "Errore cliente");
    EXPECT_EQ(crvTestDialoghi::Get().Mostrati()[1].titolo, "Errore data");
    // The two notes are those prepared at the start of the test.
    EXPECT_EQ(Conta("note_vendita"), 2);

    // The chooser hands the customer over; the flag stays as it was.
    Premi(Nota()->m_pulsanteSceltaCliente);
    ASSERT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(m_frame->m_panelClienti));
    EXPECT_FALSE(m_frame->m_modificato);
    // The editor stays alive behind the customer list, so it can still be given the choice.
    crvPanelOperazioniNoteVendita* nota = Nota();
    // Plays the chooser's part by hand: the customer is set on the editor first, then the chooser
    // is closed and the editor must be showing again.
    nota->ImpostaCliente(wxString::Format("%lld", c), "Rossi");
    m_frame->ChiudiPanelClientiDaOperazioniNoteVendita();
    crvTest::SvuotaEventi();
    ASSERT_EQ(m_frame->PanelMostrato(), Nota());

    // A number taken this year is refused; the same number of last year is not.
    Nota()->m_testoData->SetValue("05/03/2024");
    // Note 6 of this year already exists.
    Nota()->m_testoNumero->SetValue("6");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(Nota()->m_pulsanteOK);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore numero");
    ASSERT_TRUE(Nota());

    // A row built by hand must bring its own amount, here 2 x 3.5 = 7, and its state: RIGA_NUOVA
    // marks a row that is not in the table yet.
    RigaNotaVendita r;
    r.codice = "P1";
    r.descrizione = "Penna";
    r.quantita = 2;
    r.prezzo_unitario = 3.5;
    r.totale = 7;
    r.stato = RIGA_NUOVA;
    Nota()->InserisciRiga(r);
    // An empty shipping field counts as nothing in the total, so 7.00 is the row alone.
    Nota()->m_testoSpeseSpedizione->SetValue("");
    EXPECT_EQ(crvNumeri::Formatta2f(Nota()->GetTotale()), "7.00");
    Nota()->m_testoNumero->SetValue("");
    // The apostrophe has to come through the save unchanged.
    Nota()->m_testoAggiuntivo->SetValue("Consegna all'ingresso");
    Premi(Nota()->m_pulsanteOK);
    EXPECT_FALSE(Nota());
    // An empty number takes the one proposed; empty shipping is stored as 0.
    EXPECT_EQ(Valore("SELECT numero||'|'||data||'|'||spese_spedizione||'|'||totale_ie||'|'||"
                     "testo_aggiuntivo FROM note_vendita WHERE numero=7"),
              "7|05/03/2024|0.0|7.0|Consegna all'ingresso");
    EXPECT_EQ(Conta("righe_note_vendita"), 1);
    EXPECT_EQ(m_frame->PanelMostrato(), Note());
    // The two notes prepared and the one just saved: the list has reloaded by itself.
    EXPECT_EQ(Note()->Griglia()->GetNumberRows(), 3);
}

TEST_F(crvPanelNoteVenditaTest, ModificaVisualizzaERighe) {
    long long c = Cliente("Rossi");
    long long p = Prodotto("P1", "Penna", "", 10);
    // The stored total is 5 + 2 x 3.5 + 1 x 10 = 22. Product Q1 is not put in the warehouse, so P1
    // is the one whose stock is followed.
    long long id = NotaSalvata(3, 2024, c, "05/03/2024",
                               {{"P1", "Penna", "2", "3.5"}, {"Q1", "Quaderno", "1", "10"}});
    NotaSalvata(4, 2025, c, "05/03/2025");
    m_frame->ApriPanelNoteVenditaDaPrincipale();
    Apri(id, MODO_VISUALIZZA);
    ASSERT_TRUE(Nota());
    EXPECT_EQ(Nota()->m_titolo->GetLabel(), "Visualizza nota di vendita");
    EXPECT_FALSE(Nota()->m_testoNumero->IsEditable());
    EXPECT_FALSE(Nota()->m_pulsanteEliminaRiga->IsEnabled());
    EXPECT_FALSE(Nota()->m_pulsanteSceltaCliente->IsEnabled());
    EXPECT_TRUE(Nota()->m_pulsanteStampa->IsEnabled());
    // In view mode OK closes the editor without a message box.
    Premi(Nota()->m_pulsanteOK);
    EXPECT_FALSE(Nota());

    Apri(id, MODO_MODIFICA);
    ASSERT_TRUE(Nota());
    EXPECT_EQ(Nota()->GetData(), "05/03/2024");
    EXPECT_EQ(Nota()->m_griglia->GetCellValue(0, 4), "7.00");
    EXPECT_EQ(Nota()->m_griglia->GetCellValue(1, 4), "10.00");
    // The total includes the shipping of 5; the taxable amount, 17.00, is the rows alone.
    EXPECT_EQ(crvNumeri::Formatta2f(Nota()->GetTotale()), "22.00");
    EXPECT_EQ(crvNumeri::Formatta2f(Nota()->GetImponibile()), "17.00");
    // Delete acts on the row under the grid cursor, here the notebook at 10.00.
    Nota()->m_griglia->SetGridCursor(1, 0);
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(Nota()->m_pulsanteEliminaRiga);
    EXPECT_EQ(Nota()->GetRighe().GetCount(), 2u);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(Nota()->m_pulsanteEliminaRiga);
    // 22 less the notebook's 10.
    EXPECT_EQ(crvNumeri::Formatta2f(Nota()->GetTotale()), "12.00");
    // A copy: changing it does nothing to the note until SostituisciRiga puts it back. The amount
    // is worked out by hand, 5 x 3.5 = 17.5, and RIGA_MODIFICATA marks a stored row that has
    // changed.
    RigaNotaVendita r = Nota()->GetRighe()[0];
    r.quantita = 5;
    r.totale = 17.5;
    r.stato = RIGA_MODIFICATA;
    Nota()->SostituisciRiga(0, r);
    // The number of another year is taken there: refused.
    Nota()->m_testoNumero->SetValue("4");
    Nota()->m_testoAnno->SetValue("2025");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(Nota()->m_pulsanteOK);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore numero");
    // Back to the note's own number and year. It is in the table already, but on this very note,
    // so it must not count as taken.
    Nota()->m_testoNumero->SetValue("3");
    Nota()->m_testoAnno->SetValue("2024");
    Premi(Nota()->m_pulsanteOK);
    EXPECT_FALSE(Nota());
    EXPECT_EQ(Conta("righe_note_vendita"), 1);
    // Stored 2, now 5: three more leave the stock; the removed row gives nothing back.
    EXPECT_DOUBLE_EQ(Giacenza(p), 7);
    // The changed row and the shipping: 17.5 + 5.
    EXPECT_EQ(Valore("SELECT totale_ie FROM note_vendita WHERE id=" + wxString::Format("%lld", id)),
              "22.5");
}

TEST_F(crvPanelNoteVenditaTest, ModoSconosciutoNonSalva) {
    // Queued before the editor opens, because the box appears during the opening itself.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    m_frame->ApriPanelOperazioniNoteVenditaDaNoteVendita(99, "-1", true, "", "");
    ASSERT_TRUE(Nota());
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore interno");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "ERRORE INTERNO\ncrvPanelOperazioniNoteVendita e' stato chiamato con parametri "
              "inesistenti.\nContattare il fornitore per risolvere il problema");
    EXPECT_EQ(Nota()->m_titolo->GetLabel(), "Operazioni note vendita");
    // With no known mode there is nothing OK could save, so Annulla is the way out.
    EXPECT_FALSE(Nota()->m_pulsanteOK->IsEnabled());
    Premi(Nota()->m_pulsanteAnnulla);
    EXPECT_FALSE(Nota());
    EXPECT_EQ(Conta("note_vendita"), 0);
}

// The customer list opens the notes of the customer on its current row, and their
// list returns to it.
TEST_F(crvPanelNoteVenditaTest, DallaListaClientiAlleSueNote) {
    long long rossi = Cliente("Rossi");
    long long verdi = Cliente("Verdi");
    NotaSalvata(1, 2024, rossi, "01/02/2024");
    NotaSalvata(2, 2024, verdi, "02/02/2024");
    m_frame->ApriPanelClientiDaPrincipale();
    crvPanelClienti* clienti = m_frame->m_panelClienti;
    ASSERT_TRUE(clienti);
    ASSERT_EQ(clienti->Griglia()->GetNumberRows(), 2);
    // The customers are sorted by name, so row 1 is Verdi.
    crvTest::SelezionaRiga(clienti->Griglia(), 1);
    clienti->ApriNoteVendita();
    ASSERT_TRUE(Note());
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(Note()));
    EXPECT_EQ(Note()->Titolo(), "Note vendita\nVerdi");
    EXPECT_EQ(Numeri(), "2/2024");
    Premi(Note(), crvPanelNoteVendita::ID_ESCI);
    // Lets the events left by the closing run before the panels are checked.
    crvTest::SvuotaEventi();
    EXPECT_FALSE(Note());
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(m_frame->m_panelClienti));
}

namespace {
using DialogoRiga = crvDialogRigaNotaVendita;

// The rows of the editor's grid, "cell|cell|..." each.
std::vector<wxString> RigheGriglia(crvPanelOperazioniNoteVendita* nota) {
    // Reads the text of the cells, not what is drawn. Empty cells leave nothing between the bars,
    // as in "|Montaggio|1|70.13|70.13||" for a row without code or serials.
    std::vector<wxString> v;
    for (int r = 0; r < nota->m_griglia->GetNumberRows(); ++r) {
        wxString riga;
        for (int c = 0; c < nota->m_griglia->GetNumberCols(); ++c)
            riga += (c ? "|" : "") + nota->m_griglia->GetCellValue(r, c);
        v.push_back(riga);
    }
    return v;
}

// Enter in a field that takes it: GTK sends the field's text-enter event.
void PremiInvio(wxTextCtrl* campo) {
    // The event carries the field and its text as a real one would. It is handled at once, and
    // whatever the handlers queue runs before the return.
    wxCommandEvent invio(wxEVT_TEXT_ENTER, campo->GetId());
    invio.SetEventObject(campo);
    invio.SetString(campo->GetValue());
    campo->HandleWindowEvent(invio);
    crvTest::SvuotaEventi();
}

// Replaces the field's text as the user does: select all, delete, type.
void Sostituisci(wxTextCtrl* campo, const char* testo) {
    // Null leaves the field alone, which lets a table of cases say that nothing is typed. An empty
    // string is different: it clears the field.
    if (!testo)
        return;
    // Without selecting everything first, part of the old text would stay and mix with the new, as
    // with the 1 a new row's quantity starts from.
    campo->SelectAll();
    crvTest::PremiTasto(campo, WXK_DELETE);
    crvTest::Digita(campo, wxString::FromUTF8(testo));
}
} // namespace

// Nuova riga and Modifica riga open the row dialog: the code typed is looked up in
// the warehouse, the prices take the decimal comma, and the rows reach grid, totals
// and the save with their state.
TEST_F(crvPanelNoteVenditaTest, RigheDalDialogoNuovaNota) {
    long long c = Cliente("Rossi");
    long long penna = Prodotto("P1", "Penna", "", 10, 2.5);
    m_frame->ApriPanelNoteVenditaDaPrincipale();
    Premi(Note(), crvPanelNoteVendita::ID_NUOVO);
    ASSERT_TRUE(Nota());
    Nota()->ImpostaCliente(wxString::Format("%lld", c), "Rossi");
    // There is no row to change yet.
    EXPECT_FALSE(Nota()->m_pulsanteModificaRiga->IsEnabled());

    // The code's lookup fills description and list price; the user then types a
    // price with the comma, a quantity and the serials.
    std::vector<wxString> mostrati;
    {
        // Set up before the button is pressed, since the press opens the modal dialog and this
        // function plays the user inside it.
        crvTestDialogoModale<DialogoRiga> utente([&](DialogoRiga* d) {
            // The fields are copied while the dialog is open and compared after it has closed.
            mostrati = {d->m_testoCodice->GetValue(), d->m_testoQuantita->GetValue()};
            // Enter in the code field, as a barcode reader ends a code.
            crvTest::Digita(d->m_testoCodice, "P1");
            PremiInvio(d->m_testoCodice);
            mostrati.push_back(d->m_testoDescrizione->GetValue());
            mostrati.push_back(d->m_testoPrezzo->GetValue());
            Sostituisci(d->m_testoPrezzo, "0,50");
            Sostituisci(d->m_testoQuantita, "4");
            crvTest::Digita(d->m_testoPrimoSeriale, "A1");
            crvTest::Digita(d->m_testoUltimoSeriale, "A4");
            Premi(d, DialogoRiga::ID_OK);
            return wxID_OK;
        });
        Premi(Nota()->m_pulsanteNuovaRiga);
        EXPECT_EQ(utente.Volte(), 1);
    }
    // A new row starts without a code and with a quantity of 1. The lookup then brings the name
    // and the list price, shown with a point although the user may type a comma.
    EXPECT_EQ(mostrati, (std::vector<wxString>{"", "1", "Penna", "2.5"}));
    ASSERT_EQ(Nota()->GetRighe().GetCount(), 1u);
    EXPECT_EQ(Nota()->GetRighe()[0].stato, RIGA_NUOVA);
    // A row has no id until the save stores it.
    EXPECT_EQ(Nota()->GetRighe()[0].id, "");
    EXPECT_EQ(Nota()->GetRighe()[0].prezzo_unitario.Valore(), 0.5);
    // 4 x 0.50 = 2.00. Four of the ten pens are on the note, but the stock does not change before
    // OK.
    EXPECT_EQ(RigheGriglia(Nota()), (std::vector<wxString>{"P1|Penna|4|0.50|2.00|A1|A4"}));
    EXPECT_EQ(crvNumeri::Formatta2f(Nota()->GetTotale()), "2.00");
    EXPECT_TRUE(Nota()->m_pulsanteModificaRiga->IsEnabled());
    EXPECT_TRUE(Nota()->m_pulsanteEliminaRiga->IsEnabled());
    EXPECT_FALSE(m_frame->m_modificato);

    // A row without code: typed by hand, with the shipping the total grows.
    {
        crvTestDialogoModale<DialogoRiga> utente([&](DialogoRiga* d) {
            // The quantity is left at the 1 the dialog starts with, so this row is worth 12.50.
            crvTest::Digita(d->m_testoDescrizione, "Trasporto al piano");
            Sostituisci(d->m_testoPrezzo, "12,5");
            Premi(d, DialogoRiga::ID_OK);
            return wxID_OK;
        });
        Premi(Nota()->m_pulsanteNuovaRiga);
    }
    Nota()->m_testoSpeseSpedizione->SetValue("1");
    // 2.00 + 12.50 + 1 of shipping; the taxable amount below leaves the shipping out.
    EXPECT_EQ(crvNumeri::Formatta2f(Nota()->GetTotale()), "15.50");
    EXPECT_EQ(crvNumeri::Formatta2f(Nota()->GetImponibile()), "14.50");

    // Changing a row not yet stored keeps it new; the dialog shows the row.
    crvTest::SelezionaRiga(Nota()->m_griglia, 0);
    {
        crvTestDialogoModale<DialogoRiga> utente([&](DialogoRiga* d) {
            mostrati = {d->m_testoCodice->GetValue(),       d->m_testoDescrizione->GetValue(),
                        d->m_testoQuantita->GetValue(),     d->m_testoPrezzo->GetValue(),
                        d->m_testoPrimoSeriale->GetValue(), d->m_testoUltimoSeriale->GetValue()};
            Sostituisci(d->m_testoQuantita, "3,5");
            Premi(d, DialogoRiga::ID_OK);
            return wxID_OK;
        });
        Premi(Nota()->m_pulsanteModificaRiga);
    }
    // The dialog shows the price as "0.5" where the grid shows 0.50: the field is not padded to
    // two decimals.
    EXPECT_EQ(mostrati, (std::vector<wxString>{"P1", "Penna", "4", "0.5", "A1", "A4"}));
    EXPECT_EQ(Nota()->GetRighe()[0].stato, RIGA_NUOVA);
    EXPECT_EQ(RigheGriglia(Nota())[0], "P1|Penna|3.5|0.50|1.75|A1|A4");
    // The first row is now 3.5 x 0.50 = 1.75, so the total is 1.75 + 12.50 + 1.
    EXPECT_EQ(crvNumeri::Formatta2f(Nota()->GetTotale()), "15.25");

    Premi(Nota()->m_pulsanteOK);
    ASSERT_FALSE(Nota());
    // The inner query fixes the order of the rows before they are joined. Each serial is wrapped
    // in ifnull because in SQL one NULL would turn the whole joined row into NULL.
    EXPECT_EQ(Valore("SELECT group_concat(codice||'|'||descrizione||'|'||quantita||'|'||"
                     "prezzo_unitario||'|'||ifnull(seriale_inizio,'')||'|'||"
                     "ifnull(seriale_fine,''),';') FROM (SELECT * FROM righe_note_vendita "
                     "ORDER BY id)"),
              "P1|Penna|3.5|0.5|A1|A4;|Trasporto al piano|1.0|12.5||");
    EXPECT_EQ(Valore("SELECT totale_ie FROM note_vendita"), "15.25");
    // 10 - 3.5: the last quantity counts, not the 4 first typed, and the row without a code takes
    // no pens.
    EXPECT_DOUBLE_EQ(Giacenza(penna), 6.5);
}

// A row typed at 70,125 (half a cent, exactly so in binary): its cells, the totals, the
// printed note and the stored total all take the cent above.
TEST_F(crvPanelNoteVenditaTest, IMezziCentesimiVannoInSu) {
    long long c = Cliente("Rossi");
    m_frame->ApriPanelNoteVenditaDaPrincipale();
    Premi(Note(), crvPanelNoteVendita::ID_NUOVO);
    ASSERT_TRUE(Nota());
    Nota()->ImpostaCliente(wxString::Format("%lld", c), "Rossi");
    {
        crvTestDialogoModale<DialogoRiga> utente([&](DialogoRiga* d) {
            crvTest::Digita(d->m_testoDescrizione, "Montaggio");
            // 70.125 lies exactly between two cents. Rounding halves to the even digit would give
            // 70.12, the figure that must not appear on the printed page.
            Sostituisci(d->m_testoPrezzo, "70,125");
            Premi(d, DialogoRiga::ID_OK);
            return wxID_OK;
        });
        Premi(Nota()->m_pulsanteNuovaRiga);
        EXPECT_EQ(utente.Volte(), 1);
    }
    EXPECT_EQ(RigheGriglia(Nota()), (std::vector<wxString>{"|Montaggio|1|70.13|70.13||"}));
    // The price went in to the cent, as the note stores it.
    EXPECT_EQ(Nota()->GetRighe()[0].prezzo_unitario.Valore(), 70.13);
    // Columns 3 and 4 are the unit price and the amount. They are checked here as drawn, which may
    // differ from the text that the grid returns.
    for (int colonna : {3, 4})
        EXPECT_EQ(crvTest::TestoDisegnato(Nota()->m_griglia, 0, colonna, Cartella()), "70.13");
    EXPECT_EQ(crvNumeri::Formatta2f(Nota()->GetImponibile()), "70.13");
    EXPECT_EQ(crvNumeri::Formatta2f(Nota()->GetTotale()), "70.13");

    // The print is started by the note's own button, and the pages are then read from the PDF.
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
        [&] {
            Premi(Nota()->m_pulsanteStampa);
            return true;
        },
        Percorso("nota.pdf"));
    ASSERT_EQ(pagine.size(), 1u);
    // The unit price, the amount, the taxable total and the total.
    EXPECT_EQ(pagine[0].Volte("70.13"), 4) << pagine[0].Testo();
    EXPECT_TRUE(pagine[0].Contiene("Imponibile 70.13")) << pagine[0].Testo();
    EXPECT_TRUE(pagine[0].Contiene("TOTALE 70.13")) << pagine[0].Testo();
    EXPECT_FALSE(pagine[0].Trova("70.12")) << pagine[0].Testo();

    Premi(Nota()->m_pulsanteOK);
    ASSERT_FALSE(Nota());
    // No shipping was entered, so the stored total is the row alone, already rounded to the cent.
    EXPECT_EQ(Valore("SELECT totale_ie FROM note_vendita"), "70.13");
}

// A price picked from the warehouse goes into the row as the warehouse holds it, every
// digit, whatever its field shows, and a stored note stores it so; one typed over it goes
// in to the cent, and one typed back as the field showed it keeps the digits it stood
// for. The note's total is its rows as they show, with its shipping of 5.
TEST_F(crvPanelNoteVenditaTest, IlPrezzoSceltoEntraIntero) {
    long long c = Cliente("Rossi");
    const struct {
        const char* nome;
        double listino;
        const char* digitato; // typed over the price picked; null: none
        const char* mostrato; // the field once picked
        double salvato;
        const char *cella, *totale;
    } casi[] = {
        {"above 1000", 1234.5678, nullptr, "1234.5678", 1234.5678, "1234.57", "1239.57"},
        {"17 digits", 1234.5678901234567, nullptr, "1234.56789012346", 1234.5678901234567,
         "1234.57", "1239.57"},
        {"typed back as shown", 0.1 + 0.2, "0,3", "0.3", 0.1 + 0.2, "0.30", "5.30"},
        {"typed over", 1234.5678, "2345,675", "1234.5678", 2345.68, "2345.68", "2350.68"},
    };
    m_frame->ApriPanelNoteVenditaDaPrincipale();
    long n = 0;
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        // A code of its own for each case, so that the lookup finds a single product and does not
        // have to ask which.
        const wxString codice = wxString::Format("L%ld", ++n);
        Prodotto(codice, "Lampada", "", 10, k.listino);
        // The note starts without rows and with its shipping of 5, so the final total is the new
        // row as shown plus 5: 1234.57 + 5 = 1239.57.
        const long long id = NotaSalvata(n, 2024, c, "05/03/2024");
        // The note was written behind the list's back; without a reload Apri would not find it.
        Note()->Aggiorna();
        Apri(id, MODO_MODIFICA);
        ASSERT_TRUE(Nota());
        wxString mostrato;
        {
            crvTestDialogoModale<DialogoRiga> utente([&](DialogoRiga* d) {
                crvTest::Digita(d->m_testoCodice, codice);
                PremiInvio(d->m_testoCodice);
                mostrato = d->m_testoPrezzo->GetValue();
                // In the first two cases digitato is null and the picked price stays. Typing "0,3"
                // over "0.3" must keep 0.1 + 0.2, while "2345,675" is a new price and becomes
                // 2345.68.
                Sostituisci(d->m_testoPrezzo, k.digitato);
                Premi(d, DialogoRiga::ID_OK);
                return wxID_OK;
            });
            Premi(Nota()->m_pulsanteNuovaRiga);
            EXPECT_EQ(utente.Volte(), 1);
        }
        EXPECT_EQ(mostrato, k.mostrato);
        ASSERT_EQ(Nota()->GetRighe().GetCount(), 1u);
        EXPECT_EQ(crvTest::TestoDisegnato(Nota()->m_griglia, 0, 3, Cartella()), k.cella);
        // Seventeen significant digits tell any two doubles apart: 0.1 + 0.2 prints as
        // 0.30000000000000004, whereas a plain 0.3 prints as 0.29999999999999999.
        EXPECT_EQ(wxString::Format("%.17g", Nota()->GetRighe()[0].prezzo_unitario.Valore()),
                  wxString::Format("%.17g", k.salvato));
        Premi(Nota()->m_pulsanteOK);
        ASSERT_FALSE(Nota());
        double v = 0;
        ASSERT_TRUE(Db().LeggiReale("SELECT prezzo_unitario FROM righe_note_vendita WHERE "
                                    "id_nota = ?",
                                    {id}, v));
        // The same digits again, now read from the table: saving must not round the price either.
        EXPECT_EQ(wxString::Format("%.17g", v), wxString::Format("%.17g", k.salvato));
        ASSERT_TRUE(Db().LeggiReale("SELECT totale_ie FROM note_vendita WHERE id = ?", {id}, v));
        EXPECT_EQ(crvNumeri::Formatta2f(v), k.totale);
    }
}

TEST_F(crvPanelNoteVenditaTest, ModificaRigaSalvataECasiDelDialogo) {
    long long c = Cliente("Rossi");
    long long penna = Prodotto("P1", "Penna", "", 10, 2.5);
    // The same code as the first product on purpose, so that the lookup has to ask which one is
    // meant.
    long long rossa = Prodotto("P1", "Penna rossa", "", 8, 3);
    long long id = NotaSalvata(3, 2024, c, "05/03/2024", {{"P1", "Penna", "2", "3.5"}});
    m_frame->ApriPanelNoteVenditaDaPrincipale();
    Apri(id, MODO_MODIFICA);
    ASSERT_TRUE(Nota());

    // Annulla leaves the row as it was.
    {
        crvTestDialogoModale<DialogoRiga> utente([&](DialogoRiga* d) {
            Sostituisci(d->m_testoQuantita, "9");
            Premi(d, DialogoRiga::ID_ANNULLA);
            return wxID_CANCEL;
        });
        Premi(Nota()->m_pulsanteModificaRiga);
    }
    // The row keeps the state of one that is stored and unchanged, so cancelling leaves no trace
    // for the save to act on.
    EXPECT_EQ(Nota()->GetRighe()[0].stato, RIGA_INVARIATA);
    EXPECT_EQ(Nota()->GetRighe()[0].quantita.Valore(), 2.0);

    // An unknown code says so and changes nothing; a code two products share asks
    // which one. An emptied code and description are refused and the dialog stays.
    bool confermatoVuoto = true;
    {
        crvTestDialogoModale<wxSingleChoiceDialog> sceltaProdotto([](wxSingleChoiceDialog* s) {
            EXPECT_EQ(s->GetTitle(), "Scelta prodotto");
            // The second entry is the red pen, as the description, price and stock below confirm.
            s->SetSelection(1);
            return wxID_OK;
        });
        crvTestDialogoModale<DialogoRiga> utente([&](DialogoRiga* d) {
            Sostituisci(d->m_testoCodice, "X9");
            crvTestDialoghi::Get().Rispondi(wxID_OK);
            Premi(d, DialogoRiga::ID_CERCA);
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                      "Nessun prodotto in magazzino con il codice X9");
            EXPECT_EQ(d->m_testoDescrizione->GetValue(), "Penna");

            Sostituisci(d->m_testoDescrizione, "");
            Sostituisci(d->m_testoCodice, "");
            crvTestDialoghi::Get().Rispondi(wxID_OK);
            Premi(d, DialogoRiga::ID_OK);
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore riga");
            // Read while the dialog is still open, right after the refused OK, because the later
            // OK succeeds.
            confermatoVuoto = d->IsConfermato();

            // The lookup replaces the description and the price but not the quantity, which is
            // typed afterwards.
            Sostituisci(d->m_testoCodice, "P1");
            Premi(d, DialogoRiga::ID_CERCA);
            Sostituisci(d->m_testoQuantita, "5");
            Premi(d, DialogoRiga::ID_OK);
            return wxID_OK;
        });
        Premi(Nota()->m_pulsanteModificaRiga);
        EXPECT_EQ(sceltaProdotto.Volte(), 1);
    }
    EXPECT_FALSE(confermatoVuoto);
    ASSERT_EQ(Nota()->GetRighe().GetCount(), 1u);
    // A reference into the editor's own rows, so it must not be used once OK has closed the note.
    const RigaNotaVendita& r = Nota()->GetRighe()[0];
    EXPECT_EQ(r.stato, RIGA_MODIFICATA);
    // The row keeps its id although it now sells another product, so the save can find the stored
    // row.
    EXPECT_FALSE(r.id.empty());
    // 5 x 3.00 = 15.00, with the serials S1 and S2 still those of the stored row.
    EXPECT_EQ(RigheGriglia(Nota())[0], "P1|Penna rossa|5|3.00|15.00|S1|S2");
    EXPECT_EQ(crvNumeri::Formatta2f(Nota()->GetTotale()), "20.00");

    Premi(Nota()->m_pulsanteOK);
    ASSERT_FALSE(Nota());
    EXPECT_EQ(Valore("SELECT descrizione||'|'||quantita||'|'||prezzo_unitario FROM "
                     "righe_note_vendita"),
              "Penna rossa|5.0|3.0");
    // The row now sells the other product: the first gets its two back, the second
    // gives five.
    EXPECT_DOUBLE_EQ(Giacenza(penna), 12);
    // 8 - 5 = 3. The first pen goes from 10 to 12 because the stored quantity of 2 is given back,
    // even though the note was inserted without touching the stock.
    EXPECT_DOUBLE_EQ(Giacenza(rossa), 3);
}

TEST_F(crvPanelNoteVenditaTest, RigheFermeInVisualizzaEDopoLUltimaEliminata) {
    long long c = Cliente("Rossi");
    long long id = NotaSalvata(3, 2024, c, "05/03/2024", {{"P1", "Penna", "2", "3.5"}});
    m_frame->ApriPanelNoteVenditaDaPrincipale();
    Apri(id, MODO_VISUALIZZA);
    ASSERT_TRUE(Nota());
    for (wxBitmapButton* b : {Nota()->m_pulsanteNuovaRiga, Nota()->m_pulsanteModificaRiga,
                              Nota()->m_pulsanteEliminaRiga})
        EXPECT_FALSE(b->IsEnabled());
    // The view must be closed before the same note is opened again for changes.
    Premi(Nota()->m_pulsanteAnnulla);

    Apri(id, MODO_MODIFICA);
    ASSERT_TRUE(Nota());
    EXPECT_TRUE(Nota()->m_pulsanteModificaRiga->IsEnabled());
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(Nota()->m_pulsanteEliminaRiga);
    // The only row is gone, so there is nothing left to change or delete.
    EXPECT_FALSE(Nota()->m_pulsanteModificaRiga->IsEnabled());
    EXPECT_FALSE(Nota()->m_pulsanteEliminaRiga->IsEnabled());
    // Closing asks nothing, and nothing was stored.
    Premi(Nota()->m_pulsanteAnnulla);
    EXPECT_FALSE(Nota());
    // The deletion happened in the editor alone; the stored row would go with OK, which was never
    // pressed.
    EXPECT_EQ(Conta("righe_note_vendita"), 1);
}

// The date is stored as typed and may be incomplete, but a whole date that is not on
// the calendar is refused with the note's own date box, the one of a missing date.
TEST_F(crvPanelNoteVenditaTest, DataComeDigitataMaDelCalendario) {
    long long c = Cliente("Rossi");
    const char* const box = "Bisogna inserire la data per poter proseguire";
    // Each case gives the date to type and the text of the box expected. The refused ones are 31
    // February, day 0 of month 13 and an empty date; "5/3" and "05/03/" are incomplete and pass.
    struct Caso {
        const char* data;
        const char* box; // empty: saved
    } casi[] = {
        {"31/02/2026", box}, {"00/13/2026", box}, {"", box},
        {"29/02/2024", ""},  {"5/3", ""},         {"05/03/", ""},
    };
    m_frame->ApriPanelNoteVenditaDaPrincipale();
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.data);
        // The boxes are counted case by case, so those of the case before must be forgotten.
        crvTestDialoghi::Get().Azzera();
        Premi(Note(), crvPanelNoteVendita::ID_NUOVO);
        ASSERT_TRUE(Nota());
        Nota()->ImpostaCliente(wxString::Format("%lld", c), "Rossi");
        Nota()->m_testoData->SetValue(k.data);
        // Earlier cases may have saved a note, so a refusal is checked against the count just
        // before it and not against zero.
        const long long prima = Conta("note_vendita");
        // True when the expected text is not empty. An answer is queued just for a refusal, so
        // none is left waiting for a later box.
        if (*k.box)
            crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(Nota()->m_pulsanteOK);
        if (*k.box) {
            ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore data");
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, k.box);
            EXPECT_EQ(Conta("note_vendita"), prima);
            ASSERT_TRUE(Nota());
            // A refused note stays open and has to be closed here, so that the next case starts
            // from the list.
            Premi(Nota()->m_pulsanteAnnulla);
        } else {
            EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
            EXPECT_FALSE(Nota());
            // The highest id is the note just saved. Its date must be the text as typed, neither
            // completed nor padded: "5/3" stays "5/3".
            EXPECT_EQ(Valore("SELECT data FROM note_vendita ORDER BY id DESC LIMIT 1"), k.data);
        }
    }
}

// Typing marks nothing, but a save that fails keeps the editor open with what was
// typed and marked as changed, so that Annulla asks before it is lost.
TEST_F(crvPanelNoteVenditaTest, UnSalvataggioFallitoTieneLaNotaEChiedePrimaDiChiudere) {
    long long c = Cliente("Rossi");
    // The trigger makes SQLite reject each insert into note_vendita with this message, which must
    // reach the user inside the error box.
    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER no_note BEFORE INSERT ON note_vendita BEGIN "
                            "SELECT RAISE(ABORT,'nota rifiutata'); END"));
    m_frame->ApriPanelNoteVenditaDaPrincipale();
    Premi(Note(), crvPanelNoteVendita::ID_NUOVO);
    ASSERT_TRUE(Nota());
    Nota()->ImpostaCliente(wxString::Format("%lld", c), "Rossi");
    Nota()->m_testoAggiuntivo->SetValue("Da tenere");
    // With the flag still false, closing at this point would ask nothing; it is the failed save
    // that raises it.
    EXPECT_FALSE(m_frame->m_modificato);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(Nota()->m_pulsanteOK);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.Contains("nota rifiutata"));
    ASSERT_TRUE(Nota());
    // What the user typed is still in the editor, so the save can be tried again.
    EXPECT_EQ(Nota()->GetTestoAggiuntivo(), "Da tenere");
    EXPECT_TRUE(m_frame->m_modificato);

    // No keeps the note open, and the flag stays up, so the next Annulla asks again.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(Nota()->m_pulsanteAnnulla);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
    ASSERT_TRUE(Nota());
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(Nota()->m_pulsanteAnnulla);
    EXPECT_FALSE(Nota());
    // Closing lowers the flag, so a change that was given up does not mark whatever is opened
    // next.
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_EQ(Conta("note_vendita"), 0);
}
