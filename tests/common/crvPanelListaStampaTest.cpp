// A list's printout reads every row first, through the invoice list: a read that fails
// prints nothing, and rows found changed reload the list, totals too.
#include "common/crvTabellaQuery.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/sales/crvTestFatture.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/stattext.h>

namespace {
const int AGGIORNA = 16;
const int STAMPA_LISTA = 19;
// Three blocks of rows.
const int QUANTE = 450;
} // namespace

class crvPanelListaStampaTest : public crvTestFatture {
protected:
    void SetUp() override {
        crvTestFatture::SetUp();
        const long long cliente = Cliente("Rossi");
        // Invoice i of this year totals i.
        ASSERT_TRUE(Db().Esegui(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO fatture (numero, anno, id_cliente, data, totale_ie, totale_ic, "
            "importo_saldato) SELECT i, CAST(strftime('%Y', 'now') AS INTEGER), ?, "
            "date('now', 'start of year'), i, i, 0 FROM n",
            {QUANTE, cliente}))
            << Db().UltimoErrore();
        ASSERT_TRUE(ApriLista());
        ASSERT_EQ(Lista()->Griglia()->GetNumberRows(), QUANTE);
        ASSERT_EQ(Lista()->Totale(1)->GetLabel(), "Totale    101475.00");
    }
};

// Another program holding the file so that nothing can read it: the box says so in
// words and no print dialog opens; the list stays as it was.
TEST_F(crvPanelListaStampaTest, AListThatCannotBeReadWholeIsNotPrinted) {
    crvSecondoProgramma altro(PercorsoDb());
    ASSERT_TRUE(altro.Esegui("BEGIN EXCLUSIVE; UPDATE fatture SET numero = numero;"));
    sqlite3_busy_timeout(Db().Handle(), 50);
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(Lista(), STAMPA_LISTA);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString::FromUTF8("Errore durante la lettura della tabella fatture: il file è in "
                                 "uso da un altro programma; riprovare più tardi."));
    ASSERT_TRUE(altro.Esegui("ROLLBACK;"));
    sqlite3_busy_timeout(Db().Handle(), 2000);
    EXPECT_EQ(Lista()->Griglia()->GetNumberRows(), QUANTE);
    EXPECT_EQ(Lista()->Totale(1)->GetLabel(), "Totale    101475.00");
}

// Another program stores an invoice after the list was shown: the printout reads the
// rows as they are now, and the totals and row count under the list follow them.
TEST_F(crvPanelListaStampaTest, RowsFoundChangedReloadTheTotalsToo) {
    crvSecondoProgramma altro(PercorsoDb());
    ASSERT_TRUE(altro.Esegui("INSERT INTO fatture (numero, anno, id_cliente, data, totale_ie, "
                             "totale_ic, importo_saldato) SELECT 999, anno, id_cliente, data, "
                             "1000, 1000, 0 FROM fatture WHERE numero = 1;"));
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_OK); // the print dialog
    Premi(Lista(), STAMPA_LISTA);
    crvTest::SvuotaEventi();
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().classe, "wxGtkPrintDialog");
    EXPECT_EQ(Lista()->Griglia()->GetNumberRows(), QUANTE + 1);
    EXPECT_EQ(Lista()->Tabella()->Righe(), QUANTE + 1);
    EXPECT_EQ(Lista()->Totale(0)->GetLabel(), "Imponibile    102475.00");
    EXPECT_EQ(Lista()->Totale(1)->GetLabel(), "Totale    102475.00");
    EXPECT_EQ(Lista()->Totale(3)->GetLabel(), "Da saldare    102475.00");
}

namespace {
// Another program at work while the printout reads the list: it stores an invoice just
// before every whole read, and, when `bloccaConta`, holds the file while the list counts
// again.
struct crvScritturaTraLetture {
    crvSecondoProgramma* altro = nullptr;
    bool bloccaConta = false;
    bool tiene = false;
    int letture = 0;

    static int Traccia(unsigned, void* dati, void*, void* sql) {
        auto* s = static_cast<crvScritturaTraLetture*>(dati);
        const wxString testo = wxString::FromUTF8(static_cast<const char*>(sql));
        if (!testo.StartsWith("SELECT") || !testo.Contains("FROM fatture"))
            return 0;
        if (testo.StartsWith("SELECT COUNT(*)")) {
            if (s->bloccaConta && !s->tiene)
                s->tiene = s->altro->Esegui("BEGIN EXCLUSIVE; UPDATE fatture SET numero = numero;");
        } else if (!testo.Contains("LIMIT")) {
            ++s->letture;
            if (s->tiene)
                s->tiene = !s->altro->Esegui("ROLLBACK;");
            s->altro->Esegui("INSERT INTO fatture (numero, anno, id_cliente, data, totale_ie, "
                             "totale_ic, importo_saldato) SELECT max(numero) + 1, anno, "
                             "id_cliente, data, 1, 1, 0 FROM fatture;");
        }
        return 0;
    }
};
} // namespace

// Rows that change before every read, or a count that fails between the reads: one box
// for the printout, saying why in words, and no print dialog.
TEST_F(crvPanelListaStampaTest, RowsThatKeepChangingShowOneBox) {
    const struct {
        const char* nome;
        bool bloccaConta;
        int letture;
        const char* motivo;
    } casi[] = {
        {"changing", false, crvTabellaQuery::TENTATIVI_LETTURA,
         "i dati continuano a essere modificati da un altro programma; riprovare più tardi."},
        {"count held", true, 1, "il file è in uso da un altro programma; riprovare più tardi."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        crvSecondoProgramma altro(PercorsoDb());
        crvScritturaTraLetture scrittura;
        scrittura.altro = &altro;
        scrittura.bloccaConta = c.bloccaConta;
        sqlite3_busy_timeout(Db().Handle(), 50);
        sqlite3_trace_v2(Db().Handle(), SQLITE_TRACE_STMT, &crvScritturaTraLetture::Traccia,
                         &scrittura);
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(Lista(), STAMPA_LISTA);
        sqlite3_trace_v2(Db().Handle(), 0, nullptr, nullptr);
        if (scrittura.tiene) {
            ASSERT_TRUE(altro.Esegui("ROLLBACK;"));
        }
        sqlite3_busy_timeout(Db().Handle(), 2000);
        crvTest::SvuotaEventi();
        EXPECT_EQ(scrittura.letture, c.letture);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  "Errore durante la lettura della tabella fatture: " +
                      wxString::FromUTF8(c.motivo));
        if (!c.bloccaConta) {
            // The list shows the rows as they are now.
            long long righe = 0;
            ASSERT_TRUE(Db().LeggiIntero("SELECT COUNT(*) FROM fatture", {}, righe));
            EXPECT_EQ(Lista()->Tabella()->Righe(), righe);
        }
    }
    // Once the other program is done, the list prints.
    Premi(Lista(), AGGIORNA);
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(Lista(), STAMPA_LISTA);
    crvTest::SvuotaEventi();
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().classe, "wxGtkPrintDialog");
}
