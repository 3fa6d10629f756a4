// What a real display holds about the program's windows, read over a connection of the test's
// own (the display tests run on a display of their own, tests/support/XDisplay.h): what a window
// told the window manager, and what the window manager made of it; and the request to minimise
// a window as its minimise button or a task bar sends it.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

class WindowSystemView {
public:
    WindowSystemView() : c_(xcb_connect(nullptr, nullptr)) {}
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
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = Atom("WM_CHANGE_STATE");
        e.data.data32[0] = 3;   // IconicState
        xcb_send_event(c_, 0, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
        xcb_flush(c_);
    }

private:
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

