// The description and help texts of long enumerator lists (the unit lists
// hold hundreds of entries), made once per process and shared by every
// variable built from them: the model's texts are shared copies, so a
// request then makes no text of its own for such a list.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "ddmodel/ddmodel.h"

struct EnumeratorRow;

// The texts of `entries`, one (description, help) pair per entry, or null
// for a list too short to be worth keeping.
const std::vector<std::pair<CStrPP, CStrPP>>* sharedEnumeratorTexts(std::span<const EnumeratorRow> entries);
