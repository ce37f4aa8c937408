/*
 * Puts a thin SQLite file layer in front of the default one, and makes it the default itself. Apri
 * lays out each open file as our File followed by the default layer's own, and every later call
 * finds its way back to that inner file through Vero. Results of writes, truncations and size
 * hints pass through ComeDiscoPieno, which turns a refusal for file size into SQLITE_FULL. Syncs,
 * and deletions that sync the folder, run between two calls of the function held in
 * AttornoAlDisco. Registra must run before a connection is opened for that connection to get any
 * of this.
 */
#include "db/crvVfsDiscoPieno.h"
#include <sqlite3.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>

namespace {
// The function pointer is atomic because a sync may run in one thread while another sets it. Being
// local to this function, it is initialised by its first use, whatever the order in which static
// objects are built.
std::atomic<crvVfsDiscoPieno::Attorno>& AttornoAlDisco() {
    static std::atomic<crvVfsDiscoPieno::Attorno> funzione{nullptr};
    return funzione;
}

// Runs `chiamata`, a wait on the disk, with the function set around it.
template <class F> int AttendendoIlDisco(F chiamata) {
    // Loaded once, so that the same function runs before and after the wait even if another is set
    // meanwhile; a new one takes effect from the next sync.
    const crvVfsDiscoPieno::Attorno attorno = AttornoAlDisco().load();
    if (attorno)
        attorno();
    const int rc = chiamata();
    if (attorno)
        attorno();
    return rc;
}

// The file as SQLite sees it: our methods, and the default layer's own file right
// after it, in the room that szOsFile asks for.
struct File {
    sqlite3_file base;
    sqlite3_file* vero;
};

// The cast holds because `base` is the first member of File: the pointer SQLite hands back is the
// address of the whole File that Apri filled.
sqlite3_file* Vero(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->vero;
}

// pAppData is the default layer's object, stored by Registra. Its functions must be given that
// object and not ours, since they may read their own private data from it.
sqlite3_vfs* Vero(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

// A write or a growth of `vero` that just failed with an I/O error: the default layer
// keeps the errno of its last failed call on the file, set by that very call.
int ComeDiscoPieno(int rc, sqlite3_file* vero) {
    // The low byte is the primary code, so every extended I/O error matches: SQLITE_IOERR_WRITE is
    // 778, and 778 & 0xff is 10, SQLITE_IOERR. With EFBIG behind it, 778 becomes 13, SQLITE_FULL;
    // a success or another kind of error returns here untouched.
    if ((rc & 0xff) != SQLITE_IOERR || !vero->pMethods)
        return rc;
    int errore = 0;
    // A layer that does not answer this request leaves the reason unknown, so the error goes back
    // as it came.
    if (vero->pMethods->xFileControl(vero, SQLITE_FCNTL_LAST_ERRNO, &errore) != SQLITE_OK)
        return rc;
    return errore == EFBIG ? SQLITE_FULL : rc;
}

int Chiudi(sqlite3_file* f) {
    sqlite3_file* v = Vero(f);
    return v->pMethods ? v->pMethods->xClose(v) : SQLITE_OK;
}
int Leggi(sqlite3_file* f, void* dati, int n, sqlite3_int64 da) {
    sqlite3_file* v = Vero(f);
    return v->pMethods->xRead(v, dati, n, da);
}
int Scrivi(sqlite3_file* f, const void* dati, int n, sqlite3_int64 da) {
    sqlite3_file* v = Vero(f);
    // The write is an argument, so it has finished before ComeDiscoPieno asks for the errno;
    // another failing call on the file in between could replace it.
    return ComeDiscoPieno(v->pMethods->xWrite(v, dati, n, da), v);
}
int Tronca(sqlite3_file* f, sqlite3_int64 dimensione) {
    sqlite3_file* v = Vero(f);
    return ComeDiscoPieno(v->pMethods->xTruncate(v, dimensione), v);
}
int Sincronizza(sqlite3_file* f, int flags) {
    sqlite3_file* v = Vero(f);
    // The result is returned as it is: only calls that can make the file larger are checked for
    // the size limit.
    return AttendendoIlDisco([&] { return v->pMethods->xSync(v, flags); });
}
int Dimensione(sqlite3_file* f, sqlite3_int64* dimensione) {
    sqlite3_file* v = Vero(f);
    return v->pMethods->xFileSize(v, dimensione);
}
int Blocca(sqlite3_file* f, int livello) {
    sqlite3_file* v = Vero(f);
    return v->pMethods->xLock(v, livello);
}
int Sblocca(sqlite3_file* f, int livello) {
    sqlite3_file* v = Vero(f);
    return v->pMethods->xUnlock(v, livello);
}
int Riservato(sqlite3_file* f, int* risultato) {
    sqlite3_file* v = Vero(f);
    return v->pMethods->xCheckReservedLock(v, risultato);
}
int Controllo(sqlite3_file* f, int operazione, void* argomento) {
    sqlite3_file* v = Vero(f);
    const int rc = v->pMethods->xFileControl(v, operazione, argomento);
    // The size hint may grow the file ahead of the writes.
    return operazione == SQLITE_FCNTL_SIZE_HINT ? ComeDiscoPieno(rc, v) : rc;
}
int Settore(sqlite3_file* f) {
    sqlite3_file* v = Vero(f);
    return v->pMethods->xSectorSize(v);
}
int Caratteristiche(sqlite3_file* f) {
    sqlite3_file* v = Vero(f);
    return v->pMethods->xDeviceCharacteristics(v);
}
// A file of the default layer without shared memory or mapping has these calls empty.
int ShmMappa(sqlite3_file* f, int pagina, int dimensione, int estendi, void volatile** p) {
    sqlite3_file* v = Vero(f);
    // This must be an error and not SQLITE_OK: on success SQLite would use the region at `*p`,
    // which nobody has mapped.
    if (!v->pMethods->xShmMap)
        return SQLITE_IOERR_SHMMAP;
    return v->pMethods->xShmMap(v, pagina, dimensione, estendi, p);
}
int ShmBlocca(sqlite3_file* f, int da, int n, int flags) {
    sqlite3_file* v = Vero(f);
    if (!v->pMethods->xShmLock)
        return SQLITE_IOERR_SHMLOCK;
    return v->pMethods->xShmLock(v, da, n, flags);
}
void ShmBarriera(sqlite3_file* f) {
    sqlite3_file* v = Vero(f);
    if (v->pMethods->xShmBarrier)
        v->pMethods->xShmBarrier(v);
}
int ShmRilascia(sqlite3_file* f, int elimina) {
    sqlite3_file* v = Vero(f);
    return v->pMethods->xShmUnmap ? v->pMethods->xShmUnmap(v, elimina) : SQLITE_OK;
}
int Prendi(sqlite3_file* f, sqlite3_int64 da, int n, void** p) {
    sqlite3_file* v = Vero(f);
    if (!v->pMethods->xFetch) {
        *p = nullptr; // read through xRead instead
        return SQLITE_OK;
    }
    return v->pMethods->xFetch(v, da, n, p);
}
int Lascia(sqlite3_file* f, sqlite3_int64 da, void* p) {
    sqlite3_file* v = Vero(f);
    return v->pMethods->xUnfetch ? v->pMethods->xUnfetch(v, da, p) : SQLITE_OK;
}

// One set of methods per version of the interface: a file offers what the default
// layer's own file offers, no more.
sqlite3_io_methods Metodi(int versione) {
    // Zeroed first, so the calls of a later version than `versione` stay null.
    sqlite3_io_methods m = {};
    m.iVersion = versione;
    m.xClose = Chiudi;
    m.xRead = Leggi;
    m.xWrite = Scrivi;
    m.xTruncate = Tronca;
    m.xSync = Sincronizza;
    m.xFileSize = Dimensione;
    m.xLock = Blocca;
    m.xUnlock = Sblocca;
    m.xCheckReservedLock = Riservato;
    m.xFileControl = Controllo;
    m.xSectorSize = Settore;
    m.xDeviceCharacteristics = Caratteristiche;
    // Version 2 of the interface adds shared memory, which WAL mode relies on, and version 3 adds
    // memory mapping; iVersion tells SQLite how far it may read.
    if (versione >= 2) {
        m.xShmMap = ShmMappa;
        m.xShmLock = ShmBlocca;
        m.xShmBarrier = ShmBarriera;
        m.xShmUnmap = ShmRilascia;
    }
    if (versione >= 3) {
        m.xFetch = Prendi;
        m.xUnfetch = Lascia;
    }
    return m;
}

// Indexed by version less one. Open files keep a pointer to their entry, so the table has to
// outlive them all.
const sqlite3_io_methods METODI[3] = {Metodi(1), Metodi(2), Metodi(3)};

// Opens the inner file, then picks our methods by its version: 1 takes METODI[0], 3 takes
// METODI[2], and a higher one is held to 3, the last this layer forwards. `nome` is passed on as
// the same pointer, not a copy, because SQLite looks up URI parameters from that address; it is
// null for a temporary file.
int Apri(sqlite3_vfs* vfs, const char* nome, sqlite3_file* f, int flags, int* flagsUscita) {
    File* file = reinterpret_cast<File*>(f);
    // Cleared before anything can fail: SQLite closes a file after a failed open if its methods
    // are set, and this memory may hold anything.
    file->base.pMethods = nullptr;
    file->vero = reinterpret_cast<sqlite3_file*>(file + 1);
    file->vero->pMethods = nullptr;
    const int rc = Vero(vfs)->xOpen(Vero(vfs), nome, file->vero, flags, flagsUscita);
    // Methods set even on failure are closed by SQLite: ours pass the close on.
    if (const sqlite3_io_methods* m = file->vero->pMethods)
        file->base.pMethods = &METODI[std::clamp(m->iVersion, 1, 3) - 1];
    return rc;
}

int Elimina(sqlite3_vfs* vfs, const char* nome, int sincronizza) {
    // Shared by both branches below; without `sincronizza` there is no wait on the disk, so the
    // set function is not called.
    auto elimina = [&] { return Vero(vfs)->xDelete(Vero(vfs), nome, sincronizza); };
    return sincronizza ? AttendendoIlDisco(elimina) : elimina(); // the folder is synced
}
int Accesso(sqlite3_vfs* vfs, const char* nome, int flags, int* risultato) {
    return Vero(vfs)->xAccess(Vero(vfs), nome, flags, risultato);
}
int PercorsoCompleto(sqlite3_vfs* vfs, const char* nome, int n, char* uscita) {
    return Vero(vfs)->xFullPathname(Vero(vfs), nome, n, uscita);
}
void* DlApri(sqlite3_vfs* vfs, const char* nome) {
    return Vero(vfs)->xDlOpen(Vero(vfs), nome);
}
void DlErrore(sqlite3_vfs* vfs, int n, char* testo) {
    Vero(vfs)->xDlError(Vero(vfs), n, testo);
}
void (*DlSimbolo(sqlite3_vfs* vfs, void* libreria, const char* simbolo))(void) {
    return Vero(vfs)->xDlSym(Vero(vfs), libreria, simbolo);
}
void DlChiudi(sqlite3_vfs* vfs, void* libreria) {
    Vero(vfs)->xDlClose(Vero(vfs), libreria);
}
int Casuale(sqlite3_vfs* vfs, int n, char* uscita) {
    return Vero(vfs)->xRandomness(Vero(vfs), n, uscita);
}
int Dormi(sqlite3_vfs* vfs, int microsecondi) {
    return Vero(vfs)->xSleep(Vero(vfs), microsecondi);
}
int Ora(sqlite3_vfs* vfs, double* ora) {
    return Vero(vfs)->xCurrentTime(Vero(vfs), ora);
}
int UltimoErrore(sqlite3_vfs* vfs, int n, char* testo) {
    return Vero(vfs)->xGetLastError(Vero(vfs), n, testo);
}
int Ora64(sqlite3_vfs* vfs, sqlite3_int64* ora) {
    return Vero(vfs)->xCurrentTimeInt64(Vero(vfs), ora);
}
int ImpostaChiamata(sqlite3_vfs* vfs, const char* nome, sqlite3_syscall_ptr chiamata) {
    return Vero(vfs)->xSetSystemCall(Vero(vfs), nome, chiamata);
}
sqlite3_syscall_ptr LeggiChiamata(sqlite3_vfs* vfs, const char* nome) {
    return Vero(vfs)->xGetSystemCall(Vero(vfs), nome);
}
const char* ProssimaChiamata(sqlite3_vfs* vfs, const char* nome) {
    return Vero(vfs)->xNextSystemCall(Vero(vfs), nome);
}
} // namespace

void crvVfsDiscoPieno::ImpostaAttornoAlDisco(Attorno funzione) {
    AttornoAlDisco().store(funzione);
}

void crvVfsDiscoPieno::Registra() {
    static std::once_flag una;
    std::call_once(una, [] {
        // Null asks for the current default, so this has to come before our registration:
        // afterwards it would find our own layer, which would then forward to itself without end.
        // If there is none, nothing is registered, and later calls do not try again.
        sqlite3_vfs* vero = sqlite3_vfs_find(nullptr);
        if (!vero)
            return;
        // Static because SQLite keeps the pointer it is given and does not copy the structure.
        static sqlite3_vfs vfs = {};
        // No higher than the default layer's version, whose later fields may not exist, nor than
        // 3, the last one filled in below.
        vfs.iVersion = std::min(vero->iVersion, 3);
        // SQLite allocates this many bytes for each file. With 8-byte pointers File takes 16, so a
        // layer asking for 120 gives 136, and its own file starts at byte 16, where Apri puts
        // `vero`.
        vfs.szOsFile = int(sizeof(File)) + vero->szOsFile;
        vfs.mxPathname = vero->mxPathname;
        vfs.zName = "crv-disco-pieno";
        vfs.pAppData = vero;
        vfs.xOpen = Apri;
        vfs.xDelete = Elimina;
        vfs.xAccess = Accesso;
        vfs.xFullPathname = PercorsoCompleto;
        vfs.xDlOpen = DlApri;
        vfs.xDlError = DlErrore;
        vfs.xDlSym = DlSimbolo;
        vfs.xDlClose = DlChiudi;
        vfs.xRandomness = Casuale;
        vfs.xSleep = Dormi;
        vfs.xCurrentTime = Ora;
        vfs.xGetLastError = UltimoErrore;
        if (vfs.iVersion >= 2)
            vfs.xCurrentTimeInt64 = Ora64;
        // A version 2 layer gets Ora64 but none of these, so the forwarding functions are not
        // reached for fields it lacks.
        if (vfs.iVersion >= 3) {
            vfs.xSetSystemCall = ImpostaChiamata;
            vfs.xGetSystemCall = LeggiChiamata;
            vfs.xNextSystemCall = ProssimaChiamata;
        }
        // The 1 makes it the default, used by every later open that names no layer.
        sqlite3_vfs_register(&vfs, 1);
    });
}
