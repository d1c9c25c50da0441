// Fitting a caption into a field: the type shrinks a point at a time until the text, broken at its
// spaces, keeps within the field's box and a number of lines. No word is ever split.
#pragma once

#include "engine/text_field.h"

namespace zoo {

// Tries sizes from `largest` down, in bold, and returns the one that it stopped at.
int shrinkToFit(TextField& field, const QString& text, int maxLine, int largest);

// Moves the field so that the middle of its text is at that height in its parent.
void centreOn(TextField& field, double centreLine);

} // namespace zoo
