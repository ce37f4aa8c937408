// A document's rows and instalments hold their numbers as the file holds them, to the
// last digit: a row or an instalment whose other cells are typed into is written back
// with every stored digit, a number typed again as it stood changes nothing, and a
// reopened document prints its quantities and rates as its page draws numbers. Every
// kind, on files an earlier version left (comma texts, REALs of 17 digits).
#include "documents/crvTestGeneriDocumento.h"
#include "controls/crvNumeri.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "documents/sales/crvDialogRigaNotaVendita.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include <wx/grid.h>

namespace {
class crvRigheNumeriTest : public crvTestGeneriDocumento {
protected:
    // The stored number, -1 for a text (an earlier version's comma text read back).
    double Esatto(const wxString& colonna, const wxString& tabella) {
        double v = -1;
        EXPECT_TRUE(Db().LeggiReale("SELECT CASE typeof(" + colonna +
                                        ") WHEN 'text' THEN -1 "
                                        "ELSE " +
                                        colonna + " END FROM " + tabella,
                                    {}, v));
        return v;
    }

    // A new document of the kind with one row of 1 x 2 at 22 % (and an instalment of 1
    // where the kind keeps them), saved; then `sql` leaves it as an earlier version did.
    void Salvato(const crvGenereDocumento& g, const wxString& sql) {
        crvPanelOperazioniDocumento* e = Nuovo(g);
        ASSERT_TRUE(e);
        Righe(g, e, {{"1", "22", "2", "", "", ""}});
        if (*g.pagamenti)
            Pagamento(e, "1", "1");
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        ASSERT_TRUE(Db().Esegui(sql));
    }

    // The kind's documents, rows and instalments removed.
    void Svuota(const crvGenereDocumento& g, const wxString& righe) {
        const wxString testata = *g.tabella    ? g.tabella
                                 : g.fornitore ? "ordini_fornitori"
                                               : "ordini_cliente";
        for (const wxString& t : {righe, testata, wxString(g.pagamenti)})
            if (!t.empty()) {
                ASSERT_TRUE(Db().Esegui("DELETE FROM " + t));
            }
    }
};

// Each kind's rows table, whether its rows hold a VAT rate, and whether its printout
// prints the rows' rates and first discounts.
struct TabellaRighe {
    const char* genere;
    const char* tabella;
    bool iva, aliquotaStampata, scontoStampato;
};
const TabellaRighe TABELLE[] = {
    {"fattura", "righe_fatture", true, true, true},
    {"FVS", "righe_fvs", true, true, true},
    {"DDT", "righe_ddt", true, false, false},
    {"vendita", "righe_vendite", true, true, true},
    {"nota di vendita", "righe_note_vendita", false, false, false},
    {"preventivo", "righe_preventivi", true, true, true},
    {"ordine cliente", "righe_ordini_cliente", true, true, false},
    {"fornitura", "righe_forniture", true, true, false},
    {"uscita", "righe_uscite", true, true, true},
    {"ordine fornitore", "righe_ordini_fornitori", true, true, false},
};

} // namespace

// A row an earlier version stored with a price of 17 digits, a quantity as the comma
// text "2,5" and a VAT rate as the REAL 22.0: its description typed anew, the price is
// written back to its last digit and the quantity as the number it was; the cells draw
// them as their columns draw numbers. Then the price typed again as "3,3333333333333335"
// changes nothing.
TEST_F(crvRigheNumeriTest, UnaRigaModificataAltroveTieneOgniCifraSalvata) {
    for (const TabellaRighe& t : TABELLE) {
        const crvGenereDocumento& g = GenereDocumento(t.genere);
        SCOPED_TRACE(g.nome);
        const wxString tabella = t.tabella;
        Salvato(g, "UPDATE " + tabella +
                       " SET prezzo_unitario = 3.3333333333333335, quantita = '2,5'" +
                       (t.iva ? ", iva_perc = 22.0" : ""));
        crvPanelOperazioniDocumento* e = Modifica(g);
        ASSERT_TRUE(e);
        wxGrid* griglia = e->m_grigliaRighe;
        ASSERT_EQ(griglia->GetNumberRows(), 1);
        const int quantita = crvTest::CercaColonna(griglia, "Quantita'");
        ASSERT_GE(quantita, 0);
        EXPECT_EQ(crvNumeri::LeggiReale(crvTest::TestoDisegnato(griglia, 0, quantita, Cartella())),
                  2.5);
        if (t.iva) {
            EXPECT_EQ(crvTest::TestoDisegnato(griglia, 0, crvTest::CercaColonna(griglia, "Iva%"),
                                              Cartella()),
                      "22");
        }
        CampoRigaDigitato(g, e, "Descrizione", &crvDialogRigaNotaVendita::m_testoDescrizione,
                          "Vite nuova");
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        EXPECT_EQ(Valore("SELECT descrizione FROM " + tabella), "Vite nuova");
        EXPECT_EQ(Esatto("prezzo_unitario", tabella), 3.3333333333333335);
        EXPECT_EQ(Esatto("quantita", tabella), 2.5);
        if (t.iva) {
            EXPECT_EQ(Esatto("iva_perc", tabella), 22);
        }

        // The price typed again in another form: the row is left as it stood.
        if (g.totali != crvGenereDocumento::SENZA_IVA) {
            e = Modifica(g);
            ASSERT_TRUE(e);
            griglia = e->m_grigliaRighe;
            crvTest::DigitaInCellaETab(griglia, 0,
                                       crvTest::CercaColonna(griglia, "Prezzo unitario"),
                                       "3,3333333333333335");
            crvTest::SvuotaEventi();
            ASSERT_TRUE(Ok(g, e));
            Chiudi(g);
            EXPECT_EQ(Esatto("prezzo_unitario", tabella), 3.3333333333333335);
        }

        Svuota(g, tabella);
    }
}

// A reopened document prints its rows' quantities, VAT rates and discounts as the page
// draws numbers: never SQLite's text of a stored REAL ("22.0%", "1.0") nor an older
// version's comma text ("2,5").
TEST_F(crvRigheNumeriTest, UnDocumentoRiapertoStampaQuantitaEAliquoteComeNumeri) {
    for (const TabellaRighe& t : TABELLE) {
        const crvGenereDocumento& g = GenereDocumento(t.genere);
        SCOPED_TRACE(g.nome);
        const wxString tabella = t.tabella;
        Salvato(g,
                "UPDATE " + tabella + " SET quantita = '2,5'" + (t.iva ? ", iva_perc = 22.0" : ""));
        // Refused by the rows tables without discounts.
        Db().Esegui("UPDATE " + tabella + " SET sconto = '10,5'");
        crvPanelOperazioniDocumento* e = Modifica(g);
        ASSERT_TRUE(e);
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
            [&] {
                Premi(e->m_pulsanteStampa);
                return true;
            },
            Percorso(wxString(g.nome) + "-righe.pdf"));
        ASSERT_EQ(pagine.size(), 1u);
        const wxString testo = pagine[0].Testo();
        for (const char* mai : {"2,5", "22.0%", "22,0%", "10,5%", "2.5000"})
            EXPECT_FALSE(pagine[0].Trova(mai)) << mai << "\n" << testo;
        EXPECT_TRUE(pagine[0].Trova("2.5")) << testo;
        EXPECT_EQ(pagine[0].Trova("22%") != nullptr, t.aliquotaStampata) << testo;
        EXPECT_EQ(pagine[0].Trova("10.5%") != nullptr, t.scontoStampato) << testo;
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);

        Svuota(g, tabella);
    }
}

// An instalment an earlier version stored as 0.30000000000000004 settled by 0.945: its
// mode typed, its amount stays to the last digit; "0,945" typed again over the settled
// amount changes nothing (it is not taken to 0.95); a new amount typed goes in to the
// cent. Every kind with instalments.
TEST_F(crvRigheNumeriTest, UnaRataModificataAltroveTieneGliImportiSalvati) {
    for (const crvGenereDocumento& g : GeneriDocumento()) {
        if (!*g.pagamenti)
            continue;
        SCOPED_TRACE(g.nome);
        const wxString rate = g.pagamenti;
        Salvato(g,
                "UPDATE " + rate + " SET importo = 0.30000000000000004, importo_saldato = 0.945");

        const struct {
            const char* colonna;
            const char* digitato;
            double importo, saldato;
            const char* modalita;
        } passi[] = {
            {"Modalita'", "Bonifico", 0.30000000000000004, 0.945, "Bonifico"},
            {"Importo saldato", "0,945", 0.30000000000000004, 0.945, "Bonifico"},
            {"Importo", "0,30000000000000004", 0.30000000000000004, 0.945, "Bonifico"},
            {"Importo", "0,305", 0.31, 0.945, "Bonifico"},
        };
        for (const auto& p : passi) {
            SCOPED_TRACE(p.digitato);
            crvPanelOperazioniDocumento* e = Modifica(g);
            ASSERT_TRUE(e);
            wxGrid* griglia = e->m_grigliaPagamenti;
            EXPECT_EQ(crvTest::TestoDisegnato(griglia, 0,
                                              crvTest::CercaColonna(griglia, "Importo saldato"),
                                              Cartella()),
                      "0.95");
            crvTest::DigitaInCellaETab(griglia, 0, crvTest::CercaColonna(griglia, p.colonna),
                                       p.digitato);
            crvTest::SvuotaEventi();
            ASSERT_TRUE(Ok(g, e));
            Chiudi(g);
            EXPECT_EQ(Esatto("importo", rate), p.importo);
            EXPECT_EQ(Esatto("importo_saldato", rate), p.saldato);
            EXPECT_EQ(Valore("SELECT modalita FROM " + rate), p.modalita);
        }

        Svuota(g, "righe_" + wxString(g.tabella));
    }
}

namespace {
// The words of a page that read as a number of four decimals and end right of x
// (a share of the page's width): the rows' amounts in the last column.
std::vector<double> ImportiRighe(const crvPaginaPdf& pagina, double quota) {
    std::vector<double> importi;
    for (const crvParolaPdf& w : pagina.parole) {
        const wxString t = w.testo;
        const int punto = t.Find('.');
        double v = 0;
        if (punto > 0 && t.length() - size_t(punto) == 5 && t.ToCDouble(&v) &&
            w.x1 > quota * pagina.larghezza)
            importi.push_back(v);
    }
    return importi;
}

// The amount printed after a label in the totals box, with or without its currency
// ("" when none): the first number that follows the label.
wxString ImportoDopo(const crvPaginaPdf& pagina, const wxString& etichetta) {
    const auto& w = pagina.parole;
    for (size_t i = 0; i < w.size(); ++i) {
        if (w[i].testo != etichetta)
            continue;
        size_t j = i + 1;
        if (j < w.size() && w[j].testo == wxString::FromUTF8("€"))
            ++j;
        double v = 0;
        if (j < w.size() && w[j].testo.ToCDouble(&v))
            return w[j].testo;
    }
    return wxString();
}
} // namespace

// A document an earlier version left, its rows holding comma texts, REALs of 17 digits
// and NULLs and its totals none: printed as opened and again after a quantity is typed
// and left with Tab or Enter, each row prints its quantity as a number and its amount, and the
// rows' amounts add up to the taxable amount under them, which with the shipping and
// the VAT makes the total.
TEST_F(crvRigheNumeriTest, LeRigheStampateSommanoAiTotaliSottoDiLoro) {
    const struct {
        const char* genere;
        const char* righe;
        const char* totali; // columns of the stored totals, set NULL
    } casi[] = {
        {"fattura", "righe_fatture", "totale_ie = NULL, totale_ic = NULL"},
        {"FVS", "righe_fvs", "totale_ie = NULL, totale_ic = NULL"},
        {"DDT", "righe_ddt", ""},
        {"preventivo", "righe_preventivi", "totale_ie = NULL, totale_ic = NULL"},
        {"ordine cliente", "righe_ordini_cliente", ""},
    };
    for (const auto& c : casi) {
        const crvGenereDocumento& g = GenereDocumento(c.genere);
        SCOPED_TRACE(g.nome);
        const wxString righe = c.righe;
        crvPanelOperazioniDocumento* e = Nuovo(g);
        ASSERT_TRUE(e);
        Righe(g, e, {{"1", "22", "2", "", "", ""}, {"1", "22", "2", "", "", ""}});
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        const wxString prima = " WHERE rowid = (SELECT MIN(rowid) FROM " + righe + ")";
        const wxString seconda = " WHERE rowid = (SELECT MAX(rowid) FROM " + righe + ")";
        ASSERT_TRUE(Db().Esegui("UPDATE " + righe +
                                " SET quantita = '2,5', iva_perc = '22,0', "
                                "prezzo_unitario = 3.3333333333333335" +
                                prima));
        ASSERT_TRUE(Db().Esegui("UPDATE " + righe +
                                " SET quantita = 3.0, iva_perc = 10.0, prezzo_unitario = '0,315'" +
                                seconda));
        // Refused by the rows tables without discounts.
        Db().Esegui("UPDATE " + righe + " SET sconto = '10,5', sconto2 = NULL" + prima);
        Db().Esegui("UPDATE " + righe + " SET sconto = NULL, sconto2 = NULL" + seconda);
        if (*c.totali) {
            ASSERT_TRUE(Db().Esegui("UPDATE " + wxString(g.tabella) + " SET " + c.totali));
        }

        const struct {
            const char *digitata, *stampata;
            bool invio;
        } quantita[] = {{"", "3", false}, {"4", "4", false}, {"1,5", "1.5", true}};
        for (const auto& q : quantita) {
            SCOPED_TRACE(q.digitata);
            e = Modifica(g);
            ASSERT_TRUE(e);
            if (*q.digitata) {
                wxGrid* griglia = e->m_grigliaRighe;
                const int colonna = crvTest::CercaColonna(griglia, "Quantita'");
                if (q.invio)
                    crvTest::DigitaInCella(griglia, 1, colonna, q.digitata);
                else
                    crvTest::DigitaInCellaETab(griglia, 1, colonna, q.digitata);
                crvTest::SvuotaEventi();
            }
            const std::vector<crvPaginaPdf> pagine = crvTestPdf::StampaCon(
                [&] {
                    Premi(e->m_pulsanteStampa);
                    return true;
                },
                Percorso(wxString(g.nome) + "-somme" + q.stampata + ".pdf"));
            ASSERT_EQ(pagine.size(), 1u);
            const crvPaginaPdf& pagina = pagine[0];
            const wxString testo = pagina.Testo();
            for (const char* mai : {"2,5", "22,0", "10,5", "0,315", "1,5", "nan", "inf"})
                EXPECT_FALSE(testo.Contains(mai)) << mai << "\n" << testo;
            EXPECT_TRUE(pagina.Trova("2.5")) << testo;
            EXPECT_TRUE(pagina.Trova(q.stampata)) << testo;
            if (!g.importiStampati) {
                ASSERT_TRUE(Ok(g, e));
                Chiudi(g);
                continue;
            }
            const std::vector<double> importi = ImportiRighe(pagina, 513.0 / 570);
            ASSERT_EQ(importi.size(), 2u) << testo;
            double somma = 0;
            for (double v : importi)
                somma += v;
            const wxString imponibile = ImportoDopo(pagina, "Imponibile");
            EXPECT_EQ(imponibile, crvNumeri::Formatta2f(somma)) << testo;
            double i = 0, s = 0, v = 0, t = 0;
            ASSERT_TRUE(imponibile.ToCDouble(&i)) << testo;
            ASSERT_TRUE(ImportoDopo(pagina, "spedizione").ToCDouble(&s)) << testo;
            ASSERT_TRUE(ImportoDopo(pagina, "IVA").ToCDouble(&v)) << testo;
            const wxString totale = ImportoDopo(pagina, "TOTALE");
            ASSERT_TRUE((totale.empty() ? ImportoDopo(pagina, "NETTO") : totale).ToCDouble(&t))
                << testo;
            EXPECT_EQ(crvNumeri::Formatta2f(i + s + v), crvNumeri::Formatta2f(t)) << testo;
            ASSERT_TRUE(Ok(g, e));
            Chiudi(g);
        }
        Svuota(g, righe);
    }
}

// An older row holding no quantity and no discount: a text typed into it (its
// description, a code no product has) leaves its numbers as they are, so the row
// keeps the total it showed and the document reopens at the same total; a number
// typed fills the empty ones and the row is computed from them. The sales kinds.
TEST_F(crvRigheNumeriTest, UnTestoDigitatoNonRiempieLeQuantitaVuote) {
    for (const TabellaRighe& t : TABELLE) {
        const crvGenereDocumento& g = GenereDocumento(t.genere);
        if (g.totali == crvGenereDocumento::SENZA_IVA || g.fornitore)
            continue;
        SCOPED_TRACE(g.nome);
        const wxString tabella = t.tabella;
        Salvato(g, "SELECT 1");
        const struct {
            const char* colonna;
            const char* digitato;
            const char *quantita, *totale;
        } passi[] = {
            {"Descrizione", "Vite nuova", "", "0.0000"},
            {"Codice", "NESSUN-PRODOTTO", "", "0.0000"},
            {"Prezzo unitario", "3", "1.00", "3.0000"},
        };
        for (const auto& p : passi) {
            SCOPED_TRACE(p.colonna);
            ASSERT_TRUE(Db().Esegui("UPDATE " + tabella + " SET quantita = NULL"));
            // Refused by the rows tables without discounts.
            Db().Esegui("UPDATE " + tabella + " SET sconto = NULL");
            crvPanelOperazioniDocumento* e = Modifica(g);
            ASSERT_TRUE(e);
            wxGrid* griglia = e->m_grigliaRighe;
            const int quantita = crvTest::CercaColonna(griglia, "Quantita'");
            const int totale = crvTest::CercaColonna(griglia, "Totale");
            const int colonna = crvTest::CercaColonna(griglia, p.colonna);
            ASSERT_GE(colonna, 0);
            crvTest::DigitaInCellaETab(griglia, 0, colonna, p.digitato);
            crvTest::SvuotaEventi();
            EXPECT_EQ(crvTest::TestoDisegnato(griglia, 0, quantita, Cartella()), p.quantita);
            if (totale >= 0) {
                EXPECT_EQ(crvTest::TestoDisegnato(griglia, 0, totale, Cartella()), p.totale);
            }
            ASSERT_TRUE(Ok(g, e));
            Chiudi(g);
            e = Modifica(g);
            ASSERT_TRUE(e);
            griglia = e->m_grigliaRighe;
            if (totale >= 0) {
                EXPECT_EQ(crvTest::TestoDisegnato(griglia, 0, totale, Cartella()), p.totale);
            }
            ASSERT_TRUE(Ok(g, e));
            Chiudi(g);
        }
        Svuota(g, tabella);
    }
}

// What an older file does not hold at all (a NULL discount of a row, a NULL settled
// amount of an instalment) stays NULL when another cell of the same row is typed: the
// edit changes only what the user changed. A new row still stores 0 for an empty cell.
TEST_F(crvRigheNumeriTest, UnValoreCheIlFileNonTieneRestaNullDopoUnaModificaAltrove) {
    for (const TabellaRighe& t : TABELLE) {
        const crvGenereDocumento& g = GenereDocumento(t.genere);
        SCOPED_TRACE(g.nome);
        const wxString tabella = t.tabella;
        wxString sconto;
        Db().LeggiTesto("SELECT name FROM pragma_table_info('" + tabella +
                            "') WHERE name = 'sconto'",
                        {}, sconto);
        // The supply's row is worked out again from its cells whenever one is typed.
        if (sconto.empty() || g.totali == crvGenereDocumento::SPESE_NELL_IMPONIBILE)
            continue;
        Salvato(g, "UPDATE " + tabella + " SET sconto = NULL");
        if (*g.pagamenti) {
            ASSERT_TRUE(Db().Esegui("UPDATE " + wxString(g.pagamenti) +
                                    " SET importo_saldato = NULL"));
        }
        crvPanelOperazioniDocumento* e = Modifica(g);
        ASSERT_TRUE(e);
        CampoRigaDigitato(g, e, "Descrizione", &crvDialogRigaNotaVendita::m_testoDescrizione,
                          "Vite nuova");
        if (*g.pagamenti) {
            wxGrid* rate = e->m_grigliaPagamenti;
            crvTest::DigitaInCellaETab(rate, 0, crvTest::CercaColonna(rate, "Modalita'"),
                                       "Bonifico");
            crvTest::SvuotaEventi();
        }
        ASSERT_TRUE(Ok(g, e));
        Chiudi(g);
        EXPECT_EQ(Valore("SELECT descrizione FROM " + tabella), "Vite nuova");
        EXPECT_EQ(Valore("SELECT typeof(sconto) FROM " + tabella), "null");
        if (*g.pagamenti) {
            EXPECT_EQ(Valore("SELECT modalita FROM " + wxString(g.pagamenti)), "Bonifico");
            EXPECT_EQ(Valore("SELECT typeof(importo_saldato) FROM " + wxString(g.pagamenti)),
                      "null");
        }
        Svuota(g, tabella);
    }
}
