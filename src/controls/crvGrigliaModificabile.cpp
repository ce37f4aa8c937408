#include "controls/crvGrigliaModificabile.h"
#include "controls/vardoEditoreCellaNumerica.h"
#include <gtk/gtk.h>
#include <vector>

crvGrigliaModificabile::crvGrigliaModificabile(wxWindow* genitore, wxWindowID id)
    : wxGrid(genitore, id, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS),
      m_primaDelloScorrimento(new wxEvtHandler) {
    vardoEditoreCellaNumerica::Installa(this);
    // A text stays in its cell: a description run on into the empty unit cell beside it
    // would read as a unit.
    SetDefaultCellOverflow(false);
    // Hiding an editor whose cell lies past the right edge makes the toolkit redraw a
    // strip of negative width (pixman reports an invalid rectangle). So the edit ends
    // while its cell is still in sight: before the bar or the wheel moves the view,
    // ahead of the grid's own handling of their scrolls, and before the program's.
    for (const wxEventTypeTag<wxScrollWinEvent>& tipo :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
          wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
          wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        m_primaDelloScorrimento->Bind(tipo, [this](wxScrollWinEvent& evento) {
            if (evento.GetOrientation() == wxHORIZONTAL && IsCellEditControlShown())
                FineModificaFuoriVista(GetScrollPos(wxHORIZONTAL) + CalcScrollInc(evento));
            evento.Skip();
        });
    m_primaDelloScorrimento->Bind(wxEVT_GRID_EDITOR_CREATED, &crvGrigliaModificabile::EditoreCreato,
                                  this);
    PushEventHandler(m_primaDelloScorrimento);
}

void crvGrigliaModificabile::EditoreCreato(wxGridEditorCreatedEvent& evento) {
    evento.Skip();
    wxWindow* campo = evento.GetWindow();
    if (!campo || campo->GetEventHandler() == campo)
        return;
    // The handler the grid puts on the field asks, when the field loses the focus, for
    // the edit to end at the next idle turn. When the grid ended the edit itself (Tab,
    // Enter, an arrow, a click on another cell) the field is hidden by then, and the
    // request would end whatever edit is open at that turn: with keys that came
    // together, the next cell's, with half its number typed, and the rest of the number
    // would start a new edit over it. So the request is made only for an edit still
    // open; the field's own handlers see the focus go either way.
    wxEvtHandler* gestore = campo->GetEventHandler();
    gestore->Bind(wxEVT_KILL_FOCUS, [campo, gestore](wxFocusEvent& e) {
        if (campo->IsShown()) {
            e.Skip();
            return;
        }
        if (wxEvtHandler* dopo = gestore->GetNextHandler())
            dopo->ProcessEventLocally(e);
    });
}

crvGrigliaModificabile::~crvGrigliaModificabile() {
    RemoveEventHandler(m_primaDelloScorrimento);
    delete m_primaDelloScorrimento;
}

void crvGrigliaModificabile::VaiAllaRiga(wxGrid& griglia, int riga, bool tasti) {
    if (riga < 0 || riga >= griglia.GetNumberRows() || griglia.GetNumberCols() == 0)
        return;
    griglia.SetGridCursor(riga, 0);
    griglia.MakeCellVisible(riga, 0);
    if (tasti)
        griglia.SetFocus();
}

void crvGrigliaModificabile::DoScroll(int x, int y) {
    if (x >= 0 && IsCellEditControlShown())
        FineModificaFuoriVista(x);
    wxGrid::DoScroll(x, y);
}

void crvGrigliaModificabile::FineModificaFuoriVista(int x) {
    int perUnita = 0, perUnitaY = 0;
    GetScrollPixelsPerUnit(&perUnita, &perUnitaY);
    const wxRect cella = CellToRect(GetGridCursorCoords());
    const int inizio = x * perUnita, fine = inizio + GetGridWindow()->GetClientSize().x;
    if (cella.GetRight() < inizio || cella.GetLeft() >= fine)
        DisableCellEditControl();
}

void crvGrigliaModificabile::ScrollWindow(int dx, int dy, const wxRect* rettangolo) {
    // GTK moves every child of a window that scrolls and refuses to move a hidden one
    // (a "gtk_widget_set_allocation" critical warning): the fields of the cell editors
    // stay there, hidden, once an edit ends. For the scroll each is marked shown but
    // left unmapped, so nothing of it is drawn, and hidden again after. Nothing is
    // destroyed: a scroll can come while the field's own key is being handled (Tab out
    // of a row's last cell goes to the next row's first).
    struct Nascosto {
        GtkWidget* widget;
        gboolean figlioVisibile;
    };
    std::vector<Nascosto> nascosti;
    for (wxWindow* finestra : {GetGridWindow(), GetFrozenCornerGridWindow(),
                               GetFrozenRowGridWindow(), GetFrozenColGridWindow()}) {
        if (!finestra)
            continue;
        for (wxWindow* figlio : finestra->GetChildren()) {
            GtkWidget* widget = figlio->GetHandle();
            if (!widget || gtk_widget_get_visible(widget))
                continue;
            nascosti.push_back({widget, gtk_widget_get_child_visible(widget)});
            gtk_widget_set_child_visible(widget, FALSE);
            gtk_widget_show(widget);
        }
    }
    wxGrid::ScrollWindow(dx, dy, rettangolo);
    for (const Nascosto& n : nascosti) {
        gtk_widget_hide(n.widget);
        gtk_widget_set_child_visible(n.widget, n.figlioVisibile);
    }
}
