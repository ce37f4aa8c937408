#include "controls/vardoTestoNumerico.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoTastiNumerici.h"
#include <gtk/gtk.h>
#include <algorithm>
#include <cstring>

vardoTestoNumerico::vardoTestoNumerico(wxWindow* parent, wxWindowID id, const wxString& value,
                                       bool conDecimali, long stile, bool conSegno)
    : m_decimali(conDecimali), m_segno(conSegno) {
    Create(parent, id, value, wxDefaultPosition, wxDefaultSize, stile);
    Bind(wxEVT_KEY_DOWN, &vardoTestoNumerico::GestisciTasto, this);
    // Every insertion of the native field (a typed key, a paste, the middle button, a
    // drop, WriteText) passes here before it is made.
    if (GTK_IS_EDITABLE(GetHandle()))
        g_signal_connect(GetHandle(), "insert-text",
                         G_CALLBACK(&vardoTestoNumerico::AllInserimento), this);
}

vardoTestoNumerico::~vardoTestoNumerico() {
    // The native field may outlive this part of the object by a moment.
    if (GTK_IS_EDITABLE(GetHandle()))
        g_signal_handlers_disconnect_by_func(
            GetHandle(), reinterpret_cast<gpointer>(&vardoTestoNumerico::AllInserimento), this);
}

void vardoTestoNumerico::DoSetValue(const wxString& value, int flags) {
    m_valoreDelProgramma = true;
    wxTextCtrl::DoSetValue(value, flags);
    m_valoreDelProgramma = false;
}

void vardoTestoNumerico::AllInserimento(void* editabile, const char* testo, int lunghezza,
                                        int* posizione, void* dati) {
    vardoTestoNumerico* campo = static_cast<vardoTestoNumerico*>(dati);
    if (campo->m_valoreDelProgramma)
        return;
    GtkEditable* nativo = GTK_EDITABLE(editabile);
    const wxString inserito =
        wxString::FromUTF8(testo, lunghezza < 0 ? std::strlen(testo) : size_t(lunghezza));
    const wxString attuale = campo->GetValue();
    const size_t dove =
        *posizione < 0 ? attuale.length() : std::min(size_t(*posizione), attuale.length());
    const vardoTastiNumerici::Inserimento r = vardoTastiNumerici::Inserisci(
        attuale.Left(dove), inserito, attuale.Mid(dove), campo->m_decimali, campo->m_segno);
    if (r.testo == attuale.Left(dove) + inserito + attuale.Mid(dove))
        return;
    // The field takes what is kept in one change, and the caret goes after it through
    // the position the toolkit moves it to once the insertion returns. The caret is
    // placed before the next key is read, so keys typed quickly keep their order.
    g_signal_handlers_block_by_func(nativo, reinterpret_cast<gpointer>(&AllInserimento), dati);
    if (r.testo != attuale)
        gtk_entry_set_text(GTK_ENTRY(nativo), r.testo.utf8_str());
    g_signal_handlers_unblock_by_func(nativo, reinterpret_cast<gpointer>(&AllInserimento), dati);
    g_signal_stop_emission_by_name(nativo, "insert-text");
    // A handler of the change may have put another text (the length limit cuts what
    // does not fit): the caret stays where it left it.
    const int cursore =
        campo->GetValue() == r.testo ? int(r.cursore) : gtk_editable_get_position(nativo);
    *posizione = cursore;
    // Also at once, for a caller that does not move the caret itself.
    gtk_editable_set_position(nativo, cursore);
    if (r.scartato)
        vardoCampanello::Suona();
}

bool vardoTestoNumerico::HaPuntoFuoriSelezione() const {
    long da = 0, a = 0;
    GetSelection(&da, &a);
    const wxString testo = GetValue();
    return testo.Left(size_t(da)).Contains(".") || testo.Mid(size_t(a)).Contains(".");
}

void vardoTestoNumerico::GestisciTasto(wxKeyEvent& event) {
    int codice = event.GetKeyCode();
    if (vardoTastiNumerici::Scorciatoia(codice, event.ControlDown(), event.AltDown())) {
        event.Skip();
        return;
    }
    if (m_decimali && vardoTastiNumerici::TastoDecimale(codice)) {
        // The layout's own character may be a point or a comma: the field puts in a
        // comma itself, which the change filter turns into the decimal point.
        if (IsEditable()) {
            // The user's own change, as a typed character would be (WriteText alone
            // counts as the program's).
            MarkDirty();
            WriteText(",");
        }
        return;
    }
    if (m_decimali && codice == '.' && HaPuntoFuoriSelezione()) {
        // A number never holds two decimal points.
        vardoCampanello::Suona();
        return;
    }
    if (m_segno && (codice == '-' || codice == WXK_SUBTRACT || codice == WXK_NUMPAD_SUBTRACT)) {
        // Its place is judged by the change filter.
        event.Skip();
        return;
    }
    if (vardoTastiNumerici::Accettato(codice, m_decimali))
        event.Skip();
    else
        vardoCampanello::Suona();
}
