/*
 * Builds a database with one supplier for each test and gives the tests short ways to add records
 * and read them back. Nearly all helpers go through Db(), so they keep working when the connection
 * belongs to a main window and m_db is empty. GiacenzaDaFuori instead opens a second connection to
 * see what the file itself holds. A failed statement is recorded as a test failure, and the
 * reading helpers then return the value they started from.
 */
#include "documents/crvTestDocumenti.h"
#include "support/crvTestDatabase.h"

// The base is set up first, before the path is asked for. Supplier 1 is the one Prodotto refers to
// by default.
void crvTestDocumenti::SetUp() {
    crvTestAmbiente::SetUp();
    m_db = crvTest::CreaDatabase(PercorsoDb());
    ASSERT_TRUE(m_db);
    ASSERT_TRUE(m_db->Esegui("INSERT INTO fornitori(id,ragione_sociale) VALUES(1,'Fornitore uno')"))
        << m_db->UltimoErrore();
}

// Lets go of the connection before the base cleans up. m_dbFinestra is left alone, since the
// window owns it.
void crvTestDocumenti::TearDown() {
    m_db.reset();
    crvTestAmbiente::TearDown();
}

// reset destroys the old connection before Apri runs, so the two never have the file open
// together.
void crvTestDocumenti::Riapri() {
    m_db.reset(new crvDatabase);
    ASSERT_TRUE(m_db->Apri(PercorsoDb()));
}

// The prices derive from listino: 10 gives a purchase cost of 5, a second price of 9 and an
// average cost of 6. With the default 0 the average cost is still 1. The barcode is the code with
// a B in front.
long long crvTestDocumenti::Prodotto(const wxString& codice, const wxString& descrizione,
                                     const wxString& lotto, double giacenza, double listino,
                                     long long idFornitore) {
    EXPECT_TRUE(
        Db().Esegui("INSERT INTO magazzino(id_fornitore,codice_barre,codice,descrizione,"
                    "costo_acquisto,quantita_posseduta,unita_misura_standard,peso_lordo,"
                    "tara,peso_netto,colli,iva_perc,lotto,prezzo_listino,prezzo_listino2,"
                    "costo_medio,a_magazzino) VALUES(?,?,?,?,?,?,'pz',0,0,0,1,22,?,?,?,?,'1')",
                    {idFornitore, "B" + codice, codice, descrizione, listino / 2, giacenza, lotto,
                     listino, listino * 0.9, listino / 2 + 1}))
        << Db().UltimoErrore();
    // Must be read before any other insert on this connection, which would replace it.
    return Db().UltimoId();
}

// The INSERT names no columns, so its values depend on the order of the table's columns.
void crvTestDocumenti::Componente(long long kit, long long componente, const crvValore& quantita) {
    EXPECT_TRUE(Db().Esegui("INSERT INTO dipendenze_magazzino VALUES(NULL,?,?,?)",
                            {kit, componente, quantita}))
        << Db().UltimoErrore();
}

long long crvTestDocumenti::Cliente(const wxString& ragioneSociale) {
    EXPECT_TRUE(Db().Esegui("INSERT INTO clienti(ragione_sociale,indirizzo,citta,cap,prov,cf,pi) "
                            "VALUES(?,'Via Roma 1','Padova','35100','PD','CF123','IT0123')",
                            {ragioneSociale}))
        << Db().UltimoErrore();
    return Db().UltimoId();
}

double crvTestDocumenti::Giacenza(long long idProdotto) {
    double g = -999999;
    EXPECT_TRUE(
        Db().LeggiReale("SELECT quantita_posseduta FROM magazzino WHERE id=?", {idProdotto}, g));
    return g;
}

// Read-only and on its own connection, so it finds only what has been committed. The type stays
// "assente" when no row has this id.
crvTestDocumenti::GiacenzaMemorizzata crvTestDocumenti::GiacenzaDaFuori(long long idProdotto) {
    crvDatabase altra;
    GiacenzaMemorizzata g{"assente", "", 0};
    EXPECT_TRUE(altra.Apri(PercorsoDb(), SQLITE_OPEN_READONLY));
    EXPECT_TRUE(altra.Esegui(
        "SELECT typeof(quantita_posseduta),quantita_posseduta FROM magazzino WHERE id=?",
        {idProdotto}, [&](const crvRigaDb& r) {
            g = {r.TestoEsatto(0), r.TestoEsatto(1), r.Reale(1)};
            return true;
        }))
        << altra.UltimoErrore();
    return g;
}

// The literal is joined into the SQL, not bound, so that its own form decides what is stored:
// quoted text, a number or NULL.
void crvTestDocumenti::ImpostaGiacenza(long long idProdotto, const wxString& valore) {
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET quantita_posseduta=" + valore + " WHERE id=?",
                            {idProdotto}))
        << Db().UltimoErrore();
}

const std::vector<crvTestDocumenti::GiacenzaVecchia>& crvTestDocumenti::GiacenzeVecchie() {
    static const std::vector<GiacenzaVecchia> giacenze = {
        {"'1.234,5'", 1234.5}, {"'2,5'", 2.5}, {"1234.5678901234567", 1234.5678901234567},
        {"NULL", 0},           {"''", 0},
    };
    return giacenze;
}

// Starts from -1 so that a failed count differs from an empty table's 0.
long long crvTestDocumenti::Conta(const wxString& tabella) {
    long long n = -1;
    EXPECT_TRUE(Db().LeggiIntero("SELECT count(*) FROM " + tabella, {}, n));
    return n;
}

wxString crvTestDocumenti::Valore(const wxString& sql) {
    wxString v;
    EXPECT_TRUE(Db().LeggiTesto(sql, {}, v)) << Db().UltimoErrore();
    return v;
}

RigaFattura crvTestDocumenti::Riga(const wxString& codice, const wxString& descrizione,
                                   const wxString& quantita, const wxString& prezzo,
                                   const wxString& lotto) {
    RigaFattura r;
    r.codice = codice;
    r.descrizione = descrizione;
    r.quantita = crvNumero::Digitato(quantita);
    r.prezzo_unitario = crvNumero::Digitato(prezzo);
    r.iva_perc = 22;
    r.lotto = lotto;
    r.colli = 1;
    r.sconto = r.sconto2 = 0;
    r.stato = RIGA_NUOVA;
    return r;
}
