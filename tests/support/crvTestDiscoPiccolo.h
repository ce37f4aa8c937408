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
    // Takes what is left of the disk with a file of its own; returns that file.
    wxString Riempi() const;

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
// The box of an opening of that file whose first index (on its invoices) does not fit.
constexpr const char* TESTO_INDICE_PIENO =
    "Errore durante la creazione dell'indice idx_fatture_anno_numero: il disco è pieno.\n"
    "Nessun indice è stato creato: il file è aperto senza gli indici mancanti, che saranno "
    "creati alla prossima apertura.";

// A file at version 5.1 whose invoices take a few megabytes, vacuumed: its first upgrade
// step copies them into a table of its own, which needs as much room again.
bool CreaArchivio51ConFatture(const wxString& percorso);
// The box of an upgrade of that file whose copy of the invoices does not fit.
constexpr const char* TESTO_PASSO_PIENO =
    "Errore durante il riempimento della tabella temporanea: il disco è pieno.";
} // namespace crvTest
