#pragma once
#include "app/crvFramePrincipale.h"
#include "db/crvDatabase.h"
#include "support/crvTestAmbiente.h"
#include <vector>

class crvPanelStampaEtichette;

// A product as the warehouse tools' tests put it in the table.
struct crvProdottoProva {
    crvProdottoProva(const wxString& codiceBarre = wxString(), const wxString& codice = wxString(),
                     const wxString& descrizione = wxString(), double quantita = 0,
                     long etichette = 0, double prezzo1 = 0, double prezzo2 = 0,
                     long idFornitore = 1, const wxString& aMagazzino = "1", long idCategoria = -1,
                     const wxString& lotto = wxString())
        : codiceBarre(codiceBarre), codice(codice), descrizione(descrizione), quantita(quantita),
          etichette(etichette), prezzo1(prezzo1), prezzo2(prezzo2), idFornitore(idFornitore),
          aMagazzino(aMagazzino), idCategoria(idCategoria), lotto(lotto) {}

    wxString codiceBarre;
    wxString codice;
    wxString descrizione;
    double quantita;
    long etichette;
    double prezzo1;
    double prezzo2;
    long idFornitore;
    wxString aMagazzino;
    long idCategoria;
    wxString lotto;
};

// A shown main window on a new database at the program's own schema, with supplier 1.
class crvTestStrumentiMagazzino : public crvTestAmbiente {
protected:
    void SetUp() override;
    void TearDown() override;

    crvDatabase& Db() { return *m_frame->m_db; }
    long InserisciProdotto(const crvProdottoProva& p);
    long InserisciCategoria(long id, long padre, const wxString& nome);
    long long Intero(const wxString& sql, const crvDatabase::Parametri& p = {});
    // Every row of a query, columns joined by '|'.
    std::vector<wxString> Righe(const wxString& sql, const crvDatabase::Parametri& p = {});
    // The price-label queue, opened as the home panel's button does.
    crvPanelStampaEtichette* ApriStampaEtichette();
    // Presses the panel's button `id`.
    static void PremiIn(wxWindow* panel, int id);

    crvFramePrincipale* m_frame = nullptr;
};
