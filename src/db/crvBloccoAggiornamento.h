#pragma once
#include <wx/string.h>

// Only one program at a time upgrades a database: the one holding the upgrade lock of
// the file's folder (an flock on the folder, so that it goes with the process however
// that ends, and touches neither the file nor SQLite's own locks). Between the
// upgrade's steps SQLite's write lock is free; this lock tells a second program that
// the file is being upgraded, so that it waits instead of taking a backup of a file
// half way through its steps.
class crvBloccoAggiornamento {
public:
    explicit crvBloccoAggiornamento(const wxString& percorsoDb);
    ~crvBloccoAggiornamento();
    crvBloccoAggiornamento(const crvBloccoAggiornamento&) = delete;
    crvBloccoAggiornamento& operator=(const crvBloccoAggiornamento&) = delete;

    enum Esito {
        PRESO,          // this program holds it now
        OCCUPATO,       // another program holds it
        NON_DISPONIBILE // the folder cannot be locked: the steps' own checks still hold
    };
    // One try, without waiting.
    Esito Prova();
    void Rilascia();

private:
    wxString m_cartella;
    int m_fd = -1;
};
