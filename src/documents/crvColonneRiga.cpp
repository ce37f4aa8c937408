/*
 * Ties each column name of the common document row to the member that holds it, a text or a
 * number, with the other pointer null. DiNome searches this table by name, while RigaIntera copies
 * its leading entries, so their order counts as well as their names.
 */
#include "documents/crvColonneRiga.h"
#include <cstring>
#include <stdexcept>

namespace {
using crvCampiRiga::Campo;
// The whole document row's columns in the order its statements name them, the barcode
// last, then the fields only some kinds store.
const Campo CAMPI[] = {{"codice", &crvRigaDocumento::codice, nullptr},
                       {"descrizione", &crvRigaDocumento::descrizione, nullptr},
                       {"quantita", nullptr, &crvRigaDocumento::quantita},
                       {"prezzo_unitario", nullptr, &crvRigaDocumento::prezzo_unitario},
                       {"iva_perc", nullptr, &crvRigaDocumento::iva_perc},
                       {"seriale_inizio", &crvRigaDocumento::seriale_inizio, nullptr},
                       {"seriale_fine", &crvRigaDocumento::seriale_fine, nullptr},
                       {"unita_misura", &crvRigaDocumento::unita_misura, nullptr},
                       {"peso_lordo", nullptr, &crvRigaDocumento::peso_lordo},
                       {"tara", nullptr, &crvRigaDocumento::tara},
                       {"peso_netto", nullptr, &crvRigaDocumento::peso_netto},
                       {"colli", nullptr, &crvRigaDocumento::colli},
                       {"lotto", &crvRigaDocumento::lotto, nullptr},
                       {"sconto", nullptr, &crvRigaDocumento::sconto},
                       {"sconto2", nullptr, &crvRigaDocumento::sconto2},
                       {"codice_barre", &crvRigaDocumento::codice_barre, nullptr},
                       {"data_consegna", &crvRigaDocumento::data_consegna, nullptr}};
// How many of CAMPI the whole document row has, with its barcode.
const size_t RIGA_INTERA = 16;
} // namespace

// Names are compared exactly, case included, and `nome` must not be null. The reference points
// into the static table, so it stays valid.
const Campo& crvCampiRiga::DiNome(const char* nome) {
    for (const Campo& c : CAMPI)
        if (std::strcmp(c.nome, nome) == 0)
            return c;
    throw std::logic_error(std::string("campo di riga sconosciuto: ") + nome);
}

// With the barcode it gives the first 16 entries, without it 15, ending at `sconto2`;
// `data_consegna` is in neither. A column added before `codice_barre` needs RIGA_INTERA raised by
// one, or the barcode drops out.
std::vector<Campo> crvCampiRiga::RigaIntera(bool barre) {
    return std::vector<Campo>(CAMPI, CAMPI + (barre ? RIGA_INTERA : RIGA_INTERA - 1));
}
