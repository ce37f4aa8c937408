/*
 * Checks that a customer, supplier or agent that documents refer to cannot be deleted from its
 * list panel, and that one nothing refers to can. A table of registries drives the same
 * parameterised tests over the three lists: records 5 and 6 are stored, the list is opened, the
 * delete button is pressed, and the recorded boxes and the tables are read back. Box answers have
 * to be queued before the press that opens the boxes. A second connection to the same file plays
 * another program, holding the lock or writing while the question is shown. A separate fixture
 * covers suppliers that products refer to.
 */
#include "registries/crvPanelAgenti.h"
#include "registries/crvPanelClienti.h"
#include "registries/crvPanelFornitori.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvTestAgenti.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestDialoghi.h"
#include <wx/dialog.h>
#include <functional>

namespace {
// One registry under test: the word the boxes use for it, its table, the id of the delete button
// in its list, and the document tables that can refer to it. The tests take the expected refusals
// from `documenti`, so a table missing there is not exercised.
struct Anagrafica {
    const char* nome;
    const char* tabella;
    int elimina;
    std::vector<std::pair<const char*, const char*>> documenti; // table, id column
};

// One table can refer to two registries through different columns: fatture names a customer in
// id_cliente and an agent in id_agente. No `documenti` list may be empty, as the second test takes
// its front() element.
const Anagrafica anagrafiche[] = {
    {"cliente",
     "clienti",
     13,
     {{"fatture", "id_cliente"},
      {"fvs", "id_cliente"},
      {"ddt", "id_cliente"},
      {"vendite", "id_cliente"},
      {"note_vendita", "id_cliente"},
      {"preventivi", "id_cliente"},
      {"ordini_cliente", "id_cliente"}}},
    {"fornitore",
     "fornitori",
     4,
     {{"forniture", "id_fornitore"}, {"uscite", "id_fornitore"}, {"ordini_fornitori", "id_fornitore"}}},
    {"agente",
     "agenti",
     9,
     {{"fatture", "id_agente"},
      {"fvs", "id_agente"},
      {"vendite", "id_agente"},
      {"uscite", "id_agente"},
      {"provvigioni_agenti", "id_agente"}}},
};
// Looks at every box as it opens, before the test's answers.
class crvOsservaBox : public wxModalDialogHook {
public:
    // wxWidgets calls the hook registered last first, which puts this one ahead of hooks that were
    // registered earlier.
    explicit crvOsservaBox(std::function<void(wxDialog*)> alBox) : m_alBox(std::move(alBox)) {
        Register();
    }
    // wxWidgets keeps a plain pointer to the hook, so it has to be withdrawn before the object
    // goes; a local variable thus limits the watching to its scope.
    ~crvOsservaBox() override { Unregister(); }

protected:
    // wxID_NONE passes the dialog on to the next hook; another value would be taken as the result
    // of ShowModal and the queued answer would not be used.
    int Enter(wxDialog* dialog) override {
        m_alBox(dialog);
        return wxID_NONE;
    }
    // Pure virtual in the base class, so it needs a body even though nothing is observed when a
    // box closes.
    void Exit(wxDialog*) override {}

private:
    std::function<void(wxDialog*)> m_alBox;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Anagrafica. Without it a failing parameter is printed as raw bytes.
void PrintTo(const Anagrafica& a, std::ostream* os) {
    *os << a.tabella;
}
} // namespace

class crvEliminazioneAnagraficheTest : public crvTestAgenti,
                                       public ::testing::WithParamInterface<Anagrafica> {
protected:
    const Anagrafica& A() { return GetParam(); }
    // Stores both records before the panel opens, so that its first reading of the table already
    // shows them. The panels have different types, hence the common wxWindow result. A table other
    // than clienti or fornitori falls through to the agents.
    wxWindow* ApriLista() {
        wxString t = A().tabella;
        if (t == "clienti") {
            InserisciCliente(5, "Rossi");
            InserisciCliente(6, "Verdi");
            m_frame->ApriPanelClientiDaPrincipale();
            return m_frame->m_panelClienti;
        }
        if (t == "fornitori") {
            InserisciFornitore(5, "Rossi");
            InserisciFornitore(6, "Verdi");
            m_frame->ApriPanelFornitoriDaPrincipale();
            return m_frame->m_panelFornitori;
        }
        InserisciAgente(5, "Rossi");
        InserisciAgente(6, "Verdi");
        m_frame->ApriPanelAgentiDaPrincipale();
        return m_frame->m_panelAgenti;
    }
    // Counts records 5 and 6 alone, since agenti also holds a placeholder with id 0. A result of 2
    // means nothing was deleted, 1 that one of the two went.
    long long Righe(const wxString& tabella) {
        return Intero("SELECT COUNT(*) FROM " + tabella + " WHERE id IN (5,6)");
    }
    // Table and column names are joined into the text because SQL can bind values only. A failed
    // ASSERT here ends this helper, not the test that called it, though the test is still marked
    // as failed.
    void Documento(const char* tabella, const char* colonna, long id) {
        ASSERT_TRUE(Db().Esegui(wxString("INSERT INTO ") + tabella + "(" + colonna + ") VALUES(?)",
                                {id}))
            << Db().UltimoErrore();
    }
};

// Every document table that names the record keeps it; the box says how many refer
// to it, and neither the record nor its documents change.
TEST_P(crvEliminazioneAnagraficheTest, UnRecordCuiRimandanoDocumentiNonSiElimina) {
    wxWindow* lista = ApriLista();
    vardoGrigliaSelezione* griglia = wxDynamicCast(lista, crvPanelLista)->Griglia();
    // The steps below rely on record 5 being the row the delete button acts on, so the test stops
    // here if it is not the first.
    ASSERT_EQ(griglia->GetCellValue(0, 0), "5");
    // The article follows Italian elision: "L'agente", but "Il cliente" and "Il fornitore".
    const wxString soggetto = wxString(A().nome) == "agente" ? "L'agente" : wxString("Il ") + A().nome;
    for (const auto& d : A().documenti) {
        // Emptied so that the two documents stored next are the whole table, which the count of 2
        // after the refusal depends on.
        ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + d.first));
        Documento(d.first, d.second, 5);
        Documento(d.first, d.second, 6); // another record's documents do not count
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(lista, A().elimina);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u) << d.first;
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Eliminazione non possibile");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  soggetto + " selezionato non puo' essere eliminato:\n1 documento fa "
                             "riferimento a esso.")
            << d.first;
        EXPECT_EQ(Righe(A().tabella), 2) << d.first;
        EXPECT_EQ(Intero(wxString("SELECT COUNT(*) FROM ") + d.first), 2) << d.first;
        // A document left here would raise the count for the next table, whose box must say "1
        // documento".
        ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + d.first));
    }
    // All of them together.
    for (const auto& d : A().documenti)
        Documento(d.first, d.second, 5);
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(lista, A().elimina);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    // One document per table gives the plural form with 7 for customers, 3 for suppliers and 5 for
    // agents.
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              soggetto + wxString::Format(" selezionato non puo' essere eliminato:\n%d documenti "
                                          "fanno riferimento a esso.",
                                          int(A().documenti.size())));
    EXPECT_EQ(Righe(A().tabella), 2);

    // The other record, which nothing refers to, is deleted as before.
    for (const auto& d : A().documenti)
        ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + d.first));
    crvTestDialoghi::Get().Azzera();
    // With no references left the one box is a question, so the queued answer is Yes and no
    // refusal may follow.
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(lista, A().elimina);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
    EXPECT_EQ(Righe(A().tabella), 1);
    EXPECT_EQ(griglia->GetCellValue(0, 0), "6");
}

// Another program holding the file: the deletion says so in words and deletes nothing.
// A document another program stores while the question is shown keeps the record, and
// its box comes after the deleting transaction has let the file go.
TEST_P(crvEliminazioneAnagraficheTest, AFileHeldOrADocumentStoredMeanwhileKeepsTheRecord) {
    wxWindow* lista = ApriLista();
    const wxString soggetto = wxString(A().nome) == "agente" ? "dell'agente" : wxString("del ") + A().nome;
    {
        crvSecondoProgramma altro(Db().Percorso());
        // BEGIN IMMEDIATE takes the write lock at once. The UPDATE writes every row back with its
        // own id, so no data changes, and the lock lasts until the ROLLBACK.
        ASSERT_TRUE(altro.Esegui(std::string("BEGIN IMMEDIATE; UPDATE ") + A().tabella +
                                 " SET id = id;"));
        // Shortens the wait on the lock to 50 ms so that the failure comes quickly; it is set to
        // 2000 ms once the block is done.
        sqlite3_busy_timeout(Db().Handle(), 50);
        // Should a DELETE start without the transaction, the other program lets the file
        // go just then, so that it would delete the record.
        struct Osservazione {
            crvSecondoProgramma* altro;
            int cancellazioni = 0;
        } osservazione{&altro};
        // SQLite takes a plain function pointer, so the lambda captures nothing and gets its state
        // through the last argument. For SQLITE_TRACE_STMT the callback runs as a statement
        // starts, with the SQL text as its fourth parameter.
        sqlite3_trace_v2(
            Db().Handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* dati, void*, void* testo) {
                auto* o = static_cast<Osservazione*>(dati);
                // The counter moves only for statements that start with DELETE, and its old value
                // is compared, so the lock is released at the first DELETE and not at later ones.
                if (wxString::FromUTF8(static_cast<const char*>(testo)).StartsWith("DELETE") &&
                    o->cancellazioni++ == 0)
                    o->altro->Esegui("ROLLBACK;");
                return 0;
            },
            &osservazione);
        crvTestDialoghi::Get().Azzera();
        // Yes answers the question, OK the error box that follows it.
        crvTestDialoghi::Get().Rispondi(wxID_YES);
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(lista, A().elimina);
        // Tracing ends before `osservazione` goes out of scope, as SQLite still holds its address.
        sqlite3_trace_v2(Db().Handle(), 0, nullptr, nullptr);
        EXPECT_EQ(osservazione.cancellazioni, 0);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  "Errore durante l'eliminazione " + soggetto +
                      wxString::FromUTF8(": il file è in uso da un altro programma; riprovare "
                                         "più tardi.\nNon è stato eliminato nulla."));
        EXPECT_EQ(Db().ProfonditaTransazione(), 0);
        // Had a DELETE started, the callback would already have rolled back, and a second ROLLBACK
        // with no open transaction would fail.
        if (osservazione.cancellazioni == 0) {
            ASSERT_TRUE(altro.Esegui("ROLLBACK;"));
        }
        sqlite3_busy_timeout(Db().Handle(), 2000);
    }
    EXPECT_EQ(Righe(A().tabella), 2);

    // Each box: whether this program held a transaction while it showed.
    std::vector<int> senzaTransazione;
    crvOsservaBox osserva([&](wxDialog* box) {
        // sqlite3_get_autocommit gives 1 outside a transaction and 0 inside one, so the expected
        // {1, 1} means that neither the question nor the refusal was shown within a transaction.
        senzaTransazione.push_back(sqlite3_get_autocommit(Db().Handle()));
        if (box->GetTitle() != "Richiesta conferma")
            return;
        // The insert goes through its own connection and commits while the question is still open.
        // The deletion must therefore look for references after the Yes; a count taken before the
        // question would miss this document.
        crvDatabase altro;
        ASSERT_TRUE(altro.Apri(Db().Percorso()));
        const auto& d = A().documenti.front();
        ASSERT_TRUE(altro.Esegui(wxString("INSERT INTO ") + d.first + "(" + d.second +
                                     ") VALUES(5)"))
            << altro.UltimoErrore();
    });
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(lista, A().elimina);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Eliminazione non possibile");
    EXPECT_EQ(senzaTransazione, (std::vector<int>{1, 1}));
    EXPECT_EQ(Righe(A().tabella), 2);
    EXPECT_EQ(Db().ProfonditaTransazione(), 0);
}

INSTANTIATE_TEST_SUITE_P(Anagrafiche, crvEliminazioneAnagraficheTest,
                         ::testing::ValuesIn(anagrafiche),
                         [](const ::testing::TestParamInfo<Anagrafica>& i) {
                             // The table name becomes the suffix of the test name, where
                             // GoogleTest accepts only letters, digits and underscores.
                             return std::string(i.param.tabella);
                         });

// A supplier that products refer to stays too; the box counts its products and its
// documents.
class crvEliminazioneFornitoriTest : public crvTestAgenti {};

TEST_F(crvEliminazioneFornitoriTest, UnFornitoreDeiProdottiNonSiElimina) {
    InserisciFornitore(5, "Rossi");
    InserisciFornitore(6, "Verdi");
    m_frame->ApriPanelFornitoriDaPrincipale();
    crvPanelLista* lista = m_frame->m_panelFornitori;
    ASSERT_EQ(lista->Griglia()->GetCellValue(0, 0), "5");
    // Another supplier's products and documents do not count.
    ASSERT_TRUE(Db().Esegui("INSERT INTO magazzino(id_fornitore, codice) VALUES(6, 'X')"));
    // This row stays to the end, while the documents counted for supplier 5 go into uscite, so
    // clearing uscite between cases is enough.
    ASSERT_TRUE(Db().Esegui("INSERT INTO forniture(id_fornitore) VALUES(6)"));
    // `chi` is the middle of the expected sentence. The verb is singular only when the two counts
    // add up to one: 1 product and 1 document already take "fanno".
    const struct {
        int prodotti, documenti;
        const char* chi;
    } casi[] = {{1, 0, "1 prodotto fa"},
                {3, 0, "3 prodotti fanno"},
                {1, 1, "1 prodotto e 1 documento fanno"},
                {2, 3, "2 prodotti e 3 documenti fanno"}};
    for (const auto& c : casi) {
        ASSERT_TRUE(Db().Esegui("DELETE FROM magazzino WHERE id_fornitore = 5"));
        ASSERT_TRUE(Db().Esegui("DELETE FROM uscite"));
        for (int i = 0; i < c.prodotti; ++i)
            ASSERT_TRUE(Db().Esegui("INSERT INTO magazzino(id_fornitore, codice) VALUES(5, ?)",
                                    {wxString::Format("P%d", i)}));
        for (int i = 0; i < c.documenti; ++i)
            ASSERT_TRUE(Db().Esegui("INSERT INTO uscite(id_fornitore) VALUES(5)"));
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(lista, 4);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u) << c.chi;
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Eliminazione non possibile");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  wxString("Il fornitore selezionato non puo' essere eliminato:\n") + c.chi +
                      " riferimento a esso.");
        EXPECT_EQ(Intero("SELECT COUNT(*) FROM fornitori"), 2) << c.chi;
        // The refusal must leave the products in place as well, still tied to the supplier.
        EXPECT_EQ(Intero("SELECT COUNT(*) FROM magazzino WHERE id_fornitore = 5"), c.prodotti);
    }

    // Once nothing refers to it, it goes as before.
    ASSERT_TRUE(Db().Esegui("DELETE FROM magazzino WHERE id_fornitore = 5"));
    ASSERT_TRUE(Db().Esegui("DELETE FROM uscite"));
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(lista, 4);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Richiesta conferma");
    EXPECT_EQ(Intero("SELECT COUNT(*) FROM fornitori"), 1);
    EXPECT_EQ(lista->Griglia()->GetCellValue(0, 0), "6");
}
