#include "documents/crvTestDocumenti.h"

namespace {
const char* SCHEMA =
    "CREATE TABLE clienti(id INTEGER PRIMARY KEY,ragione_sociale VARCHAR(200),indirizzo "
    "VARCHAR(150),citta VARCHAR(50),cap VARCHAR(10),prov VARCHAR(10),cf VARCHAR(20),pi "
    "VARCHAR(20),fax VARCHAR(30),tel VARCHAR(30),cell VARCHAR(30),email VARCHAR(50),"
    "campo_aggiuntivo_testo1 VARCHAR(50),campo_aggiuntivo_testo2 VARCHAR(50),"
    "campo_aggiuntivo_testo3 VARCHAR(50),campo_aggiuntivo_testo4 VARCHAR(50),categoria "
    "VARCHAR(10),campo_aggiuntivo_data1 DATE);"
    "CREATE TABLE fornitori(id INTEGER PRIMARY KEY,ragione_sociale VARCHAR(200),indirizzo "
    "VARCHAR(150),citta VARCHAR(50),cap VARCHAR(10),prov VARCHAR(10),pi VARCHAR(20),tel "
    "VARCHAR(30),fax VARCHAR(30),email VARCHAR(50),cod_presso_fornitore VARCHAR(15),"
    "pers_rif_cognome VARCHAR(100),pers_rif_nome VARCHAR(100),pers_rif_interno VARCHAR(50),"
    "sigla VARCHAR(10));"
    "CREATE TABLE agenti(id INTEGER PRIMARY KEY,ragione_sociale VARCHAR(200),indirizzo "
    "VARCHAR(150),citta VARCHAR(50),cap VARCHAR(10),prov VARCHAR(10),cf VARCHAR(20),pi "
    "VARCHAR(20),fax VARCHAR(30),tel VARCHAR(30),cell VARCHAR(30),email VARCHAR(50),"
    "campo_aggiuntivo_testo1 VARCHAR(50),campo_aggiuntivo_testo2 VARCHAR(50),"
    "campo_aggiuntivo_testo3 VARCHAR(50),campo_aggiuntivo_testo4 VARCHAR(50),categoria "
    "VARCHAR(10),percentuale FLOAT,zona_assegnata VARCHAR(30));"
    "INSERT INTO agenti VALUES(0,'','','','','','','','','','','','','','','','',0,'');"
    "CREATE TABLE magazzino(id INTEGER PRIMARY KEY,id_fornitore INTEGER,codice_barre "
    "VARCHAR(20),codice VARCHAR(50),descrizione VARCHAR(150),costo_acquisto FLOAT,"
    "quantita_posseduta FLOAT,quantita_minima FLOAT,unita_misura_standard VARCHAR(6),"
    "peso_lordo FLOAT,tara FLOAT,peso_netto FLOAT,colli INTEGER,iva_perc FLOAT,lotto "
    "VARCHAR(15),prezzo_listino FLOAT,prezzo_listino2 FLOAT,costo_medio FLOAT,"
    "giacenza_iniziale FLOAT,prg_carico FLOAT,prg_scarico FLOAT,sconto_perc1 FLOAT,"
    "sconto_perc2 FLOAT,sconto_perc3 FLOAT,trasporto_perc FLOAT,margine FLOAT,ricarico "
    "FLOAT,categoria1 VARCHAR(20),categoria2 VARCHAR(20),a_magazzino BOOLEAN,ultima_modifica "
    "DATE,id_categoria INTEGER,etichette_stampate INTEGER,prezzo_listino3 FLOAT,marchio "
    "VARCHAR(20),codice_art_forn VARCHAR(50));"
    "CREATE table dipendenze_magazzino(id INTEGER PRIMARY KEY,id_prodotto INTEGER,"
    "id_dipendenza INTEGER,quantita FLOAT);"
    "CREATE TABLE fatture(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_cliente "
    "INTEGER,data DATE,testo_aggiuntivo VARCHAR(250),spese_spedizione FLOAT,totale_ie FLOAT,"
    "totale_ic FLOAT,modalita_pagamento VARCHAR(200),totale_colli INTEGER,data_pagamento "
    "DATE,riferimento VARCHAR(50),ragione_sociale_altra_dest VARCHAR(200),"
    "indirizzo_altra_dest VARCHAR(150),citta_altra_dest VARCHAR(50),cap_altra_dest "
    "VARCHAR(10),prov_altra_dest VARCHAR(10),data_inizio_tras TIMESTAMP,ora_inizio_tras "
    "VARCHAR(5),trasporto_mezzo VARCHAR(20),aspetto_esteriore VARCHAR(15),causale_trasporto "
    "VARCHAR(15),porto VARCHAR(10),id_agente INTEGER,campo_aggiuntivo_testo1 VARCHAR(50),"
    "importo_saldato FLOAT,nota_credito BOOLEAN,contratto BOOLEAN,data_inizio_contratto "
    "DATE,data_fine_contratto DATE,importo_contratto_anno1 FLOAT,importo_contratto_anno2 "
    "FLOAT,ritenuta BOOLEAN);"
    "CREATE TABLE righe_fatture(id INTEGER PRIMARY KEY,id_fattura INTEGER,codice VARCHAR(50),"
    "descrizione VARCHAR(150),quantita FLOAT,prezzo_unitario FLOAT,iva_perc FLOAT,"
    "seriale_inizio VARCHAR(20),seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo "
    "FLOAT,tara FLOAT,peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15),sconto FLOAT,sconto2 "
    "FLOAT,codice_barre VARCHAR(20),previdenza FLOAT);"
    "CREATE table pagamenti_fatture(id INTEGER PRIMARY KEY,id_fattura INTEGER,data DATE,"
    "modalita VARCHAR(100),importo FLOAT,importo_saldato FLOAT,data_saldo DATE);"
    "INSERT INTO fornitori(id,ragione_sociale) VALUES(1,'Fornitore uno');";
} // namespace

void crvTestDocumenti::SetUp() {
    crvTestAmbiente::SetUp();
    m_db.reset(new crvDatabase);
    ASSERT_TRUE(m_db->Apri(PercorsoDb()));
    ASSERT_TRUE(m_db->EseguiScript(SCHEMA)) << m_db->UltimoErrore();
}

void crvTestDocumenti::TearDown() {
    m_db.reset();
    crvTestAmbiente::TearDown();
}

void crvTestDocumenti::Riapri() {
    m_db.reset(new crvDatabase);
    ASSERT_TRUE(m_db->Apri(PercorsoDb()));
}

long long crvTestDocumenti::Prodotto(const wxString& codice, const wxString& descrizione,
                                     const wxString& lotto, double giacenza, double listino,
                                     long long idFornitore) {
    EXPECT_TRUE(
        m_db->Esegui("INSERT INTO magazzino(id_fornitore,codice_barre,codice,descrizione,"
                     "costo_acquisto,quantita_posseduta,unita_misura_standard,peso_lordo,"
                     "tara,peso_netto,colli,iva_perc,lotto,prezzo_listino,prezzo_listino2,"
                     "costo_medio,a_magazzino) VALUES(?,?,?,?,?,?,'pz',0,0,0,1,22,?,?,?,?,'1')",
                     {idFornitore, "B" + codice, codice, descrizione, listino / 2, giacenza, lotto,
                      listino, listino * 0.9, listino / 2 + 1}))
        << m_db->UltimoErrore();
    return m_db->UltimoId();
}

void crvTestDocumenti::Componente(long long kit, long long componente, const crvValore& quantita) {
    EXPECT_TRUE(m_db->Esegui("INSERT INTO dipendenze_magazzino VALUES(NULL,?,?,?)",
                             {kit, componente, quantita}))
        << m_db->UltimoErrore();
}

long long crvTestDocumenti::Cliente(const wxString& ragioneSociale) {
    EXPECT_TRUE(m_db->Esegui("INSERT INTO clienti(ragione_sociale,indirizzo,citta,cap,prov,cf,pi) "
                             "VALUES(?,'Via Roma 1','Padova','35100','PD','CF123','IT0123')",
                             {ragioneSociale}))
        << m_db->UltimoErrore();
    return m_db->UltimoId();
}

double crvTestDocumenti::Giacenza(long long idProdotto) {
    double g = -999999;
    EXPECT_TRUE(
        m_db->LeggiReale("SELECT quantita_posseduta FROM magazzino WHERE id=?", {idProdotto}, g));
    return g;
}

long long crvTestDocumenti::Conta(const wxString& tabella) {
    long long n = -1;
    EXPECT_TRUE(m_db->LeggiIntero("SELECT count(*) FROM " + tabella, {}, n));
    return n;
}

wxString crvTestDocumenti::Valore(const wxString& sql) {
    wxString v;
    EXPECT_TRUE(m_db->LeggiTesto(sql, {}, v)) << m_db->UltimoErrore();
    return v;
}
