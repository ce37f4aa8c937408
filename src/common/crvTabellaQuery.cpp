/*
 * Holds a query's result as raw bytes and hands out cells on demand: Carica reads all rows at
 * once, CaricaABlocchi counts them and leaves the reading to BloccoDi. Cell access goes through
 * Cella, which asks BloccoDi for the block holding the row. The count is stored with a mark of the
 * database state, and each later block read compares that mark, so a write in between leads to a
 * new count. With a grid attached, that reload waits until the current event is over.
 */
#include "common/crvTabellaQuery.h"
#include "common/crvComposizioneQuery.h"
#include "common/crvRicaricaGriglia.h"
#include "db/crvSegnalatoreErrori.h"
#include <algorithm>

bool crvTabellaQuery::Leggi(Blocco& b, const wxString& sql,
                            const crvDatabase::Parametri& parametri) const {
    b.righe = 0;
    b.byte.clear();
    // The leading 0 lets cell i always span inizi[i] to inizi[i + 1], the last cell included.
    // Cells of 2, 0 and 1 bytes give 0, 2, 2, 3.
    b.inizi.assign(1, 0);
    return m_db->Esegui(sql, parametri, [&b](const crvRigaDb& r) {
        // The width comes from the first row, so a result without rows leaves colonne at 0.
        if (b.righe == 0)
            b.colonne = r.NumeroColonne();
        for (int c = 0; c < b.colonne; ++c) {
            int n = 0;
            const char* byte = r.ByteEsatti(c, n);
            b.byte.append(byte, n);
            b.inizi.push_back(static_cast<uint32_t>(b.byte.size()));
        }
        ++b.righe;
        return true;
    });
}

bool crvTabellaQuery::Carica(crvDatabase& db, const wxString& sql,
                             const crvDatabase::Parametri& parametri) {
    const int righePrima = m_righe;
    m_db = &db;
    m_aBlocchi = false;
    m_aggregati.clear();
    // The single block starts at row 0 and covers m_righe rows, so BloccoDi finds every valid row
    // in it and never needs a further read.
    m_blocchi.assign(1, Blocco());
    bool ok = Leggi(m_blocchi[0], sql, parametri);
    m_righe = m_blocchi[0].righe;
    m_colonneDati = m_blocchi[0].colonne;
    Notifica(righePrima);
    return ok;
}

bool crvTabellaQuery::CaricaABlocchi(crvDatabase& db, const crvComposizioneQuery& query,
                                     const std::vector<wxString>& aggregati) {
    const int righePrima = m_righe;
    m_db = &db;
    m_aBlocchi = true;
    m_sqlAggregato = query.TestoAggregato(aggregati);
    m_sqlBlocco = query.TestoBlocco();
    m_sqlTutte = query.Testo();
    m_parametri = query.Parametri();
    m_numeroAggregati = aggregati.size();
    bool ok = Conta();
    Notifica(righePrima);
    return ok;
}

bool crvTabellaQuery::Conta() {
    m_blocchi.clear();
    m_blocchiLetti = 0;
    m_colonneDati = 0;
    m_righe = 0;
    m_aggregati.assign(m_numeroAggregati, 0.0);
    // Taken before the count: a change between the two reads as a change later.
    Stato(m_versione, m_modifiche);
    long long righe = 0;
    bool ok = m_db->Esegui(m_sqlAggregato, m_parametri, [&](const crvRigaDb& r) {
        righe = r.Intero(0);
        // Column 0 is the row count, so aggregate i sits in column i + 1; one missing from the
        // result keeps its 0.0.
        for (size_t i = 0; i < m_numeroAggregati && int(i) + 1 < r.NumeroColonne(); ++i)
            m_aggregati[i] = r.Reale(static_cast<int>(i) + 1);
        return false;
    });
    if (!ok) {
        m_erroreConta = crvSegnalatoreErrori::Motivo(m_db->UltimoCodice(), m_db->UltimoErrore());
        m_aggregati.assign(m_numeroAggregati, 0.0);
        return false;
    }
    m_erroreConta.clear();
    m_righe = static_cast<int>(std::clamp(righe, 0LL, 0x7fffffffLL));
    return true;
}

double crvTabellaQuery::Aggregato(size_t i) const {
    return i < m_aggregati.size() ? m_aggregati[i] : 0.0;
}

// Both numbers are needed: data_version moves when another connection commits but not for this
// connection's own writes, which the total change counter covers. They only mean something
// compared with an earlier pair from the same connection.
void crvTabellaQuery::Stato(long long& versione, long long& modifiche) const {
    versione = 0;
    m_db->LeggiIntero("PRAGMA data_version", {}, versione);
    modifiche = m_db->Handle() ? sqlite3_total_changes64(m_db->Handle()) : 0;
}

bool crvTabellaQuery::Cambiato() const {
    long long versione = 0, modifiche = 0;
    Stato(versione, modifiche);
    return versione != m_versione || modifiche != m_modifiche;
}

void crvTabellaQuery::SegnalaCambio() const {
    if (m_cambioAtteso)
        return;
    // One paint can read several blocks that all find the change; the flag folds them into one
    // reload. It is cleared before the reload runs, so a change found during it can ask for
    // another.
    m_cambioAtteso = true;
    crvTabellaQuery* self = const_cast<crvTabellaQuery*>(this);
    auto ricarica = [self] {
        self->m_cambioAtteso = false;
        if (self->AlCambio)
            self->AlCambio();
        else
            self->Ricarica();
    };
    // The grid is drawing or asking for a cell: its rows change only after that.
    if (wxGrid* griglia = self->Griglia())
        griglia->CallAfter(ricarica);
    else
        ricarica();
}

bool crvTabellaQuery::Ricarica() {
    if (!m_aBlocchi || !m_db)
        return true;
    const int prima = m_righe;
    bool ok = Conta();
    Notifica(prima);
    return ok;
}

bool crvTabellaQuery::LeggiTutte() {
    m_motivoLettura.clear();
    if (!m_aBlocchi || !m_db)
        return true;
    // Read whole before, and nobody has written since.
    if (m_righe > 0 && m_blocchi.size() == 1 && m_blocchi[0].primo == 0 &&
        m_blocchi[0].righe == m_righe && !Cambiato())
        return true;
    // Until the rows read agree with the count they are listed under: a change found
    // reloads the list as a change found while drawing does (its totals and buttons
    // too), and the rows are read again.
    // A count that fails ends the reading: the list is empty now, and another try
    // would wait on the same busy file again.
    const wxString cambiati =
        wxString::FromUTF8("i dati continuano a essere modificati da un altro programma; "
                           "riprovare più tardi.");
    // Example: 450 rows were counted but 451 are read. The block is dropped, the reload counts
    // 451, and the next pass is accepted if nothing was written meanwhile.
    for (int volta = 0; volta < TENTATIVI_LETTURA; ++volta) {
        Blocco b;
        bool ok = Leggi(b, m_sqlTutte, m_parametri);
        ++m_blocchiLetti;
        if (!ok) {
            m_motivoLettura =
                crvSegnalatoreErrori::Motivo(m_db->UltimoCodice(), m_db->UltimoErrore());
            return false;
        }
        if (b.righe == m_righe && !Cambiato()) {
            m_colonneDati = b.colonne;
            m_blocchi.assign(1, std::move(b));
            return true;
        }
        // AlCambio returns nothing, so a failed count can only be seen through this text. Emptying
        // it first ensures that a reason found afterwards belongs to this reload.
        m_erroreConta.clear();
        if (AlCambio)
            AlCambio();
        else
            Ricarica();
        if (!m_erroreConta.empty()) {
            m_motivoLettura = m_erroreConta;
            return false;
        }
        // The handler may have replaced the list with a plain Carica or emptied it; m_sqlTutte
        // then no longer describes the rows shown.
        if (!m_aBlocchi) {
            m_motivoLettura = cambiati;
            return false;
        }
    }
    m_motivoLettura = cambiati;
    return false;
}

bool crvTabellaQuery::LeggiTutteOSegnala(const wxString& testoErrore) {
    struct Box {
        wxString titolo, testo;
    };
    std::vector<Box> trattenuti;
    bool ok;
    {
        // The destructor puts the previous destination back when this scope ends, before the final
        // box is shown. Without the inner scope that box would land in trattenuti and the user
        // would see nothing.
        struct Trattieni {
            crvSegnalatoreErrori::Destinazione prima;
            ~Trattieni() { crvSegnalatoreErrori::ImpostaDestinazione(std::move(prima)); }
        } trattieni{crvSegnalatoreErrori::ImpostaDestinazione(
            [&trattenuti](const wxString& titolo, const wxString& testo) {
                trattenuti.push_back({titolo, testo});
            })};
        ok = LeggiTutte();
    }
    if (!ok)
        crvSegnalatoreErrori::ErroreDb(testoErrore, m_motivoLettura, "Errore db");
    else if (!trattenuti.empty())
        // Read whole in the end: what a reload had to say is still said, once.
        crvSegnalatoreErrori::Mostra(trattenuti.front().titolo, trattenuti.front().testo);
    return ok;
}

// The returned pointer refers into m_blocchi and holds only until the next call that reads a block
// or counts again, since either can move or replace the blocks.
const crvTabellaQuery::Blocco* crvTabellaQuery::BloccoDi(int riga) const {
    if (riga < 0 || riga >= m_righe)
        return nullptr;
    for (Blocco& b : m_blocchi)
        if (riga >= b.primo && riga < b.primo + b.righe) {
            b.uso = ++m_uso;
            return &b;
        }
    if (!m_aBlocchi || !m_db)
        return nullptr;
    Blocco letto;
    // Blocks start at multiples of RIGHE_BLOCCO, so they never overlap: row 450 gives 450 - 50 =
    // 400.
    letto.primo = riga - riga % RIGHE_BLOCCO;
    crvDatabase::Parametri p = m_parametri;
    // Block size, then first row, after the query's own parameters: the last two placeholders of
    // m_sqlBlocco must follow this order.
    p.push_back(static_cast<long long>(RIGHE_BLOCCO));
    p.push_back(static_cast<long long>(letto.primo));
    bool ok = Leggi(letto, m_sqlBlocco, p);
    ++m_blocchiLetti;
    // Rows added or removed by a write since the count would shift this block against
    // the others: the list counts again. A block short of rows for any other reason
    // (a failed read) shows what it has.
    if (Cambiato()) {
        if (Griglia()) {
            SegnalaCambio();
        } else if (!m_contaDiNuovo) {
            // Nothing draws the rows: count now and read the row from the new ones.
            m_contaDiNuovo = true;
            const_cast<crvTabellaQuery*>(this)->Conta();
            const Blocco* b = BloccoDi(riga);
            m_contaDiNuovo = false;
            return b;
        }
    }
    if (!ok || letto.righe == 0)
        return nullptr;
    m_colonneDati = letto.colonne;
    letto.uso = ++m_uso;
    if (m_blocchi.size() < BLOCCHI_TENUTI) {
        m_blocchi.push_back(std::move(letto));
        return &m_blocchi.back();
    }
    // All slots are taken, so the block with the lowest uso, the one unused for longest, gives up
    // its place.
    Blocco& vecchio = *std::min_element(m_blocchi.begin(), m_blocchi.end(),
                                        [](const Blocco& a, const Blocco& b) {
                                            return a.uso < b.uso;
                                        });
    vecchio = std::move(letto);
    return &vecchio;
}

// The count statement says nothing about the width of the rows, so the first block is read to
// learn it.
int crvTabellaQuery::ColonneDati() const {
    if (m_colonneDati == 0 && m_righe > 0)
        BloccoDi(0);
    return m_colonneDati;
}

// Null means there is no such cell, while an empty cell gives a pointer with length 0. The bytes
// run straight into the next cell, so callers must use lunghezza to find the end.
const char* crvTabellaQuery::Cella(int riga, int colonna, int& lunghezza) const {
    lunghezza = 0;
    if (colonna < 0)
        return nullptr;
    const Blocco* b = BloccoDi(riga);
    if (!b || colonna >= b->colonne || riga - b->primo >= b->righe)
        return nullptr;
    // Row 203, column 2, in a block starting at 200 with 5 columns: 3 * 5 + 2 = 17.
    size_t i = static_cast<size_t>(riga - b->primo) * b->colonne + colonna;
    lunghezza = static_cast<int>(b->inizi[i + 1] - b->inizi[i]);
    return b->byte.data() + b->inizi[i];
}

wxString crvTabellaQuery::Testo(int riga, int colonna) const {
    int n = 0;
    const char* c = Cella(riga, colonna, n);
    return c ? crvDecodificaTesto(c, n) : wxString();
}

bool crvTabellaQuery::IsEmptyCell(int riga, int colonna) {
    int n = 0;
    return !Cella(riga, colonna, n) || n == 0;
}

void crvTabellaQuery::Svuota() {
    const int righePrima = m_righe;
    // Leaving block mode makes a later Ricarica do nothing, so an emptied table does not fill
    // itself again.
    m_aBlocchi = false;
    m_blocchi.clear();
    m_aggregati.clear();
    m_righe = 0;
    Notifica(righePrima);
}

void crvTabellaQuery::Notifica(int righePrima) {
    crvNotificaRicarica(this, righePrima, m_righe);
}
