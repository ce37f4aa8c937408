/*
 * Checks a database file from outside the connection that writes it. Ricorda keeps the file's
 * bytes as the baseline, and Differenze reads them again, looks for journals, checks a private
 * copy through SQLite and finally has the sqlite3 shell read the original. Each step adds its own
 * line, so one failure does not hide the next, except that an unreadable file ends the look at
 * once. GuardaAlBox runs the same look from the dialog recorder's callback.
 */
#include "support/crvTestFileDaFuori.h"
#include "support/crvTestDialoghi.h"
#include "warehouse/crvProcessoProva.h"
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace crvTest {
namespace {
bool Leggi(const std::string& file, std::string& byte) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    byte.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool Esiste(const std::string& file) {
    struct stat dati;
    return stat(file.c_str(), &dati) == 0;
}

// The copy's integrity, through a connection of its own that cannot write.
std::string Integrita(const std::string& copia) {
    sqlite3* db = nullptr;
    std::string esito;
    // A failed open usually still leaves a handle that holds the message and has to be closed, so
    // both branches reach sqlite3_close.
    if (sqlite3_open_v2(("file:" + copia + "?mode=ro").c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        esito = db ? sqlite3_errmsg(db) : "out of memory";
    } else {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK) {
            // A sound database gives the single row "ok", otherwise there is a row for each
            // problem, joined here with "; ".
            while (sqlite3_step(s) == SQLITE_ROW)
                esito += (esito.empty() ? "" : "; ") +
                         std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        }
        // Finalize returns the error of the last step. After a failed prepare the statement is
        // null and finalize succeeds, so the empty result is what reveals that case.
        if (sqlite3_finalize(s) != SQLITE_OK || esito.empty())
            esito += sqlite3_errmsg(db);
    }
    sqlite3_close(db);
    return esito;
}

// Lifts a limit on the size of this process's files while it lives: the copy is as
// large as the file, which the limit may have been set to.
class SenzaLimite {
public:
    SenzaLimite() {
        // Only a soft limit below the hard one is touched; a process may raise it that far without
        // privileges.
        m_fatto = getrlimit(RLIMIT_FSIZE, &m_solito) == 0 && m_solito.rlim_cur != m_solito.rlim_max;
        if (m_fatto) {
            rlimit alzato = m_solito;
            alzato.rlim_cur = alzato.rlim_max;
            m_fatto = setrlimit(RLIMIT_FSIZE, &alzato) == 0;
        }
    }
    ~SenzaLimite() {
        if (m_fatto)
            setrlimit(RLIMIT_FSIZE, &m_solito);
    }

private:
    rlimit m_solito{};
    bool m_fatto = false;
};
} // namespace

crvFileDaFuori::crvFileDaFuori(const wxString& percorso, const wxString& cartellaCopie)
    : m_percorso(percorso), m_cartellaCopie(cartellaCopie) {
    Ricorda();
}

crvFileDaFuori::~crvFileDaFuori() {
    // The callback holds this object's pointer and must not outlive it.
    if (m_guarda)
        crvTestDialoghi::Get().AllaComparsa(nullptr);
}

void crvFileDaFuori::GuardaAlBox() {
    m_guarda = true;
    crvTestDialoghi::Get().AllaComparsa([this](const crvBoxMostrato&) { m_alBox = Differenze(); });
}

void crvFileDaFuori::Ricorda() {
    // An unreadable file leaves an empty baseline, not the bytes of an earlier call.
    if (!Leggi(m_percorso.utf8_string(), m_byte))
        m_byte.clear();
}

std::vector<std::string> crvFileDaFuori::Differenze() const {
    SenzaLimite senzaLimite;
    std::vector<std::string> differenze;
    const std::string file = m_percorso.utf8_string();
    std::string ora;
    if (!Leggi(file, ora))
        return {"the file cannot be read"};
    if (ora.size() != m_byte.size())
        differenze.push_back("the file holds " + std::to_string(ora.size()) + " bytes, not " +
                             std::to_string(m_byte.size()));
    else if (ora != m_byte)
        differenze.push_back("the file holds other bytes");
    for (const char* resto : {"-journal", "-wal"})
        if (Esiste(file + resto))
            differenze.push_back(std::string("a ") + resto + " stands beside the file");

    const std::string copia = m_cartellaCopie.utf8_string() + "/copia-da-fuori.crv";
    {
        // The inner scope closes the stream, so the copy is flushed before Integrita opens it.
        std::ofstream out(copia, std::ios::binary | std::ios::trunc);
        out.write(ora.data(), std::streamsize(ora.size()));
        if (!out)
            differenze.push_back("the copy could not be written");
    }
    const std::string integrita = Integrita(copia);
    if (integrita != "ok")
        differenze.push_back("a copy of the file: " + integrita);
    std::remove(copia.c_str());

    std::string uscita;
    const int rc = crvProcessoProva::Esegui(
        {"sqlite3", "-readonly", "-batch", file,
         "SELECT 'letto ' || count(*) FROM sqlite_master; PRAGMA quick_check;"},
        &uscita);
    // With 12 schema entries the expected output is "letto 12", then "ok" on a line of its own;
    // the newlines around "ok" keep it from matching inside another message.
    if (rc != 0 || uscita.rfind("letto ", 0) != 0 || uscita.find("\nok\n") == std::string::npos)
        differenze.push_back("another program reading it: " + uscita);
    return differenze;
}
} // namespace crvTest
