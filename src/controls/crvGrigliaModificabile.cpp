#include "controls/crvGrigliaModificabile.h"
#include "controls/vardoEditoreCellaNumerica.h"
#include <gtk/gtk.h>
#include <vector>

crvGrigliaModificabile::crvGrigliaModificabile(wxWindow* genitore, wxWindowID id)
    : wxGrid(genitore, id, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS) {
    vardoEditoreCellaNumerica::Installa(this);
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
