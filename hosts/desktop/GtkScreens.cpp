/*
 * Shows the screen a ScreenModel has open in a single GTK window, building the whole content anew
 * for each change instead of updating widgets. The model's listener just sets a dirty mark, which
 * pump() or shot() later turns into a rebuild. Presses travel the other way: a widget's signal
 * calls an on... method, which calls the model, and its change sets the mark again. This delay
 * matters, since a rebuild destroys the very button whose handler may still be running. The typed
 * name, the selected character and the open notebook page therefore live in members, not in
 * widgets.
 */
#include "hosts/desktop/GtkScreens.h"

#include <gtk/gtk.h>

#include <filesystem>

#include "engine/services/Platform.h"
#include "engine/services/Services.h"

namespace ZemHost {

namespace {

const char* const TAG = "screens";

// The selectors must match the class names passed to label() and addClass(). zem-current has to
// stay after zem-card: a card can carry both, and with equal weight the later rule decides the
// background.
const char* const kStyle =
    "window.zem-screens { background-color: #f6ecd4; }"
    ".zem-title { font-size: 20px; font-weight: bold; color: #7a3b12; }"
    ".zem-coins { font-size: 16px; font-weight: bold; color: #8a6a00; }"
    ".zem-message { font-size: 15px; color: #c0261c; }"
    ".zem-card { background-color: rgba(255, 255, 255, 0.55); border-radius: 8px; padding: 6px; }"
    ".zem-current { background-color: rgba(255, 214, 102, 0.8); }"
    ".zem-small { font-size: 12px; color: #5a4632; }"
    ".zem-price { font-weight: bold; color: #8a6a00; }";

// A button press with its argument: the view's method to call.
struct Press {
    // Not owned; the view destroys its window, and the buttons with it, in its destructor.
    GtkScreens* view;
    void (GtkScreens::*method)(int);
    int arg;
};

void pressed(GtkWidget*, gpointer data) {
    Press* p = static_cast<Press*>(data);
    (p->view->*p->method)(p->arg);
}

// Each connection owns its Press. GLib runs the deleter when the handler goes away, which happens
// at the latest when the button is destroyed, so rebuilds leave no Press behind.
void connectPress(GtkWidget* button, GtkScreens* view, void (GtkScreens::*method)(int), int arg) {
    g_signal_connect_data(button, "clicked", G_CALLBACK(pressed), new Press{view, method, arg},
                          [](gpointer d, GClosure*) { delete static_cast<Press*>(d); }, GConnectFlags(0));
}

// `chars` caps the natural width in characters, and 0 sets no cap. Wrapped text is aligned left
// because GTK centres labels by default; a word too long for a line is broken inside.
GtkWidget* label(const std::string& text, const char* cssClass = nullptr, bool wrap = false, int chars = 0) {
    GtkWidget* l = gtk_label_new(text.c_str());
    if (cssClass) gtk_style_context_add_class(gtk_widget_get_style_context(l), cssClass);
    if (wrap) {
        gtk_label_set_line_wrap(GTK_LABEL(l), TRUE);
        gtk_label_set_line_wrap_mode(GTK_LABEL(l), PANGO_WRAP_WORD_CHAR);
        gtk_label_set_xalign(GTK_LABEL(l), 0.0f);
    }
    if (chars > 0) gtk_label_set_max_width_chars(GTK_LABEL(l), chars);
    return l;
}

void addClass(GtkWidget* w, const char* cssClass) { gtk_style_context_add_class(gtk_widget_get_style_context(w), cssClass); }

// An insensitive button is greyed and gives no "clicked" to the player, so this flag is what holds
// back a press the view knows to be pointless.
GtkWidget* button(const std::string& text, bool sensitive) {
    GtkWidget* b = gtk_button_new_with_label(text.c_str());
    gtk_widget_set_sensitive(b, sensitive);
    return b;
}

// Equal minimum and maximum fix the number of columns whatever the window's width: flow(3) with
// seven cards gives rows of 3, 3 and 1. Selection is off so that a click is for the buttons and
// does not mark a card.
GtkWidget* flow(int perLine) {
    GtkWidget* f = gtk_flow_box_new();
    gtk_flow_box_set_selection_mode(GTK_FLOW_BOX(f), GTK_SELECTION_NONE);
    gtk_flow_box_set_max_children_per_line(GTK_FLOW_BOX(f), perLine);
    gtk_flow_box_set_min_children_per_line(GTK_FLOW_BOX(f), perLine);
    gtk_flow_box_set_homogeneous(GTK_FLOW_BOX(f), TRUE);
    gtk_flow_box_set_row_spacing(GTK_FLOW_BOX(f), 8);
    gtk_flow_box_set_column_spacing(GTK_FLOW_BOX(f), 8);
    return f;
}

// There is no horizontal scrolling, so the child's minimum width also limits how narrow the window
// can get. Extra height goes to this widget.
GtkWidget* scrolled(GtkWidget* child) {
    GtkWidget* s = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(s), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    gtk_container_add(GTK_CONTAINER(s), child);
    gtk_widget_set_vexpand(s, TRUE);
    return s;
}

}  // namespace

// Destroying the window takes its content along, so m_content needs no call of its own. The window
// is null when no screen was ever shown.
GtkScreens::~GtkScreens() {
    if (m_window) gtk_widget_destroy(m_window);
}

// Starts GTK on first need and remembers either outcome, so a run without a display tries once,
// logs once and then gets a quick false.
bool GtkScreens::ready() {
    if (m_ready || m_failed) return m_ready;
    if (!gtk_init_check(nullptr, nullptr)) {
        Zem::platformLog(Zem::LogPriority::Warn, TAG, "no display for the screens' window");
        m_failed = true;
        return false;
    }
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, kStyle, -1, nullptr);
    // Application priority places these rules above the theme's. The GDK screen keeps its own
    // reference to the provider, which is why ours is released next.
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
    m_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    addClass(m_window, "zem-screens");
    gtk_window_set_default_size(GTK_WINDOW(m_window), 1040, 640);
    gtk_window_set_position(GTK_WINDOW(m_window), GTK_WIN_POS_CENTER);
    // The title bar's close goes through the model, as the Close button does, so the game hears of
    // it. Returning TRUE stops GTK from destroying the window; the rebuild that finds no open
    // screen hides it.
    g_signal_connect(m_window, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer view) -> gboolean {
                         static_cast<GtkScreens*>(view)->onClose();
                         return TRUE;  // hidden, not destroyed
                     }),
                     this);
    m_ready = true;
    return true;
}

// Both callbacks capture this view, so the model must not call them once the view is gone. The
// model is not owned either and has to outlive the use of the window.
void GtkScreens::attach(ScreenModel& model) {
    m_model = &model;
    model.setListener([this] { m_dirty = true; });
    model.setShooter([this](const std::string& path) { return shot(path); });
}

// ready() is asked only when something changed, so GTK is not started in a run that opens no
// screen. Events are handled without blocking. A press handled here sets the mark after the check
// above it, so its redraw comes with the next call.
void GtkScreens::pump() {
    if (m_dirty && ready()) rebuild();
    if (!m_ready) return;
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

// The path is relative to the asset folder. The aspect ratio is kept, so the size is a box to fit
// in: a 100 x 50 picture asked for at 64 x 64 comes out 64 x 32. A picture that can't be loaded
// becomes an empty widget of the full size, which keeps the layout in place.
GtkWidget* GtkScreens::picture(const std::string& path, int width, int height) const {
    const std::string file = m_assets + "/" + path;
    GError* error = nullptr;
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file_at_scale(file.c_str(), width, height, TRUE, &error);
    if (!pixbuf) {
        Zem::platformLog(Zem::LogPriority::Debug, TAG, "no picture %s: %s", path.c_str(),
                         error ? error->message : "");
        if (error) g_error_free(error);
        GtkWidget* empty = gtk_image_new();
        gtk_widget_set_size_request(empty, width, height);
        return empty;
    }
    GtkWidget* image = gtk_image_new_from_pixbuf(pixbuf);
    // The image widget holds its own reference.
    g_object_unref(pixbuf);
    return image;
}

void GtkScreens::rebuild() {
    // Cleared before building, so that a mark set meanwhile is kept for the next pump.
    m_dirty = false;
    if (!m_model || !m_window) return;
    if (m_content) gtk_widget_destroy(m_content);
    m_content = nullptr;
    // These pointed into the content just destroyed; only newPlayerPage() sets them again.
    m_nameEntry = m_startButton = nullptr;
    const Screen screen = m_model->current();
    // Resetting m_shown makes the next opening count as fresh, even of the same screen.
    if (screen == Screen::None) {
        gtk_widget_hide(m_window);
        m_shown = Screen::None;
        return;
    }
    // A purchase, an upgrade or a new selection also rebuilds the open screen, and must not lose
    // the name, the selection or the page.
    if (screen != m_shown) {
        // A fresh screen starts on the page the game asked for, with an empty name field.
        m_notebookPage = m_model->page() == PAGE_SKILLS ? 1 : 0;
        m_name.clear();
        m_selected = FIRST_NEW_PLAYER_CHARACTER;
        m_shown = screen;
    }
    const ScreenTexts& t = m_model->texts();
    gtk_window_set_title(GTK_WINDOW(m_window), t.title.c_str());

    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
    gtk_container_set_border_width(GTK_CONTAINER(box), 12);
    GtkWidget* header = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
    gtk_box_pack_start(GTK_BOX(header), label(t.title, "zem-title"), FALSE, FALSE, 0);
    if (screen != Screen::NewPlayer) {
        // Widgets packed from the end line up from the right edge inwards, so the amount is
        // outermost and the coin stands to its left.
        gtk_box_pack_end(GTK_BOX(header), label(t.coins, "zem-coins"), FALSE, FALSE, 0);
        gtk_box_pack_end(GTK_BOX(header), picture("store/coinImg.png", 24, 24), FALSE, FALSE, 0);
    }
    gtk_box_pack_start(GTK_BOX(box), header, FALSE, FALSE, 0);
    GtkWidget* message = label(t.message, "zem-message");
    gtk_box_pack_start(GTK_BOX(box), message, FALSE, FALSE, 0);

    GtkWidget* page = screen == Screen::Store ? storePage() : screen == Screen::NewPlayer ? newPlayerPage() : playerPage();
    gtk_box_pack_start(GTK_BOX(box), page, TRUE, TRUE, 0);

    // The new-player page is left by its own Start button, so it gets no footer.
    if (screen != Screen::NewPlayer) {
        GtkWidget* footer = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
        GtkWidget* close = button(t.close, true);
        g_signal_connect(close, "clicked", G_CALLBACK(+[](GtkWidget*, gpointer view) {
                             static_cast<GtkScreens*>(view)->onClose();
                         }),
                         this);
        gtk_box_pack_end(GTK_BOX(footer), close, FALSE, FALSE, 0);
        gtk_box_pack_start(GTK_BOX(box), footer, FALSE, FALSE, 0);
    }
    m_content = box;
    gtk_container_add(GTK_CONTAINER(m_window), box);
    gtk_widget_show_all(m_window);
    // Has to follow show_all, which would make the empty message line visible again.
    if (t.message.empty()) gtk_widget_hide(message);
    gtk_window_present(GTK_WINDOW(m_window));
}

GtkWidget* GtkScreens::storePage() {
    // A card is the entry's board at 5/4 of its 256 x 128 pixels: the picture in the board's
    // round slot, the texts and the button on the light part.
    const int W = 320, H = 160;
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
    // What the player holds of each item, above the items to buy.
    gtk_box_pack_start(GTK_BOX(box), label(m_model->texts().itemsLine, "zem-small"), FALSE, FALSE, 0);
    GtkWidget* grid = flow(3);
    for (const StoreEntry& e : m_model->store()) {
        // A fixed container draws its children in the order they were put, so the board goes first
        // and the rest lies on top of it.
        GtkWidget* card = gtk_fixed_new();
        gtk_widget_set_size_request(card, W, H);
        gtk_fixed_put(GTK_FIXED(card), picture(e.board, W, H), 0, 0);
        gtk_fixed_put(GTK_FIXED(card), picture(e.picture, 64, 64), 26, 41);
        // The mark is centred on the picture: 26 + 64/2 and 22 + 72/2 both give 58 across, 41 +
        // 64/2 and 37 + 72/2 both give 73 down.
        if (e.done && !e.donePicture.empty()) gtk_fixed_put(GTK_FIXED(card), picture(e.donePicture, 72, 72), 22, 37);
        GtkWidget* texts = gtk_box_new(GTK_ORIENTATION_VERTICAL, 2);
        gtk_widget_set_size_request(texts, 188, 84);
        gtk_box_pack_start(GTK_BOX(texts), label(e.title, nullptr, true, 20), FALSE, FALSE, 0);
        if (!e.subtitle.empty()) gtk_box_pack_start(GTK_BOX(texts), label(e.subtitle, "zem-small", true, 24), FALSE, FALSE, 0);
        gtk_fixed_put(GTK_FIXED(card), texts, 104, 22);
        GtkWidget* line = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
        // Starting at 104, the row ends at 292 of the card's 320 pixels; a height of -1 leaves it
        // to the contents.
        gtk_widget_set_size_request(line, 188, -1);
        gtk_box_pack_start(GTK_BOX(line), picture("store/coinImg.png", 18, 18), FALSE, FALSE, 0);
        gtk_box_pack_start(GTK_BOX(line), label(e.price, "zem-price"), FALSE, FALSE, 0);
        if (!e.count.empty()) gtk_box_pack_start(GTK_BOX(line), label(e.count, "zem-price"), FALSE, FALSE, 0);
        // An entry not bought with coins still shows its action, but greyed, as does one already
        // done.
        GtkWidget* act = button(e.action, e.coins && !e.done);
        // Passes the entry's own index, not its position in this loop; the model's buy() takes the
        // same one.
        connectPress(act, this, &GtkScreens::onBuy, e.index);
        gtk_box_pack_end(GTK_BOX(line), act, FALSE, FALSE, 0);
        gtk_fixed_put(GTK_FIXED(card), line, 104, 98);
        gtk_flow_box_insert(GTK_FLOW_BOX(grid), card, -1);
    }
    gtk_box_pack_start(GTK_BOX(box), scrolled(grid), TRUE, TRUE, 0);
    return box;
}

GtkWidget* GtkScreens::newPlayerPage() {
    const ScreenTexts& t = m_model->texts();
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
    GtkWidget* nameRow = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 8);
    gtk_box_pack_start(GTK_BOX(nameRow), label(t.name), FALSE, FALSE, 0);
    m_nameEntry = gtk_entry_new();
    // GTK counts characters here, so a name in a non-Latin script can take more than 32 bytes.
    gtk_entry_set_max_length(GTK_ENTRY(m_nameEntry), 32);
    // The kept name is put back before "changed" is connected, so restoring it does not call
    // onNameChanged() while the Start button is still missing.
    gtk_entry_set_text(GTK_ENTRY(m_nameEntry), m_name.c_str());
    g_signal_connect(m_nameEntry, "changed", G_CALLBACK(+[](GtkEditable*, gpointer view) {
                         static_cast<GtkScreens*>(view)->onNameChanged();
                     }),
                     this);
    gtk_box_pack_start(GTK_BOX(nameRow), m_nameEntry, TRUE, TRUE, 0);
    m_startButton = button(t.start, !m_name.empty());
    g_signal_connect(m_startButton, "clicked", G_CALLBACK(+[](GtkWidget*, gpointer view) {
                         static_cast<GtkScreens*>(view)->onStart();
                     }),
                     this);
    gtk_box_pack_start(GTK_BOX(nameRow), m_startButton, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), nameRow, FALSE, FALSE, 0);

    GtkWidget* grid = flow(11);
    // Filled by the selected character in the loop below; it stays empty when the list does not
    // hold that id.
    std::string info;
    for (const CharacterEntry& c : m_model->characters()) {
        GtkWidget* b = gtk_button_new();
        gtk_button_set_image(GTK_BUTTON(b), picture(c.portrait, 64, 64));
        gtk_button_set_relief(GTK_BUTTON(b), c.id == m_selected ? GTK_RELIEF_NORMAL : GTK_RELIEF_NONE);
        if (c.id == m_selected) {
            addClass(b, "zem-current");
            info = c.info;
        }
        connectPress(b, this, &GtkScreens::onSelectNewPlayer, c.id);
        gtk_flow_box_insert(GTK_FLOW_BOX(grid), b, -1);
    }
    gtk_box_pack_start(GTK_BOX(box), grid, FALSE, FALSE, 0);
    GtkWidget* chosen = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
    // The large picture is found by id alone: character 3 shows boss/3.png.
    gtk_box_pack_start(GTK_BOX(chosen), picture(Zem::createStringFromFormat("boss/%d.png", m_selected), 128, 128),
                       FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(chosen), label(info, nullptr, true, 60), TRUE, TRUE, 0);
    addClass(chosen, "zem-card");
    gtk_box_pack_start(GTK_BOX(box), chosen, FALSE, FALSE, 0);
    return box;
}

// The order in which the pages are appended is their number: characters 0, skills 1, as in
// PlayerPage and m_notebookPage. Changing it means changing those too.
GtkWidget* GtkScreens::playerPage() {
    const ScreenTexts& t = m_model->texts();
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
    gtk_box_pack_start(GTK_BOX(box), label(t.playerLine), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), label(t.itemsLine, "zem-small"), FALSE, FALSE, 0);
    GtkWidget* notebook = gtk_notebook_new();

    GtkWidget* characters = flow(4);
    for (const CharacterEntry& c : m_model->characters()) {
        GtkWidget* card = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
        addClass(card, "zem-card");
        if (c.current) addClass(card, "zem-current");
        gtk_box_pack_start(GTK_BOX(card), picture(c.portrait, 56, 56), FALSE, FALSE, 0);
        GtkWidget* texts = gtk_box_new(GTK_ORIENTATION_VERTICAL, 2);
        gtk_box_pack_start(GTK_BOX(texts), label(c.info, "zem-small", true, 18), FALSE, FALSE, 0);
        // One of three: a plain label for the character in use, a button to choose an unlocked
        // one, or the price with an unlock button.
        GtkWidget* act;
        if (c.current) {
            act = label(t.inUse, "zem-price");
        } else if (c.unlocked) {
            act = button(t.choose, true);
            connectPress(act, this, &GtkScreens::onChoose, c.id);
        } else {
            act = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
            gtk_box_pack_start(GTK_BOX(act), label(c.price, "zem-price"), FALSE, FALSE, 0);
            // A character without a store entry has storeIndex -1 and can't be unlocked here. The
            // press still sends the character's id, not the store index.
            GtkWidget* unlock = button(t.unlock, c.storeIndex >= 0);
            connectPress(unlock, this, &GtkScreens::onUnlock, c.id);
            gtk_box_pack_end(GTK_BOX(act), unlock, FALSE, FALSE, 0);
        }
        gtk_box_pack_end(GTK_BOX(texts), act, FALSE, FALSE, 0);
        gtk_box_pack_start(GTK_BOX(card), texts, TRUE, TRUE, 0);
        gtk_flow_box_insert(GTK_FLOW_BOX(characters), card, -1);
    }
    gtk_notebook_append_page(GTK_NOTEBOOK(notebook), scrolled(characters), gtk_label_new(t.charactersTab.c_str()));

    GtkWidget* skills = gtk_grid_new();
    gtk_grid_set_row_spacing(GTK_GRID(skills), 6);
    gtk_grid_set_column_spacing(GTK_GRID(skills), 12);
    gtk_container_set_border_width(GTK_CONTAINER(skills), 8);
    int row = 0;
    for (const SkillEntry& s : m_model->skills()) {
        gtk_grid_attach(GTK_GRID(skills), label(s.name, "zem-price"), 0, row, 1, 1);
        gtk_grid_attach(GTK_GRID(skills), label(s.level), 1, row, 1, 1);
        GtkWidget* description = label(s.description, "zem-small", true, 40);
        // The description takes the spare width, so the other columns stay as narrow as their
        // texts.
        gtk_widget_set_hexpand(description, TRUE);
        gtk_grid_attach(GTK_GRID(skills), description, 2, row, 1, 1);
        gtk_grid_attach(GTK_GRID(skills), label(s.cost, "zem-price"), 3, row, 1, 1);
        GtkWidget* up = button(t.upgrade, !s.atMax);
        connectPress(up, this, &GtkScreens::onUpgrade, s.type);
        gtk_grid_attach(GTK_GRID(skills), up, 4, row, 1, 1);
        ++row;
    }
    gtk_notebook_append_page(GTK_NOTEBOOK(notebook), scrolled(skills), gtk_label_new(t.skillsTab.c_str()));
    // A notebook refuses to switch to a page whose child is not visible, so the pages are shown
    // before the kept one is selected.
    gtk_widget_show_all(notebook);
    gtk_notebook_set_current_page(GTK_NOTEBOOK(notebook), m_notebookPage);
    // Connected last: appending the first page and restoring the kept one both switch pages, and
    // the first of these would overwrite m_notebookPage with 0.
    g_signal_connect(notebook, "switch-page", G_CALLBACK(+[](GtkNotebook*, GtkWidget*, guint page, gpointer view) {
                         static_cast<GtkScreens*>(view)->onPageSwitched(static_cast<int>(page));
                     }),
                     this);
    gtk_box_pack_start(GTK_BOX(box), notebook, TRUE, TRUE, 0);
    return box;
}

// Draws the window's widgets into an image of our own, so other windows lying over it do not
// appear. False without an open screen, a display or a usable size, or when the file can't be
// written.
bool GtkScreens::shot(const std::string& path) {
    if (!m_model || !m_model->inFront() || !ready()) return false;
    // A scripted command may have changed the model since the last pump. The event loop after this
    // is capped at 50 rounds so that a steady stream of events can't hold it.
    if (m_dirty) rebuild();
    // Laid out and drawn before it is read.
    for (int i = 0; i < 50 && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
    const int w = gtk_widget_get_allocated_width(m_window), h = gtk_widget_get_allocated_height(m_window);
    // A widget not laid out yet reports a size of 1 x 1, which leaves nothing to draw.
    if (w <= 1 || h <= 1) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(m_window, cr);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

// The results are dropped on purpose: the model puts a refusal into texts().message, and the
// rebuild shows it.
void GtkScreens::onBuy(int index) { m_model->buy(index); }
void GtkScreens::onChoose(int id) { m_model->chooseCharacter(id); }
void GtkScreens::onUnlock(int id) { m_model->unlockCharacter(id); }
void GtkScreens::onUpgrade(int type) { m_model->upgradeSkill(type); }
void GtkScreens::onClose() { m_model->close(); }
void GtkScreens::onPageSwitched(int page) { m_notebookPage = page; }

// The selection is the view's own and unknown to the model, so no listener call would follow; the
// mark is set by hand.
void GtkScreens::onSelectNewPlayer(int id) {
    m_selected = id;
    m_dirty = true;
}

// Start is switched directly, without a rebuild, which would replace the entry and take the cursor
// from the player with each letter. The text belongs to GTK and is copied.
void GtkScreens::onNameChanged() {
    m_name = gtk_entry_get_text(GTK_ENTRY(m_nameEntry));
    if (m_startButton) gtk_widget_set_sensitive(m_startButton, !m_name.empty());
}

// After a refusal the view stays open, and the kept name and selection fill it again.
void GtkScreens::onStart() { m_model->startNewPlayer(m_name, m_selected); }

}  // namespace ZemHost
