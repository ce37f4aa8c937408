#include "db/crvPassiAggiornamento.h"
#include "db/crvRiscritturaRighe.h"

using namespace crvPassi;

// The steps from 6.4 to 7.30.
std::vector<crvPassoAggiornamento> crvPassiAggiornamento6_7() {
    // clang-format off
    return {
        Passo("6.4", "7.0", {
            Riga("6.4->7.0 Aggiunta colonna ragione_sociale_altra_dest alla tabella fatture",
                 "ALTER TABLE fatture ADD ragione_sociale_altra_dest VARCHAR(200) DEFAULT '';",
                 "Errore durante l'aggiunta delle colonne ragione_sociale_altra_dest alla tabella fatture: "),
            Riga("6.4->7.0 Aggiunta colonna indirizzo_altra_dest alla tabella fatture",
                 "ALTER TABLE fatture ADD indirizzo_altra_dest VARCHAR(150) DEFAULT '';",
                 "Errore durante l'aggiunta delle colonna indirizzo_altra_dest alla tabella fatture: "),
            Riga("6.4->7.0 Aggiunta colonna citta_altra_dest alla tabella fatture",
                 "ALTER TABLE fatture ADD citta_altra_dest VARCHAR(50) DEFAULT '';",
                 "Errore durante l'aggiunta delle colonna citta_altra_dest alla tabella fatture: "),
            Riga("6.4->7.0 Aggiunta colonna cap_altra_dest alla tabella fatture",
                 "ALTER TABLE fatture ADD cap_altra_dest VARCHAR(10) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna cap_altra_dest alla tabella fatture: "),
            Riga("6.4->7.0 Aggiunta colonna prov_altra_dest alla tabella fatture",
                 "ALTER TABLE fatture ADD prov_altra_dest VARCHAR(10) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna prov_altra_dest alla tabella fatture: "),
        }),
        Passo("7.0", "7.1", {
            Riga("7.0->7.1 Creazione tabella preventivi",
                 "CREATE TABLE preventivi(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_cliente INTEGER,data DATE,testo_aggiuntivo VARCHAR(200),spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,modalita_pagamento VARCHAR(200),totale_colli INTEGER,riferimento VARCHAR(50),ragione_sociale_altra_dest VARCHAR(200),indirizzo_altra_dest VARCHAR(150),citta_altra_dest VARCHAR(50),cap_altra_dest VARCHAR(10),prov_altra_dest VARCHAR(10));",
                 "Errore durante la scrittura della tabella preventivi: "),
        }, "7.0->7.1 Impostazioni finali"),
        Passo("7.1", "7.2", {
            Riga("7.1->7.2 Backup numeri telefono e fax", {
                Istruzione("CREATE TABLE temp(id INTEGER PRIMARY KEY,tel VARCHAR(30),fax VARCHAR(30));",
                           "Errore durante la creazione della tabella temporanea: "),
                Istruzione("INSERT INTO temp SELECT id,tel,fax from fornitori;",
                           "Errore durante il riempimento della tabella temporanea: "),
            }),
            Riga("7.1->7.2 Aggiornamento numeri tel e fax",
                 "UPDATE fornitori set tel=(select temp.fax from temp where fornitori.id = temp.id),fax=(select temp.tel from temp where fornitori.id = temp.id);",
                 "Errore durante la la lettura della tabella temporanea: "),
            RigaEliminazione("7.1->7.2 Eliminazione tabella temporanea",
                 "DROP TABLE temp;",
                 "Errore durante l'eliminazione della tabella temporanea: "),
        }, "7.1->7.2 Impostazioni finali"),
        Passo("7.2", "7.3", {
            Riga("7.2->7.3 Aggiunta colonna quantita alla tabella dipendenze_magazzino",
                 "ALTER TABLE dipendenze_magazzino ADD quantita FLOAT DEFAULT '1';",
                 "Errore durante l'aggiunta della colonna quantita alla tabella dipendenze_magazzino: "),
        }),
        Passo("7.3", "7.4", {
            Riga("7.3->7.4 Creazione tabella righe_preventivi",
                 "CREATE TABLE righe_preventivi(id INTEGER PRIMARY KEY,id_preventivo INTEGER,codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,prezzo_unitario FLOAT,iva_perc FLOAT,seriale_inizio VARCHAR(20),seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15));",
                 "Errore durante la creazione della tabella righe_preventivi: "),
        }, "7.3->7.4 Impostazioni finali"),
        Passo("7.4", "7.5", {
            Riga("7.4->7.5 Creazione tabella pagamenti_fatture",
                 "CREATE table pagamenti_fatture(id INTEGER PRIMARY KEY,id_fattura INTEGER,data DATE,modalita VARCHAR(100),importo FLOAT);",
                 "Errore durante la creazione della tabella pagamenti_fatture"),
        }, "7.4->7.5 Impostazioni finali"),
        Passo("7.5", "7.6", {
            Riga("7.5->7.6 Aggiunta colonna sconto alla tabella righe_fatture",
                 "ALTER TABLE righe_fatture ADD sconto FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna sconto alla tabella righe_fatture: "),
        }),
        Passo("7.6", "7.7", {
            Riga("7.6->7.7 Aggiunta colonne data_inizio_tras,ora_inizio_tras,trasporto_mezzo,aspetto_esteriore,causale_trasporto,porto alla tabella fatture", {
                Istruzione("ALTER TABLE fatture ADD data_inizio_tras TIMESTAMP;",
                           "Errore durante l'aggiunta delle colonne data_inizio_tras,ora_inizio_tras,trasporto_mezzo,aspetto_esteriore,causale_trasporto,porto alla tabella fatture: "),
                Istruzione("ALTER TABLE fatture ADD ora_inizio_tras VARCHAR(5);",
                           "Errore durante l'aggiunta delle colonne data_inizio_tras,ora_inizio_tras,trasporto_mezzo,aspetto_esteriore,causale_trasporto,porto alla tabella fatture: "),
                Istruzione("ALTER TABLE fatture ADD trasporto_mezzo VARCHAR(20);",
                           "Errore durante l'aggiunta delle colonne data_inizio_tras,ora_inizio_tras,trasporto_mezzo,aspetto_esteriore,causale_trasporto,porto alla tabella fatture: "),
                Istruzione("ALTER TABLE fatture ADD aspetto_esteriore VARCHAR(15);",
                           "Errore durante l'aggiunta delle colonne data_inizio_tras,ora_inizio_tras,trasporto_mezzo,aspetto_esteriore,causale_trasporto,porto alla tabella fatture: "),
                Istruzione("ALTER TABLE fatture ADD causale_trasporto VARCHAR(15);",
                           "Errore durante l'aggiunta delle colonne data_inizio_tras,ora_inizio_tras,trasporto_mezzo,aspetto_esteriore,causale_trasporto,porto alla tabella fatture: "),
                Istruzione("ALTER TABLE fatture ADD porto VARCHAR(10);",
                           "Errore durante l'aggiunta delle colonne data_inizio_tras,ora_inizio_tras,trasporto_mezzo,aspetto_esteriore,causale_trasporto,porto alla tabella fatture: "),
            }),
        }),
        Passo("7.7", "7.8", {
            Riga("7.7->7.8 Aggiunta colonna sconto2 alla tabella righe_fatture",
                 "ALTER TABLE righe_fatture ADD sconto2 FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna sconto2 alla tabella righe_fatture: "),
        }),
        Passo("7.8", "7.9", {
            Riga("7.8->7.9 Aggiunta colonna sconto alla tabella righe_preventivi",
                 "ALTER TABLE righe_preventivi ADD sconto FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna sconto alla tabella righe_preventivi: "),
            Riga("7.8->7.9 Aggiunta colonna sconto2 alla tabella righe_preventivi",
                 "ALTER TABLE righe_preventivi ADD sconto2 FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna sconto2 alla tabella righe_preventivi: "),
        }),
        Passo("7.9", "7.10", {
            Riga("7.9->7.10 Aggiunta colonna prezzo_listino alla tabella magazzino",
                 "ALTER TABLE magazzino ADD prezzo_listino FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna prezzo_listino alla tabella magazzino: "),
        }),
        Passo("7.10", "7.11", {
            Riga("7.10->7.11 Aggiunta tabella agenti",
                 "CREATE TABLE agenti(id INTEGER PRIMARY KEY,ragione_sociale VARCHAR(200),indirizzo VARCHAR(150),citta VARCHAR(50),cap VARCHAR(10),prov VARCHAR(10),cf VARCHAR(20),pi VARCHAR(20),fax VARCHAR(30),tel VARCHAR(30),cell VARCHAR(30),email VARCHAR(50),campo_aggiuntivo_testo1 VARCHAR(50),campo_aggiuntivo_testo2 VARCHAR(50),campo_aggiuntivo_testo3 VARCHAR(50),campo_aggiuntivo_testo4 VARCHAR(50),categoria VARCHAR(10),percentuale FLOAT);",
                 "Errore durate la creazione della tabella agenti: "),
        }),
        Passo("7.11", "7.12", {
            Riga("7.11->7.12 Aggiunta colonna id_agente alla tabella fatture",
                 "ALTER TABLE fatture ADD id_agente INTEGER DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna id_agente alla tabella fatture: "),
        }),
        Passo("7.12", "7.13", {
            Riga("7.12->7.13 Inserimento agente fittizio",
                 "INSERT INTO agenti VALUES(0,'','','','','','','','','','','','','','','','',0);",
                 "Errore durante l'inserimento dell'agente fittizio: "),
        }),
        Passo("7.13", "7.14", {
            Riga("7.13->7.14 Aggiunta colonna zona_assegnata alla tabella agenti",
                 "ALTER TABLE agenti ADD zona_assegnata VARCHAR(30);",
                 "Errore durante l'aggiunta della colonna zona_assegnata alla tabella agenti: "),
        }),
        Passo("7.14", "7.15", {
            Riga("7.14->7.15 Modifica codice agente quando non selezionato",
                 "UPDATE fatture SET id_agente=0 WHERE (fatture.id_agente = -1);",
                 "Errore durante l'aggiornamento del codice agente: "),
        }),
        Passo("7.15", "7.16", {
            Riga("7.15->7.16 Aggiunta colonna prezzo_listino alla tabella righe_forniture",
                 "ALTER TABLE righe_forniture ADD prezzo_listino FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna prezzo_listino alla tabella righe_forniture: "),
        }),
        Passo("7.16", "7.17", {
            Riga("7.16->7.17 Aggiunta tabella provvigioni_agenti",
                 "CREATE TABLE provvigioni_agenti(id INTEGER PRIMARY KEY,data_contratto DATE,cliente VARCHAR(200),descrizione VARCHAR(150),totale_imponibile FLOAT,spese_tecniche FLOAT,sconti_omaggi FLOAT,totale_netto FLOAT,percentuale FLOAT,provvigioni FLOAT);",
                 "Errore durate la creazione della tabella provvigioni_agenti: "),
        }),
        Passo("7.17", "7.18", {
            Riga("7.17->7.18 Aggiunta colonna id_agente alla tabella provvigioni_agenti",
                 "ALTER TABLE provvigioni_agenti ADD id_agente INTEGER DEFAULT '-1';",
                 "Errore durante l'aggiunta della colonna id_agente alla tabella provvigioni_agenti: "),
        }),
        Passo("7.18", "7.19", {
            Riga("7.18->7.19 Aggiunta colonna id_fattura alla tabella provvigioni_agenti",
                 "ALTER TABLE provvigioni_agenti ADD id_fattura INTEGER DEFAULT '-1';",
                 "Errore durante l'aggiunta della colonna id_fattura alla tabella provvigioni_agenti: "),
        }),
        Passo("7.19", "7.20", {
            Riga("7.19->7.20 Aggiunta colonna prezzo_listino2 alla tabella magazzino",
                 "ALTER TABLE magazzino ADD prezzo_listino2 FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna prezzo_listino2 alla tabella magazzino: "),
        }),
        Passo("7.20", "7.21", {
            Riga("7.20->7.21 Aggiunta colonna prezzo_listino2 alla tabella righe_forniture",
                 "ALTER TABLE righe_forniture ADD prezzo_listino2 FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna prezzo_listino2 alla tabella righe_forniture: "),
        }),
        Passo("7.21", "7.22", {
            Riga("7.21->7.22 Aggiunta colonna ragione_sociale_altra_dest alla tabella ddt",
                 "ALTER TABLE ddt ADD ragione_sociale_altra_dest VARCHAR(200) DEFAULT '';",
                 "Errore durante l'aggiunta delle colonne ragione_sociale_altra_dest alla tabella ddt: "),
            Riga("7.21->7.22 Aggiunta colonna indirizzo_altra_dest alla tabella ddt",
                 "ALTER TABLE ddt ADD indirizzo_altra_dest VARCHAR(150) DEFAULT '';",
                 "Errore durante l'aggiunta delle colonna indirizzo_altra_dest alla tabella ddt: "),
            Riga("7.21->7.22 Aggiunta colonna citta_altra_dest alla tabella ddt",
                 "ALTER TABLE ddt ADD citta_altra_dest VARCHAR(50) DEFAULT '';",
                 "Errore durante l'aggiunta delle colonna citta_altra_dest alla tabella ddt: "),
            Riga("7.21->7.22 Aggiunta colonna cap_altra_dest alla tabella ddt",
                 "ALTER TABLE ddt ADD cap_altra_dest VARCHAR(10) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna cap_altra_dest alla tabella ddt: "),
            Riga("7.21->7.22 Aggiunta colonna prov_altra_dest alla tabella ddt",
                 "ALTER TABLE ddt ADD prov_altra_dest VARCHAR(10) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna prov_altra_dest alla tabella ddt: "),
        }),
        Passo("7.22", "7.23", {
            Riga("7.22->7.23 Aggiunta tabella fvs",
                 "CREATE TABLE fvs(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_cliente INTEGER,data DATE,testo_aggiuntivo VARCHAR(200),spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,data_pagamento DATE,riferimento VARCHAR(50),ragione_sociale_altra_dest VARCHAR(200),indirizzo_altra_dest VARCHAR(150),citta_altra_dest VARCHAR(50),cap_altra_dest VARCHAR(10),prov_altra_dest VARCHAR(10),id_agente INTEGER);",
                 "Errore durate la creazione della tabella fvs: "),
        }),
        Passo("7.23", "7.24", {
            Riga("7.23->7.24 Aggiunta tabella righe_fvs",
                 "CREATE TABLE righe_fvs(id INTEGER PRIMARY KEY,id_fattura INTEGER,codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,prezzo_unitario FLOAT,iva_perc FLOAT,seriale_inizio VARCHAR(20),seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15),sconto FLOAT,sconto2 FLOAT);",
                 "Errore durate la creazione della tabella righe_fvs: "),
        }),
        Passo("7.24", "7.25", {
            Riga("7.24->7.25 Aggiunta colonna modalita_pagamento alla tabella FVS",
                 "ALTER TABLE fvs ADD modalita_pagamento VARCHAR(200);",
                 "Errore durante l'aggiunta della colonna modalita_pagamento alla tabella fvs: "),
        }),
        Passo("7.25", "7.26", {
            Riga("7.25->7.26 Aggiunta colonna prezzo_unitario alla tabella righe_ordini_fornitori",
                 "ALTER TABLE righe_ordini_fornitori ADD prezzo_unitario FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna prezzo_unitario alla tabella righe_ordini_fornitori: "),
        }),
        Passo("7.26", "7.27", {
            Riga("7.26->7.27 Aggiunta colonna iva_perc alla tabella righe_ordini_fornitori",
                 "ALTER TABLE righe_ordini_fornitori ADD iva_perc FLOAT DEFAULT '20';",
                 "Errore durante l'aggiunta della colonna iva_perc alla tabella righe_ordini_fornitori: "),
        }),
        Passo("7.27", "7.28", {
            RigaEliminazione("7.27->7.28 Rimozione tabella ordini_clienti",
                 "DROP TABLE ordini_cliente",
                 "Errore durante la rimozione della tabella ordini_cliente: "),
            RigaEliminazione("7.27->7.28 Rimozione tabella righe_ordini_clienti",
                 "DROP TABLE righe_ordini_cliente",
                 "Errore durante la rimozione della tabella righe_ordini_cliente: "),
            Riga("7.27->7.28 Creazione tabella ordini_clienti",
                 "CREATE TABLE ordini_cliente(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_cliente INTEGER,data TIMESTAMP,testo_aggiuntivo VARCHAR(200),modalita_pagamento VARCHAR(200));",
                 "Errore durante la creazione della tabella ordini_cliente: "),
            Riga("7.27->7.28 Creazione tabella righe_ordini_clienti",
                 "CREATE TABLE righe_ordini_cliente(id INTEGER PRIMARY KEY,id_ordine INTEGER,codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,data_consegna VARCHAR(15),prezzo_unitario FLOAT,iva_perc FLOAT);",
                 "Errore durante la creazione della tabella righe_ordini_cliente: "),
        }),
        Passo("7.28", "7.29", {
            Riga("7.28->7.29 Aggiunta colonna codice_barre alla tabella righe_fatture",
                 "ALTER TABLE righe_fatture ADD codice_barre VARCHAR(20) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna codice_barre alla tabella righe_fatture: "),
        }),
        Passo("7.29", "7.30", {
            Riga("7.29->7.30 Aggiunta colonna codice_barre alla tabella righe_forniture",
                 "ALTER TABLE righe_forniture ADD codice_barre VARCHAR(20) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna codice_barre alla tabella righe_forniture: "),
        }),
    };
    // clang-format on
}
