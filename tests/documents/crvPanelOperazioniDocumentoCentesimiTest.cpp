// Every kind of document on the shared editor, typed as a user types it: a taxable
// amount of 70.125 and a row VAT of 0.495 (a double just below the half) show, print
// and store the cent above.
#include "app/crvFramePrincipale.h"
#include "app/crvPanelPrincipale.h"
#include "documents/purchases/crvPanelOperazioniOrdiniFornitori.h"
#include "documents/purchases/crvPanelOperazioniUscite.h"
#include "documents/purchases/crvPanelOrdiniFornitori.h"
#include "documents/purchases/crvPanelUscite.h"
#include "documents/sales/crvPanelDDT.h"
#include "documents/sales/crvPanelFVS.h"
#include "documents/sales/crvPanelFatture.h"
#include "documents/sales/crvPanelOperazioniDDT.h"
#include "documents/sales/crvPanelOperazioniFVS.h"
#include "documents/sales/crvPanelOperazioniFatture.h"
#include "documents/sales/crvPanelOperazioniOrdiniCliente.h"
#include "documents/sales/crvPanelOperazioniPreventivi.h"
#include "documents/sales/crvPanelOperazioniVendite.h"
#include "documents/sales/crvPanelOrdiniCliente.h"
#include "documents/sales/crvPanelPreventivi.h"
#include "documents/sales/crvPanelVendite.h"
#include "documents/crvTestGeneriDocumento.h"
#include "common/crvPanelLista.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/crvPanelListaDocumenti.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include <wx/anybutton.h>
#include <wx/bmpbuttn.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <algorithm>
#include <functional>

namespace {
class crvPanelOperazioniDocumentoCentesimiTest : public crvTestGeneriDocumento {
protected:
    static int Colonna(wxGrid* g, const wxString& etichetta) {
        return crvTest::ColonnaDellaGriglia(g, etichetta);
    }
};

// A kind on the shared rows grid, with what its list totals and prints: the list's
// "Stampa lista" (-1: none) and the labels it totals in (none: the list has no total
// of its own).
struct Tipo {
    const char* nome;
    int stampaLista;
    std::function<std::vector<wxString>(wxWindow*)> totaliLista;

    const crvGenereDocumento& Genere() const { return GenereDocumento(nome); }
};

// Whether the kind sums the VAT per row (each rounded to the cent first) or
// unrounded, 67.875 without VAT and 2.25 at 22 % show these, and the total is the sum
// of the two shown.
const char *const IMPONIBILE = "70.13", *const IVA = "0.50", *const TOTALE = "70.63";

// The totals under a list of settled documents, and under a list with one total.
std::vector<wxString> TotaliSaldati(wxWindow* lista) {
    std::vector<wxString> v;
    crvPanelListaDocumenti* l = dynamic_cast<crvPanelListaDocumenti*>(lista);
    for (size_t i = 0; l && l->Totale(i); ++i)
        v.push_back(l->Totale(i)->GetLabel());
    return v;
}
template <class L> std::vector<wxString> UnTotale(wxWindow* lista, wxStaticText* L::*totale) {
    return {(static_cast<L*>(lista)->*totale)->GetLabel()};
}

const std::vector<Tipo>& Tipi() {
    static const std::vector<Tipo> tipi = {
        {"fattura", 19, TotaliSaldati},
        {"FVS", 14, [](wxWindow* l) { return UnTotale(l, &crvPanelFVS::m_piede); }},
        {"DDT", 14, nullptr},
        {"vendita", crvPanelVendite::ID_STAMPA_LISTA, TotaliSaldati},
        {"preventivo", -1,
         [](wxWindow* l) { return UnTotale(l, &crvPanelPreventivi::m_testoTotale); }},
        {"ordine cliente", -1, nullptr},
        {"uscita", 20, TotaliSaldati},
        {"ordine fornitore", -1, nullptr},
    };
    return tipi;
}
} // namespace

TEST_F(crvPanelOperazioniDocumentoCentesimiTest, EveryKindTakesItsHalfCentsUp) {
    for (const Tipo& k : Tipi()) {
        const crvGenereDocumento& t = k.Genere();
        SCOPED_TRACE(t.nome);
        crvPanelOperazioniDocumento* e = Nuovo(t);
        ASSERT_TRUE(e);
        // 67.875 without VAT and 2.25 at 22%: 70.125 taxable, a VAT of 0.495.
        wxGrid* g = e->m_grigliaRighe;
        const int quantita = Colonna(g, "Quantita'"), iva = Colonna(g, "Iva%"),
                  prezzo = Colonna(g, "Prezzo unitario");
        for (const auto& [valore, aliquota] :
             std::vector<std::pair<const char*, const char*>>{{"67,875", "0"}, {"2,25", "22"}}) {
            Premi(e->m_pulsanteNuovaRiga);
            const int r = g->GetNumberRows() - 1;
            crvTest::DigitaInCella(g, r, quantita, "1");
            crvTest::DigitaInCella(g, r, iva, aliquota);
            crvTest::DigitaInCella(g, r, prezzo, valore);
            crvTest::SvuotaEventi();
        }
        EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), IMPONIBILE);
        EXPECT_EQ(e->m_etichettaIva->GetLabel(), IVA);
        EXPECT_EQ(e->m_etichettaTotale->GetLabel(), TOTALE);

        const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
            [&] {
                Premi(e->m_pulsanteStampa);
                return true;
            },
            Percorso(wxString(t.nome) + ".pdf"));
        ASSERT_EQ(pagine.size(), 1u);
        for (const char* parola : {IMPONIBILE, IVA, TOTALE})
            EXPECT_EQ(pagine[0].Trova(parola) != nullptr, t.importiStampati) << parola << "\n"
                                                                             << pagine[0].Testo();
        for (const char* sotto : {"70.12", "0.49"})
            EXPECT_FALSE(pagine[0].Trova(sotto)) << sotto << "\n" << pagine[0].Testo();

        const size_t boxPrima = crvTestDialoghi::Get().Numero();
        Premi(e->m_pulsanteSalva);
        ASSERT_EQ(t.editore(m_frame), nullptr);
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), boxPrima)
            << crvTestDialoghi::Get().Mostrati().back().testo;
        if (*t.tabella) {
            EXPECT_EQ(Valore(wxString("SELECT totale_ie||'|'||totale_ic FROM ") + t.tabella),
                      wxString(IMPONIBILE) + "|" + TOTALE);
        }
        (m_frame->*t.chiudi)();
        crvTest::SvuotaEventi();
        if (!*t.tabella)
            continue;

        // The same document as an older file may hold it, its totals not taken to the
        // cent: its list shows, totals and prints the cent above.
        ASSERT_TRUE(Db().Esegui(wxString("UPDATE ") + t.tabella +
                                " SET totale_ie = 70.125, totale_ic = 0.945"));
        wxWindow* lista = t.lista(m_frame);
        ASSERT_TRUE(lista);
        wxGrid* righe = static_cast<crvPanelLista*>(lista)->Griglia();
        ASSERT_EQ(righe->GetNumberRows(), 1);
        std::vector<wxString> celle;
        for (int c = 0; c < righe->GetNumberCols(); ++c)
            celle.push_back(crvTest::TestoDisegnato(righe, 0, c, Cartella()));
        auto ha = [](const std::vector<wxString>& v, const wxString& testo) {
            return std::find(v.begin(), v.end(), testo) != v.end();
        };
        auto elenco = [](const std::vector<wxString>& v) {
            wxString s;
            for (const wxString& x : v)
                s << x << "|";
            return s;
        };
        EXPECT_TRUE(ha(celle, "0.95")) << elenco(celle);
        EXPECT_FALSE(ha(celle, "0.94") || ha(celle, "70.12")) << elenco(celle);
        if (k.totaliLista) {
            const std::vector<wxString> totali = k.totaliLista(lista);
            EXPECT_TRUE(ha(totali, "Totale    0.95")) << elenco(totali);
            for (const wxString& totale : totali)
                EXPECT_FALSE(totale.EndsWith(" 0.94") || totale.EndsWith(" 70.12")) << totale;
        }
        if (k.stampaLista >= 0) {
            const std::vector<crvPaginaPdf> stampa = crvTestPdf::StampaCon(
                [&] {
                    Premi(lista, k.stampaLista);
                    return true;
                },
                Percorso(wxString(t.nome) + "-lista.pdf"));
            ASSERT_EQ(stampa.size(), 1u);
            EXPECT_TRUE(stampa[0].Trova("0.95")) << stampa[0].Testo();
            EXPECT_FALSE(stampa[0].Trova("0.94") || stampa[0].Trova("70.12")) << stampa[0].Testo();
        }
        (m_frame->*t.chiudi)();
        crvTest::SvuotaEventi();
    }
}

// A click or a tap on "Stampa" or OK reaches the button before the grid has closed the
// editor the focus left: what was typed there is printed and stored all the same.
TEST_F(crvPanelOperazioniDocumentoCentesimiTest, TheCellBeingTypedIntoCountsOnPrintAndOk) {
    for (const Tipo& k : Tipi()) {
        const crvGenereDocumento& t = k.Genere();
        SCOPED_TRACE(t.nome);
        crvPanelOperazioniDocumento* e = Nuovo(t);
        ASSERT_TRUE(e);
        wxGrid* g = e->m_grigliaRighe;
        const int quantita = Colonna(g, "Quantita'"), iva = Colonna(g, "Iva%"),
                  prezzo = Colonna(g, "Prezzo unitario");
        Premi(e->m_pulsanteNuovaRiga);
        crvTest::DigitaInCella(g, 0, quantita, "1");
        crvTest::DigitaInCella(g, 0, iva, "0");
        crvTest::DigitaInCella(g, 0, prezzo, "5");
        crvTest::SvuotaEventi();
        auto apriEDigita = [&](int colonna, const wxString& testo) {
            g->GoToCell(0, colonna);
            g->EnableCellEditControl();
            ASSERT_TRUE(g->IsCellEditControlShown());
            wxGridCellEditor* editor = g->GetCellEditor(0, colonna);
            wxTextCtrl* campo = dynamic_cast<wxTextCtrl*>(editor->GetControl());
            editor->DecRef();
            ASSERT_TRUE(campo);
            campo->SelectAll();
            crvTest::Digita(campo, testo);
        };

        apriEDigita(prezzo, "12,5");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
            [&] {
                Premi(e->m_pulsanteStampa);
                return true;
            },
            Percorso(wxString(t.nome) + "-aperta.pdf"));
        ASSERT_EQ(pagine.size(), 1u);
        EXPECT_FALSE(g->IsCellEditControlEnabled());
        EXPECT_EQ(e->m_etichettaTotale->GetLabel(), "12.50");
        if (t.importiStampati) {
            EXPECT_TRUE(pagine[0].Trova("12.50")) << pagine[0].Testo();
        }

        apriEDigita(quantita, "3");
        const size_t boxPrima = crvTestDialoghi::Get().Numero();
        Premi(e->m_pulsanteSalva);
        ASSERT_EQ(t.editore(m_frame), nullptr);
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), boxPrima)
            << crvTestDialoghi::Get().Mostrati().back().testo;
        if (*t.tabella) {
            EXPECT_EQ(Valore(wxString("SELECT printf('%.2f', totale_ic) FROM ") + t.tabella +
                             " ORDER BY id DESC LIMIT 1"),
                      "37.50");
        }
        (m_frame->*t.chiudi)();
        crvTest::SvuotaEventi();
    }
}
