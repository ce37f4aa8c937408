/*
 * Builds an empty database in the 4.0 layout. Crea opens a transaction on the caller's database,
 * writes the version table with its one row, then runs the statements from Tabelle in turn and
 * confirms only when all have succeeded. The statements are a fixed picture of that format,
 * separate from crvSchema, so a change to the current tables must not be carried over here.
 */
#include "db/crvSchemaVersione40.h"
#include "db/crvDatabase.h"
#include "db/crvTransazione.h"

// clang-format off
const std::vector<const char*>& crvSchemaVersione40::Tabelle() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. SQLite doesn't enforce the VARCHAR lengths, and a FLOAT column turns text into a
    // number only when it reads as one: "12.50" is stored as 12.5, while "12,50" stays text.
    // dettagli_magazzino has no primary key, so one id_prodotto can have several rows.
    static const std::vector<const char*> tabelle = {
        "CREATE TABLE clienti(id INTEGER PRIMARY KEY,ragione_sociale VARCHAR(200),indirizzo VARCHAR(150),citta VARCHAR(50),cap VARCHAR(10),prov VARCHAR(10),cf VARCHAR(20),pi VARCHAR(20),fax VARCHAR(30),tel VARCHAR(30),cell VARCHAR(30),email VARCHAR(50));",
        "CREATE TABLE fornitori(id INTEGER PRIMARY KEY,ragione_sociale VARCHAR(200),indirizzo VARCHAR(150),citta VARCHAR(50),cap VARCHAR(10),prov VARCHAR(10),pi VARCHAR(20),tel VARCHAR(30),fax VARCHAR(30),email VARCHAR(50),cod_presso_fornitore VARCHAR(15),pers_rif_cognome VARCHAR(100),pers_rif_nome VARCHAR(100),pers_rif_interno VARCHAR(50));",
        "CREATE TABLE magazzino(id INTEGER PRIMARY KEY,id_fornitore INTEGER,codice_barre VARCHAR(20),codice VARCHAR(50),descrizione VARCHAR(150),costo_acquisto FLOAT,quantita_posseduta FLOAT,quantita_minima FLOAT,unita_misura_standard VARCHAR(6),peso_lordo FLOAT,tara FLOAT,peso_netto FLOAT,colli INTEGER,iva_perc FLOAT,lotto VARCHAR(15));",
        "CREATE table dettagli_magazzino(id_prodotto INTEGER,seriale_inizio VARCHAR(20),seriale_fine VARCHAR(20));",
        "CREATE TABLE fatture(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_cliente INTEGER,data TIMESTAMP,testo_aggiuntivo VARCHAR(200),spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,modalita_pagamento VARCHAR(200),totale_colli INTEGER,data_pagamento TIMESTAMP);",
        "CREATE TABLE righe_fatture(id INTEGER PRIMARY KEY,id_fattura INTEGER,codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,prezzo_unitario FLOAT,iva_perc FLOAT,seriale_inizio VARCHAR(20),seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15));",
        "CREATE TABLE ddt(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_cliente INTEGER,data TIMESTAMP,testo_aggiuntivo VARCHAR(200),spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,modalita_pagamento VARCHAR(200),totale_colli INTEGER,data_pagamento TIMESTAMP);",
        "CREATE TABLE righe_ddt(id INTEGER PRIMARY KEY,id_ddt INTEGER,codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,prezzo_unitario FLOAT,iva_perc FLOAT,seriale_inizio VARCHAR(20),seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15));",
        "CREATE TABLE note_vendita(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_cliente INTEGER,data TIMESTAMP,testo_aggiuntivo VARCHAR(200),spese_spedizione FLOAT,totale_ie FLOAT,modalita_pagamento VARCHAR(200));",
        "CREATE TABLE righe_note_vendita(id INTEGER PRIMARY KEY,id_nota INTEGER,codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,prezzo_unitario FLOAT,seriale_inizio VARCHAR(20),seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,peso_netto FLOAT,colli INTEGER);",
        "CREATE TABLE forniture(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_fornitore INTEGER,data TIMESTAMP,testo_aggiuntivo VARCHAR(200),spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,modalita_pagamento VARCHAR(200),totale_colli INTEGER);",
        "CREATE TABLE righe_forniture(id INTEGER PRIMARY KEY,id_fornitura INTEGER,codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,prezzo_unitario FLOAT,iva_perc FLOAT,seriale_inizio VARCHAR(20),seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15));",
    };
    return tabelle;
}
// clang-format on

bool crvSchemaVersione40::Crea(crvDatabase& db) {
    // Opened before the first statement so that the version row and the tables belong to one unit;
    // every early return below leaves without reaching Conferma.
    crvTransazione transazione(db);
    // The version is the literal 4.0, not crvSchema::VERSIONE, which moves with the program. It
    // goes in row 0, the row crvSchema::LETTURA_VERSIONE selects. Without IF NOT EXISTS, a file
    // that already has this table makes Crea return false.
    if (!db.EseguiScript("CREATE TABLE parametri_generali(id INTEGER,versione TEXT);"
                         "INSERT INTO parametri_generali VALUES(0,'4.0');"))
        return false;
    // Stops at the first statement that fails. No table declares a foreign key, so their order
    // doesn't matter to SQLite.
    for (const char* tabella : Tabelle())
        if (!db.EseguiScript(tabella))
            return false;
    // A failed confirmation also counts as a failed creation.
    return transazione.Conferma();
}
