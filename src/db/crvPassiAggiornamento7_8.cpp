#include "db/crvPassiAggiornamento.h"
#include "db/crvRiscritturaRighe.h"

using namespace crvPassi;

// The steps from 7.30 to 8.0.
std::vector<crvPassoAggiornamento> crvPassiAggiornamento7_8() {
    // clang-format off
    return {
        Passo("7.30", "7.31", {
            Riga("7.30->7.31 Aggiunta colonna codice_barre alla tabella righe_ddt",
                 "ALTER TABLE righe_ddt ADD codice_barre VARCHAR(20) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna codice_barre alla tabella righe_ddt: "),
        }),
        Passo("7.31", "7.32", {
            Riga("7.31->7.32 Aggiunta colonna codice_barre alla tabella righe_fvs",
                 "ALTER TABLE righe_fvs ADD codice_barre VARCHAR(20) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna codice_barre alla tabella righe_fvs: "),
        }),
        Passo("7.32", "7.33", {
            Riga("7.32->7.33 Aggiunta colonna costo_medio alla tabella magazzino",
                 "ALTER TABLE magazzino ADD costo_medio FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna costo_medio alla tabella magazzino: "),
            Riga("7.32->7.33 Copia costo_medio da costo_acquisto",
                 "UPDATE magazzino SET costo_medio=costo_acquisto;",
                 "Errore durante la copia del costo_medio dal costo_acquisto: "),
        }),
        Passo("7.33", "7.34", {
            Riga("7.33->7.34 Aggiunta colonna codice_barre alla tabella righe_ordini_cliente",
                 "ALTER TABLE righe_ordini_cliente ADD codice_barre VARCHAR(20) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna codice_barre alla tabella righe_ordini_cliente: "),
        }),
        PassoRicostruzione("7.34", "7.35", "forniture",
            "CREATE TABLE temp(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_fornitore INTEGER,data TIMESTAMP,testo_aggiuntivo VARCHAR(200),spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,modalita_pagamento VARCHAR(200),totale_colli INTEGER);",
            "CREATE TABLE forniture(id INTEGER PRIMARY KEY,numero INTEGER,anno INTEGER,id_fornitore INTEGER,data DATE,testo_aggiuntivo VARCHAR(200),spese_spedizione FLOAT,totale_ie FLOAT,totale_ic FLOAT,modalita_pagamento VARCHAR(200),totale_colli INTEGER);"),
        Passo("7.35", "7.36", {
            Riga("7.35->7.36 Backup date forniture", {
                Istruzione("CREATE TABLE temp(id INTEGER PRIMARY KEY,data DATE);",
                           "Errore durante la creazione della tabella temporanea: "),
                Istruzione("INSERT INTO temp SELECT id,data from forniture;",
                           "Errore durante il riempimento della tabella temporanea: "),
            }),
            Riga("7.35->7.36 Aggiornamento date", {Riscrittura("SELECT * FROM temp",
                                 "Errore durante la la lettura della tabella temporanea: ",
                                 &crvRiscritturaRighe::ConvertiDataForniture)}),
            RigaEliminazione("7.35->7.36 Impostazioni finali",
                 "DROP TABLE temp;",
                 "Errore durante l'eliminazione della tabella temporanea: "),
        }, "7.35->7.36 Impostazioni finali"),
        Passo("7.36", "7.37", {
            Riga("7.36->7.37 Aggiunta colonna stato_evasione alla tabella ordini_cliente",
                 "ALTER TABLE ordini_cliente ADD stato_evasione VARCHAR(20) DEFAULT 'Da evadere';",
                 "Errore durante l'aggiunta della colonna stato_evasione alla tabella ordini_cliente: "),
        }),
        Passo("7.37", "7.38", {
            Riga("7.37->7.38 Aggiunta colonna data_evasione alla tabella ordini_cliente",
                 "ALTER TABLE ordini_cliente ADD data_evasione DATE DEFAULT '';",
                 "Errore durante l'aggiunta della colonna data_evasione alla tabella ordini_cliente: "),
        }),
        Passo("7.38", "7.39", {
            Riga("7.38->7.39 Aggiunta colonna sigla alla tabella fornitori",
                 "ALTER TABLE fornitori ADD sigla VARCHAR(10);",
                 "Errore durante l'aggiunta della colonna sigla alla tabella fornitori: "),
        }),
        Passo("7.39", "7.40", {
            Riga("7.39->7.40 Aggiunta colonna giacenza_iniziale alla tabella magazzino",
                 "ALTER TABLE magazzino ADD giacenza_iniziale FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna giacenza_iniziale alla tabella magazzino: "),
            Riga("7.39->7.40 Aggiunta colonna prg_carico alla tabella magazzino",
                 "ALTER TABLE magazzino ADD prg_carico FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna prg_carico alla tabella magazzino: "),
            Riga("7.39->7.40 Aggiunta colonna prg_scarico alla tabella magazzino",
                 "ALTER TABLE magazzino ADD prg_scarico FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna prg_scarico alla tabella magazzino: "),
        }),
        Passo("7.40", "7.41", {
            Riga("7.40->7.41 Aggiunta colonna fatturato alla tabella ddt",
                 "ALTER TABLE ddt ADD fatturato VARCHAR(4) DEFAULT 'no';",
                 "Errore durante l'aggiunta della colonna fatturato alla tabella ddt: "),
        }),
        Passo("7.41", "7.42", {
            Riga("7.41->7.42 Aggiunta colonna campo_aggiuntivo_testo1 alla tabella fatture",
                 "ALTER TABLE fatture ADD campo_aggiuntivo_testo1 VARCHAR(50) DEFAULT '';",
                 "Errore durante l'aggiunta della colonna campo_aggiuntivo_testo1 alla tabella fatture: "),
        }),
        Passo("7.42", "8.0", {
            Riga("7.42->8.0 Aggiunta colonna importo_saldato alla tabella pagamenti_fatture",
                 "ALTER TABLE pagamenti_fatture ADD importo_saldato FLOAT DEFAULT '0';",
                 "Errore durante l'aggiunta della colonna importo_saldato alla tabella pagamenti_fatture: "),
            Riga("7.42->8.0 Aggiunta colonna data_saldo alla tabella pagamenti_fatture",
                 "ALTER TABLE pagamenti_fatture ADD data_saldo DATE DEFAULT '';",
                 "Errore durante l'aggiunta della colonna data_saldo alla tabella pagamenti_fatture: "),
        }),
    };
    // clang-format on
}
