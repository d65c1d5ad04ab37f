/*
 * Builds a guide out of separate tagged children of the guided screen and later finds them again
 * by those tags, so no state is kept here. The mask lies one step below the text box, arrow, hand
 * and rings. The text box has to be added before the arrow, which takes its place from it. The
 * functions that change a guide look up each piece first and pass over those that are absent.
 */
#include "Classes/comm/GuideOverlay.h"

#include "Classes/comm/CommFunc.h"

using namespace engine;

namespace guide {

namespace {

constexpr int kMaskOpacity = 178;
constexpr TextStyle kTextStyle{29, {245, 239, 210}};
constexpr int kTextLines = 4;
constexpr float kTextMargins = 30;
constexpr float kTextIndent = 10;
constexpr int kRingCount = 3;
constexpr float kRingSeconds = 1.5f;

// The earlier overlay goes first, so that the tag names at most one and two shades never darken
// the screen twice.
Node& replaceOverlay(Node& screen) {
    screen.removeChild(TAG_HELP_OVERLAY);
    return *screen.add(make<Layer>(), kMaskZ, TAG_HELP_OVERLAY);
}

Node& addShade(Node& parent) {
    return *parent.add(make<ColourLayer>(kBlack, kMaskOpacity), kMaskZ, 0);
}

}  // namespace

// The shade is a child of the cutout node, which is what lets the holes show through it.
CutoutNode* showMask(Node& screen) {
    CutoutNode* mask = replaceOverlay(screen).add(make<CutoutNode>(), kMaskZ, 0);
    mask->setSize(windowSize());
    addShade(*mask);
    return mask;
}

// The shade hangs straight from the overlay, with no cutout node between them to take holes.
void dim(Node& screen, Vec2 size) {
    addShade(replaceOverlay(screen)).setSize(size);
}

CutoutNode* showMask(Node& screen, std::string_view holeFrame, Vec2 at) {
    CutoutNode* mask = showMask(screen);
    cutHole(*mask, holeFrame, at);
    return mask;
}

Sprite* cutHole(CutoutNode& mask, std::string_view frame, Vec2 at) {
    Sprite* hole = mask.addHole(make<Sprite>(frame));
    hole->setPosition(at);
    return hole;
}

SpriteItem* addTextBox(Node& screen, const std::string& textKey, std::optional<float> y,
                       MenuItem::Handler onTap, std::optional<float> textWidth) {
    constexpr const char* kFrame = "first_xiakuang.png";
    Menu* menu = screen.add(make<Menu>(), kZ, TAG_HELP_MENU);
    SpriteItem* box = addItem(*menu, kFrame, kFrame, {}, TAG_HELP_TEXTBOX, std::move(onTap));
    // The position is the box's centre, so without a `y` half its height puts its lower edge at 0:
    // a box 120 high stands at 60.
    box->setPosition({windowCentre().x, y.value_or(box->height() / 2)});

    // The text is a child of the screen and not of the box, so whatever moves or hides the box
    // must do the same to the text.
    Label* text = addLabel(screen, CommFunc::getLocalString(textKey), kTextStyle,
                           box->position() + Vec2(kTextIndent, 0), kZ, TAG_HELP_TEXT);
    wrapLabel(*text, textWidth.value_or(box->width() - kTextMargins), kTextLines);
    return box;
}

Sprite* addArrow(Node& screen) {
    Sprite* arrow = addSprite(screen, "level_jiantou_img.png", {}, kZ, TAG_HELP_ARROW);
    if (const Node* box = piece(screen, TAG_HELP_TEXTBOX)) {
        const Rect area = box->bounds();
        arrow->setPosition({area.right() - arrow->width(), area.y + 2 * (arrow->height() / 3)});
    }
    // The rise and the fall are equal, so the arrow does not drift however long it bobs.
    arrow->run(forever(sequence(moveBy(0.2f, {0, 10}), moveBy(0.5f, {0, -10}))));
    return arrow;
}

Sprite* addHand(Node& screen, Vec2 at) {
    Sprite* hand = addSprite(screen, "first_shou.png", at, kZ, TAG_HELP_HAND);
    hand->setAnchor({0.11f, 0.83f});  // the fingertip
    return hand;
}

Node* addRings(Node& screen, Vec2 at) {
    Node* rings = screen.add(make<Node>(), kZ, TAG_HELP_RINGS);
    rings->setPosition(at);
    for (int index = 0; index < kRingCount; ++index) {
        Sprite* ring = addSprite(*rings, "img_help_quan.png", {});
        ring->setScale(0.0f);
        const auto spread = [ring] {
            ring->run(forever(sequence(together(scaleTo(kRingSeconds, 2.0f), fadeOut(kRingSeconds)),
                                       scaleTo(0, 0.1f))));
        };
        // The delay stands outside the endless loop, so it staggers only the start: the rings set
        // out at 0, 0.5 and 1 second, evenly spread over one cycle of 1.5. Until its turn a ring
        // has scale 0 and is not seen.
        ring->run(
            sequence(delay(static_cast<float>(index) * kRingSeconds / kRingCount), call(spread)));
    }
    return rings;
}

// The text box is a child of the menu, one level deeper than the other pieces, so a plain child
// lookup on the screen would miss it.
Node* piece(const Node& screen, int tag) {
    const Node* parent = tag == TAG_HELP_TEXTBOX ? screen.child(TAG_HELP_MENU) : &screen;
    return parent ? parent->child(tag) : nullptr;
}

void setText(Node& screen, const std::string& textKey) {
    if (auto* text = screen.child<Label>(TAG_HELP_TEXT)) {
        text->setText(CommFunc::getLocalString(textKey));
    }
}

void moveTextBox(Node& screen, float y) {
    const Node* box = piece(screen, TAG_HELP_TEXTBOX);
    // All three pieces shift by the same amount, which keeps their arrangement: a box going from
    // 200 to 500 raises its text and arrow by 300. Without a box nothing moves.
    const float rise = box ? y - box->y() : 0;
    for (const int tag : {TAG_HELP_TEXTBOX, TAG_HELP_TEXT, TAG_HELP_ARROW}) {
        if (Node* node = piece(screen, tag)) {
            node->setY(node->y() + rise);
        }
    }
}

void setShown(Node& screen, std::initializer_list<int> tags, bool shown) {
    for (const int tag : tags) {
        if (Node* node = piece(screen, tag)) {
            node->setVisible(shown);
        }
    }
}

void pointAt(Node& screen, Vec2 at) {
    if (Node* hand = screen.child(TAG_HELP_HAND)) {
        // A drag begun by showDrag runs without end and may be halfway through a fade, so it is
        // stopped before opacity and position are set.
        hand->stopActions();
        hand->setOpacity(kOpaque);
        hand->setVisible(true);
        hand->setPosition(at);
    }
}

void showDrag(Node& screen, Vec2 from, Vec2 to) {
    pointAt(screen, from);
    if (Node* hand = screen.child(TAG_HELP_HAND)) {
        // The fade starts at 0.9 seconds, just before the move ends at 1, and is over at 1.4.
        // After one more second the hidden hand jumps back to `from` and reappears.
        hand->run(forever(sequence(together(moveTo(1, to), sequence(delay(0.9f), fadeOut(0.5f))),
                                   delay(1), together(moveTo(0, from), fadeIn(0.1f)))));
    }
}

void remove(Node& screen) {
    // The text box is not listed because it goes with its menu.
    for (const int tag : {TAG_HELP_OVERLAY, TAG_HELP_MENU, TAG_HELP_TEXT, TAG_HELP_HAND,
                          TAG_HELP_ARROW, TAG_HELP_RINGS}) {
        screen.removeChild(tag);
    }
}

}  // namespace guide
