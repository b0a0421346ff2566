#pragma once

#include "platform/Scene.h"
#include "quiz/AnswerFace.h"
#include "quiz/AnswerTexts.h"
#include "quiz/CountdownRing.h"

/// The views of the controls that the game screen and the duel screen share.
namespace QuizViews {

/// Of the AnswerPlate whose button is `button`, at `position` 0 to 3.
AnswerFace::View answerFace(const Button& button, int position);
/// Of four answers whose AnswerPlates are called `prefix` and their position.
AnswerTexts answerTexts(Scene& scene, const std::string& prefix, const std::array<AnswerFace*, 4>& buttons);
/// Of the CountdownRing called `name`.
CountdownRing::View countdownRing(Scene& scene, std::string_view name);

} // namespace QuizViews
