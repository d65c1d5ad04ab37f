/// The glyphs of the fight's labels, rendered while it loads so that none is rendered in play.
#pragma once

/// The numbers of the bars, tiles, items, states and knock-outs.
void prepareFightGlyphs();
