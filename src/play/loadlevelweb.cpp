/*
 * Fetches a level list over the network and parses it. One unreadable record discards the whole
 * download, so the two lists are never mixed.
 */
#include "play/loadlevelweb.h"

#include "engine/services.h"
#include "play/levels.h"
#include "play/rules/levelchecks.h"
#include "play/rules/leveltext.h"

namespace pookle::loadlevelweb {

LevelList load(Network& network, const std::string& webhost) {
    const HttpResponse answer = network.get(webhost + "/ph2.txt");
    if (!answer.ok()) return levels();
    try {
        return readLevels(answer.body);
    } catch (const LevelError&) {
        return levels();
    }
}

}  // namespace pookle::loadlevelweb
