#include "db/crvRicostruzioneTabella.h"
#include "db/crvDatabase.h"
#include "db/crvIstruzioneGiaFatta.h"

crvRicostruzioneTabella::crvRicostruzioneTabella(const wxString& tabella, const wxString& appoggio,
                                                 const wxString& creazioneAppoggio,
                                                 const wxString& creazioneNuova)
    : m_tabella(tabella), m_appoggio(appoggio), m_creazioneAppoggio(creazioneAppoggio),
      m_creazioneNuova(creazioneNuova), m_istruzioni{creazioneAppoggio,
                                                     "INSERT INTO " + appoggio + " SELECT * from " +
                                                         tabella + ";",
                                                     "DELETE FROM " + tabella + " WHERE 1;",
                                                     "DROP TABLE " + tabella + ";",
                                                     creazioneNuova,
                                                     "INSERT INTO " + tabella + " SELECT * from " +
                                                         appoggio + ";",
                                                     "DELETE FROM " + appoggio + " WHERE 1;",
                                                     "DROP TABLE " + appoggio + ";"} {}

int crvRicostruzioneTabella::Vuota(crvDatabase& db, const wxString& tabella) const {
    long long uno = 0;
    bool riga = false;
    if (!db.LeggiIntero("SELECT 1 FROM " + tabella + " LIMIT 1", {}, uno, &riga))
        return -1;
    return riga ? 0 : 1;
}

int crvRicostruzioneTabella::Fatte(crvDatabase& db) const {
    bool appoggio = false, tabella = false;
    if (!crvOggettoNelFile(db, m_appoggio, false, appoggio) ||
        !crvOggettoNelFile(db, m_tabella, false, tabella))
        return -1;
    if (!appoggio)
        return tabella && crvTabellaComeCreata(db, m_creazioneNuova) ? 8 : 0;
    if (!crvTabellaComeCreata(db, m_creazioneAppoggio))
        return -1;
    if (!tabella)
        return 4; // dropped: its rows are in the scratch table only
    const int appoggioVuoto = Vuota(db, m_appoggio), tabellaVuota = Vuota(db, m_tabella);
    if (appoggioVuoto < 0 || tabellaVuota < 0)
        return -1;
    // Before the drop the table is in its old declaration, after it in the new one; where
    // the two are alike, going on from either state keeps every row.
    const bool nuova = crvTabellaComeCreata(db, m_creazioneNuova);
    if (!appoggioVuoto && tabellaVuota)
        return nuova ? 5 : 3; // the rows wait in the scratch table alone
    if (appoggioVuoto)
        return nuova ? 7 : 1; // (both empty: nothing to copy either way)
    // Both hold rows: the copy is done when they hold the same ones.
    long long uguali = 0;
    if (!db.LeggiIntero("SELECT (SELECT count(*) FROM " + m_appoggio + ")=(SELECT count(*) FROM " +
                            m_tabella + ") AND NOT EXISTS(SELECT * FROM " + m_appoggio +
                            " EXCEPT SELECT * FROM " + m_tabella + ")",
                        {}, uguali))
        return -1;
    return uguali ? (nuova ? 6 : 2) : -1;
}
