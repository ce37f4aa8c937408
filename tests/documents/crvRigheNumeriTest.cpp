// A document's rows and instalments hold their numbers as the file holds them, to the
// last digit: a row or an instalment whose other cells are typed into is written back
// with every stored digit, a number typed again as it stood changes nothing, and a
// reopened document prints its quantities and rates as its page draws numbers. Every
// kind, on files an earlier version left (comma texts, REALs of 17 digits).
#include "documents/crvTestGeneriDocumento.h"
#include "controls/crvNumeri.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "documents/sales/crvDialogRigaNotaVendita.h"
#include "documents/sales/crvPanelOperazioniNoteVendita.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestEventi.h"
#include "support/crvTestPdf.h"
#include "warehouse/crvTestDialogoModale.h"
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

    // The description of the only row typed anew: in the rows grid, left with Tab; in the
    // sales note's row dialog, confirmed with OK, its number fields untouched.
    void DescrizioneDigitata(const crvGenereDocumento& g, crvPanelOperazioniDocumento* e,
                             const wxString& testo) {
        if (g.totali == crvGenereDocumento::SENZA_IVA) {
            auto* nota = static_cast<crvPanelOperazioniNoteVendita*>(e);
            crvTestDialogoModale<crvDialogRigaNotaVendita> utente([&](crvDialogRigaNotaVendita* d) {
                d->m_testoDescrizione->SetFocus();
                d->m_testoDescrizione->SelectAll();
                crvTest::PremiTasto(d->m_testoDescrizione, WXK_DELETE);
                crvTest::Digita(d->m_testoDescrizione, testo);
                Premi(d, crvDialogRigaNotaVendita::ID_OK);
                return wxID_OK;
            });
            nota->m_grigliaRighe->SetGridCursor(0, 0);
            Premi(nota->m_pulsanteModificaRiga);
            EXPECT_EQ(utente.Volte(), 1);
            return;
        }
        wxGrid* griglia = e->m_grigliaRighe;
        crvTest::DigitaInCellaETab(griglia, 0, crvTest::CercaColonna(griglia, "Descrizione"),
                                   testo);
        crvTest::SvuotaEventi();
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
        DescrizioneDigitata(g, e, "Vite nuova");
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
