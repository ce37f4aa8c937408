#pragma once
#include <wx/string.h>
#include <cstddef>
#include <functional>
#include <string>

// A file written whole or not at all. The bytes go to a new file beside the old one
// (same folder, hidden name), which takes the old one's place only once it is written,
// flushed to the disk and closed. Until then, and whenever a step fails, the old file
// stays as it was; a new file not completed is removed.
//
// The new file is locked (flock) while it is written, so that a temporary file left by
// a writer that was killed can be told from one being written now by another program:
// RimuoviAbbandonati removes only the ones no one holds.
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
    // Syncs, renames the new file into place and closes it; false when any step failed.
    bool Completa();
    // The system's error (errno) of the step that failed, 0 when none did.
    int CodiceErrore() const { return m_codice; }

    // Removes from `cartella` the temporary files of this class that no writer holds,
    // for the final names that `nostro` accepts. The number removed.
    static int RimuoviAbbandonati(const wxString& cartella,
                                  const std::function<bool(const wxString& nome)>& nostro);

private:
    void Scarta();
    void Fallito(int codice);

    wxString m_percorso;
    std::string m_temporaneo;
    int m_fd = -1;
    bool m_errore = false;
    int m_codice = 0;
};
