/// Opening the next area of the world map once every fight of an area has a star.
#pragma once

/// Whether the area is complete and the one after it still locked. The last area has none.
bool isOpenNextMap(int areaTag);

/// If so, unlocks that area, selects it on the world map and has the map announce it.
/// Returns whether it did.
bool openNextMap(int areaTag);
/// Opens the area after the furthest open one, if it is due.
void openEarnedArea();
