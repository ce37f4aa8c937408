#pragma once
#include <wx/string.h>
#include <vector>

class crvDatabase;

// The stored documents that refer to a registry record through one of their id
// columns. The lists join documents to their customer, supplier or agent, so a
// record they refer to must stay: deleting it would hide its documents.
class crvRiferimentiDocumenti {
public:
    struct Colonna {
        const char* tabella;
        const char* colonna;
    };

    static const crvRiferimentiDocumenti& Clienti();
    static const crvRiferimentiDocumenti& Fornitori();
    static const crvRiferimentiDocumenti& Agenti();

    // How many documents refer to the id, in one statement; false on error.
    bool Conta(crvDatabase& db, long long id, long long& documenti) const;

    // The box text for a record that `documenti` documents refer to.
    wxString Messaggio(long long documenti) const;

private:
    crvRiferimentiDocumenti(const char* soggetto, std::vector<Colonna> colonne)
        : m_soggetto(soggetto), m_colonne(std::move(colonne)) {}

    const char* m_soggetto; // "il cliente", "il fornitore", "l'agente"
    std::vector<Colonna> m_colonne;
};
