/*
 * Checks the SQL that crvChiaveMagazzino builds to find a product by code, description and batch.
 * Each case runs in two forms, a statement with bound parameters and a join against a JSON list of
 * keys. Both must find the same ids and reach the product table through an index.
 */
#include "warehouse/crvChiaveMagazzino.h"
#include "warehouse/crvTestMagazzino.h"
#include <set>

namespace {
class crvChiaveMagazzinoTest : public crvTestMagazzino {
protected:
    // Collects the first column of each row in a set, so the comparison does not depend on the
    // order in which an index returns the rows.
    std::set<long long> Trovati(const wxString& sql, const crvDatabase::Parametri& parametri) {
        std::set<long long> id;
        EXPECT_TRUE(m_db->Esegui(sql, parametri, [&](const crvRigaDb& r) {
            id.insert(r.Intero(0));
            return true;
        })) << m_db->UltimoErrore();
        return id;
    }
    // Column 3 of EXPLAIN QUERY PLAN is the readable detail of a step; the steps are joined into
    // one string that can be searched.
    wxString Piano(const wxString& sql, const crvDatabase::Parametri& parametri) {
        wxString piano;
        EXPECT_TRUE(m_db->Esegui("EXPLAIN QUERY PLAN " + sql, parametri, [&](const crvRigaDb& r) {
            piano += r.TestoEsatto(3) + "; ";
            return true;
        })) << m_db->UltimoErrore();
        return piano;
    }
};
} // namespace

// A NULL batch, as other programs write it, is the empty batch; any other batch is only
// itself. The product is found through an index both as one statement's parameters and
// as the keys of a list.
TEST_F(crvChiaveMagazzinoTest, ANullBatchIsTheEmptyBatch) {
    const long long nullo =
        Prodotto({{"codice", "V10"}, {"descrizione", "Vite"}, {"lotto", nullptr}});
    const long long vuoto = Prodotto({{"codice", "V10"}, {"descrizione", "Vite"}, {"lotto", ""}});
    const long long l1 = Prodotto({{"codice", "V10"}, {"descrizione", "Vite"}, {"lotto", "L1"}});
    // This product and the next differ from the key in description or in code alone. A condition
    // that ignored either part would return one of them and break the expected sets.
    Prodotto({{"codice", "V10"}, {"descrizione", "Viti"}, {"lotto", nullptr}});
    Prodotto({{"codice", "V11"}, {"descrizione", "Vite"}, {"lotto", nullptr}});
    const struct {
        const char* lotto;
        // The L2 case expects nothing, so a NULL batch must not act as a wildcard that matches any
        // batch asked for.
        std::set<long long> attesi;
    } casi[] = {{"", {nullo, vuoto}}, {"L1", {l1}}, {"L2", {}}};

    const wxString sql = "SELECT id FROM magazzino WHERE " + crvChiaveMagazzino::Condizione() + ";";
    // SQLite keeps the left table of a CROSS JOIN as the outer loop, so the list is read first and
    // each of its keys is looked up in magazzino.
    const wxString lista =
        "SELECT m.id FROM json_each(?) AS j CROSS JOIN magazzino AS m WHERE m.codice = "
        "json_extract(j.value,'$[0]') AND m.descrizione = json_extract(j.value,'$[1]') AND " +
        crvChiaveMagazzino::Lotto("m.lotto", "json_extract(j.value,'$[2]')");
    for (const auto& c : casi) {
        const auto parametri = crvChiaveMagazzino::Parametri("V10", "Vite", c.lotto);
        EXPECT_EQ(Trovati(sql, parametri), c.attesi) << "'" << c.lotto << "'";
        // For the empty batch this gives [["V10","Vite",""]]. The batch is pasted in without JSON
        // escaping, so the cases must avoid quotes and backslashes.
        const wxString chiavi = wxString("[[\"V10\",\"Vite\",\"") + c.lotto + "\"]]";
        EXPECT_EQ(Trovati(lista, {chiavi}), c.attesi) << "'" << c.lotto << "'";

        for (const wxString& piano : {Piano(sql, parametri), Piano(lista, {chiavi})}) {
            EXPECT_TRUE(piano.Contains("INDEX idx_magazzino_codice_descrizione_lotto") ||
                        piano.Contains("INDEX idx_magazzino_descrizione_lotto_codice"))
                << piano;
            // The table goes by its full name in the first statement and by the alias m in the
            // second. A bare SCAN cannot be ruled out, because the JSON list itself is scanned.
            EXPECT_FALSE(piano.Contains("SCAN magazzino") || piano.Contains("SCAN m")) << piano;
        }
    }
}
