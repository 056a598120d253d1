/*
 * Works out from a window's layout each control's pixel rectangle and the part of it left visible
 * by the picture boxes containing it, and answers which control lies at a point. The constructor
 * places containers before their contents, so a contained control is offset by its box's inside
 * and clipped by it. It then files each control under its container or among the top-level
 * controls, in stored order. Hit testing walks those lists from the first stored, trying a box's
 * children before the box.
 */
#include "framework/WindowGeometry.h"

#include "framework/Twips.h"

#include <functional>
#include <map>

QRect WindowGeometry::insideOf(const ControlSpec& box, const QRect& rect)
{
    // With a border, 2 pixels come off each side: a box 100 wide at x 10 has an inside starting at
    // x 12, 96 wide.
    const int border = box.border ? sunkenBorderWidth : 0;
    return rect.adjusted(border, border, -border, -border);
}

WindowGeometry::WindowGeometry(const WindowSpec& spec)
{
    std::map<ControlKey, int> indexOf;
    m_nodes.reserve(spec.controls.size());
    for (const ControlSpec& c : spec.controls) {
        indexOf[c.key] = int(m_nodes.size());
        m_nodes.push_back(Node{&c, {}, {}, {}});
    }
    // Containers are laid out before what they hold, whatever the stored order.
    std::vector<bool> done(m_nodes.size(), false);
    std::function<void(int)> place = [&](int i) {
        if (done[size_t(i)])
            return;
        done[size_t(i)] = true;
        Node& n = m_nodes[size_t(i)];
        const ControlSpec& c = *n.control;
        QPoint origin(0, 0);
        // A top-level control reaches this clip only at 100000 pixels from the origin.
        QRect clip(-100000, -100000, 200000, 200000);
        if (c.container) {
            const int box = indexOf.at(*c.container);
            place(box);
            const Node& b = m_nodes[size_t(box)];
            const QRect inside = insideOf(*b.control, b.rect);
            origin = inside.topLeft();
            clip = b.clip.intersected(inside);
        }
        if (c.kind == ControlKind::Line) {
            const QPoint a = twips::toPixels(c.line.p1()) + origin;
            const QPoint z = twips::toPixels(c.line.p2()) + origin;
            // A line's rectangle is the box around its end points, grown by the line width on
            // every side. From (0,0) to (150,0) twips with width 1 gives pixels (0,0) to (10,0),
            // so the rect runs from (-1,-1) to (11,1).
            n.rect = QRect(a, z).normalized().adjusted(-c.lineWidth, -c.lineWidth, c.lineWidth, c.lineWidth);
        } else {
            n.rect = twips::toPixels(c.rect).translated(origin);
        }
        n.clip = clip;
    };
    for (int i = 0; i < int(m_nodes.size()); ++i) {
        place(i);
        const ControlSpec& c = *m_nodes[size_t(i)].control;
        if (c.container)
            m_nodes[size_t(indexOf.at(*c.container))].children.push_back(i);
        else
            m_topLevel.push_back(i);
    }
}

const WindowGeometry::Node* WindowGeometry::node(const ControlKey& key) const
{
    for (const Node& n : m_nodes)
        if (n.control->key == key)
            return &n;
    return nullptr;
}

std::vector<int> WindowGeometry::linkLabelsOver(int index) const
{
    const QRect under = m_nodes[size_t(index)].rect;
    std::vector<int> links;
    for (int i = 0; i < index; ++i) { // the first stored lies on top
        const Node& n = m_nodes[size_t(i)];
        if (n.control->kind == ControlKind::Label && n.control->linkCursor && n.rect.intersects(under))
            links.push_back(i);
    }
    return links;
}

const WindowGeometry::Node* WindowGeometry::hit(const std::vector<int>& order, QPoint pixel) const
{
    for (int i : order) { // first stored lies on top
        const Node& n = m_nodes[size_t(i)];
        // A control that takes no clicks is skipped together with all its children.
        if (!n.control->takesClicks() || !n.rect.contains(pixel) || !n.clip.contains(pixel))
            continue;
        if (!n.children.empty())
            if (const Node* inner = hit(n.children, pixel))
                return inner;
        return &n;
    }
    return nullptr;
}

const ControlSpec* WindowGeometry::controlAt(QPoint pixel) const
{
    const Node* n = hit(m_topLevel, pixel);
    return n ? n->control : nullptr;
}
