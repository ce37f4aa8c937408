#pragma once
#include "db/crvPassoAggiornamento.h"
#include <vector>

// The upgrade steps, one function per range of versions, each in chain order.
std::vector<crvPassoAggiornamento> crvPassiAggiornamento4_6();
std::vector<crvPassoAggiornamento> crvPassiAggiornamento6_7();
std::vector<crvPassoAggiornamento> crvPassiAggiornamento7_8();
std::vector<crvPassoAggiornamento> crvPassiAggiornamento8_0();
std::vector<crvPassoAggiornamento> crvPassiAggiornamento8_19();
std::vector<crvPassoAggiornamento> crvPassiAggiornamento8_30();

// Short builders that keep the step tables readable.
namespace crvPassi {

// A row rewrite, given the query that feeds it (the statement's `sql`).
using FunzioneRiscrittura = bool (*)(crvDatabase& db, const wxString& query, wxString& testoErrore);

inline crvIstruzioneAggiornamento Istruzione(const char* sql, const char* errore) {
    crvIstruzioneAggiornamento istruzione;
    istruzione.sql = sql;
    istruzione.testoErrore = errore;
    return istruzione;
}

// A rewrite fed by the query `sql`; `errore` is the text for a failure of the query.
inline crvIstruzioneAggiornamento Riscrittura(const char* sql, const char* errore,
                                              FunzioneRiscrittura funzione) {
    crvIstruzioneAggiornamento istruzione = Istruzione(sql, errore);
    const wxString query = istruzione.sql;
    istruzione.riscrittura = [funzione, query](crvDatabase& db, wxString& testoErrore) {
        return funzione(db, query, testoErrore);
    };
    istruzione.azione = [funzione, query](crvDatabase& db) {
        wxString testoErrore;
        return funzione(db, query, testoErrore);
    };
    return istruzione;
}

inline crvRigaAggiornamento Riga(const char* etichetta,
                                 std::vector<crvIstruzioneAggiornamento> istruzioni) {
    return crvRigaAggiornamento{etichetta, std::move(istruzioni)};
}

inline crvRigaAggiornamento Riga(const char* etichetta, const char* sql, const char* errore) {
    return Riga(etichetta, {Istruzione(sql, errore)});
}

// A row that drops a table ("DROP TABLE name" with or without ';'). The table is
// emptied first, row by row, in the same row and under the same error text: a DROP of
// a full table frees its pages in one operation that runs no statement code, so the
// upgrade window could not be drawn through it, while a DELETE with a WHERE (without
// one SQLite truncates in one operation too) is divided by the progress handler.
inline crvRigaAggiornamento RigaEliminazione(const char* etichetta, const char* sql,
                                             const char* errore) {
    wxString tabella = wxString(sql).AfterFirst(' ').AfterFirst(' ').BeforeFirst(';');
    crvIstruzioneAggiornamento svuota = Istruzione("", errore);
    svuota.sql = "DELETE FROM " + tabella + " WHERE 1;";
    return Riga(etichetta, {svuota, Istruzione(sql, errore)});
}

inline crvPassoAggiornamento Passo(const char* da, const char* a,
                                   std::vector<crvRigaAggiornamento> righe,
                                   const char* etichettaVersione = "") {
    return crvPassoAggiornamento{da, a, std::move(righe), etichettaVersione};
}

} // namespace crvPassi
