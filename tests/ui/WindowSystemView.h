// What a real display holds about the program's windows, read over a connection of the test's
// own (the display tests run on a display of their own, tests/support/XDisplay.h): what a window
// told the window manager, and what the window manager made of it; the request to minimise a
// window as its minimise button or a task bar sends it; and keys, clicks and the close box's
// request sent to a window, as its user gives them.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

class WindowSystemView {
public:
    WindowSystemView() : c_(xcb_connect(nullptr, nullptr)) {}
    explicit WindowSystemView(const std::string& display) : c_(xcb_connect(display.c_str(), nullptr)) {}
    ~WindowSystemView() { xcb_disconnect(c_); }
    WindowSystemView(const WindowSystemView&) = delete;
    WindowSystemView& operator=(const WindowSystemView&) = delete;

    bool Connected() const { return xcb_connection_has_error(c_) == 0; }
    // The window its WM_TRANSIENT_FOR names as its owner; 0 for none.
    xcb_window_t OwnerOf(xcb_window_t w)
    {
        const std::vector<std::uint32_t> v = Property(w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
        return v.empty() ? 0 : v[0];
    }
    bool Mapped(xcb_window_t w)
    {
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
        const bool mapped = a != nullptr && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        return mapped;
    }
    // WM_STATE: 1 normal, 3 iconic, 0 when the window manager has not set it.
    std::uint32_t WmState(xcb_window_t w)
    {
        const xcb_atom_t state = Atom("WM_STATE");
        const std::vector<std::uint32_t> v = Property(w, state, state);
        return v.empty() ? 0 : v[0];
    }
    // The window the window manager stacks on top of all it manages.
    xcb_window_t TopOfTheStack()
    {
        const std::vector<std::uint32_t> v = Property(Root(), Atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
        return v.empty() ? 0 : v.back();
    }
    xcb_window_t ActiveWindow()
    {
        const std::vector<std::uint32_t> v = Property(Root(), Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
        return v.empty() ? 0 : v[0];
    }
    // WM_CHANGE_STATE with IconicState, to the root window.
    void AskToMinimise(xcb_window_t w)
    {
        SendClientMessage(w, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                          Atom("WM_CHANGE_STATE"), 3 /* IconicState */, 0);
    }
    // The first mapped top-level window whose title (WM_NAME) is the text; 0 for none.
    xcb_window_t FindWindow(const std::string& title)
    {
        xcb_window_t found = 0;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, Root()), nullptr);
        if (tree == nullptr) return 0;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && found == 0; ++i)
            if (Mapped(children[i]) && Title(children[i]) == title) found = children[i];
        std::free(tree);
        return found;
    }
    // The window's size.
    std::pair<int, int> Size(xcb_window_t w)
    {
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
        const std::pair<int, int> size = g != nullptr ? std::pair<int, int>(g->width, g->height) : std::pair<int, int>(0, 0);
        std::free(g);
        return size;
    }
    // A press and release of the key (a keysym) sent to the window, as its user types it.
    void TypeKey(xcb_window_t w, std::uint32_t keysym)
    {
        const xcb_keycode_t code = KeyCodeOf(keysym);
        for (std::uint8_t type : {std::uint8_t{XCB_KEY_PRESS}, std::uint8_t{XCB_KEY_RELEASE}}) {
            xcb_key_press_event_t e{};
            e.response_type = type;
            e.detail = code;
            e.root = Root();
            e.event = w;
            e.same_screen = 1;
            xcb_send_event(c_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        }
        xcb_flush(c_);
    }
    // A press and release of the mouse button (1 left, 3 right) at the point of the window.
    void Click(xcb_window_t w, std::uint8_t button, int x, int y)
    {
        for (std::uint8_t type : {std::uint8_t{XCB_BUTTON_PRESS}, std::uint8_t{XCB_BUTTON_RELEASE}}) {
            xcb_button_press_event_t e{};
            e.response_type = type;
            e.detail = button;
            e.root = Root();
            e.event = w;
            e.event_x = static_cast<std::int16_t>(x);
            e.event_y = static_cast<std::int16_t>(y);
            e.same_screen = 1;
            if (type == XCB_BUTTON_RELEASE) e.state = static_cast<std::uint16_t>(XCB_BUTTON_MASK_1 << (button - 1));
            xcb_send_event(c_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        }
        xcb_flush(c_);
    }
    // WM_DELETE_WINDOW, as the window's close box sends it.
    void AskToClose(xcb_window_t w)
    {
        SendClientMessage(w, w, XCB_EVENT_MASK_NO_EVENT, Atom("WM_PROTOCOLS"), Atom("WM_DELETE_WINDOW"), XCB_CURRENT_TIME);
    }

private:
    // A client message about window w of the type with two values, sent to the destination.
    void SendClientMessage(xcb_window_t w, xcb_window_t destination, std::uint32_t mask, xcb_atom_t type, std::uint32_t first,
                           std::uint32_t second)
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = type;
        e.data.data32[0] = first;
        e.data.data32[1] = second;
        xcb_send_event(c_, 0, destination, mask, reinterpret_cast<const char*>(&e));
        xcb_flush(c_);
    }
    std::string Title(xcb_window_t w)
    {
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
        std::string title;
        if (r != nullptr && r->format == 8)
            title.assign(static_cast<const char*>(xcb_get_property_value(r)), static_cast<std::size_t>(xcb_get_property_value_length(r)));
        std::free(r);
        return title;
    }
    xcb_keycode_t KeyCodeOf(std::uint32_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const std::uint8_t first = setup->min_keycode, count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
        xcb_get_keyboard_mapping_reply_t* r = xcb_get_keyboard_mapping_reply(c_, xcb_get_keyboard_mapping(c_, first, count), nullptr);
        xcb_keycode_t code = 0;
        if (r != nullptr) {
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
            for (int i = 0; i < xcb_get_keyboard_mapping_keysyms_length(r) && code == 0; ++i)
                if (syms[i] == keysym) code = static_cast<xcb_keycode_t>(first + i / r->keysyms_per_keycode);
        }
        std::free(r);
        return code;
    }
    xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root; }
    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
        return atom;
    }
    std::vector<std::uint32_t> Property(xcb_window_t w, xcb_atom_t property, xcb_atom_t type)
    {
        std::vector<std::uint32_t> values;
        xcb_get_property_reply_t* r = xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, type, 0, 1024), nullptr);
        if (r != nullptr && r->format == 32) {
            const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
            values.assign(v, v + xcb_get_property_value_length(r) / 4);
        }
        std::free(r);
        return values;
    }

    xcb_connection_t* c_;
};

