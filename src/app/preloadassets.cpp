/*
 * Loads pictures ahead of need by putting a tiny image of each into one group and asking the
 * graphics to keep its picture ready. The group is then made faint and sent to the back of the
 * stage.
 */
#include "app/preloadassets.h"

#include <fmt/core.h>

#include <initializer_list>
#include <string_view>

#include "fx/context.h"

namespace pookle {

void spawnall(Engine& engine) {
    const auto dots = engine.stage.root().addGroup();
    const auto warm = [&](std::string_view folder, std::initializer_list<std::string_view> names) {
        for (const auto name : names) {
            // Folder and name make the path: "effects" and "ball" give "effects/ball.png". The dot
            // measures 1 by 1 however large its picture is.
            const auto dot = dots->addImage(fmt::format("{}/{}.png", folder, name), {1, 1});
            engine.graphics.keepReady(dot->picture);
        }
    };

    // clang-format off
    warm("movingimg", {
        "boneframe",
        "candya", "candya1", "candya2", "candyb", "candyb1", "candyb2",
        "candyc", "candyc1", "candyc2", "candyd", "candyd1", "candyd2",
        "candye", "candye1", "candye2", "candyf", "candyf1", "candyf2",
        "candyam", "candybm", "candycm", "candydm", "candyem", "candyfm",
        "egga", "eggb", "eggc", "eggd", "egge", "eggf",
        "drop", "jelly2", "jelly", "twirl2",
        "icing", "icing1", "icing2", "icing3", "icing4", "icing5", "icing6", "icing7", "icing8",
        "lashesa", "lashesb", "lashesc", "lashesd", "lashese", "lashesf",
        "net2", "angelsprite", "parrotsheet", "parrotshadow", "parrotface4",
        "worm4", "worm3", "worm2", "worm1",
        "pestbubbles", "pestwing", "pestframe2", "pestglow", "dynamite2",
        "key", "key2", "keyhole", "orb", "orbbubble", "orb2"});
    // A name listed twice, here or in a later call, gets another dot and another request.
    warm("effects", {"smoke", "ball", "berry", "colored_stars", "colored_stars"});
    warm("movingimg", {"jelly"});
    warm("effects", {
        "ball", "rays", "petal1", "petal2", "petal3", "petal4", "petal5",
        "daisy", "daisy2", "daisy3"});
    warm("movingimg", {"butbody", "wing5l", "wing5r"});
    // clang-format on

    dots->alpha = faint;
    // The group was added last, so it has to be moved behind what the root already holds.
    dots->toBack();
}

}  // namespace pookle
