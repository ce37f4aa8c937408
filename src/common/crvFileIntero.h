#pragma once
#include <wx/string.h>
#include <cstddef>
#include <string>

// A file written whole or not at all. The bytes go to a new file beside the old one
// (same folder, hidden name), which takes the old one's place only once it is written,
// flushed to the disk and closed. Until then, and whenever a step fails, the old file
// stays as it was; a new file not completed is removed.
class crvFileIntero {
public:
    explicit crvFileIntero(const wxString& percorso);
    ~crvFileIntero();
    crvFileIntero(const crvFileIntero&) = delete;
    crvFileIntero& operator=(const crvFileIntero&) = delete;

    // False when the new file could not be made (a folder missing or not writable).
    bool IsAperto() const { return m_fd >= 0; }
    // Appends the bytes; false (and nothing more is written) when the disk refused them.
    bool Scrivi(const void* dati, size_t lunghezza);
    // Syncs, closes and renames the new file into place; false when any step failed.
    bool Completa();

private:
    void Scarta();

    wxString m_percorso;
    std::string m_temporaneo;
    int m_fd = -1;
    bool m_errore = false;
};
