#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Image;
class Text;

/// One entry of a ranking, as a caller hands it over.
struct InfoElementLeaderboard {
    /// From 1.
    int Rank = 1;
    /// How much the character has grown.
    float Scale = 1;
    std::string Name;
};

/// A row of the in-level ranking: place, size and name.
class ElementLeaderboard : public Component {
public:
    static void Describe(Schema<ElementLeaderboard>& schema);

    void SetLayout(const InfoElementLeaderboard& data);

    Ref<Text> txtRank;
    Ref<Text> txtScale;
    Ref<Text> txtName;
};

/// A row of the final ranking, with the gold that the place pays.
class ElementLeaderboardEndgame : public Component {
public:
    static void Describe(Schema<ElementLeaderboardEndgame>& schema);

    void SetLayout(const InfoElementLeaderboard& data);

    Ref<Text> txtRank;
    Ref<Text> txtName;
    Ref<Text> txtGold;
};

/// The in-level ranking: the leaders, and below them a row of its own for the next in line.
class UiLeaderBoardIngame : public UICanvas {
public:
    static void Describe(Schema<UiLeaderBoardIngame>& schema);

    /// Needs an entry for every row.
    void SetLayout(const std::vector<InfoElementLeaderboard>& list);

    std::vector<Ref<ElementLeaderboard>> ListElementLeaderboards;
    Ref<ElementLeaderboard> myElementLeaderboard;
};

/// Marks the strip of portraits that are crossed out as their characters are caught.
class UIKillCounter : public Component {
public:
    static void Describe(Schema<UIKillCounter>& schema);
};

/// One portrait of the strip, crossed out while its character is out of play.
class UIKillCounterItem : public Component {
public:
    static void Describe(Schema<UIKillCounterItem>& schema);

    void SetAlive(bool isAlive);

    Ref<Image> imgDead;

private:
    Tween punch;
};

/// "x1.25": at most two decimals, and none that are zero.
std::string FormatLeaderboardScale(float scale);

}  // namespace fennick
