#pragma once
#include <wx/string.h>
#include <vector>

namespace crvTest {
// A tmpfs of its own size mounted on a new folder while this object lives: a disk that
// fills. Mounting needs root; where it fails, Montato() is false and Motivo() says why,
// for the test's skip. The folder is unmounted and removed however the test ends.
class crvDiscoPiccolo {
public:
    crvDiscoPiccolo(const wxString& cartella, unsigned long long byte);
    ~crvDiscoPiccolo();
    crvDiscoPiccolo(const crvDiscoPiccolo&) = delete;
    crvDiscoPiccolo& operator=(const crvDiscoPiccolo&) = delete;

    bool Montato() const { return m_montato; }
    const wxString& Motivo() const { return m_motivo; }
    const wxString& Cartella() const { return m_cartella; }
    // More room on the same disk, its files kept.
    bool Allarga(unsigned long long byte);

private:
    wxString m_cartella;
    wxString m_motivo;
    bool m_cartellaFatta = false;
    bool m_montato = false;
};

// The invoices of CreaArchivioSenzaIndici: their indexes take a few megabytes.
constexpr long long FATTURE_SENZA_INDICI = 200000;
// A current file holding FATTURE_SENZA_INDICI invoices and none of its indexes, vacuumed
// (as small as it gets); with `clienti`, those customers too.
bool CreaArchivioSenzaIndici(const wxString& percorso,
                             const std::vector<wxString>& clienti = {});
} // namespace crvTest
