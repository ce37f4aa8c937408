#include "support/crvSecondoProgramma.h"

namespace {
const char FINE[] = "--fine-istruzioni--";
}

// Line-buffered output, so each batch's end mark arrives as soon as it is printed.
crvSecondoProgramma::crvSecondoProgramma(const wxString& percorsoDb)
    : m_shell({"stdbuf", "-oL", "-eL", "sqlite3", "-batch", percorsoDb.utf8_str().data()}) {}

crvSecondoProgramma::~crvSecondoProgramma() {
    m_shell.Attendi(10000);
}

bool crvSecondoProgramma::Esegui(const std::string& sql, std::string* uscita) {
    m_shell.Scrivi(sql + "\nSELECT '" + FINE + "';\n");
    std::string testo, riga;
    while (m_shell.LeggiRiga(riga, 10000)) {
        if (riga == FINE) {
            if (uscita)
                *uscita = testo;
            return testo.find("Error") == std::string::npos;
        }
        testo += riga + "\n";
    }
    return false;
}
