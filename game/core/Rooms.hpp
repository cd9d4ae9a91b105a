#pragma once

namespace petnook {

// The room the pet is in. The shower room has no value: entering it leaves the active room as it was.
enum class Rooms { Livingroom = 0, Kitchen = 1, Toalet = 2, Bedroom = 3, Recording = 4 };

const char* RoomName(Rooms r);

}  // namespace petnook
