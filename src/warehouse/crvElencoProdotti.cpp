#include "warehouse/crvElencoProdotti.h"
#include <algorithm>

namespace {
const char* const SQL_PRODOTTI =
    "SELECT magazzino.codice,magazzino.descrizione,fornitori.ragione_sociale,magazzino.id,"
    "magazzino.lotto,magazzino.unita_misura_standard,magazzino.iva_perc,"
    "magazzino.quantita_posseduta,magazzino.quantita_minima,magazzino.costo_acquisto,"
    "magazzino.costo_acquisto * magazzino.quantita_posseduta,magazzino.costo_medio,"
    "magazzino.costo_medio * magazzino.quantita_posseduta,"
    "(magazzino.costo_medio * magazzino.quantita_posseduta) + (magazzino.costo_medio * "
    "magazzino.quantita_posseduta / 100 * magazzino.iva_perc),magazzino.categoria1,"
    "magazzino.categoria2,magazzino.a_magazzino,magazzino.prezzo_listino,"
    "magazzino.prezzo_listino2,datetime(magazzino.ultima_modifica,'localtime'),"
    "magazzino.id_categoria,magazzino.prezzo_listino3,magazzino.marchio FROM "
    "magazzino,fornitori WHERE (fornitori.id = magazzino.id_fornitore)";

// Result column of each kept field, in the order of the fields.
const int COLONNA_RISULTATO[] = {0, 1, 2, 3, 7, 8, 11, 12, 13, 16, 17, 18, 19, 21};
const int COLONNA_ID_CATEGORIA = 20;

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

void crvElencoProdotti::ComponiQuery(const crvFiltriMagazzino& f, wxString& sql,
                                     crvDatabase::Parametri& parametri) {
    sql = SQL_PRODOTTI;
    parametri.clear();
    auto contiene = [&](const char* colonna, const wxString& valore) {
        if (valore.empty())
            return;
        sql += wxString(" AND (") + colonna + " LIKE '%' || ? || '%')";
        parametri.push_back(valore);
    };
    if (f.giacenzePositive)
        sql += " AND (magazzino.quantita_posseduta > 0)";
    if (f.giacenzeNegative)
        sql += " AND (magazzino.quantita_posseduta < 0)";
    contiene("magazzino.codice_barre", f.codiceBarre);
    contiene("magazzino.codice", f.codice);
    contiene("magazzino.descrizione", f.descrizione);
    contiene("fornitori.ragione_sociale", f.fornitore);
    if (!f.dataInizioIso.empty()) {
        sql += " AND (magazzino.ultima_modifica >= ?)";
        parametri.push_back(f.dataInizioIso);
    }
    if (!f.dataFineIso.empty()) {
        sql += " AND (magazzino.ultima_modifica <= ?)";
        parametri.push_back(f.dataFineIso);
    }
    if (f.categoriaScelta) {
        sql += " AND (magazzino.id_categoria = ?)";
        parametri.push_back(f.idCategoria.empty() ? wxString("-1") : f.idCategoria);
    }
    if (f.categoriaNonImpostata)
        sql += " AND (magazzino.id_categoria = '-1')";
    if (!f.aListino)
        sql += " AND (magazzino.a_magazzino != '1')";
    if (!f.nonAListino)
        sql += " AND (magazzino.a_magazzino != '0')";
    sql += " ORDER BY ";
    sql += f.ordinaPerCodice ? "codice,descrizione,lotto" : "descrizione,lotto,codice";
}

bool crvElencoProdotti::Carica(crvDatabase& db, const crvFiltriMagazzino& filtri,
                               wxString* testoSql) {
    m_byte.clear();
    m_inizi.clear();
    m_righe.clear();
    m_ordine.clear();
    m_totaleImponibile = m_totaleIvato = m_totaleQuantita = 0;

    wxString sql;
    crvDatabase::Parametri parametri;
    ComponiQuery(filtri, sql, parametri);
    if (testoSql)
        *testoSql = sql;

    const bool perCategoria = filtri.ordinaPerCategoria;
    std::vector<int> gruppi;
    std::string id;
    bool ok = db.Esegui(sql, parametri, [&](const crvRigaDb& r) {
        int n = 0;
        const char* b = r.Byte(COLONNA_ID_CATEGORIA, n);
        id.assign(b, n);
        if (perCategoria) {
            // Grouped, a product whose category is not in the tree is not listed.
            auto g = m_gruppo.find(id);
            if (g == m_gruppo.end())
                return true;
            gruppi.push_back(g->second);
        }
        auto c = m_indiceCategoria.find(id);
        Riga riga;
        riga.inizio = m_inizi.size();
        riga.categoria = c == m_indiceCategoria.end() ? -1 : c->second;
        riga.sottoScorta = r.Reale(8) > r.Reale(7);
        m_inizi.push_back(m_byte.size());
        for (int colonna : COLONNA_RISULTATO) {
            b = r.Byte(colonna, n);
            m_byte.append(b, n);
            m_inizi.push_back(m_byte.size());
        }
        m_righe.push_back(riga);
        m_totaleImponibile += r.Reale(12);
        m_totaleIvato += r.Reale(13);
        m_totaleQuantita += r.Reale(7);
        return true;
    });

    m_ordine.resize(m_righe.size());
    for (size_t i = 0; i < m_ordine.size(); ++i)
        m_ordine[i] = static_cast<int>(i);
    if (perCategoria)
        std::stable_sort(m_ordine.begin(), m_ordine.end(),
                         [&](int a, int b) { return gruppi[a] < gruppi[b]; });
    return ok;
}

// The kept field each grid column shows (8, 9 and 13 are computed from theirs).
const crvElencoProdotti::Campo crvElencoProdotti::CAMPO_COLONNA[NUMERO_COLONNE] = {
    CODICE,      DESCRIZIONE, FORNITORE, QUANTITA, MINIMA,   COSTO_MEDIO, COSTO_TOTALE,
    COSTO_IVATO, COSTO_IVATO, A_LISTINO, LISTINO1, LISTINO2, LISTINO3,    DATA};

const char* crvElencoProdotti::Byte(int riga, Campo campo, int& lunghezza) const {
    const Riga& r = m_righe[m_ordine[riga]];
    size_t inizio = m_inizi[r.inizio + campo];
    lunghezza = static_cast<int>(m_inizi[r.inizio + campo + 1] - inizio);
    return m_byte.data() + inizio;
}

wxString crvElencoProdotti::TestoCampo(int riga, Campo campo) const {
    int n = 0;
    const char* b = Byte(riga, campo, n);
    return crvDecodificaTesto(b, n);
}

wxString crvElencoProdotti::Testo(int riga, int colonna) const {
    if (riga < 0 || riga >= Righe())
        return wxString();
    switch (colonna) {
    case 8: {
        int c = m_righe[m_ordine[riga]].categoria;
        return c < 0 ? wxString() : m_percorsi[c];
    }
    case 9: {
        int n = 0;
        const char* b = Byte(riga, A_LISTINO, n);
        return (n == 1 && b[0] == '1') ? "Si" : "No";
    }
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
    int n = 0;
    switch (colonna) {
    case 8:
        return m_righe[m_ordine[riga]].categoria < 0;
    case 9:
        return false;
    case 13:
        Byte(riga, DATA, n);
        return n < 10;
    default:
        Byte(riga, CAMPO_COLONNA[colonna], n);
        return n == 0;
    }
}

bool crvElencoProdotti::IsSottoScorta(int riga) const {
    return riga >= 0 && riga < Righe() && m_righe[m_ordine[riga]].sottoScorta;
}

wxString crvElencoProdotti::IdProdotto(int riga) const {
    if (riga < 0 || riga >= Righe())
        return wxString();
    return TestoCampo(riga, ID);
}
