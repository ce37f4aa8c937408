// The document lists that refuse no mode: any mode but one customer's lists every
// document, without a box, and their close button goes back where they came from.
#include "app/crvPanelPrincipale.h"
#include "common/crvModi.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/purchases/crvPanelUscite.h"
#include "documents/sales/crvPanelFatture.h"
#include "documents/sales/crvPanelNoteVendita.h"
#include "documents/sales/crvPanelVendite.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestDialoghi.h"

namespace {
// One row of the parameter table. The single test body runs once per row, so covering another list
// means adding an entry to `liste`, plus a branch in `Documenti` if its table has other columns.
struct Lista {
    const char* nome;
    const char* tabella;
    // Compared whole with `Titolo()`, so the trailing newline is part of the expected value.
    const char* titolo;
    int idEsci;
    // Picks the party column and the party inserted, and adds `scaricato` to the insert.
    bool fornitore;
    // A plain function pointer, so the lambdas in `liste` must stay without captures.
    crvPanelLista* (*apri)(crvFramePrincipale* f, int modo);
};

// P is deduced from the frame's own panel pointer, which goes on to `Apri` by reference. The
// result comes back as the common base, so one test body can handle the four panel types.
template <class P> crvPanelLista* ApriIn(crvFramePrincipale* f, P*& slot, int modo) {
    return f->Apri(slot, f->m_db, wxString(), modo, wxString());
}

const Lista liste[] = {
    {"Fatture", "fatture", "Fatture\n", 23, false,
     [](crvFramePrincipale* f, int m) { return ApriIn(f, f->m_panelFatture, m); }},
    {"Vendite", "vendite", "Prefatture\n", crvPanelVendite::ID_ESCI, false,
     [](crvFramePrincipale* f, int m) { return ApriIn(f, f->m_panelVendite, m); }},
    {"NoteVendita", "note_vendita", "Note vendita\n", crvPanelNoteVendita::ID_ESCI, false,
     [](crvFramePrincipale* f, int m) { return ApriIn(f, f->m_panelNoteVendita, m); }},
    {"Uscite", "uscite", "Uscite\n", 24, true,
     [](crvFramePrincipale* f, int m) { return ApriIn(f, f->m_panelUscite, m); }},
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of `Lista`;
// failures then show the name instead of raw bytes.
void PrintTo(const Lista& l, std::ostream* os) {
    *os << l.nome;
}
} // namespace

class crvPanelListaDocumentiModiTest : public crvTestAnagrafiche,
                                       public ::testing::WithParamInterface<Lista> {
protected:
    const Lista& L() const { return GetParam(); }
    // One document of this year for each of two parties.
    void Documenti() {
        wxString parte = L().fornitore ? "id_fornitore" : "id_cliente";
        for (long id : {5L, 6L}) {
            if (L().fornitore)
                InserisciFornitore(id, id == 5 ? "Rossi" : "Verdi");
            else
                InserisciCliente(id, id == 5 ? "Rossi" : "Verdi");
            // The columns follow the table: `note_vendita` stops at `totale_ie`, the others add
            // `totale_ic` and `importo_saldato`, and a supplier's adds `scaricato`. For `uscite`
            // the values end in 10,12,-1,-1, so names and values must be changed together.
            wxString sql = wxString("INSERT INTO ") + L().tabella + "(" + parte +
                           ",numero,anno,data,totale_ie" +
                           (wxString(L().tabella) == "note_vendita"
                                ? wxString(") VALUES(?,?,strftime('%Y','now'),date('now'),10)")
                                : wxString(",totale_ic,importo_saldato") +
                                      (L().fornitore ? ",scaricato" : "") +
                                      ") VALUES(?,?,strftime('%Y','now'),date('now'),10,12,-1" +
                                      (L().fornitore ? ",-1)" : ")"));
            // The id is bound twice, as party and as document number: documents 5 and 6.
            ASSERT_TRUE(Db().Esegui(sql, {id, id})) << Db().UltimoErrore();
        }
    }
};

TEST_P(crvPanelListaDocumentiModiTest, AnyModeListsEveryDocumentWithoutABox) {
    // Inserted once, before the loop, so each mode must find the same two rows.
    Documenti();
    for (int modo : {int(MODO_LISTA), int(MODO_SCELTA_FATTURE), int(MODO_NUOVO), 99}) {
        // Cleared on each pass, so the count below covers this opening alone.
        crvTestDialoghi::Get().Azzera();
        crvPanelLista* l = L().apri(m_frame, modo);
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u) << modo;
        EXPECT_EQ(l->Titolo(), L().titolo) << modo;
        EXPECT_EQ(l->Griglia()->GetNumberRows(), 2) << modo;
        EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(l));
        Premi(l, L().idEsci);
        // The queue is drained before looking at the shown panel, and the next mode then starts
        // from the main panel.
        crvTest::SvuotaEventi();
        EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(m_frame->m_panelPrincipale))
            << modo;
    }
}

INSTANTIATE_TEST_SUITE_P(Liste, crvPanelListaDocumentiModiTest, ::testing::ValuesIn(liste),
                         [](const ::testing::TestParamInfo<Lista>& i) {
                             // Becomes the end of the test's name, where googletest takes only
                             // letters, digits and underscores, without duplicates: hence
                             // "NoteVendita" with no space.
                             return std::string(i.param.nome);
                         });
