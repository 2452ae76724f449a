/*
 * Fills a new board from the level's working record. Cells get pieces and tiles first, then the
 * contents go on in a fixed order: what replaces a piece comes before the net or ice that covers
 * it. Stateless contents are placed by free functions, while those with timers or shared state go
 * through the rooms, which must therefore exist already.
 */
#include "play/board/setup.h"

#include "play/board/carrots.h"
#include "play/board/factory.h"
#include "play/board/mystery.h"
#include "play/board/obstacles.h"
#include "play/board/orbs.h"
#include "play/board/soldiers.h"
#include "play/board/tiles.h"

namespace pookle {
namespace {

// A tile's picture has its shadow at the lower right, so its face lies a little up and left.
constexpr Vec2 tileFace{-2, -2};

void buildCells(Playfield& field) {
    const CurrentLevel& level = field.currentlevel;
    field.layers.piecelayer->moveTo(tileFace);
    // Each cell has its piece and tile before the loops below close some cells and shade the tiles
    // of others.
    for (const BoardCell& cell : field.board) {
        resetcell(field, cell.index);
        puttile(field, cell.index);
    }
    for (const Cell cell : level.blackhole) setblackhole(field, cell);
    for (const auto& [cell, layers] : level.jelly) shadetile(field.board[cell].tile, layers);
}

void putbears(Playfield& field) {
    for (const Cell cell : field.currentlevel.bear) {
        // The bear takes over the colour of the piece it replaces, so the board still has no
        // ready-made run.
        createcandy(field, cell, {.ctypeid = field.pieceAt(cell).ctypeid, .isbear = true});
    }
}

}  // namespace

void setUpBoard(Playfield& field, BoardRooms& rooms) {
    const CurrentLevel& level = field.currentlevel;
    // Tells the animations which pictures this level calls for, before any piece is made.
    field.animate.preload({.chicks = !level.worm.empty(),
                           .butterfly = field.levelstatus.parrotcount > 0,
                           .soldiers = !level.nutcracker.empty()},
                          field.boardconfig.piece);
    buildCells(field);

    for (const Cell cell : level.ing) putcarrot(field, cell);
    for (const Cell cell : level.icing) putflower(field, cell);
    for (const Cell cell : level.twirl) putcrate(field, cell);
    putmysteries(field);
    for (const Cell cell : level.worm) putchick(field, cell, field.edition.wormmax);
    for (const Cell cell : level.bomb) rooms.dynamite.putdynamite(cell);
    putbears(field);
    // A net covers whatever is on the cell by now. Placed earlier, it would be lost with the piece
    // when a crate, chick or bear took the cell.
    for (const Cell cell : level.lock) putnet(field, cell);
    for (const Cell cell : level.key.keys) rooms.keys.putkey(cell);
    if (!level.key.keys.empty()) rooms.keys.putkeyhole(level.key.keyhole);
    if (field.levelstatus.parrotcount > 0) rooms.butterfly.putbutterfly(level.parrot.start);
    putorbs(field);
    // Cell 0 stands for none here and for the crawler below. The pest sits on the piece that is
    // there and takes its gauge's tint from that piece's colour.
    if (level.pest.cell != 0) rooms.pest.putpest(level.pest.cell, level.pest.hits);
    for (const Cell cell : level.frozen) freezecell(field, cell);
    if (level.crawler.cell != 0) rooms.crawler.putcrawler(level.crawler);
    for (const Cell head : level.nutcracker) putsoldier(field, head);
}

}  // namespace pookle
