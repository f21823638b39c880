/*
 * Shows the configuration dialog with GTK and passes what the user does to DialogLogic, which
 * holds the state. build creates the widgets and files each under its control id; a signal handler
 * hands the action to the logic, and sync then writes the logic's state back into the widgets. The
 * syncing flag keeps signals caused by that writing from reaching the logic as new actions. The
 * bottom row's buttons have no such handler: they end gtk_dialog_run with a response, which the
 * loop in showConfigurationDialog turns into a press.
 */
#include "platform/ConfigurationDialogView.h"

#include <gdk/gdkkeysyms.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cmath>
#include <map>
#include <utility>

namespace vantor::platform {
namespace {

using namespace dialog;

// Shared by the signal handlers, which get its address as their user data. It lives on the stack
// of showConfigurationDialog, so the window must be destroyed before that function returns.
struct DialogView {
    explicit DialogView(DialogLogic& dialogLogic) : logic(dialogLogic) {}
    DialogLogic& logic;
    GtkWidget* window = nullptr;
    std::map<int, GtkWidget*> widgets;
    // The items last put into each combo box, as the logic gave them and before any conversion by
    // shown, so that sync can tell whether a list has changed.
    std::map<int, std::vector<std::string>> shownItems;
    bool syncing = false;  // set while the view writes the logic's state into the widgets
};

// The toolkit shows UTF-8; a language file in a Windows code page is shown in that code page.
std::string shown(const std::string& text) {
    if (g_utf8_validate(text.c_str(), static_cast<gssize>(text.size()), nullptr)) return text;
    gchar* converted = g_convert(text.c_str(), static_cast<gssize>(text.size()), "UTF-8", "WINDOWS-1252", nullptr,
                                 nullptr, nullptr);
    // A failed conversion shows as empty text; a null pointer must not reach the std::string
    // constructor.
    if (converted == nullptr) return std::string();
    std::string result(converted);
    g_free(converted);
    return result;
}

// The toolkit's form of an access key: "_" before its letter where the text has "&" ("&&" is a plain
// "&", and a plain "_" is doubled).
std::string mnemonic(const std::string& text) {
    // For example "Save && E&xit_1" becomes "Save & E_xit__1". A single "&" at the very end has no
    // letter to mark and is kept as it is.
    std::string converted;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '_') {
            converted += "__";
        } else if (c != '&' || i + 1 == text.size()) {
            converted += c;
        } else if (text[i + 1] == '&') {
            converted += '&';
            // Steps over the second "&" too, or it would be read as the mark of the next letter.
            ++i;
        } else {
            converted += '_';
        }
    }
    return converted;
}

// Writes the logic's state into every widget; signal handlers ignore what this causes.
void sync(DialogView& view) {
    // Must be set before the first write: GTK emits "toggled" and "changed" for changes made by
    // code as well as by the user.
    view.syncing = true;
    gtk_window_set_title(GTK_WINDOW(view.window), shown(view.logic.caption()).c_str());
    for (auto& [id, widget] : view.widgets) {
        const ControlState& state = view.logic.control(id);
        const std::string label = mnemonic(shown(state.text));
        gtk_widget_set_sensitive(widget, state.enabled);
        gtk_widget_set_visible(widget, state.visible);
        // The order of these tests matters: check boxes and radio buttons are toggle buttons, and
        // a toggle button is also a GtkButton, so the toggle test has to come before the plain
        // button test.
        if (GTK_IS_FRAME(widget)) {
            gtk_label_set_text_with_mnemonic(GTK_LABEL(gtk_frame_get_label_widget(GTK_FRAME(widget))), label.c_str());
        } else if (GTK_IS_TOGGLE_BUTTON(widget)) {
            gtk_button_set_label(GTK_BUTTON(widget), label.c_str());
            // A radio button is only ever switched on here. GTK then switches off the other one of
            // its group, so an unchecked radio button needs no write of its own.
            if (state.checked || !GTK_IS_RADIO_BUTTON(widget))
                gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(widget), state.checked);
        } else if (GTK_IS_BUTTON(widget)) {
            gtk_button_set_label(GTK_BUTTON(widget), label.c_str());
        } else if (GTK_IS_LABEL(widget)) {
            gtk_label_set_text_with_mnemonic(GTK_LABEL(widget), label.c_str());
        } else if (GTK_IS_COMBO_BOX_TEXT(widget)) {
            const ListState& list = view.logic.list(id);
            std::vector<std::string>& listed = view.shownItems[id];
            // onSelected calls sync from inside the combo box's own signal, so the box is emptied
            // and refilled only when the items really differ.
            if (listed != list.items) {
                gtk_combo_box_text_remove_all(GTK_COMBO_BOX_TEXT(widget));
                for (const std::string& item : list.items)
                    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(widget), shown(item).c_str());
                listed = list.items;
            }
            // Comes after the refill, because emptying the box also drops its selection. An index
            // of -1 selects nothing.
            gtk_combo_box_set_active(GTK_COMBO_BOX(widget), list.selection);
        } else if (GTK_IS_SCALE(widget)) {
            const TrackBarState& bar = view.logic.trackBar(id);
            // The range goes in before the position, since GTK clamps a value to the current
            // range: with an old range of 0 to 100 and a new one of 0 to 200, a position of 150
            // set first would end up as 100.
            gtk_range_set_range(GTK_RANGE(widget), bar.minimum, bar.maximum);
            gtk_range_set_increments(GTK_RANGE(widget), bar.lineSize, bar.pageSize);
            gtk_range_set_value(GTK_RANGE(widget), bar.position);
        }
    }
    view.syncing = false;
}

// Reads back the id that registerControl stored on the widget; a widget without one gives 0.
int controlOf(GtkWidget* widget) { return GPOINTER_TO_INT(g_object_get_data(G_OBJECT(widget), "vantor-control")); }

void showError(DialogView& view, const std::string& text) {
    // The text is passed as an argument to "%s", so a percent sign in it is not taken for a
    // format.
    GtkWidget* box = gtk_message_dialog_new(GTK_WINDOW(view.window), GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                            GTK_BUTTONS_OK, "%s", text.c_str());
    gtk_dialog_run(GTK_DIALOG(box));
    gtk_widget_destroy(box);
}

void showAbout(DialogView& view) {
    GtkWidget* about = gtk_dialog_new_with_buttons(
        shown(view.logic.aboutCaption()).c_str(), GTK_WINDOW(view.window),
        GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
        mnemonic(shown(view.logic.control(kOkButton).text)).c_str(), GTK_RESPONSE_OK, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(about), GTK_RESPONSE_OK);
    GtkWidget* lines = gtk_box_new(GTK_ORIENTATION_VERTICAL, 2);
    gtk_container_set_border_width(GTK_CONTAINER(lines), 12);
    for (int i = 0; i < 7; ++i) {
        GtkWidget* line = gtk_label_new(shown(view.logic.aboutLine(i)).c_str());
        gtk_widget_set_halign(line, GTK_ALIGN_START);
        gtk_box_pack_start(GTK_BOX(lines), line, FALSE, FALSE, 0);
    }
    gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(about))), lines, TRUE, TRUE, 0);
    // gtk_dialog_run shows the dialog itself but not the labels packed into it, so they are made
    // visible first.
    gtk_widget_show_all(about);
    gtk_dialog_run(GTK_DIALOG(about));
    gtk_widget_destroy(about);
}

void openWebPage(DialogView& view) {
    GError* error = nullptr;
    // The desktop's default handler for the address; no shell ever sees it.
    if (!g_app_info_launch_default_for_uri(view.logic.webAddress().c_str(), nullptr, &error)) {
        // Without a reason from GLib the message is the address itself, which the user can then
        // open by hand.
        showError(view, error != nullptr ? error->message : view.logic.webAddress());
        if (error != nullptr) g_error_free(error);
    }
}

// Serves both "toggled" and "clicked". The widgets are brought up to date before a further dialog
// opens, because that dialog blocks here until it is answered.
void onPressed(GtkWidget* widget, gpointer data) {
    DialogView& view = *static_cast<DialogView*>(data);
    if (view.syncing) return;
    // Choosing the other radio button emits "toggled" twice, once for the button going off and
    // once for the one coming on. Only the second counts as a press: going from the 12 to the 24
    // button, the signal of the 12 button stops here.
    if (GTK_IS_RADIO_BUTTON(widget) && !gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget))) return;
    DialogOutcome outcome = view.logic.press(controlOf(widget));
    sync(view);
    if (outcome == DialogOutcome::ShowAbout) showAbout(view);
    if (outcome == DialogOutcome::OpenWebPage) openWebPage(view);
}

void onSelected(GtkComboBox* combo, gpointer data) {
    DialogView& view = *static_cast<DialogView*>(data);
    if (view.syncing) return;
    // sync appends the items in the logic's order, so the row in the box is also the index in the
    // logic's list; it is -1 when no row is active.
    view.logic.select(controlOf(GTK_WIDGET(combo)), gtk_combo_box_get_active(combo));
    sync(view);
}

// Translates GTK's kind of scrolling into the track bar codes the logic takes. Left and up count
// as backward, right and down as forward, dragging the slider is kThumbTrack, and a kind not
// listed gives kEndTrack.
int trackBarCode(GtkScrollType scroll) {
    switch (scroll) {
        case GTK_SCROLL_STEP_BACKWARD:
        case GTK_SCROLL_STEP_LEFT:
        case GTK_SCROLL_STEP_UP: return kLineUp;
        case GTK_SCROLL_STEP_FORWARD:
        case GTK_SCROLL_STEP_RIGHT:
        case GTK_SCROLL_STEP_DOWN: return kLineDown;
        case GTK_SCROLL_PAGE_BACKWARD:
        case GTK_SCROLL_PAGE_LEFT:
        case GTK_SCROLL_PAGE_UP: return kPageUp;
        case GTK_SCROLL_PAGE_FORWARD:
        case GTK_SCROLL_PAGE_RIGHT:
        case GTK_SCROLL_PAGE_DOWN: return kPageDown;
        case GTK_SCROLL_JUMP: return kThumbTrack;
        case GTK_SCROLL_START: return kTop;
        case GTK_SCROLL_END: return kBottom;
        default: return kEndTrack;
    }
}

// The logic decides what a move does; the scale then shows the logic's position.
gboolean onTrackBarMoved(GtkRange* range, GtkScrollType scroll, gdouble value, gpointer data) {
    DialogView& view = *static_cast<DialogView*>(data);
    if (view.syncing) return TRUE;
    // GTK hands over the proposed value, which may have a fraction and is not yet clamped to the
    // range; 41.6 reaches the logic as 42.
    view.logic.scroll(controlOf(GTK_WIDGET(range)), trackBarCode(scroll), static_cast<int>(std::lround(value)));
    sync(view);
    // TRUE stops GTK's own handler, which would otherwise move the slider to the proposed value
    // after sync has placed it.
    return TRUE;
}

// Return presses OK wherever the focus is, except on a push button, which Return presses itself.
gboolean onKeyPressed(GtkWidget* window, GdkEventKey* event, gpointer data) {
    // Runs ahead of the window's own key handling: FALSE lets the key go on to the focused widget,
    // TRUE ends it here.
    if (event->keyval != GDK_KEY_Return && event->keyval != GDK_KEY_KP_Enter && event->keyval != GDK_KEY_ISO_Enter)
        return FALSE;
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window));
    // Check boxes and radio buttons are GtkButtons too, so they are excepted by the toggle test:
    // Return on one of them means OK and does not flip it.
    if (focus != nullptr && GTK_IS_BUTTON(focus) && !GTK_IS_TOGGLE_BUTTON(focus)) return FALSE;
    gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_OK);
    return TRUE;
}

// Links id and widget both ways: the map lets sync find the widget, the stored data lets controlOf
// find the id. Connects no signal, which is why the bottom row uses it directly and the other
// controls go through add.
GtkWidget* registerControl(DialogView& view, int id, GtkWidget* widget) {
    g_object_set_data(G_OBJECT(widget), "vantor-control", GINT_TO_POINTER(id));
    // A button reads "_" as the mark of an access key only with this switched on; without it the
    // underscores made by mnemonic would be shown.
    if (GTK_IS_BUTTON(widget)) gtk_button_set_use_underline(GTK_BUTTON(widget), TRUE);
    view.widgets[id] = widget;
    return widget;
}

GtkWidget* add(DialogView& view, int id, GtkWidget* widget) {
    registerControl(view, id, widget);
    // A toggle button emits "clicked" as well as "toggled". Only one of them is connected, so that
    // one click does not press the control twice.
    if (GTK_IS_TOGGLE_BUTTON(widget)) {
        g_signal_connect(widget, "toggled", G_CALLBACK(onPressed), &view);
    } else if (GTK_IS_BUTTON(widget)) {
        g_signal_connect(widget, "clicked", G_CALLBACK(onPressed), &view);
    } else if (GTK_IS_COMBO_BOX(widget)) {
        g_signal_connect(widget, "changed", G_CALLBACK(onSelected), &view);
    } else if (GTK_IS_SCALE(widget)) {
        g_signal_connect(widget, "change-value", G_CALLBACK(onTrackBarMoved), &view);
    }
    return widget;
}

GtkWidget* label(DialogView& view, int id) {
    // The text stays empty until the first sync; add connects no signal for a label.
    GtkWidget* widget = add(view, id, gtk_label_new(""));
    gtk_widget_set_halign(widget, GTK_ALIGN_START);
    return widget;
}

GtkWidget* trackBar(DialogView& view, int id) {
    // This range and step hold only until the first sync, which puts in the logic's own.
    GtkWidget* scale = gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, 0, 100, 1);
    gtk_scale_set_draw_value(GTK_SCALE(scale), FALSE);
    gtk_widget_set_size_request(scale, 200, -1);
    return add(view, id, scale);
}

// A framed group of controls stacked top to bottom.
GtkWidget* group(DialogView& view, int id, std::initializer_list<GtkWidget*> children) {
    GtkWidget* frame = add(view, id, gtk_frame_new(nullptr));
    // A frame made without a label has no label widget, yet sync and build both fetch one and
    // treat it as a GtkLabel, so an empty one is put in.
    gtk_frame_set_label_widget(GTK_FRAME(frame), gtk_label_new(""));
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 4);
    gtk_container_set_border_width(GTK_CONTAINER(box), 6);
    for (GtkWidget* child : children) gtk_box_pack_start(GTK_BOX(box), child, FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(frame), box);
    return frame;
}

void build(DialogView& view) {
    GtkWidget* clock12 = gtk_radio_button_new(nullptr);
    // Joins the group of the first button, so that choosing one switches the other off.
    GtkWidget* clock24 = gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(clock12));

    GtkWidget* left = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
    GtkWidget* right = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
    gtk_box_pack_start(GTK_BOX(left),
                       group(view, kVideoModeGroup,
                             {add(view, kModeList, gtk_combo_box_text_new()),
                              add(view, kUseDesktopBox, gtk_check_button_new()),
                              add(view, kVSyncBox, gtk_check_button_new())}),
                       FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(left),
                       group(view, kGammaGroup,
                             {trackBar(view, kGammaBar), label(view, kBrightnessLabel),
                              add(view, kDefGammaBox, gtk_check_button_new())}),
                       FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(left),
                       group(view, kSoundGroup,
                             {add(view, kEnableMusicBox, gtk_check_button_new()), trackBar(view, kVolumeBar),
                              label(view, kVolumeLabel)}),
                       FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(right),
                       group(view, kOptionsGroup,
                             {add(view, kShowTimeBox, gtk_check_button_new()), add(view, kClock12Radio, clock12),
                              add(view, kClock24Radio, clock24), add(view, kShowFpsBox, gtk_check_button_new()),
                              add(view, kMouseExitBox, gtk_check_button_new())}),
                       FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(right),
                       group(view, kSceneGroup,
                             {add(view, kGalaxyBox, gtk_check_button_new()), label(view, kCameraSpeedLabel),
                              add(view, kSpeedList, gtk_combo_box_text_new()),
                              add(view, kWideScreenBox, gtk_check_button_new())}),
                       FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(right),
                       group(view, kProductsGroup,
                             {label(view, kVisitLabel), add(view, kVisitButton, gtk_button_new()),
                              add(view, kAboutButton, gtk_button_new())}),
                       FALSE, FALSE, 0);
    // Has to follow the groups above: looking up an id that is not registered yet would add a null
    // widget to the map, which sync would then walk over.
    for (int radio : {kClock12Radio, kClock24Radio}) gtk_widget_set_margin_start(view.widgets[radio], 20);
    // A label's access key moves to the control it names.
    const std::pair<GtkWidget*, int> namers[] = {
        {gtk_frame_get_label_widget(GTK_FRAME(view.widgets[kVideoModeGroup])), kModeList},
        {view.widgets[kBrightnessLabel], kGammaBar},
        {view.widgets[kVolumeLabel], kVolumeBar},
        {view.widgets[kCameraSpeedLabel], kSpeedList},
    };
    for (const auto& [namer, named] : namers) gtk_label_set_mnemonic_widget(GTK_LABEL(namer), view.widgets[named]);

    GtkWidget* columns = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 8);
    gtk_box_pack_start(GTK_BOX(columns), left, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(columns), right, TRUE, TRUE, 0);
    GtkWidget* content = gtk_dialog_get_content_area(GTK_DIALOG(view.window));
    gtk_container_set_border_width(GTK_CONTAINER(columns), 8);
    gtk_box_pack_start(GTK_BOX(content), columns, TRUE, TRUE, 0);

    GtkDialog* dialog = GTK_DIALOG(view.window);
    // The bottom row answers through the dialog's response (Escape and closing the window give Cancel),
    // in GNOME's order: Cancel, then OK at the right.
    registerControl(view, kRestoreDefaultsButton, gtk_dialog_add_button(dialog, "", kRestoreDefaultsButton));
    // Registered without a "clicked" handler, since the loop in showConfigurationDialog presses
    // the logic when the response arrives; a handler would press it a second time. The empty
    // captions are filled by sync.
    registerControl(view, kCancelButton, gtk_dialog_add_button(dialog, "", GTK_RESPONSE_CANCEL));
    registerControl(view, kOkButton, gtk_dialog_add_button(dialog, "", GTK_RESPONSE_OK));
    gtk_dialog_set_default_response(dialog, GTK_RESPONSE_OK);
    g_signal_connect(view.window, "key-press-event", G_CALLBACK(onKeyPressed), nullptr);
}

// Keeps the dialog above a window of another program, named by its X id.
void stayAbove(GtkWidget* window, NativeWindowHandle parentWindow) {
    GdkDisplay* display = gtk_widget_get_display(window);
    // Zero means no parent, and on a display other than X11 an X id names nothing.
    if (parentWindow == 0 || !GDK_IS_X11_DISPLAY(display)) return;
    GdkWindow* parent = gdk_x11_window_foreign_new_for_display(display, parentWindow);
    if (parent == nullptr) return;  // no such window: the dialog stands alone
    // The GDK window exists only once the widget is realized, and the link to the parent is set
    // before the dialog is first shown.
    gtk_widget_realize(window);
    gdk_window_set_transient_for(gtk_widget_get_window(window), parent);
    // The dialog now owns the reference to the parent's GDK window and drops it when it is
    // destroyed.
    g_object_set_data_full(G_OBJECT(window), "vantor-parent", parent, g_object_unref);
}

}  // namespace

// Runs the dialog to its end and returns 1 when the settings were stored, 2 when the user
// cancelled, and 0 when GTK could not start, in which case the logic is not touched.
int showConfigurationDialog(DialogLogic& logic, NativeWindowHandle parentWindow) {
    if (!gtk_init_check(nullptr, nullptr)) return 0;
    DialogView view(logic);
    view.window = gtk_dialog_new();
    gtk_window_set_modal(GTK_WINDOW(view.window), TRUE);
    gtk_window_set_resizable(GTK_WINDOW(view.window), FALSE);
    gtk_window_set_position(GTK_WINDOW(view.window), GTK_WIN_POS_CENTER);
    build(view);
    stayAbove(view.window, parentWindow);
    // Shows every widget, so sync has to come after it: in the other order, controls the logic
    // wants hidden would appear.
    gtk_widget_show_all(view.window);
    sync(view);

    int result = 2;
    for (;;) {
        // Returns at each response but leaves the window in place, so the loop can run the same
        // dialog again.
        const int response = gtk_dialog_run(GTK_DIALOG(view.window));
        if (response == kRestoreDefaultsButton) {
            logic.press(kRestoreDefaultsButton);
            sync(view);
            continue;
        }
        // Cancel, Escape and closing the window all arrive here, as responses other than OK.
        if (response != GTK_RESPONSE_OK) {
            logic.press(kCancelButton);
            break;
        }
        DialogOutcome outcome = logic.press(kOkButton);
        if (outcome == DialogOutcome::Stored) {
            result = 1;
            break;
        }
        // OK did not store, so the dialog stays open with the logic's present state, and the loop
        // goes round again, after an error message if storing failed.
        sync(view);
        if (outcome == DialogOutcome::StoreFailed) showError(view, logic.storeFailureText());
    }
    // The events still pending are then handled, so the window is taken off the screen before the
    // caller goes on without a GTK main loop.
    gtk_widget_destroy(view.window);
    while (gtk_events_pending()) gtk_main_iteration();
    return result;
}

}  // namespace vantor::platform
