#pragma once
#include "db/crvDatabase.h"
#include "documents/sales/RigaFattura.h"
#include "support/crvTestAmbiente.h"
#include <memory>

// Fixture of the document tests: a database file in the test's folder with the
// tables the documents use, and helpers that put products, kits and customers in.
class crvTestDocumenti : public crvTestAmbiente {
protected:
    void SetUp() override;
    void TearDown() override;

    crvDatabase& Db() { return m_db ? *m_db : *m_dbFinestra; }
    wxString PercorsoDb() const { return Percorso("documenti.crv"); }
    // Opens the file again on a new connection (what a restart would see).
    void Riapri();

    long long Prodotto(const wxString& codice, const wxString& descrizione, const wxString& lotto,
                       double giacenza, double listino = 0, long long idFornitore = 1);
    void Componente(long long kit, long long componente, const crvValore& quantita);
    long long Cliente(const wxString& ragioneSociale);
    // A new invoice row of a product: VAT 22, one package, no discounts.
    static RigaFattura Riga(const wxString& codice, const wxString& descrizione,
                            const wxString& quantita, const wxString& prezzo,
                            const wxString& lotto = "");
    double Giacenza(long long idProdotto);
    long long Conta(const wxString& tabella);
    // First column of the first row of a query without parameters.
    wxString Valore(const wxString& sql);

    std::unique_ptr<crvDatabase> m_db;
    // The connection once handed to a main window, which owns it.
    crvDatabase* m_dbFinestra = nullptr;
};
