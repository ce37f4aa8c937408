#pragma once
#include "documents/crvDatiStampaDocumentoCliente.h"
#include "documents/crvPianoRigheDocumento.h"
#include "documents/crvPrintoutDocumentoCliente.h"
#include "documents/crvTestDocumenti.h"
#include "documents/sales/crvDatiStampaFattura.h"
#include "support/crvTestDatiLunghi.h"
#include "support/crvTestPdf.h"
#include <functional>
#include <memory>

// Fixture of the document printouts' PDF tests: every field at its longest. The
// letterhead lines are long, the customer and the supplier (id 1 both) have a
// 200-character name and every other registry field full, rows have 150-character
// descriptions, 50-character codes now and then and eight-digit amounts.
class crvTestDocumentoPdf : public crvTestDocumenti {
protected:
    void SetUp() override;

    // A document printout: how it is made from the texts, its style, and the total's
    // line as it reads ("" where no totals are printed).
    struct Documento {
        const char* nome;
        std::function<std::unique_ptr<crvPrintoutDocumentoCliente>(
            const crvDatiStampaDocumentoCliente&, crvDatabase*)>
            crea;
        crvStileStampaDocumentoCliente stile;
        wxString totale;
    };
    template <class Printout, class Dati>
    static Documento Tipo(const char* nome, const wxString& totale) {
        return {nome,
                [](const crvDatiStampaDocumentoCliente& d, crvDatabase* db) {
                    Dati dati;
                    static_cast<crvDatiStampaDocumentoCliente&>(dati) = d;
                    return std::unique_ptr<crvPrintoutDocumentoCliente>(
                        new Printout(L"Printout", dati, db));
                },
                Printout::Stile(), totale};
    }

    wxString IdParte() const { return m_id; }
    const wxString& RagioneSociale() const { return m_ragioneSociale; }
    // Row i as a sales or purchase document holds it.
    static void RigaLunga(int i, crvRigaDocumento& r);
    template <class Riga> static std::vector<Riga> Righe(int n) {
        std::vector<Riga> righe(n);
        for (int i = 0; i < n; ++i)
            RigaLunga(i, righe[i]);
        return righe;
    }
    // The texts of a document at their longest, with n rows.
    crvDatiStampaDocumentoCliente Dati(int n) const;
    // The same texts as the invoice and the pro-forma sale take them.
    crvDatiStampaFattura DatiFattura(int n) const;

    // What every page of a printed document shows: the party's name (its head, when
    // cut at its box), the page box, each row of the plan's page with its code and its
    // whole description, and nothing overprinted or out of place.
    template <class Dati>
    void VerificaPagine(wxPrintout& printout, const std::vector<crvPaginaPdf>& pagine,
                        const crvPianoRigheDocumento& piano, const Dati& dati,
                        const wxString& paginaRiquadro = "pag. ") {
        EXPECT_EQ(crvTestPdf::Difetti(printout, pagine).utf8_string(), "");
        ASSERT_EQ(piano.NumeroPagine(), int(pagine.size()));
        for (int p = 1; p <= piano.NumeroPagine(); ++p) {
            const crvPaginaPdf& pagina = pagine[p - 1];
            EXPECT_TRUE(crvTestDatiLunghi::InizioSullaPagina(pagina, m_ragioneSociale, 6)) << p;
            EXPECT_TRUE(pagina.Contiene(
                wxString::Format("%s%d/%d", paginaRiquadro, p, piano.NumeroPagine())))
                << p;
            for (int i = piano.PrimaRiga(p); i <= piano.UltimaRiga(p); ++i) {
                // A code cut over lines may read between other columns' words: its head.
                EXPECT_TRUE(pagina.Contiene(dati.righe[i].codice.Left(8))) << p << " " << i;
                // Its head in order, and its last word (the reading order may weave
                // another column's lines in between).
                EXPECT_TRUE(crvTestDatiLunghi::InizioSullaPagina(pagina, dati.righe[i].descrizione, 4))
                    << p << " " << i;
                EXPECT_TRUE(pagina.Trova(dati.righe[i].descrizione.AfterLast(' '))) << p << " " << i;
            }
        }
    }

    // The first page of a printed document draws each row in the lines the plan made
    // room for (passo apart, distanza from the row before): no row leaves blank lines
    // under it, none runs into the next. A description starts with its row's number,
    // and each of its lines at the column's left edge; rows whose long code may take
    // more lines than the description (every tenth from the fourth) are not counted.
    template <class Dati>
    void VerificaLineeDelPiano(const crvPaginaPdf& pagina, const crvPianoRigheDocumento& piano,
                               int passo, int distanza, const Dati& dati) {
        ASSERT_GE(piano.UltimaRiga(1), 3);
        auto inizio = [&](int riga) -> const crvParolaPdf* {
            const crvParolaPdf* primo = nullptr;
            for (const crvParolaPdf& w : pagina.parole)
                if (w.testo == wxString::Format("%d", riga) && (!primo || w.x0 < primo->x0))
                    primo = &w;
            return primo;
        };
        const crvParolaPdf* zero = inizio(0);
        ASSERT_TRUE(zero) << pagina.Testo();
        const double sinistra = zero->x0;
        for (int i = 0; i < piano.UltimaRiga(1); ++i) {
            const crvParolaPdf* questa = inizio(i);
            const crvParolaPdf* prossima = inizio(i + 1);
            ASSERT_TRUE(questa && prossima) << i;
            if (i % 10 == 3)
                continue;
            int linee = 0;
            for (const crvParolaPdf& w : pagina.parole)
                if (w.x0 > sinistra - 0.5 && w.x0 < sinistra + 0.5 && w.y0 > questa->y0 - 0.5 &&
                    w.y0 < prossima->y0 - 0.5)
                    ++linee;
            const int pianificate = (piano.YRiga(i + 1) - piano.YRiga(i) - distanza) / passo + 1;
            EXPECT_EQ(linee, pianificate) << "row " << i << ": " << dati.righe[i].descrizione;
        }
    }

    // A document printout of a thousand of the longest rows, printed: the checks of
    // VerificaPagine, its red title and number line on every page (a form without
    // letterhead passes an empty title), the date, and the total and the added text
    // on the last page.
    template <class Printout>
    void ProvaDocumentoLungo(const wxString& titolo, const wxString& prefissoNumero,
                             const wxString& etichettaTotale) {
        const crvDatiStampaDocumentoCliente dati = Dati(1000);
        Printout printout("Printout", dati, &Db());
        const wxString pdf = Percorso("documento.pdf");
        const std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, pdf);
        ASSERT_GT(pagine.size(), 1u);
        VerificaPagine(printout, pagine, printout.Piano(), dati);
        for (size_t p = 0; p < pagine.size(); ++p) {
            const crvPaginaPdf& pagina = pagine[p];
            if (!titolo.empty()) {
                EXPECT_TRUE(pagina.Contiene(titolo)) << p;
                EXPECT_TRUE(pagina.Contiene(prefissoNumero + "1234567890/2026")) << p;
            }
            // The date box shares its lines with the letterhead or the customer box:
            // the date alone.
            EXPECT_TRUE(pagina.Trova("31/12/2026")) << p;
        }
        EXPECT_TRUE(pagine.back().Contiene(etichettaTotale + " 12345678.90")) << pagine.back().Testo();
        EXPECT_TRUE(pagine.back().Contiene(dati.testoAggiuntivo)) << pagine.back().Testo();
        EXPECT_TRUE(crvTestPdf::Png(pdf, 1, Percorso("documento.png"), 100));
    }

private:
    wxString m_id, m_ragioneSociale;
};
