/*
 * Hosts the tour inside a GTK window, with the X window of a drawing area as the parent.
 */
#include "tour.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    GtkWidget* top = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* area = gtk_drawing_area_new();
    g_signal_connect(area, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t* cairo) {
                         cairo_paint(cairo);
                         return TRUE;
                     }),
                     nullptr);
    gtk_container_add(GTK_CONTAINER(top), area);
    gtk_window_set_default_size(GTK_WINDOW(top), 400, 300);
    gtk_widget_show_all(top);
    const Window parent = gdk_x11_window_get_xid(gtk_widget_get_window(area));
    // Makes sure that the server has created the window before the tour asks about it over another
    // connection.
    gdk_display_sync(gdk_display_get_default());

    StartTour(
        parent, argv[1], [top] { gtk_widget_destroy(top); }, gtk_main_quit);
    gtk_main();
}
