#pragma once

// SQLite's default file layer, wrapped so that a write the system refuses because it
// would pass the file-size limit (EFBIG: ulimit -f, prlimit --fsize) fails as a write
// on a full disk does (SQLITE_FULL), whichever file it was (the database, its journal,
// a backup) and however far the error travels (a statement, a commit, a rollback).
// SQLite itself calls it a disk I/O error, and by the time the error reaches the
// connection the errno behind it is gone. Every other I/O error stays what it is.
// It also lets the program run a function just before and just after each sync of a
// file to disk, the one wait inside a statement that SQLite's progress handler cannot
// divide, and of which a commit or a spill of the page cache makes two or three in a
// row.
class crvVfsDiscoPieno {
public:
    // Makes the wrapper SQLite's default; once per process, before the first open.
    static void Registra();

    // Called around every sync (null: none). It runs inside SQLite, in whichever
    // thread synced, so it must not use SQLite.
    using Attorno = void (*)();
    static void ImpostaAttornoAlDisco(Attorno funzione);
};
