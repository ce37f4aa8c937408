// Every document list over the forms an older file keeps its amounts in: a number, a
// text with a comma ("12,50", as the number fields of earlier versions stored what was
// typed), a text with a point, a number or a text off the cent, and NULL. Each is read
// as the number it shows: its cells draw it with a point, the footers and the printed
// totals add it, and the "Saldato" and "Da saldare" boxes compare it to the cent.
#include "common/crvPanelLista.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/crvPanelListaDocumentiSaldati.h"
#include "documents/purchases/crvPanelForniture.h"
#include "documents/purchases/crvPanelUscite.h"
#include "documents/sales/crvPanelDDT.h"
#include "documents/sales/crvPanelFVS.h"
#include "documents/sales/crvPanelFatture.h"
#include "documents/sales/crvPanelNoteVendita.h"
#include "documents/sales/crvPanelPreventivi.h"
#include "documents/sales/crvPanelScontrini.h"
#include "documents/sales/crvPanelVendite.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include <wx/checkbox.h>
#include <wx/datetime.h>
#include <wx/stattext.h>
#include <functional>

namespace {
struct crvListaImporti {
    const char* tabella;
    // The party and what else the list needs to show the row, and their values.
    const char* altre;
    std::vector<long> valoriAltre;
    // The stored amounts, each given the same form.
    std::vector<const char*> importi;
    bool conAnno;
    void (crvFramePrincipale::*apri)();
    void (crvFramePrincipale::*chiudi)();
    std::function<crvPanelLista*(crvFramePrincipale*)> lista;
    // The grid's number column and its amount columns, in the order of `importi`.
    int colonnaNumero;
    std::vector<int> colonne;
    // The footer's words, in the order of `importi`; empty for a list with none.
    std::vector<const char*> piede;
    int pulsanteStampa;
    // The totals printed under the list; empty for a list that prints none.
    std::vector<const char*> stampati;
};

typedef crvFramePrincipale F;
const std::vector<crvListaImporti>& Liste() {
    static const std::vector<crvListaImporti> liste = {
        {"fatture",
         "id_cliente,nota_credito",
         {1, 0},
         {"totale_ie", "totale_ic", "importo_saldato"},
         true,
         &F::ApriPanelFattureDaPrincipale,
         &F::ChiudiPanelFattureDaPrincipale,
         [](F* f) { return static_cast<crvPanelLista*>(f->m_panelFatture); },
         0,
         {4, 5, 6},
         {"Imponibile", "Totale", "Saldato"},
         19,
         {"Totale", "Saldato", "Da saldare"}},
        {"vendite",
         "id_cliente",
         {1},
         {"totale_ie", "totale_ic", "importo_saldato", "ricavi"},
         true,
         &F::ApriPanelVenditeDaPrincipale,
         &F::ChiudiPanelVenditeDaPrincipale,
         [](F* f) { return static_cast<crvPanelLista*>(f->m_panelVendite); },
         0,
         {4, 5, 6, 7},
         {"Imponibile", "Totale", "Saldato", "Ricavi"},
         18,
         {"Totale", "Saldato", "Da saldare"}},
        {"forniture",
         "id_fornitore,scaricato",
         {1, 1},
         {"totale_ie", "totale_ic", "importo_saldato"},
         true,
         &F::ApriPanelFornitureDaPrincipale,
         &F::ChiudiPanelFornitureDaPrincipale,
         [](F* f) { return static_cast<crvPanelLista*>(f->m_panelForniture); },
         1,
         {4, 5, 6},
         {"Imponibile", "Totale", "Saldato"},
         17,
         {"Totale", "Saldato", "Da saldare"}},
        {"uscite",
         "id_fornitore,scaricato",
         {1, 1},
         {"totale_ie", "totale_ic", "importo_saldato"},
         true,
         &F::ApriPanelUsciteDaPrincipale,
         &F::ChiudiPanelUsciteDaPrincipale,
         [](F* f) { return static_cast<crvPanelLista*>(f->m_panelUscite); },
         0,
         {4, 5, 6},
         {"Imponibile", "Totale", "Saldato"},
         20,
         {"Totale", "Saldato", "Da saldare"}},
        {"fvs",
         "id_cliente",
         {1},
         {"totale_ic"},
         true,
         &F::ApriPanelFVSDaPrincipale,
         &F::ChiudiPanelFVSDaPrincipale,
         [](F* f) { return static_cast<crvPanelLista*>(f->m_panelFVS); },
         0,
         {4},
         {"Totale"},
         14,
         {"Totale"}},
        {"preventivi",
         "id_cliente",
         {1},
         {"totale_ic"},
         true,
         &F::ApriPanelPreventiviDaPrincipale,
         &F::ChiudiPanelPreventiviDaPrincipale,
         [](F* f) { return static_cast<crvPanelLista*>(f->m_panelPreventivi); },
         0,
         {4},
         {"Totale"},
         0,
         {}},
        {"scontrini",
         "",
         {},
         {"totale"},
         false,
         &F::ApriPanelScontriniDaPrincipale,
         &F::ChiudiPanelScontriniDaPrincipale,
         [](F* f) { return static_cast<crvPanelLista*>(f->m_panelScontrini); },
         0,
         {2},
         {"Totale"},
         0,
         {}},
        {"ddt",
         "id_cliente",
         {1},
         {"totale_ic"},
         true,
         &F::ApriPanelDDTDaPrincipale,
         &F::ChiudiPanelDDTDaPrincipale,
         [](F* f) { return static_cast<crvPanelLista*>(f->m_panelDDT); },
         0,
         {4},
         {},
         14,
         {"Totale"}},
        {"note_vendita",
         "id_cliente",
         {1},
         {"totale_ie"},
         true,
         &F::ApriPanelNoteVenditaDaPrincipale,
         &F::ChiudiPanelNoteVenditaDaPrincipale,
         [](F* f) { return static_cast<crvPanelLista*>(f->m_panelNoteVendita); },
         0,
         {4},
         {},
         0,
         {}},
    };
    return liste;
}

// The forms, one document each (numbered from 1), and what each cell draws.
const struct {
    crvValore memorizzato;
    const char* disegnato;
} FORME[] = {
    {12.5, "12.50"},   {"12,50", "12.50"},  {"12.50", "12.50"},
    {12.495, "12.50"}, {"12,495", "12.50"}, {crvValore(), ""},
};
const long DOCUMENTI = sizeof FORME / sizeof FORME[0];
// Five documents of 12.50 each; NULL is nothing.
const char* const SOMMA = "62.50";

void Etichette(wxWindow* w, std::vector<wxString>& testi) {
    for (wxWindow* figlio : w->GetChildren()) {
        if (wxStaticText* t = dynamic_cast<wxStaticText*>(figlio))
            testi.push_back(t->GetLabel());
        Etichette(figlio, testi);
    }
}

// The footer label that begins with the word; empty when there is none.
wxString Piede(crvPanelLista* l, const wxString& parola) {
    std::vector<wxString> testi;
    Etichette(l, testi);
    for (const wxString& t : testi)
        if (t.StartsWith(parola + " "))
            return t;
    return wxString();
}
} // namespace

class crvImportiMemorizzatiTest : public crvTestAnagrafiche {
protected:
    void Documento(const crvListaImporti& l, long numero, const std::vector<crvValore>& importi) {
        wxString colonne = "numero,data", segnaposto = "?,?";
        crvDatabase::Parametri p = {numero, wxDateTime::Now().Format("%Y-%m-%d")};
        if (l.conAnno) {
            colonne += ",anno";
            segnaposto += ",?";
            p.push_back(long(wxDateTime::Now().GetYear()));
        }
        for (size_t i = 0; i < l.importi.size(); ++i) {
            colonne += wxString(",") + l.importi[i];
            segnaposto += ",?";
            p.push_back(importi[i]);
        }
        if (*l.altre) {
            colonne += wxString(",") + l.altre;
            for (long v : l.valoriAltre) {
                segnaposto += ",?";
                p.push_back(v);
            }
        }
        ASSERT_TRUE(Db().Esegui(wxString("INSERT INTO ") + l.tabella + " (" + colonne +
                                    ") VALUES (" + segnaposto + ")",
                                p))
            << l.tabella << ": " << Db().UltimoErrore();
    }
    // The grid row of the document with that number; -1 when it is not listed.
    static int Riga(crvPanelLista* lista, const crvListaImporti& l, long numero) {
        for (int r = 0; r < lista->Griglia()->GetNumberRows(); ++r)
            if (lista->Griglia()->GetCellValue(r, l.colonnaNumero) ==
                wxString::Format("%ld", numero))
                return r;
        return -1;
    }
    crvPaginaPdf Stampata(crvPanelLista* lista, const crvListaImporti& l, const wxString& nome) {
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
            [&] {
                Premi(lista, l.pulsanteStampa);
                return true;
            },
            Percorso(nome + ".pdf"));
        EXPECT_EQ(pagine.size(), 1u);
        return pagine.empty() ? crvPaginaPdf() : pagine[0];
    }
};

TEST_F(crvImportiMemorizzatiTest, EveryListReadsEachStoredFormAsTheNumberItShows) {
    InserisciCliente(1, "Rossi");
    InserisciFornitore(1, "Bianchi");
    for (const crvListaImporti& l : Liste()) {
        SCOPED_TRACE(l.tabella);
        const bool saldata = l.importi.size() > 2;
        for (long n = 1; n <= DOCUMENTI; ++n)
            Documento(l, n, std::vector<crvValore>(l.importi.size(), FORME[n - 1].memorizzato));
        // Settled in part with texts: 12.50 less 10.25 is 2.25 to settle.
        if (saldata)
            Documento(l, DOCUMENTI + 1, {"10,25", "12,50", "10,25", "0"});
        (m_frame->*l.apri)();
        crvPanelLista* lista = l.lista(m_frame);
        ASSERT_TRUE(lista);
        vardoGrigliaSelezione* g = lista->Griglia();
        for (long n = 1; n <= DOCUMENTI; ++n) {
            SCOPED_TRACE(FORME[n - 1].disegnato);
            const int r = Riga(lista, l, n);
            // Where a document whose settled amount is NULL is listed is the boxes' own
            // rule, and their test's.
            if (saldata && FORME[n - 1].memorizzato.GetTipo() == crvValore::NULLO)
                continue;
            ASSERT_NE(r, -1);
            for (int c : l.colonne)
                EXPECT_EQ(crvTest::TestoDisegnato(g, r, c, Cartella()), FORME[n - 1].disegnato)
                    << c;
        }
        const wxString somme[] = {"72.75", "75.00", "72.75", "62.50"};
        for (size_t i = 0; i < l.piede.size(); ++i)
            EXPECT_EQ(Piede(lista, l.piede[i]),
                      wxString(l.piede[i]) + "    " + (saldata ? somme[i] : wxString(SOMMA)));
        if (saldata) {
            EXPECT_EQ(Piede(lista, "Da saldare"), "Da saldare    2.25");
        }
        if (!l.stampati.empty()) {
            const crvPaginaPdf pagina = Stampata(lista, l, l.tabella);
            EXPECT_EQ(pagina.Accanto("Totale"), saldata ? "75.00" : SOMMA) << pagina.Testo();
            if (saldata) {
                EXPECT_EQ(pagina.Accanto("Saldato"), "72.75") << pagina.Testo();
                EXPECT_EQ(pagina.Accanto("Da saldare"), "2.25") << pagina.Testo();
            }
            EXPECT_FALSE(pagina.Contiene("12,50")) << pagina.Testo();
        }

        if (saldata) {
            // Each box alone: the document settled in part is the only one to settle; every
            // other is settled to the cent, also where 12.495 stands against "12,50".
            crvPanelListaDocumentiSaldati* s = dynamic_cast<crvPanelListaDocumentiSaldati*>(lista);
            ASSERT_TRUE(s);
            crvTest::Spunta(s->m_casellaSaldato, false);
            EXPECT_EQ(g->GetNumberRows(), 1);
            EXPECT_EQ(Riga(lista, l, DOCUMENTI + 1), 0);
            EXPECT_EQ(Piede(lista, "Totale"), "Totale    12.50");
            EXPECT_EQ(Piede(lista, "Da saldare"), "Da saldare    2.25");
            crvTest::Spunta(s->m_casellaSaldato, true);
            crvTest::Spunta(s->m_casellaDaSaldare, false);
            EXPECT_EQ(g->GetNumberRows(), int(DOCUMENTI) - 1);
            EXPECT_EQ(Piede(lista, "Totale"), "Totale    62.50");
            EXPECT_EQ(Piede(lista, "Da saldare"), "Da saldare    0.00");
        }
        (m_frame->*l.chiudi)();
        crvTest::SvuotaEventi();
        ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + l.tabella));
    }
}

// An older file's amounts typed with thousands marks ("1.234,56", as a field takes them
// typed or pasted) are the numbers they show in every list: never 1.23 in a cell, and
// the footers and the printed totals add the same numbers.
TEST_F(crvImportiMemorizzatiTest, EveryListReadsThousandsMarksAsAFieldDoes) {
    InserisciCliente(1, "Rossi");
    InserisciFornitore(1, "Bianchi");
    for (const crvListaImporti& l : Liste()) {
        SCOPED_TRACE(l.tabella);
        // The settled amount, third where a list has one, is "1.000,00": 234.56 to settle.
        std::vector<crvValore> importi(l.importi.size(), crvValore("1.234,56"));
        std::vector<const char*> disegnati(l.importi.size(), "1234.56");
        const bool saldata = l.importi.size() > 2;
        if (saldata) {
            importi[2] = crvValore("1.000,00");
            disegnati[2] = "1000.00";
        }
        Documento(l, 1, importi);
        (m_frame->*l.apri)();
        crvPanelLista* lista = l.lista(m_frame);
        ASSERT_TRUE(lista);
        const int r = Riga(lista, l, 1);
        ASSERT_NE(r, -1);
        for (size_t i = 0; i < l.colonne.size(); ++i)
            EXPECT_EQ(crvTest::TestoDisegnato(lista->Griglia(), r, l.colonne[i], Cartella()),
                      disegnati[i])
                << l.colonne[i];
        for (size_t i = 0; i < l.piede.size(); ++i)
            EXPECT_EQ(Piede(lista, l.piede[i]), wxString(l.piede[i]) + "    " + disegnati[i]);
        if (saldata) {
            EXPECT_EQ(Piede(lista, "Da saldare"), "Da saldare    234.56");
        }
        if (!l.stampati.empty()) {
            const crvPaginaPdf pagina = Stampata(lista, l, wxString(l.tabella) + "_migliaia");
            EXPECT_EQ(pagina.Accanto("Totale"), "1234.56") << pagina.Testo();
            if (saldata) {
                EXPECT_EQ(pagina.Accanto("Da saldare"), "234.56") << pagina.Testo();
            }
            EXPECT_FALSE(pagina.Trova("1.23")) << pagina.Testo();
        }
        (m_frame->*l.chiudi)();
        crvTest::SvuotaEventi();
        ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + l.tabella));
    }
}
