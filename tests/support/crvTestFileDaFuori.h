#pragma once
#include <wx/string.h>
#include <string>
#include <vector>

namespace crvTest {
// A database file as other programs see it, beside the program that writes it: what
// it held at a moment before a write, then what differs from that at a later moment
// (a box up after the write failed). The program's own connection is never used.
class crvFileDaFuori {
public:
    // `cartellaCopie`: where the byte copy goes, off the disk the file is on (which
    // may be full).
    crvFileDaFuori(const wxString& percorso, const wxString& cartellaCopie);
    ~crvFileDaFuori();
    crvFileDaFuori(const crvFileDaFuori&) = delete;
    crvFileDaFuori& operator=(const crvFileDaFuori&) = delete;

    // Takes the file's bytes as they are now.
    void Ricorda();
    // What another program finds now that it would not have found then, one line
    // each; empty when the file holds the same bytes, no journal (-journal, -wal)
    // stands beside it, a byte copy of it passes PRAGMA integrity_check, and the
    // sqlite3 shell, read-only, opens it and reads it. A file-size limit set by the
    // test is lifted while it looks.
    std::vector<std::string> Differenze() const;

    // Looks at the file (Differenze) at the moment each box appears (crvTestDialoghi),
    // until this object ends or the recorder is emptied; DifferenzeAlBox() is what it
    // found at the last one.
    void GuardaAlBox();
    const std::vector<std::string>& DifferenzeAlBox() const { return m_alBox; }

private:
    wxString m_percorso;
    wxString m_cartellaCopie;
    std::string m_byte;
    std::vector<std::string> m_alBox = {"no box appeared"};
    bool m_guarda = false;
};
} // namespace crvTest
