// A stored document opened again in modify mode and saved with OK, unchanged, leaves
// every row of the file as it was: header, rows, instalments, stock and the rest. Each
// kind is written as a user writes it, with what rounds: three-decimal prices, two
// cascaded discounts, a typed row total, half cents, a shipping cost and an
// instalment typed with a third decimal.
#include "documents/crvTestGeneriDocumento.h"
#include "db/crvRigaDb.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "controls/crvNumeri.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include "warehouse/crvProcessoProva.h"
#include <wx/bmpbuttn.h>
#include <wx/stattext.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {
class crvPanelOperazioniDocumentoRiaperturaTest : public crvTestGeneriDocumento {
protected:
    // Every row of every table, each column with its name, its storage class and its
    // value to the last bit of a real number.
    std::map<wxString, std::vector<wxString>> Fotografia() {
        std::vector<wxString> tabelle;
        EXPECT_TRUE(Db().Esegui("SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                "NOT LIKE 'sqlite_%' ORDER BY name;",
                                {}, [&](const crvRigaDb& r) {
                                    tabelle.push_back(r.TestoEsatto(0));
                                    return true;
                                }));
        std::map<wxString, std::vector<wxString>> foto;
        for (const wxString& t : tabelle) {
            std::vector<wxString>& righe = foto[t];
            EXPECT_TRUE(Db().Esegui("SELECT * FROM " + t + " ORDER BY rowid;", {},
                                    [&](const crvRigaDb& r) {
                                        wxString riga;
                                        for (int c = 0; c < r.NumeroColonne(); ++c) {
                                            riga << r.NomeColonna(c) << "=";
                                            switch (r.Tipo(c)) {
                                            case SQLITE_NULL:
                                                riga << "NULL";
                                                break;
                                            case SQLITE_INTEGER:
                                                riga << wxString::Format("%lld", r.Intero(c));
                                                break;
                                            case SQLITE_FLOAT:
                                                riga << wxString::Format("%.17g", r.Reale(c));
                                                break;
                                            default:
                                                riga << "'" << r.TestoEsatto(c) << "'";
                                            }
                                            riga << " ";
                                        }
                                        righe.push_back(riga);
                                        return true;
                                    }));
        }
        return foto;
    }

    // The stored document of kind `g` opened again, looked at by `guarda`, and saved
    // with OK unchanged leaves the file as it was.
    void SalvatoSenzaModificheRestaComEra(
        const crvGenereDocumento& g,
        const std::function<void(crvPanelOperazioniDocumento*)>& guarda);
};

// What differs between two pictures of the file, one line per row that differs.
wxString Differenze(const std::map<wxString, std::vector<wxString>>& prima,
                    const std::map<wxString, std::vector<wxString>>& dopo) {
    wxString d;
    for (const auto& [tabella, righe] : prima) {
        auto altra = dopo.find(tabella);
        const std::vector<wxString> vuota;
        const std::vector<wxString>& poi = altra == dopo.end() ? vuota : altra->second;
        for (size_t i = 0; i < std::max(righe.size(), poi.size()); ++i) {
            const wxString a = i < righe.size() ? righe[i] : "(none)";
            const wxString b = i < poi.size() ? poi[i] : "(none)";
            if (a != b)
                d << tabella << ":\n  before " << a << "\n  after  " << b << "\n";
        }
    }
    return d;
}

void crvPanelOperazioniDocumentoRiaperturaTest::SalvatoSenzaModificheRestaComEra(
    const crvGenereDocumento& g, const std::function<void(crvPanelOperazioniDocumento*)>& guarda) {
    const auto prima = Fotografia();
    crvPanelOperazioniDocumento* e = Modifica(g);
    ASSERT_TRUE(e);
    guarda(e);
    ASSERT_TRUE(Ok(g, e));
    Chiudi(g);
    const wxString differenze = Differenze(prima, Fotografia());
    EXPECT_TRUE(differenze.empty()) << differenze;
}
} // namespace

TEST_F(crvPanelOperazioniDocumentoRiaperturaTest, EveryKindSavedUnchangedStaysAsItWas) {
    // 3 x 0,315 (0.945 at 22 %), 2 x 12,50 less 10 % and 4 %, a total of 10 typed for 3
    // pieces, 1 x 2,22 at 10 %: 34.765 taxable, a half cent that a typed total reopened
    // as 9.9999 turned into 34.76. And a shipping cost of 2,505.
    const std::vector<crvRigaDigitata> righe = {{"3", "22", "0,315", "", "", ""},
                                                {"2", "22", "12,50", "10", "4", ""},
                                                {"3", "22", "", "", "", "10"},
                                                {"1", "10", "2,22", "", "", ""}};
    for (const crvGenereDocumento& g : GeneriDocumento()) {
        SCOPED_TRACE(g.nome);
        crvPanelOperazioniDocumento* e = Nuovo(g);
        ASSERT_TRUE(e);
        Righe(g, e, righe);
        Spese(e, "2,505");
        if (*g.pagamenti)
            Pagamento(e, "3,195", "3,195");
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        wxString totale;
        ASSERT_NO_FATAL_FAILURE(
            SalvatoSenzaModificheRestaComEra(g, [&](crvPanelOperazioniDocumento* aperto) {
                totale = aperto->m_etichettaTotale->GetLabel();
            }));

        // Opened once more, it shows the totals it showed.
        e = Modifica(g);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->m_etichettaTotale->GetLabel(), totale);
        Premi(e->m_pulsanteAnnulla);
        EXPECT_FALSE(g.editore(m_frame));
        Chiudi(g);
    }
}

namespace {
// A shipping in one of the forms an older file holds it: what the field shows, and the
// file read by another program after an OK with nothing typed.
struct crvSpeseNelFile {
    const char* caso;
    crvValore valore;
    const char* campo;
    // A query of the shipping `s` for the sqlite3 shell, and what it prints.
    wxString lettura, letto;
};

// The one double above 1234.56, which fifteen digits write as 1234.56 too.
const double SPESE_17_CIFRE = std::nextafter(1234.56, 2000.0);

const std::vector<crvSpeseNelFile>& SpeseNelFile() {
    static const std::vector<crvSpeseNelFile> casi = {
        {"a number", 1234.56, "1234.56", "typeof(s) || ' ' || (s = 1234.56)", "real 1"},
        {"seventeen digits", SPESE_17_CIFRE, "1234.56",
         wxString::Format("typeof(s) || ' ' || (s = %.17g) || (s = 1234.56)", SPESE_17_CIFRE),
         "real 10"},
        {"a text with thousands points", "1.234,56", "1234.56", "typeof(s) || ' ' || quote(s)",
         "text '1.234,56'"},
        {"an empty text", "", "", "typeof(s) || ' ' || quote(s)", "text ''"},
        {"NULL", nullptr, "", "typeof(s) || ' ' || quote(s)", "null NULL"},
    };
    return casi;
}

// The printed amounts of a document of two rows at 1234.56 and 22 % VAT, by the kind's
// way of adding up (crvGenereDocumento::Totali), with a shipping of 1234.56 and with
// none: taxable amount as printed, shipping, VAT ("" where none is printed) and total.
struct crvImportiStampati {
    const char *imponibile, *spese, *iva, *totale;
};
const crvImportiStampati STAMPATI[2][3] = {
    {{"2469.12", "1234.56", "543.21", "4246.89"},
     {"2469.12", "1234.56", "", "3703.68"},
     // The supply's shipping bears VAT: 22 % of 3703.68.
     {"2469.12", "1234.56", "814.81", "4518.49"}},
    {{"2469.12", "0.00", "543.21", "3012.33"},
     {"2469.12", "0.00", "", "2469.12"},
     {"2469.12", "0.00", "543.21", "3012.33"}},
};

long Centesimi(const wxString& testo) {
    return std::lround(crvNumeri::LeggiReale(testo) * 100);
}
} // namespace

TEST_F(crvPanelOperazioniDocumentoRiaperturaTest, EveryFormOfAStoredShippingStaysAsItWas) {
    // Saved with a shipping of 1234.56 (of 0 where the form holds none), then given the
    // form by an earlier version. Opened, the field shows the number to the cent, or
    // nothing; printed, the page adds up; left with OK, the file holds what it held:
    // '' stays '' and NULL stays NULL. A shipping typed then goes in as typed.
    const std::vector<crvRigaDigitata> righe = {{"2", "22", "1234,56", "", "", ""}};
    for (const crvSpeseNelFile& c : SpeseNelFile()) {
        SCOPED_TRACE(c.caso);
        const bool tenute = *c.campo != 0;
        for (const crvGenereDocumento& g : GeneriDocumento()) {
            if (!*g.tabella)
                continue;
            SCOPED_TRACE(g.nome);
            const wxString tabella = g.tabella;
            crvPanelOperazioniDocumento* e = Nuovo(g);
            ASSERT_TRUE(e);
            Righe(g, e, righe);
            Spese(e, tenute ? "1234,56" : "0");
            ASSERT_TRUE(Ok(g, e));
            Chiudi(g);
            ASSERT_TRUE(Db().Esegui("UPDATE " + tabella + " SET spese_spedizione = ?;", {c.valore}));

            const crvImportiStampati& atteso = STAMPATI[tenute ? 0 : 1][g.totali];
            ASSERT_NO_FATAL_FAILURE(
                SalvatoSenzaModificheRestaComEra(g, [&](crvPanelOperazioniDocumento* aperto) {
                    EXPECT_EQ(aperto->m_testoSpeseSpedizione->GetValue(), c.campo);
                    EXPECT_EQ(aperto->m_etichettaTotale->GetLabel(), atteso.totale);
                    const std::vector<crvPaginaPdf> pagine = Stampa(aperto, g.nome);
                    ASSERT_EQ(pagine.size(), 1u);
                    if (!g.importiStampati)
                        return;
                    const crvPaginaPdf& pagina = pagine[0];
                    long somma = 0;
                    for (const char* parola : {atteso.imponibile, atteso.spese, atteso.iva}) {
                        if (!*parola)
                            continue;
                        EXPECT_TRUE(pagina.Trova(parola)) << parola << "\n" << pagina.Testo();
                        somma += Centesimi(parola);
                    }
                    EXPECT_TRUE(pagina.Trova(atteso.totale)) << pagina.Testo();
                    EXPECT_EQ(somma, Centesimi(atteso.totale));
                }));
            std::string letto;
            EXPECT_EQ(crvProcessoProva::Esegui({"sqlite3", "-readonly", "-batch",
                                                PercorsoDb().utf8_string(),
                                                ("SELECT " + c.lettura + " FROM (SELECT "
                                                 "spese_spedizione AS s FROM " + tabella + ");")
                                                    .utf8_string()},
                                               &letto),
                      0);
            EXPECT_EQ(letto, c.letto.utf8_string() + "\n");

            e = Modifica(g);
            ASSERT_TRUE(e);
            Spese(e, "3,50");
            ASSERT_TRUE(Ok(g, e));
            Chiudi(g);
            EXPECT_EQ(Valore("SELECT typeof(spese_spedizione) || ' ' || spese_spedizione FROM " +
                             tabella),
                      "real 3.5");
            // Gone with its rows (the only ones in the file) and the product a supply's
            // rows put in stock, for the next form.
            std::vector<wxString> tabelle = {tabella, "magazzino"};
            ASSERT_TRUE(Db().Esegui("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                    "name LIKE 'righe\\_%' ESCAPE '\\';",
                                    {}, [&](const crvRigaDb& r) {
                                        tabelle.push_back(r.TestoEsatto(0));
                                        return true;
                                    }));
            for (const wxString& t : tabelle)
                ASSERT_TRUE(Db().Esegui("DELETE FROM " + t + ";"));
        }
    }
}
