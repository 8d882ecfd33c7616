// Lobby camera points, held in the hub's `curRoomCamera`.
#pragma once

#include "foundation/EnumNames.h"

enum class eCam : int { Begin = 0, Room, Player, Ball, Stadium, None };

template <> struct EnumNames<eCam> {
    static constexpr std::string_view list[] = {"Begin", "Room", "Player", "Ball", "Stadium", "None"};
};
