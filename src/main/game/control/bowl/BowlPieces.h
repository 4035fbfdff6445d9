#pragma once

#include "main/game/control/Kit.h"

namespace orvane::game::control {

/// A coin whose art has the faces `red` and `white`. It starts with neither shown.
class Coin : public Clip {
public:
    enum class Face { None, Red, White };

    explicit Coin(QQuickItem& art) : Clip(art) {}

    void show(Face face) {
        part("red").setVisible(face == Face::Red);
        part("white").setVisible(face == Face::White);
    }
    void reset() { show(Face::None); }
};

/// A fish-prawn-crab die. The named parts of its art are its faces.
class Die : public Clip {
public:
    explicit Die(QQuickItem& art) : Clip(art) {}

protected:
    /// A name that no face has shows none.
    void showFace(const QString& name) {
        for (QQuickItem* face : partsOf())
            face->setVisible(face->objectName() == name);
    }
};

} // namespace orvane::game::control
