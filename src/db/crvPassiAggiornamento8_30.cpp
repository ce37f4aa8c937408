#include "db/crvPassiAggiornamento.h"
#include "db/crvRiscritturaRighe.h"

using namespace crvPassi;

// The steps from 8.30 to 8.47.
std::vector<crvPassoAggiornamento> crvPassiAggiornamento8_30() {
    // clang-format off
    return {
        Passo("8.30", "8.31", {
            Riga("8.30->8.31 Aggiornamento importo_saldato su fatture",
                 "UPDATE fatture SET importo_saldato=0 WHERE fatture.importo_saldato ISNULL;",
                 "Errore durante l'aggiornamento della colonna importo saldato su fatture: "),
        }),
        Passo("8.31", "8.32", {
            Riga("8.31->8.32 Aggiunta colonna ultima_madofica alla tabella magazzino",
                 "ALTER TABLE magazzino ADD ultima_modifica DATE DEFAULT '';",
                 "Errore durante l'aggiunta della colonna ultima_modifica su magazzino: "),
            Riga("8.31->8.32 Impostata data ultima modifica magazzino a quella odierna",
                 "UPDATE magazzino SET ultima_modifica = datetime('now');",
                 "Errore durante l'impostazione ultima modifica magazzino: "),
        }),
        Passo("8.32", "8.33", {
            Riga("8.32->8.33 Aggiunta colonna previdenza alla tabella righe_fvs",
                 "ALTER TABLE righe_fvs ADD previdenza FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna previdenza alla tabella righe_fvs: "),
        }),
        Passo("8.33", "8.34", {
            Riga("8.33->8.34 Aggiunta tabella categorie",
                 "CREATE TABLE categorie(id INTEGER PRIMARY KEY,id_parents INTEGER,nome VARCHAR(50),data_inserimento DATE,ultima_modifica DATE);",
                 "Errore durante la creazione della tabella categorie: "),
        }),
        Passo("8.34", "8.35", {
            Riga("8.34->8.35 Aggiunta colonna id_categoria alla tabella magazzino",
                 "ALTER TABLE magazzino ADD id_categoria INTEGER DEFAULT '-1';",
                 "Errore durante l'aggiunta della colonna id_categoria alla tabella magazzino: "),
        }),
        Passo("8.35", "8.36", {
            Riga("8.35->8.36 Aggiornamento iva Ostervan", {}),
        }),
        Passo("8.36", "8.37", {
            Riga("8.36->8.37 Aggiunta tabella operatori",
                 "CREATE TABLE operatori(id INTEGER PRIMARY KEY,nominativo VARCHAR(200),auto_marca VARCHAR(100),auto_targa VARCHAR(100),arma VARCHAR(100));",
                 "Errore durate la creazione della tabella operatori: "),
        }),
        Passo("8.37", "8.38", {
            Riga("8.37->8.38 Aggiunta colonna etichette_stampate alla tabella magazzino",
                 "ALTER TABLE magazzino ADD etichette_stampate INTEGER DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna etichette_stampate alla tabella magazzino: "),
        }),
        Passo("8.38", "8.39", {
            Riga("8.38->8.39 Aggiunta colonna sconto1 alla tabella righe_scontrini",
                 "ALTER TABLE righe_scontrini ADD sconto1 FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna sconto1 alla tabella righe_scontrini: "),
            Riga("8.38->8.39 Aggiunta colonna sconto2 alla tabella righe_scontrini",
                 "ALTER TABLE righe_scontrini ADD sconto2 FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna sconto2 alla tabella righe_scontrini: "),
            Riga("8.38->8.39 Aggiunta colonna sconto3 alla tabella righe_scontrini",
                 "ALTER TABLE righe_scontrini ADD sconto3 FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna sconto3 alla tabella righe_scontrini: "),
        }),
        Passo("8.39", "8.40", {
            Riga("8.39->8.40 Aggiunta colonna ritenuta alla tabella fatture",
                 "ALTER TABLE fatture ADD ritenuta BOOLEAN DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna ritenuta alla tabella fatture: "),
        }),
        Passo("8.40", "8.41", {
            Riga("8.40->8.41 Creazione tabella docenti",
                 "CREATE TABLE docenti(id INTEGER PRIMARY KEY,ragione_sociale VARCHAR(200),indirizzo VARCHAR(150),citta VARCHAR(50),cap VARCHAR(10),prov VARCHAR(10),cf VARCHAR(20),pi VARCHAR(20),fax VARCHAR(30),tel VARCHAR(30),cell VARCHAR(30),email VARCHAR(50),campo_aggiuntivo_testo1 VARCHAR(50),campo_aggiuntivo_testo2 VARCHAR(50),campo_aggiuntivo_testo3 VARCHAR(50),campo_aggiuntivo_testo4 VARCHAR(50),categoria VARCHAR(10),campo_aggiuntivo_data1 DATE);",
                 "Errore durate la creazione della tabella docenti: "),
        }),
        Passo("8.41", "8.42", {
            Riga("8.41->8.42 Aggiunta colonna prezzo_listino3 alla tabella magazzino",
                 "ALTER TABLE magazzino ADD prezzo_listino3 FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna prezzo_listino3 alla tabella magazzino: "),
        }),
        Passo("8.42", "8.43", {
            Riga("8.42->8.43 Aggiunta colonna prezzo_listino3 alla tabella righe_forniture",
                 "ALTER TABLE righe_forniture ADD prezzo_listino3 FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna prezzo_listino3 alla tabella righe_forniture: "),
        }),
        Passo("8.43", "8.44", {
            Riga("8.43->8.44 Aggiunta colonna sconto alla tabella righe_forniture",
                 "ALTER TABLE righe_forniture ADD sconto FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna sconto alla tabella righe_forniture: "),
            Riga("8.43->8.44 Aggiunta colonna prezzo_base alla tabella righe_forniture",
                 "ALTER TABLE righe_forniture ADD prezzo_base FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna prezzo_base alla tabella righe_forniture: "),
            Riga("8.43->8.44 Aggiornamento valore colonna prezzo_base a righe_forniture",
                 "UPDATE righe_forniture SET prezzo_base=prezzo_unitario;",
                 "Errore durante l'aggiornamento valore colonna prezzo_base a righe_forniture: "),
        }),
        Passo("8.44", "8.45", {
            Riga("8.44->8.45 Creazione tabella collaboratori",
                 "CREATE TABLE collaboratori(id INTEGER PRIMARY KEY,ragione_sociale VARCHAR(200),indirizzo VARCHAR(150),citta VARCHAR(50),cap VARCHAR(10),prov VARCHAR(10),cf VARCHAR(20),pi VARCHAR(20),fax VARCHAR(30),tel VARCHAR(30),cell VARCHAR(30),email VARCHAR(50),campo_aggiuntivo_testo1 VARCHAR(50),campo_aggiuntivo_testo2 VARCHAR(50),campo_aggiuntivo_testo3 VARCHAR(50),campo_aggiuntivo_testo4 VARCHAR(50),categoria VARCHAR(10),campo_aggiuntivo_data1 DATE);",
                 "Errore durate la creazione della tabella collaboratori: "),
        }),
        Passo("8.45", "8.46", {
            Riga("8.45->8.46 Aggiunta colonna scaricati alla tabella forniture",
                 "ALTER TABLE forniture ADD scaricato BOOLEAN DEFAULT '0';",
                 "Errore durante l'aggiunta della scaricati alla tabella forniture: "),
            Riga("8.45->8.46 Aggiunta colonna scaricati alla tabella uscite",
                 "ALTER TABLE uscite ADD scaricato BOOLEAN DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna scaricati alla tabella uscite: "),
        }),
        Passo("8.46", "8.47", {
            Riga("8.46->8.47 Aggiunta colonna marchio alla tabella magazzino",
                 "ALTER TABLE magazzino ADD marchio VARCHAR(20) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna marchio alla tabella magazzino: "),
            Riga("8.46->8.47 Aggiunta colonna codice_art_forn alla tabella magazzino",
                 "ALTER TABLE magazzino ADD codice_art_forn VARCHAR(50) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna codice_art_forn alla tabella magazzino: "),
        }),
    };
    // clang-format on
}
