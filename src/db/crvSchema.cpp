/*
 * Keeps the layout of the program's SQLite database as two constant lists: the tables, each with
 * its creation statement and the heading of its error message, and the indexes, each with the
 * table it belongs to. Nothing here opens or changes a database; a caller takes the texts from the
 * lists and runs them. Both lists are built on the first call that asks for them and then shared
 * by every later caller. The search by name walks the table list and hands back a pointer into it.
 * Index statements name tables and columns of the first list, so a table has to exist before its
 * indexes are created, and a column renamed in one list must be renamed in the other.
 */
#include "db/crvSchema.h"

// Each entry is the table's name, its CREATE statement and the start of the message for a failed
// creation. The statements have no IF NOT EXISTS, so running one where the table already exists is
// an error. No column is declared UNIQUE, NOT NULL or REFERENCES: SQLite will accept two invoices
// with the same anno and numero, or a row whose id_fattura matches no invoice, and such rules rest
// on the code that writes. Column order counts too: in the pagamenti_ tables data is at position 2
// and data_saldo at 6, counting from 0, the positions crvRiscritturaRighe.cpp reads from its
// SELECT * rows.
const std::vector<crvTabellaSchema>& crvSchema::Tabelle() {
    // The creation texts keep their wording as users have always seen it.
    static const std::vector<crvTabellaSchema> tabelle = {
        {"clienti",
         "CREATE TABLE clienti(id INTEGER PRIMARY KEY,ragione_sociale VARCHAR(200),"
         "indirizzo VARCHAR(150),citta VARCHAR(50),cap VARCHAR(10),prov VARCHAR(10),"
         "cf VARCHAR(20),pi VARCHAR(20),fax VARCHAR(30),tel VARCHAR(30),"
         "cell VARCHAR(30),email VARCHAR(50),campo_aggiuntivo_testo1 VARCHAR(50),"
         "campo_aggiuntivo_testo2 VARCHAR(50),campo_aggiuntivo_testo3 VARCHAR(50),"
         "campo_aggiuntivo_testo4 VARCHAR(50),categoria VARCHAR(10),"
         "campo_aggiuntivo_data1 DATE);",
         "Errore durate la creazione della tabella clienti: "},
        {"collaboratori",
         "CREATE TABLE collaboratori(id INTEGER PRIMARY KEY,"
         "ragione_sociale VARCHAR(200),indirizzo VARCHAR(150),citta VARCHAR(50),"
         "cap VARCHAR(10),prov VARCHAR(10),cf VARCHAR(20),pi VARCHAR(20),"
         "fax VARCHAR(30),tel VARCHAR(30),cell VARCHAR(30),email VARCHAR(50),"
         "campo_aggiuntivo_testo1 VARCHAR(50),campo_aggiuntivo_testo2 VARCHAR(50),"
         "campo_aggiuntivo_testo3 VARCHAR(50),campo_aggiuntivo_testo4 VARCHAR(50),"
         "categoria VARCHAR(10),campo_aggiuntivo_data1 DATE);",
         "Errore durate la creazione della tabella collaboratori: "},
        {"docenti",
         "CREATE TABLE docenti(id INTEGER PRIMARY KEY,ragione_sociale VARCHAR(200),"
         "indirizzo VARCHAR(150),citta VARCHAR(50),cap VARCHAR(10),prov VARCHAR(10),"
         "cf VARCHAR(20),pi VARCHAR(20),fax VARCHAR(30),tel VARCHAR(30),"
         "cell VARCHAR(30),email VARCHAR(50),campo_aggiuntivo_testo1 VARCHAR(50),"
         "campo_aggiuntivo_testo2 VARCHAR(50),campo_aggiuntivo_testo3 VARCHAR(50),"
         "campo_aggiuntivo_testo4 VARCHAR(50),categoria VARCHAR(10),"
         "campo_aggiuntivo_data1 DATE);",
         "Errore durate la creazione della tabella docenti: "},
        {"operatori",
         "CREATE TABLE operatori(id INTEGER PRIMARY KEY,nominativo VARCHAR(200),"
         "auto_marca VARCHAR(100),auto_targa VARCHAR(100),arma VARCHAR(100));",
         "Errore durate la creazione della tabella operatori: "},
        {"agenti",
         "CREATE TABLE agenti(id INTEGER PRIMARY KEY,ragione_sociale VARCHAR(200),"
         "indirizzo VARCHAR(150),citta VARCHAR(50),cap VARCHAR(10),prov VARCHAR(10),"
         "cf VARCHAR(20),pi VARCHAR(20),fax VARCHAR(30),tel VARCHAR(30),"
         "cell VARCHAR(30),email VARCHAR(50),campo_aggiuntivo_testo1 VARCHAR(50),"
         "campo_aggiuntivo_testo2 VARCHAR(50),campo_aggiuntivo_testo3 VARCHAR(50),"
         "campo_aggiuntivo_testo4 VARCHAR(50),categoria VARCHAR(10),percentuale FLOAT,"
         "zona_assegnata VARCHAR(30));",
         "Errore durate la creazione della tabella agenti: "},
        {"provvigioni_agenti",
         "CREATE TABLE provvigioni_agenti(id INTEGER PRIMARY KEY,data_contratto DATE,"
         "cliente VARCHAR(200),descrizione VARCHAR(150),totale_imponibile FLOAT,"
         "spese_tecniche FLOAT,sconti_omaggi FLOAT,totale_netto FLOAT,percentuale FLOAT,"
         "provvigioni FLOAT,id_agente INTEGER,id_fattura INTEGER);",
         "Errore durate la creazione della tabella provvigioni_agenti: "},
        {"righe_ordini_cliente",
         "CREATE TABLE righe_ordini_cliente(id INTEGER PRIMARY KEY,id_ordine INTEGER,"
         "codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,"
         "data_consegna VARCHAR(15),prezzo_unitario FLOAT,iva_perc FLOAT,"
         "codice_barre VARCHAR(20));",
         "Errore durante la creazione della tabella righe_ordini_cliente: "},
        {"categorie",
         "CREATE TABLE categorie(id INTEGER PRIMARY KEY,id_parents INTEGER,"
         "nome VARCHAR(50),data_inserimento DATE,ultima_modifica DATE);",
         "Errore durante la creazione della tabella categorie: "},
        {"righe_ordini_fornitori",
         "CREATE TABLE righe_ordini_fornitori(id INTEGER PRIMARY KEY,id_ordine INTEGER,"
         "codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,"
         "data_consegna VARCHAR(15),prezzo_unitario FLOAT,iva_perc FLOAT);",
         "Errore durante la creazione della tabella righe_ordini_fornitori: "},
        {"fatture",
         "CREATE TABLE fatture(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,"
         "id_cliente INTEGER,data DATE,testo_aggiuntivo VARCHAR(250),"
         "spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,"
         "modalita_pagamento VARCHAR(200),totale_colli INTEGER,data_pagamento DATE,"
         "riferimento VARCHAR(50),ragione_sociale_altra_dest VARCHAR(200),"
         "indirizzo_altra_dest VARCHAR(150),citta_altra_dest VARCHAR(50),"
         "cap_altra_dest VARCHAR(10),prov_altra_dest VARCHAR(10),"
         "data_inizio_tras TIMESTAMP,ora_inizio_tras VARCHAR(5),"
         "trasporto_mezzo VARCHAR(20),aspetto_esteriore VARCHAR(15),"
         "causale_trasporto VARCHAR(15),porto VARCHAR(10),id_agente INTEGER,"
         "campo_aggiuntivo_testo1 VARCHAR(50),importo_saldato FLOAT,"
         "nota_credito BOOLEAN,contratto BOOLEAN,data_inizio_contratto DATE,"
         "data_fine_contratto DATE,importo_contratto_anno1 FLOAT,"
         "importo_contratto_anno2 FLOAT,ritenuta BOOLEAN);",
         "Errore durante la scrittura della tabella fatture: "},
        {"vendite",
         "CREATE TABLE vendite(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,"
         "id_cliente INTEGER,data DATE,testo_aggiuntivo VARCHAR(200),"
         "spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,"
         "modalita_pagamento VARCHAR(200),totale_colli INTEGER,data_pagamento DATE,"
         "riferimento VARCHAR(50),ragione_sociale_altra_dest VARCHAR(200),"
         "indirizzo_altra_dest VARCHAR(150),citta_altra_dest VARCHAR(50),"
         "cap_altra_dest VARCHAR(10),prov_altra_dest VARCHAR(10),"
         "data_inizio_tras TIMESTAMP,ora_inizio_tras VARCHAR(5),"
         "trasporto_mezzo VARCHAR(20),aspetto_esteriore VARCHAR(15),"
         "causale_trasporto VARCHAR(15),porto VARCHAR(10),id_agente INTEGER,"
         "campo_aggiuntivo_testo1 VARCHAR(50),importo_saldato FLOAT,ricavi FLOAT);",
         "Errore durante la scrittura della tabella vendite: "},
        {"uscite",
         "CREATE TABLE uscite(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,"
         "id_fornitore INTEGER,data DATE,testo_aggiuntivo VARCHAR(200),"
         "spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,"
         "modalita_pagamento VARCHAR(200),totale_colli INTEGER,data_pagamento DATE,"
         "riferimento VARCHAR(50),ragione_sociale_altra_dest VARCHAR(200),"
         "indirizzo_altra_dest VARCHAR(150),citta_altra_dest VARCHAR(50),"
         "cap_altra_dest VARCHAR(10),prov_altra_dest VARCHAR(10),"
         "data_inizio_tras TIMESTAMP,ora_inizio_tras VARCHAR(5),"
         "trasporto_mezzo VARCHAR(20),aspetto_esteriore VARCHAR(15),"
         "causale_trasporto VARCHAR(15),porto VARCHAR(10),id_agente INTEGER,"
         "campo_aggiuntivo_testo1 VARCHAR(50),importo_saldato FLOAT,scaricato BOOLEAN);",
         "Errore durante la scrittura della tabella uscite: "},
        {"scontrini",
         "CREATE TABLE scontrini(id INTEGER PRIMARY KEY,numero INTEGER,data DATE,"
         "totale FLOAT);",
         "Errore durante la scrittura della tabella scontrini: "},
        {"fvs",
         "CREATE TABLE fvs(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,"
         "id_cliente INTEGER,data DATE,testo_aggiuntivo VARCHAR(200),"
         "spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,data_pagamento DATE,"
         "riferimento VARCHAR(50),ragione_sociale_altra_dest VARCHAR(200),"
         "indirizzo_altra_dest VARCHAR(150),citta_altra_dest VARCHAR(50),"
         "cap_altra_dest VARCHAR(10),prov_altra_dest VARCHAR(10),id_agente INTEGER,"
         "modalita_pagamento VARCHAR(200));",
         "Errore durante la scrittura della tabella fvs: "},
        {"preventivi",
         "CREATE TABLE preventivi(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,"
         "id_cliente INTEGER,data DATE,testo_aggiuntivo VARCHAR(250),"
         "spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,"
         "modalita_pagamento VARCHAR(200),totale_colli INTEGER,riferimento VARCHAR(50),"
         "ragione_sociale_altra_dest VARCHAR(200),indirizzo_altra_dest VARCHAR(150),"
         "citta_altra_dest VARCHAR(50),cap_altra_dest VARCHAR(10),"
         "prov_altra_dest VARCHAR(10));",
         "Errore durante la scrittura della tabella preventivi: "},
        {"ordini_cliente",
         "CREATE TABLE ordini_cliente(id INTEGER PRIMARY KEY,numero INTEGER,"
         "anno INTEGER,id_cliente INTEGER,data TIMESTAMP,testo_aggiuntivo VARCHAR(200),"
         "modalita_pagamento VARCHAR(200),stato_evasione VARCHAR(20),"
         "data_evasione DATE);",
         "Errore durante la scrittura della tabella ordini_cliente: "},
        {"ordini_fornitori",
         "CREATE TABLE ordini_fornitori(id INTEGER PRIMARY KEY,numero INTEGER,"
         "anno INTEGER,id_fornitore INTEGER,data TIMESTAMP,"
         "testo_aggiuntivo VARCHAR(200),modalita_pagamento VARCHAR(200));",
         "Errore durante la scrittura della tabella ordini_fornitori: "},
        {"ddt",
         "CREATE TABLE ddt(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,"
         "id_cliente INTEGER,data TIMESTAMP,testo_aggiuntivo VARCHAR(200),"
         "spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,"
         "modalita_pagamento VARCHAR(200),totale_colli INTEGER,data_pagamento TIMESTAMP,"
         "data_inizio_tras TIMESTAMP,ora_inizio_tras VARCHAR(5),"
         "trasporto_mezzo VARCHAR(20),aspetto_esteriore VARCHAR(15),"
         "causale_trasporto VARCHAR(15),porto VARCHAR(10),"
         "ragione_sociale_altra_dest VARCHAR(200),indirizzo_altra_dest VARCHAR(150),"
         "citta_altra_dest VARCHAR(50),cap_altra_dest VARCHAR(10),"
         "prov_altra_dest VARCHAR(10),fatturato VARCHAR(4));",
         "Errore durante la scrittura della tabella ddt: "},
        {"note_vendita",
         "CREATE TABLE note_vendita(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,"
         "id_cliente INTEGER,data TIMESTAMP,testo_aggiuntivo VARCHAR(200),"
         "spese_spedizione FLOAT,totale_ie FLOAT,modalita_pagamento VARCHAR(200));",
         "Errore durante la creazione della tabella note_vendita: "},
        {"righe_fatture",
         "CREATE TABLE righe_fatture(id INTEGER PRIMARY KEY,id_fattura INTEGER,"
         "codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,"
         "prezzo_unitario FLOAT,iva_perc FLOAT,seriale_inizio VARCHAR(20),"
         "seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,"
         "peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15),sconto FLOAT,sconto2 FLOAT,"
         "codice_barre VARCHAR(20),previdenza FLOAT);",
         "Errore durante la creazione della tabella righe_fatture: "},
        {"righe_vendite",
         "CREATE TABLE righe_vendite(id INTEGER PRIMARY KEY,id_vendita INTEGER,"
         "codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,"
         "prezzo_unitario FLOAT,iva_perc FLOAT,seriale_inizio VARCHAR(20),"
         "seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,"
         "peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15),sconto FLOAT,sconto2 FLOAT,"
         "codice_barre VARCHAR(20));",
         "Errore durante la creazione della tabella righe_vendite: "},
        {"righe_spese_vendite",
         "CREATE TABLE righe_spese_vendite(id INTEGER PRIMARY KEY,id_vendita INTEGER,"
         "codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,"
         "prezzo_unitario FLOAT,iva_perc FLOAT,seriale_inizio VARCHAR(20),"
         "seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,"
         "peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15),sconto FLOAT,sconto2 FLOAT,"
         "codice_barre VARCHAR(20));",
         "Errore durante la creazione della tabella righe_spese_vendite: "},
        {"righe_uscite",
         "CREATE TABLE righe_uscite(id INTEGER PRIMARY KEY,id_uscita INTEGER,"
         "codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,"
         "prezzo_unitario FLOAT,iva_perc FLOAT,seriale_inizio VARCHAR(20),"
         "seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,"
         "peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15),sconto FLOAT,sconto2 FLOAT,"
         "codice_barre VARCHAR(20));",
         "Errore durante la creazione della tabella righe_uscite: "},
        {"righe_scontrini",
         "CREATE TABLE righe_scontrini(id INTEGER PRIMARY KEY,id_scontrino INTEGER,"
         "codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,"
         "prezzo_unitario FLOAT,iva_perc FLOAT,unita_misura VARCHAR(6),"
         "codice_barre VARCHAR(20),sconto1 FLOAT,sconto2 FLOAT,sconto3 FLOAT);",
         "Errore durante la creazione della tabella righe_scontrini: "},
        {"righe_fvs",
         "CREATE TABLE righe_fvs(id INTEGER PRIMARY KEY,id_fattura INTEGER,"
         "codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,"
         "prezzo_unitario FLOAT,iva_perc FLOAT,seriale_inizio VARCHAR(20),"
         "seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,"
         "peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15),sconto FLOAT,sconto2 FLOAT,"
         "codice_barre VARCHAR(20),previdenza FLOAT);",
         "Errore durante la creazione della tabella righe_fvs: "},
        {"righe_preventivi",
         "CREATE TABLE righe_preventivi(id INTEGER PRIMARY KEY,id_preventivo INTEGER,"
         "codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,"
         "prezzo_unitario FLOAT,iva_perc FLOAT,seriale_inizio VARCHAR(20),"
         "seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,"
         "peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15),sconto FLOAT,sconto2 FLOAT);",
         "Errore durante la creazione della tabella righe_preventivi: "},
        {"righe_ddt",
         "CREATE TABLE righe_ddt(id INTEGER PRIMARY KEY,id_ddt INTEGER,"
         "codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,"
         "prezzo_unitario FLOAT,iva_perc FLOAT,seriale_inizio VARCHAR(20),"
         "seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,"
         "peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15),riferimento VARCHAR(30),"
         "codice_barre VARCHAR(20));",
         "Errore durante la creazione della tabella righe_ddt: "},
        {"righe_note_vendita",
         "CREATE TABLE righe_note_vendita(id INTEGER PRIMARY KEY,id_nota INTEGER,"
         "codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,"
         "prezzo_unitario FLOAT,seriale_inizio VARCHAR(20),seriale_fine VARCHAR(20),"
         "unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,peso_netto FLOAT,"
         "colli INTEGER);",
         "Errore durante la creazione della tabella righe_note_vendita: "},
        {"fornitori",
         "CREATE TABLE fornitori(id INTEGER PRIMARY KEY,ragione_sociale VARCHAR(200),"
         "indirizzo VARCHAR(150),citta VARCHAR(50),cap VARCHAR(10),prov VARCHAR(10),"
         "pi VARCHAR(20),tel VARCHAR(30),fax VARCHAR(30),email VARCHAR(50),"
         "cod_presso_fornitore VARCHAR(15),pers_rif_cognome VARCHAR(100),"
         "pers_rif_nome VARCHAR(100),pers_rif_interno VARCHAR(50),sigla VARCHAR(10));",
         "Errore durate la creazione della tabella fornitori: "},
        {"forniture",
         "CREATE TABLE forniture(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,"
         "id_fornitore INTEGER,data TIMESTAMP,testo_aggiuntivo VARCHAR(200),"
         "spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,"
         "modalita_pagamento VARCHAR(200),totale_colli INTEGER,importo_saldato FLOAT,"
         "scaricato BOOLEAN);",
         "Errore durante la scrittura della tabella forniture: "},
        {"righe_forniture",
         "CREATE TABLE righe_forniture(id INTEGER PRIMARY KEY,id_fornitura INTEGER,"
         "codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,"
         "prezzo_unitario FLOAT,iva_perc FLOAT,seriale_inizio VARCHAR(20),"
         "seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,"
         "peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15),prezzo_listino FLOAT,"
         "prezzo_listino2 FLOAT,codice_barre VARCHAR(20),totale FLOAT,costo_medio FLOAT,"
         "margine FLOAT,ricarico FLOAT,prezzo_listino3 FLOAT,sconto FLOAT,"
         "prezzo_base FLOAT);",
         "Errore durante la creazione della tabella righe_forniture: "},
        {"magazzino",
         "CREATE TABLE magazzino(id INTEGER PRIMARY KEY,id_fornitore INTEGER,"
         "codice_barre VARCHAR(20),codice VARCHAR(50),descrizione VARCHAR(150),"
         "costo_acquisto FLOAT,quantita_posseduta FLOAT,quantita_minima FLOAT,"
         "unita_misura_standard VARCHAR(6),peso_lordo FLOAT,tara FLOAT,peso_netto FLOAT,"
         "colli INTEGER,iva_perc FLOAT,lotto VARCHAR(15),prezzo_listino FLOAT,"
         "prezzo_listino2 FLOAT,costo_medio FLOAT,giacenza_iniziale FLOAT,"
         "prg_carico FLOAT,prg_scarico FLOAT,sconto_perc1 FLOAT,sconto_perc2 FLOAT,"
         "sconto_perc3 FLOAT,trasporto_perc FLOAT,margine FLOAT,ricarico FLOAT,"
         "categoria1 VARCHAR(20),categoria2 VARCHAR(20),a_magazzino BOOLEAN,"
         "ultima_modifica DATE,id_categoria INTEGER,etichette_stampate INTEGER,"
         "prezzo_listino3 FLOAT,marchio VARCHAR(20),codice_art_forn VARCHAR(50));",
         "Errore durante la scrittura della tabella magazzino: "},
        {"dettagli_magazzino",
         "CREATE table dettagli_magazzino(id_prodotto INTEGER,"
         "seriale_inizio VARCHAR(20),seriale_fine VARCHAR(20));",
         "Errore durante la creazione della tabella dettagli_magazzino: "},
        {"dipendenze_magazzino",
         "CREATE table dipendenze_magazzino(id INTEGER PRIMARY KEY,id_prodotto INTEGER,"
         "id_dipendenza INTEGER,quantita FLOAT);",
         "Errore durante la creazione della tabella dipendenze_magazzino: "},
        {"pagamenti_fatture",
         "CREATE table pagamenti_fatture(id INTEGER PRIMARY KEY,id_fattura INTEGER,"
         "data DATE,modalita VARCHAR(100),importo FLOAT,importo_saldato FLOAT,"
         "data_saldo DATE);",
         "Errore durante la creazione della tabella pagamenti_fatture"},
        {"pagamenti_vendite",
         "CREATE table pagamenti_vendite(id INTEGER PRIMARY KEY,id_vendita INTEGER,"
         "data DATE,modalita VARCHAR(100),importo FLOAT,importo_saldato FLOAT,"
         "data_saldo DATE);",
         "Errore durante la creazione della tabella pagamenti_vendite"},
        {"pagamenti_uscite",
         "CREATE table pagamenti_uscite(id INTEGER PRIMARY KEY,id_uscita INTEGER,"
         "data DATE,modalita VARCHAR(100),importo FLOAT,importo_saldato FLOAT,"
         "data_saldo DATE);",
         "Errore durante la creazione della tabella pagamenti_uscite"},
        {"pagamenti_forniture",
         "CREATE table pagamenti_forniture(id INTEGER PRIMARY KEY,id_fornitura INTEGER,"
         "data DATE,modalita VARCHAR(100),importo FLOAT,importo_saldato FLOAT,"
         "data_saldo DATE);",
         "Errore durante la creazione della tabella pagamenti_forniture"},
    };
    // SQLite takes the declared types as preferences. VARCHAR(50) does not cut or refuse a longer
    // text. A FLOAT column turns the text "12.50" into the number 12.5 but keeps "12,50" as text,
    // which is why crvRigaDb::Reale has to read both forms. DATE, TIMESTAMP and BOOLEAN get
    // numeric affinity: "2024-05-01" does not look like a number and stays text, so dates in
    // year-month-day form sort correctly as plain text. INTEGER PRIMARY KEY makes id the rowid
    // itself; dettagli_magazzino is the one table without it, so its rows have no declared key.
    // The reference returned here is to the same list at each call.
    return tabelle;
}

// Finds a table's entry by comparing the name with each one in list order, so "clienti" matches at
// once and "ddt" after the entries before it. The comparison heeds the case of letters although
// SQLite's own table names do not: "Fatture" finds nothing here, while a query on Fatture would
// reach the table fatture. The pointer belongs to the shared list; the caller must not delete it,
// and it stays good after the call because the list is static and never changes once built.
const crvTabellaSchema* crvSchema::Tabella(const wxString& nome) {
    // The loop variable has to stay a reference: the address returned below is then that of the
    // list's own element. With a copy for each turn, the pointer would refer to an object
    // destroyed as soon as the function returns. A plain walk is enough for a list of a few dozen
    // names, and if a name were entered twice the earlier entry would win.
    for (const crvTabellaSchema& t : Tabelle())
        if (nome == t.nome)
            return &t;
    // An unknown name, the empty one included, gives a null pointer and no error message, so a
    // caller has to test the result before reading the entry's statement through it.
    return nullptr;
}

// Each entry is the index's name, its table and its CREATE statement. Thanks to IF NOT EXISTS the
// whole list can be run again on a file that already has some of the indexes. SQLite checks the
// name alone, though: if the columns of an entry change under the same name, files that already
// hold that index keep the old columns, so a changed index needs a new name or a DROP INDEX first.
// None is UNIQUE, so they speed up the number checks but do not themselves refuse a duplicate
// number. An entry whose table is absent from the file fails in spite of IF NOT EXISTS.
const std::vector<crvIndiceSchema>& crvSchema::Indici() {
    // Number checks and "next number" look up (anno, numero); editors load their rows
    // and instalments by header key; the warehouse searches by code, description and
    // barcode; the registry lists sort by name.
    static const std::vector<crvIndiceSchema> indici = {
        {"idx_fatture_anno_numero", "fatture",
         "CREATE INDEX IF NOT EXISTS idx_fatture_anno_numero ON fatture(anno,numero)"},
        // The last price a customer paid (invoice rows' price information).
        {"idx_fatture_id_cliente", "fatture",
         "CREATE INDEX IF NOT EXISTS idx_fatture_id_cliente ON fatture(id_cliente)"},
        {"idx_fvs_anno_numero", "fvs",
         "CREATE INDEX IF NOT EXISTS idx_fvs_anno_numero ON fvs(anno,numero)"},
        {"idx_vendite_anno_numero", "vendite",
         "CREATE INDEX IF NOT EXISTS idx_vendite_anno_numero ON vendite(anno,numero)"},
        // The last price a customer paid (sale rows' price information): without it
        // each lookup reads every sale row.
        {"idx_vendite_id_cliente", "vendite",
         "CREATE INDEX IF NOT EXISTS idx_vendite_id_cliente ON vendite(id_cliente)"},
        {"idx_note_vendita_anno_numero", "note_vendita",
         "CREATE INDEX IF NOT EXISTS idx_note_vendita_anno_numero ON note_vendita(anno,numero)"},
        {"idx_ddt_anno_numero", "ddt",
         "CREATE INDEX IF NOT EXISTS idx_ddt_anno_numero ON ddt(anno,numero)"},
        {"idx_preventivi_anno_numero", "preventivi",
         "CREATE INDEX IF NOT EXISTS idx_preventivi_anno_numero ON preventivi(anno,numero)"},
        {"idx_ordini_cliente_anno_numero", "ordini_cliente",
         "CREATE INDEX IF NOT EXISTS idx_ordini_cliente_anno_numero ON "
         "ordini_cliente(anno,numero)"},
        {"idx_forniture_anno_numero", "forniture",
         "CREATE INDEX IF NOT EXISTS idx_forniture_anno_numero ON forniture(anno,numero)"},
        {"idx_uscite_anno_numero", "uscite",
         "CREATE INDEX IF NOT EXISTS idx_uscite_anno_numero ON uscite(anno,numero)"},
        {"idx_ordini_fornitori_anno_numero", "ordini_fornitori",
         "CREATE INDEX IF NOT EXISTS idx_ordini_fornitori_anno_numero ON "
         "ordini_fornitori(anno,numero)"},
        {"idx_scontrini_data_numero", "scontrini",
         "CREATE INDEX IF NOT EXISTS idx_scontrini_data_numero ON scontrini(data,numero)"},
        {"idx_righe_fatture_id_fattura", "righe_fatture",
         "CREATE INDEX IF NOT EXISTS idx_righe_fatture_id_fattura ON righe_fatture(id_fattura)"},
        {"idx_righe_fvs_id_fattura", "righe_fvs",
         "CREATE INDEX IF NOT EXISTS idx_righe_fvs_id_fattura ON righe_fvs(id_fattura)"},
        {"idx_righe_vendite_id_vendita", "righe_vendite",
         "CREATE INDEX IF NOT EXISTS idx_righe_vendite_id_vendita ON righe_vendite(id_vendita)"},
        {"idx_righe_spese_vendite_id_vendita", "righe_spese_vendite",
         "CREATE INDEX IF NOT EXISTS idx_righe_spese_vendite_id_vendita ON "
         "righe_spese_vendite(id_vendita)"},
        {"idx_righe_ddt_id_ddt", "righe_ddt",
         "CREATE INDEX IF NOT EXISTS idx_righe_ddt_id_ddt ON righe_ddt(id_ddt)"},
        {"idx_righe_preventivi_id_preventivo", "righe_preventivi",
         "CREATE INDEX IF NOT EXISTS idx_righe_preventivi_id_preventivo ON "
         "righe_preventivi(id_preventivo)"},
        {"idx_righe_ordini_cliente_id_ordine", "righe_ordini_cliente",
         "CREATE INDEX IF NOT EXISTS idx_righe_ordini_cliente_id_ordine ON "
         "righe_ordini_cliente(id_ordine)"},
        {"idx_righe_note_vendita_id_nota", "righe_note_vendita",
         "CREATE INDEX IF NOT EXISTS idx_righe_note_vendita_id_nota ON "
         "righe_note_vendita(id_nota)"},
        {"idx_righe_scontrini_id_scontrino", "righe_scontrini",
         "CREATE INDEX IF NOT EXISTS idx_righe_scontrini_id_scontrino ON "
         "righe_scontrini(id_scontrino)"},
        {"idx_righe_forniture_id_fornitura", "righe_forniture",
         "CREATE INDEX IF NOT EXISTS idx_righe_forniture_id_fornitura ON "
         "righe_forniture(id_fornitura)"},
        {"idx_righe_uscite_id_uscita", "righe_uscite",
         "CREATE INDEX IF NOT EXISTS idx_righe_uscite_id_uscita ON righe_uscite(id_uscita)"},
        {"idx_righe_ordini_fornitori_id_ordine", "righe_ordini_fornitori",
         "CREATE INDEX IF NOT EXISTS idx_righe_ordini_fornitori_id_ordine ON "
         "righe_ordini_fornitori(id_ordine)"},
        {"idx_pagamenti_fatture_id_fattura", "pagamenti_fatture",
         "CREATE INDEX IF NOT EXISTS idx_pagamenti_fatture_id_fattura ON "
         "pagamenti_fatture(id_fattura)"},
        {"idx_pagamenti_vendite_id_vendita", "pagamenti_vendite",
         "CREATE INDEX IF NOT EXISTS idx_pagamenti_vendite_id_vendita ON "
         "pagamenti_vendite(id_vendita)"},
        {"idx_pagamenti_forniture_id_fornitura", "pagamenti_forniture",
         "CREATE INDEX IF NOT EXISTS idx_pagamenti_forniture_id_fornitura ON "
         "pagamenti_forniture(id_fornitura)"},
        {"idx_pagamenti_uscite_id_uscita", "pagamenti_uscite",
         "CREATE INDEX IF NOT EXISTS idx_pagamenti_uscite_id_uscita ON "
         "pagamenti_uscite(id_uscita)"},
        // The payment schedule lists the open instalments (no settlement date) by due
        // date, a screen at a time: read in that order, not sorted whole first.
        {"idx_pagamenti_fatture_data_saldo_data", "pagamenti_fatture",
         "CREATE INDEX IF NOT EXISTS idx_pagamenti_fatture_data_saldo_data ON "
         "pagamenti_fatture(data_saldo,data)"},
        {"idx_pagamenti_vendite_data_saldo_data", "pagamenti_vendite",
         "CREATE INDEX IF NOT EXISTS idx_pagamenti_vendite_data_saldo_data ON "
         "pagamenti_vendite(data_saldo,data)"},
        {"idx_pagamenti_forniture_data_saldo_data", "pagamenti_forniture",
         "CREATE INDEX IF NOT EXISTS idx_pagamenti_forniture_data_saldo_data ON "
         "pagamenti_forniture(data_saldo,data)"},
        {"idx_pagamenti_uscite_data_saldo_data", "pagamenti_uscite",
         "CREATE INDEX IF NOT EXISTS idx_pagamenti_uscite_data_saldo_data ON "
         "pagamenti_uscite(data_saldo,data)"},
        {"idx_magazzino_codice", "magazzino",
         "CREATE INDEX IF NOT EXISTS idx_magazzino_codice ON magazzino(codice)"},
        {"idx_magazzino_descrizione", "magazzino",
         "CREATE INDEX IF NOT EXISTS idx_magazzino_descrizione ON magazzino(descrizione)"},
        // The product lists and the editors' warehouse search read a screen of rows in
        // their order (the id, the rowid, is the index's last key).
        {"idx_magazzino_descrizione_lotto_codice", "magazzino",
         "CREATE INDEX IF NOT EXISTS idx_magazzino_descrizione_lotto_codice ON "
         "magazzino(descrizione,lotto,codice)"},
        {"idx_magazzino_codice_descrizione_lotto", "magazzino",
         "CREATE INDEX IF NOT EXISTS idx_magazzino_codice_descrizione_lotto ON "
         "magazzino(codice,descrizione,lotto)"},
        // The warehouse search counts its products joined to their suppliers.
        {"idx_magazzino_id_fornitore", "magazzino",
         "CREATE INDEX IF NOT EXISTS idx_magazzino_id_fornitore ON magazzino(id_fornitore)"},
        // The supplier orders' list, newest first.
        {"idx_ordini_fornitori_data", "ordini_fornitori",
         "CREATE INDEX IF NOT EXISTS idx_ordini_fornitori_data ON ordini_fornitori(data)"},
        {"idx_magazzino_codice_barre", "magazzino",
         "CREATE INDEX IF NOT EXISTS idx_magazzino_codice_barre ON magazzino(codice_barre)"},
        // A code or barcode typed in a row is looked up ignoring the case of its
        // letters (LIKE, or = with NOCASE), which the two indexes above cannot serve.
        {"idx_magazzino_codice_nocase", "magazzino",
         "CREATE INDEX IF NOT EXISTS idx_magazzino_codice_nocase ON "
         "magazzino(codice COLLATE NOCASE)"},
        {"idx_magazzino_codice_barre_nocase", "magazzino",
         "CREATE INDEX IF NOT EXISTS idx_magazzino_codice_barre_nocase ON "
         "magazzino(codice_barre COLLATE NOCASE)"},
        {"idx_magazzino_id_categoria", "magazzino",
         "CREATE INDEX IF NOT EXISTS idx_magazzino_id_categoria ON magazzino(id_categoria)"},
        {"idx_clienti_ragione_sociale", "clienti",
         "CREATE INDEX IF NOT EXISTS idx_clienti_ragione_sociale ON clienti(ragione_sociale)"},
        {"idx_fornitori_ragione_sociale", "fornitori",
         "CREATE INDEX IF NOT EXISTS idx_fornitori_ragione_sociale ON fornitori(ragione_sociale)"},
        {"idx_dipendenze_magazzino_id_prodotto", "dipendenze_magazzino",
         "CREATE INDEX IF NOT EXISTS idx_dipendenze_magazzino_id_prodotto ON "
         "dipendenze_magazzino(id_prodotto)"},
        {"idx_dettagli_magazzino_id_prodotto", "dettagli_magazzino",
         "CREATE INDEX IF NOT EXISTS idx_dettagli_magazzino_id_prodotto ON "
         "dettagli_magazzino(id_prodotto)"},
        {"idx_provvigioni_agenti_id_agente", "provvigioni_agenti",
         "CREATE INDEX IF NOT EXISTS idx_provvigioni_agenti_id_agente ON "
         "provvigioni_agenti(id_agente)"},
        // Every opening of an agent's commissions looks up each invoice's row.
        {"idx_provvigioni_agenti_id_fattura", "provvigioni_agenti",
         "CREATE INDEX IF NOT EXISTS idx_provvigioni_agenti_id_fattura ON "
         "provvigioni_agenti(id_fattura)"},
    };
    // The order of columns inside an index decides what it can serve. With (anno,numero) the
    // entries of one year lie together sorted by number, so the highest numero of 2024 is read at
    // the end of that group, while a search on numero alone gets little from it. With
    // (data_saldo,data) rows sharing one data_saldo value come out already sorted by due date.
    // Receipts have no anno column, hence their index on (data,numero). Each index also has a
    // cost: inserting one product updates the nine on magazzino, so a new entry should answer a
    // real query. Like the table list, this one is built once and returned by reference.
    return indici;
}
