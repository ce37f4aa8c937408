#include "warehouse/crvElencoProdotti.h"
#include <algorithm>
#include "common/crvComposizioneQuery.h"
#include "db/crvSqlImporto.h"

namespace {
wxString Letto(const char* colonna) {
    return crvSqlImporto::Letto(wxString("magazzino.") + colonna);
}

// The stock's cost and the same with its VAT, as their cells show them and their totals
// add them; each stored value read as the program reads it (an older file's "12,50").
wxString CostoTotale() {
    return Letto("costo_medio") + " * " + Letto("quantita_posseduta");
}
wxString CostoIvato() {
    return "(" + CostoTotale() + ") + (" + CostoTotale() + " / 100 * " + Letto("iva_perc") + ")";
}

wxString SqlProdotti() {
    return "SELECT magazzino.codice,magazzino.descrizione,fornitori.ragione_sociale,magazzino.id,"
           "magazzino.lotto,magazzino.unita_misura_standard,magazzino.iva_perc,"
           "magazzino.quantita_posseduta,magazzino.quantita_minima,magazzino.costo_acquisto," +
           Letto("costo_acquisto") + " * " + Letto("quantita_posseduta") +
           ",magazzino.costo_medio," + CostoTotale() + "," + CostoIvato() +
           ",magazzino.categoria1,magazzino.categoria2,magazzino.a_magazzino,"
           "magazzino.prezzo_listino,magazzino.prezzo_listino2,"
           "datetime(magazzino.ultima_modifica,'localtime'),magazzino.id_categoria,"
           "magazzino.prezzo_listino3,magazzino.marchio,COALESCE(" +
           Letto("quantita_minima") + ", 0) > COALESCE(" + Letto("quantita_posseduta") +
           ", 0) FROM magazzino,fornitori";
}
const char* const TABELLA_GRUPPI = "crv_gruppi_categorie";

// Result column of each kept field, in the order of the fields.
const int COLONNA_RISULTATO[] = {0, 1, 2, 3, 7, 8, 11, 12, 13, 16, 17, 18, 19, 21};
const int COLONNA_ID_CATEGORIA = 20;
const int COLONNA_SOTTO_SCORTA = 23;

std::string Utf8(const wxString& s) {
    return std::string(s.utf8_str().data());
}
} // namespace

void crvElencoProdotti::ImpostaCategorie(const std::vector<crvNodoCategoria>& nodi) {
    m_nodi = nodi;
    m_percorsi.clear();
    m_indiceCategoria.clear();
    m_gruppo.clear();
    for (size_t i = 0; i < nodi.size(); ++i) {
        m_percorsi.push_back(crvAlberoCategorie::Percorso(nodi, static_cast<int>(i)));
        std::string id = Utf8(nodi[i].id);
        // -1 means no category, whatever a damaged table holds.
        if (id != "-1")
            m_indiceCategoria[id] = static_cast<int>(i);
        m_gruppo.emplace(id, static_cast<int>(i) + 1);
    }
    // Products without a category come first, once.
    m_gruppo["-1"] = 0;
}

crvComposizioneQuery crvElencoProdotti::Query(const crvFiltriMagazzino& f) {
    crvComposizioneQuery q(f.ordinaPerCategoria ? SqlProdotti() + "," + TABELLA_GRUPPI
                                                : SqlProdotti());
    q.AggiungiClausola(" (fornitori.id = magazzino.id_fornitore)");
    if (f.ordinaPerCategoria)
        // Grouped, a product whose category is not in the tree is not listed.
        q.AggiungiClausola(wxString(" (") + TABELLA_GRUPPI +
                           ".id = CAST(magazzino.id_categoria AS TEXT))");
    if (f.giacenzePositive)
        q.AggiungiClausola(" (" + Letto("quantita_posseduta") + " > 0)");
    if (f.giacenzeNegative)
        q.AggiungiClausola(" (" + Letto("quantita_posseduta") + " < 0)");
    q.AggiungiContiene("magazzino.codice_barre", f.codiceBarre);
    q.AggiungiContiene("magazzino.codice", f.codice);
    q.AggiungiContiene("magazzino.descrizione", f.descrizione);
    q.AggiungiContiene("fornitori.ragione_sociale", f.fornitore);
    if (!f.dataInizioIso.empty())
        q.AggiungiClausola(" (magazzino.ultima_modifica >= ?)", {f.dataInizioIso});
    if (!f.dataFineIso.empty())
        q.AggiungiClausola(" (magazzino.ultima_modifica <= ?)", {f.dataFineIso});
    if (f.categoriaScelta)
        q.AggiungiClausola(" (magazzino.id_categoria = ?)",
                           {f.idCategoria.empty() ? wxString("-1") : f.idCategoria});
    if (f.categoriaNonImpostata)
        q.AggiungiClausola(" (magazzino.id_categoria = '-1')");
    if (!f.aListino)
        q.AggiungiClausola(" (magazzino.a_magazzino != '1')");
    if (!f.nonAListino)
        q.AggiungiClausola(" (magazzino.a_magazzino != '0')");
    // The id last: the rows are read a screen at a time and blocks must agree.
    wxString ordine = f.ordinaPerCodice ? "codice,descrizione,lotto" : "descrizione,lotto,codice";
    if (f.ordinaPerCategoria)
        ordine = wxString(TABELLA_GRUPPI) + ".gruppo," + ordine;
    q.Ordina(" ORDER BY " + ordine + ",magazzino.id");
    return q;
}

void crvElencoProdotti::ComponiQuery(const crvFiltriMagazzino& f, wxString& sql,
                                     crvDatabase::Parametri& parametri) {
    crvComposizioneQuery q = Query(f);
    sql = q.Testo();
    parametri = q.Parametri();
}

bool crvElencoProdotti::ScriviGruppi(crvDatabase& db) const {
    // The tree's order of each category id, for the grouped list to join on.
    if (!db.Esegui(wxString("CREATE TEMP TABLE IF NOT EXISTS ") + TABELLA_GRUPPI +
                   " (id TEXT PRIMARY KEY, gruppo INTEGER)") ||
        !db.Esegui(wxString("DELETE FROM ") + TABELLA_GRUPPI))
        return false;
    for (const auto& g : m_gruppo)
        if (!db.Esegui(wxString("INSERT INTO ") + TABELLA_GRUPPI + " VALUES (?, ?)",
                       {wxString::FromUTF8(g.first.c_str()), static_cast<long long>(g.second)}))
            return false;
    return true;
}

bool crvElencoProdotti::Carica(crvDatabase& db, const crvFiltriMagazzino& filtri,
                               wxString* testoSql) {
    crvComposizioneQuery q = Query(filtri);
    if (testoSql)
        *testoSql = q.Testo();
    if (filtri.ordinaPerCategoria && !ScriviGruppi(db)) {
        m_righe.Svuota();
        return false;
    }
    return m_righe.CaricaABlocchi(
        db, q,
        // The amounts each to the cent, so that they add up to what the rows show; the
        // stock is a quantity and is added as it is.
        {crvSqlImporto::Somma(CostoTotale()), crvSqlImporto::Somma(CostoIvato()),
         "TOTAL(" + Letto("quantita_posseduta") + ")"});
}

// The kept field each grid column shows (8, 9 and 13 are computed from theirs).
const crvElencoProdotti::Campo crvElencoProdotti::CAMPO_COLONNA[NUMERO_COLONNE] = {
    CODICE,      DESCRIZIONE, FORNITORE, QUANTITA, MINIMA,   COSTO_MEDIO, COSTO_TOTALE,
    COSTO_IVATO, COSTO_IVATO, A_LISTINO, LISTINO1, LISTINO2, LISTINO3,    DATA};

wxString crvElencoProdotti::TestoCampo(int riga, Campo campo) const {
    return m_righe.Testo(riga, COLONNA_RISULTATO[campo]);
}

int crvElencoProdotti::Categoria(int riga) const {
    wxString id = m_righe.Testo(riga, COLONNA_ID_CATEGORIA);
    auto c = m_indiceCategoria.find(Utf8(id));
    return c == m_indiceCategoria.end() ? -1 : c->second;
}

wxString crvElencoProdotti::Testo(int riga, int colonna) const {
    if (riga < 0 || riga >= Righe())
        return wxString();
    switch (colonna) {
    case 8: {
        int c = Categoria(riga);
        return c < 0 ? wxString() : m_percorsi[c];
    }
    case 9:
        return TestoCampo(riga, A_LISTINO) == "1" ? "Si" : "No";
    case 13: {
        // datetime() gives "yyyy-mm-dd hh:mm:ss" or nothing.
        wxString d = TestoCampo(riga, DATA);
        if (d.length() < 10)
            return wxString();
        return d.Mid(8, 2) + "/" + d.Mid(5, 2) + "/" + d.Mid(0, 4) + d.Mid(10);
    }
    default:
        if (colonna < 0 || colonna >= NUMERO_COLONNE)
            return wxString();
        return TestoCampo(riga, CAMPO_COLONNA[colonna]);
    }
}

bool crvElencoProdotti::IsVuota(int riga, int colonna) const {
    if (riga < 0 || riga >= Righe() || colonna < 0 || colonna >= NUMERO_COLONNE)
        return true;
    switch (colonna) {
    case 8:
        return Categoria(riga) < 0;
    case 9:
        return false;
    case 13:
        return TestoCampo(riga, DATA).length() < 10;
    default:
        return TestoCampo(riga, CAMPO_COLONNA[colonna]).empty();
    }
}

bool crvElencoProdotti::IsSottoScorta(int riga) const {
    return riga >= 0 && riga < Righe() && m_righe.Testo(riga, COLONNA_SOTTO_SCORTA) == "1";
}

wxString crvElencoProdotti::IdProdotto(int riga) const {
    if (riga < 0 || riga >= Righe())
        return wxString();
    return TestoCampo(riga, ID);
}
