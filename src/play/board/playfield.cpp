/*
 * Sets up the state that a level is played on and gives access to its pieces and lightning. The
 * record passes through the edition's filter and then the mode before goals are totalled, so a
 * hazard that the edition lacks counts towards no goal. Bolts share one layer and one timer list,
 * and are wiped together.
 */
#include "play/board/playfield.h"

#include <stdexcept>

namespace pookle {
namespace {

// Works on its own copy, so the caller's record keeps its hazards.
LevelRecord asKnownTo(const Edition& edition, LevelRecord record) {
    if (!edition.knowsCreaturesIceAndSoldiers) {
        record.pest = {};
        record.crawler = {};
        record.frozen.clear();
        record.nutcracker.clear();
    }
    return record;
}

}  // namespace

// Members are built in the order of their declaration, and several rely on this: levelstatus reads
// currentlevel, board reads boardconfig, and matchmarks reads board.
Playfield::Playfield(const PlayContext& context, const Edition& sceneEdition,
                     const LevelRecord& record, int levelmode, int levelid)
    : PlayContext(context),
      edition(sceneEdition),
      currentlevel(applyMode(asKnownTo(edition, record), levelmode)),
      levelstatus{.levelmode = levelmode,
                  .levelid = levelid,
                  .status = Status::playing,
                  .totals = goalTotals(currentlevel)},
      boardconfig(record.tilesize),
      layers(engine.stage.root()),
      board({record.boardsize.columns, record.boardsize.rows}, boardconfig.pitch),
      matchmarks(board.layout()) {
    levelstatus.parrotcount = levelstatus.totals[Goal::butterfly];
}

std::string_view Playfield::levelmodelabel() const {
    // Modes count from 1, so mode 1 reads label 0.
    return edition.texts.modeLabels.at(static_cast<std::size_t>(levelstatus.levelmode - 1));
}

Piece& Playfield::pieceAt(Cell cell) const {
    const PiecePtr& piece = board[cell].candy;
    if (!piece) throw std::logic_error("no piece on cell " + std::to_string(cell));
    return *piece;
}

void Playfield::bolt(const Piece& from, const Piece& to, LightningKind kind) {
    animate.dolightning(layers.lightninglayer, from.view, to.view, kind, lightningtimers,
                        boardconfig.piece);
}

void Playfield::wipeLightningAfter(Duration delay) {
    lightningtimers.after(delay, [this] {
        // The whole layer goes, including bolts drawn after this wipe was asked for. Later bolts
        // find the new group through `layers`.
        layers.lightninglayer.remove();
        layers.lightninglayer = engine.stage.root().addGroup();
    });
}

}  // namespace pookle
