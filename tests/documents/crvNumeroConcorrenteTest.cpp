#include "documents/sales/crvTestScontrini.h"
#include "controls/vardoTestoData.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/datetime.h>
#include <wx/modalhook.h>
#include <sqlite3.h>
#include <functional>

// Two programs on one file, the other one the real sqlite3 shell: a document number
// it is storing while the editor saves is found taken, and the editor stores nothing.
namespace {
const int OK_FATTURA = 36;

// Commits the other program's transaction at the moment the editor finds the file
// locked: SQLite calls the connection's busy handler exactly then, so the editor is
// waiting for the lock when the other's document becomes visible.
struct crvConfermaInAttesa {
    crvSecondoProgramma* altro = nullptr;
    int chiamate = 0;
    bool confermato = false;

    static int Gestore(void* dati, int volte) {
        auto* s = static_cast<crvConfermaInAttesa*>(dati);
        ++s->chiamate;
        if (!s->confermato) {
            s->confermato = s->altro->Esegui("COMMIT;");
            return 1;
        }
        if (volte > 500)
            return 0;
        sqlite3_sleep(10);
        return 1;
    }
};

// Notes, for every box shown, whether another program could take the file's write
// lock at that moment: no box may keep other programs waiting.
class crvBloccoDuranteBox : public wxModalDialogHook {
public:
    explicit crvBloccoDuranteBox(crvSecondoProgramma& altro) : m_altro(altro) { Register(); }
    ~crvBloccoDuranteBox() override { Unregister(); }
    int box = 0;
    int bloccati = 0;

protected:
    int Enter(wxDialog*) override {
        ++box;
        if (!m_altro.Esegui("BEGIN IMMEDIATE; ROLLBACK;"))
            ++bloccati;
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    crvSecondoProgramma& m_altro;
};
} // namespace

class crvNumeroConcorrenteTest : public crvTestScontrini {
protected:
    struct Esito {
        int attese = 0;      // times the save found the file locked
        bool confermato = false;
        int bloccati = 0;    // boxes shown while the file was locked
    };
    // The other program writes `sql` in a transaction it holds open; `salva` presses
    // the save, answering one box, and the other commits while the editor waits.
    Esito SalvaMentreLAltroScrive(const wxString& sql, const std::function<void()>& salva) {
        crvSecondoProgramma altro(PercorsoDb());
        EXPECT_TRUE(altro.Esegui(("BEGIN IMMEDIATE; " + sql).ToStdString()));
        crvConfermaInAttesa attesa;
        attesa.altro = &altro;
        sqlite3_busy_handler(Db().Handle(), &crvConfermaInAttesa::Gestore, &attesa);
        crvBloccoDuranteBox spia(altro);
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        salva();
        sqlite3_busy_timeout(Db().Handle(), 2000);
        return {attesa.chiamate, attesa.confermato, spia.bloccati};
    }
    static wxString Anno() { return wxString::Format("%d", wxDateTime::Now().GetYear()); }
};

TEST_F(crvNumeroConcorrenteTest, AnInvoiceNumberStoredByAnotherProgramDuringTheSaveIsTaken) {
    long long c = Cliente("Rossi");
    crvPanelOperazioniFatture* e = NuovaFattura();
    ASSERT_EQ(e->m_testoNumero->GetValue(), "1");
    e->ImpostaCliente(wxString::Format("%lld", c), "Rossi");

    // The other program is writing invoice 1 of this year and has not committed: the
    // editor's first look cannot see it.
    Esito esito = SalvaMentreLAltroScrive(
        wxString::Format("INSERT INTO fatture(numero,anno,id_cliente,data) VALUES(1,%s,%lld,'%s');",
                         Anno(), c, Oggi()),
        [&] { Premi(e, OK_FATTURA); });
    EXPECT_GE(esito.attese, 1) << "the save did not wait for the other program";
    EXPECT_TRUE(esito.confermato);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore numero");
    EXPECT_EQ(esito.bloccati, 0) << "a box was shown while the file was locked";
    EXPECT_EQ(Conta("fatture"), 1);
    EXPECT_EQ(Valore("SELECT count(*) FROM fatture WHERE numero=1"), "1");
    EXPECT_EQ(Editore(), e);

    // Another number saves at once.
    e->m_testoNumero->SetValue("2");
    Premi(e, OK_FATTURA);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(Valore("SELECT group_concat(numero) FROM (SELECT numero FROM fatture ORDER BY 1)"),
              "1,2");
}

TEST_F(crvNumeroConcorrenteTest, ASaveThatCannotHaveTheFileWritesNothingAndSaysSo) {
    long long c = Cliente("Rossi");
    long long p = Prodotto("A", "Prodotto A", "", 10, 5);
    crvPanelOperazioniFatture* e = NuovaFattura();
    e->ImpostaCliente(wxString::Format("%lld", c), "Rossi");
    Premi(e, 42); // a new row
    ASSERT_TRUE(crvTest::CambiaCella(e->m_grigliaRighe, 0, 1, "A"));
    ASSERT_TRUE(crvTest::CambiaCella(e->m_grigliaRighe, 0, 4, "3"));

    // The other program holds the file longer than the editor's busy wait.
    crvSecondoProgramma altro(PercorsoDb());
    ASSERT_TRUE(altro.Esegui(
        "BEGIN IMMEDIATE; UPDATE magazzino SET quantita_posseduta=quantita_posseduta;"));
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e, OK_FATTURA);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    const crvBoxMostrato& box = crvTestDialoghi::Get().Ultimo();
    EXPECT_EQ(box.titolo, "Errore DB");
    EXPECT_EQ(box.testo, wxString::FromUTF8("Errore durante l'avvio del salvataggio: il file è in "
                                            "uso da un altro programma; riprovare più tardi.\n"
                                            "Non è stato salvato nulla."));
    EXPECT_EQ(Editore(), e);
    EXPECT_TRUE(m_frame->m_modificato);
    EXPECT_EQ(e->m_grigliaRighe->GetCellValue(0, 1), "A");

    ASSERT_TRUE(altro.Esegui("ROLLBACK;"));
    EXPECT_EQ(Conta("fatture"), 0);
    EXPECT_EQ(Conta("righe_fatture"), 0);
    EXPECT_EQ(Giacenza(p), 10);
    // Once the other program lets go, the same editor saves.
    Premi(e, OK_FATTURA);
    EXPECT_EQ(Editore(), nullptr);
    EXPECT_EQ(Conta("righe_fatture"), 1);
    EXPECT_EQ(Giacenza(p), 7);
}

TEST_F(crvNumeroConcorrenteTest, AReceiptNumberStoredByAnotherProgramDuringTheSaveIsTakenAndNotPrinted) {
    Prodotto("P1", "Penna", "", 10, 10);
    NuovoScontrino();
    ASSERT_EQ(Cassa()->m_campoNumero->GetValue(), "1");
    ASSERT_TRUE(crvTest::CambiaCella(Cassa()->m_grigliaRighe, 0, 1, "P1"));
    Inviati();

    Esito esito =
        SalvaMentreLAltroScrive("INSERT INTO scontrini VALUES(NULL,1,'" + Oggi() + "',4.5);",
                                [&] { Premi(Cassa()->m_bottoneStampaScontrino); });
    EXPECT_GE(esito.attese, 1);
    EXPECT_TRUE(esito.confermato);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore numero");
    EXPECT_EQ(esito.bloccati, 0);
    EXPECT_EQ(Inviati(), "") << "a refused receipt reached the register";
    EXPECT_EQ(Conta("scontrini"), 1);
    EXPECT_EQ(Conta("righe_scontrini"), 0);
    ASSERT_TRUE(Cassa());

    // With the next number it prints once and is stored once.
    Cassa()->m_campoNumero->SetValue("2");
    Premi(Cassa()->m_bottoneStampaScontrino);
    EXPECT_FALSE(Cassa());
    EXPECT_EQ(Inviati(), "KR1220R1Penna\r\n");
    EXPECT_EQ(Valore("SELECT group_concat(numero) FROM (SELECT numero FROM scontrini ORDER BY 1)"),
              "1,2");
}
