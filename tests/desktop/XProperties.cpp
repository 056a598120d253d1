/*
 * Reads atoms and window properties over an XCB connection, each call waiting for its reply, and
 * turns a property's raw bytes into 32-bit values.
 */
#include "XProperties.h"

#include <cstdlib>
#include <cstring>

std::vector<uint32_t> Property::cardinals() const
{
    // The count rounds down: 10 bytes give two values, and the last 2 bytes are dropped.
    std::vector<uint32_t> values(size_t(bytes.size()) / sizeof(uint32_t));
    if (!values.empty()) // an absent property has no bytes to copy from
        std::memcpy(values.data(), bytes.constData(), values.size() * sizeof(uint32_t));
    return values;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

Property readProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name)
{
    // Asks for the value from offset 0, of any type, up to 1 << 20 32-bit units. Without a reply,
    // the Property keeps type NONE, so exists() is false.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 20), nullptr);
    Property p;
    if (reply) {
        p.type = reply->type;
        p.format = reply->format;
        p.bytes =
            QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        std::free(reply);
    }
    return p;
}
