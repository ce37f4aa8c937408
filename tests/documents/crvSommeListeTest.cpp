// The footers and the printed totals of the document lists over amounts that an older
// file holds with more decimals than cents: each total is the sum of the amounts its
// rows show, so the rows and their total agree on screen and on paper.
#include "common/crvPanelLista.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/purchases/crvPanelForniture.h"
#include "documents/purchases/crvPanelUscite.h"
#include "documents/sales/crvPanelDDT.h"
#include "documents/sales/crvPanelFVS.h"
#include "documents/sales/crvPanelFatture.h"
#include "documents/sales/crvPanelPreventivi.h"
#include "documents/sales/crvPanelScontrini.h"
#include "documents/sales/crvPanelVendite.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include <wx/datetime.h>
#include <wx/stattext.h>
#include <algorithm>
#include <functional>

namespace {
// One case of the table that drives the test: which rows to insert, how to open and close the
// list, and the exact texts expected on screen and on paper. A new list needs only a new entry in
// Liste().
struct crvListaProva {
    const char* nome;
    const char* tabella;
    // Columns of the two rows: their values are bound after the row's number, date and
    // (when the table has one) year.
    const char* colonne;
    // One value for each name in colonne, in the same order. Righe makes one placeholder per
    // value, so a missing or extra one makes the INSERT fail. Ids and flags are bound as doubles
    // too.
    std::vector<double> valori;
    // False for scontrini, whose INSERT then names no anno column and binds no year.
    bool conAnno;
    // Member pointers, called on the fixture's m_frame at the start and end of each round.
    void (crvFramePrincipale::*apri)();
    void (crvFramePrincipale::*chiudi)();
    // Called after apri, because the panel's pointer is read from the frame at the time of the
    // call.
    std::function<crvPanelLista*(crvFramePrincipale*)> lista;
    // The footer's texts; empty for a list that shows none.
    std::vector<wxString> piede;
    // Passed to Premi, and only when stampati has entries, so the lists that print no totals hold
    // 0 here.
    int pulsanteStampa;
    // The printed totals; empty for a list that prints none.
    std::vector<wxString> stampati;
};

// Two rows of 0.945 taxable, 3.195 total and 1.004 settled show 0.95, 3.20 and 1.00
// each: 1.90, 6.40, 2.00 and 4.40 left, where the stored values add to 1.89, 6.39, 2.008
// and 4.382.
const std::vector<crvListaProva>& Liste() {
    // Footer texts have four spaces between label and amount, printed ones a single space. The
    // amount left is also taken from the shown values: 3.20 - 1.00 = 2.20 a row, 4.40 in all,
    // while rounding 3.195 - 1.004 = 2.191 in each row would give 4.38. The ricavi of 0.125 show
    // as 0.13 in each of the two rows, hence 0.26 and not the stored 0.25.
    static const std::vector<crvListaProva> liste = {
        {"fatture",
         "fatture",
         "id_cliente,totale_ie,totale_ic,importo_saldato,nota_credito",
         {1, 0.945, 3.195, 1.004, 0},
         true,
         &crvFramePrincipale::ApriPanelFattureDaPrincipale,
         &crvFramePrincipale::ChiudiPanelFattureDaPrincipale,
         [](crvFramePrincipale* f) { return static_cast<crvPanelLista*>(f->m_panelFatture); },
         {"Imponibile    1.90", "Totale    6.40", "Saldato    2.00", "Da saldare    4.40"},
         19,
         {"Totale 6.40", "Saldato 2.00", "Da saldare 4.40"}},
        {"vendite",
         "vendite",
         "id_cliente,totale_ie,totale_ic,importo_saldato,ricavi",
         {1, 0.945, 3.195, 1.004, 0.125},
         true,
         &crvFramePrincipale::ApriPanelVenditeDaPrincipale,
         &crvFramePrincipale::ChiudiPanelVenditeDaPrincipale,
         [](crvFramePrincipale* f) { return static_cast<crvPanelLista*>(f->m_panelVendite); },
         {"Imponibile    1.90", "Totale    6.40", "Saldato    2.00", "Da saldare    4.40",
          "Ricavi    0.26"},
         18,
         {"Totale 6.40", "Saldato 2.00", "Da saldare 4.40"}},
        {"fvs",
         "fvs",
         "id_cliente,totale_ie,totale_ic",
         {1, 0.945, 3.195},
         true,
         &crvFramePrincipale::ApriPanelFVSDaPrincipale,
         &crvFramePrincipale::ChiudiPanelFVSDaPrincipale,
         [](crvFramePrincipale* f) { return static_cast<crvPanelLista*>(f->m_panelFVS); },
         {"Totale    6.40"},
         14,
         {"Totale 6.40"}},
        {"preventivi",
         "preventivi",
         "id_cliente,totale_ie,totale_ic",
         {1, 0.945, 3.195},
         true,
         &crvFramePrincipale::ApriPanelPreventiviDaPrincipale,
         &crvFramePrincipale::ChiudiPanelPreventiviDaPrincipale,
         [](crvFramePrincipale* f) { return static_cast<crvPanelLista*>(f->m_panelPreventivi); },
         {"Totale    6.40"},
         0,
         {}},
        {"scontrini",
         "scontrini",
         "totale",
         {3.195},
         false,
         &crvFramePrincipale::ApriPanelScontriniDaPrincipale,
         &crvFramePrincipale::ChiudiPanelScontriniDaPrincipale,
         [](crvFramePrincipale* f) { return static_cast<crvPanelLista*>(f->m_panelScontrini); },
         {"Totale    6.40"},
         0,
         {}},
        {"ddt",
         "ddt",
         "id_cliente,totale_ie,totale_ic",
         {1, 0.945, 3.195},
         true,
         &crvFramePrincipale::ApriPanelDDTDaPrincipale,
         &crvFramePrincipale::ChiudiPanelDDTDaPrincipale,
         [](crvFramePrincipale* f) { return static_cast<crvPanelLista*>(f->m_panelDDT); },
         {},
         14,
         {"Totale 6.40"}},
        {"forniture",
         "forniture",
         "id_fornitore,totale_ie,totale_ic,importo_saldato,scaricato",
         {1, 0.945, 3.195, 1.004, 1},
         true,
         &crvFramePrincipale::ApriPanelFornitureDaPrincipale,
         &crvFramePrincipale::ChiudiPanelFornitureDaPrincipale,
         [](crvFramePrincipale* f) { return static_cast<crvPanelLista*>(f->m_panelForniture); },
         {"Imponibile    1.90", "Totale    6.40", "Saldato    2.00", "Da saldare    4.40"},
         17,
         {"Totale 6.40", "Saldato 2.00", "Da saldare 4.40"}},
        {"uscite",
         "uscite",
         "id_fornitore,totale_ie,totale_ic,importo_saldato,scaricato",
         {1, 0.945, 3.195, 1.004, 1},
         true,
         &crvFramePrincipale::ApriPanelUsciteDaPrincipale,
         &crvFramePrincipale::ChiudiPanelUsciteDaPrincipale,
         [](crvFramePrincipale* f) { return static_cast<crvPanelLista*>(f->m_panelUscite); },
         {"Imponibile    1.90", "Totale    6.40", "Saldato    2.00", "Da saldare    4.40"},
         20,
         {"Totale 6.40", "Saldato 2.00", "Da saldare 4.40"}},
    };
    return liste;
}

// Collects the labels of the static texts at any depth below w, parents before their children. It
// appends to testi without clearing it, so the caller passes an empty vector for each list.
void Etichette(wxWindow* w, std::vector<wxString>& testi) {
    for (wxWindow* figlio : w->GetChildren()) {
        if (wxStaticText* t = dynamic_cast<wxStaticText*>(figlio))
            testi.push_back(t->GetLabel());
        // Goes down into every child, whatever its type, since a footer's text may sit inside a
        // nested panel.
        Etichette(figlio, testi);
    }
}
} // namespace

class crvSommeListeTest : public crvTestAnagrafiche {
protected:
    // Inserts two rows that differ only in numero, so each expected total is twice the amount one
    // row shows. A failed ASSERT here leaves only this method; the test itself goes on and stops
    // at its own check for two rows.
    void Righe(const crvListaProva& l) {
        // Dated today, which every list shows as it opens.
        const wxDateTime oggi = wxDateTime::Now();
        // Names and placeholders grow in step: scontrini ends with "numero,data,totale" and
        // "?,?,?", fvs with six of each, since anno and three values follow the first two.
        wxString colonne = "numero,data", segnaposto = "?,?";
        if (l.conAnno) {
            colonne += ",anno";
            segnaposto += ",?";
        }
        for (size_t i = 0; i < l.valori.size(); ++i)
            segnaposto += ",?";
        for (long numero : {1, 2}) {
            // Parameters are bound by position, so they must follow the order of the names:
            // number, date, year if there is one, then valori.
            crvDatabase::Parametri p = {numero, oggi.Format("%Y-%m-%d")};
            if (l.conAnno)
                p.push_back(long(oggi.GetYear()));
            for (double v : l.valori)
                p.push_back(v);
            ASSERT_TRUE(Db().Esegui(wxString("INSERT INTO ") + l.tabella + " (" + colonne + "," +
                                        l.colonne + ") VALUES (" + segnaposto + ")",
                                    p))
                << l.nome << ": " << Db().UltimoErrore();
        }
    }
};

// Takes each list through the same round: insert the rows, open the panel, compare its footer,
// print if the case has printed totals, then close it. The customer and the supplier go in first
// because the rows refer to either of them by id 1.
TEST_F(crvSommeListeTest, FootersAndPrintedTotalsAddTheAmountsTheRowsShow) {
    InserisciCliente(1, "Rossi");
    InserisciFornitore(1, "Bianchi");
    for (const crvListaProva& l : Liste()) {
        SCOPED_TRACE(l.nome);
        // The rows must be there before the panel opens, since nothing later in the round asks the
        // list to load again.
        Righe(l);
        (m_frame->*l.apri)();
        crvPanelLista* lista = l.lista(m_frame);
        ASSERT_TRUE(lista);
        // Fatal, because the expected totals hold for exactly two rows. It ends the whole test, so
        // the lists after this one are not tried.
        ASSERT_EQ(lista->Griglia()->GetNumberRows(), 2);
        std::vector<wxString> testi;
        Etichette(lista, testi);
        // Each text must equal a whole label, spaces included. These checks are not fatal, so one
        // run reports every footer text that is missing.
        for (const wxString& atteso : l.piede)
            EXPECT_NE(std::find(testi.begin(), testi.end(), atteso), testi.end()) << atteso;

        if (!l.stampati.empty()) {
            // The print is started by the list's own button inside the callback, so the pages come
            // from the path a user takes. The file is named after the list, which keeps the PDFs
            // of the different rounds apart.
            const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
                [&] {
                    Premi(lista, l.pulsanteStampa);
                    return true;
                },
                Percorso(wxString(l.nome) + ".pdf"));
            // Guards the use of pagine[0] below; two rows are expected to fit on one page.
            ASSERT_EQ(pagine.size(), 1u);
            for (const wxString& atteso : l.stampati)
                EXPECT_TRUE(pagine[0].Contiene(atteso)) << atteso << "\n" << pagine[0].Testo();
            // Each row prints its total as the screen shows it.
            EXPECT_EQ(pagine[0].Volte("3.20"), 2) << pagine[0].Testo();
        }
        (m_frame->*l.chiudi)();
        // Comes between closing one panel and opening the next, because the same frame serves
        // every round of the loop.
        crvTest::SvuotaEventi();
    }
}
