#include "support/crvSecondoProgramma.h"
#include <cstring>

namespace {
const char FINE[] = "--fine-istruzioni--";

// How the shell reports a statement that failed: "Error: ..." in older versions,
// "Parse error near line N: ..." and "Runtime error near line N: ..." (a locked file
// among them) in newer ones.
bool IsErrore(const std::string& riga) {
    for (const char* inizio : {"Error", "Parse error", "Runtime error"})
        if (riga.compare(0, std::strlen(inizio), inizio) == 0)
            return true;
    return false;
}
} // namespace

// Line-buffered output, so each batch's end mark arrives as soon as it is printed.
crvSecondoProgramma::crvSecondoProgramma(const wxString& percorsoDb)
    : m_shell({"stdbuf", "-oL", "-eL", "sqlite3", "-batch", percorsoDb.utf8_str().data()}) {}

crvSecondoProgramma::~crvSecondoProgramma() {
    m_shell.Attendi(10000);
}

bool crvSecondoProgramma::Esegui(const std::string& sql, std::string* uscita) {
    m_shell.Scrivi(sql + "\nSELECT '" + FINE + "';\n");
    std::string testo, riga;
    bool errore = false;
    while (m_shell.LeggiRiga(riga, 10000)) {
        if (riga == FINE) {
            if (uscita)
                *uscita = testo;
            return !errore;
        }
        errore = errore || IsErrore(riga);
        testo += riga + "\n";
    }
    return false;
}
