/*
 * Checks the collaborator list with its editor, and the operator list, which is searched and
 * deleted from in the same way. Panels are opened from the main screen, worked by control id, and
 * the result is read both from the grid and straight from the tables. Searches reload the grid at
 * once and stay in force after a deletion, so what the grid shows depends on the fields still
 * filled in.
 */
#include "registries/crvPanelCollaboratori.h"
#include "common/crvModi.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvPanelOperatori.h"
#include "registries/crvPanelOperazioniCollaboratori.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestDialoghi.h"
#include <wx/textctrl.h>

namespace {
enum { CODICE, RAGIONE, CITTA, PI, CF, CATEGORIA };
const int NUOVO = 11, MODIFICA = 12, ELIMINA = 13, VISUALIZZA = 14, ESCI = 16, ETICHETTE = 18,
          STAMPA_LISTA = 19;
// The editor numbers its controls apart from the list: the city is 3 here but 2 among the search
// fields. Code and name are 0 and 1 in both, so CODICE and RAGIONE serve for the two panels.
const int EDITOR_CITTA = 3, EDITOR_CATEGORIA = 17, EDITOR_OK = 18;
} // namespace

class crvPanelCollaboratoriTest : public crvTestAnagrafiche {
protected:
    crvPanelCollaboratori* Lista() { return m_frame->m_panelCollaboratori; }
    // Takes the list as a parameter because the operator test reads its own panel through it too.
    std::vector<wxString> Colonna(crvPanelLista* l, int c) {
        std::vector<wxString> v;
        for (int r = 0; r < l->Griglia()->GetNumberRows(); ++r)
            v.push_back(l->Griglia()->GetCellValue(r, c));
        return v;
    }
};

TEST_F(crvPanelCollaboratoriTest, ANewCollaboratorIsStoredAndListed) {
    m_frame->ApriPanelCollaboratoriDaPrincipale();
    EXPECT_EQ(Lista()->Titolo(), "Collaboratori");
    // The table is still empty, so the buttons that need a row are off, while printing the list
    // stays possible.
    for (int id : {MODIFICA, ELIMINA, VISUALIZZA, ETICHETTE})
        EXPECT_FALSE(Abilitato(Lista(), id)) << id;
    EXPECT_TRUE(Abilitato(Lista(), STAMPA_LISTA));

    Premi(Lista(), NUOVO);
    wxWindow* e = m_frame->m_panelOperazioniCollaboratori;
    ASSERT_EQ(m_frame->PanelMostrato(), e);
    EXPECT_EQ(Campo(e, CODICE)->GetValue(), "1");
    Scrivi(e, RAGIONE, "D'Amico & Figli");
    Scrivi(e, EDITOR_CITTA, L"Città");
    Scrivi(e, EDITOR_CATEGORIA, "B");
    Premi(e, EDITOR_OK);
    crvTest::SvuotaEventi();
    ASSERT_EQ(m_frame->PanelMostrato(), Lista());
    // The date column was never filled in, hence the empty text after the last bar.
    EXPECT_EQ(Righe("SELECT id,ragione_sociale,citta,categoria,campo_aggiuntivo_data1 FROM "
                    "collaboratori"),
              std::vector<wxString>{wxString(L"1|D'Amico & Figli|Città|B|")});
    EXPECT_EQ(Colonna(Lista(), 1), std::vector<wxString>{"D'Amico & Figli"});

    // Changing it keeps the columns the editor does not show.
    ASSERT_TRUE(Db().Esegui("UPDATE collaboratori SET campo_aggiuntivo_testo2='x' WHERE id=1"));
    Premi(Lista(), MODIFICA);
    // The editor used above has closed, so the pointer must be taken again from the frame.
    e = m_frame->m_panelOperazioniCollaboratori;
    EXPECT_EQ(m_frame->m_panelOperazioniCollaboratori->Titolo(), "Modifica collaboratore");
    Scrivi(e, EDITOR_CITTA, "Roma");
    Premi(e, EDITOR_OK);
    crvTest::SvuotaEventi();
    EXPECT_EQ(Righe("SELECT citta,campo_aggiuntivo_testo2 FROM collaboratori"),
              std::vector<wxString>{"Roma|x"});
}

TEST_F(crvPanelCollaboratoriTest, SearchAndDelete) {
    const wxString nomi[] = {"D'Amico", "50% Srl", L"Città Nuova", "Bruno"};
    // Ids run from 1 in the order of `nomi`, and only Bruno, at index 3, gets a text in `pi`. By
    // name the list then reads 50% Srl, Bruno, Città Nuova, D'Amico, that is 2, 4, 3, 1.
    for (long i = 0; i < 4; ++i)
        ASSERT_TRUE(
            Db().Esegui("INSERT INTO collaboratori (id, ragione_sociale, pi) VALUES (?,?,?)",
                        {i + 1, nomi[i], i == 3 ? "x'--" : ""}));
    m_frame->ApriPanelCollaboratoriDaPrincipale();
    EXPECT_EQ(Colonna(Lista(), 0), (std::vector<wxString>{"2", "4", "3", "1"}));
    const struct {
        int campo;
        wxString testo;
        std::vector<wxString> codici;
    } casi[] = {{RAGIONE, "D'A", {"1"}},
                {RAGIONE, "50%", {"2"}},
                // '%' and '_' are the LIKE wildcards
                {RAGIONE, "%", {"2", "4", "3", "1"}},
                {RAGIONE, "D_A", {"1"}},
                {RAGIONE, "B%o", {"4"}},
                {RAGIONE, L"tà", {"3"}},
                {PI, "x'--", {"4"}},
                {CODICE, "3", {"3"}}};
    for (const auto& caso : casi) {
        Scrivi(Lista(), caso.campo, caso.testo);
        EXPECT_EQ(Colonna(Lista(), 0), caso.codici) << caso.testo;
        // Emptied before the next case, which may use another field and would otherwise be
        // narrowed by both.
        Scrivi(Lista(), caso.campo, "");
    }
    // Leaves Bruno as the only row, so the deletion can fall on no other.
    Scrivi(Lista(), RAGIONE, "Bruno");
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(Lista(), ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sei sicuro di voler eliminare il collaboratore selezionato?");
    EXPECT_EQ(Intero("SELECT COUNT(*) FROM collaboratori"), 3);
    // The reload after the deletion keeps the search for Bruno, so the grid is empty although
    // three collaborators remain.
    EXPECT_TRUE(Colonna(Lista(), 0).empty());
    Premi(Lista(), ESCI);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)m_frame->m_panelPrincipale);
}

TEST_F(crvPanelCollaboratoriTest, TheOperatorListSearchesAndDeletes) {
    const struct {
        long id;
        const char *nome, *marca;
    } operatori[] = {{1, "D'Urso", "BMW"}, {2, "Rossi", "BMW"}, {3, "Rossi", "Fiat"}};
    for (const auto& o : operatori)
        ASSERT_TRUE(Db().Esegui("INSERT INTO operatori (id, nominativo, auto_marca) VALUES (?,?,?)",
                                {o.id, o.nome, o.marca}));
    m_frame->ApriPanelOperatoriDaPrincipale();
    crvPanelOperatori* l = m_frame->m_panelOperatori;
    EXPECT_EQ(l->Titolo(), "Operatori");
    Scrivi(l, 0, "D'U");
    EXPECT_EQ(Colonna(l, 0), std::vector<wxString>{"1"});
    // '%' and '_' are the LIKE wildcards.
    Scrivi(l, 0, "D_U");
    EXPECT_EQ(Colonna(l, 0), std::vector<wxString>{"1"});
    Scrivi(l, 0, "R%i");
    EXPECT_EQ(Colonna(l, 0).size(), 2u);
    Scrivi(l, 0, "Rossi");
    Scrivi(l, 1, "BMW");
    EXPECT_EQ(Colonna(l, 0), std::vector<wxString>{"2"});
    // No editor exists for operators: these change nothing.
    for (int id : {4, 5, 7, 11})
        Premi(l, id);
    EXPECT_EQ(m_frame->PanelMostrato(), l);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    // 6 is the delete button and 9, below, the one that leaves. The two searches are still on, so
    // the row deleted is operator 2.
    Premi(l, 6);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sei sicuro di voler eliminare l'operatore selezionato?");
    EXPECT_EQ(Intero("SELECT COUNT(*) FROM operatori"), 2);
    Premi(l, 9);
    crvTest::SvuotaEventi();
    EXPECT_EQ(m_frame->PanelMostrato(), (wxWindow*)m_frame->m_panelPrincipale);
}
