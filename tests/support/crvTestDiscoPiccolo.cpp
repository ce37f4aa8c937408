/*
 * Gives tests a disk of limited size and archives that outgrow it. The constructor's two flags,
 * folder made and tmpfs mounted, decide what the destructor undoes and whether Allarga may act.
 * The two archive builders stop at the first failing step and end with a VACUUM, so the file has
 * no free pages to absorb later writes.
 */
#include "support/crvTestDiscoPiccolo.h"
#include "db/crvSchema.h"
#include "db/crvSchemaVersione40.h"
#include "support/crvTestDatabase.h"
#include "support/crvTestVersioni.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace crvTest {
namespace {
wxString Opzioni(unsigned long long byte) {
    return wxString::Format("size=%llu", byte);
}
} // namespace

crvDiscoPiccolo::crvDiscoPiccolo(const wxString& cartella, unsigned long long byte)
    : m_cartella(cartella) {
    if (geteuid() != 0) {
        m_motivo = "mounting a tmpfs needs root";
        return;
    }
    // mkdir also fails when the folder already exists, so an existing folder is neither mounted
    // over nor removed later.
    if (mkdir(cartella.fn_str(), 0700) != 0) {
        m_motivo = "cannot make the folder " + cartella + ": " + std::strerror(errno);
        return;
    }
    // Set before the mount, so that a failed mount still gets its folder removed.
    m_cartellaFatta = true;
    m_montato = mount("tmpfs", cartella.fn_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                      Opzioni(byte).utf8_str().data()) == 0;
    if (!m_montato)
        m_motivo = wxString("mount of a tmpfs failed: ") + std::strerror(errno);
}

crvDiscoPiccolo::~crvDiscoPiccolo() {
    // Detached, so that a file a failed test left open does not keep the mount.
    if (m_montato)
        umount2(m_cartella.fn_str(), MNT_DETACH);
    // without wx's box when the folder is gone: the test has said what went wrong
    if (m_cartellaFatta)
        rmdir(m_cartella.fn_str());
}

bool crvDiscoPiccolo::Allarga(unsigned long long byte) {
    // MS_REMOUNT applies the new size to the live mount; the other flags are repeated because a
    // remount sets them anew.
    return m_montato && mount("tmpfs", m_cartella.fn_str(), "tmpfs",
                              MS_REMOUNT | MS_NOSUID | MS_NODEV,
                              Opzioni(byte).utf8_str().data()) == 0;
}

wxString crvDiscoPiccolo::Riempi() const {
    const wxString file = m_cartella + "/riempi";
    const int fd = open(file.fn_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string blocco(4096, 'x');
    // Expects a mounted disk, since only a failing write ends the loop; a partial write just leads
    // to another try.
    while (fd >= 0 && write(fd, blocco.data(), blocco.size()) > 0)
        ;
    if (fd >= 0)
        close(fd);
    return file;
}

bool CreaArchivioSenzaIndici(const wxString& percorso, const std::vector<wxString>& clienti) {
    auto db = CreaDatabase(percorso);
    if (!db)
        return false;
    // Row 1025, for example, gets year 2005 and customer 25.
    bool ok = db->Esegui("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                         "WHERE i<?) INSERT INTO fatture(id, numero, anno, id_cliente) "
                         "SELECT NULL, i, 2000 + i % 20, i % 1000 FROM n",
                         {FATTURE_SENZA_INDICI});
    for (const wxString& cliente : clienti)
        ok = ok && db->Esegui("INSERT INTO clienti(ragione_sociale) VALUES(?)", {cliente});
    // Dropping an index only frees its pages inside the file; the VACUUM below gives them back to
    // the disk.
    for (const crvIndiceSchema& i : crvSchema::Indici())
        ok = ok && db->EseguiScript(wxString("DROP INDEX IF EXISTS ") + i.nome + ";");
    return ok && db->EseguiScript("VACUUM");
}

bool CreaArchivio51ConFatture(const wxString& percorso) {
    crvDatabase db;
    wxString errore;
    // The rows go in after the upgrade to 5.1, each with a text of 189 characters (9 plus 180
    // padded digits), about 3.8 MB over 20000 rows.
    return db.Apri(percorso) && crvSchemaVersione40::Crea(db) &&
           PortaAllaVersione(db, "5.1", errore) &&
           db.Esegui("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE "
                     "i<20000) INSERT INTO fatture(id, numero, anno, id_cliente, data, "
                     "testo_aggiuntivo, totale_ie, totale_ic, riferimento) SELECT NULL, i, 2010, "
                     "i % 50, '01/02/2010', printf('Consegna %0180d', i), 100, 122, 'Ordine' "
                     "FROM n") &&
           db.EseguiScript("VACUUM");
}
} // namespace crvTest
