/// The battle's big moments: a knock-out, the victory, and the hero in danger.
#pragma once

namespace engine {
class Node;
}

namespace fanfares {

/// Announces that `fallen` of the fight's `monsters` are down. Returns the seconds until the fight
/// may go on.
float knockOut(engine::Node& battle, int fallen, int monsters);

/// Renders the glyphs of every tally of monsters.
void prepareGlyphs();

/// Returns the seconds until it has played.
float victory(engine::Node& battle);

/// Has the loader read what they show that is not a frame of the fight's sheets.
void prefetch();

/// Reddens the window's edges for a moment, and then removes the flash (`gameHongBgBack`).
void flashRed(engine::Node& battle);

}  // namespace fanfares
