/// What a fight draws while it is played. A texture that receives pixels between two draw calls of
/// a frame makes the rasteriser finish the earlier ones first, so that frame is a slow one.

#include "tests/Classes/battle/BattleScenario.h"

namespace {

using DrawingInPlay = BattleScenario;

TEST_F(DrawingInPlay, NoTextureReceivesPixelsWhileAFrameDraws) {
    fight();
    int frames = 0;
    // Each kind's link changes the numbers on the bars, and the monster's attack those of the hero.
    for (const ELE_NAME kind : eleNames) {
        linkOf(kind);
        for (int frame = 0; frame < 90; ++frame, ++frames) {
            step();
            director().draw();
            EXPECT_EQ(director().uploadsWhileDrawing(), 0) << "frame " << frames;
        }
    }
}

}  // namespace
