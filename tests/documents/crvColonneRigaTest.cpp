// Every rows table and instalments table is read and written by column name: a table
// with a column of its own after those the program knows (as a file another tool
// touched may have) still takes a new row and an edited one.
#include "documents/crvTestGeneriDocumento.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "documents/purchases/crvSalvataggioFornitura.h"
#include "documents/sales/crvDialogRigaNotaVendita.h"
#include "documents/sales/crvSalvataggioDDT.h"
#include "documents/sales/crvSalvataggioScontrino.h"
#include "support/crvTestEventi.h"
#include <wx/grid.h>
#include <type_traits>
#include <utility>

namespace {
class crvColonneRigaTest : public crvTestGeneriDocumento {
protected:
    double Reale(const wxString& sql) {
        double v = -1;
        EXPECT_TRUE(Db().LeggiReale(sql, {}, v)) << sql;
        return v;
    }
    // `tabella` holds one row, with `a` and `b` in the columns named so.
    void UnaRiga(const wxString& tabella, const wxString& colonnaA, double a,
                 const wxString& colonnaB, double b) {
        EXPECT_EQ(Reale("SELECT COUNT(*) FROM " + tabella), 1);
        EXPECT_EQ(Reale("SELECT " + colonnaA + " FROM " + tabella), a);
        EXPECT_EQ(Reale("SELECT " + colonnaB + " FROM " + tabella), b);
    }
};

struct TabellaRighe {
    const char* genere;
    const char* tabella;
};
const TabellaRighe TABELLE[] = {
    {"fattura", "righe_fatture"},
    {"FVS", "righe_fvs"},
    {"uscita", "righe_uscite"},
    {"preventivo", "righe_preventivi"},
    {"vendita", "righe_vendite"},
    {"DDT", "righe_ddt"},
    {"ordine cliente", "righe_ordini_cliente"},
    {"ordine fornitore", "righe_ordini_fornitori"},
    {"nota di vendita", "righe_note_vendita"},
    {"fornitura", "righe_forniture"},
};
} // namespace

TEST_F(crvColonneRigaTest, UnaColonnaInPiuNonFermaIlSalvataggioDelleRighe) {
    for (const TabellaRighe& t : TABELLE) {
        const crvGenereDocumento& g = GenereDocumento(t.genere);
        SCOPED_TRACE(g.nome);
        const wxString tabella = t.tabella;
        ASSERT_TRUE(Db().Esegui("ALTER TABLE " + tabella + " ADD COLUMN nota_esterna TEXT"));

        crvPanelOperazioniDocumento* e = Nuovo(g);
        ASSERT_TRUE(e);
        Righe(g, e, {{"3", "22", "2,5", "", "", ""}});
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        UnaRiga(tabella, "quantita", 3, "prezzo_unitario", 2.5);

        e = Modifica(g);
        ASSERT_TRUE(e);
        ASSERT_EQ(e->m_grigliaRighe->GetNumberRows(), 1);
        CampoRigaDigitato(g, e, "Quantita'", &crvDialogRigaNotaVendita::m_testoQuantita, "4");
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        UnaRiga(tabella, "quantita", 4, "prezzo_unitario", 2.5);
    }
}

// The same for every kind's instalments: a new one is stored, an edited one rewritten.
TEST_F(crvColonneRigaTest, UnaColonnaInPiuNonFermaIlSalvataggioDelleRate) {
    for (const crvGenereDocumento& g : GeneriDocumento()) {
        if (!*g.pagamenti)
            continue;
        SCOPED_TRACE(g.nome);
        const wxString rate = g.pagamenti;
        ASSERT_TRUE(Db().Esegui("ALTER TABLE " + rate + " ADD COLUMN nota_esterna TEXT"));

        crvPanelOperazioniDocumento* e = Nuovo(g);
        ASSERT_TRUE(e);
        Righe(g, e, {{"1", "22", "2", "", "", ""}});
        Pagamento(e, "1", "0,5");
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        UnaRiga(rate, "importo", 1, "importo_saldato", 0.5);

        e = Modifica(g);
        ASSERT_TRUE(e);
        wxGrid* griglia = e->m_grigliaPagamenti;
        ASSERT_EQ(griglia->GetNumberRows(), 1);
        crvTest::DigitaInCellaETab(griglia, 0, crvTest::CercaColonna(griglia, "Importo saldato"),
                                   "0,75");
        crvTest::SvuotaEventi();
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        UnaRiga(rate, "importo", 1, "importo_saldato", 0.75);
    }
}

namespace {
// Whether columns C read into, and write from, a row of type R, and whether C's own
// columns can name a text field of R.
template <class C, class R, class = void> struct Legge : std::false_type {};
template <class C, class R>
struct Legge<C, R,
             std::void_t<decltype(std::declval<const C&>().Leggi(std::declval<const crvRigaDb&>(),
                                                                 std::declval<R&>())),
                         decltype(std::declval<const C&>().Inserisci(
                             std::declval<const R&>(), 1, wxString()))>> : std::true_type {};
template <class C, class M, class = void> struct Nomina : std::false_type {};
template <class C, class M>
struct Nomina<C, M, std::void_t<decltype(C::Propria("x", std::declval<M>()))>> : std::true_type {};
} // namespace

// The columns of a kind's own row fields go with rows of that kind only: reading them into
// a plain row, or another kind's, does not compile, nor does a column of the common rows
// that names a field of a kind's own. The common columns go with every row.
TEST(crvColonneRiga, LeColonneProprieVannoSoloConLaLoroRiga) {
    static_assert(Legge<crvColonneRigaDi<RigaDDT>, RigaDDT>::value);
    static_assert(!Legge<crvColonneRigaDi<RigaDDT>, crvRigaDocumento>::value);
    static_assert(!Legge<crvColonneRigaDi<RigaDDT>, RigaScontrino>::value);
    static_assert(!Legge<crvColonneRigaDi<RigaFornitura>, crvRigaDocumento>::value);
    static_assert(Legge<crvColonneRiga, RigaDDT>::value);
    static_assert(Legge<crvColonneRiga, crvRigaDocumento>::value);
    static_assert(Nomina<crvColonneRigaDi<RigaDDT>, wxString RigaDDT::*>::value);
    static_assert(!Nomina<crvColonneRiga, wxString RigaDDT::*>::value);
    static_assert(!Nomina<crvColonneRigaDi<RigaScontrino>, wxString RigaDDT::*>::value);
    // What the common columns of a DDT read stays a plain row's.
    const crvColonneRiga comuni = crvSalvataggioDDT::Colonne().SoloComuni();
    EXPECT_FALSE(comuni.Seleziona().Contains("riferimento"));
    EXPECT_TRUE(crvSalvataggioDDT::Colonne().Seleziona().Contains("riferimento"));
}
