/*
 * Holds an exclusive flock on the database's folder, taken by Prova without waiting and kept until
 * Rilascia or the destructor closes the descriptor.
 */
#include "db/crvBloccoAggiornamento.h"
#include <wx/filename.h>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

crvBloccoAggiornamento::crvBloccoAggiornamento(const wxString& percorsoDb) {
    wxFileName nome(percorsoDb);
    // A bare file name has no folder part to open until it is made absolute.
    nome.MakeAbsolute();
    m_cartella = nome.GetPath();
}

crvBloccoAggiornamento::~crvBloccoAggiornamento() {
    Rilascia();
}

crvBloccoAggiornamento::Esito crvBloccoAggiornamento::Prova() {
    if (m_fd < 0)
        m_fd = open(m_cartella.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return NON_DISPONIBILE;
    int rc;
    do
        rc = flock(m_fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0)
        return PRESO;
    // The descriptor stays open here, so the next Prova only tries the lock again.
    if (errno == EWOULDBLOCK)
        return OCCUPATO;
    Rilascia();
    return NON_DISPONIBILE;
}

void crvBloccoAggiornamento::Rilascia() {
    if (m_fd >= 0) {
        close(m_fd); // releases the lock with the descriptor
        m_fd = -1;
    }
}
