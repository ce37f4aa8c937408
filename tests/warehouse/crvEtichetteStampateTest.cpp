#include "warehouse/crvEtichetteStampate.h"
#include "warehouse/crvTestMagazzino.h"

namespace {
class crvEtichetteStampateTest : public crvTestMagazzino {
protected:
    double Stampate(long long id) {
        double n = -1;
        EXPECT_TRUE(m_db->Esegui("SELECT etichette_stampate FROM magazzino WHERE id = ?", {id},
                                 [&](const crvRigaDb& r) {
                                     n = r.Reale(0);
                                     return false;
                                 }));
        return n;
    }
};
} // namespace

// Counts and stocks an earlier version stored as typed ("2,5") are counted and compared
// as the numbers they show: printed labels are added to the count, and a count past the
// stock is cut back to it, never read as SQLite reads a text (a text ranks above every
// number, and "2,5" + 1 is 3).
TEST_F(crvEtichetteStampateTest, StoredTextsAreCountedAsTheirNumbers) {
    const struct {
        const char *stock, *stampate;
        int etichette;
        double attese;
    } casi[] = {
        {"2,5", "0", 3, 2.5}, {"10", "1,5", 2, 3.5}, {"4,0", "3", 1, 4}, {"4", "2,5", 1, 3.5}};
    std::vector<long long> id;
    std::vector<wxString> codici;
    for (size_t i = 0; i < std::size(casi); ++i) {
        const wxString codice = wxString::Format("80000%zu", i);
        id.push_back(Prodotto({{"codice", wxString::Format("C%zu", i)},
                               {"codice_barre", codice},
                               {"descrizione", "Vite"},
                               {"quantita_posseduta", casi[i].stock},
                               {"etichette_stampate", casi[i].stampate}}));
        for (int e = 0; e < casi[i].etichette; ++e)
            codici.push_back(codice);
    }
    ASSERT_TRUE(crvEtichetteStampate::Registra(*m_db, codici));
    for (size_t i = 0; i < std::size(casi); ++i)
        EXPECT_DOUBLE_EQ(Stampate(id[i]), casi[i].attese) << casi[i].stock << " " << casi[i].stampate;
}
