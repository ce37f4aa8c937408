#include "support/crvTestEventi.h"
#include "support/crvTestAmbiente.h"
#include <gtest/gtest.h>
#include <wx/anybutton.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

bool TastoModificatore(int codice) {
    switch (codice) {
    case WXK_SHIFT:
    case WXK_CONTROL:
    case WXK_ALT:
    case WXK_CAPITAL:
    case WXK_NUMLOCK:
    case WXK_SCROLL:
    case WXK_WINDOWS_LEFT:
    case WXK_WINDOWS_RIGHT:
        return true;
    default:
        return false;
    }
}

// The key of a US keyboard that gives the character, and whether Shift is needed.
int TastoDelCarattere(wxUniChar c, bool& maiuscolo) {
    static const char spostati[] = "!@#$%^&*()_+{}|:\"<>?~";
    static const char base[] = "1234567890-=[]\\;',./`";
    maiuscolo = false;
    if (!c.IsAscii())
        return WXK_NONE;
    char a = char(c.GetValue());
    if (a >= 'a' && a <= 'z')
        return a - 'a' + 'A';
    if (a >= 'A' && a <= 'Z') {
        maiuscolo = true;
        return a;
    }
    if (const char* p = std::strchr(spostati, a); p && a != 0) {
        maiuscolo = true;
        return base[p - spostati];
    }
    return a;
}

// The character a key inserts, or 0 for keys that insert none.
wxUniChar CarattereDelTasto(int codice, int modificatori, wxUniChar decimale) {
    if (codice >= WXK_NUMPAD0 && codice <= WXK_NUMPAD9)
        return wxUniChar('0' + (codice - WXK_NUMPAD0));
    if (codice == WXK_NUMPAD_DECIMAL || codice == WXK_NUMPAD_SEPARATOR || codice == WXK_SEPARATOR ||
        codice == WXK_DECIMAL)
        return decimale;
    if (codice == WXK_SPACE || codice == WXK_NUMPAD_SPACE)
        return ' ';
    if (codice > ' ' && codice < 127) {
        static const char spostati[] = "!@#$%^&*()_+{}|:\"<>?~";
        static const char base[] = "1234567890-=[]\\;',./`";
        bool shift = (modificatori & wxMOD_SHIFT) != 0;
        if (codice >= 'A' && codice <= 'Z')
            return wxUniChar(shift ? codice : codice - 'A' + 'a');
        if (shift)
            if (const char* p = std::strchr(base, codice))
                return wxUniChar(spostati[p - base]);
        return wxUniChar(codice);
    }
    return wxUniChar(0);
}

wxKeyEvent EventoTasto(wxEventType tipo, wxWindow* finestra, int codice, wxUniChar carattere,
                       int modificatori) {
    wxKeyEvent evento(tipo);
    evento.SetEventObject(finestra);
    evento.SetId(finestra->GetId());
    evento.m_keyCode = codice;
    evento.m_uniChar = carattere;
    evento.SetShiftDown((modificatori & wxMOD_SHIFT) != 0);
    evento.SetControlDown((modificatori & wxMOD_CONTROL) != 0);
    evento.SetAltDown((modificatori & wxMOD_ALT) != 0);
    return evento;
}

// The toolkit's sequence up to the native handling: char hook (from the window up to
// its top-level), key-down, then char. Returns false when one of them consumed the
// key (or it was a modifier key alone), true when the native action should follow.
bool Consegna(wxWindow* finestra, int codice, int modificatori, wxUniChar carattere,
              bool* keyDownPassato = nullptr) {
    if (keyDownPassato)
        *keyDownPassato = false;
    wxKeyEvent gancio = EventoTasto(wxEVT_CHAR_HOOK, finestra, codice, carattere, modificatori);
    gancio.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    if (finestra->GetEventHandler()->ProcessEvent(gancio) && !gancio.IsNextEventAllowed())
        return false;
    wxKeyEvent giu = EventoTasto(wxEVT_KEY_DOWN, finestra, codice, carattere, modificatori);
    if (finestra->GetEventHandler()->ProcessEvent(giu))
        return false;
    if (keyDownPassato)
        *keyDownPassato = true;
    if (TastoModificatore(codice))
        return false;
    int codiceChar = codice;
    wxUniChar uniChar = carattere;
    if (carattere != 0 && carattere.IsAscii()) {
        codiceChar = int(carattere.GetValue());
        if ((modificatori & wxMOD_CONTROL) && codice >= 'A' && codice <= 'Z') {
            codiceChar = codice - 'A' + 1;
            uniChar = wxUniChar(codiceChar);
        }
    } else if (codice == WXK_BACK || codice == WXK_TAB || codice == WXK_RETURN ||
               codice == WXK_ESCAPE || codice == WXK_DELETE) {
        uniChar = wxUniChar(codice);
    }
    wxKeyEvent car = EventoTasto(wxEVT_CHAR, finestra, codiceChar, uniChar, modificatori);
    return !finestra->GetEventHandler()->ProcessEvent(car);
}

// The native field's change: the caret is already after the new text when the
// field reports the change (GTK moves it before emitting "changed").
void Cambia(wxTextCtrl* campo, const wxString& testo, long cursore) {
    campo->ChangeValue(testo);
    campo->SetInsertionPoint(cursore);
    // GTK marks a change made in the field as the user's before reporting it.
    campo->MarkDirty();
    campo->SendTextUpdatedEvent();
}

bool CancellaSelezione(wxTextCtrl* campo) {
    long da, a;
    campo->GetSelection(&da, &a);
    if (da == a)
        return false;
    wxString testo = campo->GetValue();
    Cambia(campo, testo.Left(da) + testo.Mid(a), da);
    return true;
}

// Typing replaces the selection in two changes, as GTK does: the deletion, then
// the insertion at wherever the caret then is.
void Inserisci(wxTextCtrl* campo, const wxString& nuovo) {
    CancellaSelezione(campo);
    long pos = campo->GetInsertionPoint();
    wxString testo = campo->GetValue();
    Cambia(campo, testo.Left(pos) + nuovo + testo.Mid(pos), pos + long(nuovo.length()));
}

wxString TestoAppunti() {
    wxString testo;
    if (wxTheClipboard->Open()) {
        wxTextDataObject dati;
        if (wxTheClipboard->GetData(dati))
            testo = dati.GetText();
        wxTheClipboard->Close();
    }
    return testo;
}

void AzioneNativa(wxTextCtrl* campo, int codice, int modificatori, wxUniChar carattere) {
    bool ctrl = (modificatori & wxMOD_CONTROL) != 0;
    long pos = campo->GetInsertionPoint();
    wxString testo = campo->GetValue();
    long lunghezza = long(testo.length());
    if (ctrl && codice >= 'A' && codice <= 'Z') {
        switch (codice) {
        case 'A':
            campo->SelectAll();
            break;
        case 'C':
            campo->Copy();
            break;
        case 'X':
            if (campo->IsEditable()) {
                campo->Copy();
                CancellaSelezione(campo);
            }
            break;
        case 'V':
            if (campo->IsEditable())
                crvTest::Incolla(campo, TestoAppunti());
            break;
        }
        return;
    }
    switch (codice) {
    case WXK_LEFT:
        campo->SetInsertionPoint(std::max(0L, pos - 1));
        return;
    case WXK_RIGHT:
        campo->SetInsertionPoint(std::min(lunghezza, pos + 1));
        return;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        campo->SetInsertionPoint(0);
        return;
    case WXK_END:
    case WXK_NUMPAD_END:
        campo->SetInsertionPointEnd();
        return;
    case WXK_TAB:
        campo->Navigate((modificatori & wxMOD_SHIFT) ? wxNavigationKeyEvent::IsBackward
                                                     : wxNavigationKeyEvent::IsForward);
        return;
    case WXK_BACK:
        if (campo->IsEditable() && !CancellaSelezione(campo) && pos > 0)
            Cambia(campo, testo.Left(pos - 1) + testo.Mid(pos), pos - 1);
        return;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        if (campo->IsEditable() && !CancellaSelezione(campo) && pos < lunghezza)
            Cambia(campo, testo.Left(pos) + testo.Mid(pos + 1), pos);
        return;
    default:
        break;
    }
    if (carattere != 0 && !ctrl && campo->IsEditable())
        Inserisci(campo, wxString(carattere));
}

bool Premi(wxTextCtrl* campo, int codice, int modificatori, wxUniChar carattere) {
    if (!campo->IsEnabled())
        return false;
    bool keyDown = false;
    if (Consegna(campo, codice, modificatori, carattere, &keyDown))
        AzioneNativa(campo, codice, modificatori, carattere);
    wxTheApp->ProcessPendingEvents();
    return keyDown;
}

} // namespace

namespace crvTest {

void Digita(wxTextCtrl* campo, const wxString& testo) {
    for (wxUniChar c : testo) {
        bool maiuscolo = false;
        int codice = TastoDelCarattere(c, maiuscolo);
        Premi(campo, codice, maiuscolo ? wxMOD_SHIFT : wxMOD_NONE, c);
    }
}

bool PremiTasto(wxTextCtrl* campo, int codice, int modificatori, wxUniChar decimale) {
    return Premi(campo, codice, modificatori, CarattereDelTasto(codice, modificatori, decimale));
}

void Incolla(wxTextCtrl* campo, const wxString& testo) {
    // The native insertion: the selection goes silently, the text goes in at the
    // caret with one change reported by the toolkit itself.
    if (campo->IsEditable()) {
        campo->MarkDirty();
        campo->WriteText(testo);
    }
    wxTheApp->ProcessPendingEvents();
}

void IncollaConTastoCentrale(wxTextCtrl* campo, const wxString& testo) {
    wxPoint punto(campo->GetClientSize().x / 2, campo->GetClientSize().y / 2);
    wxMouseEvent giu(wxEVT_MIDDLE_DOWN);
    giu.SetEventObject(campo);
    giu.SetPosition(punto);
    giu.m_middleDown = true;
    bool preso = campo->GetEventHandler()->ProcessEvent(giu);
    wxMouseEvent su(wxEVT_MIDDLE_UP);
    su.SetEventObject(campo);
    su.SetPosition(punto);
    campo->GetEventHandler()->ProcessEvent(su);
    if (!preso) {
        campo->SelectNone();
        Incolla(campo, testo);
    } else {
        wxTheApp->ProcessPendingEvents();
    }
}

bool PremiPulsante(wxAnyButton* pulsante) {
    if (!pulsante->IsEnabled())
        return false;
    wxCommandEvent evento(wxEVT_BUTTON, pulsante->GetId());
    evento.SetEventObject(pulsante);
    pulsante->HandleWindowEvent(evento);
    wxTheApp->ProcessPendingEvents();
    return true;
}

void Spunta(wxCheckBox* casella, bool valore) {
    casella->SetValue(valore);
    wxCommandEvent evento(wxEVT_CHECKBOX, casella->GetId());
    evento.SetEventObject(casella);
    evento.SetInt(valore);
    casella->HandleWindowEvent(evento);
    wxTheApp->ProcessPendingEvents();
}

void PremiTasto(wxGrid* griglia, int codice, int modificatori) {
    // The grid window forwards its keys to the grid; it has no native action of its own.
    Consegna(griglia->GetGridWindow(), codice, modificatori,
             CarattereDelTasto(codice, modificatori, '.'));
    wxTheApp->ProcessPendingEvents();
}

void MostraScheda(wxWindow* finestra) {
    std::vector<std::pair<wxNotebook*, wxWindow*>> schede;
    for (wxWindow* w = finestra; w && w->GetParent(); w = w->GetParent())
        if (wxNotebook* n = dynamic_cast<wxNotebook*>(w->GetParent()))
            schede.emplace_back(n, w);
    for (auto s = schede.rbegin(); s != schede.rend(); ++s) {
        const int pagina = s->first->FindPage(s->second);
        if (pagina != wxNOT_FOUND && s->first->GetSelection() != pagina)
            s->first->SetSelection(size_t(pagina));
    }
    wxTheApp->ProcessPendingEvents();
}

namespace {
bool InviaEventoGriglia(wxGrid* griglia, wxEventType tipo, int riga, int colonna,
                        int modificatori = wxMOD_NONE, const wxString& testo = wxString(),
                        bool* permesso = nullptr) {
    wxKeyboardState tastiera((modificatori & wxMOD_CONTROL) != 0, (modificatori & wxMOD_SHIFT) != 0,
                             (modificatori & wxMOD_ALT) != 0);
    wxRect cella = griglia->CellToRect(riga, colonna);
    wxGridEvent evento(griglia->GetId(), tipo, griglia, riga, colonna, cella.x + 2, cella.y + 2,
                       true, tastiera);
    evento.SetString(testo);
    bool preso = griglia->GetEventHandler()->ProcessEvent(evento);
    if (permesso)
        *permesso = evento.IsAllowed();
    return preso;
}

// A user reaches only a cell in sight: its page is brought to the front and the grid
// scrolled to it first, as the user does before the click; fails the test when the
// cell still cannot be seen (its grid hidden, or too small for any of it).
bool PortaInVista(wxGrid* griglia, int riga, int colonna) {
    MostraScheda(griglia);
    griglia->MakeCellVisible(riga, colonna);
    wxTheApp->ProcessPendingEvents();
    if (griglia->IsShownOnScreen() && griglia->IsVisible(riga, colonna, false))
        return true;
    // A window just shown gets its size once the toolkit has laid it out.
    SvuotaEventi();
    griglia->MakeCellVisible(riga, colonna);
    wxTheApp->ProcessPendingEvents();
    if (griglia->IsShownOnScreen() && griglia->IsVisible(riga, colonna, false))
        return true;
    const wxSize finestra = griglia->GetGridWindow()->GetClientSize();
    ADD_FAILURE() << "cell " << riga << "," << colonna << " cannot be brought into view: "
                  << (griglia->IsShownOnScreen() ? "its grid shows " : "its grid is not shown, ")
                  << finestra.x << "x" << finestra.y << " pixels of cells";
    return false;
}
} // namespace

void ClickCella(wxGrid* griglia, int riga, int colonna, int modificatori) {
    if (!PortaInVista(griglia, riga, colonna))
        return;
    if (!InviaEventoGriglia(griglia, wxEVT_GRID_CELL_LEFT_CLICK, riga, colonna, modificatori)) {
        griglia->ClearSelection();
        griglia->SetGridCursor(riga, colonna);
        if (griglia->GetSelectionMode() == wxGrid::wxGridSelectRows)
            griglia->SelectRow(riga);
    }
    wxTheApp->ProcessPendingEvents();
}

void DoppioClickCella(wxGrid* griglia, int riga, int colonna) {
    ClickCella(griglia, riga, colonna);
    if (!InviaEventoGriglia(griglia, wxEVT_GRID_CELL_LEFT_DCLICK, riga, colonna) &&
        griglia->CanEnableCellControl())
        griglia->EnableCellEditControl();
    wxTheApp->ProcessPendingEvents();
}

void SelezionaRiga(wxGrid* griglia, int riga) {
    ClickCella(griglia, riga, 0);
}

bool CambiaCella(wxGrid* griglia, int riga, int colonna, const wxString& valore) {
    if (!griglia->IsEditable() || griglia->IsReadOnly(riga, colonna)) {
        ADD_FAILURE() << "cell " << riga << "," << colonna << " cannot be edited";
        return false;
    }
    if (!PortaInVista(griglia, riga, colonna))
        return false;
    if (griglia->GetGridCursorRow() != riga || griglia->GetGridCursorCol() != colonna)
        griglia->SetGridCursor(riga, colonna);
    wxString vecchio = griglia->GetCellValue(riga, colonna);
    bool permesso = true;
    InviaEventoGriglia(griglia, wxEVT_GRID_CELL_CHANGING, riga, colonna, wxMOD_NONE, valore,
                       &permesso);
    if (!permesso)
        return false;
    griglia->SetCellValue(riga, colonna, valore);
    InviaEventoGriglia(griglia, wxEVT_GRID_CELL_CHANGED, riga, colonna, wxMOD_NONE, vecchio,
                       &permesso);
    if (!permesso)
        griglia->SetCellValue(riga, colonna, vecchio);
    wxTheApp->ProcessPendingEvents();
    return permesso;
}

namespace {
// The cell brought into view, cursor to it, its own editor opened over it and the
// text typed (or pasted) over the whole of it; the editor's field, or null (the test
// failed) when the cell has no text editor.
wxTextCtrl* ScriviNellEditore(wxGrid* griglia, int riga, int colonna, const wxString& testo,
                              bool incolla) {
    if (!PortaInVista(griglia, riga, colonna))
        return nullptr;
    griglia->SetGridCursor(riga, colonna);
    griglia->EnableCellEditControl();
    wxGridCellEditor* editor = griglia->GetCellEditor(riga, colonna);
    wxTextCtrl* campo = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    editor->DecRef();
    if (!campo || !griglia->IsCellEditControlShown()) {
        ADD_FAILURE() << "cell " << riga << "," << colonna << " has no text editor open";
        return nullptr;
    }
    campo->SelectAll();
    if (incolla)
        Incolla(campo, testo);
    else
        Digita(campo, testo);
    return campo;
}

// Enter closes the editor through the grid; an editor left open is closed the same
// way, keeping its value.
void ConfermaConInvio(wxGrid* griglia, wxTextCtrl* campo) {
    PremiTasto(campo, WXK_RETURN);
    if (griglia->IsCellEditControlEnabled())
        griglia->DisableCellEditControl();
    wxTheApp->ProcessPendingEvents();
}
} // namespace

wxString DigitaInCella(wxGrid* griglia, int riga, int colonna, const wxString& testo,
                       bool incolla) {
    wxTextCtrl* campo = ScriviNellEditore(griglia, riga, colonna, testo, incolla);
    if (!campo)
        return wxString();
    wxString scritto = campo->GetValue();
    ConfermaConInvio(griglia, campo);
    return scritto;
}

void SvuotaInCella(wxGrid* griglia, int riga, int colonna) {
    wxTextCtrl* campo = ScriviNellEditore(griglia, riga, colonna, wxString(), false);
    if (!campo)
        return;
    PremiTasto(campo, WXK_BACK);
    EXPECT_EQ(campo->GetValue(), "") << "cell " << riga << "," << colonna;
    ConfermaConInvio(griglia, campo);
}

wxString DigitaInCellaETab(wxGrid* griglia, int riga, int colonna, const wxString& testo,
                           int modificatori, bool incolla) {
    wxTextCtrl* campo = ScriviNellEditore(griglia, riga, colonna, testo, incolla);
    if (!campo)
        return wxString();
    wxString scritto = campo->GetValue();
    // The field hands Tab to the grid with the editor still open; what closes the
    // editor is the grid's own handling, and nothing else here.
    PremiTasto(campo, WXK_TAB, modificatori);
    wxTheApp->ProcessPendingEvents();
    return scritto;
}

int CercaColonna(wxGrid* griglia, const wxString& etichetta) {
    for (int c = 0; c < griglia->GetNumberCols(); ++c)
        if (griglia->GetColLabelValue(c) == etichetta)
            return c;
    return -1;
}

int ColonnaDellaGriglia(wxGrid* griglia, const wxString& etichetta) {
    const int c = CercaColonna(griglia, etichetta);
    if (c >= 0)
        return c;
    ADD_FAILURE() << "no column " << etichetta;
    return 0;
}

} // namespace crvTest
