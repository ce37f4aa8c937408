#include "db/crvTransazione.h"
#include "documents/crvMovimentiMagazzino.h"
#include "documents/crvSalvataggioDocumento.h"
#include "documents/crvTestDocumenti.h"
#include "support/crvTestDialoghi.h"

class crvMovimentiMagazzinoTest : public crvTestDocumenti {
protected:
    bool Applica(crvMovimentiMagazzino& m) {
        crvTransazione t(Db());
        return m.Applica(Db()) && t.Conferma();
    }
    crvPoliticaMagazzino vendita; // defaults: out of stock, kits, batch
};

TEST_F(crvMovimentiMagazzinoTest, IlLottoDecideQualeProdottoSiMuove) {
    long long l1 = Prodotto("V10", "Vite 10", "L1", 100);
    long long l2 = Prodotto("V10", "Vite 10", "L2", 50);
    long long senza = Prodotto("V10", "Vite 10", "", 20);
    crvMovimentiMagazzino m(vendita);
    m.RigaNuova("V10", "Vite 10", "L2", 7);
    m.RigaNuova("V10", "Vite 10", "ALTRO", 5); // no such batch: nothing moves
    m.RigaNuova("X", "non in magazzino", "", 3);
    ASSERT_TRUE(Applica(m)) << Db().UltimoErrore();
    EXPECT_EQ(Giacenza(l1), 100);
    EXPECT_EQ(Giacenza(l2), 43);
    EXPECT_EQ(Giacenza(senza), 20);
    EXPECT_FALSE(Valore("SELECT ultima_modifica FROM magazzino WHERE lotto='L2'").empty());
    EXPECT_TRUE(Valore("SELECT ultima_modifica FROM magazzino WHERE lotto='L1'").empty());
}

TEST_F(crvMovimentiMagazzinoTest, UnKitMuoveIComponentiPerLaLoroQuantita) {
    long long kit = Prodotto("KIT", "Kit montaggio", "", 10);
    long long a = Prodotto("A", "Componente A", "", 100);
    long long b = Prodotto("B", "Componente B", "", 100);
    long long c = Prodotto("C", "Componente C", "", 100);
    Componente(kit, a, 2.0);
    Componente(kit, b, 2.0);
    Componente(kit, c, crvValore()); // no quantity: counts once
    crvMovimentiMagazzino m(vendita);
    m.RigaNuova("KIT", "Kit montaggio", "", 3);
    ASSERT_TRUE(Applica(m)) << Db().UltimoErrore();
    EXPECT_EQ(Giacenza(kit), 10); // the kit keeps its own stock
    EXPECT_EQ(Giacenza(a), 94);
    EXPECT_EQ(Giacenza(b), 94);
    EXPECT_EQ(Giacenza(c), 97);
}

TEST_F(crvMovimentiMagazzinoTest, RigheModificateEProdottiCondivisi) {
    long long kit = Prodotto("KIT", "Kit", "", 0);
    long long a = Prodotto("A", "Prodotto A", "", 100);
    long long b = Prodotto("B", "Prodotto B", "", 100);
    Componente(kit, a, 2.0);
    crvMovimentiMagazzino m(vendita);
    m.RigaModificata("A", "Prodotto A", "", 5, "A", "Prodotto A", "", 3); // 5 -> 3: +2
    m.RigaModificata("B", "Prodotto B", "", 4, "KIT", "Kit", "", 1); // B back 4, kit moves A by 2
    m.RigaNuova("A", "Prodotto A", "", 10);                          // A also sold directly
    ASSERT_TRUE(Applica(m)) << Db().UltimoErrore();
    EXPECT_EQ(Giacenza(a), 100 + 2 - 2 - 10);
    EXPECT_EQ(Giacenza(b), 104);
    EXPECT_EQ(Giacenza(kit), 0);
}

TEST_F(crvMovimentiMagazzinoTest, AcquistiSenzaLottoEGrandiQuantita) {
    long long p = Prodotto("P", "Pallet", "L9", 1234567);
    crvPoliticaMagazzino acquisto;
    acquisto.segno = +1;
    acquisto.lotto = false;
    acquisto.componenti = false;
    crvMovimentiMagazzino m(acquisto);
    m.RigaNuova("P", "Pallet", "qualunque", 0.5);
    ASSERT_TRUE(Applica(m));
    EXPECT_EQ(Giacenza(p), 1234567.5);
    EXPECT_EQ(Valore("SELECT typeof(quantita_posseduta) FROM magazzino"), "real");
}

TEST_F(crvMovimentiMagazzinoTest, ErroreDiLetturaDelleDipendenze) {
    Prodotto("A", "Prodotto A", "", 1);
    ASSERT_TRUE(Db().Esegui("DROP TABLE dipendenze_magazzino"));
    crvMovimentiMagazzino m(vendita);
    m.RigaNuova("A", "Prodotto A", "", 1);
    EXPECT_FALSE(Applica(m));
    EXPECT_EQ(m.TestoErrore(), "Errore durante la lettura delle dipendenze magazzino: ");
}

// Products that the rule cannot tell apart: only one of them moves, the last stored,
// never each of them by the row's quantity.
TEST_F(crvMovimentiMagazzinoTest, DueProdottiUgualiNeMuoveUnoSolo) {
    long long primo = Prodotto("V10", "Vite 10", "L1", 100);
    long long secondo = Prodotto("V10", "Vite 10", "L1", 50);
    long long altroLotto = Prodotto("V10", "Vite 10", "L2", 20);
    crvMovimentiMagazzino m(vendita);
    m.RigaNuova("V10", "Vite 10", "L1", 7);
    ASSERT_TRUE(Applica(m)) << Db().UltimoErrore();
    EXPECT_EQ(Giacenza(primo), 100);
    EXPECT_EQ(Giacenza(secondo), 43);
    EXPECT_EQ(Giacenza(altroLotto), 20);

    // Without the batch (the sales notes), every batch of the product is the same.
    crvPoliticaMagazzino senzaLotto = vendita;
    senzaLotto.lotto = false;
    crvMovimentiMagazzino n(senzaLotto);
    n.RigaNuova("V10", "Vite 10", "", 5);
    n.RigaModificata("V10", "Vite 10", "", 2, "V10", "Vite 10", "", 3); // one more
    ASSERT_TRUE(Applica(n)) << Db().UltimoErrore();
    EXPECT_EQ(Giacenza(primo), 100);
    EXPECT_EQ(Giacenza(secondo), 43);
    EXPECT_EQ(Giacenza(altroLotto), 14);
}

TEST_F(crvMovimentiMagazzinoTest, LaDataDiUltimaModificaSoloSeLaPoliticaLaVuole) {
    long long p = Prodotto("A", "Prodotto A", "", 10);
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET ultima_modifica='2020-01-02'"));
    crvPoliticaMagazzino senzaData = vendita;
    senzaData.ultimaModifica = false;
    crvMovimentiMagazzino m(senzaData);
    m.RigaNuova("A", "Prodotto A", "", 1);
    ASSERT_TRUE(Applica(m)) << Db().UltimoErrore();
    EXPECT_EQ(Giacenza(p), 9);
    EXPECT_EQ(Valore("SELECT ultima_modifica FROM magazzino"), "2020-01-02");
    crvMovimentiMagazzino n(vendita);
    n.RigaNuova("A", "Prodotto A", "", 1);
    ASSERT_TRUE(Applica(n)) << Db().UltimoErrore();
    EXPECT_NE(Valore("SELECT ultima_modifica FROM magazzino"), "2020-01-02");
}

// A failed product update of a new document shows its statement where the kind says
// so; a stored document's, a component's, and the other kinds' show only the prefix.
// The box is the save's, and nothing moves.
TEST_F(crvMovimentiMagazzinoTest, IlBoxDiUnAggiornamentoFallitoMostraLIstruzioneSeNuovo) {
    long long a = Prodotto("A", "Prodotto A", "", 100);
    long long kit = Prodotto("KIT", "Kit", "", 5);
    long long c = Prodotto("C", "Componente", "", 50);
    Componente(kit, c, 1.0);
    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER guasto BEFORE UPDATE ON magazzino BEGIN "
                            "SELECT RAISE(ABORT,'guasto di prova'); END"));
    const wxString prefisso = "Errore durante l'aggiornamento del magazzino: ";
    const wxString istruzione = "UPDATE magazzino SET quantita_posseduta = ?,ultima_modifica="
                                "datetime('now') WHERE (magazzino.id = ?);";
    const struct {
        bool tipoConIstruzione, nuovo;
        const char* codice;
        const char* descrizione;
        wxString atteso;
    } casi[] = {
        {true, true, "A", "Prodotto A", prefisso + istruzione + " - guasto di prova"},
        {true, false, "A", "Prodotto A", prefisso + "guasto di prova"},
        {true, true, "KIT", "Kit", prefisso + "guasto di prova"},
        {false, true, "A", "Prodotto A", prefisso + "guasto di prova"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(wxString::Format("%d %d %s", caso.tipoConIstruzione, caso.nuovo, caso.codice));
        crvPoliticaMagazzino p = vendita;
        p.istruzioneNelTestoNuovo = caso.tipoConIstruzione;
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        crvSalvataggioDocumento s(Db(), p);
        s.Magazzino().DocumentoNuovo(caso.nuovo);
        s.Magazzino().RigaNuova(caso.codice, caso.descrizione, "", 3);
        EXPECT_FALSE(s.Concludi());
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, caso.atteso);
    }
    EXPECT_EQ(Giacenza(a), 100);
    EXPECT_EQ(Giacenza(c), 50);
}

// Every kind's stock move reads the stored stock as the program reads each stored
// number, whatever an earlier version left in the file: a row that now names another
// product gives the old one its quantity back, a kit moves its component, and a product
// whose rows moved nothing keeps its stock as the file holds it. Read on another
// connection.
TEST_F(crvMovimentiMagazzinoTest, LaGiacenzaMemorizzataSiLeggeComeIlProgramma) {
    for (const GiacenzaVecchia& c : GiacenzeVecchie()) {
        SCOPED_TRACE(c.sql);
        ASSERT_TRUE(Db().Esegui("DELETE FROM magazzino"));
        ASSERT_TRUE(Db().Esegui("DELETE FROM dipendenze_magazzino"));
        const long long prima = Prodotto("A", "Prima", "", 0);
        const long long dopo = Prodotto("B", "Dopo", "", 0);
        const long long ferma = Prodotto("Z", "Ferma", "", 0);
        const long long kit = Prodotto("KIT", "Kit", "", 0);
        const long long componente = Prodotto("C", "Componente", "", 0);
        Componente(kit, componente, 2.0);
        for (long long id : {prima, dopo, ferma, componente})
            ImpostaGiacenza(id, c.sql);
        const GiacenzaMemorizzata comeEra = GiacenzaDaFuori(ferma);

        crvMovimentiMagazzino m(vendita);
        m.RigaModificata("A", "Prima", "", 3, "B", "Dopo", "", 2);
        m.RigaModificata("Z", "Ferma", "", 4, "Z", "Ferma", "", 4); // its price edited
        m.RigaNuova("KIT", "Kit", "", 1.5);
        ASSERT_TRUE(Applica(m)) << Db().UltimoErrore();
        EXPECT_EQ(GiacenzaDaFuori(prima).letta, c.letta + 3);
        EXPECT_EQ(GiacenzaDaFuori(dopo).letta, c.letta - 2);
        EXPECT_EQ(GiacenzaDaFuori(componente).letta, c.letta - 3);
        EXPECT_EQ(GiacenzaDaFuori(ferma), comeEra);
    }
}
