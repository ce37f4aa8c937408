// A stored document opened again in modify mode and saved with OK, unchanged, leaves
// every row of the file as it was: header, rows, instalments, stock and the rest. Each
// kind is written as a user writes it, with what rounds: three-decimal prices, two
// cascaded discounts, a typed row total, half cents, a shipping cost and an
// instalment typed with a third decimal.
#include "documents/crvTestGeneriDocumento.h"
#include "db/crvRigaDb.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <algorithm>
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

TEST_F(crvPanelOperazioniDocumentoRiaperturaTest, AnOlderFilesMissingShippingStaysMissing) {
    // An earlier version left the shipping NULL: the field shows empty, and OK with
    // nothing typed writes back no shipping, not a 0 nobody typed. A shipping typed in
    // goes in as typed.
    const std::vector<crvRigaDigitata> righe = {{"2", "22", "12,50", "", "", ""}};
    for (const crvGenereDocumento& g : GeneriDocumento()) {
        if (!*g.tabella)
            continue;
        SCOPED_TRACE(g.nome);
        crvPanelOperazioniDocumento* e = Nuovo(g);
        ASSERT_TRUE(e);
        const bool spedizione = e->m_testoSpeseSpedizione != nullptr;
        Righe(g, e, righe);
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        if (!spedizione)
            continue;
        const wxString tabella = g.tabella;
        ASSERT_TRUE(Db().Esegui("UPDATE " + tabella + " SET spese_spedizione = NULL;"));
        ASSERT_NO_FATAL_FAILURE(
            SalvatoSenzaModificheRestaComEra(g, [](crvPanelOperazioniDocumento* aperto) {
                EXPECT_EQ(aperto->m_testoSpeseSpedizione->GetValue(), "");
            }));

        e = Modifica(g);
        ASSERT_TRUE(e);
        Spese(e, "3,50");
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        int tipo = SQLITE_NULL;
        double spese = 0;
        ASSERT_TRUE(Db().Esegui("SELECT spese_spedizione FROM " + tabella + ";", {},
                                [&](const crvRigaDb& r) {
                                    tipo = r.Tipo(0);
                                    spese = r.Reale(0);
                                    return true;
                                }));
        EXPECT_EQ(tipo, SQLITE_FLOAT);
        EXPECT_EQ(spese, 3.5);
    }
}
