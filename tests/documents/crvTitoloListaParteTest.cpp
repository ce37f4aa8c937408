// The lists of one customer's or one supplier's documents are titled with its name, as
// stored: a name with "&" is drawn with it.
#include "common/crvModi.h"
#include "common/crvPanelLista.h"
#include "common/crvTitolo.h"
#include "documents/purchases/crvPanelUscite.h"
#include "documents/sales/crvPanelDDT.h"
#include "documents/sales/crvPanelFVS.h"
#include "documents/sales/crvPanelFatture.h"
#include "documents/sales/crvPanelNoteVendita.h"
#include "documents/sales/crvPanelOrdiniCliente.h"
#include "documents/sales/crvPanelPreventivi.h"
#include "documents/sales/crvPanelVendite.h"
#include "documents/sales/crvTestFatture.h"
#include "support/crvTestEventi.h"
#include "support/crvTestSchermo.h"
#include <functional>
#include <gtk/gtk.h>

namespace {
// A single "&" in a wxWidgets label marks a mnemonic and is not drawn, so a title set without
// escaping it would show a different name.
const wxString NOME = "Officina Meccanica Fratelli Cordero & C. S.n.c.";

struct ListaDiParte {
    const char* nome;
    const char* titolo; // the line over the name
    std::function<crvPanelLista*(crvFramePrincipale*, crvDatabase*, const wxString&)> crea;
};

// One function covers every list because all these panels take the same constructor arguments; the
// outgoing documents use the customer mode too.
template <class P> crvPanelLista* Crea(crvFramePrincipale* f, crvDatabase* db, const wxString& id) {
    return new P(f, db, id, MODO_LISTA_CLIENTE, NOME);
}

// The blank ending "Ordini cliente " matters: Titolo() is compared exactly, while the drawn text
// is compared through Parole, which ignores it.
const ListaDiParte LISTE[] = {
    {"invoices", "Fatture", Crea<crvPanelFatture>},
    {"sales notes", "Note vendita", Crea<crvPanelNoteVendita>},
    {"pro-forma sales", "Prefatture", Crea<crvPanelVendite>},
    {"customer orders", "Ordini cliente ", Crea<crvPanelOrdiniCliente>},
    {"quotes", "Preventivi", Crea<crvPanelPreventivi>},
    {"delivery notes", "DDT", Crea<crvPanelDDT>},
    {"FVS", "FVS", Crea<crvPanelFVS>},
    {"outgoing documents", "Uscite", Crea<crvPanelUscite>},
};

// A text's words, one blank between them: a title wraps at its blanks.
wxString Parole(wxString testo) {
    testo.Replace("\n", " ");
    // Replace returns the number of replacements, so the loop ends once no double blank is left:
    // four blanks become two, then one.
    while (testo.Replace("  ", " "))
        ;
    return testo.Trim().Trim(false);
}

// The text GTK draws for the label.
wxString Disegnato(wxWindow* etichetta) {
    // Reads the text from the label's Pango layout, after GTK has dealt with mnemonics, and not
    // the string the program set. The handle must be a GtkLabel.
    PangoLayout* layout = gtk_label_get_layout(GTK_LABEL(etichetta->GetHandle()));
    return wxString::FromUTF8(pango_layout_get_text(layout));
}

// Looks only at direct children and returns the first title, or null.
crvTitolo* TitoloDi(wxWindow* panel) {
    for (wxWindow* figlio : panel->GetChildren())
        if (crvTitolo* t = dynamic_cast<crvTitolo*>(figlio))
            return t;
    return nullptr;
}

class crvTitoloListaParteTest : public crvTestFatture {
protected:
    void SetUp() override {
        crvTestFatture::SetUp();
        m_idCliente = Cliente(NOME);
        // Each list is given this same size, which decides where its title wraps.
        m_frame->SetClientSize(1200, 800);
    }
    long long m_idCliente = 0;
};
} // namespace

TEST_F(crvTitoloListaParteTest, IlNomeConLaEcommercialeSiVedeComeSalvato) {
    const wxString id = wxString::Format("%lld", m_idCliente);
    for (const ListaDiParte& l : LISTE) {
        SCOPED_TRACE(l.nome);
        crvPanelLista* p = l.crea(m_frame, m_dbFinestra, id);
        p->SetSize(m_frame->GetClientSize());
        p->Layout();
        // The title is examined only once the panel has been laid out; an empty result means no
        // complaint.
        EXPECT_EQ(crvTest::AttendiDisposta(p), "");
        const wxString atteso = wxString(l.titolo) + "\n" + NOME;
        EXPECT_EQ(p->Titolo(), atteso);
        crvTitolo* titolo = TitoloDi(p);
        ASSERT_TRUE(titolo);
        EXPECT_EQ(Parole(Disegnato(titolo)), Parole(atteso));
        // Each list is destroyed and its events drained before the next one is created in the same
        // frame.
        p->Destroy();
        crvTest::SvuotaEventi();
    }
}
