#include "documents/crvTipiDocumento.h"
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

// Every column of the table reads without a fault: the check that runs as the table
// is first read finds each kind's choices where its screen says they belong.
TEST(crvTipiDocumentoTest, OgniColonnaDiceLeSueScelte) {
    for (int i = 0; i < crvTipiDocumento::DOCUMENTI; ++i) {
        const auto documento = static_cast<crvTipiDocumento::Documento>(i);
        const crvTipiDocumento::Tipo& t = crvTipiDocumento::Di(documento);
        EXPECT_EQ(t.documento, documento);
        EXPECT_NE(wxString(t.nome), "");
        if (t.schermo.valore == crvTipiDocumento::SCHERMO_PROPRIO)
            continue;
        // What the shared pages ask of every kind on them.
        t.Forma();
        t.CaselleSenzaFiltri();
        t.IvaDalMagazzino();
        EXPECT_FALSE(t.pagamenti.proprio) << t.nome;
    }
}

// The shared editor asking a kind for a choice the kind makes itself is a fault,
// not a default: the receipt lays out its own search, the sales note computes its own
// rows.
TEST(crvTipiDocumentoTest, UnaSceltaPropriaChiestaDallaParteComuneEUnErrore) {
    EXPECT_NONFATAL_FAILURE(crvTipiDocumento::Di(crvTipiDocumento::SCONTRINO).CaselleSenzaFiltri(),
                            "makes the choice");
    EXPECT_NONFATAL_FAILURE(crvTipiDocumento::Di(crvTipiDocumento::NOTA_VENDITA).QuattroDecimali(),
                            "makes the choice");
}
