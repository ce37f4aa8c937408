#pragma once
#include "db/crvDatabase.h"
#include "documents/sales/RigaFattura.h"
#include "support/crvTestAmbiente.h"
#include <memory>
#include <ostream>
#include <vector>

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
    // A product's stock as another program finds it in the file: its type, its text
    // (a REAL to its last digit) and the number the program reads.
    struct GiacenzaMemorizzata {
        wxString tipo, testo;
        double letta = 0;
        bool operator==(const GiacenzaMemorizzata& a) const {
            return tipo == a.tipo && testo == a.testo;
        }
        friend void PrintTo(const GiacenzaMemorizzata& g, std::ostream* os) {
            *os << g.tipo.utf8_string() << " " << g.testo.utf8_string();
        }
    };
    GiacenzaMemorizzata GiacenzaDaFuori(long long idProdotto);
    // The stock of product `idProdotto` written as the SQL literal `valore` ("'2,5'").
    void ImpostaGiacenza(long long idProdotto, const wxString& valore);
    // Stocks in the forms earlier versions left them: the SQL literal and the number the
    // program reads ("1.234,5" is 1234.5, a REAL of 17 digits whole, NULL and '' 0).
    struct GiacenzaVecchia {
        const char* sql;
        double letta;
    };
    static const std::vector<GiacenzaVecchia>& GiacenzeVecchie();
    long long Conta(const wxString& tabella);
    // First column of the first row of a query without parameters.
    wxString Valore(const wxString& sql);

    std::unique_ptr<crvDatabase> m_db;
    // The connection once handed to a main window, which owns it.
    crvDatabase* m_dbFinestra = nullptr;
};
