#include "db/crvPassiAggiornamento.h"
#include "db/crvRiscritturaRighe.h"

using namespace crvPassi;

// The steps from 8.0 to 8.19.
std::vector<crvPassoAggiornamento> crvPassiAggiornamento8_0() {
    // clang-format off
    return {
        Passo("8.0", "8.1", {
            Riga("8.0->8.1 Aggiunta colonna sconto_perc1 alla tabella magazzino",
                 "ALTER TABLE magazzino ADD sconto_perc1 FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna sconto_perc1 alla tabella magazzino: "),
            Riga("8.0->8.1 Aggiunta colonna sconto_perc2 alla tabella magazzino",
                 "ALTER TABLE magazzino ADD sconto_perc2 FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna sconto_perc2 alla tabella magazzino: "),
            Riga("8.0->8.1 Aggiunta colonna sconto_perc3 alla tabella magazzino",
                 "ALTER TABLE magazzino ADD sconto_perc3 FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna sconto_perc3 alla tabella magazzino: "),
        }),
        Passo("8.1", "8.2", {
            Riga("8.1->8.2 Aggiunta colonna trasporto_perc alla tabella magazzino",
                 "ALTER TABLE magazzino ADD trasporto_perc FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna trasporto_perc alla tabella magazzino: "),
        }),
        Passo("8.2", "8.3", {
            Riga("8.2->8.3 Aggiunta colonna importo_saldato alla tabella fatture",
                 "ALTER TABLE fatture ADD importo_saldato FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna importo_saldato alla tabella fatture: "),
        }),
        Passo("8.3", "8.4", {
            Riga("8.3->8.4 Creazione tabella pagamenti_forniture",
                 "CREATE table pagamenti_forniture(id INTEGER PRIMARY KEY,id_fornitura INTEGER,data DATE,modalita VARCHAR(100),importo FLOAT,importo_saldato FLOAT,data_saldo DATE);",
                 "Errore durante la creazione della tabella pagamenti_forniture"),
        }),
        Passo("8.4", "8.5", {
            Riga("8.4->8.5 Aggiunta colonna importo_saldato alla tabella forniture",
                 "ALTER TABLE forniture ADD importo_saldato FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna importo_saldato alla tabella forniture: "),
        }),
        Passo("8.5", "8.6", {
            Riga("8.5->8.6 Aggiornamento date", {Riscrittura("SELECT * FROM pagamenti_forniture",
                                 "Errore durante la la lettura della tabella pagamenti_forniture: ",
                                 &crvRiscritturaRighe::ConvertiDataPagamentiForniture)}),
        }),
        Passo("8.6", "8.7", {
            Riga("8.6->8.7 Aggiornamento date", {Riscrittura("SELECT * FROM pagamenti_forniture",
                                 "Errore durante la la lettura della tabella pagamenti_forniture: ",
                                 &crvRiscritturaRighe::ConvertiDataSaldoPagamentiForniture)}),
        }),
        Passo("8.7", "8.8", {
            Riga("8.7->8.8 Creazione tabella scontrini",
                 "CREATE TABLE scontrini(id INTEGER PRIMARY KEY,numero INTEGER,data DATE,totale FLOAT);",
                 "Errore durante la creazione della tabella scontrini"),
        }),
        Passo("8.8", "8.9", {
            Riga("8.8->8.9 Creazione tabella righe_scontrini",
                 "CREATE TABLE righe_scontrini(id INTEGER PRIMARY KEY,id_scontrino INTEGER,codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,prezzo_unitario FLOAT,iva_perc FLOAT,unita_misura VARCHAR(6),codice_barre VARCHAR(20));",
                 "Errore durante la creazione della tabella righe_scontrini"),
        }),
        Passo("8.9", "8.10", {
            Riga("8.9->8.10 Aggiornamento date pagamenti_fatture", {Riscrittura("SELECT * FROM pagamenti_fatture",
                                 "Errore durante la la lettura della tabella pagamenti_fatture: ",
                                 &crvRiscritturaRighe::ConvertiDataPagamentiFatture)}),
            Riga("8.9->8.10 Aggiornamento date saldo pagamenti fatture", {Riscrittura("SELECT * FROM pagamenti_fatture",
                                 "Errore durante la la lettura della tabella pagamenti_fatture: ",
                                 &crvRiscritturaRighe::ConvertiDataSaldoPagamentiFatture)}),
        }),
        Passo("8.10", "8.11", {
            Riga("8.10->8.11 Aggiunta colonna campo_aggiuntivo_data1 alla tabella clienti",
                 "ALTER TABLE clienti ADD campo_aggiuntivo_data1 DATE;",
                 "Errore durante l'aggiunta della colonna campo_aggiuntivo_data1 alla tabella clienti: "),
        }),
        Passo("8.11", "8.12", {
            Riga("8.11->8.12 Aggiunta colonna totale alla tabella righe_forniture",
                 "ALTER TABLE righe_forniture ADD totale FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna totale alla tabella righe_forniture: "),
            Riga("8.11->8.12 Aggiunta colonna costo_medio alla tabella righe_forniture",
                 "ALTER TABLE righe_forniture ADD costo_medio FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna costo_medio alla tabella righe_forniture: "),
            Riga("8.11->8.12 Aggiunta colonna margine alla tabella righe_forniture",
                 "ALTER TABLE righe_forniture ADD margine FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna margine alla tabella righe_forniture: "),
            Riga("8.11->8.12 Aggiunta colonna ricarico alla tabella righe_forniture",
                 "ALTER TABLE righe_forniture ADD ricarico FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna ricarico alla tabella righe_forniture: "),
        }),
        Passo("8.12", "8.13", {
            Riga("8.12->8.13 Aggiunta colonna margine alla tabella magazzino",
                 "ALTER TABLE magazzino ADD margine FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna margine alla tabella magazzino: "),
            Riga("8.12->8.13 Aggiunta colonna ricarico alla tabella magazzino",
                 "ALTER TABLE magazzino ADD ricarico FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna ricarico alla tabella magazzino: "),
        }),
        Passo("8.13", "8.14", {
            Riga("8.13->8.14 Aggiunta tabella vendite",
                 "CREATE TABLE vendite(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_cliente INTEGER,data DATE,testo_aggiuntivo VARCHAR(200),spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,modalita_pagamento VARCHAR(200),totale_colli INTEGER,data_pagamento DATE,riferimento VARCHAR(50),ragione_sociale_altra_dest VARCHAR(200),indirizzo_altra_dest VARCHAR(150),citta_altra_dest VARCHAR(50),cap_altra_dest VARCHAR(10),prov_altra_dest VARCHAR(10),data_inizio_tras TIMESTAMP,ora_inizio_tras VARCHAR(5),trasporto_mezzo VARCHAR(20),aspetto_esteriore VARCHAR(15),causale_trasporto VARCHAR(15),porto VARCHAR(10),id_agente INTEGER,campo_aggiuntivo_testo1 VARCHAR(50),importo_saldato FLOAT);",
                 "Errore durante la creazione della tabella vendite: "),
            Riga("8.13->8.14 Aggiunta tabella righe_vendite",
                 "CREATE TABLE righe_vendite(id INTEGER PRIMARY KEY,id_vendita INTEGER,codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,prezzo_unitario FLOAT,iva_perc FLOAT,seriale_inizio VARCHAR(20),seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15),sconto FLOAT,sconto2 FLOAT,codice_barre VARCHAR(20));",
                 "Errore durante la creazione della tabella righe_vendite: "),
            Riga("8.13->8.14 Aggiunta tabella pagamenti_vendite",
                 "CREATE table pagamenti_vendite(id INTEGER PRIMARY KEY,id_vendita INTEGER,data DATE,modalita VARCHAR(100),importo FLOAT,importo_saldato FLOAT,data_saldo DATE);",
                 "Errore durante la creazione della tabella pagamenti_vendite: "),
        }),
        Passo("8.14", "8.15", {
            Riga("8.14->8.15 Aggiornamento totali e marigni forniture", {Riscrittura("SELECT id,quantita,prezzo_unitario,iva_perc,prezzo_listino from righe_forniture;",
                                 "Errore durante la lettura della tabella righe_forniture: ",
                                 &crvRiscritturaRighe::RicalcolaRigheForniture)}),
        }),
        Passo("8.15", "8.16", {
            Riga("8.15->8.16 Aggiornamento iva Brannic", {}),
        }),
        Passo("8.16", "8.17", {
            Riga("8.16->8.17 Aggiornamento date saldo pagamenti vendite", {Riscrittura("SELECT * FROM pagamenti_vendite",
                                 "Errore durante la la lettura della tabella pagamenti_vendite: ",
                                 &crvRiscritturaRighe::ConvertiDataSaldoPagamentiVendite)}),
        }),
        Passo("8.17", "8.18", {
            Riga("8.17->8.18 Aggiornamento date saldo pagamenti fatture", {Riscrittura("SELECT * FROM pagamenti_fatture",
                                 "Errore durante la la lettura della tabella pagamenti_fatture: ",
                                 &crvRiscritturaRighe::ConvertiDataSaldoPagamentiFatture)}),
        }),
        Passo("8.18", "8.19", {
            Riga("8.18->8.19 Aggiunta colonna nota_credito alla tabella fatture",
                 "ALTER TABLE fatture ADD nota_credito BOOLEAN DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna nota_credito alla tabella fatture: "),
        }),
    };
    // clang-format on
}
