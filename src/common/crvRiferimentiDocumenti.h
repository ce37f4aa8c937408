#pragma once
#include <wx/string.h>
#include <vector>

class crvDatabase;

// The stored documents (and, for a supplier, the products) that refer to a registry
// record through one of their id columns. The lists join documents to their
// customer, supplier or agent, and products to their supplier, so a record they
// refer to must stay: deleting it would hide them.
class crvRiferimentiDocumenti {
public:
    struct Colonna {
        const char* tabella;
        const char* colonna;
    };

    static const crvRiferimentiDocumenti& Clienti();
    static const crvRiferimentiDocumenti& Fornitori();
    static const crvRiferimentiDocumenti& Agenti();

    // How many documents and how many products refer to the id, in one statement;
    // false on error.
    bool Conta(crvDatabase& db, long long id, long long& documenti, long long& prodotti) const;

    // The box text for a record that `documenti` documents and `prodotti` products
    // refer to (at least one of them).
    wxString Messaggio(long long documenti, long long prodotti = 0) const;

private:
    crvRiferimentiDocumenti(const char* soggetto, std::vector<Colonna> documenti,
                            std::vector<Colonna> prodotti)
        : m_soggetto(soggetto), m_documenti(std::move(documenti)),
          m_prodotti(std::move(prodotti)) {}

    const char* m_soggetto; // "il cliente", "il fornitore", "l'agente"
    std::vector<Colonna> m_documenti;
    std::vector<Colonna> m_prodotti;
};
