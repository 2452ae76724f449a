// What stands on a cell, as plain data. A piece carries it along when it falls or is swapped.
#pragma once

#include <array>

namespace pookle {

// The values of `ctypeid`: one of the six colours, or one of the codes below.
inline constexpr std::array colourtable{'a', 'b', 'c', 'd', 'e', 'f'};

namespace code {
inline constexpr char colourBomb = 'z';
inline constexpr char carrot = '*';
inline constexpr char fixed = '~';  // Matches nothing: crate, flower, chick, orb, soldier, keyhole.
inline constexpr char hole = '-';
inline constexpr char empty = ' ';
}  // namespace code

[[nodiscard]] constexpr bool isColour(char ctypeid) {
    return ctypeid >= colourtable.front() && ctypeid <= colourtable.back();
}

enum class Special : char {
    none = 0,
    striped = '1',
    wrapped = '2',
    waiting = '3',  // Has blasted once, and blasts again in the next match step.
    keyhole = '4',  // The opened keyhole.
    lastHit = '5',  // The last orb key, or a pest or ice crawler with one hit left.
    colourBomb = 'z',
};

enum class Direction { horizontal, vertical };

// What a mystery piece hides.
enum class MysteryItem { none, striped, wrapped, colourBomb, PIE, CRATE, LOCK, WORM, BOMB, EGG };

enum class SoldierPart { none, head, middle, foot };

struct Contents {
    char ctypeid = code::empty;
    Special special = Special::none;
    Direction direction = Direction::vertical;  // The line that a striped piece clears.
    MysteryItem theitem = MysteryItem::none;

    bool istwirl = false;  // A crate.
    bool isicing = false;  // A flower.
    bool islock = false;   // Under a net.
    bool isbear = false;   // A pookle piece.
    bool isegg = false;
    bool isparrot = false;  // The butterfly sits on it.
    bool iskey = false;
    char iskeyhole = 0;   // The colour under the closed keyhole.
    bool isstar = false;  // The keyhole, closed or opened, until it has fired.
    bool isorb = false;
    bool isorbkey = false;
    bool isfrozen = false;
    bool hasdynamite = false;
    int isworm = 0;        // Hits left of a chick,
    int ispest = 0;        // of the pest,
    int iscrawler = 0;     // of the ice crawler;
    int isnutcracker = 0;  // straps left on a part of a toy soldier.
    SoldierPart soldier = SoldierPart::none;

    bool operator==(const Contents&) const = default;

    [[nodiscard]] bool ismystery() const { return theitem != MysteryItem::none; }
    [[nodiscard]] bool iscarrot() const { return ctypeid == code::carrot; }
    [[nodiscard]] bool issoldier() const { return soldier != SoldierPart::none; }
    [[nodiscard]] bool iscreature() const { return ispest > 0 || iscrawler > 0; }

    // A colour and nothing else.
    [[nodiscard]] bool isplain() const {
        return isColour(ctypeid) && *this == Contents{.ctypeid = ctypeid};
    }
    // Takes a hit from a cleared neighbour.
    [[nodiscard]] bool isobstacle() const {
        return istwirl || isicing || isworm > 0 || isfrozen || isnutcracker > 0;
    }
    // When marked it loses its net or a hit, and so never turns into a special piece.
    [[nodiscard]] bool isshielded() const { return islock || iscreature(); }

    // What the line scan reads.
    [[nodiscard]] char symbol() const { return isfrozen ? code::fixed : ctypeid; }

    [[nodiscard]] bool canswap() const {
        return ctypeid != code::hole && ctypeid != code::empty && !isobstacle() && !issoldier() &&
               !islock && iskeyhole == 0;
    }
    [[nodiscard]] bool canblast() const {
        return ctypeid != code::hole && ctypeid != code::colourBomb && !iscarrot() && isworm == 0 &&
               iskeyhole == 0 && !isorb && !issoldier() && special != Special::waiting;
    }
};

}  // namespace pookle
