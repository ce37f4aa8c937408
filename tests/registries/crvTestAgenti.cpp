/*
 * Puts agent and invoice rows straight into the frame's database with bound parameters, without
 * going through any panel; a refused insert fails the test with the database's last error.
 */
#include "registries/crvTestAgenti.h"

void crvTestAgenti::InserisciAgente(long id, const wxString& nome, double percentuale,
                                    const wxString& zona) {
    ASSERT_TRUE(Db().Esegui("INSERT INTO agenti (id, ragione_sociale, percentuale, zona_assegnata) "
                            "VALUES (?, ?, ?, ?)",
                            {id, nome, percentuale, zona}))
        << Db().UltimoErrore();
}

void crvTestAgenti::InserisciFattura(long id, long numero, long anno, long cliente, long agente,
                                     const wxString& data, const crvValore& totaleIe) {
    // ASSERT_TRUE returns from this helper only, so the calling test goes on without the row.
    ASSERT_TRUE(Db().Esegui("INSERT INTO fatture (id, numero, anno, id_cliente, data, totale_ie, "
                            "id_agente) VALUES (?, ?, ?, ?, ?, ?, ?)",
                            {id, numero, anno, cliente, data, totaleIe, agente}))
        << Db().UltimoErrore();
}
