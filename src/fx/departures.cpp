/*
 * Plays the exits and moves of special pieces, mostly with new pictures placed over the piece on
 * the stage's root, so that the effect does not need the piece to stay. movePest animates the pest
 * itself, and animateworm hides the piece and runs its angel on a timer. The chained effects take
 * a hold from busy_ that keeps the board waiting, and they call bursts_ and keysound_ along the
 * way. Callers must pass a live piece, since its position is read at once.
 */
#include "fx/departures.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "audio/keysound.h"
#include "fx/pieceimages.h"

namespace pookle {
namespace {

constexpr float aboveScreen = -100;

// A pose that turns on from wherever the object stands when its step starts.
auto turnedBy(float degrees, Pose pose = {}) {
    // The pose is a private copy whose rotation is filled in when the step asks for it: a node
    // standing at 30 and turned by -120 heads for -90.
    return [degrees, pose](const Node& node) mutable {
        pose.rotation = node.rotation + degrees;
        return pose;
    };
}

// The angel's way up: an ellipse whose centre rises ever faster. It moves one step a frame.
struct Spiral {
    static constexpr float lift = 0.19F;

    Vec2 centre;
    Vec2 radius;
    float step = 0;
    float speed = lift;
    float angle = 0;

    // The centre lies one vertical radius above the start, so at angle 0, where sine is 0 and
    // cosine is 1, the ellipse passes through the start itself. A step of 0.05 to 0.1 radians
    // makes a full turn in about 126 to 63 moves, and its sign sets the direction.
    static Spiral from(Vec2 start, Random& random) {
        const float radiusY = random.amount(25, 50);
        const float radiusX = random.amount(25, 50);
        const float step = random.amount(5, 10) / 100;
        return {
            {start.x, start.y - radiusY}, {radiusX, radiusY}, random.upTo(2) == 1 ? -step : step};
    }

    Vec2 next() {
        // Speed grows before it is used, so the centre rises by 0.38 on the first move, 0.57 on
        // the second, and so on.
        speed += lift;
        centre.y -= speed;
        angle += step;
        const Vec2 position = centre + Vec2{std::sin(angle) * radius.x, std::cos(angle) * radius.y};
        radius.y -= 0.02F;
        return position;
    }
};

}  // namespace

Departures::Departures(const EffectContext& context, BusyCounter& busy, Bursts& bursts,
                       Sheets& sheets)
    : engine_(context.engine),
      keysound_(context.keysound),
      busy_(busy),
      bursts_(bursts),
      sheets_(sheets) {}

Handle<Group> Departures::groupOver(const Handle<Node>& piece) {
    return engine_.stage.root().addGroup(piece->contentPosition());
}

void Departures::eggout(const Handle<Node>& piece, char wastypeid, const Handle<Node>& target,
                        Size piecesize) {
    const auto egg =
        engine_.stage.root().addImage(eggImage(wastypeid), piecesize, piece->contentPosition());
    // An egg that nobody collects bursts where it lies.
    const Vec2 box = (target ? target : piece)->contentPosition();
    const float boxX = box.x + engine_.random.amount(-10, 10);
    const auto shine = [this, egg](float size) {
        bursts_.putstars(egg, StarKind::ray, size);
        // putstars adds its rays on the root above the egg, so the egg is lifted over them again.
        egg->toFront();
    };
    shine(100);
    keysound_.play(Cue::eggup);
    engine_.animate(egg)
        .to({.scale = 1.5F}, 200ms)
        .holding(busy_.ext_updateanimation())
        .to({.x = boxX, .y = box.y, .yScale = 1, .rotation = 720, .alpha = 0.8F}, 1000ms)
        .then([shine] { shine(50); })
        .to({.xScale = 1, .yScale = 2}, 200ms)
        .to({.scale = 0.1F, .alpha = 0}, 200ms)
        .thenRemove();
}

void Departures::boingout(const Handle<Node>& piece, char wastypeid, Size piecesize) {
    // This matches the pookle's hop of 150 and 300 ms, so the launch starts just as it is down and
    // the spring is at half height.
    constexpr Duration compression = 450ms;
    const auto group = groupOver(piece);
    const auto spring =
        group->addImage("movingimg/spring2.png", {piecesize.width * 0.8F, piecesize.height + 10});
    spring->anchor.y = 0;
    const auto pookle = group->addImage(candyImage(wastypeid, "b"), piecesize.grown(10));
    // One number serves as both lean and drift: a tilt of 5 turns the group by 5 degrees and
    // carries it 5 to the right.
    const float tilt = engine_.random.amount(-5, 5);
    group->rotation = tilt;

    engine_.animate(pookle).to({.y = -30}, 150ms).to({.y = -5}, 300ms);
    engine_.animate(spring).to({.yScale = 0.5F}, compression).to({.yScale = 1}, 200ms);
    engine_.animate(spring).to({.alpha = 0}, 1000ms);
    engine_.animate(group)
        .wait(compression)
        .then([this, group] {
            keysound_.play(Cue::boing);
            bursts_.putstars(group, StarKind::smoke, 20, BurstMode::rising);
        })
        .holding(busy_.ext_updateanimation())
        .to({.x = group->x + tilt, .y = aboveScreen, .yScale = 6}, 500ms)
        .thenRemove();
}

void Departures::bloomflower(const Handle<Node>& piece, char ctypeid, Size piecesize) {
    const auto group = groupOver(piece);
    group->addImage(candyImage(ctypeid, "b"), piecesize.grown(5));
    const auto bloom = group->addImage(candyImage(ctypeid, "bb"), piecesize.grown(5));
    bloom->alpha = 0;
    bursts_.putstars(group, StarKind::star, 50, BurstMode::rising);
    keysound_.play(Cue::bloom);
    engine_.animate(bloom)
        .to({.scale = 1.5F, .alpha = 1}, 1000ms)
        .then([this, group, ctypeid] {
            keysound_.play(Cue::rose);
            // The burst needs the group's position, so it comes before the removal, which takes
            // both pictures away.
            bursts_.showParticle(group, fmt::format("pop{}", ctypeid));
            group.remove();
        })
        .holding(busy_.ext_updateanimation());
}

void Departures::movePest(const Handle<Node>& pest, std::optional<Vec2> destination, Action exec) {
    const auto dust = [this, pest] { bursts_.showParticle(pest, "angeldust"); };
    pest->toFront();
    Transition flight = engine_.animate(pest);
    if (destination) {
        // From a rotation of 0 the pest goes to -120, 600, 1320 and last 1440, which is four full
        // turns, so it lands upright.
        flight.to(turnedBy(-120), 200ms)
            .then(dust)
            .to(turnedBy(720, {.scale = 0.5F}), 750ms)
            .to(turnedBy(720, {.scale = 1.5F}), 250ms)
            .to({.x = destination->x, .y = destination->y, .scale = 1, .rotation = 1440}, 500ms,
                Easing::inOutBack);
    } else {
        dust();
        flight.to(turnedBy(720, {.scale = 3, .alpha = 0}), 1500ms);
    }
    flight.then(dust).holding(busy_.ext_updateanimation()).then(std::move(exec));
}

void Departures::marchNutcracker(const Handle<Node>& head) {
    const auto group = groupOver(head);
    sparkvert(group);
    const auto shadow = group->addImage("movingimg/nutshadow.png", {40, 100}, {-10, 20});
    shadow->alpha = 0.7F;
    sheets_.nutcracker(*group);

    const float leapTurn = engine_.random.amount(-20, 20);
    const float fallTurn = engine_.random.amount(-100, 100);
    engine_.animate(shadow).to({.x = 5}, 500ms).to({.x = 15, .y = 40}, 2000ms);
    // The wait and the growth add up to the shadow's 2500 ms, so the leap follows once the shadow
    // has finished sliding.
    engine_.animate(group)
        .wait(500ms)
        .to({.scale = 1.5F}, 2000ms)
        .then([this] { keysound_.play(Cue::swoosh); })
        .to({.y = group->y - 100, .rotation = leapTurn}, 200ms)
        .to({.y = 450, .rotation = fallTurn}, 200ms)
        .holding(busy_.ext_updateanimation())
        .thenRemove();
}

void Departures::animateworm(const Handle<Node>& piece, Size piecesize) {
    // A hidden piece counts as already gone, so a second call does nothing.
    if (!piece->isVisible) return;
    bursts_.showParticle(piece, "angeldust");
    bursts_.putstars(piece, StarKind::feathers, 50, BurstMode::drifting);
    keysound_.play(Cue::swarm);
    piece->isVisible = false;

    Group& root = engine_.stage.root();
    const auto angel = sheets_.createangel(root);
    if (!angel) return;
    const Vec2 start = piece->contentPosition();
    Spiral spiral = Spiral::from(start, engine_.random);
    angel->moveTo(start - spiral.radius);
    const auto shadow =
        root.addImage("movingimg/scarabshadow.png", piecesize.grown(10), angel->position());
    shadow->alpha = 0.2F;
    angel->toFront();

    // The timer keeps its own copy of the spiral, so each tick carries on from the last.
    angel->lightuptimer = engine_.every(1ms, [angel, shadow, spiral]() mutable {
        const float scale = angel->xScale + 0.04F;
        angel->setScale(scale);
        angel->moveTo(spiral.next());
        shadow->setScale(scale + 0.3F);
        shadow->moveTo(angel->position() + Vec2{20, 20} * scale);
        if (angel->y > aboveScreen) return;
        // The shadow is a separate node on the root, so it has to be removed along with the angel.
        shadow.remove();
        angel.remove();
    });
}

}  // namespace pookle
