// How the board's special occupants leave or move. The board waits for each one's turning point.
#pragma once

#include <optional>

#include "fx/bursts.h"
#include "fx/sheets.h"

namespace pookle {

// They only show what happens: the caller keeps the score and removes the piece.
class Departures {
public:
    Departures(const EffectContext& context, BusyCounter& busy, Bursts& bursts, Sheets& sheets);

    void eggout(const Handle<Node>& piece, char wastypeid, const Handle<Node>& target,
                Size piecesize);
    void boingout(const Handle<Node>& piece, char wastypeid, Size piecesize);
    void bloomflower(const Handle<Node>& piece, char ctypeid, Size piecesize);
    // Without a destination (given in the pest's own layer) the pest vanishes.
    void movePest(const Handle<Node>& pest, std::optional<Vec2> destination, Action exec);
    void marchNutcracker(const Handle<Node>& head);
    // A marching soldier's spark trail. The particle set has no emitters for one, so none shows.
    static void sparkvert(const Handle<Node>& /*soldier*/) {}
    // Hides the chick. The board does not wait for its angel.
    void animateworm(const Handle<Node>& piece, Size piecesize);

private:
    Handle<Group> groupOver(const Handle<Node>& piece);

    Engine& engine_;
    KeySound& keysound_;
    BusyCounter& busy_;
    Bursts& bursts_;
    Sheets& sheets_;
};

}  // namespace pookle
