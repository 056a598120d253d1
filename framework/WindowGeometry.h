#pragma once

#include "framework/WindowSpec.h"

#include <QPoint>
#include <QRect>
#include <vector>

// Where each control of a window lies in pixels, and how they stack: controls
// stored earlier lie on top of those stored later; the controls inside a
// picture box lie on top of that box and are clipped by it.
class WindowGeometry {
public:
    struct Node {
        const ControlSpec* control = nullptr;
        QRect rect;                // pixels, relative to the window's inner area
        QRect clip;                // what of it can be seen: the containers' insides
        std::vector<int> children; // controls inside a picture box, in stored order
    };

    explicit WindowGeometry(const WindowSpec& spec);

    const std::vector<Node>& nodes() const { return m_nodes; }
    const std::vector<int>& topLevel() const { return m_topLevel; }
    const Node* node(const ControlKey& key) const;

    // The link labels that lie on top of node `index` and overlap it: they
    // cover gaps left in its text.
    std::vector<int> linkLabelsOver(int index) const;

    // The sunken border of picture boxes and text boxes takes two pixels on
    // every side, inside the control's rectangle.
    static constexpr int sunkenBorderWidth = 2;
    // Inside of a picture box or a text box (its rectangle less its border).
    static QRect insideOf(const ControlSpec& box, const QRect& rect);

    // The top-most control that takes clicks at a point, or null for the bare background.
    const ControlSpec* controlAt(QPoint pixel) const;

private:
    const Node* hit(const std::vector<int>& order, QPoint pixel) const;

    std::vector<Node> m_nodes; // in stored order
    std::vector<int> m_topLevel;
};
