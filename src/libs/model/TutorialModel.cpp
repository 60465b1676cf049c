/*
 * Joins a tutorial step to its text by id, with the type filter excluding other texts sharing that
 * number.
 */
#include "libs/model/TutorialModel.hpp"

namespace libs::model {

std::optional<platform::Row> TutorialModel::getTutorial(int stepId) const {
    return selectFirst({.from = "t_SDTutorial u INNER JOIN t_SDText t ON t.id = u.tutid",
                        .columns = "u.*, t.*",
                        .equal = {{"u.tutid", stepId}, {"t.type", "TUTORIAL"}}});
}

}  // namespace libs::model
