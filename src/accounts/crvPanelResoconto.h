#pragma once
#include <wx/panel.h>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct crvIstruzione;
class crvComposizioneQuery;
class crvTabellaResoconto;
class crvTabellaResocontoABlocchi;

class crvDatabase;
class crvFramePrincipale;
class vardoGrigliaSelezione;
class vardoTestoData;
class wxBoxSizer;
class wxFlexGridSizer;
class wxStaticText;
class wxTextCtrl;

// Shell of the read-only report screens (payment schedule, customer statement, products
// to reorder, stock value per supplier): on the left a title over the grid and a row of
// total labels; on the right the "Ricerca" box with its fields (when it has any), the
// picture buttons and any labels under them. The grid shows a table of the rows' texts
// that each reload replaces in one step.
//
// A derived screen, in its constructor: ImpostaTitolo, its column formats on Griglia(),
// AggiungiTotale for each label, AggiungiData / AggiungiTesto for the search fields,
// AggiungiPulsante for the buttons top to bottom, AggiungiTestoLaterale, then its first
// reload and Completa().
class crvPanelResoconto : public wxPanel {
public:
    ~crvPanelResoconto() override;

    vardoGrigliaSelezione* Griglia() const { return m_griglia; }
    int Modo() const { return m_modo; }
    wxString Titolo() const;

    // "Dare    12.50": a total label's word, four blanks and the amount with two decimals.
    static wxString TestoTotale(const wxString& parola, double importo);

    // The amount in row `riga` of one of the two amount columns CaricaRighe showed, to
    // the cent as its cell draws it; none where the cell shows none.
    std::optional<double> ImportoMostrato(int riga, int colonna) const;

protected:
    enum Lettura { LETTURA_INTERA, LETTURA_A_BLOCCHI };

    // colonneSalvate: how many columns, from the first, keep their width in the
    // configuration (-1: all). LETTURA_A_BLOCCHI: the rows come from CaricaABlocchi.
    crvPanelResoconto(crvFramePrincipale* frame, crvDatabase* db, int modo,
                      const wxString& chiaveGriglia, const std::vector<wxString>& colonne,
                      int colonneSalvate = -1, Lettura lettura = LETTURA_INTERA);

    void ImpostaTitolo(const wxString& titolo);
    wxStaticText* AggiungiTotale(const wxString& testo);
    vardoTestoData* AggiungiData(int id, const wxString& etichetta);
    wxTextCtrl* AggiungiTesto(int id, const wxString& etichetta);
    void AggiungiPulsante(int id, int tipo, int proporzione = 0);
    wxStaticText* AggiungiTestoLaterale(const wxString& testo);
    void Completa();

    // The grid's rows replaced by these, in one step.
    void MostraRighe(std::vector<std::vector<wxString>> righe);

    using Ritocco = std::function<void(std::vector<wxString>&)>;
    // Runs the statement and shows its rows, column 0 turned from the stored date form
    // into the typed one; the amounts of colonnaA and colonnaB, read as numbers and
    // taken to the cent, are their cells' texts ("1234.56") and are added to sommaA and
    // sommaB, then
    // `ritocco` may change the row's texts. A failed statement shows its box ("Errore
    // db") and keeps the rows read before; false then.
    bool CaricaRighe(const crvIstruzione& istruzione, int colonnaA, double& sommaA, int colonnaB,
                     double& sommaB, const Ritocco& ritocco = {});

    // Block reading: counts the rows of `query` (its order total, the id last) and
    // reads `aggregati` with the count, for Aggregato(i); column 0 shows in the typed
    // date form. A failed count shows its box ("Errore db", `testoErrore`) and an
    // empty grid; false then.
    bool CaricaABlocchi(const crvComposizioneQuery& query, const std::vector<wxString>& aggregati,
                        const wxString& testoErrore);
    double Aggregato(size_t i) const;
    // Every row read now, for a printout that walks them all; a failed read shows its
    // box. Whether the count changed on the way shows in Aggregato.
    bool LeggiTutte(const wxString& testoErrore);
    // Called when the file was written since the count, after the event that found it.
    void AlCambio(std::function<void()> ricarica);

    crvFramePrincipale* m_framePrincipale;
    crvDatabase* m_db;
    const int m_modo;

private:
    void CreaRicerca();

    // The amounts of CaricaRighe's two columns, by row, as they are shown.
    int m_colonnaA = -1, m_colonnaB = -1;
    std::vector<std::pair<std::optional<double>, std::optional<double>>> m_importiMostrati;
    wxString m_chiaveGriglia;
    int m_colonneSalvate;
    // The grid's, owned by it: one of the two.
    crvTabellaResoconto* m_tabella = nullptr;
    crvTabellaResocontoABlocchi* m_tabellaABlocchi = nullptr;
    vardoGrigliaSelezione* m_griglia = nullptr;
    wxStaticText* m_titolo = nullptr;
    wxBoxSizer* m_sinistra = nullptr;
    wxBoxSizer* m_totali = nullptr;
    wxBoxSizer* m_destra = nullptr;
    wxFlexGridSizer* m_campi = nullptr;
};
