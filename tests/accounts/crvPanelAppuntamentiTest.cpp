/*
 * Opens the appointments panel from the home page's button, as a user does, and checks its
 * columns, its buttons and the dialog behind Nuovo. Collaborators are stored before Apri, because
 * the panel's columns are compared with what the database held when it was opened. Answers to
 * dialogs are queued before the click that shows them. The dialog's own tests create it directly,
 * without the panel.
 */
#include "accounts/crvDialogAppuntamento.h"
#include "accounts/crvPanelAppuntamenti.h"
#include "app/crvApp.h"
#include "app/crvPanelPrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/anybutton.h>
#include <wx/calctrl.h>
#include <wx/choice.h>
#include <wx/config.h>
#include <wx/scrolwin.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace {
using P = crvPanelAppuntamenti;
using D = crvDialogAppuntamento;
} // namespace

class crvPanelAppuntamentiTest : public crvTestAnagrafiche {
protected:
    // ASSERT_TRUE leaves only this helper when the insert fails; the test goes on, and the message
    // shows the database's reason.
    void Collaboratore(long id, const wxString& nome) {
        ASSERT_TRUE(Db().Esegui("INSERT INTO collaboratori (id, ragione_sociale) VALUES (?, ?)",
                                {id, nome}))
            << Db().UltimoErrore();
    }
    P* Apri() {
        crvPanelPrincipale* home = m_frame->m_panelPrincipale;
        wxAnyButton* b = wxDynamicCast(
            home->ColonnaPulsanti()->FindWindow(crvPanelPrincipale::ID_APPUNTAMENTI), wxAnyButton);
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. A
        // missing button fails here without being pressed.
        EXPECT_TRUE(b && crvTest::PremiPulsante(b));
        return m_frame->m_panelAppuntamenti;
    }
    static std::vector<wxString> Etichette(P* p) {
        std::vector<wxString> v;
        for (int c = 0; c < p->Griglia()->GetNumberCols(); ++c)
            v.push_back(p->Griglia()->GetColLabelValue(c));
        return v;
    }
};

TEST_F(crvPanelAppuntamentiTest, HomeButtonShowsOneColumnPerCollaboratorAndEsciGoesBack) {
    // Stored as 3, 1, 2 so that the order of insertion cannot pass for the order of the columns.
    // Names and ids sort alike here; the test with nameless collaborators tells the two apart.
    Collaboratore(3, "Terzo");
    Collaboratore(1, L"Niccolò");
    Collaboratore(2, "Secondo");
    wxWindow* home = m_frame->PanelMostrato();
    P* p = Apri();
    ASSERT_TRUE(p);
    EXPECT_EQ(m_frame->PanelMostrato(), p);
    EXPECT_EQ(Etichette(p), (std::vector<wxString>{L"Niccolò", "Secondo", "Terzo"}));
    // The temporary vector lives until the end of the statement, long enough for the array to copy
    // its three strings.
    EXPECT_EQ(p->IdCollaboratori(), wxArrayString(3, std::vector<wxString>{"1", "2", "3"}.data()));
    EXPECT_EQ(p->Griglia()->GetNumberRows(), 0);
    EXPECT_TRUE(p->Calendario()->GetDate().IsSameDate(wxDateTime::Today()));

    // Modifica, Elimina and the calendar change nothing.
    Premi(p, P::ID_MODIFICA);
    Premi(p, P::ID_ELIMINA);
    p->Calendario()->SetDate(wxDateTime(1, wxDateTime::Mar, 2015));
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    EXPECT_EQ(m_frame->PanelMostrato(), p);

    p->Griglia()->SetColSize(1, 42);
    Premi(p, P::ID_ESCI);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), home);
    wxConfigBase* config = wxGetApp().GetConfig();
    // The key ends with the column's position, counted from 0: 1 is the second collaborator. Three
    // columns use 0 to 2, so there must be no entry 3.
    EXPECT_EQ(config->ReadLong("dimensioni_colonne/appuntamenti/1", 0), 42);
    EXPECT_FALSE(config->HasEntry("dimensioni_colonne/appuntamenti/3"));

    // Widths belong to positions: without the first collaborator, Terzo takes column 1's.
    ASSERT_TRUE(Db().Esegui("DELETE FROM collaboratori WHERE id = 1"));
    p = Apri();
    EXPECT_EQ(Etichette(p), (std::vector<wxString>{"Secondo", "Terzo"}));
    EXPECT_EQ(p->Griglia()->GetColSize(1), 42);
}

TEST_F(crvPanelAppuntamentiTest, NuovoRunsTheDialogAndKeepsNothing) {
    Collaboratore(1, "Primo");
    P* p = Apri();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, P::ID_NUOVO);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Appuntamento");
    crvTest::SvuotaEventi();
    // The dialog was accepted with OK, yet the grid keeps its single column and no rows.
    EXPECT_EQ(Etichette(p), std::vector<wxString>{"Primo"});
    EXPECT_EQ(p->Griglia()->GetNumberRows(), 0);
    EXPECT_EQ(m_frame->PanelMostrato(), p);
}

TEST_F(crvPanelAppuntamentiTest, NoCollaboratorsAndAFailedReadGiveAnEmptyGrid) {
    P* p = Apri();
    EXPECT_EQ(p->Griglia()->GetNumberCols(), 0);
    Premi(p, P::ID_ESCI);
    crvTest::SvuotaEventi();
    // With no columns there is no width to store, so leaving the panel must not even create the
    // group.
    EXPECT_FALSE(wxGetApp().GetConfig()->HasGroup("dimensioni_colonne/appuntamenti"));

    // Renaming the table makes the panel's query fail while the connection stays usable. The panel
    // must still open, with no columns, after its error box.
    ASSERT_TRUE(Db().EseguiScript("ALTER TABLE collaboratori RENAME TO vecchi"));
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    p = Apri();
    ASSERT_TRUE(p);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante la lettura dei collaboratori: no such table: collaboratori");
    EXPECT_EQ(p->Griglia()->GetNumberCols(), 0);
}

class crvDialogAppuntamentoTest : public crvTestAnagrafiche {};

TEST_F(crvDialogAppuntamentoTest, FieldsRangesAndBothButtonsClose) {
    const struct {
        std::vector<wxString> nomi, id;
        int selezione;
    } casi[] = {{{"Primo", "Secondo"}, {"1", "2"}, 0},
                // The ids are never read: another length changes nothing.
                {{"Solo"}, {}, 0},
                {{}, {"7"}, wxNOT_FOUND}};
    // Three sets of names and ids, each closed once with either button, make six dialogs. The
    // first name is preselected; without names the choice has no selection, even if there is an
    // id.
    for (auto& c : casi) {
        for (int pulsante : {D::ID_OK, D::ID_ANNULLA}) {
            wxArrayString nomi, id;
            for (auto& n : c.nomi)
                nomi.Add(n);
            for (auto& i : c.id)
                id.Add(i);
            D* d = new D(nullptr, nomi, id);
            EXPECT_EQ(d->GetTitle(), "Appuntamento");
            EXPECT_EQ(d->SceltaCollaboratore()->GetCount(), c.nomi.size());
            EXPECT_EQ(d->SceltaCollaboratore()->GetSelection(), c.selezione);
            // 55 characters are typed and the field keeps the first 50.
            crvTest::Digita(d->TestoCliente(), wxString('y', 55));
            EXPECT_EQ(d->TestoCliente()->GetValue().length(), 50u);
            for (wxSpinCtrl* s : {d->OraInizio(), d->OraFine()}) {
                EXPECT_EQ(s->GetMin(), 0);
                EXPECT_EQ(s->GetMax(), 23);
                EXPECT_EQ(s->GetValue(), 0);
            }
            for (wxSpinCtrl* s : {d->MinutiInizio(), d->MinutiFine()}) {
                EXPECT_EQ(s->GetMin(), 0);
                EXPECT_EQ(s->GetMax(), 59);
            }
            // An end before the start is accepted.
            d->OraInizio()->SetValue(18);
            d->OraFine()->SetValue(9);
            // Shown without a modal loop, so the test itself can press the button and then look at
            // the window.
            d->Show();
            Premi(d, pulsante);
            EXPECT_FALSE(d->IsShown());
            // Destroy() puts off the deletion of a top-level window; emptying the event queue lets
            // it happen before the next dialog is made.
            d->Destroy();
            crvTest::SvuotaEventi();
        }
    }
}

// A collaborator without a name, empty or NULL, heads a column with an empty label,
// not the grid's letter for that column.
TEST_F(crvPanelAppuntamentiTest, UnCollaboratoreSenzaNomeHaLEtichettaVuota) {
    Collaboratore(1, "");
    Collaboratore(2, "Secondo");
    // Written directly because Collaboratore passes a string, which cannot stand for NULL.
    ASSERT_TRUE(Db().Esegui("INSERT INTO collaboratori (id, ragione_sociale) VALUES (3, NULL)"))
        << Db().UltimoErrore();
    Collaboratore(4, "Quarto");
    P* p = Apri();
    ASSERT_TRUE(p);
    // The columns follow the ids 1 to 4: by name, "Quarto" would come before "Secondo" and the two
    // empty labels would stand together.
    EXPECT_EQ(Etichette(p), (std::vector<wxString>{"", "Secondo", "", "Quarto"}));
}
