#pragma once
#include "db/crvPassoAggiornamento.h"
#include "db/crvRicostruzioneTabella.h"
#include <memory>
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

// A step that rebuilds `tabella` through the scratch table temp (crvRicostruzioneTabella),
// in four rows, "Backup", "Eliminazione", "Copia dati" and "Eliminazione" of temp. Each
// statement counts as done by the state of the rebuild the file shows.
inline crvPassoAggiornamento PassoRicostruzione(const char* da, const char* a, const char* tabella,
                                                const char* creazioneAppoggio,
                                                const char* creazioneNuova) {
    const auto ricostruzione = std::make_shared<const crvRicostruzioneTabella>(
        tabella, "temp", creazioneAppoggio, creazioneNuova);
    const wxString passo = wxString(da) + "->" + a + " ";
    const wxString t = tabella;
    const wxString errori[] = {
        "Errore durante la creazione della tabella temporanea: ",
        "Errore durante il riempimento della tabella temporanea: ",
        "Errore durante l'eliminazione della tabella " + t + ": ",
        "Errore durante l'eliminazione della tabella " + t + ": ",
        "Errore durante la creazione della tabella " + t + ": ",
        "Errore durante il riempimento della tabella " + t + ": ",
        "Errore durante l'eliminazione della tabella temporanea: ",
        "Errore durante l'eliminazione della tabella temporanea: ",
    };
    const wxString etichette[] = {"Backup tabella " + t, "Eliminazione tabella " + t,
                                  "Copia dati nella nuova tabella " + t,
                                  "Eliminazione tabella temporanea"};
    crvPassoAggiornamento risultato{da, a, {}, passo + "Impostazioni finali"};
    const std::vector<wxString>& istruzioni = ricostruzione->Istruzioni();
    for (size_t i = 0; i < istruzioni.size(); ++i) {
        if (i % 2 == 0)
            risultato.righe.push_back(crvRigaAggiornamento{passo + etichette[i / 2], {}});
        crvIstruzioneAggiornamento istruzione;
        istruzione.sql = istruzioni[i];
        istruzione.testoErrore = errori[i];
        const int fatte = static_cast<int>(i) + 1;
        istruzione.giaFatta = [ricostruzione, fatte](crvDatabase& db) {
            return ricostruzione->Fatte(db) >= fatte;
        };
        risultato.righe.back().istruzioni.push_back(istruzione);
    }
    return risultato;
}

inline crvPassoAggiornamento Passo(const char* da, const char* a,
                                   std::vector<crvRigaAggiornamento> righe,
                                   const char* etichettaVersione = "") {
    return crvPassoAggiornamento{da, a, std::move(righe), etichettaVersione};
}

} // namespace crvPassi
