#include "db/crvPassiAggiornamento.h"
#include "db/crvRiscritturaRighe.h"

using namespace crvPassi;

// The steps from 8.19 to 8.30.
std::vector<crvPassoAggiornamento> crvPassiAggiornamento8_19() {
    // clang-format off
    return {
        PassoRicostruzione("8.19", "8.20", "preventivi",
            "CREATE TABLE temp(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_cliente INTEGER,data DATE,testo_aggiuntivo VARCHAR(250),spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,modalita_pagamento VARCHAR(200),totale_colli INTEGER,riferimento VARCHAR(50),ragione_sociale_altra_dest VARCHAR(200),indirizzo_altra_dest VARCHAR(150),citta_altra_dest VARCHAR(50),cap_altra_dest VARCHAR(10),prov_altra_dest VARCHAR(10));",
            "CREATE TABLE preventivi(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_cliente INTEGER,data DATE,testo_aggiuntivo VARCHAR(250),spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,modalita_pagamento VARCHAR(200),totale_colli INTEGER,riferimento VARCHAR(50),ragione_sociale_altra_dest VARCHAR(200),indirizzo_altra_dest VARCHAR(150),citta_altra_dest VARCHAR(50),cap_altra_dest VARCHAR(10),prov_altra_dest VARCHAR(10));"),
        PassoRicostruzione("8.20", "8.21", "fatture",
            "CREATE TABLE temp(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_cliente INTEGER,data DATE,testo_aggiuntivo VARCHAR(250),spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,modalita_pagamento VARCHAR(200),totale_colli INTEGER,data_pagamento DATE,riferimento VARCHAR(50),ragione_sociale_altra_dest VARCHAR(200),indirizzo_altra_dest VARCHAR(150),citta_altra_dest VARCHAR(50),cap_altra_dest VARCHAR(10),prov_altra_dest VARCHAR(10),data_inizio_tras TIMESTAMP,ora_inizio_tras VARCHAR(5),trasporto_mezzo VARCHAR(20),aspetto_esteriore VARCHAR(15),causale_trasporto VARCHAR(15),porto VARCHAR(10),id_agente INTEGER,campo_aggiuntivo_testo1 VARCHAR(50),importo_saldato FLOAT,nota_credito BOOLEAN);",
            "CREATE TABLE fatture(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_cliente INTEGER,data DATE,testo_aggiuntivo VARCHAR(250),spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,modalita_pagamento VARCHAR(200),totale_colli INTEGER,data_pagamento DATE,riferimento VARCHAR(50),ragione_sociale_altra_dest VARCHAR(200),indirizzo_altra_dest VARCHAR(150),citta_altra_dest VARCHAR(50),cap_altra_dest VARCHAR(10),prov_altra_dest VARCHAR(10),data_inizio_tras TIMESTAMP,ora_inizio_tras VARCHAR(5),trasporto_mezzo VARCHAR(20),aspetto_esteriore VARCHAR(15),causale_trasporto VARCHAR(15),porto VARCHAR(10),id_agente INTEGER,campo_aggiuntivo_testo1 VARCHAR(50),importo_saldato FLOAT,nota_credito BOOLEAN);"),
        Passo("8.21", "8.22", {
            Riga("8.21->8.22 Aggiunta tabella uscite",
                 "CREATE TABLE uscite(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_fornitore INTEGER,data DATE,testo_aggiuntivo VARCHAR(200),spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,modalita_pagamento VARCHAR(200),totale_colli INTEGER,data_pagamento DATE,riferimento VARCHAR(50),ragione_sociale_altra_dest VARCHAR(200),indirizzo_altra_dest VARCHAR(150),citta_altra_dest VARCHAR(50),cap_altra_dest VARCHAR(10),prov_altra_dest VARCHAR(10),data_inizio_tras TIMESTAMP,ora_inizio_tras VARCHAR(5),trasporto_mezzo VARCHAR(20),aspetto_esteriore VARCHAR(15),causale_trasporto VARCHAR(15),porto VARCHAR(10),id_agente INTEGER,campo_aggiuntivo_testo1 VARCHAR(50),importo_saldato FLOAT);",
                 "Errore durante la scrittura della tabella uscite: "),
            Riga("8.21->8.22 Aggiunta tabella righe_uscite",
                 "CREATE TABLE righe_uscite(id INTEGER PRIMARY KEY,id_uscita INTEGER,codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,prezzo_unitario FLOAT,iva_perc FLOAT,seriale_inizio VARCHAR(20),seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15),sconto FLOAT,sconto2 FLOAT,codice_barre VARCHAR(20));",
                 "Errore durante la creazione della tabella righe_uscite: "),
        }),
        Passo("8.22", "8.23", {
            Riga("8.22->8.23 Aggiunta tabella pagamenti_uscite",
                 "CREATE table pagamenti_uscite(id INTEGER PRIMARY KEY,id_uscita INTEGER,data DATE,modalita VARCHAR(100),importo FLOAT,importo_saldato FLOAT,data_saldo DATE);",
                 "Errore durante la creazione della tabella pagamenti_uscite"),
        }),
        Passo("8.23", "8.24", {
            Riga("8.23->8.24 Aggiunta tabella righe_spese_vendite",
                 "CREATE TABLE righe_spese_vendite(id INTEGER PRIMARY KEY,id_vendita INTEGER,codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,prezzo_unitario FLOAT,iva_perc FLOAT,seriale_inizio VARCHAR(20),seriale_fine VARCHAR(20),unita_misura VARCHAR(6),peso_lordo FLOAT,tara FLOAT,peso_netto FLOAT,colli INTEGER,lotto VARCHAR(15),sconto FLOAT,sconto2 FLOAT,codice_barre VARCHAR(20));",
                 "Errore durante la creazione della tabella righe_spese_vendite: "),
        }),
        Passo("8.24", "8.25", {
            Riga("8.24->8.25 Aggiunta colonna previdenza alla tabella righe_fatture",
                 "ALTER TABLE righe_fatture ADD previdenza FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna previdenza alla tabella righe_fatture: "),
        }),
        Passo("8.25", "8.26", {
            Riga("8.25->8.26 Aggiunta colonna contratto alla tabella fatture",
                 "ALTER TABLE fatture ADD contratto BOOLEAN DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna contratto alla tabella fatture: "),
            Riga("8.25->8.26 Aggiunta data_inizio_contratto contratto alla tabella fatture",
                 "ALTER TABLE fatture ADD data_inizio_contratto DATE;",
                 "Errore durante l'aggiunta della colonna data_inizio_contratto alla tabella fatture: "),
            Riga("8.25->8.26 Aggiunta colonna data_fine_contratto alla tabella fatture",
                 "ALTER TABLE fatture ADD data_fine_contratto DATE;",
                 "Errore durante l'aggiunta della colonna data_fine_contratto alla tabella fatture: "),
        }),
        Passo("8.26", "8.27", {
            Riga("8.26->8.27 Aggiunta colonna categoria1 alla tabella magazzino",
                 "ALTER TABLE magazzino ADD categoria1 VARCHAR(20) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna categoria1 alla tabella magazzino: "),
            Riga("8.26->8.27 Aggiunta colonna categoria2 alla tabella magazzino",
                 "ALTER TABLE magazzino ADD categoria2 VARCHAR(20) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna categoria2 alla tabella magazzino: "),
        }),
        Passo("8.27", "8.28", {
            Riga("8.27->8.28 Aggiunta colonna importo_contratto_anno1 alla tabella fatture",
                 "ALTER TABLE fatture ADD importo_contratto_anno1 FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna importo_contratto_anno1 alla tabella fatture: "),
            Riga("8.27->8.28 Aggiunta colonna importo_contratto_anno2 alla tabella fatture",
                 "ALTER TABLE fatture ADD importo_contratto_anno2 FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna importo_contratto_anno2 alla tabella fatture: "),
        }),
        Passo("8.28", "8.29", {
            Riga("8.28->8.29 Aggiunta colonna a_magazzino alla tabella magazzino",
                 "ALTER TABLE magazzino ADD a_magazzino BOOLEAN DEFAULT '1';",
                 "Errore durante l'aggiunta della colonna a_magazzino alla tabella magazzino: "),
        }),
        Passo("8.29", "8.30", {
            Riga("8.29->8.30 Aggiunta colonna ricavi alla tabella vendite",
                 "ALTER TABLE vendite ADD ricavi FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna ricavi alla tabella vendite: "),
        }),
    };
    // clang-format on
}
