#pragma once

#include <string_view>

namespace fennick {

/// The player's gold, keys and play count. A change of gold or keys also tells the top bar.
class Profile {
public:
    /// Sees to it that the first skill is owned, and that a skill is equipped.
    Profile();

    int GetGold() const;
    int GetKey() const;
    /// A negative amount spends. `_analytic` names the source, for the reader only.
    void AddGold(int goldBonus, std::string_view _analytic);
    /// The top bar hears only of a single key.
    void AddKey(int amount, std::string_view _analytic);

    int GetNumberPlay() const;
    void SetNumberPlay(int plays);
};

}  // namespace fennick
