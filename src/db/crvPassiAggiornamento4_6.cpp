#include "db/crvPassiAggiornamento.h"
#include "db/crvRiscritturaRighe.h"

using namespace crvPassi;

// The steps from 4.0 to 6.4.
std::vector<crvPassoAggiornamento> crvPassiAggiornamento4_6() {
    // clang-format off
    return {
        Passo("4.0", "4.1", {
            Riga("4.0->4.1 Aggiunta colonna campo_aggiuntivo_testo1 alla tabella clienti",
                 "ALTER TABLE clienti ADD campo_aggiuntivo_testo1 VARCHAR(50) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna campo_aggiuntivo_testo1 a clienti: "),
            Riga("4.0->4.1 Aggiunta colonna campo_aggiuntivo_testo2 alla tabella clienti",
                 "ALTER TABLE clienti ADD campo_aggiuntivo_testo2 VARCHAR(50) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna campo_aggiuntivo_testo2 a clienti: "),
        }),
        Passo("4.1", "4.2", {
            Riga("4.1->4.2 Aggiunta colonna data_inizio_tras alla tabella ddt",
                 "ALTER TABLE ddt ADD data_inizio_tras TIMESTAMP DEFAULT '';",
                 "Errore durante l'aggiunta della colonna data_inizio_tras a ddt: "),
            Riga("4.1->4.2 Aggiunta colonna ora_inizio_tras alla tabella ddt",
                 "ALTER TABLE ddt ADD ora_inizio_tras VARCHAR(5) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna ora_inizio_tras a ddt: "),
            Riga("4.1->4.2 Aggiunta colonna trasporto_mezzo alla tabella ddt",
                 "ALTER TABLE ddt ADD trasporto_mezzo VARCHAR(20) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna trasporto_mezzo a ddt: "),
            Riga("4.1->4.2 Aggiunta colonna aspetto_esteriore alla tabella ddt",
                 "ALTER TABLE ddt ADD aspetto_esteriore VARCHAR(15) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna aspetto_esteriore a ddt: "),
            Riga("4.1->4.2 Aggiunta colonna causale_trasporto alla tabella ddt",
                 "ALTER TABLE ddt ADD causale_trasporto VARCHAR(15) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna causale_trasporto a ddt: "),
            Riga("4.1->4.2 Aggiunta colonna porto alla tabella ddt",
                 "ALTER TABLE ddt ADD porto VARCHAR(10) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna porto a ddt: "),
        }),
        Passo("4.2", "4.3", {
            Riga("4.2->4.3 Creazione tabella dipendenze_magazzino",
                 "CREATE table dipendenze_magazzino(id INTEGER,id_prodotto INTEGER,id_dipendenza INTEGER);",
                 "Errore durante la creazione della tabella dipendenze_magazzino: "),
        }, "4.2->4.3 Impostazioni finali"),
        Passo("4.3", "5.0", {
            Riga("4.3->5.0 Creazione tabella ordini_cliente",
                 "CREATE TABLE ordini_cliente(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_cliente INTEGER,data TIMESTAMP,testo_aggiuntivo VARCHAR(200),modalita_pagamento VARCHAR(200));",
                 "Errore durante la scrittura della tabella ordini_cliente: "),
            Riga("4.3->5.0 Creazione tabella righe_ordini_cliente",
                 "CREATE TABLE righe_ordini_cliente(id INTEGER PRIMARY KEY,id_ordine INTEGER,codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,data_consegna VARCHAR(15));",
                 "Errore durante la creazione della tabella righe_ordini_cliente: "),
        }, "4.3->5.0 Impostazioni finali"),
        Passo("5.0", "5.1", {
            Riga("5.0->5.1 Aggiunta colonna campo_aggiuntivo_testo3 alla tabella clienti",
                 "ALTER TABLE clienti ADD campo_aggiuntivo_testo3 VARCHAR(50) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna campo_aggiuntivo_testo3 a clienti: "),
            Riga("5.0->5.1 Aggiunta colonna campo_aggiuntivo_testo4 alla tabella clienti",
                 "ALTER TABLE clienti ADD campo_aggiuntivo_testo4 VARCHAR(50) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna campo_aggiuntivo_testo4 a clienti: "),
            Riga("5.0->5.1 Aggiunta colonna categoria alla tabella clienti",
                 "ALTER TABLE clienti ADD categoria VARCHAR(10) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna categoria a clienti: "),
            Riga("5.0->5.1 Aggiunta colonna riferimento alla tabella fatture",
                 "ALTER TABLE fatture ADD riferimento VARCHAR(50) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna riferimento a fatture: "),
        }),
        PassoRicostruzione("5.1", "6.0", "fatture",
            "CREATE TABLE temp(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_cliente INTEGER,data TIMESTAMP,testo_aggiuntivo VARCHAR(200),spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,modalita_pagamento VARCHAR(200),totale_colli INTEGER,data_pagamento TIMESTAMP,riferimento VARCHAR(50));",
            "CREATE TABLE fatture(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_cliente INTEGER,data DATE,testo_aggiuntivo VARCHAR(200),spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,modalita_pagamento VARCHAR(200),totale_colli INTEGER,data_pagamento DATE,riferimento VARCHAR(50));"),
        Passo("6.0", "6.1", {
            Riga("6.0->6.1 Backup date fatture", {
                Istruzione("CREATE TABLE temp(id INTEGER PRIMARY KEY,data DATE,data_pagamento DATE);",
                           "Errore durante la creazione della tabella temporanea: "),
                Istruzione("INSERT INTO temp SELECT id,data,data_pagamento from fatture;",
                           "Errore durante il riempimento della tabella temporanea: "),
            }),
            Riga("6.0->6.1 Aggiornamento date", {Riscrittura("SELECT * FROM temp",
                                 "Errore durante la la lettura della tabella temporanea: ",
                                 &crvRiscritturaRighe::ConvertiDateFatture)}),
            RigaEliminazione("6.0->6.1 Impostazioni finali",
                 "DROP TABLE temp;",
                 "Errore durante l'eliminazione della tabella temporanea: "),
        }, "6.0->6.1 Impostazioni finali"),
        Passo("6.1", "6.2", {
            Riga("6.1->6.2 Creazione tabella ordini_fornitori",
                 "CREATE TABLE ordini_fornitori(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_fornitore INTEGER,data TIMESTAMP,testo_aggiuntivo VARCHAR(200),modalita_pagamento VARCHAR(200));",
                 "Errore durante la scrittura della tabella ordini_fornitori: "),
            Riga("6.1->6.2 Creazione tabella righe_ordini_fornitori",
                 "CREATE TABLE righe_ordini_fornitori(id INTEGER PRIMARY KEY,id_ordine INTEGER,codice VARCHAR(50),descrizione VARCHAR(150),quantita FLOAT,data_consegna VARCHAR(15));",
                 "Errore durante la creazione della tabella righe_ordini_fornitori: "),
        }, "6.1->6.2 Impostazioni finali"),
        Passo("6.2", "6.3", {
            RigaEliminazione("",
                 "DROP TABLE ordini_cliente;",
                 "Errore durante l'eliminazione della tabella ordini_cliente: "),
            Riga("6.2->6.3 Creazione nuova tabella ordini_cliente",
                 "CREATE TABLE ordini_cliente(id INTEGER PRIMARY KEY,numero VARCHAR(20),id_cliente INTEGER,data TIMESTAMP,testo_aggiuntivo VARCHAR(200),modalita_pagamento VARCHAR(200));",
                 "Errore durante la scrittura della tabella ordini_cliente: "),
            Riga("6.2->6.3 Aggiunta colonna riferimento alla tabella righe_ddt",
                 "ALTER TABLE righe_ddt ADD riferimento VARCHAR(30) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna riferimento a righe_ddt: "),
        }),
        Passo("6.3", "6.4", {
            Riga("6.3->6.4 Aggiunta colonna prezzo_unitario alla tabella righe_ordini_cliente",
                 "ALTER TABLE righe_ordini_cliente ADD prezzo_unitario FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna prezzo_unitario a ordini_cliente: "),
        }),
    };
    // clang-format on
}
