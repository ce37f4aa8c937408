/*
 * Drives the quote editor as a user would, by filling fields and grid cells and pressing its
 * buttons, then checks the database, the list and the message boxes. A successful save closes the
 * editor, so Preventivo() becomes null; a refused one leaves the same panel open with its
 * contents. Answers to message boxes are queued with Rispondi before the press that opens them.
 * The last test runs the same steps on quotes and customer orders, which share a base panel.
 */
#include "controls/vardoTestoData.h"
#include "documents/sales/crvTestPreventivi.h"
#include "support/crvTestDialoghi.h"
#include "controls/vardoGrigliaSelezione.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/datetime.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
// These are column positions in the row grid, counted from 0, so QTA is 4 and PREZZO is 6. They
// have to follow the order of the grid's columns, or Cella would write into the wrong one.
enum { VUOTA, CODICE, DESCR, UM, QTA, IVA, PREZZO, SC1, SC2, TOT, IVATO };
long AnnoCorrente() {
    return wxDateTime::Now().GetYear();
}
} // namespace

class crvSalvataggioPreventivoTest : public crvTestPreventivi {
protected:
    // Looks the grid up through the open editor at each call, so it can be used only while a quote
    // is open and not after a save has closed it.
    wxGrid* Righe() { return Preventivo()->m_grigliaRighe; }
    void Cella(int r, int c, const wxString& v) { Cambia(Righe(), r, c, v); }
    // A new quote for a customer with one row typed in.
    crvPanelOperazioniPreventivi* PreventivoPronto(long long cliente) {
        crvPanelOperazioniPreventivi* e = NuovoPreventivo();
        e->ImpostaCliente(wxString::Format("%lld", cliente), "Rossi");
        // The row must exist before Cella can write to row 0.
        Premi(e->m_pulsanteNuovaRiga);
        Cella(0, DESCR, wxString::FromUTF8("Perché sì"));
        Cella(0, QTA, "2");
        Cella(0, PREZZO, "100");
        // The two discounts apply one after the other, not as a sum: 2 x 100 = 200, less 10% is
        // 180, less 5% is 171. Adding them to 15% would give 170.
        Cella(0, SC1, "10");
        Cella(0, SC2, "5");
        return e;
    }
};

TEST_F(crvSalvataggioPreventivoTest, NuovoPreventivoSalvatoConRigheETesti) {
    long long c = Cliente("Rossi");
    crvPanelOperazioniPreventivi* e = PreventivoPronto(c);
    e->m_testoRiferimento->SetValue("Ordine dell'8");
    e->m_testoAggiuntivo->SetValue(wxString::FromUTF8("Validità 30 giorni"));
    // Emptied on purpose: blank shipping costs are stored as 0.0 and add nothing to the totals.
    e->m_testoSpeseSpedizione->SetValue("");
    e->m_testoData->SetValue("05/03/2024");
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(Preventivo(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), ListaPreventivi());
    EXPECT_FALSE(m_frame->m_modificato);

    ASSERT_EQ(Conta("preventivi"), 1);
    // The year comes from its own field and not from the document's date, which is in 2024 here.
    // The number is 1 because no other quote is stored.
    EXPECT_EQ(Valore("SELECT numero||'/'||anno FROM preventivi"),
              wxString::Format("1/%ld", AnnoCorrente()));
    // The date is typed as day/month/year and stored as year-month-day, unlike the sales note's
    // date, which is kept as typed.
    EXPECT_EQ(Valore("SELECT data FROM preventivi"), "2024-03-05");
    EXPECT_EQ(Valore("SELECT riferimento FROM preventivi"), "Ordine dell'8");
    EXPECT_EQ(Valore("SELECT testo_aggiuntivo FROM preventivi"),
              wxString::FromUTF8("Validità 30 giorni"));
    EXPECT_EQ(Valore("SELECT spese_spedizione FROM preventivi"), "0.0");
    EXPECT_EQ(Valore("SELECT totale_ie FROM preventivi"), "171.0");
    // 171 plus 22% VAT, 37.62, makes 208.62. The list's total further down shows the same amount.
    EXPECT_EQ(Valore("SELECT totale_ic FROM preventivi"), "208.62");
    EXPECT_EQ(Valore("SELECT totale_colli FROM preventivi"), "1");
    // The two type names are joined, so this text means that both values were stored as integers
    // and not as text.
    EXPECT_EQ(Valore("SELECT typeof(numero)||typeof(id_cliente) FROM preventivi"),
              "integerinteger");
    ASSERT_EQ(Conta("righe_preventivi"), 1);
    // SQLite gives 1 for a true comparison, so this checks that the row points to the quote just
    // stored.
    EXPECT_EQ(Valore("SELECT id_preventivo=(SELECT id FROM preventivi) FROM righe_preventivi"),
              "1");
    EXPECT_EQ(Valore("SELECT descrizione FROM righe_preventivi"), wxString::FromUTF8("Perché sì"));
    // The 22 was never typed: it is the VAT rate the new row started with.
    EXPECT_EQ(Valore("SELECT quantita||' '||prezzo_unitario||' '||iva_perc||' '||sconto||' '||"
                     "sconto2 FROM righe_preventivi"),
              "2.0 100.0 22.0 10.0 5.0");
    // The saved quote is listed.
    ASSERT_EQ(ListaPreventivi()->Griglia()->GetNumberRows(), 1);
    EXPECT_EQ(ListaPreventivi()->m_testoTotale->GetLabel(), "Totale    208.62");
}

TEST_F(crvSalvataggioPreventivoTest, ControlliFermanoIlSalvataggio) {
    long long c = Cliente("Rossi");
    // Holds number 5 in the current year, for the clash tested further down. It is also the one
    // quote counted while saves are being refused.
    PreventivoSalvato(5, AnnoCorrente(), c, {});
    // No customer and an invalid date: both boxes, customer first, nothing written.
    crvPanelOperazioniPreventivi* e = NuovoPreventivo();
    e->m_testoData->SetValue("31/13/2024");
    // One answer for each of the two boxes expected. The count taken before the press lets the
    // test look at just those two, in order.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    size_t prima = crvTestDialoghi::Get().Numero();
    Premi(e->m_pulsanteSalva);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), prima + 2);
    EXPECT_EQ(crvTestDialoghi::Get().Mostrati()[prima].titolo, "Errore cliente");
    EXPECT_EQ(crvTestDialoghi::Get().Mostrati()[prima + 1].titolo, "Errore data");
    EXPECT_EQ(Preventivo(), e);
    EXPECT_EQ(Conta("preventivi"), 1);

    // A number already used in the year is refused; in another year it is free.
    e->ImpostaCliente(wxString::Format("%lld", c), "Rossi");
    // Customer and date are now valid, so the number is the only thing left to refuse. The clash
    // is looked up by the year field, which still holds the current year, and not by the 2024
    // date.
    e->m_testoData->SetValue("05/03/2024");
    e->m_testoNumero->SetValue("5");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore numero");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Attenzione,\n il numero del preventivo e' gia utilizzato,\n cambiarlo prima di "
              "proseguire");
    EXPECT_EQ(Preventivo(), e);
    EXPECT_EQ(Conta("preventivi"), 1);
    e->m_testoAnno->SetValue(wxString::Format("%ld", AnnoCorrente() - 1));
    // No answer is queued here because no box is expected; the same number 5 is accepted one year
    // earlier.
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(Preventivo(), nullptr);
    EXPECT_EQ(Conta("preventivi"), 2);

    // An emptied number takes the proposed one, an emptied year the current year.
    e = NuovoPreventivo();
    e->ImpostaCliente(wxString::Format("%lld", c), "Rossi");
    // Read before the field is cleared, as it is the only record of the proposed number and the
    // query below finds the quote by it.
    wxString proposto = e->m_testoNumero->GetValue();
    e->m_testoNumero->SetValue("");
    e->m_testoAnno->SetValue("");
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(Preventivo(), nullptr);
    EXPECT_EQ(Valore("SELECT anno FROM preventivi WHERE numero=" + proposto),
              wxString::Format("%ld", AnnoCorrente()));
}

TEST_F(crvSalvataggioPreventivoTest, ModificaAggiornaEliminaRigheESvuotaAltraDestinazione) {
    long long c = Cliente("Rossi");
    // Exists only to occupy number 3 in 2023, for the refusal at the end of the test.
    long long altro = PreventivoSalvato(3, 2023, c, {});
    long long id = PreventivoSalvato(3, 2024, c,
                                     {{"A1", "Pinza", "2", "10", "22", "0", "0", "L1", "2"},
                                      {"A2", "Chiave", "1", "5", "22", "0", "0", "", "1"},
                                      {"A3", "Martello", "1", "7", "22", "0", "0", "", "1"}});
    crvPanelOperazioniPreventivi* e = ApriPreventivo(id, MODO_MODIFICA);
    ASSERT_TRUE(e);
    Cella(0, QTA, "4");           // an update
    Righe()->SetGridCursor(1, 0); // a delete
    // Deleting a row asks for confirmation, so the yes has to be queued before each press.
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e->m_pulsanteEliminaRiga);
    Premi(e->m_pulsanteNuovaRiga); // added and removed again: no trace
    // With A2 gone, A1 and A3 are rows 0 and 1, and the row just added is row 2. Once it is
    // removed, the next new row takes index 2 again.
    Righe()->SetGridCursor(2, 0);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(e->m_pulsanteEliminaRiga);
    Premi(e->m_pulsanteNuovaRiga); // an insert
    Cella(2, CODICE, "NUOVO");
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(Preventivo(), nullptr);

    // The inner query sorts by id so that the codes are joined in a known order. NUOVO shows
    // quantity 1.0 although none was typed, as a new row starts with it.
    EXPECT_EQ(Valore("SELECT group_concat(codice||':'||quantita,' ') FROM (SELECT * FROM "
                     "righe_preventivi ORDER BY id)"),
              "A1:4.0 A3:1.0 NUOVO:1.0");
    // The edited row keeps what no column shows.
    EXPECT_EQ(Valore("SELECT lotto||' '||colli||' '||seriale_inizio||' '||peso_lordo FROM "
                     "righe_preventivi WHERE codice='A1'"),
              "L1 2 S1 1.5");
    EXPECT_EQ(Valore("SELECT ragione_sociale_altra_dest||prov_altra_dest FROM preventivi WHERE "
                     "id=" +
                     wxString::Format("%lld", id)),
              "");
    // 4 x 10 for A1 plus 1 x 7 for A3 makes 47. The new row has no price and adds nothing.
    EXPECT_EQ(Valore("SELECT totale_ie FROM preventivi WHERE id=" + wxString::Format("%lld", id)),
              "47.0");

    // Changing only the year to one where the number is taken is refused.
    e = ApriPreventivo(id, MODO_MODIFICA);
    e->m_testoAnno->SetValue("2023");
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e->m_pulsanteSalva);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore numero");
    EXPECT_EQ(Preventivo(), e);
    (void)altro;
}

TEST_F(crvSalvataggioPreventivoTest, UnErroreNonLasciaNullaDiParziale) {
    long long c = Cliente("Rossi");
    ASSERT_TRUE(Db().EseguiScript("CREATE TRIGGER no_righe BEFORE INSERT ON righe_preventivi "
                                  "BEGIN SELECT RAISE(ABORT,'righe rifiutate'); END;"));
    crvPanelOperazioniPreventivi* e = PreventivoPronto(c);
    // Typing may already have marked the frame as changed. Clearing the mark here means that
    // finding it set at the end is due to the failed save.
    m_frame->m_modificato = false;
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e->m_pulsanteSalva);
    const crvBoxMostrato& box = crvTestDialoghi::Get().Ultimo();
    EXPECT_EQ(box.titolo, "Errore DB");
    EXPECT_TRUE(box.testo.StartsWith("Errore durante il salvataggio delal riga preventivo (INSERT"))
        << box.testo;
    // The box carries both the statement that failed and the text raised by the trigger.
    EXPECT_TRUE(box.testo.Contains("righe rifiutate"));
    // Nothing stored, the editor open with what was typed and still changed.
    EXPECT_EQ(Conta("preventivi"), 0);
    EXPECT_EQ(Preventivo(), e);
    EXPECT_EQ(e->GetRighe().GetCount(), 1u);
    EXPECT_TRUE(m_frame->m_modificato);
}

// A stored quote or order whose number field is emptied is refused, whatever its
// year: nothing stands in for the number. Typed again with another year, the number
// is checked there like a typed one.
TEST_F(crvSalvataggioPreventivoTest, NumeroSvuotatoSiRifiutaEInUnAltroAnnoVieneVerificato) {
    long long c = Cliente("Rossi");
    // Quotes and orders are set up alike: number 7 is taken in 2023 and 2024 and free in 2022. The
    // 2024 document is the one opened and edited.
    PreventivoSalvato(7, 2023, c, {});
    long long preventivo = PreventivoSalvato(7, 2024, c, {});
    OrdineSalvato(7, 2023, c, "Da evadere", {});
    long long ordine = OrdineSalvato(7, 2024, c, "Da evadere", {});
    struct Caso {
        // The calls are kept as functions so that each editor opens only when its turn comes. Both
        // return the shared base panel, which lets one loop handle quotes and orders.
        std::function<crvPanelOperazioniDocumento*()> apri;
        std::function<crvPanelOperazioniDocumento*()> aperto;
        wxString tabella, testo, aggiornamento;
    } casi[] = {
        {[&] { return ApriPreventivo(preventivo, MODO_MODIFICA); }, [&] { return Preventivo(); },
         "preventivi",
         "Attenzione,\n il numero del preventivo e' gia utilizzato,\n cambiarlo prima di "
         "proseguire",
         "Errore durante l'aggiornamento della preventivi (UPDATE preventivi SET "},
        {[&] { return ApriOrdine(ordine, MODO_MODIFICA); }, [&] { return Ordine(); },
         "ordini_cliente",
         "Attenzione,\n il numero dell'ordine e' gia utilizzato,\n cambiarlo prima di "
         "proseguire",
         "Errore durante l'aggiornamento dell'ordine (UPDATE ordini_cliente SET "},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.tabella.ToStdString());
        crvPanelOperazioniDocumento* e = caso.apri();
        ASSERT_TRUE(e);
        // With the number empty the save is refused by the update itself, with a database error,
        // and not by the check for used numbers, even though 2023 already has a 7.
        e->m_testoNumero->SetValue("");
        e->m_testoAnno->SetValue("2023");
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(e->m_pulsanteSalva);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
        EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(caso.aggiornamento));
        EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.EndsWith("): numero o anno mancante"));
        EXPECT_EQ(caso.aperto(), e);
        // The document must still be stored under 2024, as the refused save may not move it.
        EXPECT_EQ(Valore("SELECT count(*) FROM " + caso.tabella + " WHERE numero=7 AND anno=2024"),
                  "1");
        // The year field still holds 2023 from the first attempt, so typing 7 again meets the
        // other document with that number and year.
        crvTest::Digita(e->m_testoNumero, "7");
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(e->m_pulsanteSalva);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore numero");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, caso.testo);
        EXPECT_EQ(caso.aperto(), e);
        EXPECT_EQ(Valore("SELECT count(*) FROM " + caso.tabella + " WHERE numero=7 AND anno=2023"),
                  "1");
        // In a year where the number is free the save goes through.
        e->m_testoAnno->SetValue("2022");
        Premi(e->m_pulsanteSalva);
        EXPECT_EQ(caso.aperto(), nullptr);
        // 2024 is gone from the list: the document moved to 2022 and was not copied, and the one
        // of 2023 is untouched.
        EXPECT_EQ(Valore("SELECT group_concat(anno) FROM (SELECT anno FROM " + caso.tabella +
                         " WHERE numero=7 ORDER BY anno)"),
                  "2022,2023");
    }
}
