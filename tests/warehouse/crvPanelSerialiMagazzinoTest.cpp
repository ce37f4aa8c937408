/*
 * Drives the list of a product's serial ranges, and the dialog that edits one range, through the
 * frame and real button events, then compares the grid with the rows of dettagli_magazzino. The
 * fixture seeds ranges straight into the table and opens the panel from the product list. A press
 * runs its dialog and message boxes before it returns, so scripted answers have to be queued
 * before the press, in the order the boxes appear. The last test builds the dialog without the
 * panel, to follow the frame's m_modificato mark.
 */
#include "warehouse/crvPanelSerialiMagazzino.h"
#include "app/crvApp.h"
#include "app/crvFramePrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvDialogSeriali.h"
#include "warehouse/crvPanelMagazzino.h"
#include "warehouse/crvTestDialogoModale.h"
#include "warehouse/crvTestMagazzino.h"
#include <wx/anybutton.h>
#include <wx/config.h>
#include <wx/textctrl.h>

namespace {
using P = crvPanelSerialiMagazzino;
using D = crvDialogSeriali;

// A missing button is a fatal failure, but ASSERT_TRUE leaves only this helper: the calling script
// goes on to its next statement.
void PremiNelDialogo(D* d, int id) {
    wxAnyButton* b = dynamic_cast<wxAnyButton*>(d->FindWindow(id));
    ASSERT_TRUE(b);
    crvTest::PremiPulsante(b);
}

// The user types the two serials and presses OK.
std::function<int(D*)> Conferma(const wxString& primo, const wxString& ultimo) {
    // Captured by value: the script runs later, inside the press that opens the dialog, when the
    // strings passed to Conferma may be gone.
    return [=](D* d) {
        d->CampoPrimo()->SetValue(primo);
        d->CampoUltimo()->SetValue(ultimo);
        PremiNelDialogo(d, D::ID_OK);
        return wxID_OK;
    };
}
} // namespace

class crvPanelSerialiMagazzinoTest : public crvTestPanelMagazzino {
protected:
    // Bypasses the panel, so one that is already open shows the new range only after Aggiorna().
    void Intervallo(long long prodotto, const wxString& primo, const wxString& ultimo) {
        ASSERT_TRUE(m_db->Esegui("INSERT INTO dettagli_magazzino VALUES (?,?,?)",
                                 {prodotto, primo, ultimo}));
    }
    // The product's ranges as stored, "first|last", by first serial.
    std::vector<wxString> Memorizzati(long long prodotto) {
        std::vector<wxString> v;
        // EXPECT, since a fatal assertion can't be used in a function that returns a value. The
        // second sort key settles the order of ranges sharing a first serial.
        EXPECT_TRUE(m_db->Esegui("SELECT seriale_inizio,seriale_fine FROM dettagli_magazzino "
                                 "WHERE id_prodotto = ? ORDER BY seriale_inizio,seriale_fine",
                                 {prodotto}, [&](const crvRigaDb& r) {
                                     v.push_back(r.TestoEsatto(0) + "|" + r.TestoEsatto(1));
                                     return true;
                                 }));
        return v;
    }
    // Uses the same "first|last" form as Memorizzati, so one expected list can be checked against
    // both the screen and the table.
    std::vector<wxString> Griglia(P* p) {
        std::vector<wxString> v;
        for (int r = 0; r < p->Griglia()->GetNumberRows(); ++r)
            v.push_back(p->Griglia()->GetCellValue(r, 0) + "|" + p->Griglia()->GetCellValue(r, 1));
        return v;
    }
    bool Abilitato(P* p, int id) { return p->FindWindow(id)->IsEnabled(); }
    P* Apri(long long prodotto) {
        ApriLista();
        m_frame->ApriPanelSerialiMagazzinoDaMagazzino(wxString::Format("%lld", prodotto));
        return m_frame->m_panelSerialiMagazzino;
    }
};

TEST_F(crvPanelSerialiMagazzinoTest, TheProductListOpensTheRangesOfItsCursorRow) {
    const long long f = Fornitore("F");
    const long long a = Prodotto({{"id_fornitore", f}, {"descrizione", "A"}});
    const long long b = Prodotto({{"id_fornitore", f}, {"descrizione", "B"}});
    // Put in as 9 then 10, so neither insertion order nor numeric order gives the expected list:
    // as text "10" comes before "9".
    Intervallo(b, "9", "19");
    Intervallo(b, "10", "12");
    Intervallo(a, "1", "2");
    crvPanelMagazzino* lista = ApriLista();
    // The second row, so a panel that took the first product would fail; A's range "1|2" must not
    // appear either.
    crvTest::SelezionaRiga(lista->Griglia(), 1);
    wxCommandEvent evento;
    lista->ApriSeriali(evento);
    P* p = m_frame->m_panelSerialiMagazzino;
    ASSERT_TRUE(p);
    EXPECT_EQ(m_frame->PanelMostrato(), p);
    EXPECT_EQ(p->IdProdotto(), wxString::Format("%lld", b));
    // Sorted by the first serial as text.
    EXPECT_EQ(Griglia(p), (std::vector<wxString>{"10|12", "9|19"}));

    p->Griglia()->SetColSize(1, 77);
    Premi(P::ID_ESCI);
    EXPECT_EQ(m_frame->PanelMostrato(), lista);
    EXPECT_EQ(wxGetApp().GetConfig()->ReadLong("dimensioni_colonne/seriali_magazzino/1", 0), 77);
    // The panel is taken from the frame again, so the check doesn't depend on p outliving the
    // exit. The width 77 must come back from the configuration.
    lista->ApriSeriali(evento);
    EXPECT_EQ(m_frame->m_panelSerialiMagazzino->Griglia()->GetColSize(1), 77);
}

TEST_F(crvPanelSerialiMagazzinoTest, NewChangeAndDeleteWriteAtOnce) {
    const long long f = Fornitore("F");
    const long long prodotto = Prodotto({{"id_fornitore", f}, {"descrizione", "A"}});
    const long long altro = Prodotto({{"id_fornitore", f}, {"descrizione", "B"}});
    // A bystander for the delete at the end. The apostrophes here and below would break any SQL
    // that pasted the serials in as quoted text.
    Intervallo(altro, "O'1", "O'9");
    P* p = Apri(prodotto);
    EXPECT_TRUE(Griglia(p).empty());
    EXPECT_FALSE(Abilitato(p, P::ID_MODIFICA));
    EXPECT_FALSE(Abilitato(p, P::ID_ELIMINA));

    {
        crvTestDialogoModale<D> utente(Conferma(L"A'1 città", "A'9"));
        Premi(P::ID_NUOVO);
        EXPECT_EQ(utente.Volte(), 1);
    }
    EXPECT_EQ(Memorizzati(prodotto), std::vector<wxString>{L"A'1 città|A'9"});
    EXPECT_EQ(Griglia(p), std::vector<wxString>{L"A'1 città|A'9"});
    EXPECT_TRUE(Abilitato(p, P::ID_MODIFICA));
    // The range is already in the table, so the mark the dialog sets while typing must not remain.
    EXPECT_FALSE(m_frame->m_modificato);

    // Two identical ranges change and go together; both fields empty is a range too.
    {
        crvTestDialogoModale<D> utente(Conferma("", ""));
        Premi(P::ID_NUOVO);
        crvTestDialogoModale<D> ancora(Conferma(L"A'1 città", "A'9"));
        Premi(P::ID_NUOVO);
    }
    ASSERT_EQ(Griglia(p), (std::vector<wxString>{"|", L"A'1 città|A'9", L"A'1 città|A'9"}));
    // The empty serial sorts first, so the twins are rows 1 and 2. A table row holds just product,
    // first and last serial, and a change reaches all rows with the same three: editing row 2
    // alters row 1 too.
    crvTest::SelezionaRiga(p->Griglia(), 2);
    {
        crvTestDialogoModale<D> utente([](D* d) {
            EXPECT_EQ(d->GetPrimoSeriale(), L"A'1 città");
            EXPECT_EQ(d->GetUltimoSeriale(), "A'9");
            d->CampoUltimo()->SetValue("A'99");
            PremiNelDialogo(d, D::ID_OK);
            return wxID_OK;
        });
        Premi(P::ID_MODIFICA);
    }
    EXPECT_EQ(Memorizzati(prodotto),
              (std::vector<wxString>{"|", L"A'1 città|A'99", L"A'1 città|A'99"}));

    crvTest::SelezionaRiga(p->Griglia(), 1);
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(P::ID_ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sicuro di voler elminare i seriali selezionati?");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Conferma eliminazione");
    EXPECT_EQ(Memorizzati(prodotto).size(), 3u);
    crvTest::SelezionaRiga(p->Griglia(), 1);
    // One selected row removes both twins, taking the table from three rows to one.
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(P::ID_ELIMINA);
    EXPECT_EQ(Memorizzati(prodotto), std::vector<wxString>{"|"});
    EXPECT_EQ(Griglia(p), std::vector<wxString>{"|"});
    // The other product's range is untouched.
    EXPECT_EQ(Memorizzati(altro), std::vector<wxString>{"O'1|O'9"});
}

TEST_F(crvPanelSerialiMagazzinoTest, CancellingWritesNothingAndFailuresAreReported) {
    const long long prodotto = Prodotto({{"id_fornitore", Fornitore("F")}});
    P* p = Apri(prodotto);
    {
        crvTestDialogoModale<D> utente([](D* d) {
            d->CampoPrimo()->SetValue("1");
            // Leaving with a typed serial raises a question. It is box 0 of the count checked
            // further down.
            crvTestDialoghi::Get().Rispondi(wxID_YES);
            PremiNelDialogo(d, D::ID_ANNULLA);
            return wxID_CANCEL;
        });
        Premi(P::ID_NUOVO);
    }
    EXPECT_TRUE(Memorizzati(prodotto).empty());
    EXPECT_FALSE(m_frame->m_modificato);

    // Renaming makes both the insert and the reread after it fail, yet keeps the table for later.
    // Hence two OK answers and three boxes in all: the question, the write error, the read error.
    ASSERT_TRUE(m_db->EseguiScript("ALTER TABLE dettagli_magazzino RENAME TO vecchi"));
    {
        crvTestDialogoModale<D> utente(Conferma("1", "2"));
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(P::ID_NUOVO);
    }
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 3u);
    const crvBoxMostrato& scrittura = crvTestDialoghi::Get().Mostrati()[1];
    EXPECT_EQ(scrittura.titolo, "Errore DB");
    EXPECT_EQ(scrittura.testo,
              "Errore durante il salvataggio dei seriali: no such table: dettagli_magazzino");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante la lettura della tabella dettagli_magazzino: no such table: "
              "dettagli_magazzino");
    EXPECT_FALSE(Abilitato(p, P::ID_ELIMINA));

    // Another program holding the file: said in words, and nothing changes.
    ASSERT_TRUE(m_db->EseguiScript("ALTER TABLE vecchi RENAME TO dettagli_magazzino"));
    Intervallo(prodotto, "5", "6");
    // The range went in behind the panel's back; without a refresh there would be no row to
    // delete.
    p->Aggiorna();
    const struct {
        int pulsante;
        const char* testo;
    } occupato[] = {
        {P::ID_NUOVO, "Errore durante il salvataggio dei seriali: il file è in uso da un altro "
                      "programma; riprovare più tardi.\nNon è stato salvato nulla."},
        {P::ID_ELIMINA, "Errore durante l'eliminazione del seriale: il file è in uso da un altro "
                        "programma; riprovare più tardi.\nNon è stato eliminato nulla."},
    };
    for (const auto& c : occupato) {
        crvSecondoProgramma altro(m_db->Percorso());
        // BEGIN IMMEDIATE takes SQLite's write lock while others can still read; the update sets
        // the column to itself, so no data changes.
        ASSERT_TRUE(altro.Esegui("BEGIN IMMEDIATE; UPDATE dettagli_magazzino SET id_prodotto = "
                                 "id_prodotto;"));
        // A short wait makes the locked write fail quickly; the longer one is set again after the
        // rollback.
        sqlite3_busy_timeout(m_db->Handle(), 50);
        crvTest::SelezionaRiga(p->Griglia(), 0);
        crvTestDialoghi::Get().Azzera();
        crvTestDialogoModale<D> utente(Conferma("7", "8"));
        // Deleting asks first, so Yes must be queued ahead of the OK for the error box. That gives
        // two boxes and no serial dialog, against one box and one dialog for a new range.
        if (c.pulsante == P::ID_ELIMINA)
            crvTestDialoghi::Get().Rispondi(wxID_YES);
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(c.pulsante);
        EXPECT_EQ(utente.Volte(), c.pulsante == P::ID_NUOVO ? 1 : 0);
        ASSERT_EQ(crvTestDialoghi::Get().Mostrati().size(), c.pulsante == P::ID_ELIMINA ? 2u : 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, wxString::FromUTF8(c.testo));
        // The failed write must not leave a transaction open on the panel's own connection.
        EXPECT_EQ(m_db->ProfonditaTransazione(), 0);
        ASSERT_TRUE(altro.Esegui("ROLLBACK;"));
        sqlite3_busy_timeout(m_db->Handle(), 2000);
        EXPECT_EQ(Memorizzati(prodotto), std::vector<wxString>{"5|6"});
        EXPECT_EQ(Griglia(p), std::vector<wxString>{"5|6"});
    }
}

class crvDialogSerialiTest : public crvTestPanelMagazzino {};

TEST_F(crvDialogSerialiTest, UnsavedChangesMarkAndQuestionOnAnnulla) {
    // The question depends on the frame's mark, not on typing alone: the last case types nothing
    // but is asked because the mark was already set. Closing restores the earlier mark, so it ends
    // false in the third case and true in the fourth; answering No keeps the dialog open and
    // marked.
    const struct {
        bool segnatoPrima;
        bool digita;
        int risposta; // 0: no question expected
        bool chiuso;
        bool segnatoDopo;
    } casi[] = {
        {false, false, 0, true, false},
        {false, true, wxID_NO, false, true},
        {false, true, wxID_YES, true, false},
        {true, false, wxID_YES, true, true},
    };
    for (auto& c : casi) {
        m_frame->m_modificato = c.segnatoPrima;
        D* d = new D(m_frame, "1", "2");
        EXPECT_EQ(d->GetTitle(), "Seriali");
        // Filling the fields from the constructor must not count as a change.
        EXPECT_EQ(m_frame->m_modificato, c.segnatoPrima);
        if (c.digita) {
            // Typing at the end turns "2" into "20"; at the start it would give "02".
            d->CampoUltimo()->SetInsertionPointEnd();
            crvTest::Digita(d->CampoUltimo(), "0");
        }
        d->Show();
        if (c.risposta)
            crvTestDialoghi::Get().Rispondi(c.risposta);
        // The recorder's count keeps growing from case to case, so only the difference is checked.
        const size_t prima = crvTestDialoghi::Get().Numero();
        PremiNelDialogo(d, D::ID_ANNULLA);
        EXPECT_EQ(crvTestDialoghi::Get().Numero() - prima, c.risposta ? 1u : 0u);
        EXPECT_EQ(d->IsShown(), !c.chiuso);
        EXPECT_FALSE(d->IsConfermato());
        EXPECT_EQ(m_frame->m_modificato, c.segnatoDopo);
        // Cancelling doesn't restore the text, so a caller has to consult IsConfermato() before
        // using the serials.
        EXPECT_EQ(d->GetUltimoSeriale(), c.digita ? "20" : "2");
        d->Destroy();
        // Destroy() on a dialog defers the deletion to the event loop; running it here clears the
        // dialog away before the next case.
        crvTest::SvuotaEventi();
    }

    // OK puts the mark back and confirms, also with both fields empty; the fields take
    // twenty characters.
    m_frame->m_modificato = false;
    D* d = new D(m_frame, "", "");
    // Of 25 typed digits the field keeps 20, and typing sets the mark that OK must then put back
    // to false.
    crvTest::Digita(d->CampoPrimo(), wxString('7', 25));
    EXPECT_EQ(d->GetPrimoSeriale(), wxString('7', 20));
    EXPECT_TRUE(m_frame->m_modificato);
    d->CampoPrimo()->SetValue("");
    d->Show();
    PremiNelDialogo(d, D::ID_OK);
    EXPECT_TRUE(d->IsConfermato());
    EXPECT_FALSE(d->IsShown());
    EXPECT_FALSE(m_frame->m_modificato);
    EXPECT_EQ(d->GetPrimoSeriale(), "");
    d->Destroy();
}
