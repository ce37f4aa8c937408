/*
 * Drops the real and effective ids from root to 65534 in the constructor and takes them back in
 * the destructor. The group goes first on the way down, since it can no longer be changed freely
 * once the user is not root.
 */
#include "support/crvTestUtenteComune.h"
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const uid_t NOBODY = 65534;
}

crvTestUtenteComune::crvTestUtenteComune() {
    if (geteuid() != 0)
        return;
    // The saved id stays 0 so the destructor can come back.
    if (setresgid(NOBODY, NOBODY, 0) != 0 || setresuid(NOBODY, NOBODY, 0) != 0) {
        ADD_FAILURE() << "cannot switch to an ordinary user";
        // If only the user change failed, the group has already moved and is put back here.
        // m_cambiato stays false, so the destructor does nothing.
        setresgid(0, 0, 0);
        return;
    }
    m_cambiato = true;
}

crvTestUtenteComune::~crvTestUtenteComune() {
    if (!m_cambiato)
        return;
    if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0)
        ADD_FAILURE() << "cannot switch back to root";
}

void crvTestUtenteComune::ApriCartella(const wxString& cartella) {
    chmod(cartella.fn_str(), 0777);
}
